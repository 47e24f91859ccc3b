#include "conventionalmenu.h"

#include "consolewindow.h"
#include "dialoghost.h"
#include "frmdownload.h"
#include "frmupload.h"

#include <QAction>

namespace ConventionalMenu {

void Connect(ConsoleWindow* console, QAction* upload, QAction* download)
{
    QObject::connect(upload, &QAction::triggered, console, [console, upload] { ShowUpload(console, upload); });
    QObject::connect(download, &QAction::triggered, console, [console, download] { ShowDownload(console, download); });
}

QWidget* ShowUpload(ConsoleWindow* console, QAction* from)
{
    return DialogHost::Show(console, QStringLiteral("frmUpload"), [](QWidget* parent) { return new frmUpload(parent); }, from);
}

QWidget* ShowDownload(ConsoleWindow* console, QAction* from)
{
    return DialogHost::Show(console, QStringLiteral("frmDownload"),
                            [](QWidget* parent) { return new frmDownload(parent); }, from);
}

} // namespace ConventionalMenu
