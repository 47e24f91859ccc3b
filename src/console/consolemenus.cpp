/*
 * Builds each console's menu bar, confirms and sends the scanner reset, titles a minimized console
 * from its display labels, and finds and shows the help file. The menus, items and separators all
 * get object names, so other code can find them by name. Help goes through one opener shared
 * across calls: SetHelpOpener stores it, and ShowHelp uses it, or the desktop's URL handler while
 * it is empty.
 */
#include "consolemenus.h"

#include "consolewindow.h"
#include "files/fileaccess.h"
#include "module1.h"
#include "prompt.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace ConsoleMenus {

// HelpFilePath joins this name to the program's own directory, so the help file is expected beside
// the executable.
const QString kHelpFileName = QStringLiteral("Kelmora.html");

namespace {
// A function-local static is built on first use, so it exists before any caller, whatever the
// static initialisation order. It stays empty until SetHelpOpener fills it.
std::function<bool(const QUrl&)>& opener()
{
    static std::function<bool(const QUrl&)> o;
    return o;
}
} // namespace

void Build(ConsoleWindow& c)
{
    // Each call appends to the menu bar, so the order of the calls below is the left-to-right
    // order of the menus.
    auto menu = [&c](const char* name, const QString& caption) {
        QMenu* m = c.menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto item = [](QMenu* m, const char* name, const QString& caption) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    c.mnuFile = menu("mnuFile", QStringLiteral("&File"));
    c.mnuNew = item(c.mnuFile, "mnuNew", QStringLiteral("&New Frequency File..."));
    c.mnuOpenConv = item(c.mnuFile, "mnuOpenConv", QStringLiteral("&Open Frequency File..."));
    c.mnuSaveConv = item(c.mnuFile, "mnuSaveConv", QStringLiteral("&Save Frequency File..."));
    // The separators are named too ("s2" before Import, "s1" before Exit), so they can be found by
    // name like the items.
    c.mnuFile->addSeparator()->setObjectName(QStringLiteral("s2"));
    c.mnuImport = item(c.mnuFile, "mnuImport", QStringLiteral("&Import from APF..."));
    c.mnuExport = item(c.mnuFile, "mnuExport", QStringLiteral("&Export To APF..."));
    c.mnuFile->addSeparator()->setObjectName(QStringLiteral("s1"));
    c.mnuExit = item(c.mnuFile, "mnuExit", QStringLiteral("E&xit"));

    c.mnuConv = menu("mnuConv", QStringLiteral("&Conventional"));
    c.mnuUpload = item(c.mnuConv, "mnuUpload", QStringLiteral("&Upload To Scanner..."));
    c.mnuDownload = item(c.mnuConv, "mnuDownload", QStringLiteral("&Download From Scanner..."));
    c.mnuReset = item(c.mnuConv, "mnuReset", QStringLiteral("&Reset Scanner"));

    c.mnuTrunked = menu("mnuTrunked", QStringLiteral("&Trunked"));
    c.mnuUploadTrunk = item(c.mnuTrunked, "mnuUploadTrunk", QStringLiteral("&Upload to Scanner..."));
    c.mnuOwnloadTrunk = item(c.mnuTrunked, "mnuOwnloadTrunk", QStringLiteral("&Download From Scanner..."));

    c.mnuView = menu("mnuView", QStringLiteral("&View"));
    c.mnuQV = item(c.mnuView, "mnuQV", QStringLiteral("&Quickview Window"));

    c.mnuHelp = menu("mnuHelp", QStringLiteral("&Help"));
    c.mnuContents = item(c.mnuHelp, "mnuContents", QStringLiteral("&Contents"));
    // Only Contents has a shortcut; Search is reached through the menu alone.
    c.mnuContents->setShortcut(QKeySequence(Qt::Key_F1));
    c.mnuSearch = item(c.mnuHelp, "mnuSearch", QStringLiteral("&Search"));
    c.mnuHelp->addSeparator()->setObjectName(QStringLiteral("hs1"));
    c.mnuAbout = item(c.mnuHelp, "mnuAbout", QStringLiteral("&About..."));
}

void ResetScanner()
{
    // Only an explicit Yes sends "AC"; No or closing the box sends nothing.
    if (Prompt::MsgBox(QStringLiteral("WARNING: ALL CHANNELS OF YOUR SCANNER WILL BE CLEARED!!! Continue?"),
                       Prompt::YesNo, Prompt::Exclamation, QStringLiteral("Confirm Scanner Reset")) == Prompt::Yes)
        Module1::SendCommand(QStringLiteral("AC"));
}

void CaptionTimer(QWidget& window, const QLabel& alpha, const QLabel& frequency)
{
    if (!window.isMinimized())
        return;
    // An empty tag falls back to the frequency. With no tag and frequency "154.4300", the title
    // becomes "154.4300".
    window.setWindowTitle(alpha.text().isEmpty() ? frequency.text() : alpha.text());
}

QString HelpFilePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(kHelpFileName);
}

QUrl HelpLocation(Help where)
{
    QUrl url = QUrl::fromLocalFile(HelpFilePath());
    // Search adds the fragment, giving ".../Kelmora.html#keywords"; Contents opens the file with
    // no fragment.
    if (where == Help::Search)
        url.setFragment(QStringLiteral("keywords"));
    return url;
}

void ShowHelp(Help where)
{
    const QString path = HelpFilePath();
    // Only a plain file goes to the viewer: a FIFO or a device under its
    // name could hold the viewer up, and a missing file shows nothing.
    FileAccess::Failure failure;
    if (!FileAccess::Check(path, FileAccess::Kind::Help, &failure)) {
        Prompt::MsgBox(QStringLiteral("The help file %1 cannot be opened: %2.")
                           .arg(QDir::toNativeSeparators(path), failure.text),
                       Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Help"));
        return;
    }
    // The desktop starts its viewer detached; without one this fails at once.
    const QUrl url = HelpLocation(where);
    // A set opener replaces the desktop call completely, and its false return gives the same
    // message as a failed openUrl.
    const bool shown = opener() ? opener()(url) : QDesktopServices::openUrl(url);
    if (!shown)
        Prompt::MsgBox(QStringLiteral("No program on this computer could show the help. "
                                      "You can open the help file yourself: ")
                           + QDir::toNativeSeparators(path),
                       Prompt::OKOnly, Prompt::Information, QStringLiteral("Help Not Available"));
}

void SetHelpOpener(std::function<bool(const QUrl&)> o)
{
    // Moving an empty function in makes opener() test false, so ShowHelp returns to
    // QDesktopServices.
    opener() = std::move(o);
}

} // namespace ConsoleMenus
