// BC245XLT speed enhancement: the boxes with their settings and the SCAN key
// they send, On and Off, and the two-second step that gives the scanner one
// ticked bank at a time (with TRNK twice while it scans trunked).
#include "support/fixtures.h"
#include "support/systemclicks.h"
#include "support/testmain.h"

#include "console_bc245xlt/form2.h"
#include "consoles.h"
#include "link/module1.h"
#include "link/settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace testing;

class TestBc245Speed : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterConsoles(); }
    void init();
    void cleanup();

    void boxesSendScanAndKeepSettings();
    void onSendsNothing();
    void stepsGiveOneBankAtATime_data();
    void stepsGiveOneBankAtATime();
    void nothingWhileStoppedOnASignal();
    void brokenReplyEndsTheStep_data();
    void brokenReplyEndsTheStep();
    void timeoutStopsTheStep_data();
    void timeoutStopsTheStep();
    void positionLeftByTheOtherConsole();

private:
    QStringList sent() const { return toQt(sim_->commands()); }
    QStringList step();

    std::unique_ptr<PromptRecorder> prompts_;
    std::unique_ptr<sim::ScannerSim> sim_;
    Form2* c_ = nullptr;
};

void TestBc245Speed::init()
{
    resetProgram();
    setSearchListPresent(true);
    sim_ = startSim(sim::Model::BC245);
    QVERIFY(sim_);
    prompts_ = std::make_unique<PromptRecorder>();
    c_ = openConsole<Form2>(QStringLiteral("BC245"));
    QVERIFY(c_);
    sim_->clearCommands();
}

void TestBc245Speed::cleanup()
{
    prompts_.reset();
    resetProgram();
    sim_.reset();
}

QStringList TestBc245Speed::step()
{
    c_->Frequency->setText("Scanning");
    sim_->clearCommands();
    c_->Timer2_Timer();
    return sent();
}

void TestBc245Speed::boxesSendScanAndKeepSettings()
{
    c_->MSBank[4]->click();
    QCOMPARE(sent(), QStringList{"KEY00"});
    QCOMPARE(GetSetting("SpeedE", "4", ""), QString("1"));
    QVERIFY(c_->Option5->isEnabled());
    QVERIFY(!c_->Timer2.isActive());

    c_->MSBank[9]->click();
    c_->Option5->click();
    sim_->clearCommands();
    // Unticking sends SCAN too, and runs no step (unlike the multiscan).
    c_->Frequency->setText("Scanning");
    c_->MSBank[4]->click();
    QCOMPARE(sent(), QStringList{"KEY00"});
    QCOMPARE(GetSetting("SpeedE", "4", ""), QString("0"));
    QVERIFY(c_->Timer2.isActive());

    c_->MSBank[9]->click();
    QCOMPARE(sent(), (QStringList{"KEY00", "KEY00"}));
    QVERIFY(!c_->Timer2.isActive());
    QVERIFY(c_->Option6->isChecked());
    QVERIFY(!c_->Option5->isEnabled());
}

void TestBc245Speed::onSendsNothing()
{
    c_->MSBank[0]->click();
    sim_->clearCommands();
    c_->Option5->click();
    QVERIFY(c_->Timer2.isActive());
    QCOMPARE(c_->Timer2.interval(), 2000);
    QVERIFY(sim_->commands().empty());
    c_->Option6->click();
    QVERIFY(!c_->Timer2.isActive());
    QVERIFY(sim_->commands().empty());
}

void TestBc245Speed::stepsGiveOneBankAtATime_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("conventional scan") << "MD00" << QStringList{};
    QTest::newRow("trunk scan MD11") << "MD11" << QStringList{"KEY13", "KEY13"};
    QTest::newRow("trunk scan MD17") << "MD17" << QStringList{"KEY13", "KEY13"};
    QTest::newRow("trunk hold MD12") << "MD12" << QStringList{};
}

void TestBc245Speed::stepsGiveOneBankAtATime()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, after);
    // Banks 2, 4 and 5 on the panel.
    for (int k : {1, 3, 4})
        c_->MSBank[k]->click();
    c_->Option5->click();
    sim_->setMode(mode.toStdString());
    c_->mode->setText(mode);   // as the last tick left it

    for (const char* bank : {"B", "D", "E", "B"}) {
        QCOMPARE(step(), (QStringList{QStringLiteral("SB ") + bank, "KEY00"} + after));
        QCOMPARE(sim_->state().bc245.banks, std::string(bank));
        QCOMPARE(c_->Timer2.interval(), 2000);
    }
}

void TestBc245Speed::brokenReplyEndsTheStep_data()
{
    // In a trunk scan the step sends SB B, SCAN, then TRNK twice.
    QTest::addColumn<QString>("broken");   // the command whose reply breaks
    QTest::addColumn<int>("nth");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("said");     // the note, after its time
    QTest::addColumn<QString>("noisy");    // a command always answered with line noise
    QTest::addColumn<QString>("banks");    // the two banks ticked, in the order the steps give them
    const auto whole = [](const char* bank) { return QStringList{QString("SB ") + bank, "KEY00", "KEY13", "KEY13"}; };
    const auto said = [](const QString& where, const QString& keys) {
        return "Unreadable reply for " + where + " in the speed enhancement step. " + keys + " Speed enhancement goes on.";
    };
    // Before a key nothing more goes out: the scanner scans on as it was.
    for (const QString& kind : breakKinds())
        QTest::addRow("%s at the bank", qPrintable(kind))
            << "SB" << 1 << kind << QStringList{"SB B"}
            << "Unreadable reply for bank 2 in the speed enhancement step. It stopped there. Speed enhancement goes on."
            << "" << "BD";
    // Once SCAN has gone out, the keys of the step all go out.
    for (const QString& kind : {QStringLiteral("cut"), QStringLiteral("garbage")}) {
        QTest::addRow("%s at SCAN", qPrintable(kind))
            << "KEY00" << 1 << kind << whole("B") << said("SCAN at bank 2", "It still pressed TRNK twice.") << ""
            << "BD";
        QTest::addRow("%s at the first TRNK", qPrintable(kind))
            << "KEY13" << 1 << kind << whole("B") << said("TRNK at bank 2", "It still pressed TRNK.") << "" << "BD";
        QTest::addRow("%s at the second TRNK", qPrintable(kind))
            << "KEY13" << 2 << kind << whole("B") << said("TRNK at bank 2", "It had pressed all its keys.") << ""
            << "BD";
    }
    // The keys that follow break too: they all go out, and the note says so.
    QTest::newRow("cut at SCAN, TRNK answering noise")
        << "KEY00" << 1 << "cut" << whole("B")
        << said("SCAN at bank 2", "It still pressed TRNK twice (reply unreadable too).") << "KEY13" << "BD";
    // The longest of these notes: bank 10.
    QTest::newRow("cut at SCAN of bank 10, TRNK answering noise")
        << "KEY00" << 1 << "cut" << whole("J")
        << said("SCAN at bank 10", "It still pressed TRNK twice (reply unreadable too).") << "KEY13" << "JA";
}

void TestBc245Speed::brokenReplyEndsTheStep()
{
    // In a trunk scan: a broken reply ends the step's work there, the keys
    // it has begun still go out, so the scanner scans trunked again; the
    // status line says so once, whole, naming the keys as the panel does,
    // and the next step gives the next bank.
    QFETCH(QString, broken);
    QFETCH(int, nth);
    QFETCH(QString, kind);
    QFETCH(QString, noisy);
    QFETCH(QString, banks);
    sim_->update([&banks](sim::ScannerState& s) {
        for (const QChar bank : banks)
            s.bc245.channels[size_t(30 * (bank.unicode() - 'A'))].trunked = true;
    });
    for (const QChar bank : banks)
        c_->MSBank[bank.unicode() - 'A']->click();
    c_->Option5->click();
    sim_->setMode("MD11");
    c_->mode->setText("MD11");
    breakReply(*sim_, broken.toStdString(), nth, kind);
    if (!noisy.isEmpty())
        sim_->setReply(noisy.toStdString(), "\x13\xff#");
    const NotesSeen seen(c_);
    const QStringList& notes = seen.texts;
    QTEST(step(), "sent");
    // The scanner is left scanning trunked, never half way.
    QCOMPARE(sim_->mode(), std::string("MD11"));
    QCOMPARE(notes.size(), 1);
    QVERIFY2(!notes[0].contains("KEY"), qPrintable(notes[0]));
    QTEST(untimed(notes[0]), "said");
    QCOMPARE(shownNote(c_), c_->statusNote());
    QVERIFY(prompts_->requests.isEmpty());
    QVERIFY(c_->Timer2.isActive());
    if (!noisy.isEmpty())
        sim_->clearReply(noisy.toStdString());
    const QString next = banks.right(1);
    QCOMPARE(step(), (QStringList{"SB " + next, "KEY00", "KEY13", "KEY13"}));
    QCOMPARE(sim_->mode(), std::string("MD11"));
    QCOMPARE(QString::fromStdString(sim_->state().bc245.banks), next);
}

void TestBc245Speed::timeoutStopsTheStep_data()
{
    QTest::addColumn<QString>("broken");   // the command whose reply breaks ("" for none)
    QTest::addColumn<int>("silentFrom");   // the command from which the scanner is silent
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("said");     // the note, after its time
    QTest::addColumn<QString>("banks");    // the two banks ticked, in the order the steps give them
    const QString connect = QStringLiteral(" Check the cable, then press Connect on the Options tab to go on.");
    QTest::newRow("silent at the bank")
        << "" << 1 << QStringList{"SB B"}
        << "No reply for bank 2 in the speed enhancement step. It stopped there." + connect << "BD";
    QTest::newRow("silent at the first TRNK")
        << "" << 3 << QStringList{"SB B", "KEY00", "KEY13"}
        << "No reply for TRNK at bank 2 in the speed enhancement step. It stopped there." + connect << "BD";
    // The pattern of a pulled cable: a broken reply, then nothing.
    QTest::newRow("cut at SCAN, then silent")
        << "KEY00" << 3 << QStringList{"SB B", "KEY00", "KEY13"}
        << "Unreadable reply for SCAN at bank 2 in the speed enhancement step. Then no reply for TRNK." + connect
        << "BD";
    // The longest of these notes: bank 10.
    QTest::newRow("silent at the first TRNK of bank 10")
        << "" << 3 << QStringList{"SB J", "KEY00", "KEY13"}
        << "No reply for TRNK at bank 10 in the speed enhancement step. It stopped there." + connect << "JA";
    QTest::newRow("cut at SCAN of bank 10, then silent")
        << "KEY00" << 3 << QStringList{"SB J", "KEY00", "KEY13"}
        << "Unreadable reply for SCAN at bank 10 in the speed enhancement step. Then no reply for TRNK." + connect
        << "JA";
}

void TestBc245Speed::timeoutStopsTheStep()
{
    // After the exchange's own message the status line says, whole, where
    // the step stopped and that cycling waits for Connect; then it goes on.
    QFETCH(QString, broken);
    QFETCH(int, silentFrom);
    QFETCH(QString, banks);
    for (const QChar bank : banks)
        c_->MSBank[bank.unicode() - 'A']->click();
    c_->Option5->click();
    sim_->setMode("MD11");
    c_->mode->setText("MD11");
    c_->Frequency->setText("Scanning");
    sim_->clearCommands();
    if (!broken.isEmpty())
        breakReply(*sim_, broken.toStdString(), 1, QStringLiteral("cut"));
    sim::Faults f = sim_->faults();
    f.silentFrom = silentFrom;
    sim_->setFaults(f);
    const NotesSeen seen(c_);
    const QStringList& notes = seen.texts;
    c_->Timer2_Timer();
    QTEST(sent(), "sent");
    QCOMPARE(prompts_->texts(), QStringList{kNotResponding});
    QCOMPARE(notes.size(), 1);
    QTEST(untimed(notes[0]), "said");
    QCOMPARE(shownNote(c_), c_->statusNote());
    // The longest of the notes still leaves the window within the screen.
    const QSize least = c_->minimumSizeHint().expandedTo(c_->minimumSize());
    QVERIFY2(least.width() <= 1366 && least.height() <= 670,
             qPrintable(QString("%1x%2").arg(least.width()).arg(least.height())));
    QVERIFY(!c_->MSComm1.PortOpen());
    QVERIFY(c_->Timer2.isActive());

    // Connected again as the note says, the next step gives the next bank.
    // The test runs the step itself: the clicks let window events run, and
    // by then the step's own two seconds may have passed.
    c_->Timer2.stop();
    sim_->clearFaults();
    QVERIFY(pressConnect(c_));
    c_->Scantimer.stop();   // the test runs the tick itself
    QCOMPARE(step(), (QStringList{"SB " + banks.right(1), "KEY00", "KEY13", "KEY13"}));
    QCOMPARE(notes.size(), 1);
}

void TestBc245Speed::nothingWhileStoppedOnASignal()
{
    c_->MSBank[2]->click();
    c_->Option5->click();
    sim_->clearCommands();
    c_->Frequency->setText("146.5200");
    c_->Timer2_Timer();
    QVERIFY(sim_->commands().empty());
    QCOMPARE(Module1::MultiscanIndex, 0);

    // With no box ticked a step tries each bank once and sends nothing.
    c_->MSBank[2]->setChecked(false);
    QVERIFY(step().isEmpty());
}

void TestBc245Speed::positionLeftByTheOtherConsole()
{
    // The BC895XLT multiscan counts to 19; here the round restarts at bank 1.
    Module1::MultiscanIndex = 15;
    c_->MSBank[0]->click();
    c_->MSBank[6]->click();
    QCOMPARE(step(), (QStringList{"SB A", "KEY00"}));
    QCOMPARE(step(), (QStringList{"SB G", "KEY00"}));
}

KELMORA_TEST_MAIN(TestBc245Speed)
#include "test_bc245_speed.moc"
