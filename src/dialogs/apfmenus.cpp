/*
 * Each menu action opens its window through the static Open of Form7 or Form8. The action itself
 * is the connection's context.
 */
#include "apfmenus.h"

#include "form7.h"
#include "form8.h"

#include <QAction>

void ConnectApfMenus(QAction* mnuImport, QAction* mnuExport)
{
    QObject::connect(mnuImport, &QAction::triggered, mnuImport, [] { Form7::Open(); });
    QObject::connect(mnuExport, &QAction::triggered, mnuExport, [] { Form8::Open(); });
}
