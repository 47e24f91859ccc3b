// Working a memory grid as a user does from the keyboard: "\r" is Enter,
// "\b" Backspace, any other character its own key.
#pragma once

#include "widgets/flexgrid.h"

#include <QString>
#include <QTest>

namespace testing {

inline void typeInto(MSFlexGrid* grid, const QString& keys)
{
    for (QChar c : keys) {
        if (c == QLatin1Char('\r'))
            QTest::keyClick(grid, Qt::Key_Return);
        else if (c == QLatin1Char('\b'))
            QTest::keyClick(grid, Qt::Key_Backspace);
        else
            QTest::keyClick(grid, c.toLatin1());
    }
}

// Makes (row, col) the current cell, the row first.
inline void moveTo(MSFlexGrid* grid, int row, int col)
{
    grid->setRow(row);
    grid->setCol(col);
}

} // namespace testing
