#include "dialoghost.h"

#include "consolewindow.h"
#include "stoprule.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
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

namespace {

// The frame the window system puts around a window.
QMargins frameOf(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// A frame moved, as little as it takes, onto the screen's room; one larger
// than the room keeps its top left corner (title bar and first controls) on it.
QRect within(QRect frame, const QRect& room)
{
    frame.moveLeft(qMax(room.left(), qMin(frame.left(), room.right() + 1 - frame.width())));
    frame.moveTop(qMax(room.top(), qMin(frame.top(), room.bottom() + 1 - frame.height())));
    return frame;
}

} // namespace

// Centred on its console and kept within the console's screen: without a
// window manager to place it, a window would open in the screen's corner,
// over the console's menu.
void PlaceOver(QWidget* dialog, const QWidget* console)
{
    if (!dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();
    // Its frame, not yet made, taken to be as wide as the console's.
    const QRect consoleFrame = console->frameGeometry();
    QRect at = QRect(QPoint(0, 0), dialog->size()).marginsAdded(frameOf(console));
    at.moveCenter(consoleFrame.center());
    if (const QScreen* screen = console->screen())
        at = within(at, screen->availableGeometry());
    dialog->move(at.topLeft());   // move() places the frame
}

void KeepOnScreen(QWidget* window)
{
    if (!window->isVisible())
        return;   // placed when it is shown
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    const QRect at = within(frame, screen->availableGeometry());
    if (at.topLeft() != frame.topLeft())
        window->move(at.topLeft());
}

QSize Room(const QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A window not yet shown has no frame yet: it will have its parent's.
    const QWidget* framed = window->isVisible() || !window->parentWidget() ? window : window->parentWidget()->window();
    return screen->availableGeometry().marginsRemoved(frameOf(framed)).size();
}

namespace {

// The menu item a dialog was opened from, kept on the dialog.
constexpr const char* kOpenedFrom = "openedFrom";

QString withoutMnemonic(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QWidget* showWith(ConsoleWindow* console, const QString& name, const std::function<QWidget*(QWidget* parent)>& make,
                  bool modal, QAction* from = nullptr)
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
    dialog->setProperty(kOpenedFrom, QVariant::fromValue<QObject*>(from));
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

QWidget* Show(ConsoleWindow* console, const QString& name, const std::function<QWidget*(QWidget* parent)>& make,
              QAction* from)
{
    return showWith(console, name, make, console && console->model() == QLatin1String("BC245"), from);
}

QWidget* ShowModeless(ConsoleWindow* console, const QString& name,
                      const std::function<QWidget*(QWidget* parent)>& make)
{
    return showWith(console, name, make, false);
}

bool BlocksConsole(const QWidget* dialog)
{
    return dialog && dialog->windowModality() != Qt::NonModal;
}

QString MenuItemWords(const QAction* item)
{
    if (!item)
        return QString();
    for (QObject* o : item->associatedObjects())
        if (const auto* menu = qobject_cast<const QMenu*>(o))
            return withoutMnemonic(item->text()) + QStringLiteral(" in the ") + withoutMnemonic(menu->title())
                + QStringLiteral(" menu");
    return withoutMnemonic(item->text());
}

QString ChooseToDo(const QAction* item, const QString& purpose)
{
    return QStringLiteral("choose ") + MenuItemWords(item) + QStringLiteral(" to ") + purpose;
}

RunAgain AfterStop(const QWidget* dialog, const StopRule& rule, const QString& button, const QString& purpose)
{
    RunAgain again;
    again.closes = BlocksConsole(dialog) && rule.needsConnect();
    const auto* item = dialog ? qobject_cast<const QAction*>(dialog->property(kOpenedFrom).value<QObject*>()) : nullptr;
    if (!again.closes)
        again.words = QStringLiteral("click ") + withoutMnemonic(button) + QStringLiteral(" to ") + purpose;
    else if (item)
        again.words = ChooseToDo(item, purpose);
    else
        again.words = QStringLiteral("open this window again from the console's menu to ") + purpose;
    return again;
}

} // namespace DialogHost
