#include "dialoghost.h"

#include "consolewindow.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace DialogHost {

QWidget* Find(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Centred on its console and kept within the console's screen: without a
// window manager to place it, a window would open in the screen's corner,
// over the console's menu.
void PlaceOver(QWidget* dialog, const QWidget* console)
{
    if (!dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();
    // Its frame, not yet made, taken to be as wide as the console's.
    const QRect consoleFrame = console->frameGeometry();
    const QRect inside = console->geometry();
    const QMargins frame(inside.left() - consoleFrame.left(), inside.top() - consoleFrame.top(),
                         consoleFrame.right() - inside.right(), consoleFrame.bottom() - inside.bottom());
    QRect at = QRect(QPoint(0, 0), dialog->size()).marginsAdded(frame);
    at.moveCenter(consoleFrame.center());
    if (const QScreen* screen = console->screen()) {
        const QRect room = screen->availableGeometry();
        at.moveLeft(qMax(room.left(), qMin(at.left(), room.right() + 1 - at.width())));
        at.moveTop(qMax(room.top(), qMin(at.top(), room.bottom() + 1 - at.height())));
    }
    dialog->move(at.topLeft());   // move() places the frame
}

namespace {

QWidget* showWith(ConsoleWindow* console, const QString& name, const std::function<QWidget*(QWidget* parent)>& make,
                  bool modal)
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
    dialog->setWindowModality(modal ? Qt::WindowModal : Qt::NonModal);
    if (console)
        PlaceOver(dialog, console);
    dialog->show();
    dialog->raise();
    return dialog;
}

} // namespace

QWidget* Show(ConsoleWindow* console, const QString& name, const std::function<QWidget*(QWidget* parent)>& make)
{
    return showWith(console, name, make, console && console->model() == QLatin1String("BC245"));
}

QWidget* ShowModeless(ConsoleWindow* console, const QString& name,
                      const std::function<QWidget*(QWidget* parent)>& make)
{
    return showWith(console, name, make, false);
}

} // namespace DialogHost
