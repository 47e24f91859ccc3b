// The trunk displays: the two ID report loops, which hold the polling tick
// for as long as the scanner stays in their mode (MD07, MD08), the ID display
// of the ID lists (MD09, MD10) and the send display (MD15).
#include "form4.h"

#include "flexgrid.h"
#include "module1.h"
#include "searchhits.h"
#include "textrules.h"
#include "trunkhits.h"
#include "trunkids.h"
#include "trunkloop.h"
#include "trunklookup.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

using Module1::KeyEntry;
using Module1::Mode;
using Module1::SendCommand;
using TrunkIds::kNoTalkgroup;
using TrunkLoop::Step;

// Readies the display for either ID report loop: the tag and channel are cleared, TRUNK and SEARCH
// are lit and SCAN is off, and the MHz, CTCSS and bank labels are hidden. The hold flag alone sets
// HOLD; IdReportLoop passes false and UnsolicitedIdLoop passes true.
void Form4::TrunkLoopPresets(bool hold)
{
    Alpha->setText(QString());
    Trunk->setVisible(true);
    for (QLabel* l : {MHZ, CTCSS, CtcssStat, Bank})
        l->setVisible(false);
    for (QLabel* l : Bankltr)
        l->setVisible(false);
    Channel->setText(QString());
    Search->setVisible(true);
    Scan->setVisible(false);
    Hold->setVisible(hold);
}

// Keeps the tick here while the mode stays MD07. Each pass does these steps in order: it asks for
// an ID with IDN, looks up the tag, shows and logs the ID, and presses KEY09 again if skipping is
// on. It then turns reports off with IDF and rereads the mode.
void Form4::IdReportLoop()
{
    TrunkLoop::Loop loop(this, QStringLiteral("the ID report loop"));
    TrunkLoopPresets(false);
    loop.at(Step::ReportsOn);
    SendCommand(QStringLiteral("IDN"));
    SendCommand(QStringLiteral("KEY09"));
    // KeyEntry guards every write to Frequency, so a number being typed on the keypad is never
    // overwritten by the loop.
    if (!KeyEntry)
        Frequency->setText(kNoTalkgroup);

    // Events run during each yield can destroy the form; the QPointer then becomes null, and the
    // closing IDF is sent only if the form still exists.
    QPointer<Form4> self(this);
    while (Mode == QLatin1String("MD07")) {
        // Closed, swapped or cut off while events ran: nothing more of the loop.
        if (!loop.yield())
            break;
        loop.at(Step::Talkgroup);
        const std::optional<QString> id = TrunkIds::ReportedId(SendCommand(QStringLiteral("IDN")));
        UpdateCaption();
        QString display = kNoTalkgroup;
        // With no ID reported, the tag is cleared and the display falls back to kNoTalkgroup.
        if (!id) {
            Alpha->setText(QString());
        } else {
            loop.at(Step::ControlFrequency);
            // The lookup runs before the log so that the entry built from Alpha's tag part carries
            // this ID's tag and not the previous one's.
            TrunkIdLookup(*id);
            display = TrunkIds::DisplayText(*id, QStringLiteral("#####0"));
            const bool logged = TrunkHits::Log(
                List2, *id, [&] { return TrunkHits::Bc895Entry(*id, SearchHits::TagPart(Alpha->text())); });
            loop.at(Step::SearchKey);
            // KEY09 moves the scanner on only when the box is checked and Log returned true for
            // this ID.
            if (chkSkip->isChecked() && logged)
                SendCommand(QStringLiteral("KEY09"));
        }
        if (!KeyEntry)
            Frequency->setText(display);
        if (!loop.yield())
            break;
        loop.at(Step::ReportsOff);
        SendCommand(QStringLiteral("IDF"));
        loop.at(Step::Mode);
        // Only the first four characters of the reply are kept, so the MD07 comparison still holds
        // if the reply is longer.
        Mode = Left(SendCommand(QStringLiteral("MD")), 4);
    }
    if (self)
        loop.end(QStringLiteral("IDF"));
}

// Keeps the tick here while the mode stays MD08. After one IDN it reads whatever the scanner has
// already sent, instead of asking for each ID, and rereads the mode every pass.
void Form4::UnsolicitedIdLoop()
{
    TrunkLoop::Loop loop(this, QStringLiteral("the unsolicited ID report loop"));
    TrunkLoopPresets(true);
    loop.at(Step::ReportsOn);
    SendCommand(QStringLiteral("IDN"));

    QPointer<Form4> self(this);
    while (Mode == QLatin1String("MD08")) {
        if (!loop.yield())
            break;
        // Nothing has been shown since the window opened.
        if (Frequency->text() == QLatin1String("Initializing"))
            Frequency->setText(QStringLiteral("Non-Active ID"));
        loop.at(Step::SentTalkgroup);
        if (const std::optional<QString> id = TrunkIds::UnsolicitedId(Module1::ReadPendingReply())) {
            if (!KeyEntry)
                Frequency->setText(*id);
            loop.at(Step::ControlFrequency);
            TrunkIdLookup(*id);
        }
        loop.at(Step::Mode);
        Mode = SendCommand(QStringLiteral("MD"));
    }
    if (self)
        loop.end(QStringLiteral("IDF"));
}

// Lights one bank letter for each letter A to J found in listLetters; for example, "ACE" lights
// Bankltr 0, 2 and 4. The DL, IC and LO replies then set the rest of the display.
void Form4::IdCommon(const QString& listLetters)
{
    Bank->setVisible(true);
    for (int k = 0; k < 10; ++k)
        Bankltr[k]->setVisible(listLetters.contains(QChar('A' + k)));
    for (QLabel* l : {CTCSS, MHZ, CtcssStat})
        l->setVisible(false);
    Trunk->setVisible(true);

    Delay->setVisible(SendCommand(QStringLiteral("DL")) == QLatin1String("DLN"));

    const QString ic = SendCommand(QStringLiteral("IC"));
    // "NG" means no ID is held. Channel and tag are cleared, "Scanning" is shown and LO, MHz and
    // CTCSS are hidden before returning.
    if (ic == QLatin1String("NG")) {
        Channel->setText(QString());
        Alpha->setText(QString());
        if (!KeyEntry)
            Frequency->setText(QStringLiteral("Scanning"));
        for (QLabel* l : {LO, MHZ, CTCSS})
            l->setVisible(false);
        return;
    }

    // The slot text and the six-character ID both come from the same IC reply, so they always
    // match each other.
    Channel->setText(TrunkIds::SlotText(ic));
    const QString id = Mid(ic, 7, 6);
    TrunkIdLookup(id);
    if (!KeyEntry)
        Frequency->setText(TrunkIds::DisplayText(id, QStringLiteral("######")));

    MHZ->setVisible(false);
    LO->setVisible(SendCommand(QStringLiteral("LO")) == QLatin1String("LON"));
}

void Form4::SendDisplay()
{
    for (QLabel* l : Bankltr)
        l->setVisible(true);
    Alpha->setText(QString());
    if (!KeyEntry)
        Frequency->setText(QStringLiteral("Send"));
}

// Finds the channel-grid row whose frequency matches the one in the SG reply; a reply with no
// frequency text is searched as an empty string. With no row the tag is cleared. Otherwise the
// ID's tag is looked up in the talkgroup grid under that row's bank.
void Form4::TrunkIdLookup(const QString& id)
{
    const std::optional<int> row = TrunkLookup::ChannelRowOf(
        *MSFlexGrid1, TrunkLookup::ReplyFrequencyText(SendCommand(QStringLiteral("SG"))).value_or(QString()));
    if (!row) {
        Alpha->setText(QString());
        return;
    }
    // While a number is keyed the tag stays as it is.
    if (KeyEntry)
        return;
    Alpha->setText(TrunkLookup::TalkgroupTag(*MSFlexGrid2, TrunkLookup::BankOfRow(*row), {id}).value_or(QString()));
}

// A minimized window shows the tag in its title, or the frequency when there is no tag. A normal
// window shows the open file's name. The title is set only when it changes.
void Form4::UpdateCaption()
{
    QString caption;
    if (isMinimized())
        caption = Alpha->text().isEmpty() ? Frequency->text() : Alpha->text();
    else
        caption = Dlg1.FileName.isEmpty() ? QStringLiteral("Kelmora - Untitled") : QStringLiteral("Kelmora - ") + Dlg1.FileName;
    if (windowTitle() != caption)
        setWindowTitle(caption);
}
