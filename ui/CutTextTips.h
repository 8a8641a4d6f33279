// Tooltips with the whole text of a table cell that is too narrow to show it.
#pragma once

#include <QObject>

class QTableWidget;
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
};
