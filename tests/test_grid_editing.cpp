// Editing the channel grid by keyboard and mouse on both consoles, and the
// normalisation of both grids whenever their current cell moves.
#include "support/consolefixture.h"
#include "support/gridtyping.h"
#include "support/testmain.h"

#include "console/gridediting.h"
#include "link/module1.h"
#include "widgets/flexgrid.h"

#include <QTabWidget>

using namespace testing;

// Qt Test driver for the channel grids: most slots open a console through the fixture, and the
// helpers below act on the frequency grid (MSFlexGrid1) unless a test takes MSFlexGrid2 itself.
class TestGridEditing : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and cleanup after it, so each function, and
    // each data row, starts from a freshly set-up fixture.
    void init() { f_.setUp(); }
    void cleanup() { f_.tearDown(); }

    void normalForms_data();
    void normalForms();
    void startUpShowsNormalisedCells_data() { models(); }
    void startUpShowsNormalisedCells();
    void movingNormalisesTheRowAndItsNeighbours_data() { models(); }
    void movingNormalisesTheRowAndItsNeighbours();
    void typingANewChannel();
    void copyDownOnlyIntoAnEmptyChannel_data();
    void copyDownOnlyIntoAnEmptyChannel();
    void everyChangeMarksTheGridsUnsaved_data();
    void everyChangeMarksTheGridsUnsaved();
    void oneDigitOverAFrequency();
    void bc245CopiesIntoTheHiddenColumns();
    void keysByColumn_data();
    void keysByColumn();
    void enterMoves_data();
    void enterMoves();
    void tagLength_data();
    void tagLength();
    void doubleClickShowsTheChannel_data() { models(); }
    void doubleClickShowsTheChannel();

private:
    // Fills the "model" column through ConsoleFixture::modelRows; every _data slot that calls it
    // runs its test once per console model.
    void models() { ConsoleFixture::modelRows(); }
    void open(const QString& model);
    // at, type and cell all act on grid_, so they may only be used after open() has set it.
    void at(int row, int col) { moveTo(grid_, row, col); }
    void type(const QString& keys) { typeInto(grid_, keys); }
    QString cell(int row, int col) const { return grid_->TextMatrix(row, col); }

    ConsoleFixture f_;
    // Stays null until open() runs; normalForms never opens a console and uses none of the
    // helpers.
    MSFlexGrid* grid_ = nullptr;
};

// Opens the model, shows the first tab of SSTab1 so the frequency grid is the visible one, and
// keeps that grid in grid_.
void TestGridEditing::open(const QString& model)
{
    QVERIFY(f_.open(model));
    f_.console->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(0);
    grid_ = f_.console->MSFlexGrid1;
    // Cleared after opening, so later checks of ScanlistDirty only see changes made by the test
    // itself.
    Module1::ScanlistDirty = false;
}

// Each row gives one input and what NormalFrequency and NormalTalkgroupId each make of it. A
// number gets four decimals as a frequency and becomes a whole number padded to six digits as an
// ID. Text that is not a plain number ("12-34", "abc", "-----", ".") comes back unchanged from
// both, and empty text gives "0.0000" and "-----".
void TestGridEditing::normalForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("id");
    QTest::newRow("empty") << "" << "0.0000" << "-----";
    QTest::newRow("whole") << "29" << "29.0000" << "000029";
    // As an ID, 146.52 rounds up to 147, while 162.40006 in the next row rounds down to 162.
    QTest::newRow("fraction") << "146.52" << "146.5200" << "000147";
    QTest::newRow("rounded to four decimals") << "162.40006" << "162.4001" << "000162";
    QTest::newRow("point only") << "." << "." << ".";
    // ".25" reads as 0.25: four decimals as a frequency, and it rounds to 0 as an ID, so "000000".
    QTest::newRow("leading point") << ".25" << "0.2500" << "000000";
    // Seven digits already exceed the six-digit padding, so the ID keeps them unchanged.
    QTest::newRow("seven digits") << "1234567" << "1234567.0000" << "1234567";
    QTest::newRow("agency-fleet-subfleet") << "12-34" << "12-34" << "12-34";
    QTest::newRow("empty slot") << "-----" << "-----" << "-----";
    QTest::newRow("not a number") << "abc" << "abc" << "abc";
    QTest::newRow("normal already") << "0.0000" << "0.0000" << "000000";
}

void TestGridEditing::normalForms()
{
    QFETCH(QString, text);
    QFETCH(QString, frequency);
    QFETCH(QString, id);
    QCOMPARE(GridEditing::NormalFrequency(text), frequency);
    QCOMPARE(GridEditing::NormalTalkgroupId(text), id);
}

// After opening, rows 1..300 of the frequency grid show "0.0000" and rows 1..1000 of the talkgroup
// grid show "-----". The headers in row 0 are untouched, and this start-up normalising leaves
// ScanlistDirty false.
void TestGridEditing::startUpShowsNormalisedCells()
{
    QFETCH(QString, model);
    open(model);
    for (int r = 1; r <= 300; ++r)
        QCOMPARE(cell(r, 1), QString("0.0000"));
    for (int r = 1; r <= 1000; ++r)
        QCOMPARE(f_.console->MSFlexGrid2->TextMatrix(r, 1), QString("-----"));
    QCOMPARE(cell(0, 1), QString("Frequency"));
    QCOMPARE(f_.console->MSFlexGrid2->TextMatrix(0, 1), QString("Talkgroup ID"));
    QVERIFY(!Module1::ScanlistDirty);
}

// Only the new current row and the rows directly above and below it are normalised: moving to row
// 11 rewrites rows 10, 11 and 12 and leaves 9 and 13 as they were typed. At the edges the missing
// neighbour is skipped, so row 1 never touches header row 0, and row 300 has only row 299 beside
// it.
void TestGridEditing::movingNormalisesTheRowAndItsNeighbours()
{
    QFETCH(QString, model);
    open(model);
    for (int r : {1, 2, 3, 9, 10, 11, 12, 13, 299, 300})
        grid_->setTextMatrix(r, 1, QString::number(r));
    // Column 3 is used to show that any column of the row triggers the normalising, not just the
    // frequency column.
    at(11, 3);
    QCOMPARE(cell(9, 1), QString("9"));
    QCOMPARE(cell(10, 1), QString("10.0000"));
    QCOMPARE(cell(11, 1), QString("11.0000"));
    QCOMPARE(cell(12, 1), QString("12.0000"));
    QCOMPARE(cell(13, 1), QString("13"));
    at(1, 1);
    QCOMPARE(cell(1, 1), QString("1.0000"));
    QCOMPARE(cell(2, 1), QString("2.0000"));
    QCOMPARE(cell(3, 1), QString("3"));
    QCOMPARE(cell(0, 1), QString("Frequency"));
    at(300, 1);
    QCOMPARE(cell(299, 1), QString("299.0000"));
    QCOMPARE(cell(300, 1), QString("300.0000"));
    QVERIFY(!Module1::ScanlistDirty);   // a display form, no change of the memory

    // The talkgroup grid follows the same rule when its row is set with setRow. Around row 123,
    // "123" is padded to "000123", empty text becomes "-----" and "12-34" stays; row 125, two rows
    // away, keeps "77".
    MSFlexGrid* ids = f_.console->MSFlexGrid2;
    ids->setTextMatrix(122, 1, "123");
    ids->setTextMatrix(123, 1, "12-34");
    ids->setTextMatrix(124, 1, "");
    ids->setTextMatrix(125, 1, "77");
    ids->setRow(123);
    QCOMPARE(ids->TextMatrix(122, 1), QString("000123"));
    QCOMPARE(ids->TextMatrix(123, 1), QString("12-34"));
    QCOMPARE(ids->TextMatrix(124, 1), QString("-----"));
    QCOMPARE(ids->TextMatrix(125, 1), QString("77"));
    ids->setRow(1);
    QCOMPARE(ids->TextMatrix(0, 1), QString("Talkgroup ID"));
}

// Row 9 serves as a template for the empty row 10. Typing a frequency copies row 9's columns 3, 6
// and 7 down while the raw keys stay in the cell. Enter then normalises the value to "146.5200",
// moves to column 2 of the same row and ends the edit, so CellEditing is false.
void TestGridEditing::typingANewChannel()
{
    open("BC895");
    grid_->setTextMatrix(9, 3, "X");
    grid_->setTextMatrix(9, 6, "100.0");
    grid_->setTextMatrix(9, 7, "REPEATER");
    at(10, 1);
    type("146.52");
    QCOMPARE(cell(10, 1), QString("146.52"));
    QCOMPARE(cell(10, 3), QString("X"));
    QCOMPARE(cell(10, 6), QString("100.0"));
    QCOMPARE(cell(10, 7), QString("REPEATER"));   // the row had no tag
    QVERIFY(Module1::ScanlistDirty);
    type("\r");
    QCOMPARE(grid_->Row(), 10);
    QCOMPARE(grid_->Col(), 2);
    QCOMPARE(cell(10, 1), QString("146.5200"));
    QVERIFY(!Module1::CellEditing);
}

// Copying down from row 9 happens only if row 10 held an empty channel ("0.0000") when typing
// began. A real frequency blocks it, even when six Backspaces clear "155.16" before the new digits
// are typed.
void TestGridEditing::copyDownOnlyIntoAnEmptyChannel_data()
{
    QTest::addColumn<QString>("before");     // row 10's frequency
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("copied");
    QTest::newRow("empty channel") << "0.0000" << "151" << true;
    QTest::newRow("existing channel retyped") << "155.1600" << "151" << false;
    QTest::newRow("existing channel emptied with Backspace first") << "155.16" << "\b\b\b\b\b\b151" << false;
}

void TestGridEditing::copyDownOnlyIntoAnEmptyChannel()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(bool, copied);
    open("BC895");
    // Entry 0 is never written because the loops start at column 1; it only keeps each list index
    // equal to its column number.
    const QStringList above = {"9", "146.5200", "X", "X", "", "X", "100.0", "ABOVE"};
    const QStringList own = {"10", before, "", "", "X", "", "", "OWN"};
    for (int c = 1; c < 8; ++c) {
        grid_->setTextMatrix(9, c, above[c]);
        grid_->setTextMatrix(10, c, own[c]);
    }
    at(10, 1);
    type(keys);
    QCOMPARE(cell(10, 1), QString("151"));
    // Columns 2..6 are either all copied from row 9 or all kept as they were; column 7 is checked
    // on its own below.
    for (int c = 2; c < 7; ++c)
        QCOMPARE(cell(10, c), copied ? above[c] : own[c]);
    QCOMPARE(cell(10, 7), QString("OWN"));   // a tag of its own is never replaced
}

// Each row types keys into one column of row 20 and says whether ScanlistDirty must end up set.
// Any key that changes the cell sets it. A refused key or one that changes nothing leaves it
// false: "X" over an "X", a letter in the frequency, Backspace on an empty cell, a double quote in
// the tag, or Escape.
void TestGridEditing::everyChangeMarksTheGridsUnsaved_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("dirty");
    QTest::newRow("one digit") << 1 << "146.5200" << "5" << "5" << true;
    QTest::newRow("one Backspace") << 1 << "146.5200" << "\b" << "146.520" << true;
    QTest::newRow("one tone digit") << 6 << "" << "7" << "7" << true;
    QTest::newRow("flag set with x") << 4 << "" << "x" << "X" << true;
    QTest::newRow("flag cleared with space") << 2 << "X" << " " << "" << true;
    QTest::newRow("one tag letter") << 7 << "" << "A" << "A" << true;
    QTest::newRow("flag already set") << 4 << "X" << "X" << "X" << false;
    QTest::newRow("letter in the frequency: ignored") << 1 << "146.5200" << "a" << "146.5200" << false;
    QTest::newRow("Backspace on nothing") << 6 << "" << "\b" << "" << false;
    QTest::newRow("double quote refused") << 7 << "TAG" << "\"" << "TAG" << false;
    // Character 27 is not typed as text; the loop below turns it into an Escape key click.
    QTest::newRow("control character: no tag text") << 7 << "TAG" << QString(QChar(27)) << "TAG" << false;
}

void TestGridEditing::everyChangeMarksTheGridsUnsaved()
{
    QFETCH(int, col);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(bool, dirty);
    open("BC895");
    grid_->setTextMatrix(20, col, start);
    at(20, col);
    // Cleared again after at(), so any normalising caused by the move cannot count as the edit.
    Module1::ScanlistDirty = false;
    for (QChar c : keys) {
        if (c.unicode() == 27)
            QTest::keyClick(grid_, Qt::Key_Escape);
        else
            type(QString(c));
    }
    QCOMPARE(cell(20, col), after);
    QCOMPARE(Module1::ScanlistDirty, dirty);
}

// The typed "5" replaces the frequency and stays raw after a jump to row 60, which is no neighbour
// of row 50. It becomes "5.0000" once row 51, a neighbour, is current.
void TestGridEditing::oneDigitOverAFrequency()
{
    open("BC895");
    grid_->setTextMatrix(50, 1, "146.5200");
    at(50, 1);
    type("5");
    QVERIFY(Module1::ScanlistDirty);
    at(60, 1);                          // further than one row away
    QCOMPARE(cell(50, 1), QString("5"));
    at(51, 1);                          // its neighbour
    QCOMPARE(cell(50, 1), QString("5.0000"));
}

// On the BC245 console, columns 5 and 6 have width 0. The copy-down from row 40 into the empty row
// 41 still fills them, along with every other column 2..7, tag included.
void TestGridEditing::bc245CopiesIntoTheHiddenColumns()
{
    open("BC245");
    QCOMPARE(grid_->ColWidth(5), 0);
    QCOMPARE(grid_->ColWidth(6), 0);
    // Column 3 holds a single blank, which is how BC245 shows a cleared flag (see keysByColumn).
    const QStringList above = {"40", "146.5200", "X", " ", "X", "X", "100.0", "ABOVE"};
    for (int c = 1; c < 8; ++c)
        grid_->setTextMatrix(40, c, above[c]);
    at(41, 1);
    type("1");   // one key is an edit already
    QVERIFY(Module1::ScanlistDirty);
    for (int c = 2; c < 8; ++c)
        QCOMPARE(cell(41, c), above[c]);
}

// How each column takes keys, per model. Space clears a flag to nothing on BC895 but to a blank on
// BC245. The tone column takes any digits. Letters in the frequency are dropped without a beep. A
// double quote beeps once in each column tried and leaves the cell as it was.
void TestGridEditing::keysByColumn_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("beeps");
    QTest::newRow("BC895XLT space clears to nothing") << "BC895" << 4 << "X" << " " << "" << 0;
    QTest::newRow("BC245XLT space clears to a blank") << "BC245" << 3 << "X" << " " << " " << 0;
    QTest::newRow("BC245XLT hidden line flag") << "BC245" << 5 << "" << "x" << "X" << 0;
    QTest::newRow("tone not checked against the table") << "BC895" << 6 << "67.0" << "123" << "123" << 0;
    // The first "1" replaces the "1" already there, "a" and "b" are dropped, and "2" is appended,
    // giving "12".
    QTest::newRow("letters in the frequency: no beep") << "BC895" << 1 << "1" << "1ab2" << "12" << 0;
    // In the tag the first key appends rather than replaces: "FIRE" plus " 2", then Backspace
    // removes the 2 and "3" is added, giving "FIRE 3".
    QTest::newRow("tag appends from the first key") << "BC895" << 7 << "FIRE" << " 2\b3" << "FIRE 3" << 0;
    QTest::newRow("double quote beeps in the frequency") << "BC245" << 1 << "146.5200" << "\"" << "146.5200" << 1;
    QTest::newRow("double quote beeps in a flag") << "BC895" << 2 << "" << "\"" << "" << 1;
    QTest::newRow("double quote beeps in the tag") << "BC245" << 7 << "A" << "\"" << "A" << 1;
}

void TestGridEditing::keysByColumn()
{
    QFETCH(QString, model);
    QFETCH(int, col);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(int, beeps);
    open(model);
    grid_->setTextMatrix(30, col, start);
    at(30, col);
    BeepCounter beep;
    type(keys);
    QCOMPARE(cell(30, col), after);
    QCOMPARE(beep.count, beeps);
    // None of these keys moves the current cell.
    QCOMPARE(grid_->Row(), 30);
    QCOMPARE(grid_->Col(), col);
}

// Positions after each Enter. BC895 steps through columns 1..7, then goes to column 1 of the next
// row. On the last row, 300, it goes to column 1 of the same row. From label column 0 it goes to
// column 1. BC245 skips hidden columns 5 and 6, and from column 5 it goes straight to 7.
void TestGridEditing::enterMoves_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("visits");   // "row,col" after each Enter
    QTest::newRow("BC895XLT through a row") << "BC895" << 40 << 1
                                             << QStringList{"40,2", "40,3", "40,4", "40,5", "40,6", "40,7", "41,1", "41,2"};
    QTest::newRow("BC895XLT last row stays") << "BC895" << 300 << 7 << QStringList{"300,1"};
    QTest::newRow("BC895XLT from the label column") << "BC895" << 12 << 0 << QStringList{"12,1"};
    QTest::newRow("BC245XLT skips the hidden columns") << "BC245" << 40 << 1
                                                        << QStringList{"40,2", "40,3", "40,4", "40,7", "41,1", "41,2"};
    QTest::newRow("BC245XLT from a hidden column") << "BC245" << 40 << 5 << QStringList{"40,7"};
    QTest::newRow("BC245XLT last row stays") << "BC245" << 300 << 7 << QStringList{"300,1"};
}

void TestGridEditing::enterMoves()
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
        seen << QString("%1,%2").arg(grid_->Row()).arg(grid_->Col());
    }
    QCOMPARE(seen, visits);
    // Moving with Enter alone never marks the grids unsaved.
    QVERIFY(!Module1::ScanlistDirty);
}

// BC895 keeps 30 tag characters and beeps once on the 31st; BC245 keeps all 46 typed, without a
// beep.
void TestGridEditing::tagLength_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("beeps");
    QTest::newRow("BC895XLT: 31st beeps") << "BC895" << 31 << 30 << 1;
    QTest::newRow("BC245XLT: no limit") << "BC245" << 46 << 46 << 0;
}

void TestGridEditing::tagLength()
{
    QFETCH(QString, model);
    QFETCH(int, typed);
    QFETCH(int, kept);
    QFETCH(int, beeps);
    open(model);
    at(5, 7);
    BeepCounter beep;
    type(QString(typed, QLatin1Char('k')));
    QCOMPARE(cell(5, 7).size(), kept);
    QCOMPARE(beep.count, beeps);
    // Backspace removes one kept character, so the length is kept − 1 for both models.
    type("\b");
    QCOMPARE(cell(5, 7).size(), kept - 1);
}

// A double click on row 25 makes it current, sends "MA025" to the simulator, and sets the
// simulator's channel for that model to 25 and its mode to "MD01".
void TestGridEditing::doubleClickShowsTheChannel()
{
    QFETCH(QString, model);
    open(model);
    const QModelIndex idx = grid_->model()->index(24, 3);   // row 25
    // Scrolled into view first, so that visualRect gives a point inside the viewport to click on.
    grid_->scrollTo(idx);
    QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, grid_->visualRect(idx).center());
    QCOMPARE(grid_->Row(), 25);
    QVERIFY(toQt(f_.sim->commands()).contains("MA025"));
    const sim::ScannerState s = f_.sim->state();
    QCOMPARE(model == "BC895" ? s.bc895.channel : s.bc245.channel, 25);
    QCOMPARE(s.mode, std::string("MD01"));
}

KELMORA_TEST_MAIN(TestGridEditing)
#include "test_grid_editing.moc"
