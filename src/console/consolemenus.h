// What the menus of both consoles do alike: the scanner reset, the help
// file, and the caption timer that titles a minimized console with what its
// display shows.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class ConsoleWindow;
class QLabel;
class QWidget;

namespace ConsoleMenus {

// The menu bar of a console: File, Conventional, Trunked, View and Help with
// their items, names, captions, access keys and F1. A console adds its own
// items after this.
void Build(ConsoleWindow& console);

// "Reset Scanner": the warning, then "AC" on Yes only. The grids stay.
void ResetScanner();

// The caption timer's tick: while `window` is minimized its title follows
// the alpha tag, or the frequency when there is no tag.
void CaptionTimer(QWidget& window, const QLabel& alpha, const QLabel& frequency);

// The help file beside the program, shown by the desktop's viewer at its
// contents or at its keyword index. When no viewer can be started, a message
// names the file, so that the user can open it by hand.
enum class Help { Contents, Search };
extern const QString kHelpFileName;
QString HelpFilePath();
QUrl HelpLocation(Help where);
void ShowHelp(Help where);
// What opens the help file (tests record it instead of starting a viewer);
// an empty opener restores the desktop's. It returns false when it could
// not start a viewer.
void SetHelpOpener(std::function<bool(const QUrl&)> opener);

} // namespace ConsoleMenus
