// The polling tick: the frame every tick runs (identity, mute, signal, mode,
// lockout, limits), then the display of the mode the scanner is in.
#include "form4.h"

#include "identity.h"
#include "modecodes.h"
#include "module1.h"
#include "recording.h"
#include "searchlimits.h"
#include "textrules.h"
#include "tickreplies.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

void Form4::Scantimer_Timer()
{
    Module1::DoEvents();
    if (isUnloaded())
        return;   // closed by a key or menu while the tick yielded

    // Model check: any identity but this model's hands over to the other console.
    if (!Module1::ModelCheck(this, Module1::SendCommand(QStringLiteral("SI"))))
        return;

    // Mute: setting the box sends the matching mute command when it changes.
    Check6->setChecked(Module1::SendCommand(QStringLiteral("MU")) == QLatin1String("MUN"));

    const QString signal = Module1::SendCommand(QStringLiteral("SG"));
    AudioRecording::Step(MMControl1, {QStringLiteral("Initializing"), QStringLiteral("MD12")}, Frequency, mode, Alpha,
                    chkRecord);
    ShowSignal(signal);

    Module1::Mode = Module1::SendCommand(QStringLiteral("MD"));
    mode->setText(Module1::Mode);

    LO->setVisible(Module1::SendCommand(QStringLiteral("LO")) == QLatin1String("LON"));

    RefreshSearchLimits(LLimit, Ulimit);

    Dispatch(signal);
    if (isUnloaded())
        return;   // closed while a trunk loop yielded
    KnobStep();
}

void Form4::ShowSignal(const QString& signalReply)
{
    const std::optional<int> bars = TickReplies::SignalBars(signalReply);
    if (!bars)
        return;
    for (int i = 0; i < 5; ++i)
        Smeter[i]->setVisible(i < *bars);
}

void Form4::Dispatch(const QString& signalReply)
{
    using Bc895Mode::Display;
    switch (Bc895Mode::DisplayOf(Module1::Mode)) {
    case Display::UnsolicitedIds:
        UnsolicitedIdLoop();
        break;
    case Display::TrunkSearch:
        Trunk->setVisible(true);
        Alpha->setText(QString());
        SearchCommon(signalReply);
        break;
    case Display::Send:
        SendDisplay();
        break;
    case Display::IdReport:
        IdReportLoop();
        break;
    case Display::IdOneList:
        Scan->setVisible(false);
        Hold->setVisible(true);
        Search->setVisible(false);
        MHZ->setVisible(false);
        IdCommon(TickReplies::IdListLetter(Module1::SendCommand(QStringLiteral("IC"))));
        break;
    case Display::IdScanLists:
        Scan->setVisible(true);
        Hold->setVisible(false);
        Search->setVisible(false);
        MHZ->setVisible(false);
        IdCommon(Mid(Module1::SendCommand(QStringLiteral("IS")), 4));
        break;
    case Display::AutoSearch:
        Auto->setVisible(true);
        Alpha->setText(QString());
        SearchCommon(signalReply);
        break;
    case Display::SearchHold:
        Alpha->setText(QString());
        Hold->setVisible(true);
        SearchCommon(signalReply);
        break;
    case Display::Weather:
        Alpha->setText(QString());
        Wx->setVisible(true);
        SearchCommon(signalReply);
        break;
    case Display::WeatherHold:
        Alpha->setText(QString());
        Wx->setVisible(true);
        Hold->setVisible(true);
        SearchCommon(signalReply);
        break;
    case Display::Search:
        Hold->setVisible(false);
        Trunk->setVisible(false);
        SearchCommon(signalReply);
        break;
    case Display::Channel:
        ChannelCommon();
        break;
    case Display::None:
        break;   // the display keeps what it showed
    }
}
