// The BC895XLT polling tick: the frame's commands and what it shows, the
// annunciators per mode, the S-meter, the channel display and the search
// display with its hit list.
#include "test_bc895_fixture.h"
#include "support/testmain.h"

#include "widgets/flexgrid.h"
#include "link/settings.h"
#include "link/textrules.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

using namespace testing;

namespace {
// The seven commands every tick sends first, in this order, whatever the mode; the expected lists
// below are compared whole, so order and count both matter.
const QStringList kFrame = {"SI", "MU", "SG", "MD", "LO", "LL", "LU"};

// Builds a tick's full expected command list: the fixed frame, then the commands that depend on
// the mode and the signal.
QStringList frameAnd(const QStringList& display)
{
    return kFrame + display;
}

// A channel 12 with every flag on and the tone 12, CTCSS and priority on,
// banks A, B and J scanned, a signal on the channel.
void busyScanner(sim::ScannerState& s)
{
    // Channel 12 sits in bank A (channels 30 and 31 fall in banks A and B below), so ticks on this
    // state ask for "PC A".
    s.bc895.channel = 12;
    // The array is zero-based, so index 11 is channel 12. The four flags come back as the T, D, L
    // and R fields of the "MA" reply, as scannerReplyFields shows. Tone 12 is displayed as "100.0"
    // in the tone test.
    s.bc895.channels[11] = {1465200, true, true, true, false, 12};
    s.bc895.ctcss = true;
    s.bc895.priority = true;
    // Banks A, B and J light bank letters 0, 1 and 9, the "1100000001" tail of the MD00
    // annunciator row.
    s.bc895.banks = "ABJ";
    s.bc895.squelchOpen = true;
}
} // namespace

// Qt runs init before each test function and cleanup after it, so every test starts with a freshly
// set-up fixture and a newly opened console.
class TestBc895Tick : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { f_.tearDown(); }

    void scannerReplyFields();
    void commandOrder_data();
    void commandOrder();
    void annunciators_data();
    void annunciators();
    void autoStaysShown();
    void sMeter_data();
    void sMeter();
    void mute_data();
    void mute();
    void limits();
    void identityKept_data();
    void identityKept();
    void otherModeCodeChangesOnlyTheFrame();
    void tickNeverStartsInsideATick();

    void channelNumberTagAndPriority_data();
    void channelNumberTagAndPriority();
    void bankOfTheChannel_data();
    void bankOfTheChannel();
    void noChannelOnDisplay();
    void tone();
    void keyedNumberStaysOnChannelDisplay();

    void hitsCountedOncePerReception();
    void hitLineMatchesTheFrequencyExactly();
    void md12ShowsButNeverLogs();
    void skipFoundFrequencies();
    void keyedNumberStopsSearchDisplay();
    void searchTagLagsOneTickOutsideAReception();

private:
    // Holds the simulated scanner, records the commands a tick sends, and opens the console under
    // test.
    Bc895Fixture f_;
    // Set by init from the fixture; the fixture opened the form, and this pointer is only used to
    // reach its widgets.
    Form4* form_ = nullptr;
};

void TestBc895Tick::init()
{
    f_.setUp();
    // setUp must come first, because open needs the fixture's simulated scanner in place.
    form_ = f_.open();
    // A failed QVERIFY in init makes Qt skip the test function, so no test runs against a null
    // form.
    QVERIFY(form_);
}

void TestBc895Tick::scannerReplyFields()
{
    // The simulated scanner's records carry each field where the console reads it.
    f_.sim->update([](sim::ScannerState& s) {
        s.mode = "MD01";
        s.bc895.channel = 212;
        s.bc895.channels[211] = {8515125, true, false, true, true, 38};
        s.bc895.signal = 21;
        s.bc895.lowerLimit = 290000;
        s.bc895.priorityChannels[7] = 215;
    });
    // Mid takes 1-based positions. In the reply "C001 F01465200 TF ...", position 2 for 3
    // characters gives "001", and position 8 for 7 gives "1465200".
    const QString ma = Module1::SendCommand("MA");
    QCOMPARE(QStringList({Mid(ma, 2, 3), Mid(ma, 8, 7), Mid(ma, 16, 2), Mid(ma, 19, 2), Mid(ma, 22, 2), Mid(ma, 28, 2), Mid(ma, 32, 2)}),
             QStringList({"212", "8515125", "TN", "DF", "LN", "RN", "38"}));
    const QString sg = Module1::SendCommand("SG");
    // The signal 21 comes back zero-padded to three digits as "021", followed by the channel's
    // frequency.
    QCOMPARE(QStringList({Mid(sg, 2, 3), Mid(sg, 8, 7)}), QStringList({"021", "8515125"}));
    // The limit is padded to seven digits: 290000 becomes "0290000".
    QCOMPARE(Mid(Module1::SendCommand("LL"), 4, 7), QString("0290000"));
    // Index 7 of the priority channels answers the query for bank H, since index 0 is bank A.
    QCOMPARE(Mid(Module1::SendCommand("PC H"), 5, 3), QString("215"));
    QCOMPARE(Mid(Module1::SendCommand("SB"), 4), QString("ABCDEFGHIJ"));
}

void TestBc895Tick::commandOrder_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("signal");
    QTest::addColumn<QStringList>("expected");
    // Scanning MD00 asks for the bank list "SB". Only when squelch is open, meaning stopped on a
    // channel, does it also ask for the bank's priority channel.
    QTest::newRow("MD00 scanning") << "MD00" << false << frameAnd({"CT", "SB", "PR", "MA"});
    QTest::newRow("MD00 stopped on a channel") << "MD00" << true << frameAnd({"CT", "SB", "PR", "MA", "PC A"});
    // MD01 and MD13 skip "SB" but always ask for the priority channel of the channel's bank.
    QTest::newRow("MD01") << "MD01" << false << frameAnd({"CT", "PR", "MA", "PC A"});
    QTest::newRow("MD13") << "MD13" << false << frameAnd({"CT", "PR", "MA", "PC A"});
    // Search-type modes send "SQ", and add "SG" only while squelch is open.
    QTest::newRow("MD02 quiet") << "MD02" << false << frameAnd({"SQ"});
    QTest::newRow("MD02 reception") << "MD02" << true << frameAnd({"SQ", "SG"});
    QTest::newRow("MD03") << "MD03" << true << frameAnd({"SQ", "SG"});
    QTest::newRow("MD04") << "MD04" << false << frameAnd({"SQ"});
    QTest::newRow("MD05") << "MD05" << false << frameAnd({"SQ"});
    QTest::newRow("MD16") << "MD16" << true << frameAnd({"SQ", "SG"});
    QTest::newRow("MD06 reception") << "MD06" << true << frameAnd({"SQ", "SG"});
    // Even with squelch open, MD12 adds no "SG" after "SQ".
    QTest::newRow("MD12 reception: no second SG") << "MD12" << true << frameAnd({"SQ"});
    // MD09 opens with "IS" while MD10 opens with "IC". Both then send "DL", "IC", "SG" and "LO".
    QTest::newRow("MD09") << "MD09" << false << frameAnd({"IS", "DL", "IC", "SG", "LO"});
    QTest::newRow("MD10") << "MD10" << false << frameAnd({"IC", "DL", "IC", "SG", "LO"});
    // MD11 and MD14 send nothing beyond the frame.
    QTest::newRow("MD11") << "MD11" << false << kFrame;
    QTest::newRow("MD14") << "MD14" << false << kFrame;
}

void TestBc895Tick::commandOrder()
{
    QFETCH(QString, mode);
    QFETCH(bool, signal);
    QFETCH(QStringList, expected);
    f_.sim->update([&](sim::ScannerState& s) {
        s.mode = mode.toStdString();
        s.bc895.channel = 12;
        s.bc895.squelchOpen = signal;
    });
    QCOMPARE(f_.tick(), expected);

    // A limit box being typed in is not polled.
    Module1::LowerLimitEditing = true;
    // removeOne drops only the first match; the frame holds one "LL".
    expected.removeOne("LL");
    QCOMPARE(f_.tick(), expected);
    Module1::UpperLimitEditing = true;
    expected.removeOne("LU");
    QCOMPARE(f_.tick(), expected);
}

void TestBc895Tick::annunciators_data()
{
    // Scan Search Hold Trunk Auto Wx Priority Delay LO CtcssStat CTCSS MHZ Bank, then
    // the bank letters A to J: "1" shown, "0" hidden, "-" as it was.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("expected");
    // Reading MD00: Scan shown, Search and Hold hidden, Trunk shown, Auto left as it was, and so
    // on. The tail 1100000001 is banks A, B and J.
    QTest::newRow("MD00") << "MD00" << "1001-01111111 1100000001";
    // MD01 lights only letter A, the bank of channel 12, instead of the scanned banks.
    QTest::newRow("MD01") << "MD01" << "00-1-01111111 1000000000";
    QTest::newRow("MD13") << "MD13" << "00-1-01111111 1000000000";
    QTest::newRow("MD02") << "MD02" << "0100----000-- ----------";
    QTest::newRow("MD03") << "MD03" << "011-----000-- ----------";
    QTest::newRow("MD04") << "MD04" << "00---1--000-- ----------";
    QTest::newRow("MD05") << "MD05" << "001--1--000-- ----------";
    QTest::newRow("MD16") << "MD16" << "01--1---000-- ----------";
    QTest::newRow("MD06") << "MD06" << "01-1----000-- ----------";
    QTest::newRow("MD12") << "MD12" << "01-1----000-- ----------";
    QTest::newRow("MD09") << "MD09" << "1001---000001 1000000000";
    QTest::newRow("MD10") << "MD10" << "0011---000001 1000000000";
    QTest::newRow("MD11") << "MD11" << "--------0---- ----------";
}

// Each row runs twice, once from all labels shown and once from all hidden. A "-" position must
// come out 1 and then 0, which proves the tick leaves that label alone.
void TestBc895Tick::annunciators()
{
    QFETCH(QString, mode);
    QFETCH(QString, expected);
    f_.sim->update([&](sim::ScannerState& s) {
        busyScanner(s);
        s.mode = mode.toStdString();
    });
    Form4* f = form_;
    QList<QWidget*> labels = {f->Scan, f->Search, f->Hold, f->Trunk, f->Auto, f->Wx, f->Priority, f->Delay,
                              f->LO, f->CtcssStat, f->CTCSS, f->MHZ, f->Bank};
    for (QLabel* l : f->Bankltr)
        labels << l;
    for (bool before : {true, false}) {
        for (QWidget* w : labels)
            w->setVisible(before);
        f_.tick();
        QString actual;
        for (int i = 0; i < labels.size(); ++i) {
            // The 13 named labels come before the bank letters, so index 13 is where the expected
            // string's separating space goes.
            if (i == 13)
                actual += ' ';
            actual += labels[i]->isHidden() ? '0' : '1';
        }
        QString want = expected;
        want.replace('-', before ? '1' : '0');
        QCOMPARE(actual, want);
    }
}

void TestBc895Tick::autoStaysShown()
{
    // MD16 shows Auto. The later modes must not hide it again, including those whose rows mark
    // Auto as "-" or "0".
    f_.setMode("MD16");
    f_.tick();
    QVERIFY(!form_->Auto->isHidden());
    for (const char* m : {"MD00", "MD01", "MD02", "MD09", "MD11"}) {
        f_.setMode(m);
        f_.tick();
        QVERIFY2(!form_->Auto->isHidden(), m);
    }
}

void TestBc895Tick::sMeter_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("fromLit");     // bars 0-4 after a tick with all five shown before
    QTest::addColumn<QString>("fromDark");    // ... with all five hidden before
    // Levels 16 to 26 light one to four bars: 16 gives one, 18 two, 21 three, 24 four. No level
    // shown lights the fifth bar.
    QTest::newRow("13") << "013" << "00000" << "00000";
    // Levels 13 to 15 hide all five bars, from either starting state.
    QTest::newRow("15") << "015" << "00000" << "00000";
    QTest::newRow("16") << "016" << "10000" << "10000";
    QTest::newRow("17") << "017" << "10000" << "10000";
    QTest::newRow("18") << "018" << "11000" << "11000";
    QTest::newRow("20") << "020" << "11000" << "11000";
    QTest::newRow("21") << "021" << "11100" << "11100";
    QTest::newRow("23") << "023" << "11100" << "11100";
    QTest::newRow("24") << "024" << "11110" << "11110";
    QTest::newRow("26") << "026" << "11110" << "11110";
    // Levels 12 and 27, and a level that is not a number, leave every bar as it was, so the result
    // differs by the starting state.
    QTest::newRow("12 leaves the bars") << "012" << "11111" << "00000";
    QTest::newRow("27 leaves the bars") << "027" << "11111" << "00000";
    QTest::newRow("no number leaves the bars") << "1x5" << "11111" << "00000";
}

void TestBc895Tick::sMeter()
{
    QFETCH(QString, level);
    QFETCH(QString, fromLit);
    QFETCH(QString, fromDark);
    // Replaces the SG reply, putting the three-digit level at positions 2 to 4 just as the
    // simulated "S021" reply does.
    f_.sim->setReply("SG", ("S" + level + " F01465200").toStdString());
    // Lit first and then dark, matching the fromLit and fromDark columns.
    for (bool lit : {true, false}) {
        for (QFrame* bar : form_->Smeter)
            bar->setVisible(lit);
        f_.tick();
        const QString bars = shown({form_->Smeter[0], form_->Smeter[1], form_->Smeter[2], form_->Smeter[3], form_->Smeter[4]});
        QCOMPARE(bars, lit ? fromLit : fromDark);
    }
}

void TestBc895Tick::mute_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::addColumn<QString>("sent");    // the mute setting sent by the box, after "MU"
    // The tick sets the box from the reply. When the box's state changes, its own handler sends
    // the matching mute command, which lands right after "MU".
    QTest::newRow("MUN ticks the box") << "MUN" << false << true << "MUN";
    QTest::newRow("MUN on a ticked box") << "MUN" << true << true << "";
    QTest::newRow("MUA clears the box") << "MUA" << true << false << "MUA";
    // Any reply other than "MUN" counts as mute off.
    QTest::newRow("anything else clears it") << "MU?" << true << false << "MUA";
    QTest::newRow("off on a clear box") << "MUA" << false << false << "";
}

void TestBc895Tick::mute()
{
    QFETCH(QString, reply);
    QFETCH(bool, before);
    QFETCH(bool, after);
    QFETCH(QString, sent);
    form_->Check6->setChecked(before);
    f_.sim->setReply("MU", reply.toStdString());
    QStringList cmds = f_.tick();
    QCOMPARE(form_->Check6->isChecked(), after);
    const int mu = cmds.indexOf("MU");
    // With no change, the next command is the frame's "SG". For example, "MUN" on a clear box puts
    // "MUN" between "MU" and "SG".
    QCOMPARE(cmds.at(mu + 1), sent.isEmpty() ? QString("SG") : sent);
}

void TestBc895Tick::limits()
{
    f_.setMode("MD02");
    f_.sim->update([](sim::ScannerState& s) {
        s.bc895.lowerLimit = 1465200;
        s.bc895.upperLimit = 9560000;
    });
    f_.tick();
    // Limits are tenths of kHz shown in MHz with four decimals: 1465200 becomes "146.5200" and
    // 9560000 becomes "956.0000".
    QCOMPARE(form_->LLimit->text(), QString("146.5200"));
    QCOMPARE(form_->Ulimit->text(), QString("956.0000"));

    // While the user types in the lower box, it keeps the text; the upper one follows.
    Module1::LowerLimitEditing = true;
    // With the editing flag set, the tick neither polls nor writes the lower box, so the typed
    // "15" survives.
    form_->LLimit->setText("15");
    f_.sim->update([](sim::ScannerState& s) { s.bc895.upperLimit = 1740000; });
    f_.tick();
    QCOMPARE(form_->LLimit->text(), QString("15"));
    QCOMPARE(form_->Ulimit->text(), QString("174.0000"));

    // A reply without a number leaves the box.
    Module1::LowerLimitEditing = false;
    // Editing is off again, yet "NG" carries no number, so the box still keeps "15".
    f_.sim->setReply("LL", "NG");
    f_.tick();
    QCOMPARE(form_->LLimit->text(), QString("15"));
}

void TestBc895Tick::identityKept_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("ERR") << "ERR";
    QTest::newRow("FER") << "FER";
}

void TestBc895Tick::identityKept()
{
    QFETCH(QString, reply);
    // The tick must clear this flag even when the identity reply is an error.
    Module1::SwitchingScanners = true;
    Module1::SerialNumber = "0123456789";
    // An error reply to "SI" must not change the commands sent. The identity fields end up with
    // the BC895 names and "N/A", replacing the serial number set above.
    f_.sim->setReply("SI", reply.toStdString());
    f_.setMode("MD01");
    QCOMPARE(f_.tick(), frameAnd({"CT", "PR", "MA", "PC A"}));
    QCOMPARE(QStringList({Module1::Model, Module1::ModelName, Module1::SerialNumber, Module1::FirmwareVersion}),
             QStringList({"BC895", "BC895XLT", "N/A", "N/A"}));
    QVERIFY(!Module1::SwitchingScanners);
}

void TestBc895Tick::otherModeCodeChangesOnlyTheFrame()
{
    f_.setMode("MD01");
    f_.tick();
    const QString freq = form_->Frequency->text(), ch = form_->Channel->text();
    // MD14 sends only the frame. The mode caption and Module1::Mode take the new code, while the
    // frequency and channel keep what the MD01 tick showed.
    f_.sim->setReply("MD", "MD14");
    QCOMPARE(f_.tick(), kFrame);
    QCOMPARE(form_->mode->text(), QString("MD14"));
    QCOMPARE(Module1::Mode, QString("MD14"));
    QCOMPARE(form_->Frequency->text(), freq);
    QCOMPARE(form_->Channel->text(), ch);
    // An unknown code is still copied to the caption unchanged.
    f_.sim->setReply("MD", "XY");
    f_.tick();
    QCOMPARE(form_->mode->text(), QString("XY"));   // as it came
}

void TestBc895Tick::tickNeverStartsInsideATick()
{
    f_.setMode("MD01");
    // A timer event that falls into the tick's yield finds the tick running.
    int nested = 0;
    // A zero-delay timer fires the next time the event loop runs. The tick yields to the event
    // loop, so this call lands inside the running tick.
    QTimer::singleShot(0, form_, [&] { ++nested; form_->runTick(); });
    // The list holds a single frame, so the nested runTick sent nothing.
    QCOMPARE(f_.tick(), frameAnd({"CT", "PR", "MA", "PC A"}));
    QCOMPARE(nested, 1);
    // The guard is released once the outer tick ends; otherwise no later tick could run.
    QVERIFY(!form_->tickRunning());
}

void TestBc895Tick::channelNumberTagAndPriority_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("priorityChannel");   // of the channel's bank
    QTest::addColumn<QString>("rowFrequency");  // the channel's own grid row
    QTest::addColumn<QString>("rowTag");
    QTest::addColumn<QString>("channelText");
    QTest::addColumn<QString>("alpha");
    QTest::newRow("channel 12 with the tag of its row") << 12 << 1 << "146.5200" << "Fire" << "12" << "Fire";
    // When the channel is its bank's priority channel, the number is prefixed with "P" and two
    // spaces.
    QTest::newRow("the bank's priority channel") << 12 << 12 << "146.5200" << "Fire" << "P  12" << "Fire";
    // The tag is taken only when the channel's own grid row holds the frequency on display.
    QTest::newRow("row frequency differs: no tag") << 12 << 1 << "146.5300" << "Fire" << "12" << "";
    QTest::newRow("row without tag") << 12 << 1 << "146.5200" << "" << "12" << "";
    QTest::newRow("channel 7") << 7 << 7 << "146.5200" << "Ops" << "P  7" << "Ops";
}

void TestBc895Tick::channelNumberTagAndPriority()
{
    QFETCH(int, channel);
    QFETCH(int, priorityChannel);
    QFETCH(QString, rowFrequency);
    QFETCH(QString, rowTag);
    QFETCH(QString, channelText);
    QFETCH(QString, alpha);
    f_.sim->update([&](sim::ScannerState& s) {
        s.mode = "MD01";
        s.bc895.channel = channel;
        // Zero-based again: channel n is stored at index n - 1.
        s.bc895.channels[channel - 1].frequency = 1465200;
        // Index 0 is bank A, which holds both channel 7 and channel 12.
        s.bc895.priorityChannels[0] = priorityChannel;
    });
    // Another row holds the same frequency with a tag: it does not count.
    form_->MSFlexGrid1->setTextMatrix(40, 1, "146.5200");
    form_->MSFlexGrid1->setTextMatrix(40, 7, "Elsewhere");
    // The grid row number equals the channel number.
    form_->MSFlexGrid1->setTextMatrix(channel, 1, rowFrequency);
    form_->MSFlexGrid1->setTextMatrix(channel, 7, rowTag);
    f_.tick();
    QCOMPARE(form_->Channel->text(), channelText);
    QCOMPARE(form_->Alpha->text(), alpha);
    QCOMPARE(form_->Frequency->text(), QString("146.5200"));
}

void TestBc895Tick::bankOfTheChannel_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("letters");
    // Channels 30 and 31 sit on either side of the A/B boundary, and 300 is the last channel of J.
    QTest::newRow("30: A") << 30 << "A" << "1000000000";
    QTest::newRow("31: B") << 31 << "B" << "0100000000";
    QTest::newRow("300: J") << 300 << "J" << "0000000001";
}

void TestBc895Tick::bankOfTheChannel()
{
    QFETCH(int, channel);
    QFETCH(QString, letter);
    QFETCH(QString, letters);
    f_.sim->update([&](sim::ScannerState& s) {
        s.mode = "MD01";
        s.bc895.channel = channel;
        s.bc895.banks = "ABCDEFGHIJ";
    });
    for (QLabel* l : form_->Bankltr)
        l->setVisible(true);
    // Stopped on a channel, the tick asks for the priority channel of that channel's bank and
    // lights only that bank's letter.
    QVERIFY(f_.tick().contains("PC " + letter));
    QString actual;
    for (QLabel* l : form_->Bankltr)
        actual += l->isHidden() ? '0' : '1';
    QCOMPARE(actual, letters);

    // Scanning, the letters are the active banks; none active shows none.
    f_.sim->update([](sim::ScannerState& s) {
        s.mode = "MD00";
        // With an empty bank list while scanning, every letter goes dark.
        s.bc895.banks = "";
    });
    f_.tick();
    for (QLabel* l : form_->Bankltr)
        QVERIFY(l->isHidden());
}

void TestBc895Tick::noChannelOnDisplay()
{
    f_.sim->update([](sim::ScannerState& s) {
        busyScanner(s);
        s.mode = "MD01";
    });
    f_.tick();
    QCOMPARE(shown({form_->Trunk, form_->Delay, form_->LO, form_->CTCSS, form_->MHZ}), QString("11111"));
    f_.sim->update([](sim::ScannerState& s) {
        s.mode = "MD00";
        s.bc895.squelchOpen = false;
    });
    f_.tick();
    // MD00 with squelch closed counts as scanning. The frequency reads "Scanning", the channel and
    // tag are cleared, and the per-channel annunciators are hidden.
    QCOMPARE(form_->Frequency->text(), QString("Scanning"));
    QCOMPARE(form_->Channel->text(), QString());
    QCOMPARE(form_->Alpha->text(), QString());
    QCOMPARE(shown({form_->Trunk, form_->Delay, form_->LO, form_->CTCSS, form_->MHZ}), QString("00000"));
    QCOMPARE(shown({form_->Bankltr[0], form_->Bankltr[1], form_->Bankltr[9]}), QString("111"));   // still the active banks
}

void TestBc895Tick::tone()
{
    f_.sim->update([](sim::ScannerState& s) {
        s.mode = "MD01";
        s.bc895.channels[0].tone = 12;
        s.bc895.ctcss = true;
    });
    f_.tick();
    QCOMPARE(form_->CTCSS->text(), QString("100.0"));
    QVERIFY(!form_->CTCSS->isHidden() && !form_->CtcssStat->isHidden());

    // CTCSS off: the tone keeps what it showed, shown or not.
    f_.sim->update([](sim::ScannerState& s) { s.bc895.ctcss = false; s.bc895.channels[0].tone = 20; });
    f_.tick();
    QCOMPARE(form_->CTCSS->text(), QString("100.0"));
    QVERIFY(!form_->CTCSS->isHidden() && form_->CtcssStat->isHidden());
    // The tone label's visibility is left alone when CTCSS is off, so it stays hidden.
    form_->CTCSS->setVisible(false);
    f_.tick();
    QVERIFY(form_->CTCSS->isHidden());

    // Tone 00 is the empty entry; a tone number that is no number leaves the text.
    f_.sim->update([](sim::ScannerState& s) { s.bc895.ctcss = true; s.bc895.channels[0].tone = 0; });
    f_.tick();
    QCOMPARE(form_->CTCSS->text(), QString());
    form_->CTCSS->setText("x");
    // The tone field "N?" is not a number, so the text "x" and the label's visibility both stay.
    f_.sim->setReply("MA", "C001 F01465200 TF DF LF AF RF N?");
    f_.tick();
    QCOMPARE(form_->CTCSS->text(), QString("x"));
    QVERIFY(!form_->CTCSS->isHidden());
}

void TestBc895Tick::keyedNumberStaysOnChannelDisplay()
{
    f_.sim->update([](sim::ScannerState& s) {
        busyScanner(s);
        s.mode = "MD01";
    });
    form_->MSFlexGrid1->setTextMatrix(12, 1, "146.5200");
    form_->MSFlexGrid1->setTextMatrix(12, 7, "Fire");
    // A keyed number keeps the frequency text and suppresses the tag. The channel, annunciators
    // and tone are still updated.
    Module1::KeyEntry = true;
    form_->Frequency->setText("15");
    form_->Channel->setText("");
    f_.tick();
    QCOMPARE(form_->Frequency->text(), QString("15"));
    QCOMPARE(form_->Alpha->text(), QString());         // no tag while a number is keyed
    QCOMPARE(form_->Channel->text(), QString("12"));   // everything else follows
    QCOMPARE(shown({form_->Trunk, form_->Delay, form_->LO, form_->Priority}), QString("1111"));
    QCOMPARE(form_->CTCSS->text(), QString("100.0"));

    f_.sim->update([](sim::ScannerState& s) { s.mode = "MD00"; s.bc895.squelchOpen = false; });
    f_.tick();
    // Even the scanning text does not replace a keyed number until KeyEntry is cleared.
    QCOMPARE(form_->Frequency->text(), QString("15"));  // not "Scanning"
    Module1::KeyEntry = false;
    f_.tick();
    QCOMPARE(form_->Frequency->text(), QString("Scanning"));
}

void TestBc895Tick::hitsCountedOncePerReception()
{
    form_->MSFlexGrid1->setTextMatrix(5, 1, "146.5200");
    form_->MSFlexGrid1->setTextMatrix(5, 7, "Fire");
    f_.sim->update([](sim::ScannerState& s) {
        s.mode = "MD02";
        s.bc895.searchFrequency = 1465200;
        s.bc895.squelchOpen = true;
    });
    // Flipping squelch between ticks marks where one reception ends and the next begins.
    auto setSquelch = [&](bool open) { f_.sim->update([open](sim::ScannerState& s) { s.bc895.squelchOpen = open; }); };

    f_.tick();
    QCOMPARE(form_->List1->count(), 1);
    QString line = form_->List1->item(0)->text();
    // A hit line reads the frequency, " - ", a timestamp, " Hits: " and the count, with the grid
    // tag in parentheses when one exists.
    QVERIFY2(line.startsWith("146.5200 - ") && line.endsWith(" Hits: 1(Fire)"), qPrintable(line));
    QCOMPARE(form_->Frequency->text(), QString("146.5200"));
    QCOMPARE(form_->Alpha->text(), QString("Fire"));
    // Set by the first tick of a reception, so the next two ticks with squelch still open add
    // nothing.
    QVERIFY(Module1::HitCounted);
    f_.tick();   // the same reception
    f_.tick();
    QVERIFY(form_->List1->item(0)->text().endsWith(" Hits: 1(Fire)"));

    setSquelch(false);
    f_.tick();
    // A tick with squelch closed clears the flag, so the next opening counts again as hit 2 on the
    // same line.
    QVERIFY(!Module1::HitCounted);
    setSquelch(true);
    f_.tick();
    QCOMPARE(form_->List1->count(), 1);
    QVERIFY(form_->List1->item(0)->text().endsWith(" Hits: 2(Fire)"));

    // A frequency without a tag: its own line, without tag part, counted alike.
    f_.sim->update([](sim::ScannerState& s) { s.bc895.searchFrequency = 1551600; s.bc895.squelchOpen = false; });
    // The new frequency is first seen quiet. Two openings separated by a closed tick give "Hits:
    // 2" on a second line that has no tag part.
    f_.tick();
    setSquelch(true);
    f_.tick();
    setSquelch(false);
    f_.tick();
    setSquelch(true);
    f_.tick();
    QCOMPARE(form_->List1->count(), 2);
    line = form_->List1->item(1)->text();
    QVERIFY2(line.startsWith("155.1600 - ") && line.endsWith(" Hits: 2"), qPrintable(line));
}

void TestBc895Tick::hitLineMatchesTheFrequencyExactly()
{
    // A 46.52 MHz hit belongs to no "146.5200" line (the line's frequency field decides).
    form_->List1->addItem("146.5200 - 01/01/2026 10:00:00 Hits: 3");
    f_.sim->update([](sim::ScannerState& s) {
        s.mode = "MD02";
        // 465200 shows as "46.5200", with no leading digit.
        s.bc895.searchFrequency = 465200;
        s.bc895.squelchOpen = true;
    });
    f_.tick();
    QCOMPARE(form_->Frequency->text(), QString("46.5200"));
    QCOMPARE(form_->List1->count(), 2);
    QCOMPARE(form_->List1->item(0)->text(), QString("146.5200 - 01/01/2026 10:00:00 Hits: 3"));
    // The new line is appended after the existing one.
    QVERIFY(form_->List1->item(1)->text().startsWith("46.5200 - "));
    QVERIFY(form_->List1->item(1)->text().endsWith(" Hits: 1"));
}

void TestBc895Tick::md12ShowsButNeverLogs()
{
    form_->MSFlexGrid1->setTextMatrix(5, 1, "146.5200");
    form_->MSFlexGrid1->setTextMatrix(5, 7, "Fire");
    // Frequency text and HitCounted are preset. MD12 still shows the tag, but adds no line and
    // clears the flag.
    form_->Frequency->setText("146.5200");
    Module1::HitCounted = true;
    f_.sim->update([](sim::ScannerState& s) {
        s.mode = "MD12";
        s.bc895.searchFrequency = 1465200;
        s.bc895.squelchOpen = true;
    });
    f_.tick();
    QCOMPARE(form_->Frequency->text(), QString("146.5200"));
    QCOMPARE(form_->Alpha->text(), QString("Fire"));
    QCOMPARE(form_->List1->count(), 0);
    QVERIFY(!Module1::HitCounted);
}

void TestBc895Tick::skipFoundFrequencies()
{
    form_->chkSkip->setChecked(true);
    f_.sim->update([](sim::ScannerState& s) {
        s.mode = "MD02";
        s.bc895.searchFrequency = 1465200;
        s.bc895.squelchOpen = true;
    });
    // First tick of a new frequency: logged, not skipped.
    QVERIFY(!f_.tick().contains("KEY09"));
    // The next tick of the same reception finds it listed: the scanner searches on.
    QCOMPARE(f_.tick(), frameAnd({"SQ", "SG", "KEY09"}));
    QCOMPARE(f_.tick(), frameAnd({"SQ"}));   // no signal now: nothing sent
    // The display has moved on to the next frequency.
    QCOMPARE(form_->Frequency->text(), QString("146.5325"));

    // Without the box no skip.
    form_->chkSkip->setChecked(false);
    f_.sim->update([](sim::ScannerState& s) { s.bc895.searchFrequency = 1465200; s.bc895.squelchOpen = true; });
    // The first tick re-establishes the reception. Even with the frequency already listed, the
    // second sends no "KEY09".
    f_.tick();
    QVERIFY(!f_.tick().contains("KEY09"));
}

void TestBc895Tick::keyedNumberStopsSearchDisplay()
{
    f_.sim->update([](sim::ScannerState& s) {
        s.mode = "MD02";
        s.bc895.squelchOpen = true;
    });
    Module1::KeyEntry = true;
    form_->Frequency->setText("14");
    form_->Alpha->setText("kept");
    form_->Channel->setText("3");
    // A keyed number in a search mode stops everything after the frame: no "SQ", and no hit
    // handling.
    QCOMPARE(f_.tick(), kFrame);   // no squelch query, no hit handling
    QCOMPARE(form_->Frequency->text(), QString("14"));
    QCOMPARE(form_->Alpha->text(), QString("kept"));
    // The channel text is cleared, while the keyed frequency and the tag stay.
    QCOMPARE(form_->Channel->text(), QString());
    QVERIFY(!form_->Search->isHidden());
    QCOMPARE(form_->List1->count(), 0);
}

void TestBc895Tick::searchTagLagsOneTickOutsideAReception()
{
    form_->MSFlexGrid1->setTextMatrix(5, 1, "146.5200");
    form_->MSFlexGrid1->setTextMatrix(5, 7, "Fire");
    f_.sim->update([](sim::ScannerState& s) {
        s.mode = "MD02";
        s.bc895.searchFrequency = 1465200;
    });
    f_.tick();
    // Outside a reception the tag is looked up from the frequency text shown before the update.
    // The first tick looks up the opening text "Initializing", which has no tag.
    QCOMPARE(form_->Alpha->text(), QString());   // looked up on "Initializing"
    f_.sim->update([](sim::ScannerState& s) { s.bc895.searchFrequency = 1465325; });
    f_.tick();
    QCOMPARE(form_->Frequency->text(), QString("146.5325"));
    // "146.5200" was on display when this tick began, so its tag appears beside the new frequency.
    QCOMPARE(form_->Alpha->text(), QString("Fire"));   // the previous frequency's tag
    f_.tick();
    // One tick later the lookup uses "146.5325", which has no tag.
    QCOMPARE(form_->Alpha->text(), QString());
}

// The .moc include supplies the meta-object code that Q_OBJECT needs for a class declared in a
// .cpp file.
KELMORA_TEST_MAIN(TestBc895Tick)
#include "test_bc895_tick.moc"
