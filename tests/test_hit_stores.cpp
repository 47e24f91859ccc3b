// The bank selectors beside both consoles' grids, the "Clear List" buttons,
// and storing a search hit into the grids with a double click.
#include "support/consolefixture.h"
#include "support/testmain.h"

#include "console/hitfields.h"
#include "console/searchhits.h"
#include "console/trunkhits.h"
#include "link/module1.h"
#include "widgets/combobox.h"
#include "widgets/flexgrid.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

using namespace testing;

// Qt Test driver for the bank selectors, the Clear List buttons and storing search hits into the
// grids, all run against a console opened through the fixture.
class TestHitStores : public QObject {
    Q_OBJECT
private slots:
    void init() { f_.setUp(); }
    void cleanup() { f_.tearDown(); }

    void hitFields_data();
    void hitFields();
    void startUpChoosesTheFirstBank_data() { models(); }
    void startUpChoosesTheFirstBank();
    void selectorShowsTheBank_data();
    void selectorShowsTheBank();
    void selectorWhileSwitchingScanners_data() { models(); }
    void selectorWhileSwitchingScanners();
    void clearList_data() { models(); }
    void clearList();
    void storeFrequency_data();
    void storeFrequency();
    void storeTalkgroup_data();
    void storeTalkgroup();
    void storeEndsTheEditUnderWay_data() { models(); }
    void storeEndsTheEditUnderWay();
    void noStoreWhileATransferRuns_data() { models(); }
    void noStoreWhileATransferRuns();

private:
    void models() { ConsoleFixture::modelRows(); }
    // Looks up a child of the console by object name and type; findChild gives null when nothing
    // matches.
    template <class W>
    W* control(const char* name) const { return f_.console->findChild<W*>(QString::fromLatin1(name)); }
    QTabWidget* tabs() const { return control<QTabWidget>("SSTab1"); }
    // A user's double click on line `i` of the hit list on "Search Results".
    void doubleClick(QListWidget* list, int i)
    {
        // Tab 3 is shown and settled before any item geometry is read, so the rectangle used for
        // the clicks is the one on screen.
        tabs()->setCurrentIndex(3);
        settle();
        QListWidgetItem* item = list->item(i);
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);   // the press that picks the line
        // The double click follows the single click at the same point, as a user's would.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    ConsoleFixture f_;
};

// The text before " - " is read both ways. A frequency needs a positive value with at most four
// whole digits once rounded to four decimals. An ID is digits, or digits with dashes, with
// surrounding blanks trimmed. "1234" passes both tests, and "12345678" is too long as an ID.
void TestHitStores::hitFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("frequency");   // "none": not a frequency
    QTest::addColumn<QString>("id");          // "none": not a talkgroup
    QTest::newRow("frequency hit") << "146.5200 - 1/2/27 10:00:00 Hits: 3(FIRE)" << "146.5200" << "none";
    QTest::newRow("seven characters") << "46.5200 - 1/2/27 10:00:00 Hits: 1" << "46.5200" << "none";
    QTest::newRow("BC895XLT talkgroup") << "012345 - 1/2/27 10:00:00 (DISPATCH)" << "none" << "012345";
    QTest::newRow("BC245XLT short talkgroup") << "1234 - 1/2/27 10:00:00 Bank: 2 " << "1234" << "1234";
    QTest::newRow("BC245XLT agency-fleet-subfleet") << "09-102  - 1/2/27 10:00:00 Bank: 1 " << "none" << "09-102";
    QTest::newRow("blanks around the ID") << "  1234 - 1/2/27 10:00:00 " << "1234" << "1234";
    QTest::newRow("garbled frequency") << "1?6.52#0 - 1/2/27 10:00:00 Hits: 1" << "none" << "none";
    QTest::newRow("no frequency at all") << ".0000 - 1/2/27 10:00:00 Hits: 1" << "none" << "none";
    QTest::newRow("zero") << "0.0000 - 1/2/27 10:00:00 Hits: 1" << "none" << "none";
    QTest::newRow("negative") << "-146.5200 - x" << "none" << "none";
    QTest::newRow("too many digits") << "12345.5 - x" << "none" << "none";
    // This value rounds up to 10000.0000, which has five whole digits, so it is refused like
    // 12345.5.
    QTest::newRow("rounds to five digits") << "9999.99999999999999999 - x" << "none" << "none";
    QTest::newRow("the no-talkgroup text") << "- -   - - - - x" << "none" << "none";
    QTest::newRow("dashes only") << "----- - x" << "none" << "none";
    QTest::newRow("letters in the ID") << "12A4 - x" << "none" << "none";
    QTest::newRow("ID too long") << "12345678 - x" << "none" << "none";
    QTest::newRow("empty line") << "" << "none" << "none";
}

void TestHitStores::hitFields()
{
    QFETCH(QString, line);
    QFETCH(QString, frequency);
    QFETCH(QString, id);
    QCOMPARE(HitFields::Frequency(line).value_or("none"), frequency);
    QCOMPARE(HitFields::TalkgroupId(line).value_or("none"), id);
}

// Each model's three selectors start at index 0 with ten entries, the last being "J" on BC895 and
// "10" on BC245. BC895 has Combo1 where BC245 has Combo4. Both grids start at row 1, column 1.
void TestHitStores::startUpChoosesTheFirstBank()
{
    QFETCH(QString, model);
    QVERIFY(f_.open(model));
    const QStringList names = model == "BC895" ? QStringList{"Combo3", "Combo1", "Combo2"}
                                               : QStringList{"Combo3", "Combo4", "Combo2"};
    for (const QString& n : names) {
        auto* c = f_.console->findChild<ComboBox*>(n);
        QCOMPARE(c->ListIndex(), 0);
        QCOMPARE(c->count(), 10);
        QCOMPARE(c->itemText(9), model == "BC895" ? QString("J") : QString("10"));
    }
    for (MSFlexGrid* g : {f_.console->MSFlexGrid1, f_.console->MSFlexGrid2}) {
        QCOMPARE(g->Row(), 1);
        QCOMPARE(g->Col(), 1);
    }
    QVERIFY(!Module1::ScanlistDirty);
}

// The expected rows fit index*30+1 for the first grid (1 gives 31, 9 gives 271). For the second
// grid they fit bank*100 + list*10 + 1, with Combo1 (BC895) or Combo4 (BC245) as the bank and
// Combo2 as the list. So bank 9 with list 2 gives 921, and bank 2 with list 4 gives 241.
void TestHitStores::selectorShowsTheBank_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("first");    // "Combo:index", chosen first ("" none)
    QTest::addColumn<QString>("chosen");   // "Combo:index"
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("row");
    QTest::newRow("BC895: bank B") << "BC895" << "" << "Combo3:1" << 1 << 31;
    QTest::newRow("BC895: bank J") << "BC895" << "" << "Combo3:9" << 1 << 271;
    QTest::newRow("BC895: bank J, list C") << "BC895" << "Combo2:2" << "Combo1:9" << 2 << 921;
    QTest::newRow("BC895: bank C, list E") << "BC895" << "Combo1:2" << "Combo2:4" << 2 << 241;
    QTest::newRow("BC245: bank 2") << "BC245" << "" << "Combo3:1" << 1 << 31;
    QTest::newRow("BC245: bank 10, list 3") << "BC245" << "Combo2:2" << "Combo4:9" << 2 << 921;
    QTest::newRow("BC245: bank 3, list 5") << "BC245" << "Combo4:2" << "Combo2:4" << 2 << 241;
}

void TestHitStores::selectorShowsTheBank()
{
    QFETCH(QString, model);
    QFETCH(QString, first);
    QFETCH(QString, chosen);
    QFETCH(int, grid);
    QFETCH(int, row);
    QVERIFY(f_.open(model));
    MSFlexGrid* g = grid == 1 ? f_.console->MSFlexGrid1 : f_.console->MSFlexGrid2;
    tabs()->setCurrentIndex(grid - 1);
    settle();
    g->scrollToBottom();   // the bank lies above what is shown
    // Splits "Combo:index" and verifies that setListIndex accepted the index.
    auto choose = [&](const QString& what) {
        const QStringList p = what.split(':');
        QVERIFY(f_.console->findChild<ComboBox*>(p[0])->setListIndex(p[1].toInt()));
    };
    if (!first.isEmpty())
        choose(first);
    choose(chosen);
    QCOMPARE(g->Row(), row);
    QCOMPARE(g->Col(), 1);
    // rowAt(0) + 1 is compared with Row, so the chosen row must be the first one shown.
    QCOMPARE(g->rowAt(0) + 1, row);   // at the top of the visible rows
    QCOMPARE(f_.console->focusWidget(), g);
    // Choosing a bank only moves the view and the focus: no command reaches the simulator and
    // nothing is marked unsaved.
    QVERIFY(f_.sim->commands().empty());
    QVERIFY(!Module1::ScanlistDirty);
}

// While SwitchingScanners is set, choosing index 1 still makes row 31 current, but in column 0,
// and the grid does not scroll.
void TestHitStores::selectorWhileSwitchingScanners()
{
    QFETCH(QString, model);
    QVERIFY(f_.open(model));
    MSFlexGrid* g = f_.console->MSFlexGrid1;
    tabs()->setCurrentIndex(0);
    settle();
    const int top = g->rowAt(0);
    Module1::SwitchingScanners = true;
    QVERIFY(control<ComboBox>("Combo3")->setListIndex(1));
    // Reset at once, so the shared Module1 flag is not left set for what follows.
    Module1::SwitchingScanners = false;
    QCOMPARE(g->Row(), 31);
    QCOMPARE(g->Col(), 0);
    QCOMPARE(g->rowAt(0), top);
}

// Command1 empties only List1, Command2 empties List2, and neither asks a question.
void TestHitStores::clearList()
{
    QFETCH(QString, model);
    QVERIFY(f_.open(model));
    auto* list1 = control<QListWidget>("List1");
    auto* list2 = control<QListWidget>("List2");
    list1->addItems({"146.5200 - x Hits: 1", "155.1600 - x Hits: 2"});
    list2->addItems({"001234 - x ", "002345 - x "});
    control<QPushButton>("Command1")->click();
    QCOMPARE(list1->count(), 0);
    QCOMPARE(list2->count(), 2);
    control<QPushButton>("Command2")->click();
    QCOMPARE(list2->count(), 0);
    QVERIFY(f_.prompts->requests.isEmpty());
}

// Each case is built for both models. Storing into an empty channel ("0.0000") asks nothing and
// moves to the next row, except on row 300, which stays current. Over a real frequency the user is
// asked, and No leaves both the row and the current row as they were. Header row 0 and a garbled
// hit are refused with a message.
void TestHitStores::storeFrequency_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("hit");       // the hit's frequency as the display showed it
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("before");    // the row's frequency
    QTest::addColumn<int>("answer");        // to the overwrite question
    QTest::addColumn<QString>("asked");     // the message shown, "" none
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("after");     // the row's frequency after
    QTest::addColumn<int>("next");          // the current row after
    const int yes = Prompt::Yes, no = Prompt::No;
    for (const char* m : {"BC895", "BC245"}) {
        const QString model = m;
        // QTest::newRow returns a QTestData&, so the lambda returns it and the case's remaining
        // columns chain onto it with <<.
        auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(model + ": " + name)) << model; };
        row("into an empty channel") << "146.5200" << 12 << "0.0000" << yes << "" << true << "146.5200" << 13;
        row("seven characters") << "46.5200" << 12 << "0.0000" << yes << "" << true << "46.5200" << 13;
        row("into the last channel") << "146.5200" << 300 << "0.0000" << yes << "" << true << "146.5200" << 300;
        row("over a channel, Yes") << "146.5200" << 40 << "155.1600" << yes
                                   << "155.1600 will be overwritten! Continue?" << true << "146.5200" << 41;
        row("over a channel, No") << "146.5200" << 40 << "155.1600" << no
                                  << "155.1600 will be overwritten! Continue?" << false << "155.1600" << 40;
        row("header row") << "146.5200" << 0 << "Frequency" << yes << "You must select an open cell to store this Frequency."
                          << false << "Frequency" << 0;
        row("garbled hit") << "1?6.52#0" << 12 << "0.0000" << yes << "This hit holds no valid Frequency; nothing was stored."
                           << false << "0.0000" << 12;
    }
}

void TestHitStores::storeFrequency()
{
    QFETCH(QString, model);
    QFETCH(QString, hit);
    QFETCH(int, row);
    QFETCH(QString, before);
    QFETCH(int, answer);
    QFETCH(QString, asked);
    QFETCH(bool, stored);
    QFETCH(QString, after);
    QFETCH(int, next);
    QVERIFY(f_.open(model));
    MSFlexGrid* g = f_.console->MSFlexGrid1;
    // Entry 0 is unused; the loop writes columns 1..7 only when row > 0, so header row 0 keeps
    // "Frequency".
    const QStringList own = {QString::number(row), before, "X", "X", "X", "X", "100.0", "OLD"};
    for (int c = 1; c < 8 && row > 0; ++c)
        g->setTextMatrix(row, c, own[c]);
    g->setRow(row);
    auto* list1 = control<QListWidget>("List1");
    // The hit under test is the second line, index 1, so the store must use the clicked line and
    // not the first one.
    list1->addItem(SearchHits::Entry("155.1600", 2, "(OTHER)"));
    list1->addItem(SearchHits::Entry(hit, 3, "(FIRE)"));
    Module1::ScanlistDirty = false;
    f_.prompts->defaultAnswer = Prompt::Answer(answer);

    doubleClick(list1, 1);

    QCOMPARE(tabs()->currentIndex(), 0);
    QCOMPARE(f_.prompts->texts(), asked.isEmpty() ? QStringList() : QStringList{asked});
    QCOMPARE(g->TextMatrix(row, 1), after);
    QCOMPARE(g->Row(), next);
    QCOMPARE(Module1::ScanlistDirty, stored);
    if (stored) {
        // After a store, columns 2..5 hold a single blank and columns 6 and 7 are empty.
        const QStringList cleared = {"", "", " ", " ", " ", " ", "", ""};
        for (int c = 2; c < 8; ++c)
            QCOMPARE(g->TextMatrix(row, c), cleared[c]);
        QCOMPARE(f_.console->focusWidget(), g);
    } else if (row > 0) {
        for (int c = 2; c < 8; ++c)
            QCOMPARE(g->TextMatrix(row, c), own[c]);
    }
    // Storing a hit, or refusing one, never sends a command to the simulator.
    QVERIFY(f_.sim->commands().empty());
}

// Stored IDs are padded to six digits ("  1234" becomes "001234", "7" becomes "000007"). An
// agency-fleet-subfleet ID loses its trailing blank. The current row advances by one, except on
// row 1000.
void TestHitStores::storeTalkgroup_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("hit");       // the talkgroup as the display listed it
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("before");    // the row's ID
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("next");
    const int yes = Prompt::Yes, no = Prompt::No;
    const QString overwrite = "012345 will be overwritten! Continue?";
    const QString invalid = "This hit holds no valid Talkgroup; nothing was stored.";
    QTest::newRow("BC895: into an empty slot") << "BC895" << "012345" << 700 << "-----" << yes << "" << true << "012345" << 701;
    QTest::newRow("BC895: short ID as received") << "BC895" << "  1234" << 5 << "-----" << yes << "" << true << "001234" << 6;
    QTest::newRow("BC895: over an ID, Yes") << "BC895" << "002222" << 50 << "012345" << yes << overwrite << true << "002222" << 51;
    QTest::newRow("BC895: over an ID, No") << "BC895" << "002222" << 50 << "012345" << no << overwrite << false << "012345" << 50;
    QTest::newRow("BC895: into the last slot") << "BC895" << "012345" << 1000 << "-----" << yes << "" << true << "012345" << 1000;
    QTest::newRow("BC895: header row") << "BC895" << "012345" << 0 << "Talkgroup ID" << yes
                                       << "You must select an open cell to store this Talkgroup." << false << "Talkgroup ID" << 0;
    QTest::newRow("BC895: garbled ID") << "BC895" << "01?3E5" << 5 << "-----" << yes << invalid << false << "-----" << 5;
    // The BC245XLT lists an ID without leading zeros: all of it is stored.
    QTest::newRow("BC245: four digits") << "BC245" << "1234" << 998 << "-----" << yes << "" << true << "001234" << 999;
    // An empty cell counts as open like "-----", so no question is asked.
    QTest::newRow("BC245: one digit") << "BC245" << "7" << 999 << "" << yes << "" << true << "000007" << 1000;
    QTest::newRow("BC245: agency-fleet-subfleet") << "BC245" << "09-102 " << 1000 << "-----" << yes << "" << true << "09-102" << 1000;
    QTest::newRow("BC245: over an ID, Yes") << "BC245" << "2222" << 50 << "012345" << yes << overwrite << true << "002222" << 51;
    QTest::newRow("BC245: header row") << "BC245" << "1234" << 0 << "Talkgroup ID" << yes
                                       << "You must select an open cell to store this Talkgroup." << false << "Talkgroup ID" << 0;
    QTest::newRow("BC245: garbled ID") << "BC245" << "12:4" << 5 << "-----" << yes << invalid << false << "-----" << 5;
}

void TestHitStores::storeTalkgroup()
{
    QFETCH(QString, model);
    QFETCH(QString, hit);
    QFETCH(int, row);
    QFETCH(QString, before);
    QFETCH(int, answer);
    QFETCH(QString, asked);
    QFETCH(bool, stored);
    QFETCH(QString, after);
    QFETCH(int, next);
    QVERIFY(f_.open(model));
    MSFlexGrid* g = f_.console->MSFlexGrid2;
    g->setRow(row);
    if (row > 0) {
        g->setTextMatrix(row, 1, before);
        g->setTextMatrix(row, 2, "OLD");
        g->setTextMatrix(row, 3, "X");
    }
    auto* list2 = control<QListWidget>("List2");
    // The hit line is built in the list format of the model under test.
    const QString line = model == "BC895" ? TrunkHits::Bc895Entry(hit, "(DISPATCH)")
                                          : TrunkHits::Bc245Entry(hit, 3, "(DISPATCH)");
    list2->addItem(line);
    Module1::ScanlistDirty = false;
    f_.prompts->defaultAnswer = Prompt::Answer(answer);

    doubleClick(list2, 0);

    QCOMPARE(tabs()->currentIndex(), 1);
    QCOMPARE(f_.prompts->texts(), asked.isEmpty() ? QStringList() : QStringList{asked});
    QCOMPARE(g->TextMatrix(row, 1), after);
    QCOMPARE(g->Row(), next);
    QCOMPARE(Module1::ScanlistDirty, stored);
    if (row > 0) {
        // A store empties column 2, the name column, while a refusal keeps "OLD".
        QCOMPARE(g->TextMatrix(row, 2), stored ? QString() : QString("OLD"));
        QCOMPARE(g->TextMatrix(row, 3), QString("X"));   // the priority mark stays
    }
}

// Two keys start an edit on row 300. The store replaces that cell with the hit, and the row stays
// 300 because it is the last. The next key then starts a fresh edit that replaces "155.1600"
// rather than appending to it.
void TestHitStores::storeEndsTheEditUnderWay()
{
    QFETCH(QString, model);
    QVERIFY(f_.open(model));
    MSFlexGrid* g = f_.console->MSFlexGrid1;
    tabs()->setCurrentIndex(0);
    g->setRow(300);
    g->setCol(1);
    QTest::keyClicks(g, "14");
    QCOMPARE(g->Text(), QString("14"));
    f_.prompts->defaultAnswer = Prompt::Yes;
    auto* list1 = control<QListWidget>("List1");
    list1->addItem(SearchHits::Entry("155.1600", 1, ""));
    doubleClick(list1, 0);
    QCOMPARE(g->Row(), 300);
    QCOMPARE(g->Text(), QString("155.1600"));
    QTest::keyClicks(g, "5");   // a new edit: replaces, does not append
    QCOMPARE(g->Text(), QString("5"));
}

// While a transfer runs, each double click beeps once, two in all. The hits tab stays in front,
// both grids keep their empty values, no question is asked and nothing is marked unsaved.
void TestHitStores::noStoreWhileATransferRuns()
{
    QFETCH(QString, model);
    QVERIFY(f_.open(model));
    auto* list1 = control<QListWidget>("List1");
    auto* list2 = control<QListWidget>("List2");
    list1->addItem(SearchHits::Entry("146.5200", 1, ""));
    list2->addItem(TrunkHits::Bc895Entry("012345", ""));
    f_.console->MSFlexGrid1->setRow(12);
    f_.console->MSFlexGrid2->setRow(12);
    BeepCounter beep;
    Module1::SetTransferRunning(true);
    doubleClick(list1, 0);
    doubleClick(list2, 0);
    // Switched off before the checks, so the shared transfer state is not left running.
    Module1::SetTransferRunning(false);
    QCOMPARE(beep.count, 2);
    QCOMPARE(tabs()->currentIndex(), 3);
    QCOMPARE(f_.console->MSFlexGrid1->TextMatrix(12, 1), QString("0.0000"));
    QCOMPARE(f_.console->MSFlexGrid2->TextMatrix(12, 1), QString("-----"));
    QVERIFY(f_.prompts->requests.isEmpty());
    QVERIFY(!Module1::ScanlistDirty);
}

KELMORA_TEST_MAIN(TestHitStores)
#include "test_hit_stores.moc"
