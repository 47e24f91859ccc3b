// The BC895XLT console's own trunked ID transfer: the talkgroup IDs of lists
// A to E of the bank the scanner works on, read into the talkgroup grid and
// keyed back into the simulated scanner.
#include "test_bc895_fixture.h"
#include "support/systemclicks.h"
#include "support/testmain.h"

#include "console/gridlayout.h"
#include "widgets/flexgrid.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

using namespace testing;

namespace {

const QString kNotTrunked = "Radio must be in Trunked Mode first. Set the radio to Trunk Mode and try again.";
const QString kNotFound = "The Trunked Frequency was not found. Kelmora is unable to determine the scanner bank in "
                          "use. Please check your station program and try again.";

// "IC A1" ... "IC E0", the order the transfer goes through the slots.
QStringList slotCommands()
{
    QStringList out;
    for (int list = 0; list < 5; ++list)
        for (int n = 1; n <= 10; ++n)
            out << QString("IC %1%2").arg(QChar('A' + list)).arg(n % 10);
    return out;
}

// What the scanner received from a run up to the first polling tick after
// it: the run starts polling again at its end, and clicks let window events
// run, so a tick may follow before the test's next step. A tick begins with
// "SI", which the transfers never send.
QStringList runCommands(const sim::ScannerSim& scanner)
{
    const QStringList sent = toQt(scanner.commands());
    const qsizetype tick = sent.indexOf("SI");
    return tick < 0 ? sent : sent.mid(0, tick);
}

std::string& simSlot(sim::ScannerState& s, int bank, int list, int n)
{
    return s.bc895.talkgroups[size_t(bank)][size_t(list)][size_t(n - 1)];
}

} // namespace

class TestBc895TrunkTransfer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuItems();
    void refusedOutsideTrunkModes_data();
    void refusedOutsideTrunkModes();
    void bankFromTheFrequency_data();
    void bankFromTheFrequency();
    void downloadFillsListsAToE();
    void downloadStopsAtABadReply_data();
    void downloadStopsAtABadReply();
    void downloadStopsAtATimeout();
    void downloadTakesNgForAnEmptySlot();
    void brokenReplyStopsTheTransfer_data();
    void brokenReplyStopsTheTransfer();
    void uploadKeysEachId_data();
    void uploadKeysEachId();
    void uploadThenDownloadGivesTheSameIds();
    void uploadStopsKeyingAtATimeout();
    void connectWhileTheUploadYields();

private:
    // The scanner trunking on the frequency of channel `channel`, bank (channel-1)/30.
    void trunkOn(int channel, const QString& frequency = "851.5125");
    // After a timeout: the cable back in, then what the message `advice`
    // says, with clicks as the user makes them: Connect, then the menu item
    // again, which runs the transfer to its end.
    void followAdvice(const QString& advice);

    Bc895Fixture f_;
    Form4* form_ = nullptr;
};

void TestBc895TrunkTransfer::init()
{
    f_.setUp();
    form_ = f_.open();
    QVERIFY(form_);
    trunkOn(61);
    f_.prompts->clear();
}

void TestBc895TrunkTransfer::cleanup()
{
    f_.tearDown();
}

void TestBc895TrunkTransfer::trunkOn(int channel, const QString& frequency)
{
    form_->MSFlexGrid1->setTextMatrix(channel, ChCol_Frequency, frequency);
    f_.sim->update([&](sim::ScannerState& s) {
        s.mode = "MD09";
        s.bc895.searchFrequency = std::lround(frequency.toDouble() * 10000);
        s.bc895.trunkBank = char('A' + (channel - 1) / 30);
    });
    form_->mode->setText("MD09");
}

void TestBc895TrunkTransfer::followAdvice(const QString& advice)
{
    f_.sim->clearFaults();
    QVERIFY(pressConnect(form_));
    form_->Scantimer.stop();   // the test runs the tick itself
    form_->runTick();
    QCOMPARE(form_->mode->text(), QString("MD09"));
    f_.prompts->clear();
    f_.sim->clearCommands();
    QAction* item = menuItemNamedIn(form_, advice);
    QVERIFY2(item, qPrintable(advice));
    QVERIFY(chooseMenuItem(form_, item));
    QCOMPARE(f_.prompts->texts(), QStringList());
    QCOMPARE(runCommands(*f_.sim).mid(0, 2), (QStringList{"SG", "IC A1"}));
    QVERIFY(form_->Scantimer.isActive());
}

void TestBc895TrunkTransfer::menuItems()
{
    QVERIFY(form_->mnuOwnloadTrunk->isEnabled());
    QVERIFY(form_->mnuUploadTrunk->isEnabled());
    f_.sim->update([](sim::ScannerState& s) { simSlot(s, 2, 0, 1) = "004321"; });
    f_.sim->clearCommands();
    form_->mnuOwnloadTrunk->trigger();
    QCOMPARE(form_->MSFlexGrid2->TextMatrix(201, TgCol_Id), QString("004321"));
    form_->mnuUploadTrunk->trigger();
    QVERIFY(toQt(f_.sim->commands()).endsWith("KEY00"));
}

void TestBc895TrunkTransfer::refusedOutsideTrunkModes_data()
{
    QTest::addColumn<bool>("download");
    QTest::addColumn<QString>("mode");
    QTest::newRow("download MD02") << true << "MD02";
    QTest::newRow("download MD06") << true << "MD06";
    QTest::newRow("download empty") << true << "";
    QTest::newRow("upload MD02") << false << "MD02";
    QTest::newRow("upload MD15") << false << "MD15";
}

void TestBc895TrunkTransfer::refusedOutsideTrunkModes()
{
    QFETCH(bool, download);
    QFETCH(QString, mode);
    form_->mode->setText(mode);
    form_->Frequency->setText("146.5200");
    f_.sim->clearCommands();
    download ? form_->mnuOwnloadTrunk_Click() : form_->mnuUploadTrunk_Click();

    QCOMPARE(f_.prompts->requests.size(), 1);
    const Prompt::Request& q = f_.prompts->requests[0];
    QCOMPARE(q.text, kNotTrunked);
    QCOMPARE(q.title, QString("Not in Trunked Mode"));
    QCOMPARE(q.icon, Prompt::Exclamation);
    QVERIFY(f_.sim->commands().empty());
    QCOMPARE(form_->Frequency->text(), QString("146.5200"));
    QVERIFY(!form_->Scantimer.isActive());
    // Only the download counts the grids as changed, also when refused.
    QCOMPARE(Module1::ScanlistDirty, download);
}

void TestBc895TrunkTransfer::bankFromTheFrequency_data()
{
    QTest::addColumn<QList<int>>("channels");   // channels holding the scanner's frequency
    QTest::addColumn<QString>("stored");        // as they hold it
    QTest::addColumn<int>("bank");              // -1: not found
    QTest::newRow("channel 1, bank A") << QList<int>{1} << "851.5125" << 0;
    QTest::newRow("channels 45 and 200: the first decides") << QList<int>{200, 45} << "851.5125" << 1;
    QTest::newRow("channel 300, bank J") << QList<int>{300} << "851.5125" << 9;
    QTest::newRow("fewer decimals do not match") << QList<int>{45} << "851.512" << -1;
    QTest::newRow("no channel") << QList<int>{} << "" << -1;
}

void TestBc895TrunkTransfer::bankFromTheFrequency()
{
    QFETCH(QList<int>, channels);
    QFETCH(QString, stored);
    QFETCH(int, bank);

    form_->MSFlexGrid1->setTextMatrix(61, ChCol_Frequency, "0.0000");
    for (int c : channels)
        form_->MSFlexGrid1->setTextMatrix(c, ChCol_Frequency, stored);
    f_.sim->update([&](sim::ScannerState& s) {
        s.bc895.searchFrequency = 8515125;
        s.bc895.trunkBank = char('A' + (bank < 0 ? 0 : bank));
        simSlot(s, s.bc895.trunkBank - 'A', 0, 1) = "000777";
    });
    f_.sim->clearCommands();
    QString shownAtMessage = "no message";
    f_.prompts->onRequest = [&](const Prompt::Request&) { shownAtMessage = form_->Frequency->text(); };
    form_->mnuOwnloadTrunk_Click();

    QVERIFY(form_->Scantimer.isActive());
    if (bank < 0) {
        QCOMPARE(f_.prompts->texts(), QStringList{kNotFound});
        QCOMPARE(f_.prompts->requests[0].title, QString("Frequency not found"));
        // The run's progress word has gone before the message is shown.
        QCOMPARE(shownAtMessage, QString());
        QCOMPARE(toQt(f_.sim->commands()), QStringList{"SG"});
        return;
    }
    QVERIFY(f_.prompts->requests.isEmpty());
    QCOMPARE(form_->MSFlexGrid2->TextMatrix(100 * bank + 1, TgCol_Id), QString("000777"));
}

void TestBc895TrunkTransfer::downloadFillsListsAToE()
{
    f_.sim->update([](sim::ScannerState& s) {
        simSlot(s, 2, 0, 1) = "001234";
        simSlot(s, 2, 0, 10) = "065535";
        simSlot(s, 2, 2, 5) = "12-34";
        simSlot(s, 2, 4, 10) = "000042";
        simSlot(s, 2, 5, 1) = "009999";   // list F is not moved
    });
    for (int r = 201; r <= 300; ++r)
        form_->MSFlexGrid2->setTextMatrix(r, TgCol_Id, "keep");
    form_->MSFlexGrid2->setTextMatrix(201, TgCol_Alpha, "Dispatch");
    f_.sim->clearCommands();
    Module1::ScanlistDirty = false;
    form_->mnuOwnloadTrunk_Click();

    QCOMPARE(toQt(f_.sim->commands()), QStringList{"SG"} + slotCommands());
    QCOMPARE(form_->MSFlexGrid2->TextMatrix(201, TgCol_Id), QString("001234"));
    QCOMPARE(form_->MSFlexGrid2->TextMatrix(201, TgCol_Alpha), QString("Dispatch"));
    QCOMPARE(form_->MSFlexGrid2->TextMatrix(202, TgCol_Id), QString("000000"));
    QCOMPARE(form_->MSFlexGrid2->TextMatrix(210, TgCol_Id), QString("065535"));
    QCOMPARE(form_->MSFlexGrid2->TextMatrix(225, TgCol_Id), QString("12-34"));
    QCOMPARE(form_->MSFlexGrid2->TextMatrix(250, TgCol_Id), QString("000042"));
    for (int r = 251; r <= 300; ++r)
        QCOMPARE(form_->MSFlexGrid2->TextMatrix(r, TgCol_Id), QString("keep"));
    QCOMPARE(form_->Frequency->text(), QString());   // the progress goes with the run
    QVERIFY(form_->Scantimer.isActive());
    QVERIFY(Module1::ScanlistDirty);
    QVERIFY(f_.prompts->requests.isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestBc895TrunkTransfer::downloadStopsAtABadReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("error") << "ERR";
    QTest::newRow("another slot") << "IC B4 001234";
    QTest::newRow("no ID") << "IC B3";
    QTest::newRow("letters for an ID") << "IC B3 ABCDEF";
}

void TestBc895TrunkTransfer::downloadStopsAtABadReply()
{
    QFETCH(QString, reply);
    f_.sim->update([](sim::ScannerState& s) {
        for (int list = 0; list < 5; ++list)
            for (int n = 1; n <= 10; ++n)
                simSlot(s, 2, list, n) = "001111";
    });
    f_.sim->setReply("IC B3", reply.toStdString());
    for (int r = 201; r <= 250; ++r)
        form_->MSFlexGrid2->setTextMatrix(r, TgCol_Id, "keep");
    f_.sim->clearCommands();
    form_->mnuOwnloadTrunk_Click();

    // A2 ... B2 read; B3 and everything after it as it was.
    for (int r = 201; r <= 212; ++r)
        QCOMPARE(form_->MSFlexGrid2->TextMatrix(r, TgCol_Id), QString("001111"));
    for (int r = 213; r <= 250; ++r)
        QCOMPARE(form_->MSFlexGrid2->TextMatrix(r, TgCol_Id), QString("keep"));
    QCOMPARE(toQt(f_.sim->commands()), QStringList{"SG"} + slotCommands().mid(0, 13));
    QCOMPARE(f_.prompts->requests.size(), 1);
    QCOMPARE(f_.prompts->requests[0].title, QString("Download Stopped"));
    QCOMPARE(f_.prompts->requests[0].text, QString("The scanner's reply for ID B3 could not be read, so the download "
                                                   "stopped there. The IDs not read were left as they were. Check "
                                                   "the cable, then choose Download From Scanner... in the Trunked "
                                                   "menu to run the download again."));
    QVERIFY(form_->Scantimer.isActive());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestBc895TrunkTransfer::downloadTakesNgForAnEmptySlot()
{
    // "NG", the scanner has nothing to show for the slot: its ID becomes
    // empty and the download goes on.
    f_.sim->update([](sim::ScannerState& s) {
        for (int list = 0; list < 5; ++list)
            for (int n = 1; n <= 10; ++n)
                simSlot(s, 2, list, n) = "001111";
    });
    f_.sim->setReply("IC B3", "NG");
    for (int r = 201; r <= 250; ++r)
        form_->MSFlexGrid2->setTextMatrix(r, TgCol_Id, "keep");
    f_.sim->clearCommands();
    form_->mnuOwnloadTrunk_Click();

    for (int r = 201; r <= 250; ++r)
        QCOMPARE(form_->MSFlexGrid2->TextMatrix(r, TgCol_Id), r == 213 ? QString() : QString("001111"));
    QCOMPARE(toQt(f_.sim->commands()), QStringList{"SG"} + slotCommands());
    QVERIFY(f_.prompts->requests.isEmpty());
    QVERIFY(form_->Scantimer.isActive());
}

void TestBc895TrunkTransfer::brokenReplyStopsTheTransfer_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("kind");
    for (const QString& kind : breakKinds()) {
        QTest::addRow("download, %s", qPrintable(kind)) << false << kind;
        QTest::addRow("upload, %s", qPrintable(kind)) << true << kind;
    }
}

void TestBc895TrunkTransfer::brokenReplyStopsTheTransfer()
{
    // The reply to "IC B3" breaks: that exchange is the last of the
    // transfer's work; the upload still ends with SCAN; the slots not moved
    // stay as they were; the user is told where; the console polls again.
    QFETCH(bool, upload);
    QFETCH(QString, kind);
    f_.sim->update([](sim::ScannerState& s) {
        for (int list = 0; list < 5; ++list)
            for (int n = 1; n <= 10; ++n)
                simSlot(s, 2, list, n) = "001111";
    });
    for (int r = 201; r <= 250; ++r)
        form_->MSFlexGrid2->setTextMatrix(r, TgCol_Id, "000222");
    f_.sim->clearCommands();
    breakReply(*f_.sim, "IC", 13, kind);
    if (upload)
        form_->mnuUploadTrunk_Click();
    else
        form_->mnuOwnloadTrunk_Click();

    const QStringList sent = toQt(f_.sim->commands());
    const int at = int(sent.indexOf("IC B3"));
    QVERIFY(at > 0);
    QCOMPARE(sent.mid(at + 1), upload ? QStringList{"KEY00"} : QStringList());
    sim::ScannerState s = f_.sim->state();
    for (int r = 201; r <= 250; ++r) {
        const int list = (r - 201) / 10;
        const int n = (r - 201) % 10 + 1;
        if (upload)
            QCOMPARE(simSlot(s, 2, list, n), std::string(r < 213 ? "000222" : "001111"));
        else
            QCOMPARE(form_->MSFlexGrid2->TextMatrix(r, TgCol_Id), QString(r < 213 ? "001111" : "000222"));
    }
    QCOMPARE(f_.prompts->requests.size(), 1);
    QCOMPARE(f_.prompts->requests[0].title, QString(upload ? "Upload Stopped" : "Download Stopped"));
    QVERIFY2(f_.prompts->requests[0].text.startsWith(QString("The scanner's reply for ID B3 could not be read, so the ")
                                                     + (upload ? "upload" : "download") + " stopped there."),
             qPrintable(f_.prompts->requests[0].text));
    QVERIFY(form_->MSComm1.PortOpen());
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(pollsAgain(form_, *f_.sim));
}

void TestBc895TrunkTransfer::downloadStopsAtATimeout()
{
    f_.sim->update([](sim::ScannerState& s) { simSlot(s, 2, 0, 1) = "001111"; });
    for (int r = 201; r <= 250; ++r)
        form_->MSFlexGrid2->setTextMatrix(r, TgCol_Id, "keep");
    f_.sim->clearCommands();
    sim::Faults silent;
    silent.silentFrom = 4;   // SG, IC A1, IC A2 answered; IC A3 not
    f_.sim->setFaults(silent);
    form_->mnuOwnloadTrunk_Click();

    QCOMPARE(form_->MSFlexGrid2->TextMatrix(201, TgCol_Id), QString("001111"));
    QCOMPARE(form_->MSFlexGrid2->TextMatrix(202, TgCol_Id), QString("000000"));
    for (int r = 203; r <= 250; ++r)
        QCOMPARE(form_->MSFlexGrid2->TextMatrix(r, TgCol_Id), QString("keep"));
    // After the exchange's message, where it stopped; the console waits for Connect.
    QCOMPARE(f_.prompts->texts(),
             (QStringList{kNotResponding, "The scanner gave no reply for ID A3, so the download stopped there. The "
                                          "IDs not read were left as they were. Check the cable and that the scanner "
                                          "is in Remote mode, press Connect on the console's Options tab, then choose "
                                          "Download From Scanner... in the Trunked menu to run the download again."}));
    QCOMPARE(toQt(f_.sim->commands()), (QStringList{"SG", "IC A1", "IC A2", "IC A3"}));
    QVERIFY(!form_->MSComm1.PortOpen());
    QVERIFY(!form_->Scantimer.isActive());
    QCOMPARE(form_->Frequency->text(), QString());
    followAdvice(f_.prompts->texts().last());
    QCOMPARE(form_->MSFlexGrid2->TextMatrix(203, TgCol_Id), QString("000000"));
}

void TestBc895TrunkTransfer::uploadKeysEachId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<std::string>("held");   // what the scanner then holds
    QTest::newRow("six digits: the first is not keyed")
        << "001234" << QStringList{"KEY02 0", "KEY02 1", "KEY02 2", "KEY02 3", "KEY02 4", "KEY04"}
        << std::string("001234");
    QTest::newRow("with a dash: every character")
        << "12-34" << QStringList{"KEY02 1", "KEY02 2", "KEY03", "KEY02 3", "KEY02 4", "KEY04"}
        << std::string("12-34");
    QTest::newRow("empty slot mark") << "-----" << QStringList{"KEY02 0", "KEY04"} << std::string();
    QTest::newRow("empty cell") << "" << QStringList{"KEY02 0", "KEY04"} << std::string();
    QTest::newRow("zeros") << "000000" << QStringList{"KEY02 0", "KEY02 0", "KEY02 0", "KEY02 0", "KEY02 0", "KEY04"}
                           << std::string();
}

void TestBc895TrunkTransfer::uploadKeysEachId()
{
    QFETCH(QString, id);
    QFETCH(QStringList, keys);
    QFETCH(std::string, held);

    for (int r = 201; r <= 300; ++r)
        form_->MSFlexGrid2->setTextMatrix(r, TgCol_Id, "-----");
    form_->MSFlexGrid2->setTextMatrix(213, TgCol_Id, id);   // B3
    f_.sim->update([](sim::ScannerState& s) { simSlot(s, 2, 1, 3) = "005555"; });
    Module1::ScanlistDirty = false;
    f_.sim->clearCommands();
    form_->mnuUploadTrunk_Click();

    const QStringList sent = toQt(f_.sim->commands());
    QCOMPARE(sent.first(), QString("SG"));
    QCOMPARE(sent.last(), QString("KEY00"));
    const QStringList empty{"KEY02 0", "KEY04"};
    QStringList expected{"SG"};
    for (const QString& slot : slotCommands())
        expected << slot << (slot == "IC B3" ? keys : empty);
    expected << "KEY00";
    QCOMPARE(sent, expected);
    sim::ScannerState after = f_.sim->state();
    QCOMPARE(QString::fromStdString(simSlot(after, 2, 1, 3)), QString::fromStdString(held));
    QCOMPARE(form_->Frequency->text(), QString());
    QVERIFY(form_->Scantimer.isActive());
    QVERIFY(!Module1::ScanlistDirty);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestBc895TrunkTransfer::uploadThenDownloadGivesTheSameIds()
{
    const QStringList ids = {"001234", "12-34", "065535", "000001", "1-2"};
    for (int r = 201; r <= 250; ++r)
        form_->MSFlexGrid2->setTextMatrix(r, TgCol_Id, ids[(r - 201) % ids.size()]);
    form_->mnuUploadTrunk_Click();
    for (int r = 201; r <= 250; ++r)
        form_->MSFlexGrid2->setTextMatrix(r, TgCol_Id, "");
    // The upload ended with SCAN; back to trunking for the download.
    f_.sim->setMode("MD10");
    form_->mode->setText("MD10");
    form_->mnuOwnloadTrunk_Click();
    for (int r = 201; r <= 250; ++r)
        QCOMPARE(form_->MSFlexGrid2->TextMatrix(r, TgCol_Id), ids[(r - 201) % ids.size()]);
    // Another bank of the scanner was not touched.
    QCOMPARE(f_.sim->state().bc895.talkgroups[1][0][0], std::string());
}

void TestBc895TrunkTransfer::uploadStopsKeyingAtATimeout()
{
    for (int r = 201; r <= 250; ++r)
        form_->MSFlexGrid2->setTextMatrix(r, TgCol_Id, "001234");
    f_.sim->clearCommands();
    sim::Faults silent;
    silent.silentFrom = 5;   // SG, IC A1, KEY02 0, KEY02 1 answered
    f_.sim->setFaults(silent);
    form_->mnuUploadTrunk_Click();

    QCOMPARE(f_.prompts->texts(),
             (QStringList{kNotResponding, "The scanner gave no reply for ID A1, so the upload stopped there. That ID "
                                          "may be keyed in part; the IDs not keyed were left as they were in the "
                                          "scanner. Check the cable and that the scanner is in Remote mode, press "
                                          "Connect on the console's Options tab, then choose Upload to Scanner... in "
                                          "the Trunked menu to run the upload again."}));
    QCOMPARE(toQt(f_.sim->commands()), (QStringList{"SG", "IC A1", "KEY02 0", "KEY02 1", "KEY02 2"}));
    QVERIFY(!form_->MSComm1.PortOpen());
    QVERIFY(!form_->Scantimer.isActive());
    QCOMPARE(form_->Frequency->text(), QString());
    followAdvice(f_.prompts->texts().last());
    QCOMPARE(runCommands(*f_.sim).last(), QString("KEY00"));
}

void TestBc895TrunkTransfer::connectWhileTheUploadYields()
{
    // The user clicks Connect while the upload yields at its start, and the
    // polling tick falls due in that same turn: the tick's entry is called
    // there as the timer calls it, so that it surely comes. The upload holds
    // the line: Connect only beeps and leaves the port as it is, the tick
    // does not start, and the scanner receives the upload's commands and
    // nothing between them.
    for (int r = 201; r <= 250; ++r)
        form_->MSFlexGrid2->setTextMatrix(r, TgCol_Id, "-----");
    BeepCounter beeps;
    bool clicked = false;
    QMetaObject::invokeMethod(
        form_,
        [this, &clicked] {
            clicked = systemClick(form_->findChild<QPushButton*>(QStringLiteral("Command3")));
            form_->runTick();
        },
        Qt::QueuedConnection);
    f_.sim->clearCommands();
    form_->mnuUploadTrunk_Click();

    QVERIFY(clicked);
    QCOMPARE(beeps.count, 1);
    QVERIFY(form_->MSComm1.PortOpen());
    QVERIFY(form_->Scantimer.isActive());   // polling on again after the upload
    form_->Scantimer.stop();
    const QStringList sent = toQt(f_.sim->commands());
    QCOMPARE(sent.value(0), QString("SG"));
    QCOMPARE(sent.last(), QString("KEY00"));
    QVERIFY2(!sent.contains("SI"), qPrintable(sent.join(',')));
    QVERIFY(f_.prompts->requests.isEmpty());
}

KELMORA_TEST_MAIN(TestBc895TrunkTransfer)
#include "test_bc895_trunktransfer.moc"
