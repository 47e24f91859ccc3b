/*
 * Connects the three trunked menu actions to windows shown over the console. Each Show function
 * passes DialogHost::Show a window name and a factory that builds the window with the parent it is
 * given, and returns the window it gets back.
 */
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
    // The console is the context object, so Qt drops these connections when the console is
    // destroyed and the captured pointer is never used after that.
    QObject::connect(upload, &QAction::triggered, console, [console] { ShowUpload(console); });
    QObject::connect(download, &QAction::triggered, console, [console] { ShowDownload(console); });
    QObject::connect(custom, &QAction::triggered, console, [console] { ShowFleetMap(console); });
}

QWidget* ShowUpload(ConsoleWindow* console)
{
    return DialogHost::Show(console, QStringLiteral("frmUploadtrs"),
                            [](QWidget* parent) { return new frmUploadtrs(parent); });
}

QWidget* ShowDownload(ConsoleWindow* console)
{
    return DialogHost::Show(console, QStringLiteral("frmDownloadtrs"),
                            [](QWidget* parent) { return new frmDownloadtrs(parent); });
}

QWidget* ShowFleetMap(ConsoleWindow* console)
{
    return DialogHost::Show(console, QStringLiteral("Form5"), [](QWidget* parent) { return new Form5(parent); });
}

} // namespace TrunkedMenu
