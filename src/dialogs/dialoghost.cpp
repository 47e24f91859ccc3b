#include "dialoghost.h"

#include "consolewindow.h"
#include "stoprule.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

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

QString withoutMnemonic(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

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
    // A dialog window, so that the window system keeps it above its console
    // (an ordinary window is not marked as the console's and falls behind
    // it when the console is clicked).
    dialog->setWindowFlags((dialog->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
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
    again.releases = dialog && rule.needsConnect();
    again.words = QStringLiteral("click ") + withoutMnemonic(button) + QStringLiteral(" to ") + purpose;
    return again;
}

namespace {

// The places, on the screen, where the user reconnects: the console's tab
// "Options" and its Connect button, with a little room around them.
QList<QRect> connectPlaces(const ConsoleWindow* console)
{
    constexpr int kRoom = 8;
    QList<QRect> places;
    if (const auto* tabs = console->findChild<const QTabWidget*>(QStringLiteral("SSTab1"))) {
        const QTabBar* bar = tabs->tabBar();
        for (int i = 0; i < bar->count(); ++i)
            if (withoutMnemonic(bar->tabText(i)) == QLatin1String("Options"))
                places << QRect(bar->mapToGlobal(bar->tabRect(i).topLeft()), bar->tabRect(i).size());
    }
    if (const auto* connect = console->findChild<const QPushButton*>(QStringLiteral("Command3")))
        places << QRect(connect->mapToGlobal(QPoint(0, 0)), connect->size());
    for (QRect& r : places)
        r.adjust(-kRoom, -kRoom, kRoom, kRoom);
    return places;
}

bool covers(const QRect& frame, const QList<QRect>& places)
{
    return std::any_of(places.begin(), places.end(), [&](const QRect& p) { return frame.intersects(p); });
}

} // namespace

void KeepClearOfConnect(QWidget* window)
{
    const auto* console = window ? qobject_cast<const ConsoleWindow*>(window->parentWidget()) : nullptr;
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!console || !screen || !window->isVisible())
        return;
    const QList<QRect> places = connectPlaces(console);
    const QRect frame = window->frameGeometry();
    if (!covers(frame, places))
        return;
    // Beside each place, or beside the console as a whole, kept on the
    // screen: the nearest spot that leaves every place free.
    QList<QRect> around = places;
    around << console->frameGeometry();
    QList<QRect> spots;
    for (const QRect& p : around) {
        spots << frame.translated(p.right() + 1 - frame.left(), 0) << frame.translated(p.left() - 1 - frame.right(), 0)
              << frame.translated(0, p.bottom() + 1 - frame.top()) << frame.translated(0, p.top() - 1 - frame.bottom());
    }
    const QRect room = screen->availableGeometry();
    QRect best;
    int bestDistance = 0;
    for (const QRect& spot : spots) {
        const QRect at = within(spot, room);
        const int distance = (at.topLeft() - frame.topLeft()).manhattanLength();
        if (!covers(at, places) && (best.isNull() || distance < bestDistance)) {
            best = at;
            bestDistance = distance;
        }
    }
    if (!best.isNull())
        window->move(best.topLeft());
}

void Release(QWidget* dialog)
{
    if (!dialog)
        return;
    if (BlocksConsole(dialog)) {
        // A shown window takes a new modality only when it is shown again.
        dialog->hide();
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
    }
    KeepClearOfConnect(dialog);
    dialog->raise();
}

} // namespace DialogHost
