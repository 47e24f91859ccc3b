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

QString MenuEntry(const QWidget* dialog)
{
    return MenuItemWords(dialog ? qobject_cast<const QAction*>(dialog->property(kOpenedFrom).value<QObject*>())
                                : nullptr);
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

RunAgain AfterStop(const QWidget* dialog, const StopRule& rule, const QString& button, const QString& purpose)
{
    RunAgain again;
    again.closes = BlocksConsole(dialog) && rule.needsConnect();
    const QString entry = MenuEntry(dialog);
    const QString action = !again.closes   ? QStringLiteral("click ") + withoutMnemonic(button)
        : entry.isEmpty()                  ? QStringLiteral("open this window again from the console's menu")
                                           : QStringLiteral("choose ") + entry;
    again.words = action + QStringLiteral(" to ") + purpose;
    return again;
}

} // namespace DialogHost
