#include "StringGrids.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

TStringGrid::TStringGrid(int columnCount, int rowHeight, QWidget* parent)
    : QTableWidget(1, columnCount, parent)
{
    // The header row is the table's own header, so it stays in view while the rows scroll.
    setRowCount(0);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setFixedHeight(rowHeight);
    for (int column = 0; column < columnCount; ++column)
        setHorizontalHeaderItem(column, new QTableWidgetItem);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row, int column) { emit GridCellClicked(column, row + 1); });
}

void TStringGrid::MarkCell(int column, int row, const QColor& color)
{
    if (QTableWidgetItem* marked = item(MarkedRow - 1, MarkedColumn))
        marked->setBackground(MarkedColumn == 0 ? palette().button() : QBrush());
    MarkedColumn = column;
    MarkedRow = row;
    if (QTableWidgetItem* cell = item(row - 1, column))
        cell->setBackground(color);
}

int TStringGrid::RowCount() const
{
    return rowCount() + 1;
}

void TStringGrid::SetRowCount(int count)
{
    setRowCount(std::max(count, 1) - 1);
}

QString TStringGrid::Cell(int column, int row) const
{
    const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
    return cell ? cell->text() : QString();
}

void TStringGrid::SetCell(int column, int row, const QString& text)
{
    if (row == 0) {
        horizontalHeaderItem(column)->setText(text);
        return;
    }
    QTableWidgetItem* cell = item(row - 1, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled);
        if (column == 0)
            cell->setBackground(palette().button());
        setItem(row - 1, column, cell);
    }
    cell->setText(text);
}

void TStringGrid::SetCellTip(int column, int row, const QString& tip)
{
    if (QTableWidgetItem* cell = row > 0 ? item(row - 1, column) : nullptr)
        cell->setToolTip(tip);
}

int TStringGrid::TopRow() const
{
    return verticalScrollBar()->value() + 1;
}

void TStringGrid::SetTopRow(int row)
{
    // The scroll range follows row count changes only later; bring it up to date first.
    updateGeometries();
    verticalScrollBar()->setValue(row - 1);
}

int TStringGrid::VisibleRowCount() const
{
    return viewport()->height() / verticalHeader()->defaultSectionSize();
}
