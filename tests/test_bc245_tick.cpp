// The BC245XLT polling tick: its exchanges in order, the mode pairs and
// their trunking letters, the annunciators and the light, the channel and
// search displays with the hit list, and a tick cut short by a timeout.
#include "support/fixtures.h"
#include "support/testmain.h"

#include "console_bc245xlt/form2.h"
#include "console_bc245xlt/frontpanel.h"
#include "consoles.h"
#include "widgets/flexgrid.h"
#include "link/module1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace testing;

namespace {

// The eight commands each tick sends first, in this order. Rows append what a mode's display asks
// after them.
const QStringList kFrame = {"SI", "LL", "LU", "LO", "PR", "DL", "LT", "MD"};

Form2* openForm2()
{
    return openConsole<Form2>(QStringLiteral("BC245"));
}

// Lists the shown bank bars, numbered 1 to 10 from Bankltr indices 0 to 9. For example, banks "BD"
// give {"2","4"}.
QStringList bars(const Form2* c)
{
    QStringList on;
    for (int k = 0; k < 10; ++k)
        if (!c->Bankltr[k]->isHidden())
            on << QString::number(k + 1);
    return on;
}

} // namespace

// Each test gets a newly opened BC245 console on a new simulator with its command log cleared.
// Polling is driven by calling runTick directly.
class TestBc245Tick : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exchangesInOrder_data();
    void exchangesInOrder();
    void modePairsAndLetters_data();
    void modePairsAndLetters();
    void serviceSearchNoticeLastsOneTick();
    void identityRefreshed();
    void annunciatorsAndLight_data();
    void annunciatorsAndLight();

    void channelDisplay_data();
    void channelDisplay();
    void channelTagOnlyFromItsOwnRow();
    void noChannelOnDisplay();

    void hitsCountedOncePerReception();
    void hitLineMatchedByExactFrequency();
    void searchHoldLogsOnceWithoutSignal();
    void skipFoundFrequency();
    void keyedNumberLeftAlone();

    void timeoutInsideTick();

private:
    std::unique_ptr<PromptRecorder> prompts_;
    std::unique_ptr<sim::ScannerSim> sim_;
    Form2* c_ = nullptr;
};

void TestBc245Tick::initTestCase()
{
    // Consoles are registered once for the whole class rather than before each test.
    RegisterConsoles();
}

void TestBc245Tick::init()
{
    resetProgram();
    setSearchListPresent(true);
    prompts_ = std::make_unique<PromptRecorder>();
    sim_ = startSim(sim::Model::BC245);
    QVERIFY(sim_);
    c_ = openForm2();
    QVERIFY(c_);
    // Drops the commands sent while the console opened, so each test sees only its own ticks.
    sim_->clearCommands();
}

void TestBc245Tick::cleanup()
{
    // The console is not owned here, so its pointer is only nulled. The simulator is released
    // after the program has been reset.
    c_ = nullptr;
    prompts_.reset();
    resetProgram();
    sim_.reset();
}

void TestBc245Tick::exchangesInOrder_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("signal");
    QTest::addColumn<bool>("autoLight");
    QTest::addColumn<bool>("editingLower");
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("MD00 channel scan") << "MD00" << false << false << false
                                       << kFrame + QStringList{"SB", "MA", "PC A"};
    QTest::newRow("MD01 channel hold") << "MD01" << false << false << false << kFrame + QStringList{"MA", "PC A"};
    QTest::newRow("MD02 search, no signal") << "MD02" << false << false << false << kFrame + QStringList{"SQ"};
    QTest::newRow("MD02 search, signal") << "MD02" << true << false << false << kFrame + QStringList{"SQ", "WI"};
    QTest::newRow("MD05 service hold") << "MD05" << false << false << false << kFrame + QStringList{"SQ", "WI"};
    QTest::newRow("MD14 trunk search") << "MD14" << false << false << false << kFrame + QStringList{"SQ"};
    QTest::newRow("MD13 letter only") << "MD13" << false << false << false << kFrame;
    // With auto light on and a frequency shown, LTN goes between DL and LT.
    QTest::newRow("auto light ahead of LT")
        << "MD13" << false << true << false << QStringList{"SI", "LL", "LU", "LO", "PR", "DL", "LTN", "LT", "MD"};
    // While the lower limit is being edited, LL is not sent.
    QTest::newRow("lower limit being edited")
        << "MD13" << false << false << true << QStringList{"SI", "LU", "LO", "PR", "DL", "LT", "MD"};
}

void TestBc245Tick::exchangesInOrder()
{
    QFETCH(QString, mode);
    QFETCH(bool, signal);
    QFETCH(bool, autoLight);
    QFETCH(bool, editingLower);
    QFETCH(QStringList, commands);
    c_->Check2->setChecked(autoLight);
    // "123" in LLimit shows whether LL overwrote it. After a normal tick it reads 144.0000.
    c_->LLimit->setText("123");
    Module1::LowerLimitEditing = editingLower;
    sim_->setMode(mode.toStdString());
    sim_->update([&](sim::ScannerState& s) { s.bc245.signal = signal; });
    sim_->clearCommands();

    c_->runTick();
    QCOMPARE(toQt(sim_->commands()), commands);
    QCOMPARE(c_->LLimit->text(), editingLower ? QString("123") : QString("144.0000"));
    QCOMPARE(c_->Ulimit->text(), QString("148.0000"));
}

void TestBc245Tick::modePairsAndLetters_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("display");   // a display ran (it asks more than the frame)
    QTest::addColumn<bool>("trunk");     // TRUNK shown
    // The talkgroup searches first send the scanner scanning (the display
    // still shows its design text) and show nothing yet.
    const char* m[] = {"MD06", "MD09", "MD10", "MD11", "MD12", "MD13"};
    // Each mode in m pairs with the one at the same index in e. The first sets the trunking letter
    // M and the second sets E. trunk marks the pairs that show TRUNK.
    const char* e[] = {"MD07", "MD15", "MD16", "MD17", "MD18", "MD19"};
    const bool trunk[] = {true, false, false, true, true, false};
    for (int i = 0; i < 6; ++i) {
        // i < 5 makes only MD13 and MD19, at index 5, run no display.
        QTest::newRow(m[i]) << m[i] << "M" << (i < 5) << trunk[i];
        QTest::newRow(e[i]) << e[i] << "E" << (i < 5) << trunk[i];
    }
    // MD14 and MD20 set their letters themselves and do run a display.
    QTest::newRow("MD14 sets its own M") << "MD14" << "M" << true << true;
    QTest::newRow("MD20 sets its own E") << "MD20" << "E" << true << true;
    for (const char* plain : {"MD00", "MD01", "MD02", "MD03", "MD04", "MD05"})
        QTest::newRow(plain) << plain << "" << true << false;
    QTest::newRow("MD08") << "MD08" << "" << false << true;
    // Lower case, a trailing blank or MD21 match no code. They clear the letter and run no
    // display.
    QTest::newRow("lower case") << "md00" << "" << false << false;
    QTest::newRow("trailing blank") << "MD15 " << "" << false << false;
    QTest::newRow("beyond the codes") << "MD21" << "" << false << false;
}

void TestBc245Tick::modePairsAndLetters()
{
    QFETCH(QString, mode);
    QFETCH(QString, letter);
    QFETCH(bool, display);
    QFETCH(bool, trunk);
    // Starting from letter X with TRUNK hidden shows that each row wrote the letter, even when
    // empty, and turned TRUNK on only where expected.
    c_->TrunkType->setText("X");
    c_->Trunk->hide();
    sim_->setMode(mode.toStdString());
    c_->runTick();
    // Mode and the mode label keep the raw reply even when it matches no code, as with "md00".
    QCOMPARE(Module1::Mode, mode);
    QCOMPARE(c_->mode->text(), mode);
    QCOMPARE(c_->TrunkType->text(), letter);
    // A display ran exactly when more than the frame's eight commands were sent.
    QCOMPARE(sim_->commands().size() > size_t(kFrame.size()), display);
    QCOMPARE(!c_->Trunk->isHidden(), trunk);
}

void TestBc245Tick::serviceSearchNoticeLastsOneTick()
{
    // MD04 turns Police on and MD05 keeps it and shows Hold.
    sim_->setMode("MD04");
    c_->runTick();
    QVERIFY(!c_->Police->isHidden());
    QVERIFY(c_->Search->isHidden());
    QVERIFY(c_->Hold->isHidden());
    sim_->setMode("MD05");
    c_->runTick();
    QVERIFY(!c_->Police->isHidden());
    QVERIFY(!c_->Hold->isHidden());
    QCOMPARE(c_->Frequency->text(), QString("146.5200"));   // held: shown without a signal
    sim_->setMode("MD02");
    c_->runTick();
    QVERIFY(!c_->Police->isHidden());   // the rule reads the previous tick's mode
    QVERIFY(!c_->Search->isHidden());
    QVERIFY(c_->Hold->isHidden());
    QCOMPARE(c_->Frequency->text(), QString("Searching"));
    // The second MD02 tick, whose previous mode was MD02, hides Police.
    c_->runTick();
    QVERIFY(c_->Police->isHidden());
}

void TestBc245Tick::identityRefreshed()
{
    sim_->setIdentity("SI BC245XLT,9876543210,110");
    // The flag is set beforehand to show that a tick reading the identity clears it. Firmware 110
    // reads as 1.1.
    Module1::SwitchingScanners = true;
    c_->runTick();
    QCOMPARE(Module1::Model, QString("BC245"));
    QCOMPARE(Module1::SerialNumber, QString("9876543210"));
    QCOMPARE(Module1::FirmwareVersion, QString("1.1"));
    QVERIFY(!Module1::SwitchingScanners);
}

void TestBc245Tick::annunciatorsAndLight_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestBc245Tick::annunciatorsAndLight()
{
    QFETCH(bool, on);
    sim_->setMode("MD01");
    sim_->update([&](sim::ScannerState& s) {
        s.bc245.priority = on;
        s.bc245.backlight = on;
        s.bc245.channels[0].delay = on;
        s.bc245.channels[0].lockout = on;
    });
    c_->runTick();
    QCOMPARE(!c_->LO->isHidden(), on);
    QCOMPARE(!c_->Pri->isHidden(), on);
    QCOMPARE(!c_->Dly->isHidden(), on);
    // Backlight on paints the display 128,255,128 and off paints it 192,192,192.
    QCOMPARE(BackColor(c_->Display), on ? QColor(128, 255, 128) : QColor(192, 192, 192));

    // Auto light: lit while a frequency shows, dark while the display scans.
    c_->Check2->setChecked(true);
    sim_->setMode("MD00");
    // Channel 0 in scan means no channel on display, so the frequency reads "Scanning". This tick
    // still sends LTN because a frequency showed before it.
    sim_->update([](sim::ScannerState& s) { s.bc245.channel = 0; });
    c_->runTick();   // the frequency still showed: LTN
    QVERIFY(sim_->state().bc245.backlight);
    QCOMPARE(c_->Frequency->text(), QString("Scanning"));
    sim_->clearCommands();
    c_->runTick();
    // LTF takes index 6, right after DL, which pushes LT to 7.
    QCOMPARE(toQt(sim_->commands()).mid(6, 2), (QStringList{"LTF", "LT"}));
    QCOMPARE(BackColor(c_->Display), QColor(192, 192, 192));
}

void TestBc245Tick::channelDisplay_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("priorityChannel");   // of the channel's bank
    QTest::addColumn<QString>("banks");
    QTest::addColumn<QString>("priorityQuery");
    QTest::addColumn<QString>("channelText");
    QTest::addColumn<QString>("frequencyText");
    QTest::addColumn<QStringList>("barsShown");
    // The priority query names the bank of the shown channel, bank (N-1)/30+1. Channel 30 gives PC
    // A, 31 gives PC B, and 271 gives 270/30 = 9, letter J and bar 10. When the bank's priority
    // channel is the shown one, the text reads "P  " plus the number. Scan lights the bars of SB's
    // letters, while hold lights only the channel's bank. Frequencies 1465200 and 290000 show as
    // 146.5200 and 29.0000.
    QTest::newRow("scan: bars from SB") << "MD00" << 12 << 1465200 << 0 << "ACE" << "PC A" << "12" << "146.5200"
                                        << QStringList{"1", "3", "5"};
    QTest::newRow("priority mark") << "MD00" << 12 << 1465200 << 12 << "A" << "PC A" << "P  12" << "146.5200"
                                   << QStringList{"1"};
    QTest::newRow("channel 30 in bank 1") << "MD01" << 30 << 4601250 << 0 << "A" << "PC A" << "30" << "460.1250"
                                          << QStringList{"1"};
    QTest::newRow("channel 31 in bank 2") << "MD01" << 31 << 8515125 << 31 << "A" << "PC B" << "P  31" << "851.5125"
                                          << QStringList{"2"};
    QTest::newRow("channel 271 asks bank J") << "MD01" << 271 << 290000 << 0 << "A" << "PC J" << "271" << "29.0000"
                                             << QStringList{"10"};
    QTest::newRow("scan, no bank on") << "MD00" << 1 << 1465200 << 0 << "" << "PC A" << "1" << "146.5200"
                                      << QStringList();
}

void TestBc245Tick::channelDisplay()
{
    QFETCH(QString, mode);
    QFETCH(int, channel);
    QFETCH(int, frequency);
    QFETCH(int, priorityChannel);
    QFETCH(QString, banks);
    QFETCH(QString, priorityQuery);
    QFETCH(QString, channelText);
    QFETCH(QString, frequencyText);
    QFETCH(QStringList, barsShown);
    sim_->setMode(mode.toStdString());
    sim_->update([&](sim::ScannerState& s) {
        s.bc245.channel = channel;
        // Channel numbers start at 1, so channel N is stored at index N-1. Its bank's priority
        // slot is (N-1)/30.
        s.bc245.channels[size_t(channel - 1)].frequency = frequency;
        // Only channel 30 is trunked and only channel 31 is locked out, which the TRUNK and LO
        // checks below rely on.
        s.bc245.channels[size_t(channel - 1)].trunked = channel == 30;
        s.bc245.channels[size_t(channel - 1)].lockout = channel == 31;
        s.bc245.priorityChannel[size_t((channel - 1) / 30)] = priorityChannel;
        s.bc245.banks = banks.toStdString();
    });
    if (banks.isEmpty())   // the scanner refuses an empty set: answer with no letters
        sim_->setReply("SB", "SB ");
    for (int k = 0; k < 10; ++k)
        c_->Bankltr[k]->setVisible(k == 9);   // whatever an earlier tick left
    c_->runTick();
    QCOMPARE(toQt(sim_->commands()).last(), priorityQuery);
    QCOMPARE(c_->Channel->text(), channelText);
    QCOMPARE(c_->Frequency->text(), frequencyText);
    QCOMPARE(bars(c_), barsShown);
    QCOMPARE(c_->Scan->isHidden(), mode == "MD01");
    QCOMPARE(c_->Hold->isHidden(), mode == "MD00");
    QVERIFY(c_->Search->isHidden());
    QVERIFY(!c_->Bank[10]->isHidden());
    QCOMPARE(!c_->Trunk->isHidden(), channel == 30);
    QCOMPARE(!c_->LO->isHidden(), channel == 31);
}

// Channel 12's tag is read only from column 7 of grid row 12. Another row with the same frequency
// and a tag is ignored. Once row 12 gets a tag, it shows.
void TestBc245Tick::channelTagOnlyFromItsOwnRow()
{
    sim_->setMode("MD01");
    sim_->update([](sim::ScannerState& s) {
        s.bc245.channel = 12;
        s.bc245.channels[11].frequency = 1465200;
    });
    // The same frequency stands in row 5 with a tag; row 12 has none.
    c_->MSFlexGrid1->setTextMatrix(5, 1, "146.5200");
    c_->MSFlexGrid1->setTextMatrix(5, 7, "OTHER");
    c_->MSFlexGrid1->setTextMatrix(12, 1, "146.5200");
    c_->runTick();
    QCOMPARE(c_->Alpha->text(), QString());
    c_->MSFlexGrid1->setTextMatrix(12, 7, "2M CALLING");
    c_->runTick();
    QCOMPARE(c_->Alpha->text(), QString("2M CALLING"));
}

void TestBc245Tick::noChannelOnDisplay()
{
    sim_->setMode("MD00");
    sim_->update([](sim::ScannerState& s) { s.bc245.banks = "BD"; });
    // Scan with no channel shown still reads channel 1 and lights bars 2 and 4.
    c_->runTick();
    QCOMPARE(bars(c_), (QStringList{"2", "4"}));
    QCOMPARE(c_->Channel->text(), QString("1"));
    // LO, TRUNK and a tag are set by hand so the next tick must clear them.
    c_->LO->show();
    c_->Trunk->show();
    c_->Alpha->setText("TAG");
    sim_->setMode("MD01");
    sim_->update([](sim::ScannerState& s) { s.bc245.channel = 0; });
    sim_->clearCommands();
    c_->runTick();
    QCOMPARE(c_->Frequency->text(), QString("Scanning"));
    QCOMPARE(c_->Channel->text(), QString());
    QCOMPARE(c_->Alpha->text(), QString());
    QVERIFY(c_->LO->isHidden());
    QVERIFY(c_->Trunk->isHidden());
    QCOMPARE(bars(c_), (QStringList{"2", "4"}));   // the bars keep their state
    QCOMPARE(toQt(sim_->commands()), kFrame + QStringList{"MA"});   // no priority query without a channel
}

// A reception is a run of ticks with a signal, and each one adds one hit to the line. Losing the
// signal clears HitCounted, which lets the next reception count. The tag comes from grid row 40,
// whose frequency matches.
void TestBc245Tick::hitsCountedOncePerReception()
{
    sim_->setMode("MD02");
    c_->MSFlexGrid1->setTextMatrix(40, 1, "146.5200");
    c_->MSFlexGrid1->setTextMatrix(40, 7, "REPEATER");
    auto signal = [&](bool on) { sim_->update([on](sim::ScannerState& s) { s.bc245.signal = on; }); };

    for (int reception = 1; reception <= 3; ++reception) {
        signal(true);
        for (int t = 0; t < 3; ++t)
            c_->runTick();   // one reception lasting three ticks counts once
        QCOMPARE(c_->Frequency->text(), QString("146.5200"));
        QCOMPARE(c_->Alpha->text(), QString("REPEATER"));
        QCOMPARE(c_->List1->count(), 1);
        const QString line = c_->List1->item(0)->text();
        QVERIFY2(line.startsWith("146.5200 - "), qPrintable(line));
        QVERIFY2(line.endsWith(QString(" Hits: %1(REPEATER)").arg(reception)), qPrintable(line));
        signal(false);
        c_->runTick();
        QCOMPARE(c_->Frequency->text(), QString("Searching"));
        QVERIFY(!Module1::HitCounted);
    }
}

void TestBc245Tick::hitLineMatchedByExactFrequency()
{
    // 46.5200 is contained in 146.5200; each keeps a line of its own, and
    // the count of the one heard goes up, not the other's.
    sim_->setMode("MD02");
    // One tick with a signal at the given frequency, then one without, makes exactly one
    // reception. Here 465200 shows as 46.5200.
    auto hear = [&](int frequency) {
        sim_->update([frequency](sim::ScannerState& s) {
            s.bc245.signal = true;
            s.bc245.searchFrequency = frequency;
        });
        c_->runTick();
        sim_->update([](sim::ScannerState& s) { s.bc245.signal = false; });
        c_->runTick();
    };
    hear(1465200);
    hear(465200);
    hear(465200);
    QCOMPARE(c_->List1->count(), 2);
    QVERIFY(c_->List1->item(0)->text().startsWith("146.5200 - "));
    QVERIFY(c_->List1->item(0)->text().endsWith(" Hits: 1"));
    QVERIFY(c_->List1->item(1)->text().startsWith("46.5200 - "));
    QVERIFY(c_->List1->item(1)->text().endsWith(" Hits: 2"));
}

void TestBc245Tick::searchHoldLogsOnceWithoutSignal()
{
    // Search hold shows the frequency without a signal and leaves the channel blank. Over three
    // ticks it logs the frequency once.
    sim_->setMode("MD03");
    for (int t = 0; t < 3; ++t)
        c_->runTick();
    QCOMPARE(c_->Frequency->text(), QString("146.5200"));
    QVERIFY(!c_->Hold->isHidden());
    QVERIFY(!c_->Search->isHidden());
    QCOMPARE(c_->Channel->text(), QString());
    QCOMPARE(c_->List1->count(), 1);
    QVERIFY(c_->List1->item(0)->text().endsWith(" Hits: 1"));
}

void TestBc245Tick::skipFoundFrequency()
{
    sim_->setMode("MD02");
    c_->chkSkip->setChecked(true);   // sends the search key itself
    sim_->update([](sim::ScannerState& s) {
        s.bc245.signal = true;
        s.bc245.searchFrequency = 1465200;
    });
    sim_->clearCommands();
    // While a frequency is still heard and already listed, the tick sends KEY09 last. The
    // simulator then moves its search from 1465200 to 1465250.
    c_->runTick();   // logged for the first time: not skipped yet
    QVERIFY(!toQt(sim_->commands()).contains("KEY09"));
    sim_->clearCommands();
    c_->runTick();   // still heard and already listed: skipped
    QCOMPARE(toQt(sim_->commands()).last(), QString("KEY09"));
    QCOMPARE(sim_->state().bc245.searchFrequency, 1465250);   // the scanner searched on
}

void TestBc245Tick::keyedNumberLeftAlone()
{
    // With a number keyed into Frequency, the search sends only the frame and logs nothing.
    Module1::KeyEntry = true;
    c_->Frequency->setText("12.5");
    sim_->setMode("MD02");
    sim_->update([](sim::ScannerState& s) { s.bc245.signal = true; });
    c_->runTick();
    QCOMPARE(toQt(sim_->commands()), kFrame);   // the search asks nothing while a number is keyed
    QCOMPARE(c_->Frequency->text(), QString("12.5"));
    QCOMPARE(c_->List1->count(), 0);

    sim_->setMode("MD01");
    c_->MSFlexGrid1->setTextMatrix(1, 1, "146.5200");
    c_->MSFlexGrid1->setTextMatrix(1, 7, "TAG");
    c_->Alpha->setText("OLD");
    c_->Channel->setText("");
    // In channel hold the keyed text still stands. The tick still writes channel 1 and clears the
    // tag, although row 1 holds TAG.
    c_->runTick();
    QCOMPARE(c_->Frequency->text(), QString("12.5"));
    QCOMPARE(c_->Alpha->text(), QString());
    QCOMPARE(c_->Channel->text(), QString("1"));
}

void TestBc245Tick::timeoutInsideTick()
{
    c_->runTick();
    QCOMPARE(c_->Frequency->text(), QString("146.5200"));
    // The annunciators, the lit display and the running timer are set by hand so the test can see
    // the timeout reset each one.
    c_->LO->show();
    c_->Pri->show();
    c_->Dly->show();
    SetBackColor(c_->Display, QColor(128, 255, 128));
    c_->Scantimer.start();
    sim::Faults f;
    f.silentFrom = 2;   // "SI" answered, "LL" not
    sim_->setFaults(f);
    sim_->clearCommands();

    // The tick stops at LL and raises one "Scanner Not Responding" prompt. It stops the timer,
    // closes the port, hides the annunciators, greys the display and clears mode and letter. The
    // limits and frequency keep the previous tick's values.
    c_->runTick();
    QCOMPARE(prompts_->requests.size(), 1);
    QCOMPARE(prompts_->requests.first().title, QString("Scanner Not Responding"));
    QCOMPARE(toQt(sim_->commands()), (QStringList{"SI", "LL"}));
    QVERIFY(!c_->Scantimer.isActive());
    QVERIFY(!c_->MSComm1.PortOpen());
    QCOMPARE(c_->LLimit->text(), QString("144.0000"));
    QCOMPARE(c_->Ulimit->text(), QString("148.0000"));
    QVERIFY(c_->LO->isHidden() && c_->Pri->isHidden() && c_->Dly->isHidden());
    QCOMPARE(BackColor(c_->Display), QColor(192, 192, 192));
    QCOMPARE(Module1::Mode, QString());
    QCOMPARE(c_->mode->text(), QString());
    QCOMPARE(c_->TrunkType->text(), QString());
    QCOMPARE(c_->Frequency->text(), QString("146.5200"));   // no display ran
}

KELMORA_TEST_MAIN(TestBc245Tick)
#include "test_bc245_tick.moc"
