// Tooltips with the whole text of a table cell that is too narrow to show it, and the cell's own
// tooltip under it.
#pragma once

#include <QObject>

class QTableWidget;
class QWidget;
class QTableWidgetItem;

// Whether the cell's column is too narrow for its text.
bool CellCutsOff(const QTableWidget& table, const QTableWidgetItem& cell);

class TCutTextTips : public QObject {
    Q_OBJECT
public:
    // Watches the table's viewport; the table owns the watcher.
    explicit TCutTextTips(QTableWidget& table);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget& Table;
    // Kept apart from Table: the filter still sees the viewport's events while the table is
    // half destroyed, when asking the table for its viewport is no longer valid.
    QWidget* const Viewport;
};
