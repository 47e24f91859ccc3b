// The trunked displays: "Program Frequencies" (MD06, MD07), the trunk
// programming prompt (MD08), the talkgroup search with its loop (MD09, MD10,
// MD15, MD16) and the talkgroup scan (MD11, MD12, MD17, MD18). A reported
// talkgroup is tagged from the talkgroup grid in either ID form.
#include "form2.h"

#include "flexgrid.h"
#include "frontpanel.h"
#include "module1.h"
#include "searchhits.h"
#include "textrules.h"
#include "trunkhits.h"
#include "trunkloop.h"
#include "trunklookup.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>

using Module1::KeyEntry;
using Module1::Mode;
using Module1::SendCommand;
using TrunkIds::kNoTalkgroup;
using TrunkLoop::Step;

namespace {

bool modeIs(std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (Mode == QLatin1String(c))
            return true;
    return false;
}

bool inTalkgroupSearch() { return modeIs({"MD09", "MD15", "MD10", "MD16"}); }
bool holdingTalkgroup() { return modeIs({"MD10", "MD16"}); }

// The frequency the scanner stands on, as the channel grid writes it.
std::optional<double> controlMHz()
{
    return TrunkLookup::ReplyMHz(SendCommand(QStringLiteral("WI")));
}
QString gridText(const std::optional<double>& mhz)
{
    return mhz ? Format(*mhz, QStringLiteral("0.0000")) : QString();
}

} // namespace

void Form2::TrunkDisplay()
{
    if (modeIs({"MD08"}))
        SystemTypePrompt();
    else if (modeIs({"MD06", "MD07"}))
        ProgramFrequencies();
    else if (inTalkgroupSearch())
        TalkgroupSearch();
    else if (modeIs({"MD12", "MD18", "MD11", "MD17"}))
        IdCommon();
}

void Form2::ProgramFrequencies()
{
    Trunk->show();
    Channel->hide();
    if (!KeyEntry) {
        if (const std::optional<double> mhz = controlMHz())
            Frequency->setText(ShortestDecimal(*mhz));
    }
    Alpha->setText(QStringLiteral("Program Frequencies"));
}

void Form2::SystemTypePrompt()
{
    Trunk->show();
    if (!Module1::TrunkBankSelected) {
        Alpha->setText(QStringLiteral("Select Bank"));
        Frequency->setText(QString());
        Channel->setText(QString());
        return;
    }
    Frequency->setText(TrunkIds::TrunkTypeName(Mid(SendCommand(QStringLiteral("TB")), 6)));
    Alpha->setText(QStringLiteral("Select System Type"));
}

void Form2::TalkgroupSearch()
{
    const bool held = holdingTalkgroup();
    if (!held) {
        if (!TrunkLoop::Yield(this))
            return;
        Alpha->setText(QString());
    }
    // The window has just opened: the scanner is sent to scanning first.
    if (Frequency->text() == QLatin1String("888.8888")) {
        SendCommand(QStringLiteral("KEY00"));
        return;
    }
    Hold->setVisible(held);
    Trunk->show();
    Bank[10]->hide();
    for (QLabel* bar : Bankltr)
        bar->hide();
    Channel->setText(QString());
    Search->show();
    Scan->hide();

    SendCommand(QStringLiteral("IDN"));
    if (!KeyEntry)
        Frequency->setText(kNoTalkgroup);

    // No tick may start while the loop holds this one.
    Scantimer.stop();
    TrunkIdLoop();
}

void Form2::TrunkIdLoop()
{
    QString id;      // the talkgroup of the last ID line (the held one in the hold modes)
    QString shown;   // its text on the display
    int bank = 0;    // of the last look-up; bank 1 is named until one succeeds

    // The places of the loop's exchanges, as the status line names them;
    // the first is the "IDN" sent just before the loop.
    TrunkLoop::Loop loop(this, QStringLiteral("the talkgroup search"));
    loop.at(Step::ReportsOn);
    QPointer<Form2> self(this);
    while (inTalkgroupSearch()) {
        // Closed, swapped or cut off while events ran: nothing more of the loop.
        if (!loop.yield())
            break;
        loop.at(Step::Delay);
        Dly->setVisible(SendCommand(QStringLiteral("DL")) == QLatin1String("DLN"));
        const bool held = holdingTalkgroup();
        Hold->setVisible(held);
        TrunkType->setText(modeIs({"MD15", "MD16"}) ? QStringLiteral("E") : QStringLiteral("M"));

        if (!loop.yield())
            break;
        loop.at(Step::ReportsOn);
        SendCommand(QStringLiteral("IDN"));
        loop.at(Step::SentTalkgroup);
        const QString line = Module1::ReadPendingReply();
        if (TrunkIds::IsIdLine(line)) {
            if (!held)
                id = TrunkIds::IdLineId(line);
            if (!held && TrunkIds::IdLineHasNoTalkgroup(line)) {
                id = kNoTalkgroup;   // the display line stays as it is
            } else {
                shown = TrunkIds::DisplayText(id, QStringLiteral("######"));
                if (!KeyEntry)
                    Frequency->setText(shown);
            }
            const QString t = id.trimmed();
            loop.at(Step::ControlFrequency);
            const std::optional<int> row = TrunkLookup::ChannelRowOf(*MSFlexGrid1, gridText(controlMHz()));
            if (!KeyEntry) {
                loop.at(Step::IdFormat);
                const TrunkIds::OtherForms forms = IdConversion(t);
                if (row)
                    bank = TrunkIdLookup(*row, t, forms);
            }
            if (!row)
                Alpha->setText(QString());
            TrunkHits::Log(List2, shown,
                           [&] { return TrunkHits::Bc245Entry(shown, bank + 1, SearchHits::TagPart(Alpha->text())); });
            loop.at(Step::SearchKey);
            if (chkSkip->isChecked())
                SendCommand(QStringLiteral("KEY09"));
        } else if (!held) {
            id = shown = kNoTalkgroup;
            Alpha->setText(QString());
        }
        if (!KeyEntry)
            Frequency->setText(shown);

        // A reply that is no mode keeps the mode the tick read.
        loop.at(Step::Mode);
        const QString m = Left(SendCommand(QStringLiteral("MD")), 4);
        if (m.startsWith(QLatin1String("MD"))) {
            Mode = m;
            mode->setText(m);
        } else {
            Mode = mode->text();
        }
        loop.at(Step::Light);
        SetBackColor(Display, BackColor(SendCommand(QStringLiteral("LT")) == QLatin1String("LTN") ? lighton : lightoff));
    }
    // Polling stays off only after a timeout closed the port (it said so).
    if (self && loop.end(QStringLiteral("IDF")))
        Scantimer.start();
}

void Form2::IdCommon()
{
    QString lists;
    if (modeIs({"MD12", "MD18"})) {
        Scan->hide();
        Hold->show();
        Search->hide();
        lists = Mid(SendCommand(QStringLiteral("IC")), 4, 1);
    } else {
        Scan->show();
        Hold->hide();
        Search->hide();
        lists = Mid(SendCommand(Option8->isChecked() ? QStringLiteral("SB") : QStringLiteral("IS")), 4);
    }
    Bank[10]->show();
    for (int k = 0; k < 10; ++k)
        Bankltr[k]->setVisible(lists.contains(QChar('A' + k)));
    Trunk->show();

    const QString c = TrunkIds::WithDashes(SendCommand(QStringLiteral("IC")));
    if (c == QLatin1String("NG")) {
        Channel->setText(QString());
        Alpha->setText(QString());
        if (!KeyEntry)
            Frequency->setText(QStringLiteral("Scanning"));
        LO->hide();
        return;
    }

    const QString slot = TrunkIds::SlotText(c);
    const QString p = SendCommand(QStringLiteral("PI ") + Mid(c, 4, 1));
    const QString listAndSlot = Mid(c, 4, 2);
    Channel->setText(!listAndSlot.isEmpty() && listAndSlot == Mid(p, 4, 2) ? QStringLiteral("P  ") + slot : slot);

    const QString id = Mid(c, 7, 6);
    const std::optional<double> mhz = controlMHz();
    const std::optional<int> row = TrunkLookup::ChannelRowOf(*MSFlexGrid1, gridText(mhz));
    if (!KeyEntry) {
        const TrunkIds::OtherForms forms = IdConversion(id);
        if (row)
            TrunkIdLookup(*row, id, forms);
    }
    if (!row)
        Alpha->setText(QString());
    const QString shown = TrunkIds::DisplayText(id, QStringLiteral("######"));

    // "Frequency ID On" alternates the frequency and the ID tick by tick.
    if (Check5->isChecked() && Module1::FreqIdToggle == 1) {
        Module1::FreqIdToggle = 0;
        if (!KeyEntry && mhz)
            Frequency->setText(ShortestDecimal(*mhz));
    } else {
        if (Check5->isChecked())
            Module1::FreqIdToggle = 1;
        if (!KeyEntry)
            Frequency->setText(shown);
    }

    LO->setVisible(SendCommand(QStringLiteral("LO")) == QLatin1String("LON"));
}

TrunkIds::OtherForms Form2::IdConversion(const QString& id)
{
    return SendCommand(QStringLiteral("AF")) == QLatin1String("AFN") ? TrunkIds::FromDecimal(id) : TrunkIds::FromAfs(id);
}

int Form2::TrunkIdLookup(int row, const QString& id, const TrunkIds::OtherForms& forms)
{
    const int bank = TrunkLookup::BankOfRow(row);
    Alpha->setText(
        TrunkLookup::TalkgroupTag(*MSFlexGrid2, bank, {forms.other, id, forms.prefix}).value_or(QString()));
    return bank;
}
