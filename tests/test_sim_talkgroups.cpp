// The simulated BC245XLT's talkgroup memory, driven through its command
// handler: which banks TRUNK and MAN start and hold, the ID slots read and
// written in both ID forms, the refused IDs, the priority slots, and the
// fleet map blocks.
#include "state.h"

#include <QtTest>

namespace {

// "~" stands for the byte 0xFE, the scanner's "-".
QString shown(const std::string& reply)
{
    QString out = QString::fromLatin1(reply.data(), qsizetype(reply.size()));
    out.replace(QChar(0xFE), QLatin1Char('~'));
    return out;
}

struct Scanner {
    // Banks given by letter are trunked (one trunked channel each); those in
    // `edacs` are EDACS banks.
    Scanner(const std::string& trunked, const std::string& edacs = std::string())
    {
        state.bc245.channels = {};
        state.talkgroups.ids = {};
        state.talkgroups.priority = {};
        for (char b : trunked)
            state.bc245.channels[size_t(30 * (b - 'A') + 5)].trunked = true;
        for (char b : edacs)
            state.memory.systems[size_t(b - 'A')].type = 6;
    }
    // Sends each command; the replies joined by "/".
    QString send(const QStringList& commands)
    {
        QStringList replies;
        for (const QString& c : commands)
            replies << shown(sim::bc245Reply(state, c.toStdString()));
        return replies.join(QLatin1Char('/'));
    }
    sim::ScannerState state;
};

} // namespace

class TestSimTalkgroups : public QObject {
    Q_OBJECT
private slots:
    void trunking_data();
    void trunking();
    void idSlots_data();
    void idSlots();
    void fleetMap_data();
    void fleetMap();
};

void TestSimTalkgroups::trunking_data()
{
    QTest::addColumn<QString>("trunked");
    QTest::addColumn<QString>("edacs");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("after");

    // The sequence that starts a bank: its letter, TRUNK twice, MAN.
    const QStringList startB{"SB B", "KEY13", "KEY13", "KEY01", "MD"};
    QTest::newRow("trunked bank held") << "B" << "" << "MD11" << startB << "OK/OK/OK/OK/MD12";
    QTest::newRow("EDACS bank held") << "AB" << "B" << "MD11" << startB << "OK/OK/OK/OK/MD18";
    // Not trunking at first: the two TRUNK presses leave the scanner conventional.
    QTest::newRow("started conventional") << "B" << "" << "MD00" << startB << "OK/OK/OK/OK/MD01";
    // Nothing to hold on a conventional bank; TRUNK then scans again.
    QTest::newRow("conventional bank") << "A" << "" << "MD12" << startB + QStringList{"KEY13", "MD"}
                                       << "OK/OK/OK/OK/MD01/OK/MD11";
    QTest::newRow("no trunked bank at all") << "" << "" << "MD00" << QStringList{"KEY13", "MD"} << "OK/MD00";
    QTest::newRow("TRUNK held still programs") << "" << "" << "MD00" << QStringList{"KEY13H", "MD"} << "OK/MD08";
    QTest::newRow("active banks restored") << "B" << "" << "MD11" << startB + QStringList{"SB ABJ", "SB"}
                                           << "OK/OK/OK/OK/MD12/OK/SB ABJ";
}

void TestSimTalkgroups::trunking()
{
    QFETCH(QString, trunked);
    QFETCH(QString, edacs);
    QFETCH(QString, mode);
    QFETCH(QStringList, commands);
    Scanner s(trunked.toStdString(), edacs.toStdString());
    s.state.mode = mode.toStdString();
    QTEST(s.send(commands), "after");
}

void TestSimTalkgroups::idSlots_data()
{
    QTest::addColumn<bool>("edacs");
    QTest::addColumn<bool>("decimal");   // EDACS decimal mode ("AF") on
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("replies");

    // Bank B is held (see trunking()): every slot command works on it.
    QTest::newRow("decimal IDs") << false << false
                                 << QStringList{"IC A1 001234", "IC A1", "IC J0 65535", "IC J0", "IC C5"}
                                 << "OK/IC A1 001234/OK/IC J0 065535/IC C5 ~~~~~";
    QTest::newRow("emptied") << false << false << QStringList{"IC A1 001234", "IC A1 000000", "IC A1"}
                             << "OK/OK/IC A1 ~~~~~";
    QTest::newRow("refused IDs") << false << false
                                 << QStringList{"IC A1 65536", "IC A1 ", "IC A1 02-054", "IC A1 12a", "IC A1 1234567",
                                                "IC K1 1", "IC A1x1"}
                                 << "ERR/ERR/ERR/ERR/ERR/ERR/ERR";
    QTest::newRow("EDACS forms") << true << false
                                 << QStringList{"IC A1 02-054", "IC A1", "IC A2 300", "IC A2", "IC A3 2048",
                                                "IC A3 16-000", "IC A3 02-058"}
                                 << "OK/IC A1 02~054/OK/IC A2 02~054/ERR/ERR/ERR";
    QTest::newRow("EDACS decimal mode") << true << true << QStringList{"IC A1 02-054", "IC A1", "IC A2 15-157", "IC A2"}
                                        << "OK/IC A1 000300/OK/IC A2 002047";
    QTest::newRow("priority") << false << false
                              << QStringList{"PI A", "PI A0", "PI A", "PI A3", "PI A", "PI B", "PI K", "PI K1"}
                              << "NG/OK/PI A0/OK/PI A3/NG/ERR/ERR";
}

void TestSimTalkgroups::idSlots()
{
    QFETCH(bool, edacs);
    QFETCH(bool, decimal);
    QFETCH(QStringList, commands);
    Scanner s("B", edacs ? "B" : "");
    s.state.bc245.edacsDecimal = decimal;
    s.state.mode = "MD11";
    QCOMPARE(s.send({"SB B", "KEY13", "KEY13", "KEY01", "MD"}), QString(edacs ? "OK/OK/OK/OK/MD18" : "OK/OK/OK/OK/MD12"));
    QTEST(s.send(commands), "replies");
    // The slots written are bank B's, none of bank A's.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(s.state.talkgroups.ids[size_t(i)], 0);

    // Out of trunking the reads find nothing and the writes are refused.
    s.state.mode = "MD00";
    QCOMPARE(s.send({"IC A1", "IC A1 001234", "PI A", "PI A1"}), QStringLiteral("NG/ERR/NG/ERR"));
}

void TestSimTalkgroups::fleetMap_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("replies");
    QTest::addColumn<QString>("mapOfB");   // bank B's eight size codes, "." for never set

    QTest::newRow("two blocks") << QStringList{"TR B 1", "FB B 0 11", "FB B 7 04"} << "OK/OK/OK" << "11......04";
    QTest::newRow("refused forms")
        << QStringList{"FB B 8 11", "FB B 0 15", "FB K 0 11", "FB B 0 1", "FB B 0 111", "FB B 0 1a"}
        << "ERR/ERR/ERR/ERR/ERR/ERR" << "........";
    QTest::newRow("not type 1") << QStringList{"TR B 6", "FB B 0 11", "TR B 1", "FB B 1 14"} << "OK/ERR/OK/OK"
                                << ".14......";
}

void TestSimTalkgroups::fleetMap()
{
    QFETCH(QStringList, commands);
    Scanner s("");
    QTEST(s.send(commands), "replies");
    QString map;
    for (int code : s.state.talkgroups.fleetMap[1])
        map += code < 0 ? QStringLiteral(".") : QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
    QTEST(map, "mapOfB");
}

QTEST_GUILESS_MAIN(TestSimTalkgroups)
#include "test_sim_talkgroups.moc"
