/*
 * Opens the upload and download windows from a console's menu actions. Each opener hands
 * DialogHost::Show a window name and a factory, and Show returns an already visible window of that
 * name instead of creating another.
 */
#include "conventionalmenu.h"

#include "consolewindow.h"
#include "dialoghost.h"
#include "frmdownload.h"
#include "frmupload.h"

#include <QAction>

namespace ConventionalMenu {

void Connect(ConsoleWindow* console, QAction* upload, QAction* download)
{
    // The console is the context object, so these connections end when the console is destroyed.
    QObject::connect(upload, &QAction::triggered, console, [console] { ShowUpload(console); });
    QObject::connect(download, &QAction::triggered, console, [console] { ShowDownload(console); });
}

QWidget* ShowUpload(ConsoleWindow* console)
{
    return DialogHost::Show(console, QStringLiteral("frmUpload"), [](QWidget* parent) { return new frmUpload(parent); });
}

QWidget* ShowDownload(ConsoleWindow* console)
{
    return DialogHost::Show(console, QStringLiteral("frmDownload"),
                            [](QWidget* parent) { return new frmDownload(parent); });
}

} // namespace ConventionalMenu
