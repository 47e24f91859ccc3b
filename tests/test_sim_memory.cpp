// The simulated scanner's channel memory, driven through each model's
// command handler: the records it reads back at the positions the program
// cuts, what the write forms, the flags and the tone change, the trunk
// keying that marks a written channel trunked, the BC245XLT's system types,
// and the loader of a memory from a text file.
#include "channel_memory.h"
#include "state.h"

#include <QtTest>

// Lets sim::Model serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(sim::Model)

namespace {

using sim::Model;

// The state persists between calls to send, so a sequence of keys entered in one call affects a
// later call. Each command goes to the reply function of the model set in state.
struct Scanner {
    explicit Scanner(Model m) { state.model = m; }
    // Sends each command; returns the replies joined by "/".
    QString send(const QStringList& commands)
    {
        QStringList replies;
        for (const QString& c : commands) {
            const std::string cmd = c.toStdString();
            replies << QString::fromStdString(state.model == Model::BC245 ? sim::bc245Reply(state, cmd)
                                                                          : sim::bc895Reply(state, cmd));
        }
        return replies.join(QLatin1Char('/'));
    }
    // Pads the channel to three digits, so 7 gives "PM007"; the PM command with only a channel
    // number is what reads a record back.
    QString record(int ch) { return send({QStringLiteral("PM%1").arg(ch, 3, 10, QLatin1Char('0'))}); }
    sim::ScannerState state;
};

} // namespace

class TestSimMemory : public QObject {
    Q_OBJECT
private slots:
    void writeAndReadBack_data();
    void writeAndReadBack();
    void trunkKeying_data();
    void trunkKeying();
    void systemTypes();
    void loader();
    void loaderRefuses_data();
    void loaderRefuses();
};

void TestSimMemory::writeAndReadBack_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("replies");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("record");

    // Each row is added once for each model, with the model's tag in the row name, so both
    // handlers must give the same results.
    for (Model m : {Model::BC895, Model::BC245}) {
        const char* tag = m == Model::BC245 ? "BC245" : "BC895";
        // In the record, DLN turns the D flag to N, LON the L flag and ARN the R flag, and CS38
        // sets the N field to 38; T and A stay F.
        QTest::addRow("%s every setting", tag)
            << m << QStringList{"PM123 04601250", "MA123", "DLN", "LON", "ARN", "CS38"} << "OK/OK/OK/OK/OK/OK"
            << 123 << "C123 F04601250 TF DN LN AF RN N38";
        // MA007 alone gives channel 7 a record with a zero frequency; each flag set and then
        // cleared ends at F, and CS00 ends at N00.
        QTest::addRow("%s settings off again", tag)
            << m << QStringList{"MA007", "DLN", "DLF", "LON", "LOF", "ARN", "ARF", "CS12", "CS00"}
            << "OK/OK/OK/OK/OK/OK/OK/OK/OK" << 7 << "C007 F00000000 TF DF LF AF RF N00";
        // PM301 and PM000 give NG because the channel is out of range. A two-digit channel, a
        // seven-digit frequency, tone 39 and a one-digit tone give ERR, and channel 1 stays empty.
        QTest::addRow("%s refused forms", tag)
            << m << QStringList{"PM301", "PM000 01465200", "PM12 1465200", "PM001 1465200", "MA001", "CS39", "CS1"}
            << "NG/NG/ERR/ERR/OK/ERR/ERR" << 1 << "C001 F00000000 TF DF LF AF RF N00";
        QTest::addRow("%s last channel", tag)
            << m << QStringList{"PM300 12999999", "MA300", "CS01"} << "OK/OK/OK" << 300
            << "C300 F12999999 TF DF LF AF RF N01";
    }
}

void TestSimMemory::writeAndReadBack()
{
    QFETCH(Model, model);
    QFETCH(QStringList, commands);
    QFETCH(int, channel);
    Scanner s(model);
    // Both channel arrays are emptied, so the rows do not depend on what a fresh state holds.
    s.state.bc895.channels = {};
    s.state.bc245.channels = {};
    QFETCH(QString, replies);
    QCOMPARE(s.send(commands), replies);
    QFETCH(QString, record);
    QCOMPARE(s.record(channel), record);
}

void TestSimMemory::trunkKeying_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("replies");
    QTest::addColumn<QString>("trunked");   // channels 1, 31, 271 as "T" or "-"

    // Bank A holds channel 1 and bank J holds channel 271, so banks are runs of 30 channels; the
    // BC895 picks its bank with KEY21 and a letter.
    QTest::newRow("BC895 bank A") << Model::BC895
                                  << QStringList{"KEY13H", "KEY21 A", "KEY04", "PM001 01465200", "KEY13"}
                                  << "OK/OK/OK/OK/OK" << "T--";
    QTest::newRow("BC895 bank J") << Model::BC895
                                  << QStringList{"KEY13H", "KEY21 J", "KEY04", "PM271 01465200", "KEY13"}
                                  << "OK/OK/OK/OK/OK" << "--T";
    // The BC245 picks its bank with KEY02 and a number, where bank 1 corresponds to bank A on the
    // BC895.
    QTest::newRow("BC245 bank 1") << Model::BC245
                                  << QStringList{"KEY13H", "KEY02 1", "KEY04", "PM001 01465200", "KEY13"}
                                  << "OK/OK/OK/OK/OK" << "T--";
    QTest::newRow("BC245 bank 10") << Model::BC245
                                   << QStringList{"KEY13H", "KEY02 10", "KEY04", "PM271 01465200", "KEY13"}
                                   << "OK/OK/OK/OK/OK" << "--T";
    // A write in another bank than the one keyed stores nothing.
    QTest::newRow("wrong bank") << Model::BC245
                                << QStringList{"KEY13H", "KEY02 2", "KEY04", "PM001 01465200", "PM031 01465200"}
                                << "OK/OK/OK/ERR/OK" << "-T-";
    // After "KEY13" (or without the keys) a write is a conventional channel.
    QTest::newRow("after KEY13") << Model::BC895
                                 << QStringList{"KEY13H", "KEY21 A", "KEY04", "KEY13", "PM001 01465200"}
                                 << "OK/OK/OK/OK/OK" << "---";
    // Without KEY04 the write is stored as a conventional channel.
    QTest::newRow("no KEY04") << Model::BC245 << QStringList{"KEY13H", "KEY02 1", "PM001 01465200"}
                              << "OK/OK/OK" << "---";
}

void TestSimMemory::trunkKeying()
{
    QFETCH(Model, model);
    Scanner s(model);
    // Each checked channel first gets a plain frequency, so it has a record to be marked or left
    // alone.
    for (int ch : {1, 31, 271})
        s.send({QStringLiteral("PM%1 01000000").arg(ch, 3, 10, QLatin1Char('0'))});
    QFETCH(QStringList, commands);
    QFETCH(QString, replies);
    QCOMPARE(s.send(commands), replies);
    QString marks;
    for (int ch : {1, 31, 271})
        marks += s.record(ch).mid(15, 2) == QLatin1String("TN") ? QLatin1Char('T') : QLatin1Char('-');
    QFETCH(QString, trunked);
    QCOMPARE(marks, trunked);
}

void TestSimMemory::systemTypes()
{
    Scanner s(Model::BC245);
    // "TB" names the bank being programmed and its type.
    QCOMPARE(s.send({"TB"}), QStringLiteral("NG"));
    QCOMPARE(s.send({"KEY13H", "KEY02 3", "KEY04", "TB"}), QStringLiteral("OK/OK/OK/TB C TYPE1"));
    // Keying a bank for programming also changes the scanner's mode to MD06.
    QCOMPARE(s.state.mode, std::string("MD06"));
    // TR C sets system index 2 (A is 0); type 4 is reported as E2-UHF, base 04060125 is stored as
    // 4060125 and step 0005 as 5.
    QCOMPARE(s.send({"KEY13", "TR C 4 04060125 0005", "KEY13H", "KEY02 3", "TB"}),
             QStringLiteral("OK/OK/OK/OK/TB C E2-UHF"));
    QCOMPARE(s.state.memory.systems[2].base, 4060125L);
    QCOMPARE(s.state.memory.systems[2].step, 5);
    // Type 6 takes no base and no step; "KEY02 0" reaches bank J.
    QCOMPARE(s.send({"TR J 6", "KEY13H", "KEY02 0", "TB"}), QStringLiteral("OK/OK/OK/TB J EDACS"));
    // Malformed: no type, type 0, the base frequency missing or where none belongs.
    QCOMPARE(s.send({"TR A 0", "TR  1", "TR A 4  0005", "TR A 1 04060125 0005", "TR K 1"}),
             QStringLiteral("ERR/ERR/ERR/ERR/ERR"));
}

void TestSimMemory::loader()
{
    sim::ScannerState st;
    // Index 199 is channel 200, which the file below does not list.
    st.bc245.channels[199].frequency = 1234;   // not listed: emptied
    std::string error;
    // Lines hold a channel, a frequency in MHz, flags or "-", and a tone; "bank" lines hold a
    // letter, a type, and for type 4 a base and a step. "#" begins a comment.
    QVERIFY(sim::loadMemory(st,
                            "# comment\n"
                            "  3  460.1250  TL  0   # trunked, locked out\n"
                            "12 162.4 DLR 1\n"
                            "\n"
                            "bank B 4 406.0125 0125\n"
                            "bank J 6\n",
                            &error));
    // Each model's handler must read the loaded memory the same way, so one load serves both
    // models.
    for (Model m : {Model::BC895, Model::BC245}) {
        st.model = m;
        // "TL" sets T and L, and 460.1250 is written as F04601250.
        QCOMPARE(sim::channelRecord(st, 3), std::string("C003 F04601250 TN DF LN AF RF N00"));
        QCOMPARE(sim::channelRecord(st, 12), std::string("C012 F01624000 TF DN LN AF RN N01"));
        QCOMPARE(sim::channelRecord(st, 200), std::string("C200 F00000000 TF DF LF AF RF N00"));
    }
    // Bank B is systems[1]; step "0125" is stored as 125.
    QCOMPARE(st.memory.systems[1].type, 4);
    QCOMPARE(st.memory.systems[1].base, 4060125L);
    QCOMPARE(st.memory.systems[1].step, 125);
    QCOMPARE(st.memory.systems[9].type, 6);
    // Bank A is not listed and keeps type 1, the type TB reported for an unprogrammed bank.
    QCOMPARE(st.memory.systems[0].type, 1);
}

void TestSimMemory::loaderRefuses_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("channel 0") << "0 146.52 - 0";
    QTest::newRow("channel 301") << "301 146.52 - 0";
    QTest::newRow("no tone") << "1 146.52 -";
    QTest::newRow("tone 39") << "1 146.52 - 39";
    QTest::newRow("unknown flag") << "1 146.52 X 0";
    QTest::newRow("frequency") << "1 146,52 - 0";
    QTest::newRow("extra field") << "1 146.52 - 0 9";
    QTest::newRow("bank letter") << "bank K 1";
    QTest::newRow("bank step missing") << "bank A 4 406.0125";
}

void TestSimMemory::loaderRefuses()
{
    QFETCH(QString, line);
    sim::ScannerState st;
    st.bc895.channels[0].frequency = 42;
    std::string error;
    // A good line comes before the bad one, so a refusal must also undo changes already made by
    // the good line. The error is the bad line's own text, and channel 1 keeps its 42, although a
    // successful load would have emptied the unlisted channel.
    QVERIFY(!sim::loadMemory(st, "2 146.52 - 0\n" + line.toStdString() + "\n", &error));
    QCOMPARE(QString::fromStdString(error), line);
    QCOMPARE(st.bc895.channels[0].frequency, 42L);   // nothing of a refused file is kept
}

QTEST_GUILESS_MAIN(TestSimMemory)
#include "test_sim_memory.moc"
