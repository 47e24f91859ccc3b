// The simulated BC245XLT: its replies carry each field at the position the
// console reads, and its keys and set commands change what it reports next.
#include "support/testmain.h"

#include "state.h"

#include <QObject>

namespace {

// Hands one command to the simulator's BC245 reply function, which may change s as the scanner
// would, and returns the reply as a QString.
QString ask(sim::ScannerState& s, const char* command)
{
    return QString::fromStdString(sim::bc245Reply(s, command));
}

} // namespace

class TestBc245Sim : public QObject {
    Q_OBJECT
private slots:
    void replyLayouts_data();
    void replyLayouts();
    void onOffSettings_data();
    void onOffSettings();
    void bankAndListSets_data();
    void bankAndListSets();
    void keysChangeTheMode_data();
    void keysChangeTheMode();
    void keyedNumbers();
};

void TestBc245Sim::replyLayouts_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");
    // Row names give the one-based positions the console reads: in "C001 F01465200" positions 2-4
    // hold 001 and 8-14 hold 1465200.
    QTest::newRow("identity") << "SI" << "SI BC245XLT,0123456789,105";
    QTest::newRow("mode") << "MD" << "MD00";
    QTest::newRow("channel: 2-4, 8-14, 16-17, 19-20, 22-23, 32-33") << "MA" << "C001 F01465200 TF DF LF AF RF N00";
    QTest::newRow("frequency: 8-14") << "WI" << "W000 F01465200";
    QTest::newRow("lower limit: 4-10") << "LL" << "LL01440000";
    QTest::newRow("upper limit") << "LU" << "LU01480000";
    // Bank B is index 1, whose priority channel the test sets to 31 before asking.
    QTest::newRow("priority channel: 5-7") << "PC B" << "PC B031";
    QTest::newRow("banks from 4") << "SB" << "SB ABCDEFGHIJ";
    QTest::newRow("scan lists from 4") << "IS" << "IS A";
    // A closed squelch answers a lone dash.
    QTest::newRow("squelch closed") << "SQ" << "-";
    QTest::newRow("lockout") << "LO" << "LOF";
    QTest::newRow("priority") << "PR" << "PRF";
    QTest::newRow("delay") << "DL" << "DLF";
    QTest::newRow("light") << "LT" << "LTF";
    // K lies past bank J, so the query is refused.
    QTest::newRow("bad bank letter") << "PC K" << "ERR";
}

void TestBc245Sim::replyLayouts()
{
    QFETCH(QString, command);
    QFETCH(QString, reply);
    sim::ScannerState s;
    // All other fields keep their defaults, so the rows show the default state.
    s.bc245.priorityChannel[1] = 31;
    QCOMPARE(ask(s, command.toLatin1().constData()), reply);
}

void TestBc245Sim::onOffSettings_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("offForm");
    // Each of these is switched with N and F; MU alone is switched off with A.
    for (const char* l : {"FI", "BT", "AT", "AL", "AF", "TD", "LT"})
        QTest::newRow(l) << l << "F";
    QTest::newRow("MU is switched off by MUA") << "MU" << "A";
}

void TestBc245Sim::onOffSettings()
{
    QFETCH(QString, letters);
    QFETCH(QString, offForm);
    sim::ScannerState s;
    const QByteArray l = letters.toLatin1();
    // Switch on, read back, switch off, read back: every set answers OK and every read names the
    // current form.
    QCOMPARE(ask(s, l + "N"), QString("OK"));
    QCOMPARE(ask(s, l), letters + "N");
    QCOMPARE(ask(s, l + offForm.toLatin1()), QString("OK"));
    QCOMPARE(ask(s, l), letters + offForm);
}

void TestBc245Sim::bankAndListSets_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("banks");
    QTest::newRow("set") << "SB AE" << "OK" << "AE";
    // The scanner sorts the letters and drops repeats: ECAC is kept as ACE.
    QTest::newRow("unsorted, letters kept once") << "SB ECAC" << "OK" << "ACE";
    // A refused set leaves the default of all ten banks.
    QTest::newRow("no blank") << "SBC" << "ERR" << "ABCDEFGHIJ";
    QTest::newRow("none left on") << "SB " << "ERR" << "ABCDEFGHIJ";
    QTest::newRow("not a bank") << "SB AK" << "ERR" << "ABCDEFGHIJ";
}

void TestBc245Sim::bankAndListSets()
{
    QFETCH(QString, command);
    QFETCH(QString, reply);
    QFETCH(QString, banks);
    sim::ScannerState s;
    QCOMPARE(ask(s, command.toLatin1().constData()), reply);
    QCOMPARE(ask(s, "SB"), "SB " + banks);
    // The same argument is sent as an IS set; a refused one leaves the scan lists at their default
    // A.
    QCOMPARE(ask(s, ("IS" + command.mid(2)).toLatin1().constData()), reply);
    QCOMPARE(ask(s, "IS"), "IS " + (reply == "OK" ? banks : QString("A")));
}

void TestBc245Sim::keysChangeTheMode_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("SCAN") << "MD02" << "KEY00" << "MD00";
    // SCAN from MD16 moves to MD17 rather than MD00.
    QTest::newRow("SCAN in a second-of-pair trunk mode") << "MD16" << "KEY00" << "MD17";
    QTest::newRow("MAN") << "MD00" << "KEY01" << "MD01";
    QTest::newRow("SRCH") << "MD00" << "KEY09" << "MD02";
    QTest::newRow("HOLD on a search") << "MD02" << "KEY07" << "MD03";
    // HOLD toggles a search between MD02 and MD03.
    QTest::newRow("HOLD again") << "MD03" << "KEY07" << "MD02";
    QTest::newRow("SVC") << "MD00" << "KEY10" << "MD04";
    QTest::newRow("TRNK") << "MD00" << "KEY13" << "MD11";
    QTest::newRow("TRNK held") << "MD00" << "KEY13H" << "MD08";
    QTest::newRow("the light key leaves the mode") << "MD01" << "KEY14" << "MD01";
}

void TestBc245Sim::keysChangeTheMode()
{
    QFETCH(QString, from);
    QFETCH(QString, key);
    QFETCH(QString, to);
    sim::ScannerState s;
    s.mode = from.toStdString();
    // Every key is answered OK, whatever mode it leads to.
    QCOMPARE(ask(s, key.toLatin1().constData()), QString("OK"));
    QCOMPARE(QString::fromStdString(s.mode), to);
}

void TestBc245Sim::keyedNumbers()
{
    sim::ScannerState s;
    s.mode = "MD02";
    // Keyed in a search: 1, 5, 5, the separator and 3, building 155.3.
    for (const char* k : {"KEY02 1", "KEY02 5", "KEY02 5", "KEY03", "KEY02 3"})
        QCOMPARE(ask(s, k), QString("OK"));
    QCOMPARE(ask(s, "KEY03"), QString("ERR"));   // one separator to a number
    // E ends the entry and holds the search at 155.3, which WI reports as F01553000.
    QCOMPARE(ask(s, "KEY04"), QString("OK"));
    QCOMPARE(QString::fromStdString(s.mode), QString("MD03"));
    QCOMPARE(ask(s, "WI"), QString("W000 F01553000"));
    // The squelch stays closed after the jump.
    QCOMPARE(ask(s, "SQ"), QString("-"));

    // From a scan, 3 and 1 then MAN select channel 031, read at positions 2-4 of the MA reply.
    s.mode = "MD00";
    ask(s, "KEY02 3");
    ask(s, "KEY02 1");
    ask(s, "KEY01");   // a channel number and MAN
    QCOMPARE(QString::fromStdString(s.mode), QString("MD01"));
    QCOMPARE(ask(s, "MA").mid(1, 3), QString("031"));
    ask(s, "KEY06");   // L/O on the channel held
    QCOMPARE(ask(s, "LO"), QString("LON"));
    // PRI switches priority on.
    ask(s, "KEY05");
    QCOMPARE(ask(s, "PR"), QString("PRN"));
}

KELMORA_TEST_MAIN(TestBc245Sim)
#include "test_bc245_sim.moc"
