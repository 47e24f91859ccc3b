// The BC245XLT console's "Trunked" menu: the trunked download and upload and
// the custom fleet map, each shown modal over the console.
#pragma once

class ConsoleWindow;
class QAction;
class QWidget;

namespace TrunkedMenu {

// Connects "Upload to Scanner...", "Download From Scanner..." and "Custom
// Fleet Map..." to their windows.
void Connect(ConsoleWindow* console, QAction* upload, QAction* download, QAction* custom);

// mnuUploadTrunk_Click, mnuOwnloadTrunk_Click, mnuCustom_Click: show
// frmUploadtrs, frmDownloadtrs, Form5 (single instance). Returns the window.
QWidget* ShowUpload(ConsoleWindow* console);
QWidget* ShowDownload(ConsoleWindow* console);
QWidget* ShowFleetMap(ConsoleWindow* console);

} // namespace TrunkedMenu
