#include "dialoghost.h"

#include "consolewindow.h"

#include <QApplication>
#include <QWidget>

namespace DialogHost {

QWidget* Find(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

QWidget* Show(ConsoleWindow* console, const QString& name, const std::function<QWidget*(QWidget* parent)>& make)
{
    if (QWidget* open = Find(name)) {
        open->raise();
        open->activateWindow();
        return open;
    }
    QWidget* dialog = make(console);
    if (!dialog)
        return nullptr;
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlag(Qt::Window);
    const bool modal = console && console->model() == QLatin1String("BC245");
    dialog->setWindowModality(modal ? Qt::WindowModal : Qt::NonModal);
    dialog->show();
    dialog->raise();
    return dialog;
}

} // namespace DialogHost
