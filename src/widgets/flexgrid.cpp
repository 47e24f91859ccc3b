/*
 * Stores the grid's text in a model. Its row 0 and column 0 feed the view's headers and its other
 * cells are the view's cells, so grid cell (r, c) is model index (r - 1, c - 1). The view keeps
 * its current cell in row_ and col_. setRow, setCol, navigation keys and clicks all go through
 * moveTo, which mirrors that cell onto the selection and raises RowColChange. Cell (0, 0) lies in
 * no header section, so the event filter paints it on the table's corner button. Widths are kept
 * in twips and turned into pixels each time one is set.
 */
#include "flexgrid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QKeyEvent>
#include <QScrollBar>

namespace {
// Widths are divided by this with integer division: 1200 twips make 80 pixels, and anything under
// 15 twips makes 0, which hides the column.
constexpr int kTwipsPerPixel = 15;   // at 96 dots an inch
constexpr int kDesignWidth = 1200;   // a column whose width is never set
// No cell is wider than this many characters on screen; laying out a far
// longer text (a file can hold one) on every paint would stall the window.
constexpr qsizetype kShownChars = 1000;

// Cells and headers both pass through this. A 5000-character text is stored whole and TextMatrix
// returns it whole, but only its first 1000 characters are laid out.
QString shown(const QString& text)
{
    return text.size() > kShownChars ? text.left(kShownChars) : text;
}
}

FlexGridModel::FlexGridModel(int rows, int cols, QObject* parent)
    : QAbstractTableModel(parent), cells_(rows, QVector<QString>(cols)), cols_(cols)
{
}

int FlexGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows() - 1;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_ - 1;
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    return shown(cells_[index.row() + 1][index.column() + 1]);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Horizontal section s is top-row cell (0, s + 1) and vertical section s is label cell (s + 1,
    // 0). Cell (0, 0) is in neither, which is why the corner is painted apart.
    return shown(orientation == Qt::Horizontal ? cells_[0][section + 1] : cells_[section + 1][0]);
}

void FlexGridModel::setCell(int row, int col, const QString& text)
{
    // Writing the same text again raises no signal and causes no repaint.
    if (cells_[row][col] == text)
        return;
    cells_[row][col] = text;
    if (row == 0 && col == 0) {
        emit cornerChanged();
        return;
    }
    // Views learn of header changes only through headerDataChanged, not dataChanged. The section
    // numbers sent are shifted down by one, into model coordinates.
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    else if (col == 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    else
        emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1), {Qt::DisplayRole});
}

MSFlexGrid::MSFlexGrid(int rows, int cols, QWidget* parent)
    : QTableView(parent), model_(rows, cols), widths_(cols, kDesignWidth)
{
    setModel(&model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The program moves the current cell without scrolling; only keys scroll.
    setAutoScroll(false);
    setTabKeyNavigation(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    setWordWrap(false);
    for (int c = 0; c < cols; ++c)
        setColWidth(c, kDesignWidth);
    // The top-left corner is cell (0, 0): the label column's header.
    if (auto* corner = findChild<QAbstractButton*>()) {
        corner->installEventFilter(this);
        // setCell raises no header signal for cell (0, 0), so the corner is repainted from here.
        connect(&model_, &FlexGridModel::cornerChanged, corner, [corner] { corner->update(); });
    }
    showCurrent();
}

bool MSFlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The corner button's paint events are drawn here as a single header section holding cell (0,
    // 0). Returning true keeps the button's own painting from running.
    if (event->type() == QEvent::Paint && watched == findChild<QAbstractButton*>()) {
        auto* corner = static_cast<QWidget*>(watched);
        QStyleOptionHeader opt;
        opt.initFrom(corner);
        opt.rect = corner->rect();
        opt.position = QStyleOptionHeader::OnlyOneSection;
        opt.text = model_.cell(0, 0);
        opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        QPainter painter(corner);
        corner->style()->drawControl(QStyle::CE_Header, &opt, &painter, corner);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

bool MSFlexGrid::setRow(int row)
{
    if (row < 0 || row >= Rows())
        return false;
    // Row 0 is accepted here, so a program can put the current cell on the fixed row, which keys
    // and clicks never do.
    moveTo(row, col_);
    return true;
}

bool MSFlexGrid::setCol(int col)
{
    if (col < 0 || col >= Cols())
        return false;
    moveTo(row_, col);
    return true;
}

void MSFlexGrid::moveTo(int row, int col)
{
    // Moving to the cell already current raises no RowColChange, though setRow and setCol still
    // return true.
    if (row == row_ && col == col_)
        return;
    row_ = row;
    col_ = col;
    showCurrent();
    emit RowColChange();
}

void MSFlexGrid::showCurrent()
{
    // The view's own current index follows the grid's current cell when that
    // lies among the scrollable cells; it never scrolls the view.
    QItemSelectionModel* sel = selectionModel();
    // A current cell on the fixed row or column has no model index, so only the selection is
    // cleared.
    if (row_ >= 1 && col_ >= 1) {
        const QModelIndex idx = model_.index(row_ - 1, col_ - 1);
        sel->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
    } else {
        sel->clearSelection();
    }
}

QString MSFlexGrid::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        return QString();
    return model_.cell(row, col);
}

bool MSFlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        return false;
    model_.setCell(row, col, text);
    return true;
}

void MSFlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols())
        return;
    // Negative widths are stored as 0. The stored twips stay unrounded, so setColWidth(1, 1210)
    // shows 80 pixels yet ColWidth(1) returns 1210.
    widths_[col] = qMax(0, twips);
    const int px = widths_[col] / kTwipsPerPixel;
    if (col == 0) {
        verticalHeader()->setFixedWidth(px);
        verticalHeader()->setVisible(px > 0);
        return;
    }
    setColumnHidden(col - 1, px == 0);
    if (px > 0)
        setColumnWidth(col - 1, px);
}

int MSFlexGrid::ColWidth(int col) const
{
    return col < 0 || col >= Cols() ? 0 : widths_[col];
}

bool MSFlexGrid::SetFocus()
{
    if (!window()->isVisible() || !isVisible())
        return false;
    setFocus(Qt::OtherFocusReason);
    return true;
}

void MSFlexGrid::scrollRowToTop(int row)
{
    // The first memory column too, so that the row's start is in view.
    if (row >= 1 && row < Rows())
        scrollTo(model_.index(row - 1, 0), QAbstractItemView::PositionAtTop);
}

void MSFlexGrid::keyPressEvent(QKeyEvent* event)
{
    // Each key works on a copy of the current cell, clamped to the scrollable cells. From row 5,
    // PageUp gives max(1, -15) = 1; in a 12-row grid, PageDown gives min(11, 25) = 11.
    int row = row_, col = col_;
    switch (event->key()) {
    case Qt::Key_Left: col = qMax(1, col_ - 1); break;
    case Qt::Key_Right: col = qMin(Cols() - 1, col_ + 1); break;
    case Qt::Key_Up: row = qMax(1, row_ - 1); break;
    case Qt::Key_Down: row = qMin(Rows() - 1, row_ + 1); break;
    case Qt::Key_PageUp: row = qMax(1, row_ - 20); break;
    case Qt::Key_PageDown: row = qMin(Rows() - 1, row_ + 20); break;
    case Qt::Key_Home: col = 1; break;
    case Qt::Key_End: col = Cols() - 1; break;
    default: {
        const QString text = event->text();
        // Only a single character below 256 goes out as KeyPress and is consumed. Any other key
        // goes to the table view's own handling.
        if (text.size() == 1 && text.at(0).unicode() < 256) {
            int key = text.at(0).unicode();
            emit KeyPress(key);
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
        return;
    }
    }
    // Keys move the current cell into the scrollable cells and scroll it into view.
    moveTo(qMax(1, row), qMax(1, col));
    // Unlike program moves, key moves scroll. Row and column are first raised to at least 1, so
    // Left from fixed cell (0, 3) lands on (1, 2).
    scrollTo(model_.index(row_ - 1, col_ - 1));
    event->accept();
}

void MSFlexGrid::mousePressEvent(QMouseEvent* event)
{
    // The base handler is not called, so the view makes no selection of its own; the selection
    // follows through moveTo. A press outside every cell moves nothing but still takes the focus.
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (idx.isValid())
        moveTo(idx.row() + 1, idx.column() + 1);
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void MSFlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A press arrives before the double click, so moveTo has usually run already and does nothing.
    // DblClick is raised only over a cell.
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (!idx.isValid())
        return;
    moveTo(idx.row() + 1, idx.column() + 1);
    emit DblClick();
    event->accept();
}
