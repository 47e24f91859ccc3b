#include "consolemenus.h"

#include "module1.h"
#include "prompt.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QWidget>

namespace ConsoleMenus {

const QString kHelpFileName = QStringLiteral("Kelmora.html");

namespace {
std::function<bool(const QUrl&)>& opener()
{
    static std::function<bool(const QUrl&)> o;
    return o;
}
} // namespace

void ResetScanner()
{
    if (Prompt::MsgBox(QStringLiteral("WARNING: ALL CHANNELS OF YOUR SCANNER WILL BE CLEARED!!! Continue?"),
                       Prompt::YesNo, Prompt::Exclamation, QStringLiteral("Confirm Scanner Reset")) == Prompt::Yes)
        Module1::SendCommand(QStringLiteral("AC"));
}

void CaptionTimer(QWidget& window, const QLabel& alpha, const QLabel& frequency)
{
    if (!window.isMinimized())
        return;
    window.setWindowTitle(alpha.text().isEmpty() ? frequency.text() : alpha.text());
}

QUrl HelpLocation(Help where)
{
    QUrl url = QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath(kHelpFileName));
    if (where == Help::Search)
        url.setFragment(QStringLiteral("keywords"));
    return url;
}

void ShowHelp(Help where)
{
    const QUrl url = HelpLocation(where);
    // The desktop starts its viewer detached; without one this fails at once.
    if (opener())
        opener()(url);
    else
        QDesktopServices::openUrl(url);
}

void SetHelpOpener(std::function<bool(const QUrl&)> o)
{
    opener() = std::move(o);
}

} // namespace ConsoleMenus
