#include "BoardMarks.h"

#include "Boards.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

QColor MarkColor(TBoardMark kind)
{
    switch (kind) {
    case TBoardMark::LastMove:
        return {255, 200, 0, 120};
    case TBoardMark::Hint:
        return {0, 200, 90, 130};
    case TBoardMark::Destination:
    case TBoardMark::RouteStep:
        return {30, 110, 255, 210};
    case TBoardMark::MustCapture:
        return {220, 20, 20};
    }
    return {};
}

void PaintMark(QPainter& canvas, TBoardMark kind, const QRect& cell)
{
    const QColor color = MarkColor(kind);
    const QPointF centre = QRectF(cell).center();
    const qreal radius = std::min(cell.width(), cell.height()) / 6.0;
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case TBoardMark::LastMove:
    case TBoardMark::Hint:
        // A tint of the whole cell, unlike the frames' outline.
        canvas.fillRect(cell, color);
        break;
    case TBoardMark::Destination:
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(color);
        canvas.drawEllipse(centre, radius, radius);
        break;
    case TBoardMark::RouteStep:
        canvas.setPen(QPen(color, 3));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawEllipse(centre, 2 * radius, 2 * radius);
        break;
    case TBoardMark::MustCapture:
        // Inside where a selection frame would lie, so both stay visible.
        canvas.setPen(QPen(color, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(QRectF(cell).adjusted(3.5, 3.5, -3.5, -3.5));
        break;
    }
    canvas.restore();
}

namespace {

// The letters of a square name (file) or its digits (rank).
QString NamePart(const TBoard& board, const TSquarePos& cell, bool letters)
{
    TSquareName name;
    PosToNotation(board, cell, name);
    QString part;
    for (const char c : name.View()) {
        if ((c >= '0' && c <= '9') != letters)
            part += QLatin1Char(c);
    }
    return part;
}

}  // namespace

std::vector<QString> FileNames(const TBoard& board)
{
    std::vector<QString> names;
    for (int32_t column = 0; column < board.Width; ++column)
        names.push_back(NamePart(board, {column, 0}, true));
    return names;
}

std::vector<QString> RankNames(const TBoard& board)
{
    std::vector<QString> names;
    for (int32_t row = 0; row < board.Height; ++row)
        names.push_back(NamePart(board, {0, row}, false));
    return names;
}

std::vector<std::pair<TSquarePos, QString>> CellNumbers(const TBoard& board, const TPdnNotation* numbering)
{
    std::vector<std::pair<TSquarePos, QString>> numbers;
    if (!numbering)
        return numbers;
    for (int32_t square = 0; square < board.SquareCount; ++square) {
        TSquarePos cell;
        SquareToPos(board, square, cell);
        numbers.emplace_back(cell, QString::number(PdnSquareToNumber(board, numbering->Numbering, square)));
    }
    return numbers;
}

void PaintCellNumber(QPainter& canvas, const QRect& cell, const QString& number)
{
    canvas.save();
    QFont font = canvas.font();
    font.setPixelSize(std::max(7, cell.height() * 3 / 10));
    canvas.setFont(font);
    const QRect corner = cell.adjusted(2, 1, 0, 0);
    // A rim one pixel round the text, then the text over it.
    canvas.setPen(QColor(0, 0, 0));
    for (const QPoint& step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        canvas.drawText(corner.translated(step), Qt::AlignLeft | Qt::AlignTop, number);
    canvas.setPen(QColor(255, 255, 255));
    canvas.drawText(corner, Qt::AlignLeft | Qt::AlignTop, number);
    canvas.restore();
}

QSize CoordinateMargins(const QFontMetrics& metrics)
{
    return {metrics.horizontalAdvance(QStringLiteral("14")) + 8, metrics.height() + 4};
}
