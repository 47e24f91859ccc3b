// Start-up and closing of the BC245XLT console, with the read-back of the
// scanner's on/off settings into their boxes.
#include "form2.h"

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
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

void Form2::Form_Load()
{
    // 1. Saved searches.
    savedSearches_->FillList();

    // 2.
    Module1::ScanlistDirty = false;

    // 3. Trunking view: "Scanlists" when the setting says false (its
    // procedure stores "False" again); any other text keeps "Active Banks".
    const std::optional<bool> activeBanks = StoredSettings::ActiveBanksView();
    if (activeBanks && !*activeBanks)
        Option7->setChecked(true);

    // 4. The last frequency file, offered first by the file dialogs.
    const QString path = StoredSettings::LastFrequencyFile(QStringLiteral("BC245"));
    Dlg1.FileName = path;

    // 5. Banks of the speed enhancement.
    SpeedEnhancement().LoadBoxes();

    // 6. Key beep.
    if (const std::optional<bool> beep = StoredSettings::KeyBeep())
        chkKeyBeep->setChecked(*beep);

    // 7. The last frequency file into the grids, and the caption naming it.
    FrequencyFiles::LoadLast(frequencyFiles(), path);

    // 8, 9. Grid layout and tone table.
    LayoutChannelGrid(*MSFlexGrid1, Bc245ChannelHeaders());
    LayoutTalkgroupGrid(*MSFlexGrid2, TalkgroupHeaders(QStringLiteral("Bank: Ch.")));
    FillCtcssTone();

    // 10.
    const std::optional<int> com = StoredSettings::ComPort();
    const QString baud = StoredSettings::BaudRate(QStringLiteral("BC245"));

    // 11. The baud box; its procedure returns at once while the timer is off.
    if (const std::optional<int> entry = StoredSettings::Bc245BaudEntry(baud))
        Combo1->setListIndex(*entry);

    // 12. The bank and list selectors.
    Combo4->setListIndex(0);
    Combo2->setListIndex(0);
    Combo3->setListIndex(0);

    // 13. The COM option; for COM 2 to 4 its procedure opens the port and
    // starts the polling timer.
    if (com) {
        switch (*com) {
        case 1: Option1->setChecked(true); break;
        case 2: Option2->setChecked(true); break;
        case 3: Option3->setChecked(true); break;
        case 4: Option4->setChecked(true); break;
        default: break;
        }
    }

    // 14. The port at the saved settings (refused steps are passed over,
    // as when step 13 has opened it already).
    if (com)
        MSComm1.setCommPort(*com);
    MSComm1.setSettings(baud + QStringLiteral(",n,8,1"));
    OpenPort();

    // 15.
    OptionQuery();

    // 16 to 18.
    Scantimer.start();
    Timer1.start();
    Module1::DoEvents();
    SSTab1->setCurrentIndex(2);
}

void Form2::OptionQuery()
{
    struct Query {
        const char* letters;
        QCheckBox* box;
    };
    const Query queries[] = {{"FI", Check5}, {"BT", Check4}, {"AT", Check3}, {"AL", Check2},
                             {"AF", Check1}, {"MU", Check6}, {"TD", Check7}};
    for (const Query& q : queries) {
        const QString letters = QString::fromLatin1(q.letters);
        const bool on = Module1::SendCommand(letters) == letters + QLatin1Char('N');
        // Ticking a clear box runs its procedure, which sends the on command.
        q.box->setChecked(on);
        if (q.box == Check3)
            Att->setVisible(on);
    }
}

void Form2::mnuExit_Click()
{
    Unload();
}

void Form2::closeDevices()
{
    // Closing (and the swap) saves a recording under way instead of leaving
    // its file unfinished, as the BC895XLT console does.
    AudioRecording::Close(MMControl1, chkRecord);
}
