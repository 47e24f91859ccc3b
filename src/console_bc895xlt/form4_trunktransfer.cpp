// The talkgroup IDs of the trunked bank the scanner works on, lists A to E,
// read into the talkgroup grid ("Download From Scanner...") or keyed into
// the scanner from it ("Upload to Scanner..."), straight from the menu.
#include "form4.h"

#include "flexgrid.h"
#include "gridlayout.h"
#include "module1.h"
#include "prompt.h"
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

// "IC " with the list letter and the slot digit ("0" for slot 10).
QString slotCommand(int list, int n)
{
    return QStringLiteral("IC ") + BankLetter(list) + QString::number(n % 10);
}

// A reply that names the slot asked for and holds an ID at positions 7-12.
bool idReply(const QString& reply, const QString& command)
{
    if (!reply.startsWith(command + QLatin1Char(' ')))
        return false;
    const QString id = Mid(reply, 7, 6);
    bool any = false;
    for (QChar c : id) {
        if (c.isDigit() || c == QLatin1Char('-'))
            any = true;
        else if (c != QLatin1Char(' '))
            return false;
    }
    return any;
}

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
    Module1::ScanlistDirty = true;
    if (!trunkMode(mode->text())) {
        notInTrunkMode();
        return;
    }
    Scantimer.stop();
    Frequency->setText(QStringLiteral("Reading ID's"));
    WaitPointer wait;

    const QString signal = Module1::SendCommand(QStringLiteral("SG"));
    // A scanner that did not answer has been reported by the exchange.
    const std::optional<int> bank = MSComm1.PortOpen() ? TrunkedBank(*MSFlexGrid1, signal) : std::nullopt;
    if (!bank && MSComm1.PortOpen()) {
        wait.restore();
        frequencyNotFound();
    }

    // The first reply that is no ID ends the download: the slots not read
    // keep what they held.
    for (int list = 0; bank && list < kLists; ++list) {
        for (int n = 1; n <= 10; ++n) {
            const QString command = slotCommand(list, n);
            const QString reply = Module1::SendCommand(command);
            if (!idReply(reply, command)) {
                wait.restore();
                if (MSComm1.PortOpen())
                    Prompt::MsgBox(QStringLiteral("The scanner's reply for ID %1 could not be read, so the download "
                                                  "stopped there. The IDs not read were left as they were.")
                                       .arg(command.mid(3)),
                                   Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Download Stopped"));
                list = kLists;
                break;
            }
            MSFlexGrid2->setTextMatrix(TalkgroupRow(*bank, list, n), TgCol_Id, Mid(reply, 7, 6));
        }
    }

    wait.restore();
    Scantimer.start();
}

void Form4::mnuUploadTrunk_Click()
{
    if (!trunkMode(mode->text())) {
        notInTrunkMode();
        return;
    }
    // The one yield below could let the menu start a second upload inside this one.
    static bool running = false;
    if (running)
        return;
    running = true;
    Scantimer.stop();
    Frequency->setText(QStringLiteral("Loading ID's"));
    QPointer<Form4> self(this);
    Module1::DoEvents();
    if (!self || isUnloaded()) {
        running = false;
        return;   // closed while it yielded
    }
    WaitPointer wait;

    const QString signal = Module1::SendCommand(QStringLiteral("SG"));
    const std::optional<int> bank = MSComm1.PortOpen() ? TrunkedBank(*MSFlexGrid1, signal) : std::nullopt;
    if (!bank) {
        wait.restore();
        if (MSComm1.PortOpen())
            frequencyNotFound();
        Scantimer.start();
        running = false;
        return;
    }

    // After a timeout nothing more reaches the scanner: the keying stops there.
    for (int list = 0; list < kLists && MSComm1.PortOpen(); ++list) {
        for (int n = 1; n <= 10 && MSComm1.PortOpen(); ++n) {
            Module1::SendCommand(slotCommand(list, n));
            for (const QString& key : idKeys(MSFlexGrid2->TextMatrix(TalkgroupRow(*bank, list, n), TgCol_Id)))
                Module1::SendCommand(key);
        }
    }

    wait.restore();
    Scantimer.start();
    Module1::SendCommand(QStringLiteral("KEY00"));
    running = false;
}
