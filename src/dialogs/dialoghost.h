// How the consoles' menus show their dialogs: each dialog exists at most
// once (an open one is brought forward instead of opened twice); beside the
// BC895XLT console it is modeless, so the console stays usable; over the
// BC245XLT console it is modal, so the console takes no input until the
// dialog closes while the console's timers keep running. Showing never blocks
// the caller: a test drives the dialog like any other window.
#pragma once

#include <QSize>
#include <QString>
#include <functional>

class ConsoleWindow;
class QAction;
class QWidget;
class StopRule;

namespace DialogHost {

// Moves `dialog` (not yet shown) to the centre of `over`, within its screen.
void PlaceOver(QWidget* dialog, const QWidget* over);

// A shown window that has grown comes back within its screen's available
// area: moved up and left as far as it takes, never past the area's top
// left corner, so that a window larger than the area keeps its title bar and
// first controls on it. Windows that grow after they are shown call it.
void KeepOnScreen(QWidget* window);
// The most the window's contents can take on its screen: the screen's
// available area less the window's frame (a window not yet shown is taken
// to get its parent's frame).
QSize Room(const QWidget* window);

// The open (visible) top-level window named `name`, or null.
QWidget* Find(const QString& name);

// Shows the dialog named `name` for `console`: an open one is raised and
// returned; otherwise `make(parent)` builds it (the console is its parent, so
// it never outlives the console and stays above it, transient for it), it is
// given the console's modality and deleted when closed, and shown centred on
// the console.
QWidget* Show(ConsoleWindow* console, const QString& name, const std::function<QWidget*(QWidget* parent)>& make);

// The same, modeless beside either console (the search skip memory: the
// console keeps polling and taking input while it is open).
QWidget* ShowModeless(ConsoleWindow* console, const QString& name,
                      const std::function<QWidget*(QWidget* parent)>& make);

// The dialog keeps the user from its console's controls (it is modal).
bool BlocksConsole(const QWidget* dialog);

// A menu item as a message names it: "Download From Scanner... in the
// Conventional menu".
QString MenuItemWords(const QAction* item);
// What a message says to do to `purpose` from the console's menu: "choose
// Download From Scanner... in the Conventional menu to run the download again".
QString ChooseToDo(const QAction* item, const QString& purpose);

// After a stop, what the message tells the user to do to `purpose` ("run the
// download again") from where they stand: the window stays, so that nothing
// set in it is lost, and the words name its `button`. When the port closed
// under it, the message sends the user to Connect on the console first: the
// window is to make way for it (`releases`, see Release).
struct RunAgain {
    bool releases = false;
    QString words;   // "click Download Now to run the download again"
};
RunAgain AfterStop(const QWidget* dialog, const StopRule& rule, const QString& button, const QString& purpose);

// A window whose message sends the user to Connect: one that blocks its
// console no longer keeps the user from it (modeless until it closes, as the
// BC895XLT's dialogs are), and it moves, as little as it takes, off the
// console's Options tab and Connect button, staying above the console.
void Release(QWidget* dialog);
// Moves a shown window, as little as it takes and within its screen, off the
// console's Options tab and Connect button.
void KeepClearOfConnect(QWidget* window);

} // namespace DialogHost
