// The windows the console's menus show: the compact view (the console hides
// meanwhile, and keeps polling) and the About box, modal over the console.
#include "form2.h"

#include "dialogs/frmabout.h"
#include "form9.h"

#include <QAction>

void Form2::connectViews()
{
    connect(mnuQV, &QAction::triggered, this, &Form2::mnuQV_Click);
    connect(mnuAbout, &QAction::triggered, this, &Form2::mnuAbout_Click);
}

void Form2::mnuQV_Click()
{
    CompactView::Open(this, [this] { return new Form9(this); });
}

void Form2::mnuAbout_Click()
{
    frmAbout::ShowFor(this);
}
