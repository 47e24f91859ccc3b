// The console's start-up, in the order its steps depend on each other, and
// what its closing adds to the shared closing.
#include "form4.h"

#include "bankcycle.h"
#include "combobox.h"
#include "flexgrid.h"
#include "frequencyfiles.h"
#include "gridlayout.h"
#include "module1.h"
#include "recording.h"
#include "searchlist.h"
#include "savedsearches.h"
#include "storedsettings.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>

void Form4::Form_Load()
{
    // 1. Saved searches.
    savedSearches_->FillList();

    // 2, 3. A fresh console holds nothing unsaved; the last frequency file
    // becomes the file dialog's name.
    Module1::ScanlistDirty = false;
    const QString path = StoredSettings::LastFrequencyFile(QStringLiteral("BC895"));
    Dlg1.FileName = path;

    // 4. Key beep; ticking the box stores the value again through its procedure.
    if (const std::optional<bool> beep = StoredSettings::KeyBeep())
        chkKeyBeep->setChecked(*beep);

    // 5. The multiscan boxes; each one ticked enables "On".
    Multiscan().LoadBoxes();

    // 6. Display colour; a stored number that is no colour (out of range,
    // however large) leaves the design colour.
    if (const std::optional<long> colour = StoredSettings::BackColor())
        setBackColor(*colour);

    // 7. The last frequency file into the grids, and the caption naming it.
    FrequencyFiles::LoadLast(frequencyFiles(), path);

    // 8, 9. Grid headers and row labels, tone table.
    LayoutChannelGrid(*MSFlexGrid1, Bc895ChannelHeaders());
    LayoutTalkgroupGrid(*MSFlexGrid2, TalkgroupHeaders(QStringLiteral("Channel")));
    FillCtcssTone();

    // 10 - 15. The port: baud box and COM option first (a COM option other
    // than the first opens the port and starts the polling at once), then the
    // port number, line settings and open, which fail harmlessly on an open port.
    const int com = StoredSettings::ComPort().value_or(0);
    const QString baud = StoredSettings::BaudRate(QStringLiteral("BC895"));
    if (const std::optional<int> entry = StoredSettings::Bc895BaudEntry(baud))
        Combo4->setListIndex(*entry);
    QRadioButton* const ports[4] = {Option1, Option2, Option3, Option4};
    if (com >= 1 && com <= 4)
        ports[com - 1]->setChecked(true);
    MSComm1.setCommPort(com);
    MSComm1.setSettings(baud + QStringLiteral(",n,8,1"));
    OpenPort();

    // 16. Bank A in the three selectors.
    Combo1->setListIndex(0);
    Combo2->setListIndex(0);
    Combo3->setListIndex(0);

    // 17 - 19. The options tab, pending events, then the polling.
    SSTab1->setCurrentIndex(2);
    Module1::DoEvents();
    if (!isUnloaded())
        Scantimer.start();
}

void Form4::closeDevices()
{
    // A recording under way is saved, not lost, and the device closed.
    AudioRecording::Close(MMControl1, chkRecord);
}
