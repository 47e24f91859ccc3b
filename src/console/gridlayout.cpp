/*
 * Builds each grid's header row from a list of HeaderStep entries applied to row 0, with one list
 * per console for the channel grid. It then writes row numbers or labels by moving the grid's
 * current cell down row by row. FillCtcssTone fills the shared tone table.
 */
#include "gridlayout.h"

#include "flexgrid.h"
#include "module1.h"

QVector<HeaderStep> Bc895ChannelHeaders()
{
    // Width -1 keeps the frequency column's design width; the other widths are in twips.
    return {{ChCol_Number, QStringLiteral("Ch."), 500},
            {ChCol_Frequency, QStringLiteral("Frequency"), -1},
            {ChCol_Trunk, QStringLiteral("Trnk"), 500},
            {ChCol_Delay, QStringLiteral("Dly"), 500},
            {ChCol_Lockout, QStringLiteral("L/O"), 500},
            {ChCol_Line, QStringLiteral("Line"), 500},
            {ChCol_Ctcss, QStringLiteral("CTCSS"), 700},
            {ChCol_Alpha, QStringLiteral("Alpha Tag"), 3000}};
}

QVector<HeaderStep> Bc245ChannelHeaders()
{
    // The line flag and tone columns are kept (files and transfers use
    // them) but hidden.
    return {{ChCol_Number, QStringLiteral("Channel"), -1},
            {ChCol_Frequency, QStringLiteral("Frequency"), -1},
            {ChCol_Trunk, QStringLiteral("Trnk"), 500},
            {ChCol_Delay, QStringLiteral("Dly"), 500},
            {ChCol_Lockout, QStringLiteral("L/O"), 500},
            {ChCol_Alpha, QStringLiteral("Alpha Tag"), 3000},
            {ChCol_Line, QString(), 0},
            {ChCol_Ctcss, QString(), 0}};
}

QVector<HeaderStep> TalkgroupHeaders(const QString& labelHeader)
{
    return {{TgCol_Alpha, QStringLiteral("Alpha Tag"), 3000},
            {TgCol_Id, QStringLiteral("Talkgroup ID"), 1500},
            {TgCol_Label, labelHeader, 1500},
            {TgCol_Priority, QStringLiteral("PRI"), 500}};
}

QString TalkgroupRowLabel(int bank, int list, int n)
{
    // The first arg fills %1 and %2 with the two letters and the second fills %3 with n, so bank
    // 1, list 2, n 3 gives "Bank B: C3".
    return QStringLiteral("Bank %1: %2%3").arg(BankLetter(bank), BankLetter(list)).arg(n);
}

namespace {
void applyHeaders(MSFlexGrid& grid, const QVector<HeaderStep>& headers)
{
    for (const HeaderStep& h : headers) {
        // setText writes into the current cell, so row 0 and the step's column are made current
        // first.
        grid.setRow(0);
        grid.setCol(h.col);
        if (h.width >= 0)
            grid.setColWidth(h.col, h.width);
        // Only a null header is skipped; an empty but non-null text would clear the header cell.
        if (!h.header.isNull())
            grid.setText(h.header);
    }
}
} // namespace

void LayoutChannelGrid(MSFlexGrid& grid, const QVector<HeaderStep>& headers)
{
    applyHeaders(grid, headers);
    for (int r = 1; r < kChannelRows; ++r) {
        grid.setCol(ChCol_Number);
        grid.setRow(r);
        grid.setText(QString::number(r));
    }
}

void LayoutTalkgroupGrid(MSFlexGrid& grid, const QVector<HeaderStep>& headers)
{
    applyHeaders(grid, headers);
    grid.setRow(0);
    for (int bank = 0; bank < 10; ++bank) {
        for (int list = 0; list < 10; ++list) {
            for (int n = 1; n <= 10; ++n) {
                grid.setCol(TgCol_Label);
                // Each label lands one row below the last, so the bank, list, n order puts bank 1,
                // list 2, n 3 on row 100+20+3 = 123, matching TalkgroupRow.
                grid.setRow(grid.Row() + 1);
                grid.setText(TalkgroupRowLabel(bank, list, n));
            }
        }
    }
}

void FillCtcssTone()
{
    static const char* const tones[39] = {
        "", "67.0", "71.9", "74.4", "77.0", "79.7", "82.5", "85.4", "88.5", "91.5",
        "94.8", "97.4", "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
        "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "162.2", "167.9", "173.8", "179.9",
        "186.2", "192.8", "203.5", "210.7", "218.1", "225.7", "233.6", "241.8", "250.3"};
    // Entry 0 is the empty text, so the 38 tones take entries 1 to 38.
    for (int i = 0; i < 39; ++i)
        Module1::CtcssTone[i] = QString::fromLatin1(tones[i]);
}
