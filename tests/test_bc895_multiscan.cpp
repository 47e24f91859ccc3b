// BC895XLT multiscan: the boxes and their settings, On and Off, the steps'
// commands and dwell times over whole rounds (conventional group and trunked
// banks), what the simulated scanner ends up scanning, and the stop after a
// trunked bank the scanner refuses.
#include "test_bc895_fixture.h"
#include "support/systemclicks.h"
#include "support/testmain.h"

#include "link/settings.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QRadioButton>

using namespace testing;

namespace {

QStringList repeat(const QString& s, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << s;
    return out;
}

// Marks one channel of a bank as trunked, so that the scanner can scan the bank trunked.
void trunkedBank(sim::ScannerState& s, char bank)
{
    s.bc895.channels[size_t(30 * (bank - 'A') + 5)].trunk = true;
}

} // namespace

class TestBc895Multiscan : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup()
    {
        Form4::ErrorDisplayShown = nullptr;
        f_.tearDown();
    }

    void boxesKeepTheirSettings();
    void loadRestoresTheBoxes();
    void onAndOff();
    void conventionalGroupEveryRound();
    void groupThenEachTrunkedBank();
    void trunkScanLeftFirst();
    void nothingWhileStoppedOnASignal();
    void untickingWhileOnStepsAtOnce();
    void untickingTheLastBoxTurnsItOff();
    void refusedTrunkedBankStops();
    void brokenReplyEndsTheStep_data();
    void brokenReplyEndsTheStep();
    void brokenReplyInTheKeysFinishesThem_data();
    void brokenReplyInTheKeysFinishesThem();
    void timeoutStopsTheStep_data();
    void timeoutStopsTheStep();
    void consoleGoesDuringTheErrorDisplay_data();
    void consoleGoesDuringTheErrorDisplay();
    void simulatedTrunkedBankSelection_data();
    void simulatedTrunkedBankSelection();

private:
    // One step as the timer runs it, on a display that reads "Scanning";
    // returns what it sent.
    QStringList step();
    // The notes the last step() left on the status line.
    QStringList notes() const { return notes_; }
    void tick(std::initializer_list<int> boxes);
    void turnOn();

    Bc895Fixture f_;
    Form4* form_ = nullptr;
    QStringList notes_;
};

void TestBc895Multiscan::init()
{
    f_.setUp();
    form_ = f_.open();
    QVERIFY(form_);
}

QStringList TestBc895Multiscan::step()
{
    form_->Frequency->setText("Scanning");
    f_.sim->clearCommands();
    const NotesSeen seen(form_);
    form_->Timer1_Timer();
    notes_ = seen.texts;
    return toQt(f_.sim->commands());
}

void TestBc895Multiscan::tick(std::initializer_list<int> boxes)
{
    for (int b : boxes)
        form_->MSBank[b]->setChecked(true);
}

void TestBc895Multiscan::turnOn()
{
    form_->Option5->click();
    QVERIFY(form_->Option5->isChecked());
}

void TestBc895Multiscan::boxesKeepTheirSettings()
{
    form_->MSBank[3]->click();
    form_->MSBank[17]->click();
    QCOMPARE(GetSetting("Multiscan", "3", ""), QString("1"));
    QCOMPARE(GetSetting("Multiscan", "17", ""), QString("1"));
    QVERIFY(form_->Option5->isEnabled());
    // Ticking while multiscan is off only stores and enables "On".
    QVERIFY(form_->Option6->isChecked());
    QVERIFY(!form_->Timer1.isActive());
    QVERIFY(f_.sim->commands().empty());

    form_->MSBank[3]->click();
    QCOMPARE(GetSetting("Multiscan", "3", ""), QString("0"));
    QVERIFY(form_->Option5->isEnabled());
    form_->MSBank[17]->click();
    QVERIFY(!form_->Option5->isEnabled());
    QVERIFY(form_->Option6->isChecked());
    QVERIFY(f_.sim->commands().empty());
}

void TestBc895Multiscan::loadRestoresTheBoxes()
{
    form_->Unload();
    settle();
    SaveSetting("Multiscan", "0", "1");
    SaveSetting("Multiscan", "12", "1");
    SaveSetting("Multiscan", "5", "yes");   // not a box value: the box stays as it is
    f_.prompts->clear();
    form_ = f_.open();
    QVERIFY(form_);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(form_->MSBank[i]->isChecked(), i == 0 || i == 12);
    QVERIFY(form_->Option5->isEnabled());
    // Multiscan itself is never on after a start.
    QVERIFY(form_->Option6->isChecked());
    QVERIFY(!form_->Timer1.isActive());
    QCOMPARE(form_->Timer1.interval(), 1000);
}

void TestBc895Multiscan::onAndOff()
{
    QVERIFY(!form_->Option5->isEnabled());
    tick({2});
    turnOn();
    QCOMPARE(toQt(f_.sim->commands()), QStringList{"KEY00"});
    QVERIFY(form_->Timer1.isActive());
    QCOMPARE(form_->Timer1.interval(), 1000);
    form_->Option6->click();
    QVERIFY(!form_->Timer1.isActive());
    QCOMPARE(toQt(f_.sim->commands()), QStringList{"KEY00"});
}

void TestBc895Multiscan::conventionalGroupEveryRound()
{
    tick({0, 2, 5});
    turnOn();
    QCOMPARE(step(), (QStringList{"MD", "SB ACF", "KEY00"}));
    QCOMPARE(form_->Timer1.interval(), 1000);
    // Every later step tries the ten trunked positions and position 0 first.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(step(), (repeat("MD", 11) + QStringList{"SB ACF", "KEY00"}));
        QCOMPARE(form_->Timer1.interval(), 1000);
    }
    QCOMPARE(f_.sim->state().bc895.banks, std::string("ACF"));
    QCOMPARE(f_.sim->mode(), std::string("MD00"));
}

void TestBc895Multiscan::groupThenEachTrunkedBank()
{
    f_.sim->update([](sim::ScannerState& s) {
        trunkedBank(s, 'B');
        trunkedBank(s, 'D');
    });
    tick({0, 11, 13});   // conventional A, trunked B and D
    turnOn();

    QCOMPARE(step(), (QStringList{"MD", "SB A", "KEY00"}));
    QCOMPARE(form_->Timer1.interval(), 1000);

    QCOMPARE(step(), (QStringList{"MD", "MD", "KEY13", "KEY21 B", "KEY00", "IS"}));
    QCOMPARE(form_->Timer1.interval(), 1750);
    QCOMPARE(f_.sim->mode(), std::string("MD09"));
    QCOMPARE(f_.sim->state().bc895.trunkBank, 'B');

    // The scanner scans trunked: each step leaves the trunk scan first.
    QCOMPARE(step(), (QStringList{"MD", "KEY13", "MD", "KEY13", "KEY21 D", "KEY00", "IS"}));
    QCOMPARE(form_->Timer1.interval(), 1750);
    QCOMPARE(f_.sim->state().bc895.trunkBank, 'D');

    QCOMPARE(step(), (QStringList{"MD", "KEY13"} + repeat("MD", 6) + QStringList{"SB A", "KEY00"}));
    QCOMPARE(form_->Timer1.interval(), 1000);
    QCOMPARE(f_.sim->mode(), std::string("MD00"));
    QCOMPARE(f_.sim->state().bc895.banks, std::string("A"));
    QVERIFY(form_->Timer1.isActive());
}

void TestBc895Multiscan::brokenReplyEndsTheStep_data()
{
    QTest::addColumn<QString>("broken");   // the command whose reply breaks
    QTest::addColumn<int>("nth");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("said");     // the note, after its time
    for (const QString& kind : breakKinds())
        QTest::addRow("%s at the mode", qPrintable(kind))
            << "MD" << 1 << kind << QStringList{"MD"}
            << "Unreadable reply for the mode in the multiscan step. It stopped there. Multiscan goes on.";
}

void TestBc895Multiscan::brokenReplyEndsTheStep()
{
    // A broken reply ends the step there; the status line says where, and
    // multiscan goes on with its next step. The note shows whole.
    QFETCH(QString, broken);
    QFETCH(int, nth);
    QFETCH(QString, kind);
    f_.sim->update([](sim::ScannerState& s) { trunkedBank(s, 'B'); });
    tick({0, 11});   // conventional A, trunked B
    turnOn();
    QCOMPARE(step(), (QStringList{"MD", "SB A", "KEY00"}));
    breakReply(*f_.sim, broken.toStdString(), nth, kind);
    QTEST(step(), "sent");
    QCOMPARE(notes().size(), 1);
    QTEST(untimed(notes()[0]), "said");
    QCOMPARE(shownNote(form_), form_->statusNote());
    QVERIFY(f_.prompts->requests.isEmpty());
    QVERIFY(form_->Timer1.isActive());
    QVERIFY(!step().isEmpty());
}

void TestBc895Multiscan::brokenReplyInTheKeysFinishesThem_data()
{
    // Trunked B and the conventional banks ticked: the second step keys
    // trunked bank B, the third leaves its trunk scan for the conventional
    // group.
    QTest::addColumn<QString>("banks");    // the conventional banks ticked
    QTest::addColumn<int>("stepNo");
    QTest::addColumn<QString>("broken");   // the command whose reply breaks
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("said");     // the note, after its time
    QTest::addColumn<QString>("mode");     // the simulated scanner's mode after the step
    QTest::addColumn<int>("burst");        // replies broken in a row from there
    const QStringList trunked{"MD", "MD", "KEY13", "KEY21 B", "KEY00"};
    const auto conventional = [](const QString& banks) {
        return QStringList{"MD", "KEY13"} + repeat("MD", 8) + QStringList{"SB " + banks, "KEY00"};
    };
    const auto said = [](const QString& where, const QString& keys) {
        return "Unreadable reply for " + where + " in the multiscan step. " + keys + " Multiscan goes on.";
    };
    const QString allPressed = QStringLiteral("It had pressed all its keys.");
    for (const QString& kind : {QStringLiteral("cut"), QStringLiteral("garbage")}) {
        const auto row = [&kind](const char* name, const char* banks, int stepNo, const char* broken) -> QTestData& {
            return QTest::addRow("%s: %s", qPrintable(kind), name) << QString(banks) << stepNo << QString(broken)
                                                                   << kind;
        };
        // The bank was keyed after all: the scanner scans it, "IS" is not asked.
        row("TRUNK of trunked bank B", "A", 2, "KEY13")
            << trunked << said("TRUNK at trunked bank B", "It still pressed bank key B and SCAN.") << "MD09" << 1;
        row("bank key B", "A", 2, "KEY21")
            << trunked << said("bank key B at trunked bank B", "It still pressed SCAN.") << "MD09" << 1;
        row("SCAN of trunked bank B", "A", 2, "KEY00")
            << trunked << said("SCAN at trunked bank B", allPressed) << "MD09" << 1;
        row("scan lists of trunked bank B", "A", 2, "IS")
            << trunked + QStringList{"IS"} << said("the ID scan lists of trunked bank B", allPressed) << "MD09" << 1;
        // Out of the trunk scan, the step gives the conventional group the
        // banks and SCAN without asking the mode again.
        row("TRUNK leaving the trunk scan", "A", 3, "KEY13")
            << QStringList{"MD", "KEY13", "SB A", "KEY00"}
            << said("TRUNK", "It still set the conventional banks, then pressed SCAN.") << "MD00" << 1;
        row("TRUNK leaving the trunk scan for ten banks", "ABCDEFGHIJ", 3, "KEY13")
            << QStringList{"MD", "KEY13", "SB ABCDEFGHIJ", "KEY00"}
            << said("TRUNK", "It still set the conventional banks, then pressed SCAN.") << "MD00" << 1;
        row("conventional banks", "ACF", 3, "SB")
            << conventional("ACF") << said("the conventional banks", "It still pressed SCAN.") << "MD00" << 1;
        row("SCAN of the conventional banks", "A", 3, "KEY00")
            << conventional("A") << said("SCAN at the conventional banks", allPressed) << "MD00" << 1;
    }
    // The replies that follow break too: all the keys go out, and the note
    // marks the first of them that broke.
    QTest::newRow("cut at TRUNK of trunked bank B and at the bank key")
        << "A" << 2 << "KEY13" << "cut" << trunked
        << said("TRUNK at trunked bank B", "It still pressed bank key B (reply unreadable too) and SCAN.") << "MD09"
        << 2;
    QTest::newRow("cut at TRUNK leaving the trunk scan and at the banks")
        << "ABCDEFGHIJ" << 3 << "KEY13" << "cut" << QStringList{"MD", "KEY13", "SB ABCDEFGHIJ", "KEY00"}
        << said("TRUNK", "It still set the conventional banks (reply unreadable too), then pressed SCAN.") << "MD00"
        << 3;
}

void TestBc895Multiscan::brokenReplyInTheKeysFinishesThem()
{
    // Once a step has pressed a key, a broken reply does not leave the
    // scanner half way: the rest of the step's keys go out, then one note
    // that names them as the keypad does, whole on the status line.
    QFETCH(QString, banks);
    QFETCH(int, stepNo);
    QFETCH(QString, broken);
    QFETCH(QString, kind);
    QFETCH(QString, mode);
    QFETCH(int, burst);
    f_.sim->update([](sim::ScannerState& s) { trunkedBank(s, 'B'); });
    for (const QChar bank : banks)
        form_->MSBank[bank.unicode() - 'A']->setChecked(true);
    tick({11});
    turnOn();
    for (int i = 1; i < stepNo; ++i)
        QVERIFY(!step().isEmpty());
    breakReply(*f_.sim, broken.toStdString(), 1, kind);
    sim::Faults faults = f_.sim->faults();
    faults.breakReply.burst = burst;
    f_.sim->setFaults(faults);
    QTEST(step(), "sent");
    QCOMPARE(QString::fromStdString(f_.sim->mode()), mode);
    QCOMPARE(f_.sim->state().bc895.trunkBank, 'B');
    QCOMPARE(notes().size(), 1);
    const QString note = notes()[0];
    QVERIFY2(!note.contains("KEY") && !note.contains("stopped there"), qPrintable(note));
    QTEST(untimed(note), "said");
    QCOMPARE(shownNote(form_), form_->statusNote());
    QVERIFY(f_.prompts->requests.isEmpty());
    QVERIFY(form_->Timer1.isActive());
}

void TestBc895Multiscan::timeoutStopsTheStep_data()
{
    // The second step keys trunked bank B: MD, MD, TRUNK, bank key B, SCAN.
    QTest::addColumn<QString>("broken");   // the command whose reply is cut ("" for none)
    QTest::addColumn<int>("silentFrom");   // the command from which the scanner is silent
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("said");     // the note, after its time
    const QString connect = QStringLiteral(" Check the cable, then press Connect on the Options tab to go on.");
    QTest::newRow("silent at the mode")
        << "" << 1 << QStringList{"MD"} << "No reply for the mode in the multiscan step. It stopped there." + connect;
    QTest::newRow("silent at the bank key")
        << "" << 4 << QStringList{"MD", "MD", "KEY13", "KEY21 B"}
        << "No reply for bank key B at trunked bank B in the multiscan step. It stopped there." + connect;
    QTest::newRow("silent at the scan lists")
        << "" << 6 << QStringList{"MD", "MD", "KEY13", "KEY21 B", "KEY00", "IS"}
        << "No reply for the ID scan lists of trunked bank B in the multiscan step. It stopped there." + connect;
    // The pattern of a pulled cable: a broken reply, then nothing.
    QTest::newRow("cut at TRUNK, then silent")
        << "KEY13" << 5 << QStringList{"MD", "MD", "KEY13", "KEY21 B", "KEY00"}
        << "Unreadable reply for TRUNK at trunked bank B in the multiscan step. Then no reply for SCAN." + connect;
    QTest::newRow("cut at the bank key, then silent")
        << "KEY21" << 5 << QStringList{"MD", "MD", "KEY13", "KEY21 B", "KEY00"}
        << "Unreadable reply for bank key B at trunked bank B in the multiscan step. Then no reply for SCAN."
            + connect;
}

void TestBc895Multiscan::timeoutStopsTheStep()
{
    // After the exchange's own message the status line says, whole, where
    // the step stopped and that multiscan waits for Connect; then it goes on.
    QFETCH(QString, broken);
    QFETCH(int, silentFrom);
    f_.sim->update([](sim::ScannerState& s) { trunkedBank(s, 'B'); });
    tick({0, 11});
    turnOn();
    QVERIFY(!step().isEmpty());
    form_->Frequency->setText("Scanning");
    f_.sim->clearCommands();
    if (!broken.isEmpty())
        breakReply(*f_.sim, broken.toStdString(), 1, QStringLiteral("cut"));
    sim::Faults faults = f_.sim->faults();
    faults.silentFrom = silentFrom;
    f_.sim->setFaults(faults);
    const NotesSeen seen(form_);
    form_->Timer1_Timer();
    QTEST(toQt(f_.sim->commands()), "sent");
    QCOMPARE(f_.prompts->texts(), QStringList{kNotResponding});
    QCOMPARE(seen.texts.size(), 1);
    QTEST(untimed(seen.texts[0]), "said");
    QCOMPARE(shownNote(form_), form_->statusNote());
    // The longest of the notes still leaves the window within the screen.
    const QSize least = form_->minimumSizeHint().expandedTo(form_->minimumSize());
    QVERIFY2(least.width() <= 1366 && least.height() <= 670,
             qPrintable(QString("%1x%2").arg(least.width()).arg(least.height())));
    QVERIFY(!form_->MSComm1.PortOpen());
    QVERIFY(form_->Timer1.isActive());

    // Connected again as the note says, the next step goes on without a word.
    f_.sim->clearFaults();
    QVERIFY(pressConnect(form_));
    form_->Scantimer.stop();   // the test runs the step itself
    QVERIFY(!step().isEmpty());
    QVERIFY(notes().isEmpty());
}

void TestBc895Multiscan::trunkScanLeftFirst()
{
    f_.setMode("MD09");
    tick({4});
    turnOn();
    QCOMPARE(step(), (QStringList{"MD", "KEY13", "SB E", "KEY00"}));
    QCOMPARE(f_.sim->mode(), std::string("MD00"));
}

void TestBc895Multiscan::nothingWhileStoppedOnASignal()
{
    tick({1});
    turnOn();
    f_.sim->clearCommands();
    for (const QString shown : {"146.5200", "Scanning ", ""}) {
        form_->Frequency->setText(shown);
        form_->Timer1_Timer();
    }
    QVERIFY(f_.sim->commands().empty());
    QCOMPARE(Module1::MultiscanIndex, 0);
    // The rotation goes on once "Scanning" shows again.
    QCOMPARE(step(), (QStringList{"MD", "SB B", "KEY00"}));
}

void TestBc895Multiscan::untickingWhileOnStepsAtOnce()
{
    tick({0, 2});
    turnOn();
    QCOMPARE(step(), (QStringList{"MD", "SB AC", "KEY00"}));
    // Stopped on a signal of bank C: taking C out moves on at once.
    form_->Frequency->setText("154.4300");
    form_->Alpha->setText("Fire");
    f_.sim->clearCommands();
    form_->MSBank[2]->click();
    QCOMPARE(toQt(f_.sim->commands()), (repeat("MD", 11) + QStringList{"SB A", "KEY00"}));
    QCOMPARE(form_->Frequency->text(), QString("Scanning"));
    QCOMPARE(form_->Alpha->text(), QString());
    QVERIFY(form_->Timer1.isActive());
    QVERIFY(form_->Option5->isChecked());

    // Ticking a box while on runs no step.
    f_.sim->clearCommands();
    form_->MSBank[3]->click();
    QVERIFY(f_.sim->commands().empty());
}

void TestBc895Multiscan::untickingTheLastBoxTurnsItOff()
{
    tick({7});
    turnOn();
    form_->Frequency->setText("Scanning");
    f_.sim->clearCommands();
    form_->MSBank[7]->click();
    // The step tries all twenty positions and selects nothing.
    QCOMPARE(toQt(f_.sim->commands()), repeat("MD", 20));
    QVERIFY(!form_->Timer1.isActive());
    QVERIFY(form_->Option6->isChecked());
    QVERIFY(!form_->Option5->isChecked());
    QVERIFY(!form_->Option5->isEnabled());
}

void TestBc895Multiscan::refusedTrunkedBankStops()
{
    // Bank E holds no trunked channel: the scanner answers "IS" with "NG".
    BeepCounter beeps;
    tick({14});
    turnOn();
    form_->Frequency->setText("Scanning");
    f_.sim->clearCommands();

    // Window events run during the error display: while the first "Error"
    // shows, a tick and a second step come in; the tick leaves the display
    // alone, the step does nothing.
    QStringList shown;
    bool keyEntry = false;
    QString afterTick;
    int secondStep = -1;
    Form4::ErrorDisplayShown = [&](const QString& text) {
        shown << text;
        if (shown.size() > 1)
            return;
        keyEntry = Module1::KeyEntry;
        form_->runTick();
        afterTick = form_->Frequency->text();
        const size_t before = f_.sim->commands().size();
        form_->Timer1_Timer();
        secondStep = int(f_.sim->commands().size() - before);
    };
    QElapsedTimer clock;
    clock.start();
    form_->Timer1_Timer();
    const qint64 took = clock.elapsed();

    QCOMPARE(shown, (QStringList{"Error", "", "Error", ""}));
    QCOMPARE(afterTick, QString("Error"));
    QVERIFY(keyEntry);
    QCOMPARE(secondStep, 0);
    QCOMPARE(beeps.count, 1);
    // Four texts of half a second each (a timer may fire a little early).
    QVERIFY2(took >= 1800, qPrintable(QString::number(took)));

    const QStringList sent = toQt(f_.sim->commands());
    // Positions 1 to 13 hold no ticked box; the tick came after "IS".
    QCOMPARE(sent.mid(0, 19), (repeat("MD", 14) + QStringList{"KEY13", "KEY21 E", "KEY00", "IS", "SI"}));
    QCOMPARE(sent.mid(sent.size() - 2), (QStringList{"KEY13", "KEY00"}));
    QVERIFY(!Module1::KeyEntry);
    QVERIFY(!form_->Timer1.isActive());
    QVERIFY(form_->Option6->isChecked());
    QVERIFY(form_->Option5->isEnabled());   // the box is still ticked
    QCOMPARE(form_->Timer1.interval(), 1750);
    QCOMPARE(f_.sim->mode(), std::string("MD00"));
}

void TestBc895Multiscan::consoleGoesDuringTheErrorDisplay_data()
{
    QTest::addColumn<bool>("swap");
    QTest::newRow("the other model answers a tick") << true;
    QTest::newRow("the user exits") << false;
}

void TestBc895Multiscan::consoleGoesDuringTheErrorDisplay()
{
    // The console is closed, and may be destroyed, while the error shows:
    // the step touches nothing of it afterwards.
    QFETCH(bool, swap);
    tick({14});
    turnOn();
    form_->Frequency->setText("Scanning");
    QPointer<Form4> old = form_;
    int shown = 0;
    Form4::ErrorDisplayShown = [&](const QString&) {
        if (++shown > 1)
            return;
        if (swap) {
            f_.sim->setModel(sim::Model::BC245);
            old->runTick();
        } else {
            old->mnuExit->setEnabled(true);
            old->Unload();   // "Exit Kelmora?" answered Yes
        }
    };
    old->Timer1_Timer();
    const bool goneAlready = old.isNull();
    settle();
    QVERIFY(!Module1::KeyEntry);
    QVERIFY(old.isNull() || old->isUnloaded());
    // The display stops with the console: nothing more of it shows.
    QCOMPARE(shown, 1);
    if (swap) {
        QVERIFY(Module1::Form2());
        QVERIFY(goneAlready);   // destroyed while the error showed
    } else {
        QVERIFY(Module1::ProgramEnding());
    }
}

void TestBc895Multiscan::simulatedTrunkedBankSelection_data()
{
    // Commands in turn, each "command=reply>mode after".
    QTest::addColumn<QStringList>("exchanges");
    QTest::newRow("trunked bank C scanned") << QStringList{
        "KEY13=OK>MD10", "KEY21 C=OK>MD10", "KEY00=OK>MD09", "IS=IS A>MD09", "SB=SB ABCDEFGHIJ>MD09"};
    QTest::newRow("bank E holds no trunked channel") << QStringList{
        "KEY13=OK>MD10", "KEY21 E=OK>MD10", "KEY00=OK>MD09", "IS=NG>MD09", "KEY13=OK>MD01", "KEY00=OK>MD00"};
    QTest::newRow("bank keys toggle banks outside trunking") << QStringList{
        "KEY21 B=OK>MD00", "SB=SB ACDEFGHIJ>MD00", "IS=IS A>MD00"};
    QTest::newRow("lists and banks sent back") << QStringList{
        "IS BD=OK>MD00", "IS=IS BD>MD00", "IS Z=ERR>MD00", "SB ACF=OK>MD00", "SB=SB ACF>MD00"};
}

void TestBc895Multiscan::simulatedTrunkedBankSelection()
{
    QFETCH(QStringList, exchanges);
    sim::ScannerState state;
    state.model = sim::Model::BC895;
    for (const QString& e : exchanges) {
        const QString command = e.section('=', 0, 0);
        const QString reply = e.section('=', 1).section('>', 0, 0);
        const QString mode = e.section('>', 1);
        QCOMPARE(QString::fromStdString(sim::bc895Reply(state, command.toStdString())), reply);
        QCOMPARE(QString::fromStdString(state.mode), mode);
    }
}

KELMORA_TEST_MAIN(TestBc895Multiscan)
#include "test_bc895_multiscan.moc"
