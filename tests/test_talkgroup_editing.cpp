// Editing the talkgroup grid by keyboard and mouse on both consoles: the
// keys of each column, Enter, the one priority ID of each list of ten, and
// when the grids count as changed.
#include "support/consolefixture.h"
#include "support/gridtyping.h"
#include "support/testmain.h"

#include "link/module1.h"
#include "widgets/flexgrid.h"

#include <QTabWidget>

using namespace testing;

// Tests the talkgroup grid on the second tab of both consoles. Helpers move the current cell, type
// keys and read back cells and the current position.
class TestTalkgroupEditing : public QObject {
    Q_OBJECT
private slots:
    void init() { f_.setUp(); }
    void cleanup() { f_.tearDown(); }

    void keys_data();
    void keys();
    void idNormalisedOnLeaving_data();
    void idNormalisedOnLeaving();
    void enterMoves_data();
    void enterMoves();
    void onePriorityPerList_data();
    void onePriorityPerList();
    // The three single-column tests get their rows from the fixture's model rows.
    void spaceInPriority_data() { models(); }
    void spaceInPriority();
    void doubleClickDoesNothing_data() { models(); }
    void doubleClickDoesNothing();
    void noEditWhileATransferRuns_data() { models(); }
    void noEditWhileATransferRuns();

private:
    void models() { ConsoleFixture::modelRows(); }
    void open(const QString& model);
    void at(int row, int col) { moveTo(grid_, row, col); }
    void type(const QString& keys) { typeInto(grid_, keys); }
    QString cell(int row, int col) const { return grid_->TextMatrix(row, col); }
    // The current cell as "row,col", the form the expected positions use.
    QString where() const { return QString("%1,%2").arg(grid_->Row()).arg(grid_->Col()); }

    ConsoleFixture f_;
    // Set by open to the console's MSFlexGrid2.
    MSFlexGrid* grid_ = nullptr;
};

// Opens the console and switches SSTab1 to the talkgroup tab. ScanlistDirty is cleared so that
// setting up is not counted as a change.
void TestTalkgroupEditing::open(const QString& model)
{
    QVERIFY(f_.open(model));
    f_.console->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
    grid_ = f_.console->MSFlexGrid2;
    Module1::ScanlistDirty = false;
}

// Keys typed into one cell of a fresh edit: the text they leave, whether the
// grids then count as changed, and the beeps.
void TestTalkgroupEditing::keys_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<int>("beeps");
    for (const char* m : {"BC895", "BC245"}) {
        const QString model = m;
        // Prefixes each row name with the model and fills the model column. It returns the row so
        // the remaining columns can be chained on.
        auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(model + ": " + name)) << model; };
        // The first digit replaces the whole ID and later digits append, so "001234" plus "12"
        // leaves "12".
        row("digits replace, then append") << 1 << "001234" << "12" << "12" << true << 0;
        row("one digit over an ID") << 1 << "001234" << "5" << "5" << true << 0;
        row("dash accepted") << 1 << "-----" << "12-34" << "12-34" << true << 0;
        // On a fresh edit Backspace trims from the end: two of them turn "001234" into "0012".
        row("Backspace on the whole ID") << 1 << "001234" << "\b\b" << "0012" << true << 0;
        row("one tag letter") << 2 << "" << "A" << "A" << true << 0;
        // Tags append even on the first key: "FIRE" plus " 2", Backspace, "3" leaves "FIRE 3".
        row("tag appends from the first key") << 2 << "FIRE" << " 2\b3" << "FIRE 3" << true << 0;
        // A lowercase x in PRI is stored as "X".
        row("priority set") << 3 << "" << "x" << "X" << true << 0;
        row("priority cleared with space") << 3 << "X" << " " << " " << true << 0;
        // A double quote is refused in every column with one beep, and the grids stay unchanged.
        row("double quote in the ID") << 1 << "001234" << "\"" << "001234" << false << 1;
        row("double quote in the tag") << 2 << "TAG" << "\"" << "TAG" << false << 1;
        row("double quote in PRI") << 3 << "" << "\"" << "" << false << 1;
    }
    // What differs: the BC245XLT counts every key but Enter and the double
    // quote as a change, also one that changes nothing.
    QTest::newRow("BC895: letter in the ID ignored") << "BC895" << 1 << "001234" << "a" << "001234" << false << 0;
    // The BC245XLT marks the grid as changed even though the letter was dropped.
    QTest::newRow("BC245: letter in the ID ignored") << "BC245" << 1 << "001234" << "a" << "001234" << true << 0;
    QTest::newRow("BC895: Backspace on nothing") << "BC895" << 1 << "" << "\b" << "" << false << 0;
    QTest::newRow("BC245: Backspace on nothing") << "BC245" << 1 << "" << "\b" << "" << true << 0;
    const QString t30(30, 't'), t40(40, 't');
    // The BC895XLT stops tags at 30 characters and beeps on the 31st. The BC245XLT takes a 41st
    // character.
    QTest::newRow("BC895: 31st tag character beeps") << "BC895" << 2 << t30 << "k" << t30 << false << 1;
    QTest::newRow("BC245: tags of any length") << "BC245" << 2 << t40 << "k" << t40 + "k" << true << 0;
    QTest::newRow("BC895: other key in PRI") << "BC895" << 3 << "" << "q" << "" << false << 0;
    QTest::newRow("BC245: other key in PRI") << "BC245" << 3 << "" << "q" << "" << true << 0;
}

void TestTalkgroupEditing::keys()
{
    QFETCH(QString, model);
    QFETCH(int, col);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(bool, dirty);
    QFETCH(int, beeps);
    open(model);
    at(45, col);
    // Written after the move, so the move's normalising cannot alter the starting text.
    grid_->setTextMatrix(45, col, start);   // as it stands, not normalised by the move
    Module1::ScanlistDirty = false;
    BeepCounter beep;
    type(keys);
    QCOMPARE(cell(45, col), after);
    QCOMPARE(Module1::ScanlistDirty, dirty);
    QCOMPARE(beep.count, beeps);
    // Typing never moves the current cell.
    QCOMPARE(where(), QString("45,%1").arg(col));
}

void TestTalkgroupEditing::idNormalisedOnLeaving_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    // Leaving the ID with Enter pads a short number to six digits ("123" becomes "000123"). Seven
    // digits or a dash stay as typed, and an emptied ID becomes "-----".
    QTest::newRow("BC895: number") << "BC895" << "-----" << "123" << "123" << "000123";
    QTest::newRow("BC245: number") << "BC245" << "-----" << "123" << "123" << "000123";
    QTest::newRow("seven digits") << "BC895" << "-----" << "1234567" << "1234567" << "1234567";
    QTest::newRow("with a dash") << "BC245" << "-----" << "12-34" << "12-34" << "12-34";
    QTest::newRow("emptied") << "BC895" << "001234" << "\b\b\b\b\b\b" << "" << "-----";
    // The letter is dropped while typing, so "1a2" leaves "12", which then pads to "000012".
    QTest::newRow("letters ignored") << "BC245" << "-----" << "1a2" << "12" << "000012";
}

void TestTalkgroupEditing::idNormalisedOnLeaving()
{
    QFETCH(QString, model);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    open(model);
    // Here the start text is set before the move, unlike in keys.
    grid_->setTextMatrix(305, 1, start);
    at(305, 1);
    type(keys);
    QCOMPARE(cell(305, 1), typed);
    // Enter moves from the ID to the tag column, and leaving the cell ends the edit.
    type("\r");
    QCOMPARE(where(), QString("305,2"));
    QCOMPARE(cell(305, 1), left);
    QVERIFY(!Module1::CellEditing);
}

void TestTalkgroupEditing::enterMoves_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("visits");   // "row,col" after each Enter
    // The BC895XLT steps ID, tag, next row's ID, skipping PRI. From PRI or from a tag it goes to
    // the next row's ID, and on row 1000 it goes back to that row's ID.
    QTest::newRow("BC895: ID, tag, next row") << "BC895" << 250 << 1 << QStringList{"250,2", "251,1", "251,2"};
    QTest::newRow("BC895: from PRI") << "BC895" << 700 << 3 << QStringList{"701,1"};
    QTest::newRow("BC895: from the tag of row 700") << "BC895" << 700 << 2 << QStringList{"701,1"};
    QTest::newRow("BC895: last row stays") << "BC895" << 1000 << 2 << QStringList{"1000,1"};
    // The BC245XLT also stops in PRI before moving on to the next row.
    QTest::newRow("BC245: ID, tag, PRI, next row") << "BC245" << 250 << 1
                                                   << QStringList{"250,2", "250,3", "251,1", "251,2"};
    QTest::newRow("BC245: last row stays") << "BC245" << 1000 << 3 << QStringList{"1000,1"};
}

void TestTalkgroupEditing::enterMoves()
{
    QFETCH(QString, model);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QStringList, visits);
    open(model);
    at(row, col);
    QStringList seen;
    for (int i = 0; i < visits.size(); ++i) {
        type("\r");
        seen << where();
    }
    QCOMPARE(seen, visits);
    QVERIFY(!Module1::ScanlistDirty);   // Enter alone on untouched cells changes nothing
}

void TestTalkgroupEditing::onePriorityPerList_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("marked");   // the row holding "X" before
    // Each row names the row typed in and the row that held the list's "X" before. For the first
    // list the walk passes the header row.
    QTest::newRow("BC895: bank B list C slot 3") << "BC895" << 123 << 127;
    QTest::newRow("BC245: bank B list C slot 3") << "BC245" << 123 << 127;
    QTest::newRow("BC895: first list, through the header") << "BC895" << 5 << 1;
    QTest::newRow("BC245: first list, through the header") << "BC245" << 5 << 10;
    QTest::newRow("BC895: slot 10") << "BC895" << 130 << 121;
    QTest::newRow("BC245: the very last slot") << "BC245" << 1000 << 991;
}

void TestTalkgroupEditing::onePriorityPerList()
{
    QFETCH(QString, model);
    QFETCH(int, row);
    QFETCH(int, marked);
    open(model);
    // The first row of the ten-row list: row 123 gives 121, row 5 gives 1, row 1000 gives 991.
    const int first = (row - 1) / 10 * 10 + 1;
    // IDs in and around the list, not yet in their normal form.
    for (int r = qMax(1, first - 3); r <= qMin(1000, first + 11); ++r)
        grid_->setTextMatrix(r, 1, QString::number(r));
    // Marks the list's current priority so the test can see it move.
    grid_->setTextMatrix(marked, 3, "X");
    // The neighbouring lists keep their own priority IDs.
    if (first > 10)
        grid_->setTextMatrix(first - 1, 3, "X");
    // The list below also gets an "X", and the checks show typing leaves it alone.
    if (first + 10 <= 1000)
        grid_->setTextMatrix(first + 10, 3, "X");

    at(row, 3);
    Module1::ScanlistDirty = false;
    // One "x" moves the list's priority to this row and clears the others in the same list.
    type("x");

    QCOMPARE(where(), QString("%1,3").arg(row));
    // Within the list only the typed row holds "X". For row 123, rows 121 to 130 are checked.
    for (int r = first; r < first + 10; ++r)
        QCOMPARE(cell(r, 3), r == row ? QString("X") : QString());
    if (first > 10)
        QCOMPARE(cell(first - 1, 3), QString("X"));
    if (first + 10 <= 1000)
        QCOMPARE(cell(first + 10, 3), QString("X"));
    // Walking through the header must not write into row 0.
    QCOMPARE(cell(0, 3), QString("PRI"));
    QCOMPARE(cell(0, 1), QString("Talkgroup ID"));
    QVERIFY(Module1::ScanlistDirty);
    QVERIFY(!Module1::CellEditing);
    // The walk normalised the IDs around each row it passed, from the row
    // before the list to the row after it, and nothing further.
    for (int r = qMax(1, first - 2); r <= qMin(1000, first + 10); ++r)
        QCOMPARE(cell(r, 1), QString::number(r).rightJustified(6, '0'));
    // For row 123 the IDs of rows 119 to 131 are padded, while rows 118 and 132 keep their raw
    // numbers.
    if (first > 3)
        QCOMPARE(cell(first - 3, 1), QString::number(first - 3));
    if (first + 11 <= 1000)
        QCOMPARE(cell(first + 11, 1), QString::number(first + 11));
}

void TestTalkgroupEditing::spaceInPriority()
{
    QFETCH(QString, model);
    open(model);
    grid_->setTextMatrix(416, 3, "X");
    grid_->setTextMatrix(412, 3, "");
    at(412, 3);
    type(" ");
    // A space leaves " " in PRI. The row with "X" keeps it, and the edit stays open on the same
    // cell.
    QCOMPARE(cell(412, 3), QString(" "));
    QCOMPARE(cell(416, 3), QString("X"));   // the rest of the list as it was
    QVERIFY(Module1::CellEditing);
    QCOMPARE(where(), QString("412,3"));
    Module1::ScanlistDirty = false;
    // While the edit stays open after a space, even an ignored key counts as a change on both
    // consoles. On a fresh BC895XLT edit the same "q" does not.
    type("q");                              // the next key, though ignored
    QVERIFY(Module1::ScanlistDirty);
}

void TestTalkgroupEditing::doubleClickDoesNothing()
{
    QFETCH(QString, model);
    open(model);
    grid_->setTextMatrix(25, 1, "001234");
    // Model index (24, 0) is the cell the grid calls row 25, column 1.
    const QModelIndex idx = grid_->model()->index(24, 0);   // row 25, the ID
    grid_->scrollTo(idx);
    QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, grid_->visualRect(idx).center());
    QCOMPARE(where(), QString("25,1"));
    QCOMPARE(cell(25, 1), QString("001234"));
    // The double click sends nothing to the scanner, moves nothing and changes nothing.
    QVERIFY(f_.sim->commands().empty());
    QVERIFY(!Module1::ScanlistDirty);
}

void TestTalkgroupEditing::noEditWhileATransferRuns()
{
    QFETCH(QString, model);
    open(model);
    grid_->setTextMatrix(9, 3, "X");
    at(3, 1);
    // While a transfer runs, each key in the grid is refused with a beep. Two keys give two beeps.
    Module1::SetTransferRunning(true);
    BeepCounter beep;
    type("7");
    at(3, 3);
    type("x");
    Module1::SetTransferRunning(false);
    QCOMPARE(beep.count, 2);
    // The untouched ID still shows "-----", PRI stays empty, and the "X" further down the same
    // list remains.
    QCOMPARE(cell(3, 1), QString("-----"));
    QCOMPARE(cell(3, 3), QString());
    QCOMPARE(cell(9, 3), QString("X"));
    QVERIFY(!Module1::ScanlistDirty);
}

KELMORA_TEST_MAIN(TestTalkgroupEditing)
#include "test_talkgroup_editing.moc"
