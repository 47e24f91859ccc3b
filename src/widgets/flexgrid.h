// The grid of text cells behind both memory grids: one fixed header row and
// one fixed label column, a current cell the program moves, and the events
// RowColChange (raised at once, before the move returns), KeyPress and
// DblClick. Row 0 and column 0 are the fixed ones, shown as the headers.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <QVector>

class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    FlexGridModel(int rows, int cols, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const QString& cell(int row, int col) const { return cells_[row][col]; }
    void setCell(int row, int col, const QString& text);
    int rows() const { return static_cast<int>(cells_.size()); }
    int cols() const { return cols_; }

signals:
    void cornerChanged();

private:
    QVector<QVector<QString>> cells_;
    int cols_;
};

class MSFlexGrid : public QTableView {
    Q_OBJECT
public:
    MSFlexGrid(int rows, int cols, QWidget* parent = nullptr);

    int Rows() const { return model_.rows(); }
    int Cols() const { return model_.cols(); }

    int Row() const { return row_; }
    int Col() const { return col_; }
    // Moving the current cell raises RowColChange before returning. A row
    // or column outside the grid is refused (false) and changes nothing.
    bool setRow(int row);
    bool setCol(int col);

    QString Text() const { return model_.cell(row_, col_); }
    void setText(const QString& text) { model_.setCell(row_, col_, text); }

    // Any cell; moves nothing and raises nothing. Outside the grid: "" / refused.
    QString TextMatrix(int row, int col) const;
    bool setTextMatrix(int row, int col, const QString& text);

    // Width in twips (1/1440 inch); 0 hides the column.
    void setColWidth(int col, int twips);
    int ColWidth(int col) const;

    // Fails (false) while the window is not shown.
    bool SetFocus();

    // Brings a row to the top of the visible rows, as the arrow-key detour
    // through the last row does on the component this stands in for.
    void scrollRowToTop(int row);

signals:
    void RowColChange();
    // A character typed while the grid has the focus; the handler may change it.
    void KeyPress(int& keyAscii);
    void DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showCurrent();
    void moveTo(int row, int col);

    FlexGridModel model_;
    QVector<int> widths_;   // twips
    int row_ = 1;
    int col_ = 1;
};
