// The "Conventional" menu's transfer items of either console.
#pragma once

class ConsoleWindow;
class QAction;
class QWidget;

namespace ConventionalMenu {

// Connects a console's "Upload To Scanner..." and "Download From
// Scanner..." items to their windows.
void Connect(ConsoleWindow* console, QAction* upload, QAction* download);

// mnuUpload_Click, mnuDownload_Click: show frmUpload / frmDownload for the
// console (single instance; modeless beside the BC895XLT console, modal over
// the BC245XLT console). Returns the window.
QWidget* ShowUpload(ConsoleWindow* console);
QWidget* ShowDownload(ConsoleWindow* console);

} // namespace ConventionalMenu
