// The BC245XLT's trunked download and upload, driven from the console's
// "Trunked" menu against the simulated scanner: the commands the scanner
// receives, the talkgroup grid and the scanner's slots afterwards, a bank
// that does not start trunking, the replies the download leaves alone, the
// priority marks, the rejected-ID question, a scanner that stops answering,
// the console or dialog closed during a run, and the wait for trunking.
#include "test_transfer_fixture.h"

#include "support/systemclicks.h"

#include "support/testmain.h"

#include "dialogs/form5.h"
#include "dialogs/frmdownloadtrs.h"
#include "dialogs/frmuploadtrs.h"
#include "dialogs/trunktransfer.h"
#include "link/owedclosing.h"
#include "linksettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace testing;

namespace {

const QString kBanks = QStringLiteral("SB ABCDEFGHIJ");   // the simulator's active banks
const QString kMark = QStringLiteral("mark");
const QString kTag = QStringLiteral("tag");
const QString kFe = QString(QChar(0xFE));

QString letter(int i)
{
    return QString(QChar('A' + i));
}

QString digit(int slot)
{
    return QString::number(slot % 10);
}

// StartTrunkBank on bank i.
QStringList startCommands(int bank)
{
    return {"SB " + letter(bank), "KEY13", "KEY13", "KEY01", "MD"};
}

QStringList readCommands(int bank)
{
    Q_UNUSED(bank);
    QStringList out;
    for (int list = 0; list < 10; ++list)
        for (int slot = 1; slot <= 10; ++slot)
            out << "IC " + letter(list) + digit(slot) << "PI " + letter(list);
    return out;
}

// The upload of a bank whose every slot holds "000100".
QStringList writeCommands()
{
    QStringList out;
    for (int list = 0; list < 10; ++list)
        for (int slot = 1; slot <= 10; ++slot)
            out << "IC " + letter(list) + digit(slot) + " 000100";
    return out;
}

QStringList closing(const QString& saved = kBanks)
{
    QStringList out;
    if (!saved.isEmpty())
        out << saved;
    return out << "KEY13"
               << "KEY13";
}

const QString kUnable = QStringLiteral(
    "Unable to start trunking on Bank %1. Either this is not a trunked bank, the trunked system is not in receiver "
    "range, or the scanner was not in trunked mode initially.");

// What a stop message tells the user to do with the port open: run the
// transfer again from its window.
QString runAgain(bool upload)
{
    return upload ? QStringLiteral("Check the cable, then click Upload Now to run the upload again.")
                  : QStringLiteral("Check the cable, then click Download Now to run the download again.");
}
QString rejected(const QString& id)
{
    return "Kelmora could not upload talkgroup ID: " + id
        + ". This talkgroup may be invalid, or you may not have the correct fleet map set. Click OK to continue, or "
          "Cancel to abort.";
}

// The front panel's key with this legend.
QWidget* panelKey(ConsoleWindow* console, const QString& legend)
{
    for (QLabel* k : console->findChildren<QLabel*>())
        if (k->inherits("PanelKey") && k->text() == legend)
            return k;
    return nullptr;
}

// Runs `action` once, at the first window event after `ready()` holds.
class When : public QObject {
public:
    When(std::function<bool()> ready, std::function<void()> action)
        : ready_(std::move(ready)), action_(std::move(action))
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (ready_()) {
                timer_.stop();
                fired_ = true;
                action_();
            }
        });
        timer_.start();
    }
    bool fired() const { return fired_; }

private:
    std::function<bool()> ready_;
    std::function<void()> action_;
    QTimer timer_;
    bool fired_ = false;
};

} // namespace

class TestTrunkedTransfer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialogs_data();
    void dialogs();
    void noBank_data();
    void noBank();
    void unreadableBanksStopFirst_data();
    void unreadableBanksStopFirst();
    void downloadBank_data();
    void downloadBank();
    void refusedBank_data();
    void refusedBank();
    void downloadLeavesSlot_data();
    void downloadLeavesSlot();
    void priorityMarks_data();
    void priorityMarks();
    void uploadSlots();
    void rejectedCancel();
    void roundTrip_data();
    void roundTrip();
    void stopsAtTimeout_data();
    void stopsAtTimeout();
    void brokenReplyStopsTheRun_data();
    void brokenReplyStopsTheRun();
    void closingBrokenIsGivenBackAtOnce();
    void giveBackLapsesWithTheUsersKeys();
    void giveBackSaysWhatHappened_data();
    void giveBackSaysWhatHappened();
    void oneRunHoldsTheLine_data();
    void oneRunHoldsTheLine();
    void owedToItsOwnScanner();
    void owedNotesShowWhole();
    void returnOwedUntilWhole();
    void closedDuringRun_data();
    void closedDuringRun();
    void waitForTrunking();

private:
    // Banks given by letter hold a trunked channel; those in `edacs` are
    // EDACS banks. The scanner trunks when the run begins.
    void open(const QString& trunked, const QString& edacs = QString());
    TransferFrame* download()
    {
        return f_.openFromMenu<frmDownloadtrs>("mnuOwnloadTrunk", QStringLiteral("frmDownloadtrs"));
    }
    TransferFrame* upload() { return f_.openFromMenu<frmUploadtrs>("mnuUploadTrunk", QStringLiteral("frmUploadtrs")); }
    TransferFrame* dialog(bool up) { return up ? upload() : download(); }
    void run(TransferFrame* dialog, const QList<int>& banks) { TransferFixture::run(dialog, banks); }
    QStringList sent() const { return toQt(f_.sim->commands()); }
    MSFlexGrid& grid() { return *f_.console->MSFlexGrid2; }
    // Every slot of the grid: ID "mark", tag "tag", priority "".
    void markGrid();
    void setId(int bank, int list, int slot, int value)
    {
        f_.sim->update([&](sim::ScannerState& s) { s.talkgroups.ids[sim::talkgroupIndex(bank, list, slot)] = value; });
    }
    void checkEnded(const QPointer<TransferFrame>& dialog) { f_.checkEnded(dialog); }

    TransferFixture f_;
};

void TestTrunkedTransfer::init()
{
    TrunkTransfer::StartWait = std::chrono::milliseconds(20);
}

void TestTrunkedTransfer::cleanup()
{
    TrunkTransfer::StartWait = std::chrono::milliseconds(2900);
    TrunkTransfer::WaitWatcher = nullptr;
    f_.tearDown();
}

void TestTrunkedTransfer::open(const QString& trunked, const QString& edacs)
{
    f_.setUp(sim::Model::BC245);
    f_.sim->update([&](sim::ScannerState& s) {
        s.bc245.channels = {};
        s.talkgroups.ids = {};
        s.talkgroups.priority = {};
        for (QChar b : trunked)
            s.bc245.channels[size_t(30 * (b.unicode() - 'A') + 2)].trunked = true;
        for (QChar b : edacs)
            s.memory.systems[size_t(b.unicode() - 'A')].type = 6;
        s.mode = "MD11";
    });
}

void TestTrunkedTransfer::markGrid()
{
    for (int r = 1; r <= 1000; ++r) {
        grid().setTextMatrix(r, TgCol_Id, kMark);
        grid().setTextMatrix(r, TgCol_Alpha, kTag);
        grid().setTextMatrix(r, TgCol_Priority, QString());
    }
}

void TestTrunkedTransfer::dialogs_data()
{
    QTest::addColumn<bool>("upload");
    QTest::newRow("download") << false;
    QTest::newRow("upload") << true;
}

void TestTrunkedTransfer::dialogs()
{
    QFETCH(bool, upload);
    open(QStringLiteral("A"));
    QPointer<TransferFrame> d = dialog(upload);
    TransferFixture::checkFrame(d, upload ? "Upload Trunked Data" : "Download Trunked Data", upload,
                                BankNaming::Numbers);
    if (!upload) {
        auto* check = d->findChild<QCheckBox*>(QStringLiteral("Check1"));
        QVERIFY(check && check->isChecked());
        QCOMPARE(check->text(), QStringLiteral("Kelmora should clear Alpha tags for ID's written to this bank."));
    }
    // Modal over the console, one at a time, fits the screen.
    QCOMPARE(d->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog(upload), d.data());
    QVERIFY(d->width() <= 1366 && d->height() <= 700);
    d->Command3->click();
    d->Command2->click();
    settle();
    QVERIFY(!d);
    QCOMPARE(sent(), QStringList());
}

void TestTrunkedTransfer::noBank_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("sbReply");
    QTest::addColumn<QStringList>("commands");
    for (bool up : {false, true}) {
        const char* what = up ? "upload" : "download";
        QTest::addRow("%s", what) << up << QString() << QStringList{"SB"} + closing();
        QTest::addRow("%s, one bank", what) << up << "SB J" << QStringList{"SB"} + closing(QStringLiteral("SB J"));
    }
}

void TestTrunkedTransfer::noBank()
{
    QFETCH(bool, upload);
    QFETCH(QString, sbReply);
    open(QStringLiteral("A"));
    if (!sbReply.isEmpty())
        f_.sim->setReply("SB", sbReply.toStdString());
    markGrid();
    QPointer<TransferFrame> d = dialog(upload);
    run(d, {});
    QTEST(sent(), "commands");
    QVERIFY(!Module1::ScanlistDirty);
    for (int r = 1; r <= 1000; ++r)
        QCOMPARE(grid().TextMatrix(r, TgCol_Id), kMark);
    QCOMPARE(f_.console->Frequency->text(), QString());   // no progress left once the run has ended
    QCOMPARE(f_.prompts->texts(), QStringList());
    checkEnded(d);
}

void TestTrunkedTransfer::unreadableBanksStopFirst_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("fault");   // the reply to "SB", or "break <kind>"
    for (bool up : {false, true}) {
        const char* what = up ? "upload" : "download";
        for (const char* fault : {"ERR", "AC", "SB AK", "SB ", "", "break garbage", "break cut", "break silent"})
            QTest::addRow("%s, %s", what, *fault ? fault : "empty line") << up << QString::fromLatin1(fault);
    }
}

void TestTrunkedTransfer::unreadableBanksStopFirst()
{
    // The reply to "SB" goes back to the scanner at the end as a command:
    // when it is no list of banks, the run stops before it changes anything
    // (no bank is started, so no TRUNK key is owed either) and says so.
    QFETCH(bool, upload);
    QFETCH(QString, fault);
    open(QStringLiteral("AB"));
    const bool timeout = fault == QLatin1String("break silent");
    if (fault.startsWith(QLatin1String("break ")))
        breakReply(*f_.sim, "SB", 1, fault.mid(6));
    else
        f_.sim->setReply("SB", fault.toStdString());
    markGrid();
    QPointer<TransferFrame> d = dialog(upload);
    run(d, {0, 1});
    QCOMPARE(sent(), QStringList{"SB"});
    const QString what = upload ? "upload" : "download";
    const QString stop = (timeout ? "The scanner gave no reply for the active banks, so the "
                                  : "The scanner's reply for the active banks could not be read, so the ")
        + what + " stopped there. No ID was " + (upload ? "written" : "read")
        + ", and the scanner was left as it was. "
        + (timeout ? "Check the cable and that the scanner is in Remote mode, press Connect on the console's Options "
                     "tab, then click " + QString(upload ? "Upload" : "Download") + " Now to run the " + what + " again."
                   : runAgain(upload));
    QCOMPARE(f_.prompts->texts(), (timeout ? QStringList{kNotResponding, stop} : QStringList{stop}));
    QVERIFY(!Module1::ScanlistDirty);
    for (int r = 1; r <= 1000; ++r)
        QCOMPARE(grid().TextMatrix(r, TgCol_Id), kMark);
    // The modal window stays to run again; after a timeout it no longer
    // keeps the user from Connect.
    settle();
    QVERIFY(d && d->isVisible() && d->Command1->isEnabled());
    QCOMPARE(DialogHost::BlocksConsole(d), !timeout);
    QVERIFY(!Module1::TransferRunning());
    QVERIFY(!QApplication::overrideCursor());
    if (timeout)
        QVERIFY(!f_.console->Scantimer.isActive());
    else
        QVERIFY(pollsAgain(f_.console, *f_.sim));
}

void TestTrunkedTransfer::downloadBank_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<bool>("edacs");
    QTest::addColumn<bool>("clearTags");
    QTest::addColumn<QString>("mode");
    QTest::newRow("bank 2") << 1 << false << true << "MD12";
    QTest::newRow("bank 2, tags kept") << 1 << false << false << "MD12";
    QTest::newRow("bank 10, EDACS") << 9 << true << true << "MD18";
}

void TestTrunkedTransfer::downloadBank()
{
    QFETCH(int, bank);
    QFETCH(bool, edacs);
    QFETCH(bool, clearTags);
    open(QStringLiteral("ABCDEFGHIJ"), edacs ? letter(bank) : QString());
    setId(bank, 0, 1, 1234);
    setId(bank, 2, 10, 300);     // slot 10 of list C: "IC C0", row 100 x bank + 30
    setId(bank, 9, 10, 2047);
    f_.sim->update([&](sim::ScannerState& s) {
        s.talkgroups.priority[size_t(10 * bank)] = 3;        // list A: slot 3
        s.talkgroups.priority[size_t(10 * bank + 2)] = 10;   // list C: slot 10
    });
    markGrid();
    const int base = 100 * bank;
    grid().setTextMatrix(base + 5, TgCol_Priority, QStringLiteral("X"));    // stale marks
    grid().setTextMatrix(base + 50, TgCol_Priority, QStringLiteral("X"));
    const int other = bank == 0 ? 101 : 1;   // a mark in another bank
    grid().setTextMatrix(other, TgCol_Priority, QStringLiteral("X"));

    QPointer<TransferFrame> d = download();
    QVERIFY(d);
    d->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(clearTags);
    run(d, {bank});

    QCOMPARE(sent(), QStringList{"SB"} + startCommands(bank) + readCommands(bank) + closing());
    const auto id = [&](int value) {
        if (edacs)
            return QStringLiteral("%1-%2%3").arg(value >> 7, 2, 10, QLatin1Char('0')).arg((value >> 3) & 15, 2, 10,
                                                                                            QLatin1Char('0')).arg(value & 7);
        return QStringLiteral("%1").arg(value, 6, 10, QLatin1Char('0'));
    };
    for (int r = 1; r <= 1000; ++r) {
        const bool read = r > base && r <= base + 100;
        QString expected = read ? QStringLiteral("-----") : kMark;
        if (r == base + 1)
            expected = id(1234);
        else if (r == base + 30)
            expected = id(300);
        else if (r == base + 100)
            expected = id(2047);
        QCOMPARE(grid().TextMatrix(r, TgCol_Id), expected);
        QCOMPARE(grid().TextMatrix(r, TgCol_Alpha), read && clearTags ? QString() : kTag);
        const bool marked = r == base + 3 || r == base + 30 || r == other;
        QCOMPARE(grid().TextMatrix(r, TgCol_Priority), marked ? QStringLiteral("X") : QString());
        QCOMPARE(grid().TextMatrix(r, TgCol_Label), TalkgroupRowLabel((r - 1) / 100, (r - 1) / 10 % 10, (r - 1) % 10 + 1));
    }
    if (edacs)
        QCOMPARE(grid().TextMatrix(base + 30, TgCol_Id), QStringLiteral("02-054"));
    QTEST(Module1::Mode, "mode");
    QVERIFY(Module1::ScanlistDirty);
    QCOMPARE(f_.console->Frequency->text(), QString());
    QCOMPARE(f_.prompts->texts(), QStringList());
    checkEnded(d);
}

void TestTrunkedTransfer::refusedBank_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("startMode");
    QTest::addColumn<QList<int>>("banks");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("messages");
    const QStringList writeD = [] {
        QStringList out;
        for (int list = 0; list < 10; ++list)
            for (int slot = 1; slot <= 10; ++slot)
                out << "IC " + letter(list) + digit(slot) + " 000000";
        return out;
    }();
    for (bool up : {false, true}) {
        const char* what = up ? "upload" : "download";
        const QStringList bankD = up ? writeD : readCommands(3);
        // Bank 3 holds no trunked channel: its message, TRUNK once more, and on with bank 4.
        QTest::addRow("%s, conventional bank", what)
            << up << "MD11" << QList<int>{2, 3}
            << QStringList{"SB"} + startCommands(2) + QStringList{"KEY13"} + startCommands(3) + bankD + closing()
            << QStringList{kUnable.arg(3)};
        // A scanner not trunking at first refuses the first bank only.
        QTest::addRow("%s, not trunking at first", what)
            << up << "MD00" << QList<int>{1, 3}
            << QStringList{"SB"} + startCommands(1) + QStringList{"KEY13"} + startCommands(3) + bankD + closing()
            << QStringList{kUnable.arg(2)};
    }
}

void TestTrunkedTransfer::refusedBank()
{
    QFETCH(bool, upload);
    QFETCH(QString, startMode);
    QFETCH(QList<int>, banks);
    open(QStringLiteral("ABD"));
    f_.sim->setMode(startMode.toStdString());
    markGrid();
    for (int r = 301; r <= 400; ++r)
        grid().setTextMatrix(r, TgCol_Id, QStringLiteral("-----"));
    QPointer<TransferFrame> d = dialog(upload);
    run(d, banks);
    QTEST(sent(), "commands");
    QTEST(f_.prompts->texts(), "messages");
    QCOMPARE(f_.prompts->requests.first().title, QStringLiteral("Not in Trunked Mode"));
    QCOMPARE(f_.prompts->requests.first().icon, Prompt::Exclamation);
    QCOMPARE(f_.prompts->requests.first().buttons, Prompt::OKOnly);
    // The refused bank's rows stay; a download still counts the grids changed.
    for (int r = 201; r <= 300; ++r)
        QCOMPARE(grid().TextMatrix(r, TgCol_Id), kMark);
    QCOMPARE(Module1::ScanlistDirty, !upload);
    QCOMPARE(Module1::Mode, QStringLiteral("MD12"));
    checkEnded(d);
}

void TestTrunkedTransfer::downloadLeavesSlot_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("id");   // "?" : the reply is broken, the run stops and the slot stays as it was
    QTest::newRow("no answer") << "" << "?";
    QTest::newRow("NG: an empty slot") << "NG" << "";
    QTest::newRow("ERR") << "ERR" << "?";
    QTest::newRow("another slot") << "IC A2 001111" << "?";
    QTest::newRow("another list") << "IC B1 001111" << "?";
    QTest::newRow("no ID field") << "IC A1" << "?";
    QTest::newRow("blank ID field") << "IC A1       " << "?";
    QTest::newRow("letters in the ID") << "IC A1 12a456" << "?";
    QTest::newRow("no blank before the ID") << "IC A1x001234" << "?";
    QTest::newRow("empty slot") << "IC A1 " + kFe.repeated(5) << "-----";
    QTest::newRow("agency-fleet-subfleet") << "IC A1 02" + kFe + "054" << "02-054";
    QTest::newRow("short ID") << "IC A1 1234" << "1234";
    QTest::newRow("positions 7 to 12 only") << "IC A1 0012345678" << "001234";
}

void TestTrunkedTransfer::downloadLeavesSlot()
{
    QFETCH(QString, reply);
    QFETCH(QString, id);
    open(QStringLiteral("A"));
    f_.sim->setReply("IC A1", reply.toLatin1().toStdString());
    markGrid();
    QPointer<TransferFrame> d = download();
    run(d, {0});
    const bool stops = id == QLatin1String("?");
    QCOMPARE(grid().TextMatrix(1, TgCol_Id), stops ? kMark : id);
    QCOMPARE(grid().TextMatrix(1, TgCol_Alpha), stops ? kTag : QString());
    if (stops) {
        QCOMPARE(sent(), QStringList{"SB"} + startCommands(0) + QStringList{"IC A1"} + closing());
        QCOMPARE(grid().TextMatrix(2, TgCol_Id), kMark);
        QCOMPARE(f_.prompts->texts(), QStringList{"The scanner's reply for ID A1 of bank 1 could not be read, so the "
                                                  "download stopped there. The IDs not read were left as they were. "
                                                  + runAgain(false)});
        QVERIFY(d && d->isVisible());
        return;
    }
    QCOMPARE(grid().TextMatrix(2, TgCol_Id), QStringLiteral("-----"));
    QCOMPARE(int(sent().size()), 1 + 5 + 200 + 3);
    QCOMPARE(f_.prompts->texts(), QStringList());
    checkEnded(d);
}

void TestTrunkedTransfer::priorityMarks_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("marks");   // rows 1 to 10: "X" marked, "." not
    const QString stale = QStringLiteral("X...X.....");
    QTest::newRow("slot 3") << "PI A3" << "..X.......";
    QTest::newRow("slot 10") << "PI A0" << ".........X";
    QTest::newRow("none") << "NG" << "..........";
    QTest::newRow("no answer") << "" << stale;
    QTest::newRow("another list") << "PI B3" << stale;
    QTest::newRow("no slot digit") << "PI Ax" << stale;
    QTest::newRow("short") << "PI A" << stale;
}

void TestTrunkedTransfer::priorityMarks()
{
    QFETCH(QString, reply);
    open(QStringLiteral("A"));
    f_.sim->setReply("PI A", reply.toStdString());
    markGrid();
    for (int r : {1, 5, 11, 15})
        grid().setTextMatrix(r, TgCol_Priority, QStringLiteral("X"));
    run(download(), {0});
    f_.console->Scantimer.stop();
    QString marks;
    for (int r = 1; r <= 10; ++r)
        marks += grid().TextMatrix(r, TgCol_Priority) == QLatin1String("X") ? QLatin1Char('X') : QLatin1Char('.');
    QTEST(marks, "marks");
    // A reply that names no slot of the list is broken: the run stops there
    // and says so. Otherwise list B, which has no priority slot in the
    // scanner, loses its stale marks.
    const bool stops = marks == QLatin1String("X...X.....");
    QCOMPARE(f_.prompts->texts().size(), stops ? 1 : 0);
    for (int r = 11; r <= 20; ++r)
        QCOMPARE(grid().TextMatrix(r, TgCol_Priority), stops && (r == 11 || r == 15) ? QStringLiteral("X") : QString());
}

void TestTrunkedTransfer::uploadSlots()
{
    // List A of bank 1 (a Motorola bank) with each kind of cell.
    open(QStringLiteral("A"));
    for (int r = 1; r <= 100; ++r)
        grid().setTextMatrix(r, TgCol_Id, QStringLiteral("-----"));
    const QStringList ids{"-----", "", "02-054", "001234", "001235", "1\r2", "99999999", "--1", "000300", " "};
    for (int slot = 1; slot <= 10; ++slot)
        grid().setTextMatrix(slot, TgCol_Id, ids[slot - 1]);
    grid().setTextMatrix(1, TgCol_Priority, QStringLiteral(" "));
    grid().setTextMatrix(4, TgCol_Priority, QStringLiteral("X"));
    grid().setTextMatrix(5, TgCol_Priority, QStringLiteral("X"));
    grid().setTextMatrix(6, TgCol_Priority, QStringLiteral("X"));
    grid().setTextMatrix(7, TgCol_Priority, QStringLiteral("x"));
    grid().setTextMatrix(11, TgCol_Priority, QStringLiteral("X"));
    grid().setTextMatrix(12, TgCol_Alpha, QStringLiteral("not sent"));

    QPointer<TransferFrame> d = upload();
    run(d, {0});

    QStringList expected = QStringList{"SB"} + startCommands(0);
    expected << "IC A1 000000" << "IC A2 " << "IC A3 02-054" << "IC A4 001234" << "PI A4" << "IC A5 001235"
             << "PI A5"
             // The ID with a line end in it is not sent; its priority mark still is.
             << "PI A6" << "IC A7 99999999" << "IC A8 000000" << "IC A9 000300" << "IC A0  ";
    for (int list = 1; list < 10; ++list) {
        for (int slot = 1; slot <= 10; ++slot) {
            expected << "IC " + letter(list) + digit(slot) + " 000000";
            if (list == 1 && slot == 1)
                expected << "PI B1";
        }
    }
    QCOMPARE(sent(), expected + closing());
    // Refused IDs that are not blank ask, in slot order; OK goes on.
    QCOMPARE(f_.prompts->texts(), (QStringList{rejected("02-054"), rejected("1\r2"), rejected("99999999")}));
    for (const Prompt::Request& q : f_.prompts->requests) {
        QCOMPARE(q.title, QStringLiteral("Invalid Talkgroup Entry."));
        QCOMPARE(q.buttons, Prompt::OKCancel);
        QCOMPARE(q.icon, Prompt::Exclamation);
    }
    const sim::ScannerState s = f_.sim->state();
    QCOMPARE(s.talkgroups.ids[sim::talkgroupIndex(0, 0, 4)], 1234);
    QCOMPARE(s.talkgroups.ids[sim::talkgroupIndex(0, 0, 9)], 300);
    QCOMPARE(s.talkgroups.priority[0], 6);   // the last "PI" of the list
    QCOMPARE(grid().TextMatrix(3, TgCol_Id), QStringLiteral("02-054"));
    QVERIFY(!Module1::ScanlistDirty);
    QCOMPARE(f_.console->Frequency->text(), QString());
    checkEnded(d);
}

void TestTrunkedTransfer::rejectedCancel()
{
    // Cancel on a refused ID in bank 3 while banks 4 and 7 are ticked too:
    // nothing more is written, the closing sequence still runs.
    open(QStringLiteral("CDG"));
    for (int r = 1; r <= 1000; ++r)
        grid().setTextMatrix(r, TgCol_Id, QStringLiteral("-----"));
    grid().setTextMatrix(202, TgCol_Id, QStringLiteral("99999999"));
    grid().setTextMatrix(202, TgCol_Priority, QStringLiteral("X"));
    f_.prompts->answerNext(Prompt::Cancel);
    QPointer<TransferFrame> d = upload();
    run(d, {2, 3, 6});
    QCOMPARE(sent(), (QStringList{"SB"} + startCommands(2) + QStringList{"IC A1 000000", "IC A2 99999999"} + closing()));
    QCOMPARE(f_.prompts->texts(), QStringList{rejected("99999999")});
    checkEnded(d);
}

void TestTrunkedTransfer::roundTrip_data()
{
    QTest::addColumn<QList<int>>("banks");
    QTest::newRow("bank 5, EDACS") << QList<int>{4};
    QTest::newRow("all ten banks") << QList<int>{10};
}

void TestTrunkedTransfer::roundTrip()
{
    // The scanner's slots into the grid, then back into a scanner whose
    // slots were emptied: it holds what it held.
    QFETCH(QList<int>, banks);
    open(QStringLiteral("ABCDEFGHIJ"), QStringLiteral("EF"));
    f_.sim->update([](sim::ScannerState& s) {
        unsigned x = 12345;
        for (int i = 0; i < 1000; ++i) {
            x = x * 1103515245 + 12345;
            const bool edacs = i / 100 == 4 || i / 100 == 5;
            s.talkgroups.ids[size_t(i)] = (x >> 8) % 3 == 0 ? 0 : int((x >> 12) % (edacs ? 2048 : 65536));
        }
        for (int l = 0; l < 100; ++l)
            s.talkgroups.priority[size_t(l)] = l % 11;
        s.bc245.edacsDecimal = false;
    });
    const sim::ScannerState original = f_.sim->state();
    run(download(), banks);
    f_.console->Scantimer.stop();
    settle();
    // The EDACS bank's IDs come in the agency-fleet-subfleet form.
    for (int i = 400; i < 500; ++i)
        QVERIFY(grid().TextMatrix(i + 1, TgCol_Id).contains(QLatin1Char('-')));

    f_.sim->update([](sim::ScannerState& s) {
        s.talkgroups.ids = {};
        s.talkgroups.priority = {};
        s.mode = "MD11";
    });
    f_.sim->clearCommands();
    run(upload(), banks);
    f_.console->Scantimer.stop();
    settle();
    const sim::ScannerState uploaded = f_.sim->state();
    for (int bank = 0; bank < 10; ++bank) {
        const bool moved = banks.contains(10) || banks.contains(bank);
        for (int i = 100 * bank; i < 100 * bank + 100; ++i)
            QCOMPARE(uploaded.talkgroups.ids[size_t(i)], moved ? original.talkgroups.ids[size_t(i)] : 0);
        for (int l = 10 * bank; l < 10 * bank + 10; ++l)
            QCOMPARE(uploaded.talkgroups.priority[size_t(l)], moved ? original.talkgroups.priority[size_t(l)] : 0);
    }
    QCOMPARE(f_.prompts->texts(), QStringList());
}

void TestTrunkedTransfer::stopsAtTimeout_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("prefix");   // the command at which the line goes dead
    QTest::addColumn<int>("nth");          // ... counted among those with its prefix
    QTest::addColumn<QString>("kind");     // "silent": the scanner never saw it; "taken": it acted on it
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("left");     // what the message says the scanner may be left in
    QTest::addColumn<int>("moved");        // the slots moved before that command
    QTest::addColumn<QString>("part");     // "opening", "work" or "closing"
    // Banks 1 and 2 ticked, banks A, B and E active, talkgroup scan: every
    // command of the opening, bank 1's switch, an ID, and the closing.
    const QString start1 = QStringLiteral("the start of trunking on bank 1");
    const QString onBank1 = QStringLiteral("The scanner may be left on bank 1 alone, with banks 2 and 5 inactive. ");
    const QString onBank2 = QStringLiteral("The scanner may be left on bank 2 alone, with banks 1 and 5 inactive. ");
    // Once the closing has given the banks back, only the mode may be left.
    const QString outOfTrunking = QStringLiteral("The scanner may be left out of trunk scanning. ");
    struct Cut {
        const char* prefix;
        int nth;
        QString place;
        QString left;
        int moved;
        const char* part;
    };
    const Cut cuts[] = {
        {"SB", 1, QStringLiteral("the active banks"), QString(), 0, "opening"},
        {"SB", 2, start1, onBank1, 0, "work"},
        {"KEY13", 1, start1, onBank1, 0, "work"},
        {"KEY13", 2, start1, onBank1, 0, "work"},
        {"KEY01", 1, start1, onBank1, 0, "work"},
        {"MD", 1, start1, onBank1, 0, "work"},
        {"IC", 6, QStringLiteral("ID A6 of bank 1"), onBank1, 5, "work"},
        {"SB", 3, QStringLiteral("the start of trunking on bank 2"), onBank2, 100, "work"},
        {"SB", 4, QStringLiteral("the return to the active banks"), onBank2, 200, "closing"},
        {"KEY13", 5, QStringLiteral("the return to trunk scanning"), outOfTrunking, 200, "closing"},
        {"KEY13", 6, QStringLiteral("the return to trunk scanning"), outOfTrunking, 200, "closing"},
    };
    for (bool up : {false, true}) {
        for (const Cut& c : cuts) {
            for (const char* kind : {"silent", "taken"}) {
                // The upload at the points where it differs: its slots and its closing.
                if (up && QByteArray(c.prefix) != "IC" && QByteArray(c.part) != "closing")
                    continue;
                QTest::addRow("%s, %s %d %s", up ? "upload" : "download", c.prefix, c.nth, kind)
                    << up << QString::fromLatin1(c.prefix) << c.nth << QString::fromLatin1(kind) << c.place << c.left
                    << c.moved << QString::fromLatin1(c.part);
            }
        }
    }
}

void TestTrunkedTransfer::stopsAtTimeout()
{
    // The line goes dead at any command of the run, the scanner having acted
    // on it or not: after the exchange's message the run says where it
    // stopped, what it left, and what to do; the window stays with what the
    // user set in it (the banks ticked, the alpha tag box unticked) but no
    // longer keeps the user from the console. Followed with clicks that a
    // modal window would block, Connect gives the scanner back its active
    // banks and trunk scanning, whatever state the cut left it in, and the
    // run then asked for ends normally.
    QFETCH(bool, upload);
    QFETCH(QString, prefix);
    QFETCH(int, nth);
    QFETCH(QString, kind);
    QFETCH(QString, place);
    QFETCH(QString, left);
    QFETCH(int, moved);
    QFETCH(QString, part);
    open(QStringLiteral("AB"));
    f_.sim->update([](sim::ScannerState& s) { s.bc245.banks = "ABE"; });
    if (!upload)
        setId(0, 0, 1, 77);
    markGrid();
    if (upload)
        for (int r = 1; r <= 200; ++r)
            grid().setTextMatrix(r, TgCol_Id, QStringLiteral("000100"));
    breakReply(*f_.sim, prefix.toStdString(), nth, kind);
    QPointer<TransferFrame> d = dialog(upload);
    QVERIFY(d);
    auto* tags = d->findChild<QCheckBox*>(QStringLiteral("Check1"));
    QVERIFY(upload || tags);
    if (tags)
        tags->setChecked(false);
    run(d, {0, 1});
    settle();
    QVERIFY2(sent().last().startsWith(prefix), qPrintable(sent().join(',')));
    const QString what = upload ? "upload" : "download";
    const QString back =
        "press Connect on the console's Options tab (Kelmora then gives the scanner back banks 1, 2 and 5 and trunk "
        "scanning)";
    const QString cable = "Check the cable and that the scanner is in Remote mode, ";
    QString told;
    if (part == QLatin1String("opening"))
        told = "The scanner gave no reply for " + place + ", so the " + what + " stopped there. No ID was "
            + (upload ? "written" : "read") + ", and the scanner was left as it was. " + cable
            + "press Connect on the console's Options tab, then click " + (upload ? "Upload" : "Download")
            + " Now to run the " + what + " again.";
    else if (part == QLatin1String("work"))
        told = "The scanner gave no reply for " + place + ", so the " + what + " stopped there. "
            + (upload && place.startsWith("ID ") ? "That ID may be written in part. " : "") + "The IDs not "
            + (upload ? "written were left as they were in the scanner. " : "read were left as they were. ") + left
            + cable + back + ", then click " + (upload ? "Upload" : "Download") + " Now to run the " + what + " again.";
    else
        told = "The scanner gave no reply for " + place + " at the end of the " + what
            + ", so it may not be set back as it was. " + left + cable + "then " + back + ".";
    QCOMPARE(f_.prompts->texts(), (QStringList{kNotResponding, told}));
    // What the cut kept: the slots moved before it, and nothing after it.
    // An upload's ID that the scanner took before falling silent is in it.
    if (upload && kind == QLatin1String("taken") && prefix == QLatin1String("IC"))
        ++moved;
    const sim::ScannerState cut = f_.sim->state();
    for (int r = 1; r <= 200; ++r) {
        if (upload)
            QCOMPARE(cut.talkgroups.ids[size_t(r - 1)], r <= moved ? 100 : 0);
        else
            QCOMPARE(grid().TextMatrix(r, TgCol_Id),
                     r > moved ? kMark : r == 1 ? QStringLiteral("000077") : QStringLiteral("-----"));
    }
    if (part == QLatin1String("closing") && prefix == QLatin1String("KEY13"))
        QCOMPARE(cut.bc245.banks, std::string("ABE"));   // the closing gave them back before the cut
    QVERIFY(!f_.console->MSComm1.PortOpen());
    QVERIFY(!f_.console->Scantimer.isActive());
    QCOMPARE(f_.console->Frequency->text(), QString());
    QVERIFY(!Module1::TransferRunning());
    QVERIFY(!QApplication::overrideCursor());
    if (part == QLatin1String("closing")) {
        QVERIFY(!d);   // the run was done: its window closed
    } else {
        QVERIFY(d && d->isVisible());
        QVERIFY(!DialogHost::BlocksConsole(d));
        QVERIFY(d->BankTicked(0) && d->BankTicked(1) && !d->BankTicked(2));
        QVERIFY(!tags || !tags->isChecked());
    }

    // The cable back in, then as the message says, click by click.
    f_.sim->clearFaults();
    f_.prompts->clear();
    QVERIFY(pressConnect(f_.console));
    f_.console->Scantimer.stop();   // only the run's own commands below
    QCOMPARE(f_.prompts->texts(), QStringList());
    QCOMPARE(f_.sim->state().bc245.banks, std::string("ABE"));
    QCOMPARE(f_.sim->mode(), std::string("MD11"));   // talkgroup scan, as before the run
    if (part != QLatin1String("opening"))
        QCOMPARE(untimed(f_.console->statusNote()),
                 QStringLiteral("Banks 1, 2 and 5 and trunk scanning given back to the scanner."));
    if (part == QLatin1String("closing"))
        return;
    f_.sim->clearCommands();
    QVERIFY(systemClick(d->Command1));
    QCOMPARE(f_.prompts->texts(), QStringList());
    // A tick may follow the run once it has switched the polling on again.
    const QStringList whole = QStringList{"SB"} + startCommands(0) + (upload ? writeCommands() : readCommands(0))
        + startCommands(1) + (upload ? writeCommands() : readCommands(1)) + closing("SB ABE");
    QCOMPARE(sent().mid(0, whole.size()), whole);
    QCOMPARE(f_.sim->state().bc245.banks, std::string("ABE"));
    QCOMPARE(f_.sim->mode(), std::string("MD11"));
    if (!upload)
        QCOMPARE(grid().TextMatrix(1, TgCol_Alpha), kTag);   // the box stayed unticked
    checkEnded(d);
}

void TestTrunkedTransfer::brokenReplyStopsTheRun_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("prefix");   // the kind of command whose reply breaks
    QTest::addColumn<int>("nth");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("row");          // the first row (download) or slot (upload) not moved: the
                                           // scanner has taken the ID whose reply broke
    QTest::addColumn<QString>("place");
    // Banks 1 and 2 ticked: the 120th "IC" is slot B0 of bank 2, row 120.
    for (const QString& kind : breakKinds()) {
        for (bool up : {false, true})
            QTest::addRow("%s, %s at ID B0 of bank 2", up ? "upload" : "download", qPrintable(kind))
                << up << "IC" << 120 << kind << (up ? 121 : 120) << "ID B0 of bank 2";
    }
    QTest::newRow("download, garbage for the priority of ID B0 of bank 2")
        << false << "PI" << 120 << "garbage" << 121 << "ID B0 of bank 2";
    QTest::newRow("upload, cut at the start of bank 2")
        << true << "MD" << 2 << "cut" << 101 << "the start of trunking on bank 2";
}

void TestTrunkedTransfer::brokenReplyStopsTheRun()
{
    // A broken reply in the middle of a bank: the exchange under way is the
    // last of the run's work, the saved banks and the two TRUNK keys still
    // go out, the slots not moved stay as they were, the dialog says where it
    // stopped and stays open, and the console polls again.
    QFETCH(bool, upload);
    QFETCH(QString, prefix);
    QFETCH(int, nth);
    QFETCH(QString, kind);
    QFETCH(int, row);
    QFETCH(QString, place);
    open(QStringLiteral("AB"));
    markGrid();
    if (upload)
        for (int r = 1; r <= 200; ++r)
            grid().setTextMatrix(r, TgCol_Id, QStringLiteral("000100"));
    breakReply(*f_.sim, prefix.toStdString(), nth, kind);
    QPointer<TransferFrame> d = dialog(upload);
    run(d, {0, 1});

    const QStringList all = sent();
    qsizetype at = -1;
    for (int seen = 0; seen < nth && at + 1 < all.size();)
        seen += all.at(++at).startsWith(prefix) ? 1 : 0;
    QVERIFY2(at >= 0 && all.at(at).startsWith(prefix), qPrintable(all.join(',')));
    QCOMPARE(all.mid(at + 1), closing());
    const sim::ScannerState s = f_.sim->state();
    for (int r = 1; r <= 200; ++r) {
        if (upload)
            QCOMPARE(s.talkgroups.ids[size_t(r - 1)], r < row ? 100 : 0);
        else
            QCOMPARE(grid().TextMatrix(r, TgCol_Id), r < row ? QStringLiteral("-----") : kMark);
    }
    QCOMPARE(f_.prompts->requests.size(), 1);
    QCOMPARE(f_.prompts->requests[0].title, upload ? QStringLiteral("Upload Stopped") : QStringLiteral("Download Stopped"));
    QCOMPARE(f_.prompts->requests[0].text,
             "The scanner's reply for " + place + " could not be read, so the " + (upload ? "upload" : "download")
                 + " stopped there. " + (upload && place.startsWith("ID ") ? "That ID may be written in part. " : "")
                 + "The IDs not "
                 + (upload ? "written were left as they were in the scanner. " : "read were left as they were. ")
                 + runAgain(upload));
    QVERIFY(d && d->isVisible() && d->Command1->isEnabled());
    QVERIFY(!Module1::TransferRunning());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(pollsAgain(f_.console, *f_.sim));

    // As the message says: the same button, clicked as a user does in the
    // modal window, runs it whole.
    f_.prompts->clear();
    QVERIFY(systemClick(d->Command1));
    QCOMPARE(f_.prompts->texts(), QStringList());
    checkEnded(d);
}

void TestTrunkedTransfer::closingBrokenIsGivenBackAtOnce()
{
    // The closing's own first broken reply ends it (the second TRUNK key is
    // not sent), but the line is still up: the scanner gets its banks and
    // trunk scanning back at once, while nothing else has changed them, and
    // nothing is left for a later Connect to undo.
    open(QStringLiteral("A"));
    f_.sim->update([](sim::ScannerState& s) { s.bc245.banks = "CF"; });
    breakReply(*f_.sim, "KEY13", 3, QStringLiteral("cut"));   // the closing's first
    QPointer<TransferFrame> d = download();
    run(d, {0});
    QCOMPARE(sent(), (QStringList{"SB"} + startCommands(0) + readCommands(0)
                      + QStringList{"SB CF", "KEY13", "SI", "SB CF", "MD", "KEY13", "MD"}));
    QCOMPARE(f_.prompts->texts(), QStringList());
    QVERIFY(Module1::Owed().isEmpty());
    checkEnded(d);
    QCOMPARE(f_.sim->state().bc245.banks, std::string("CF"));
    QCOMPARE(f_.sim->mode(), std::string("MD11"));

    f_.sim->clearCommands();
    QVERIFY(pressConnect(f_.console));
    f_.console->Scantimer.stop();
    QCOMPARE(sent(), QStringList());
}

void TestTrunkedTransfer::giveBackLapsesWithTheUsersKeys()
{
    // The closing breaks and so does the return at once ("SI" unreadable),
    // the line still up: the return stays owed, as the message says, until
    // the user sets the scanner's banks from the console. A later Connect
    // then leaves them as the user set them.
    open(QStringLiteral("A"));
    f_.sim->update([](sim::ScannerState& s) { s.bc245.banks = "CF"; });
    breakReply(*f_.sim, "KEY13", 3, QStringLiteral("cut"));
    f_.sim->setReply("SI", "SI ?");
    QPointer<TransferFrame> d = download();
    run(d, {0});
    QCOMPARE(f_.prompts->texts(),
             QStringList{"The download ran to its end, but the scanner's reply for the return to trunk scanning could "
                         "not be read, so the scanner may not be set back as it was. The scanner may be left out of "
                         "trunk scanning. Check the cable, then press Connect on the console's Options tab (Kelmora "
                         "then gives the scanner back banks 3 and 6 and trunk scanning)."});
    QCOMPARE(Module1::Owed().size(), 1);
    checkEnded(d);
    QCOMPARE(f_.sim->mode(), std::string("MD00"));   // the one TRUNK key left talkgroup scan

    // The user, on the console, switches bank 1 on in channel scan.
    f_.sim->clearReply("SI");
    f_.console->runTick();
    QVERIFY(systemClick(panelKey(f_.console, QStringLiteral("1"))));
    QCOMPARE(f_.sim->state().bc245.banks, std::string("ACF"));
    QVERIFY(Module1::Owed().isEmpty());
    QCOMPARE(untimed(f_.console->statusNote()),
             QStringLiteral("Kelmora no longer gives the scanner back banks 3 and 6 and trunk scanning: you have set "
                            "its banks or mode since."));

    f_.sim->clearCommands();
    QVERIFY(pressConnect(f_.console));
    f_.console->Scantimer.stop();
    QCOMPARE(sent(), QStringList());
    QCOMPARE(f_.sim->state().bc245.banks, std::string("ACF"));
    QCOMPARE(f_.sim->mode(), std::string("MD00"));
}

void TestTrunkedTransfer::giveBackSaysWhatHappened_data()
{
    QTest::addColumn<bool>("cut");           // the line goes dead at bank 1's third ID
    QTest::addColumn<QString>("command");    // ... and the scanner answers this command
    QTest::addColumn<QString>("reply");      // ... so, until the user has followed the words
    QTest::addColumn<QString>("told");       // the run's own message ("" after a cut: checked elsewhere)
    QTest::addColumn<QString>("note");       // the status line after Connect
    QTest::addColumn<QString>("banks");      // the scanner then
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("follow");     // what the words ask: "connect", or "SCAN, TRNK"
    const QString refused = QStringLiteral(
        "The scanner refused the banks: banks 3 and 6 and trunk scanning stay owed to it; press Connect on the "
        "Options tab to try again.");
    QTest::newRow("banks refused at Connect")
        << true << "SB CF" << "ERR" << QString() << refused << "A" << "MD12" << "connect";
    QTest::newRow("TRNK refused at Connect")
        << true << "KEY13" << "ERR" << QString()
        << "Banks 3 and 6 given back to the scanner, but not trunk scanning: press SCAN on the panel, then TRNK if the "
           "display does not show TRUNK."
        << "CF" << "MD12" << "SCAN, TRNK";
    QTest::newRow("banks refused by the closing")
        << false << "SB CF" << "ERR"
        << "The download ran to its end, but the scanner refused the return to the active banks, so the scanner may "
           "not be set back as it was. The scanner may be left on bank 1 alone, with banks 3 and 6 inactive. Check "
           "the cable, then press Connect on the console's Options tab (Kelmora then gives the scanner back banks 3 "
           "and 6 and trunk scanning)."
        << refused << "A" << "MD12" << "connect";
}

void TestTrunkedTransfer::giveBackSaysWhatHappened()
{
    // What the return to the active banks and trunk scanning says is what
    // the scanner holds: a refusal keeps it owed and says so, a scanner that
    // will not trunk is named the way back; each followed as it says.
    QFETCH(bool, cut);
    QFETCH(QString, command);
    QFETCH(QString, reply);
    QFETCH(QString, told);
    QFETCH(QString, note);
    QFETCH(QString, banks);
    QFETCH(QString, mode);
    QFETCH(QString, follow);
    open(QStringLiteral("A"));
    f_.sim->update([](sim::ScannerState& s) { s.bc245.banks = "CF"; });
    if (cut)
        breakReply(*f_.sim, "IC", 3, QStringLiteral("silent"));
    else
        f_.sim->setReply(command.toStdString(), reply.toStdString());
    QPointer<TransferFrame> d = download();
    run(d, {0});
    settle();
    if (cut)
        QCOMPARE(f_.prompts->texts().size(), 2);
    else
        QCOMPARE(f_.prompts->texts(), QStringList{told});
    QCOMPARE(Module1::Owed().size(), 1);

    f_.sim->clearFaults();
    f_.sim->setReply(command.toStdString(), reply.toStdString());
    f_.prompts->clear();
    QVERIFY(pressConnect(f_.console));
    f_.console->Scantimer.stop();
    QCOMPARE(f_.prompts->texts(), QStringList());
    QCOMPARE(untimed(f_.console->statusNote()), note);
    QCOMPARE(shownNote(f_.console), f_.console->statusNote());
    QCOMPARE(f_.sim->state().bc245.banks, banks.toStdString());
    QCOMPARE(f_.sim->mode(), mode.toStdString());
    // A refusal keeps it owed; banks given back without trunk scanning do not.
    QCOMPARE(Module1::Owed().size(), follow == QLatin1String("connect") ? 1 : 0);

    // As the words say, once the scanner takes the command again.
    f_.sim->clearReply(command.toStdString());
    if (follow == QLatin1String("connect")) {
        QVERIFY(pressConnect(f_.console));
        f_.console->Scantimer.stop();
        QCOMPARE(untimed(f_.console->statusNote()),
                 QStringLiteral("Banks 3 and 6 and trunk scanning given back to the scanner."));
    } else {
        f_.console->runTick();
        QVERIFY(systemClick(panelKey(f_.console, QStringLiteral("SCAN"))));
        f_.console->runTick();
        if (!f_.console->findChild<QLabel*>(QStringLiteral("Trunk"))->isVisibleTo(f_.console)) {
            QVERIFY(systemClick(panelKey(f_.console, QStringLiteral("TRNK"))));
            f_.console->runTick();
        }
    }
    QCOMPARE(f_.sim->state().bc245.banks, std::string("CF"));
    QCOMPARE(f_.sim->mode(), std::string("MD11"));
    QVERIFY(Module1::Owed().isEmpty());
}

void TestTrunkedTransfer::oneRunHoldsTheLine_data()
{
    QTest::addColumn<QString>("click");
    QTest::newRow("Connect") << "Connect";
    QTest::newRow("a COM option") << "COM 1";
    QTest::newRow("SCAN") << "SCAN";
    // The fleet map window is modal: it opens from the console's menu.
    QTest::newRow("Save Fleetmap, through its menu") << "Trunked menu";
    // A modeless window open beside the console.
    QTest::newRow("Done of the skip memory") << "Done";
}

void TestTrunkedTransfer::oneRunHoldsTheLine()
{
    // A download cut off by a timeout leaves its window modeless, so that
    // the user can reach Connect; the run it asks for then holds the line
    // all the same. Clicked through the window system during the wait for
    // trunking, Connect, a COM option, a panel key and a fleet map save
    // only beep, a polling tick does not start, and nothing of them runs
    // later: the scanner receives the run's commands and nothing between.
    QFETCH(QString, click);
    open(QStringLiteral("AB"));
    f_.sim->update([](sim::ScannerState& s) { s.bc245.banks = "ABE"; });
    breakReply(*f_.sim, "IC", 3, QStringLiteral("silent"));
    QPointer<TransferFrame> d = download();
    run(d, {0, 1});
    QCOMPARE(f_.prompts->texts().size(), 2);
    QVERIFY(d && !DialogHost::BlocksConsole(d));
    f_.sim->clearFaults();
    QVERIFY(pressConnect(f_.console));   // gives the banks back
    f_.console->Scantimer.stop();
    QPointer<QWidget> skipMemory;
    if (click == QLatin1String("Done")) {
        // Held L/O in talkgroup scan opens it, with the IDs locked out.
        f_.console->runTick();
        QVERIFY(systemClick(panelKey(f_.console, QStringLiteral("L/O")), QPoint(-1, -1), Qt::RightButton));
        skipMemory = DialogHost::Find(QStringLiteral("frmLockouts"));
        QVERIFY(skipMemory && skipMemory->windowModality() == Qt::NonModal);
    }
    f_.prompts->clear();
    f_.sim->clearCommands();

    QMenuBar* bar = f_.console->menuBar();
    auto* trunked = f_.console->findChild<QAction*>(QStringLiteral("mnuCustom"))->associatedObjects().value(0);
    const QRect trunkedTitle = bar->actionGeometry(qobject_cast<QMenu*>(trunked)->menuAction());
    QWidget* target = click == QLatin1String("Connect") ? f_.console->findChild<QWidget*>(QStringLiteral("Command3"))
        : click == QLatin1String("COM 1")               ? f_.console->findChild<QWidget*>(QStringLiteral("Option1"))
        : click == QLatin1String("SCAN")                ? panelKey(f_.console, QStringLiteral("SCAN"))
        : click == QLatin1String("Done")                ? skipMemory->findChild<QWidget*>(QStringLiteral("Command1"))
                                                        : static_cast<QWidget*>(bar);
    QVERIFY(target);
    const QPoint at = target == bar ? trunkedTitle.center() : QPoint(-1, -1);
    BeepCounter beeps;
    int waits = 0;
    qsizetype sentBefore = -1;
    bool clicked = false;
    TrunkTransfer::WaitWatcher = [&](bool begins) {
        if (!begins || ++waits != 1)
            return;
        sentBefore = sent().size();
        clicked = systemClick(target, at);
        // The polling tick's entry, called as its timer would call it.
        f_.console->runTick();
        QCOMPARE(sent().size(), sentBefore);
    };
    QVERIFY(systemClick(d->Command1));
    QVERIFY(clicked);
    QCOMPARE(beeps.count, 1);
    QCOMPARE(f_.prompts->texts(), QStringList());
    f_.console->Scantimer.stop();
    settle();
    QCOMPARE(sent(), (QStringList{"SB"} + startCommands(0) + readCommands(0) + startCommands(1) + readCommands(1)
                      + closing("SB ABE")));
    QCOMPARE(f_.sim->state().bc245.banks, std::string("ABE"));
    QCOMPARE(f_.sim->mode(), std::string("MD11"));
    QVERIFY(f_.console->MSComm1.PortOpen());
    QVERIFY(!d);
    QVERIFY(!DialogHost::Find(QStringLiteral("Form5")));
    QVERIFY(!skipMemory || skipMemory->isVisible());
}

void TestTrunkedTransfer::owedToItsOwnScanner()
{
    // Cut off on the scanner on COM 1: what it is owed goes to it alone.
    // A BC245XLT of another serial number on COM 2 gets none of it; a swap
    // to the BC895XLT console and back keeps it, each console saying to
    // whom it is owed; back on COM 1 the owed scanner gets it.
    open(QStringLiteral("AB"));
    f_.sim->update([](sim::ScannerState& s) { s.bc245.banks = "ABE"; });
    f_.console->runTick();   // the console has polled the scanner: it knows it
    std::unique_ptr<sim::ScannerSim> other = startSim(sim::Model::BC245, 2);
    QVERIFY(other);
    other->setIdentity("SI BC245XLT,9876543210,105");
    other->update([](sim::ScannerState& s) {
        s.bc245.banks = "CD";
        s.mode = "MD11";
    });
    breakReply(*f_.sim, "IC", 3, QStringLiteral("silent"));
    run(download(), {0, 1});
    QCOMPARE(f_.prompts->texts().size(), 2);
    const QString stillOwed = QStringLiteral(
        "Banks 1, 2 and 5 and trunk scanning stay owed to scanner 0123456789: press Connect on the Options tab with it "
        "on the line.");

    const auto choosePort = [this](ConsoleWindow* console, const char* option) {
        QVERIFY(systemClick(console->findChild<QWidget*>(QString::fromLatin1(option))));
        console->Scantimer.stop();
    };
    const auto nothingSetIn = [](const sim::ScannerSim& s) {
        for (const std::string& c : s.commands())
            if (c.rfind("SB ", 0) == 0 || c.rfind("KEY", 0) == 0)
                return false;
        return true;
    };
    choosePort(f_.console, "Option2");
    QCOMPARE(toQt(other->commands()).value(0), QStringLiteral("SI"));
    QVERIFY(nothingSetIn(*other));
    QCOMPARE(other->state().bc245.banks, std::string("CD"));
    QCOMPARE(other->mode(), std::string("MD11"));
    QCOMPARE(untimed(f_.console->statusNote()), stillOwed);
    QCOMPARE(shownNote(f_.console), f_.console->statusNote());
    QCOMPARE(f_.sim->state().bc245.banks, std::string("A"));   // where the cut left it

    // The line on COM 2 answers as a BC895XLT, then as a BC245XLT again.
    other->setModel(sim::Model::BC895);
    f_.prompts->answerNext(Prompt::No);   // "Save Changes to Scanlist File?"
    f_.console->runTick();
    settle();
    ConsoleWindow* bc895 = Module1::ActiveConsole();
    QVERIFY(bc895 && bc895->model() == QLatin1String("BC895"));
    bc895->Scantimer.stop();
    QCOMPARE(untimed(bc895->statusNote()), stillOwed);
    other->setModel(sim::Model::BC245);
    bc895->runTick();
    settle();
    ConsoleWindow* bc245 = Module1::ActiveConsole();
    QVERIFY(bc245 && bc245->model() == QLatin1String("BC245"));
    bc245->Scantimer.stop();
    QCOMPARE(untimed(bc245->statusNote()), stillOwed);
    QVERIFY(nothingSetIn(*other));
    QCOMPARE(other->state().bc245.banks, std::string("CD"));

    f_.sim->clearFaults();
    f_.sim->clearCommands();
    choosePort(bc245, "Option1");
    QCOMPARE(sent().mid(0, 4), (QStringList{"SI", "SB ABE", "MD", "KEY13"}));
    QCOMPARE(f_.sim->state().bc245.banks, std::string("ABE"));
    QCOMPARE(f_.sim->mode(), std::string("MD11"));
    QCOMPARE(untimed(bc245->statusNote()), QStringLiteral("Banks 1, 2 and 5 and trunk scanning given back to the scanner."));
    QVERIFY(Module1::Owed().isEmpty());
    QVERIFY(nothingSetIn(*other));
}

void TestTrunkedTransfer::owedNotesShowWhole()
{
    // All ten banks owed: the longest words of what is owed, each shown whole
    // on the status line of the console that says it.
    open(QStringLiteral("A"));
    f_.console->runTick();   // the console knows the scanner
    breakReply(*f_.sim, "IC", 3, QStringLiteral("silent"));
    run(download(), {0});
    f_.sim->clearFaults();
    const auto shownWhole = [](ConsoleWindow* console, const QString& begins) {
        const QString note = untimed(console->statusNote());
        if (!note.startsWith(begins) || shownNote(console) != console->statusNote())
            qWarning("%s", qPrintable(note));
        return note.startsWith(begins) && shownNote(console) == console->statusNote();
    };
    const auto connect = [](ConsoleWindow* console) {
        const bool done = pressConnect(console);
        console->Scantimer.stop();
        return done;
    };

    f_.sim->setReply(kBanks.toStdString(), "ERR");
    QVERIFY(connect(f_.console));
    QVERIFY(shownWhole(f_.console, QStringLiteral("The scanner refused the banks: banks 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10")));
    f_.sim->clearReply(kBanks.toStdString());

    f_.sim->setIdentity("SI BC245XLT,9876543210,105");
    QVERIFY(connect(f_.console));
    const QString stillOwed = QStringLiteral("Banks 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10 and trunk scanning stay owed");
    QVERIFY(shownWhole(f_.console, stillOwed));
    f_.sim->setIdentity("SI BC245XLT,0123456789,105");

    f_.sim->setModel(sim::Model::BC895);
    f_.prompts->answerNext(Prompt::No);   // "Save Changes to Scanlist File?"
    f_.console->runTick();
    settle();
    ConsoleWindow* bc895 = Module1::ActiveConsole();
    QVERIFY(bc895 && bc895->model() == QLatin1String("BC895"));
    bc895->Scantimer.stop();
    QVERIFY(shownWhole(bc895, stillOwed));
    f_.sim->setModel(sim::Model::BC245);
    bc895->runTick();
    settle();
    ConsoleWindow* bc245 = Module1::ActiveConsole();
    QVERIFY(bc245 && bc245->model() == QLatin1String("BC245"));
    bc245->Scantimer.stop();
    QVERIFY(shownWhole(bc245, stillOwed));

    f_.sim->setReply("KEY13", "ERR");
    QVERIFY(connect(bc245));
    QVERIFY(shownWhole(bc245, QStringLiteral("Banks 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10 given back to the scanner, but "
                                             "not trunk scanning")));
}

void TestTrunkedTransfer::returnOwedUntilWhole()
{
    // Cut off in bank 1; Connect while the scanner is still silent says so
    // and leaves the polling off; then Connect's return to the active banks
    // meets a broken reply: the status line says the banks are not back
    // yet, and the run the message asks for gives them back before anything
    // else, so that it saves and gives back the banks the scanner had. A
    // model that answers "ERR" is another scanner: nothing is sent to it.
    // All ten banks active: the longest notes, each shown whole.
    open(QStringLiteral("A"));
    breakReply(*f_.sim, "IC", 3, QStringLiteral("silent"));
    QPointer<TransferFrame> d = download();
    run(d, {0});
    QCOMPARE(f_.prompts->texts().size(), 2);

    f_.prompts->clear();
    LinkSettings::Connect(*f_.console);
    QCOMPARE(f_.prompts->texts(), QStringList{kNotResponding});
    QVERIFY(!f_.console->Scantimer.isActive());
    QCOMPARE(untimed(f_.console->statusNote()),
             QStringLiteral("No reply while giving the scanner back banks 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10 and trunk "
                            "scanning; check the cable, then press Connect on the Options tab."));
    QCOMPARE(shownNote(f_.console), f_.console->statusNote());
    f_.sim->clearFaults();

    f_.sim->setReply("SI", "ERR");
    f_.sim->clearCommands();
    LinkSettings::Connect(*f_.console);
    f_.console->Scantimer.stop();
    QCOMPARE(sent(), QStringList{"SI"});
    QCOMPARE(f_.sim->state().bc245.banks, std::string("A"));   // where the cut left it
    f_.sim->clearReply("SI");

    breakReply(*f_.sim, "MD", 1, QStringLiteral("garbage"));
    f_.sim->clearCommands();
    QVERIFY(pressConnect(f_.console));
    f_.console->Scantimer.stop();
    QCOMPARE(sent().mid(0, 3), (QStringList{"SI", kBanks, "MD"}));
    QCOMPARE(untimed(f_.console->statusNote()),
             QStringLiteral("Unreadable reply while giving the scanner back banks 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10 "
                            "and trunk scanning; check the cable, then press Connect on the Options tab."));
    QCOMPARE(shownNote(f_.console), f_.console->statusNote());

    f_.prompts->clear();
    f_.sim->clearCommands();
    QVERIFY(d);
    QVERIFY(systemClick(d->Command1));
    QCOMPARE(f_.prompts->texts(), QStringList());
    const QStringList whole = QStringList{"SI", kBanks, "MD", "KEY13", "MD", "KEY13", "MD", "SB"}
        + startCommands(0) + readCommands(0) + closing();
    QCOMPARE(sent().mid(0, whole.size()), whole);
    QCOMPARE(untimed(f_.console->statusNote()),
             QStringLiteral("Banks 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10 and trunk scanning given back to the scanner."));
    QCOMPARE(f_.sim->state().bc245.banks, std::string("ABCDEFGHIJ"));
    QCOMPARE(f_.sim->mode(), std::string("MD11"));
    checkEnded(d);
}

void TestTrunkedTransfer::closedDuringRun_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("when");
    for (bool up : {false, true}) {
        const char* what = up ? "upload" : "download";
        for (const char* when : {"wait", "slots"})
            for (const QString& how : TransferFixture::closings())
                QTest::addRow("%s, %s during the %s", what, qPrintable(how), when)
                    << up << how << QString::fromLatin1(when);
    }
    QTest::newRow("upload, console closed at the question") << true << "console closed" << "question";
}

void TestTrunkedTransfer::closedDuringRun()
{
    // Whatever closes, the run ends there with nothing used after it was
    // destroyed (the sanitizers watch); closing only the dialog still gives
    // the scanner its banks and trunk scanning back.
    QFETCH(bool, upload);
    QFETCH(QString, how);
    QFETCH(QString, when);
    open(QStringLiteral("AB"));
    for (int r = 1; r <= 200; ++r)
        grid().setTextMatrix(r, TgCol_Id, QStringLiteral("-----"));
    grid().setTextMatrix(105, TgCol_Id, QStringLiteral("99999999"));   // refused by the scanner
    QPointer<TransferFrame> d = dialog(upload);
    QVERIFY(d);
    int sentAtClose = -1;
    const auto close = [&] {
        sentAtClose = int(f_.sim->commands().size());
        f_.close(how, d);
    };
    bool waited = false;
    // The second bank's wait, or the slots of the second bank, or its refused ID.
    int waits = 0;
    if (when == QLatin1String("wait"))
        TrunkTransfer::WaitWatcher = [&](bool begins) {
            if (begins && ++waits == 2) {
                waited = true;
                QTimer::singleShot(0, close);
            }
        };
    const int secondBank = 1 + 5 + (upload ? 100 : 200) + 5;
    When atSlots([&] { return when == QLatin1String("slots") && int(f_.sim->commands().size()) > secondBank + 10; },
                 close);
    if (when == QLatin1String("question"))
        f_.prompts->onRequest = [&](const Prompt::Request& q) {
            if (q.title == QLatin1String("Invalid Talkgroup Entry.") && sentAtClose < 0)
                close();
        };
    run(d, {0, 1});
    QVERIFY(sentAtClose > secondBank - 10);
    QVERIFY(waited || atSlots.fired() || when == QLatin1String("question"));
    const QStringList after = sent().mid(sentAtClose);
    if (how.startsWith(QLatin1String("console")))
        QCOMPARE(after, QStringList());
    else
        QCOMPARE(after, closing());
    QVERIFY(!Module1::TransferRunning());
    QVERIFY(!QApplication::overrideCursor());
    settle();
    QVERIFY(!d);
    if (how.startsWith(QLatin1String("console"))) {
        QVERIFY(!f_.console || f_.console->isUnloaded());
    } else {
        QVERIFY(f_.console->Scantimer.isActive());
        f_.console->Scantimer.stop();
    }
}

void TestTrunkedTransfer::waitForTrunking()
{
    // The wait of the real length: at least 2.9 s by the monotonic clock,
    // window events running throughout, the polling off.
    TrunkTransfer::StartWait = std::chrono::milliseconds(2900);
    QVERIFY(TrunkTransfer::StartWait >= std::chrono::seconds(2) && TrunkTransfer::StartWait <= std::chrono::seconds(3));
    open(QStringLiteral("A"));
    QElapsedTimer clock;
    qint64 waited = -1;
    int sentBefore = -1;
    int events = 0;
    bool polling = false;
    QTimer ticker;
    ticker.setInterval(50);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++events;
        polling = polling || f_.console->Scantimer.isActive();
    });
    TrunkTransfer::WaitWatcher = [&](bool begins) {
        if (begins) {
            sentBefore = int(f_.sim->commands().size());
            ticker.start();
            clock.start();
        } else {
            waited = clock.elapsed();
            ticker.stop();
            QCOMPARE(int(f_.sim->commands().size()), sentBefore);
        }
    };
    QPointer<TransferFrame> d = download();
    run(d, {0});
    QVERIFY2(waited >= 2900 && waited < 20000, qPrintable(QString::number(waited)));
    QCOMPARE(sent().mid(0, sentBefore), QStringList{"SB"} + startCommands(0).mid(0, 3));
    QVERIFY2(events >= 10, qPrintable(QString::number(events)));
    QVERIFY(!polling);
    QCOMPARE(Module1::Mode, QStringLiteral("MD12"));
    checkEnded(d);
}

// On a laptop's screen, where a window that makes way for Connect must find room.
KELMORA_TEST_MAIN_ON_SCREEN(TestTrunkedTransfer, 1366, 700)
#include "test_trunked_transfer.moc"
