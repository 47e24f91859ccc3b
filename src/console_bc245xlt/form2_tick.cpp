// The polling tick: model check, search limits, annunciators, display
// light, the mode with its trunking letter, then the display of the mode.
#include "form2.h"

#include "frontpanel.h"
#include "identity.h"
#include "modecodes.h"
#include "module1.h"
#include "recording.h"
#include "searchlimits.h"

#include <QCheckBox>
#include <QLabel>

using Module1::Mode;
using Module1::SendCommand;

namespace {
const QString kNoTalkgroup = QStringLiteral("- -   - - -");
} // namespace

void Form2::Scantimer_Timer()
{
    Module1::DoEvents();
    if (isUnloaded())
        return;

    // The service search notice lasts as long as the previous tick's mode.
    if (mode->text() != QLatin1String("MD04") && mode->text() != QLatin1String("MD05"))
        Police->hide();

    // Anything but "ERR" keeps this console; "ERR" hands over to the BC895XLT's.
    if (!Module1::ModelCheck(this, SendCommand(QStringLiteral("SI"))))
        return;

    RecordingStep();
    RefreshSearchLimits(LLimit, Ulimit);

    LO->setVisible(SendCommand(QStringLiteral("LO")) == QLatin1String("LON"));
    Pri->setVisible(SendCommand(QStringLiteral("PR")) == QLatin1String("PRN"));
    Dly->setVisible(SendCommand(QStringLiteral("DL")) == QLatin1String("DLN"));

    DisplayLight();

    Mode = SendCommand(QStringLiteral("MD"));
    mode->setText(Mode);
    TrunkType->setText(Bc245Mode::TrunkingLetter(Mode));
    if (Mode != QLatin1String("MD06") && Mode != QLatin1String("MD07"))
        Channel->show();

    Dispatch();
}

void Form2::RecordingStep()
{
    // Judged on the display as the previous tick left it: nothing is kept
    // of "Scanning", of the design text "888.8888" or of MD14.
    AudioRecording::Step(MMControl1, {QStringLiteral("888.8888"), QStringLiteral("MD14")}, Frequency, mode, Alpha,
                         chkRecord);
}

void Form2::DisplayLight()
{
    if (Check2->isChecked()) {
        const QString f = Frequency->text();
        const bool busy = f == QLatin1String("Searching") || f == QLatin1String("Scanning") || f == kNoTalkgroup;
        SendCommand(busy ? QStringLiteral("LTF") : QStringLiteral("LTN"));
        SetBackColor(Display, BackColor(busy ? lightoff : lighton));
    }
    SetBackColor(Display, BackColor(SendCommand(QStringLiteral("LT")) == QLatin1String("LTN") ? lighton : lightoff));
}

void Form2::Dispatch()
{
    auto is = [](const char* code) { return Mode == QLatin1String(code); };

    if (is("MD08") || is("MD06") || is("MD07") || is("MD10") || is("MD16") || is("MD09") || is("MD15")
        || is("MD12") || is("MD18") || is("MD11") || is("MD17")) {
        TrunkDisplay();
    } else if (is("MD03")) {
        Hold->show();
        SearchCommon();
    } else if (is("MD04")) {
        Hold->hide();
        Police->show();
        SearchCommon();
    } else if (is("MD05")) {
        Hold->show();
        Police->show();
        SearchCommon();
    } else if (is("MD02")) {
        Hold->hide();
        SearchCommon();
    } else if (is("MD01")) {
        Hold->show();
        ChannelCommon();
    } else if (is("MD00")) {
        Hold->hide();
        ChannelCommon();
    } else if (is("MD14")) {
        TrunkType->setText(QStringLiteral("M"));
        Trunk->show();
        SearchCommon();
    } else if (is("MD20")) {
        TrunkType->setText(QStringLiteral("E"));
        Trunk->show();
        SearchCommon();
    }
    // MD13, MD19, an empty reply or any other code: the letter only.
}
