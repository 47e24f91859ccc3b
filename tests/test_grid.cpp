// The grid layer, the grid layouts and tone table, and the search hit lines
// both consoles share.
#include "support/testmain.h"

#include "console/channeldisplay.h"
#include "widgets/flexgrid.h"
#include "console/gridlayout.h"
#include "console/searchhits.h"
#include "link/module1.h"

#include <QListWidget>
#include <QSignalSpy>

class TestGrid : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test, so shared Module1 state such as HitCounted starts fresh
    // every time.
    void init() { Module1::ResetState(); }
    void currentCellRaisesRowColChangeAtOnce();
    void keysAndClicks();
    void layout_data();
    void layout();
    void toneTable();
    void channelReplyTexts_data();
    void channelReplyTexts();
    void tagLookups();
    void hitCount_data();
    void hitCount();
    void hitsCountedOncePerReception();
    void hitMatchesFrequencyFieldExactly();
};

void TestGrid::currentCellRaisesRowColChangeAtOnce()
{
    // The channel grid's shape: row 0 plus 300 channel rows, eight columns.
    MSFlexGrid g(301, 8);
    int raised = 0;
    int rowSeen = -1;
    connect(&g, &MSFlexGrid::RowColChange, [&] { ++raised; rowSeen = g.Row(); });
    QVERIFY(g.setRow(12));
    QCOMPARE(raised, 1);          // before the setting step returned
    QCOMPARE(rowSeen, 12);
    QVERIFY(g.setRow(12));        // no change, no event
    QVERIFY(g.setCol(0));
    QCOMPARE(raised, 2);
    // 301 is one past the last row.
    QVERIFY(!g.setRow(301));      // outside the grid: refused, nothing moves
    QVERIFY(!g.setCol(-1));
    QCOMPARE(g.Row(), 12);
    QCOMPARE(raised, 2);
    // Writing a cell by position neither moves the current cell nor raises RowColChange.
    QVERIFY(g.setTextMatrix(5, 7, "Tag"));
    QCOMPARE(g.TextMatrix(5, 7), QString("Tag"));
    QCOMPARE(g.Row(), 12);
    QCOMPARE(raised, 2);
    // setText writes into the current cell, here row 12, column 0.
    g.setText("12");
    QCOMPARE(g.TextMatrix(12, 0), QString("12"));
    // Column 8 is outside an eight-column grid, so the write is refused.
    QVERIFY(!g.setTextMatrix(0, 8, "x"));
    g.setColWidth(5, 0);
    QCOMPARE(g.ColWidth(5), 0);
    QVERIFY(g.isColumnHidden(4));
    QVERIFY(!g.SetFocus());       // the window is not shown
}

void TestGrid::keysAndClicks()
{
    MSFlexGrid g(31, 8);
    g.resize(600, 300);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g, 60000));   // a hang guard only
    QList<int> typed;
    // The key code arrives by reference, so a handler could change it.
    connect(&g, &MSFlexGrid::KeyPress, [&](int& k) { typed << k; });
    int raised = 0;
    connect(&g, &MSFlexGrid::RowColChange, [&] { ++raised; });
    int dbl = 0;
    connect(&g, &MSFlexGrid::DblClick, [&] { ++dbl; });
    g.setRow(3);
    g.setCol(1);
    // Clears the events raised by the two setters above, so only the arrow keys are counted.
    raised = 0;
    QTest::keyClick(&g, Qt::Key_Down);
    QTest::keyClick(&g, Qt::Key_Right);
    QCOMPARE(g.Row(), 4);
    QCOMPARE(g.Col(), 2);
    QCOMPARE(raised, 2);
    QVERIFY(typed.isEmpty());      // arrow keys move without KeyPress
    QTest::keyClicks(&g, "1.");
    QTest::keyClick(&g, Qt::Key_Return);
    QTest::keyClick(&g, Qt::Key_Backspace);
    // Return and Backspace arrive as character codes 13 and 8, not as Qt key values.
    QCOMPARE(typed, (QList<int>{'1', '.', 13, 8}));
    const QRect cell = g.visualRect(g.model()->index(1, 3));   // row 2, column 4
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(dbl, 1);
    // A double-click also makes the clicked cell current.
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), 4);
}

void TestGrid::layout_data()
{
    QTest::addColumn<bool>("bc245");
    QTest::newRow("BC895XLT") << false;
    QTest::newRow("BC245XLT") << true;
}

void TestGrid::layout()
{
    QFETCH(bool, bc245);
    MSFlexGrid channels(kChannelRows, kChannelCols);
    MSFlexGrid talkgroups(kTalkgroupRows, kTalkgroupCols);
    QSet<int> rowsVisited;
    connect(&talkgroups, &MSFlexGrid::RowColChange, [&] { rowsVisited.insert(talkgroups.Row()); });
    // This label must be replaced by the layout's own numbering, as the check for "7" below shows.
    channels.setTextMatrix(7, 0, "stale label from a file");
    LayoutChannelGrid(channels, bc245 ? Bc245ChannelHeaders() : Bc895ChannelHeaders());
    LayoutTalkgroupGrid(talkgroups, TalkgroupHeaders(bc245 ? "Bank: Ch." : "Channel"));

    QCOMPARE(channels.TextMatrix(0, 0), QString(bc245 ? "Channel" : "Ch."));
    QCOMPARE(channels.TextMatrix(0, 7), QString("Alpha Tag"));
    QCOMPARE(channels.TextMatrix(0, 5), QString(bc245 ? "" : "Line"));
    // The BC245 layout hides columns 5 and 6 with zero width and blank headers; BC895 shows them
    // at 500 and 700.
    QCOMPARE(channels.ColWidth(5), bc245 ? 0 : 500);
    QCOMPARE(channels.ColWidth(6), bc245 ? 0 : 700);
    QCOMPARE(channels.ColWidth(7), 3000);
    QCOMPARE(channels.TextMatrix(7, 0), QString("7"));
    QCOMPARE(channels.TextMatrix(300, 0), QString("300"));
    QCOMPARE(talkgroups.TextMatrix(0, 0), QString(bc245 ? "Bank: Ch." : "Channel"));
    QCOMPARE(talkgroups.TextMatrix(1, 0), QString("Bank A: A1"));
    QCOMPARE(talkgroups.TextMatrix(10, 0), QString("Bank A: A10"));
    QCOMPARE(talkgroups.TextMatrix(11, 0), QString("Bank A: B1"));
    // Bank C, list E, number 1 is TalkgroupRow(2, 4, 1): 2 × 100 + 4 × 10 + 1 = 241. The same rule
    // puts Bank J: J10, (9, 9, 10), at row 1000.
    QCOMPARE(talkgroups.TextMatrix(241, 0), QString("Bank C: E1"));
    QCOMPARE(talkgroups.TextMatrix(1000, 0), QString("Bank J: J10"));
    QCOMPARE(TalkgroupRow(2, 4, 1), 241);
    // Laying out the talkgroup grid makes every row current in turn, raising RowColChange for each
    // of the 1001 rows.
    QCOMPARE(rowsVisited.size(), 1001);   // every row, header included, had its turn as current
}

void TestGrid::toneTable()
{
    FillCtcssTone();
    // Slot 0 and slot 39 stay empty; slots 1 to 38 hold the tones, from 67.0 at 1 to 250.3 at 38.
    QCOMPARE(Module1::CtcssTone[0], QString());
    QCOMPARE(Module1::CtcssTone[1], QString("67.0"));
    QCOMPARE(Module1::CtcssTone[12], QString("100.0"));
    QCOMPARE(Module1::CtcssTone[38], QString("250.3"));
    QCOMPARE(Module1::CtcssTone[39], QString());
}

void TestGrid::channelReplyTexts_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("bank");
    // "C012" gives channel 12, and the seven digits 1465200 give 146.5200, the last four after the
    // point. The bank values fit (channel - 1) / 30: 12 gives 0, 31 gives 1, 300 gives 9.
    QTest::newRow("channel 12") << "C012   1465200 TN" << "12" << "146.5200" << "146.5200" << 0;
    QTest::newRow("channel 31, 46 MHz") << "C031   0465200" << "31" << "46.5200" << "46.5200" << 1;
    // The search text drops the leading zero that the channel text keeps, giving ".5000" against
    // "0.5000".
    QTest::newRow("channel 300, below 1 MHz") << "C300   0005000" << "300" << "0.5000" << ".5000" << 9;
    // An empty reply still yields a lone point for both frequency texts and no bank.
    QTest::newRow("empty reply") << "" << "" << "." << "." << -1;
}

void TestGrid::channelReplyTexts()
{
    QFETCH(QString, reply);
    QFETCH(QString, channel);
    QFETCH(QString, frequency);
    QFETCH(QString, search);
    QFETCH(int, bank);
    QCOMPARE(ChannelDisplay::ChannelText(reply), channel);
    QCOMPARE(ChannelDisplay::ChannelFrequencyText(reply), frequency);
    QCOMPARE(ChannelDisplay::SearchFrequencyText(reply), search);
    QCOMPARE(ChannelDisplay::BankOf(channel).value_or(-1), bank);
    // A reply of "PC A" plus the channel's three digits marks that channel as priority with a "P
    // " prefix; an empty channel stays empty.
    QCOMPARE(ChannelDisplay::WithPriorityMark(channel, "PC A" + reply.mid(1, 3)), reply.isEmpty() ? "" : "P  " + channel);
    QCOMPARE(ChannelDisplay::WithPriorityMark(channel, "NG"), channel);
}

void TestGrid::tagLookups()
{
    MSFlexGrid g(kChannelRows, kChannelCols);
    for (int r = 1; r < kChannelRows; ++r) {
        g.setTextMatrix(r, ChCol_Number, QString::number(r));
        g.setTextMatrix(r, ChCol_Frequency, "0.0000");
    }
    g.setTextMatrix(5, ChCol_Frequency, "146.5200");
    g.setTextMatrix(5, ChCol_Alpha, "Fire");
    g.setTextMatrix(12, ChCol_Frequency, "146.5200");
    g.setTextMatrix(12, ChCol_Alpha, "Police");
    g.setTextMatrix(20, ChCol_Frequency, "155.0000");
    // ChannelTag needs both the channel number and the frequency to match on the same row.
    QCOMPARE(ChannelDisplay::ChannelTag(g, "12", "146.5200"), QString("Police"));   // its own row, not the first of that frequency
    QCOMPARE(ChannelDisplay::ChannelTag(g, "13", "146.5200"), QString());
    QCOMPARE(ChannelDisplay::FrequencyTag(g, "146.5200"), QString("Fire"));        // the first row of that frequency
    // Row 20 matches the frequency but has no tag, so the result is empty.
    QCOMPARE(ChannelDisplay::FrequencyTag(g, "155.0000"), QString());
    // Matching is exact: 46.5200 does not match the rows holding 146.5200.
    QCOMPARE(ChannelDisplay::FrequencyTag(g, "46.5200"), QString());
}

void TestGrid::hitCount_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("count");   // -1: none
    // The count is the number after "Hits: ", ending at the tag's opening parenthesis; the tag may
    // itself contain parentheses.
    QTest::newRow("with tag") << "146.5200 - 1/2/26 10:11:12 Hits: 12(Fire (North))" << 12;
    QTest::newRow("without tag") << "146.5200 - 1/2/26 10:11:12 Hits: 3" << 3;
    QTest::newRow("no count") << "146.5200" << -1;
}

void TestGrid::hitCount()
{
    QFETCH(QString, line);
    QFETCH(int, count);
    const std::optional<int> n = SearchHits::Count(line);
    QCOMPARE(n.value_or(-1), count);
    QCOMPARE(SearchHits::FrequencyField(line), QString("146.5200"));
}

void TestGrid::hitsCountedOncePerReception()
{
    QListWidget list;
    // Record returns false when it counts a hit and true when this reception was already counted;
    // TagPart("Fire") becomes the "(Fire)" suffix.
    QVERIFY(!SearchHits::Record(&list, "146.5200", SearchHits::TagPart("Fire")));
    QVERIFY(Module1::HitCounted);
    QVERIFY(list.item(0)->text().startsWith("146.5200 - "));
    QVERIFY(list.item(0)->text().endsWith(" Hits: 1(Fire)"));
    // The same reception, many ticks: counted once.
    QVERIFY(SearchHits::Record(&list, "146.5200", SearchHits::TagPart("Fire")));
    QVERIFY(list.item(0)->text().endsWith(" Hits: 1(Fire)"));
    // Squelch closed and reopened.
    Module1::HitCounted = false;
    // With an empty tag part the line ends at the count, and the earlier "(Fire)" is gone.
    SearchHits::Record(&list, "146.5200", QString());
    QVERIFY(list.item(0)->text().endsWith(" Hits: 2"));
    Module1::HitCounted = false;
    SearchHits::Record(&list, "146.5200", QString());
    QVERIFY(list.item(0)->text().endsWith(" Hits: 3"));
    // Repeated hits on one frequency share a single line.
    QCOMPARE(list.count(), 1);
}

void TestGrid::hitMatchesFrequencyFieldExactly()
{
    QListWidget list;
    SearchHits::Record(&list, "146.5200", QString());
    Module1::HitCounted = false;
    // 46.5200 is another frequency, not part of the 146.5200 line.
    QVERIFY(!SearchHits::Record(&list, "46.5200", SearchHits::TagPart("146.5200")));
    QCOMPARE(list.count(), 2);
    QVERIFY(list.item(0)->text().endsWith(" Hits: 1"));
    QVERIFY(list.item(1)->text().startsWith("46.5200 - "));
}

KELMORA_TEST_MAIN(TestGrid)
#include "test_grid.moc"
