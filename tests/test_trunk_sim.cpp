// The simulated scanners' trunking modes: the ID fields stand where the
// consoles read them, the reports come in turn with the unasked lines where
// the loops read them, and "MD" leaves the mode when told to.
#include "support/testmain.h"

#include "state.h"

#include <QObject>

namespace {

// Sends one command to the reply function of the state's model and reads the bytes as Latin-1, so
// the scanner's 0xFE dash arrives as that single character.
QString ask(sim::ScannerState& s, const char* command)
{
    return QString::fromLatin1(QByteArray::fromStdString(s.model == sim::Model::BC895 ? sim::bc895Reply(s, command)
                                                                                      : sim::bc245Reply(s, command)));
}

// Sets up three talkgroups heard in turn: a decimal ID, an empty one the scanner reports as NONE,
// and an AFS ID.
sim::ScannerState scanner(sim::Model model, const char* mode)
{
    sim::ScannerState s;
    s.model = model;
    s.mode = mode;
    s.trunk.talkgroups = {"001234", "", "09-102"};
    return s;
}

const QString kFE = QString(QChar(0xFE));

} // namespace

class TestTrunkSim : public QObject {
    Q_OBJECT
private slots:
    void replyLayouts_data();
    void replyLayouts();
    void bc895ReportsInTurn();
    void bc895UnaskedLinesFollowTheModeReply();
    void bc245UnaskedLinesFollowIdn();
    void modeLeftAfterQueries();
    void keysMoveBetweenTrunkModes_data();
    void keysMoveBetweenTrunkModes();
};

// Each row sets the mode its reply depends on; outside the display or scan that reads IDs, IC
// answers NG.
void TestTrunkSim::replyLayouts_data()
{
    QTest::addColumn<bool>("bc245");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");
    QTest::newRow("895 IC: list 4, slot 5, ID 7-12") << false << "MD09" << "IC" << "IC A1 001234";
    QTest::newRow("895 IC outside the ID display") << false << "MD00" << "IC" << "NG";
    QTest::newRow("895 IS from 4") << false << "MD09" << "IS" << "IS A";
    QTest::newRow("895 SG: the control channel at 8-14") << false << "MD07" << "SG" << "S013 F08515125";
    QTest::newRow("895 IDN in MD07: ID 9-14") << false << "MD07" << "IDN" << "IDN ID: 001234";
    QTest::newRow("245 IC with the scanner's dash") << true << "MD11" << "IC" << "IC A1 09" + kFE + "102";
    QTest::newRow("245 IC outside the talkgroup scan") << true << "MD09" << "IC" << "NG";
    QTest::newRow("245 PI without a priority slot") << true << "MD11" << "PI A" << "NG";
    QTest::newRow("245 PI: list and slot 4-5") << true << "MD11" << "PI B" << "PI B0";
    QTest::newRow("245 WI: the control channel at 8-14") << true << "MD09" << "WI" << "W000 F08515125";
    QTest::newRow("245 first IDN: reports begin") << true << "MD09" << "IDN" << "OK";
}

void TestTrunkSim::replyLayouts()
{
    QFETCH(bool, bc245);
    QFETCH(QString, mode);
    QFETCH(QString, command);
    QFETCH(QString, reply);
    sim::ScannerState s = scanner(bc245 ? sim::Model::BC245 : sim::Model::BC895, mode.toLatin1().constData());
    // slotId gives the ID of the IC reply, in the model's own form.
    s.trunk.slotId = bc245 ? "09-102" : "001234";
    // The priority slots live in the talkgroup memory: bank 1 (trunking), list B, slot 10.
    s.talkgroups.priority.fill(0);
    // Only list B has a priority slot, so "PI A" gives NG and "PI B" gives B0, with slot 10
    // written as 0.
    s.talkgroups.priority[1] = 10;
    QCOMPARE(ask(s, command.toLatin1().constData()), reply);
}

void TestTrunkSim::bc895ReportsInTurn()
{
    // Each pass of the ID report loop ("IDN" ... "IDF") hears the next talkgroup.
    sim::ScannerState s = scanner(sim::Model::BC895, "MD07");
    QStringList heard;
    for (int pass = 0; pass < 4; ++pass) {
        heard << ask(s, "IDN");
        ask(s, "IDF");
    }
    // The empty second talkgroup reads NONE, and the fourth pass wraps round to the first.
    QCOMPARE(heard, QStringList({"IDN ID: 001234", "IDN ID: NONE", "IDN ID: 09-102", "IDN ID: 001234"}));
    QCOMPARE(ask(s, "KEY09"), QString("OK"));   // searches on, in the same mode
    QCOMPARE(QString::fromStdString(s.mode), QString("MD07"));
}

void TestTrunkSim::bc895UnaskedLinesFollowTheModeReply()
{
    sim::ScannerState s = scanner(sim::Model::BC895, "MD08");
    QCOMPARE(ask(s, "MD"), QString("MD08"));            // no reports yet
    // Once IDN has started them, unasked lines ride on each MD reply after a carriage return. A
    // heard ID comes with S, and the empty talkgroup comes with N and dashes; IDF stops them.
    QCOMPARE(ask(s, "IDN"), QString("OK"));
    QCOMPARE(ask(s, "MD"), QString("MD08\rID S 001234"));
    QCOMPARE(ask(s, "MD"), QString("MD08\rID N ------"));
    ask(s, "IDF");
    QCOMPARE(ask(s, "MD"), QString("MD08"));
}

void TestTrunkSim::bc245UnaskedLinesFollowIdn()
{
    sim::ScannerState s = scanner(sim::Model::BC245, "MD09");
    // The BC245XLT answers each IDN after the first with OK followed by the next ID line. The AFS
    // line carries the scanner's dash and a trailing blank, while the NONE line has no blank.
    QCOMPARE(ask(s, "IDN"), QString("OK"));   // reports begin: nothing heard yet
    QCOMPARE(ask(s, "IDN"), QString("OK\rID: 001234 "));
    QCOMPARE(ask(s, "IDN"), QString("OK\rID: NONE"));
    QCOMPARE(ask(s, "IDN"), "OK\rID: 09" + kFE + "102 ");
    s.mode = "MD11";
    QCOMPARE(ask(s, "IDN"), QString("OK"));   // no reports outside the talkgroup search
    ask(s, "IDF");
    s.mode = "MD09";
    // After IDF the reports start over, so the first IDN again answers OK alone.
    QCOMPARE(ask(s, "IDN"), QString("OK"));
}

void TestTrunkSim::modeLeftAfterQueries()
{
    for (sim::Model model : {sim::Model::BC895, sim::Model::BC245}) {
        sim::ScannerState s = scanner(model, "MD09");
        // With leaveAfterMd at 3, the third MD query already answers with the leaveTo mode, and
        // later queries keep it.
        s.trunk.leaveAfterMd = 3;
        s.trunk.leaveTo = "MD00";
        QCOMPARE(ask(s, "MD"), QString("MD09"));
        QCOMPARE(ask(s, "MD"), QString("MD09"));
        QCOMPARE(ask(s, "MD"), QString("MD00"));
        QCOMPARE(ask(s, "MD"), QString("MD00"));
    }
}

void TestTrunkSim::keysMoveBetweenTrunkModes_data()
{
    QTest::addColumn<bool>("bc245");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("after");
    // TRUNK enters trunking holding on the trunked bank (SCAN then scans it) and leaves it for the channels.
    QTest::newRow("895 TRUNK enters trunking") << false << "MD00" << "KEY13" << "MD10";
    QTest::newRow("895 TRUNK leaves trunking") << false << "MD07" << "KEY13" << "MD01";
    QTest::newRow("895 HOLD in the ID search") << false << "MD07" << "KEY07" << "MD08";
    QTest::newRow("895 HOLD again") << false << "MD08" << "KEY07" << "MD07";
    QTest::newRow("895 HOLD in the ID scan") << false << "MD09" << "KEY07" << "MD10";
    QTest::newRow("895 SRC from the ID scan") << false << "MD10" << "KEY09" << "MD07";
    // SRCH leaves the BC245XLT in its talkgroup search.
    QTest::newRow("245 SRCH in the talkgroup search") << true << "MD10" << "KEY09" << "MD10";
    QTest::newRow("245 SRCH from the talkgroup scan") << true << "MD17" << "KEY09" << "MD15";
    QTest::newRow("245 SCAN from the talkgroup search") << true << "MD09" << "KEY00" << "MD11";
}

void TestTrunkSim::keysMoveBetweenTrunkModes()
{
    QFETCH(bool, bc245);
    QFETCH(QString, mode);
    QFETCH(QString, key);
    QFETCH(QString, after);
    sim::ScannerState s = scanner(bc245 ? sim::Model::BC245 : sim::Model::BC895, mode.toLatin1().constData());
    // Each key command answers OK; the check is on the mode the key left in the state.
    QCOMPARE(ask(s, key.toLatin1().constData()), QString("OK"));
    QCOMPARE(QString::fromStdString(s.mode), after);
}

KELMORA_TEST_MAIN(TestTrunkSim)
#include "test_trunk_sim.moc"
