// The talkgroup IDs of the trunked bank the scanner works on, lists A to E,
// read into the talkgroup grid ("Download From Scanner...") or keyed into
// the scanner from it ("Upload to Scanner..."), straight from the menu.
#include "form4.h"

#include "flexgrid.h"
#include "gridlayout.h"
#include "linehold.h"
#include "module1.h"
#include "prompt.h"
#include "stoprule.h"
#include "dialogs/dialoghost.h"
#include "dialogs/talkgroupcommands.h"
#include "textrules.h"
#include "trunkbank.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>

namespace {

// Only five of the ten lists of a bank move here.
constexpr int kLists = 5;

bool trunkMode(const QString& code)
{
    return code == QLatin1String("MD07") || code == QLatin1String("MD08") || code == QLatin1String("MD09")
        || code == QLatin1String("MD10");
}

void notInTrunkMode()
{
    Prompt::MsgBox(QStringLiteral("Radio must be in Trunked Mode first. Set the radio to Trunk Mode and try again."),
                   Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Not in Trunked Mode"));
}

void frequencyNotFound()
{
    Prompt::MsgBox(QStringLiteral("The Trunked Frequency was not found. Kelmora is unable to determine the scanner "
                                  "bank in use. Please check your station program and try again."),
                   Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Frequency not found"));
}

// The hourglass while the transfer runs.
class WaitPointer {
public:
    WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { restore(); }
    void restore()
    {
        if (on_)
            QGuiApplication::restoreOverrideCursor();
        on_ = false;
    }

private:
    bool on_ = true;
};

// The place of a slot in the messages: "ID B3".
QString slotPlace(int list, int n)
{
    return QStringLiteral("ID ") + BankLetter(list) + TalkgroupCommands::SlotDigit(n);
}

const QString kSignalPlace = QStringLiteral("the frequency the scanner is on");

// The keys that enter an ID on the scanner's keypad, Enter last. The leading
// digit of a six-digit number is not keyed.
QStringList idKeys(const QString& id)
{
    QStringList keys;
    if (id.isEmpty() || id.contains(QLatin1String("--"))) {
        keys << QStringLiteral("KEY02 0");
    } else if (id.contains(QLatin1Char('-'))) {
        for (QChar c : id)
            keys << (c == QLatin1Char('-') ? QStringLiteral("KEY03") : QStringLiteral("KEY02 ") + c);
    } else {
        for (QChar c : id.mid(1))
            keys << QStringLiteral("KEY02 ") + c;
    }
    keys << QStringLiteral("KEY04");
    return keys;
}

} // namespace

void Form4::connectTrunkTransfer()
{
    connect(mnuOwnloadTrunk, &QAction::triggered, this, &Form4::mnuOwnloadTrunk_Click);
    connect(mnuUploadTrunk, &QAction::triggered, this, &Form4::mnuUploadTrunk_Click);
}

void Form4::mnuOwnloadTrunk_Click()
{
    if (LineHold::Refused())
        return;
    Module1::ScanlistDirty = true;
    if (!trunkMode(mode->text())) {
        notInTrunkMode();
        return;
    }
    const PollingAfterStop polling(this);
    Scantimer.stop();
    LineHold hold;
    Frequency->setText(QStringLiteral("Reading ID's"));
    WaitPointer wait;

    StopRule rule(this);
    rule.tellAfterTimeout();
    const QString signal = rule.send(QStringLiteral("SG"), kSignalPlace);
    const std::optional<int> bank = rule.stopped() ? std::nullopt : TrunkedBank(*MSFlexGrid1, signal);
    if (!bank && !rule.stopped()) {
        wait.restore();
        EndProgress(QStringLiteral("Reading ID's"));
        frequencyNotFound();
    }

    // A reply that is neither an ID of the slot nor "NG" (an empty slot)
    // ends the download: the slots not read keep what they held.
    for (int list = 0; bank && list < kLists && !rule.stopped(); ++list) {
        for (int n = 1; n <= 10; ++n) {
            TalkgroupCommands::SlotReply slot;
            rule.send(TalkgroupCommands::ReadCommand(list, n), slotPlace(list, n), [&](const QString& reply) {
                slot = TalkgroupCommands::ReadSlotReply(reply, list, n);
                return slot.kind != TalkgroupCommands::SlotReply::Broken;
            });
            if (rule.stopped())
                break;
            MSFlexGrid2->setTextMatrix(TalkgroupRow(*bank, list, n), TgCol_Id, slot.id);
        }
    }

    wait.restore();
    EndProgress(QStringLiteral("Reading ID's"));
    rule.tellInBox(QStringLiteral("Download Stopped"), QStringLiteral("the download"),
                   QStringLiteral("The IDs not read were left as they were."),
                   DialogHost::ChooseToDo(mnuOwnloadTrunk, QStringLiteral("run the download again")));
    if (polling.resume(this))
        Scantimer.start();
}

void Form4::mnuUploadTrunk_Click()
{
    if (LineHold::Refused())
        return;
    if (!trunkMode(mode->text())) {
        notInTrunkMode();
        return;
    }
    // The one yield below could let the menu start a second upload inside this one.
    static bool running = false;
    if (running)
        return;
    running = true;
    const PollingAfterStop polling(this);
    Scantimer.stop();
    LineHold hold;
    Frequency->setText(QStringLiteral("Loading ID's"));
    QPointer<Form4> self(this);
    Module1::DoEvents();
    if (!self || isUnloaded()) {
        running = false;
        return;   // closed while it yielded
    }
    WaitPointer wait;

    StopRule rule(this);
    rule.tellAfterTimeout();
    // The console stays usable: the menu item runs it again.
    const QString runAgain = DialogHost::ChooseToDo(mnuUploadTrunk, QStringLiteral("run the upload again"));
    const QString signal = rule.send(QStringLiteral("SG"), kSignalPlace);
    const std::optional<int> bank = rule.stopped() ? std::nullopt : TrunkedBank(*MSFlexGrid1, signal);
    if (!bank) {
        wait.restore();
        EndProgress(QStringLiteral("Loading ID's"));
        hold.release();
        if (rule.stopped())
            rule.tellInBox(QStringLiteral("Upload Stopped"), QStringLiteral("the upload"),
                           QStringLiteral("No ID was keyed into the scanner."), runAgain);
        else
            frequencyNotFound();
        if (polling.resume(this))
            Scantimer.start();
        running = false;
        return;
    }

    // A broken reply (a timeout included) ends the keying there.
    for (int list = 0; list < kLists && !rule.stopped(); ++list) {
        for (int n = 1; n <= 10 && !rule.stopped(); ++n) {
            const QString place = slotPlace(list, n);
            rule.send(TalkgroupCommands::ReadCommand(list, n), place);
            for (const QString& key : idKeys(MSFlexGrid2->TextMatrix(TalkgroupRow(*bank, list, n), TgCol_Id)))
                rule.send(key, place);
        }
    }

    wait.restore();
    EndProgress(QStringLiteral("Loading ID's"));
    hold.release();
    if (polling.resume(this))
        Scantimer.start();
    rule.close(QStringLiteral("KEY00"), QStringLiteral("the SCAN key"));
    rule.tellInBox(QStringLiteral("Upload Stopped"), QStringLiteral("the upload"),
                   rule.stopped() ? QStringLiteral("That ID may be keyed in part; the IDs not keyed were left as "
                                                   "they were in the scanner.")
                                  : QString(),
                   runAgain);
    running = false;
}
