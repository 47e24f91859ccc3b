#include "trunkedmenu.h"

#include "consolewindow.h"
#include "dialoghost.h"
#include "form5.h"
#include "frmdownloadtrs.h"
#include "frmuploadtrs.h"

#include <QAction>

namespace TrunkedMenu {

void Connect(ConsoleWindow* console, QAction* upload, QAction* download, QAction* custom)
{
    QObject::connect(upload, &QAction::triggered, console, [console, upload] { ShowUpload(console, upload); });
    QObject::connect(download, &QAction::triggered, console, [console, download] { ShowDownload(console, download); });
    QObject::connect(custom, &QAction::triggered, console, [console, custom] { ShowFleetMap(console, custom); });
}

QWidget* ShowUpload(ConsoleWindow* console, QAction* from)
{
    return DialogHost::Show(console, QStringLiteral("frmUploadtrs"),
                            [](QWidget* parent) { return new frmUploadtrs(parent); }, from);
}

QWidget* ShowDownload(ConsoleWindow* console, QAction* from)
{
    return DialogHost::Show(console, QStringLiteral("frmDownloadtrs"),
                            [](QWidget* parent) { return new frmDownloadtrs(parent); }, from);
}

QWidget* ShowFleetMap(ConsoleWindow* console, QAction* from)
{
    return DialogHost::Show(console, QStringLiteral("Form5"), [](QWidget* parent) { return new Form5(parent); }, from);
}

} // namespace TrunkedMenu
