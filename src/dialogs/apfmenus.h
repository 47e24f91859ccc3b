// The consoles' "Import from APF..." and "Export To APF..." items: both
// consoles' menus open the same two windows.
#pragma once

class QAction;

// Makes the two items open the import and export windows.
void ConnectApfMenus(QAction* mnuImport, QAction* mnuExport);
