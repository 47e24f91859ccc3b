// Clicks delivered as the window system delivers a user's: to a top-level
// window at a point, through Qt's own check of modality, so that a window
// that a modal window blocks ignores them as it ignores the user. (A QTest
// event sent straight to a widget reaches it whatever blocks it.) With them a
// test follows a message's instructions from where the user stands.
#pragma once

#include "dialogs/dialoghost.h"
#include "link/consolewindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

namespace testing {

// A click on `target` (at its centre, or at `at` in its own coordinates) as
// the window system delivers it. False when there is nothing to click: the
// widget is hidden or its window has none on the screen.
inline bool systemClick(QWidget* target, const QPoint& at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton)
{
    if (!target || !target->isVisible())
        return false;
    QWidget* top = target->window();
    QWindow* window = top->windowHandle();
    if (!window)
        return false;
    const QPoint local = at.x() < 0 ? target->rect().center() : at;
    QTest::mouseClick(window, button, Qt::NoModifier, target->mapTo(top, local));
    return true;
}

// A window other than the console, shown on the screen, that lies over
// `target` (in the console), or null: the user could not click it there.
inline QWidget* windowOver(ConsoleWindow* console, const QWidget* target, const QRect& part = QRect())
{
    const QRect local = part.isNull() ? target->rect() : part;
    const QRect area(target->mapToGlobal(local.topLeft()), local.size());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != console && w->isVisible() && !w->isMinimized() && w->frameGeometry().intersects(area))
            return w;
    return nullptr;
}

// What a message tells the user after a timeout: the console's Options tab,
// then its Connect button, both clicked as the user clicks them, and neither
// of them under another window. True when the console is connected and
// polling again.
inline bool pressConnect(ConsoleWindow* console)
{
    auto* tabs = console ? console->findChild<QTabWidget*>(QStringLiteral("SSTab1")) : nullptr;
    auto* connect = console ? console->findChild<QPushButton*>(QStringLiteral("Command3")) : nullptr;
    if (!tabs || !connect)
        return false;
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabText(i) != QLatin1String("Options"))
            continue;
        if (QWidget* over = windowOver(console, bar, bar->tabRect(i))) {
            qWarning("%s lies over the Options tab", qPrintable(over->objectName()));
            return false;
        }
        systemClick(bar, bar->tabRect(i).center());
    }
    if (QWidget* over = windowOver(console, connect)) {
        qWarning("%s lies over Connect", qPrintable(over->objectName()));
        return false;
    }
    systemClick(connect);
    return console->MSComm1.PortOpen() && console->Scantimer.isActive();
}

// The console's menu item that a message tells the user to choose ("...
// choose Download From Scanner... in the Conventional menu to run ..."), or
// null when it names none.
inline QAction* menuItemNamedIn(ConsoleWindow* console, const QString& message)
{
    for (QAction* item : console->findChildren<QAction*>()) {
        const QString words = DialogHost::MenuItemWords(item);
        if (!words.isEmpty() && message.contains(QStringLiteral("choose ") + words + QStringLiteral(" to ")))
            return item;
    }
    return nullptr;
}

// Chooses a menu item of the console's menu bar as the user does: a click on
// the menu's title opens it, a click on the item chooses it.
inline bool chooseMenuItem(ConsoleWindow* console, QAction* item)
{
    QMenu* menu = nullptr;
    for (QObject* o : item ? item->associatedObjects() : QObjectList())
        menu = menu ? menu : qobject_cast<QMenu*>(o);
    QMenuBar* bar = console->menuBar();
    if (!menu || !systemClick(bar, bar->actionGeometry(menu->menuAction()).center()) || !menu->isVisible())
        return false;
    return systemClick(menu, menu->actionGeometry(item).center());
}

} // namespace testing
