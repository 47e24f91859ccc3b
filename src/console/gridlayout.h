// The layout of the two memory grids, the row numbering every user of the
// grids shares, and the CTCSS tone table.
#pragma once

#include <QString>
#include <QVector>

class MSFlexGrid;

constexpr int kChannelRows = 301;    // header + channels 1..300
constexpr int kChannelCols = 8;
constexpr int kTalkgroupRows = 1001; // header + 10 banks x 10 lists x 10 slots
constexpr int kTalkgroupCols = 4;

// Channel grid columns.
enum ChannelColumn { ChCol_Number, ChCol_Frequency, ChCol_Trunk, ChCol_Delay, ChCol_Lockout,
                     ChCol_Line, ChCol_Ctcss, ChCol_Alpha };
// Talkgroup grid columns.
enum TalkgroupColumn { TgCol_Label, TgCol_Id, TgCol_Alpha, TgCol_Priority };

// One step of a header layout: a column, its header (a null text writes
// none) and its width in twips (-1 leaves the design width).
struct HeaderStep {
    int col;
    QString header;
    int width;
};

// The header steps of each console, in the order they are applied.
QVector<HeaderStep> Bc895ChannelHeaders();
QVector<HeaderStep> Bc245ChannelHeaders();
QVector<HeaderStep> TalkgroupHeaders(const QString& labelHeader);

// Row of talkgroup slot n (1..10) of list `list` (0..9) in bank `bank` (0..9).
inline int TalkgroupRow(int bank, int list, int n) { return 100 * bank + 10 * list + n; }
// "Bank A: A1" ... "Bank J: J10".
QString TalkgroupRowLabel(int bank, int list, int n);
// Bank letter 0..9 -> "A".."J".
inline QString BankLetter(int bank) { return QString(QChar('A' + bank)); }

// Headers, widths and row labels, moving each grid's current cell through
// every row (each move raises the grid's RowColChange).
void LayoutChannelGrid(MSFlexGrid& grid, const QVector<HeaderStep>& headers);
void LayoutTalkgroupGrid(MSFlexGrid& grid, const QVector<HeaderStep>& headers);

// Fills Module1::CtcssTone entries 0 to 38.
void FillCtcssTone();
