#include "CutTextTips.h"

#include <QHelpEvent>
#include <QStyle>
#include <QStringList>
#include <QTableWidget>
#include <QToolTip>

bool CellCutsOff(const QTableWidget& table, const QTableWidgetItem& cell)
{
    // The item delegate keeps this margin on either side of the text.
    const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    const int room = table.visualItemRect(&cell).width() - 2 * margin;
    return table.fontMetrics().horizontalAdvance(cell.text()) > room;
}

TCutTextTips::TCutTextTips(QTableWidget& table)
    : QObject(&table), Table(table), Viewport(table.viewport())
{
    Viewport->installEventFilter(this);
}

bool TCutTextTips::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Viewport || event->type() != QEvent::ToolTip)
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QTableWidgetItem* cell = Table.itemAt(help->pos());
    QStringList tip;
    if (cell && CellCutsOff(Table, *cell))
        tip << cell->text();
    // A cell's own tooltip comes under its whole text.
    if (cell && !cell->toolTip().isEmpty())
        tip << cell->toolTip();
    if (!tip.isEmpty())
        QToolTip::showText(help->globalPos(), tip.join(QLatin1Char('\n')), Viewport);
    else
        QToolTip::hideText();
    return true;
}
