// What a console's status line says now, however the status bar shows it:
// a passing message, or labels of its own that keep a note.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QStringList>

namespace testing {

inline QString statusNote(QMainWindow* window)
{
    QStringList parts;
    const QString passing = window->statusBar()->currentMessage();
    if (!passing.isEmpty())
        parts << passing;
    for (const QLabel* label : window->statusBar()->findChildren<QLabel*>())
        if (label->isVisibleTo(window) && !label->text().isEmpty())
            parts << label->text();
    return parts.join(QLatin1Char('\n'));
}

} // namespace testing
