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
#include "settings.h"
#include "textrules.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// A setting read as a truth value: "True"/"False" in any case, or a number
// (anything but 0 is true); none for any other text.
std::optional<bool> TruthValue(const QString& text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<double> v = ToNumber(text))
        return *v != 0;
    return std::nullopt;
}

// A check box value from a setting: 0 clear, 1 (or 2, greyed) ticked; any
// other text leaves the box as it is.
void SetBoxValue(QCheckBox* box, const QString& text)
{
    const std::optional<int> v = ToInteger(text);
    if (v && *v >= 0 && *v <= 2)
        box->setChecked(*v > 0);
}

} // namespace

void Form2::Form_Load()
{
    // 1. Saved searches.
    savedSearches_->FillList();

    // 2.
    Module1::ScanlistDirty = false;

    // 3. Trunking view: "Scanlists" when the setting says false (its
    // procedure stores "False" again); any other text keeps "Active Banks".
    const std::optional<bool> activeBanks =
        TruthValue(GetSetting(QStringLiteral("BC245"), QStringLiteral("TrunkedView"), QStringLiteral("True")));
    if (activeBanks && !*activeBanks)
        Option7->setChecked(true);

    // 4. The last frequency file, offered first by the file dialogs.
    const QString path = GetSetting(QStringLiteral("BC245"), QStringLiteral("LastFreqFile"), QString());
    Dlg1.FileName = path;

    // 5. Banks of the speed enhancement.
    SpeedEnhancement().LoadBoxes();

    // 6. Key beep.
    SetBoxValue(chkKeyBeep, GetSetting(QStringLiteral("Options"), QStringLiteral("Keybeep"), QStringLiteral("1")));

    // 7. The last frequency file into the grids, and the caption naming it.
    FrequencyFiles::LoadLast(frequencyFiles(), path);

    // 8, 9. Grid layout and tone table.
    LayoutChannelGrid(*MSFlexGrid1, Bc245ChannelHeaders());
    LayoutTalkgroupGrid(*MSFlexGrid2, TalkgroupHeaders(QStringLiteral("Bank: Ch.")));
    FillCtcssTone();

    // 10.
    const std::optional<int> com =
        ToInteger(GetSetting(QStringLiteral("Options"), QStringLiteral("COM"), QStringLiteral("1")));
    const QString baud = GetSetting(QStringLiteral("BC245"), QStringLiteral("Baudrate"), QStringLiteral("9600"));

    // 11. The baud box; its procedure returns at once while the timer is off.
    if (const std::optional<int> entry = BaudEntry(baud))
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
