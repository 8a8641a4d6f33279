#include "BoardViews.h"

#include "BoardDrawing.h"
#include "BoardMarks.h"
#include "BoardTurning.h"
#include "NumberedMoves.h"
#include "Skins.h"

#include <QMouseEvent>
#include <QPainter>

TBoardView::TBoardView(QWidget* parent) : QWidget(parent)
{
    // The picture covers the whole view; nothing underneath needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBoardView::SetSkin(const QImage& skin)
{
    SkinImage = skin;
}

int TBoardView::TileWidth() const
{
    return SkinTileWidth(SkinImage);
}

int TBoardView::TileHeight() const
{
    return SkinTileHeight(SkinImage);
}

void TBoardView::DrawPosition(const TGame& game, const TBoardState& position)
{
    ::DrawPosition(PictureImage, SkinImage, game, position, Turned);
    PictureTurned = Turned;
    Columns = game.Board->Width;
    Rows = game.Board->Height;
    FileNames = ::FileNames(*game.Board);
    RankNames = ::RankNames(*game.Board);
    CellNumbers = ::CellNumbers(*game.Board, PlayersNumbering(game));
    FitToPicture();
}

void TBoardView::FitToPicture()
{
    const QSize margins = EdgeNamesShown() ? CoordinateMargins(fontMetrics()) : QSize(0, 0);
    setFixedSize(PictureImage.size() + margins);
    update();
}

QPoint TBoardView::PictureOrigin() const
{
    return {EdgeNamesShown() ? CoordinateMargins(fontMetrics()).width() : 0, 0};
}

void TBoardView::SetSquareNumbers(bool wanted)
{
    NumbersWanted = wanted;
    FitToPicture();
}

bool TBoardView::SquareNumbersShown() const
{
    return ShowCoordinates && NumbersWanted && !CellNumbers.empty();
}

void TBoardView::SetCoordinates(bool shown)
{
    ShowCoordinates = shown;
    FitToPicture();
}

void TBoardView::SetMarks(TBoardMark kind, std::vector<TSquarePos> cells)
{
    MarkCells[static_cast<size_t>(kind)] = std::move(cells);
    update();
}

const std::vector<TSquarePos>& TBoardView::Marks(TBoardMark kind) const
{
    return MarkCells[static_cast<size_t>(kind)];
}

QRect TBoardView::CellRect(const TSquarePos& cell) const
{
    return ::CellRect(TurnedCell(cell, Columns, Rows, PictureTurned), Rows, TileWidth(),
                      TileHeight());
}

std::optional<TSquarePos> TBoardView::CellAt(QPoint at) const
{
    at -= PictureOrigin();
    // Division truncates towards zero, so points left of or above the board are refused first.
    if (at.x() < 0 || at.y() < 0 || TileWidth() <= 0 || TileHeight() <= 0)
        return std::nullopt;
    const TSquarePos place{at.x() / TileWidth(), Rows - 1 - at.y() / TileHeight()};
    if (place.Column >= Columns || place.Row < 0)
        return std::nullopt;
    return TurnedCell(place, Columns, Rows, PictureTurned);
}

void TBoardView::SetOverlay(QImage frame)
{
    Overlay = std::move(frame);
    update();
}

void TBoardView::SetFrames(std::vector<TSquarePos> cells)
{
    FrameCells = std::move(cells);
    update();
}

void TBoardView::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    if (EdgeNamesShown())
        PaintCoordinates(canvas);
    canvas.translate(PictureOrigin());
    const QRect box(QPoint(0, 0), PictureImage.size());
    canvas.drawImage(box, Overlay.isNull() ? PictureImage : Overlay, box);
    for (int kind = 0; kind < BoardMarkCount; ++kind) {
        for (const TSquarePos& cell : MarkCells[static_cast<size_t>(kind)])
            PaintMark(canvas, static_cast<TBoardMark>(kind), CellRect(cell));
    }
    if (SquareNumbersShown()) {
        for (const auto& [cell, number] : CellNumbers)
            PaintCellNumber(canvas, CellRect(cell), number);
    }

    // The frames go on the screen only, so the picture stays clean for the next repaint.
    canvas.setPen(QPen(QColor(0, 128, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    canvas.setBrush(Qt::NoBrush);
    for (const TSquarePos& cell : FrameCells) {
        // Inset by half the pen, so the frame lies wholly inside its cell.
        canvas.drawRect(QRectF(CellRect(cell)).adjusted(1, 1, -1, -1));
    }
}

void TBoardView::PaintCoordinates(QPainter& canvas)
{
    const QPoint origin = PictureOrigin();
    canvas.fillRect(rect(), palette().window());
    canvas.setPen(palette().color(QPalette::WindowText));
    for (int column = 0; column < static_cast<int>(FileNames.size()); ++column) {
        const QRect cell = CellRect({column, 0}).translated(origin);
        const QRect strip(cell.left(), PictureImage.height(), cell.width(),
                          height() - PictureImage.height());
        canvas.drawText(strip, Qt::AlignCenter, FileNames[static_cast<size_t>(column)]);
    }
    for (int row = 0; row < static_cast<int>(RankNames.size()); ++row) {
        const QRect cell = CellRect({0, row});
        const QRect strip(0, cell.top(), origin.x(), cell.height());
        canvas.drawText(strip, Qt::AlignCenter, RankNames[static_cast<size_t>(row)]);
    }
}

void TBoardView::mousePressEvent(QMouseEvent* event)
{
    if (const std::optional<TSquarePos> cell = CellAt(event->position().toPoint()))
        emit CellClicked(*cell, event->button(), event->modifiers());
    event->accept();
}
