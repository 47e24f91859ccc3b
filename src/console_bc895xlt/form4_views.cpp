// The windows the console's menus show beside it: the compact view (the
// console hides meanwhile, and keeps polling) and the About box.
#include "form4.h"

#include "dialogs/frmabout.h"
#include "quickview.h"

#include <QAction>

void Form4::connectViews()
{
    connect(mnuQV, &QAction::triggered, this, &Form4::mnuQV_Click);
    connect(mnuAbout, &QAction::triggered, this, &Form4::mnuAbout_Click);
}

void Form4::mnuQV_Click()
{
    CompactView::Open(this, [this] { return new QuickView(this); });
}

void Form4::mnuAbout_Click()
{
    frmAbout::ShowFor(this);
}
