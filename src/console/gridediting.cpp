#include "gridediting.h"

#include "flexgrid.h"
#include "gridlayout.h"
#include "module1.h"
#include "prompt.h"
#include "textrules.h"

#include <optional>

namespace GridEditing {

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kQuote = 34;
constexpr int kLastChannel = kChannelRows - 1;
constexpr int kLastTalkgroup = kTalkgroupRows - 1;

// Whether the frequency cell under edit held no channel when the edit began:
// noted at the first change of that cell since it became current, so that
// a row's own flags are never overwritten by the copy-down.
struct EditStart {
    const MSFlexGrid* grid = nullptr;
    int row = 0;
    bool wasEmpty = false;
};
EditStart editStart;

bool isEmptyFrequency(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const std::optional<double> v = ToNumber(text);
    return v && *v == 0;
}

void noteEditStart(const MSFlexGrid& grid, int row, const QString& before)
{
    if (editStart.grid != &grid || editStart.row != row)
        editStart = {&grid, row, isEmptyFrequency(before)};
}

// The current row, then the row above, then the row below; only rows of the
// memory, never the header.
template <typename Normal>
void normaliseAround(MSFlexGrid& grid, int col, int lastRow, Normal normal)
{
    const int r = grid.Row();
    for (int row : {r, r - 1, r + 1}) {
        if (row < 1 || row > lastRow)
            continue;
        const QString before = grid.TextMatrix(row, col);
        const QString after = normal(before);
        if (after != before)
            grid.setTextMatrix(row, col, after);
    }
}

void setChanged(MSFlexGrid& grid, const QString& text)
{
    if (grid.Text() != text) {
        grid.setText(text);
        Module1::ScanlistDirty = true;
    }
}

void setCellChanged(MSFlexGrid& grid, int row, int col, const QString& text)
{
    if (grid.TextMatrix(row, col) != text && grid.setTextMatrix(row, col, text))
        Module1::ScanlistDirty = true;
}

// A new channel takes the flags and tone of the row above, and its tag when
// it has none.
void copyDown(MSFlexGrid& grid, int row)
{
    if (row < 2)
        return;
    for (int col = ChCol_Trunk; col <= ChCol_Ctcss; ++col)
        setCellChanged(grid, row, col, grid.TextMatrix(row - 1, col));
    if (grid.TextMatrix(row, ChCol_Alpha).isEmpty())
        setCellChanged(grid, row, ChCol_Alpha, grid.TextMatrix(row - 1, ChCol_Alpha));
}

// Keys in a free-text column: Backspace takes the last character off, any
// other character is appended up to the limit (a beep beyond it). Control
// characters (Escape, Tab, Ctrl+letter) are no part of a text.
void typeTag(MSFlexGrid& grid, int key, int limit)
{
    const QString text = grid.Text();
    if (key == kBackspace) {
        if (!text.isEmpty())
            setChanged(grid, text.left(text.size() - 1));
        Module1::CellEditing = true;
    } else if (key >= 32 && key != 127) {
        if (limit > 0 && text.size() >= limit) {
            Prompt::Beep();
        } else {
            setChanged(grid, text + QChar(key));
            Module1::CellEditing = true;
        }
    }
}

// A character accepted in a number column: the first of an edit replaces
// the text, the later ones are appended.
void typeDigit(MSFlexGrid& grid, QChar ch)
{
    setChanged(grid, Module1::CellEditing ? grid.Text() + ch : QString(ch));
    Module1::CellEditing = true;
}

// Row `row` becomes the priority ID of its list of ten: the current cell
// walks up to the row before the list's first slot (the header row for the
// first list of bank A), then down through the ten slots, marking the
// chosen one and clearing the others, and back. Each move normalises the IDs
// around it as any move does. The slot is the row's place in its list, which
// is what its row label names.
void priorityWalk(MSFlexGrid& grid, int row)
{
    const int n = (row - 1) % 10 + 1;
    for (int k = 0; k < n; ++k)
        grid.setRow(grid.Row() - 1);
    grid.setCol(TgCol_Priority);
    for (int k = 1; k <= 10; ++k) {
        grid.setRow(grid.Row() + 1);
        setCellChanged(grid, grid.Row(), TgCol_Priority, k == n ? QStringLiteral("X") : QString());
    }
    grid.setRow(row);
}

// What both editors do before a key reaches its column. Nothing while a
// transfer holds the grids; the double quote refused (the file format has
// no room for it); the grids marked unsaved by a key of an edit under way,
// or by every key but Enter when the rules say so; Enter moves on, to
// column `enterNext` of the row, or with none to the first memory column of
// the next row (the last row stays). Keys in the header row go no further.
// True when the key is done with.
bool keyDone(MSFlexGrid& grid, int key, bool everyKeyMarksDirty, std::optional<int> enterNext, int lastRow)
{
    if (GridsBusy())
        return true;
    if (key == kQuote) {
        Prompt::Beep();
        return true;
    }
    if (Module1::CellEditing || (everyKeyMarksDirty && key != kEnter))
        Module1::ScanlistDirty = true;
    if (key == kEnter) {
        if (enterNext) {
            grid.setCol(*enterNext);
        } else {
            if (grid.Row() < lastRow)
                grid.setRow(grid.Row() + 1);
            grid.setCol(1);
        }
        Module1::CellEditing = false;
        return true;
    }
    return grid.Row() < 1;
}

bool isDigit(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

} // namespace

QString NormalFrequency(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("0.0000");
    if (const std::optional<double> v = ToNumber(text))
        return Format(*v, QStringLiteral("##0.0000"));
    return text;
}

QString NormalTalkgroupId(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("-----");
    if (text.contains(QLatin1Char('-')))
        return text;
    if (const std::optional<double> v = ToNumber(text))
        return Format(*v, QStringLiteral("000000"));
    return text;
}

void ChannelRowColChange(MSFlexGrid& grid)
{
    Module1::CellEditing = false;
    if (editStart.grid == &grid)
        editStart = {};
    normaliseAround(grid, ChCol_Frequency, kLastChannel, NormalFrequency);
}

void TalkgroupRowColChange(MSFlexGrid& grid)
{
    Module1::CellEditing = false;
    normaliseAround(grid, TgCol_Id, kLastTalkgroup, NormalTalkgroupId);
}

bool GridsBusy()
{
    if (!Module1::TransferRunning())
        return false;
    Prompt::Beep();
    return true;
}

void ChannelKeyPress(MSFlexGrid& grid, int key, const ChannelRules& rules)
{
    const int col = grid.Col();
    std::optional<int> enterNext;
    if (col < ChCol_Alpha)
        enterNext = rules.enterSkipsHidden && col + 1 >= ChCol_Line ? ChCol_Alpha : col + 1;
    if (keyDone(grid, key, false, enterNext, kLastChannel))
        return;

    const int row = grid.Row();
    const QString text = grid.Text();
    const QChar ch(key);
    switch (col) {
    case ChCol_Frequency:
    case ChCol_Ctcss:
        if (isDigit(ch) || ch == QLatin1Char('.')) {
            if (col == ChCol_Frequency)
                noteEditStart(grid, row, text);
            typeDigit(grid, ch);
            if (col == ChCol_Frequency && editStart.wasEmpty)
                copyDown(grid, row);
        } else if (key == kBackspace && !text.isEmpty()) {
            if (col == ChCol_Frequency)
                noteEditStart(grid, row, text);
            setChanged(grid, text.left(text.size() - 1));
        }
        break;
    case ChCol_Trunk:
    case ChCol_Delay:
    case ChCol_Lockout:
    case ChCol_Line:
        if (ch == QLatin1Char('X') || ch == QLatin1Char('x'))
            setChanged(grid, QStringLiteral("X"));
        else if (ch == QLatin1Char(' '))
            setChanged(grid, rules.clearedFlag);
        break;
    case ChCol_Alpha:
        typeTag(grid, key, rules.tagLimit);
        break;
    default:
        break;
    }
}

void TalkgroupKeyPress(MSFlexGrid& grid, int key, const TalkgroupRules& rules)
{
    const int col = grid.Col();
    const int lastInRow = rules.enterIntoPriority ? TgCol_Priority : TgCol_Alpha;
    if (keyDone(grid, key, rules.everyKeyMarksDirty, col < lastInRow ? std::optional<int>(col + 1) : std::nullopt,
                kLastTalkgroup))
        return;

    const int row = grid.Row();
    const QString text = grid.Text();
    const QChar ch(key);
    switch (col) {
    case TgCol_Id:
        if (isDigit(ch) || ch == QLatin1Char('-'))
            typeDigit(grid, ch);
        else if (key == kBackspace && !text.isEmpty())
            setChanged(grid, text.left(text.size() - 1));
        break;
    case TgCol_Alpha:
        typeTag(grid, key, rules.tagLimit);
        break;
    case TgCol_Priority:
        if (ch == QLatin1Char('X') || ch == QLatin1Char('x') || ch == QLatin1Char(' ')) {
            setChanged(grid, QString(ch.toUpper()));
            Module1::CellEditing = true;
            if (ch != QLatin1Char(' '))
                priorityWalk(grid, row);
        }
        break;
    default:
        break;
    }
}

QString ChannelSelectCommand(int row)
{
    return QStringLiteral("MA") + Format(row, QStringLiteral("000"));
}

} // namespace GridEditing
