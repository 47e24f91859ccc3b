// The polling tick: the frame every tick runs (identity, mute, signal, mode,
// lockout, limits), then the display of the mode the scanner is in.
#include "form4.h"

#include "identity.h"
#include "module1.h"
#include "recording.h"
#include "searchlimits.h"
#include "textrules.h"
#include "tickreplies.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

namespace {
const QString kMD00 = QStringLiteral("MD00");
const QString kMD01 = QStringLiteral("MD01");
const QString kMD02 = QStringLiteral("MD02");
const QString kMD03 = QStringLiteral("MD03");
const QString kMD04 = QStringLiteral("MD04");
const QString kMD05 = QStringLiteral("MD05");
const QString kMD06 = QStringLiteral("MD06");
const QString kMD07 = QStringLiteral("MD07");
const QString kMD08 = QStringLiteral("MD08");
const QString kMD09 = QStringLiteral("MD09");
const QString kMD10 = QStringLiteral("MD10");
const QString kMD12 = QStringLiteral("MD12");
const QString kMD13 = QStringLiteral("MD13");
const QString kMD15 = QStringLiteral("MD15");
const QString kMD16 = QStringLiteral("MD16");
} // namespace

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
    const QString& m = Module1::Mode;
    if (m == kMD08) {
        UnsolicitedIdLoop();
    } else if (m == kMD12 || m == kMD06) {
        Trunk->setVisible(true);
        Alpha->setText(QString());
        SearchCommon(signalReply);
    } else if (m == kMD15) {
        SendDisplay();
    } else if (m == kMD07) {
        IdReportLoop();
    } else if (m == kMD10) {
        Scan->setVisible(false);
        Hold->setVisible(true);
        Search->setVisible(false);
        MHZ->setVisible(false);
        IdCommon(TickReplies::IdListLetter(Module1::SendCommand(QStringLiteral("IC"))));
    } else if (m == kMD09) {
        Scan->setVisible(true);
        Hold->setVisible(false);
        Search->setVisible(false);
        MHZ->setVisible(false);
        IdCommon(Mid(Module1::SendCommand(QStringLiteral("IS")), 4));
    } else if (m == kMD13) {
        ChannelCommon();
    } else if (m == kMD16) {
        Auto->setVisible(true);
        Alpha->setText(QString());
        SearchCommon(signalReply);
    } else if (m == kMD03) {
        Alpha->setText(QString());
        Hold->setVisible(true);
        SearchCommon(signalReply);
    } else if (m == kMD04) {
        Alpha->setText(QString());
        Wx->setVisible(true);
        SearchCommon(signalReply);
    } else if (m == kMD05) {
        Alpha->setText(QString());
        Wx->setVisible(true);
        Hold->setVisible(true);
        SearchCommon(signalReply);
    } else if (m == kMD02) {
        Hold->setVisible(false);
        Trunk->setVisible(false);
        SearchCommon(signalReply);
    } else if (m == kMD01 || m == kMD00) {
        ChannelCommon();
    }
    // Any other reply ("MD11", "MD14", nothing): the display keeps what it showed.
}
