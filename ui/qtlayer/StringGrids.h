// A read-only text grid with one fixed header row and a fixed-looking first column, addressed
// by (column, row) with row 0 the header row and rows 1.. the scrollable rows.
#pragma once

#include <QColor>
#include <QTableWidget>

class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    TStringGrid(int columnCount, int rowHeight, QWidget* parent = nullptr);

    // Rows counted with the header row, so never less than 1.
    int RowCount() const;
    void SetRowCount(int count);

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);
    // The tooltip of a scrollable row's cell that holds a text.
    void SetCellTip(int column, int row, const QString& tip);

    // The first scrollable row in view, and how many scrollable rows fit entirely.
    int TopRow() const;
    void SetTopRow(int row);
    int VisibleRowCount() const;

    // One cell shown in colour, or none (row 0).
    void MarkCell(int column, int row, const QColor& color);

signals:
    // A click on a cell of the scrollable rows.
    void GridCellClicked(int column, int row);

private:
    int MarkedColumn = 0;
    int MarkedRow = 0;
};
