#include "BoardViews.h"

#include "BoardDrawing.h"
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
    ::DrawPosition(PictureImage, SkinImage, game, position);
    Columns = game.Board->Width;
    Rows = game.Board->Height;
    setFixedSize(PictureImage.size());
    update();
}

QRect TBoardView::CellRect(const TSquarePos& cell) const
{
    return ::CellRect(cell, Rows, TileWidth(), TileHeight());
}

std::optional<TSquarePos> TBoardView::CellAt(QPoint at) const
{
    // Division truncates towards zero, so points left of or above the board are refused first.
    if (at.x() < 0 || at.y() < 0 || TileWidth() <= 0 || TileHeight() <= 0)
        return std::nullopt;
    const TSquarePos cell{at.x() / TileWidth(), Rows - 1 - at.y() / TileHeight()};
    if (cell.Column >= Columns || cell.Row < 0)
        return std::nullopt;
    return cell;
}

void TBoardView::SetFrames(std::vector<TSquarePos> cells)
{
    FrameCells = std::move(cells);
    update();
}

void TBoardView::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    const QRect box(0, 0, width(), height());
    canvas.drawImage(box, PictureImage, box);

    // The frames go on the screen only, so the picture stays clean for the next repaint.
    canvas.setPen(QPen(QColor(0, 128, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    canvas.setBrush(Qt::NoBrush);
    for (const TSquarePos& cell : FrameCells) {
        // Inset by half the pen, so the frame lies wholly inside its cell.
        canvas.drawRect(QRectF(CellRect(cell)).adjusted(1, 1, -1, -1));
    }
}

void TBoardView::mousePressEvent(QMouseEvent* event)
{
    if (const std::optional<TSquarePos> cell = CellAt(event->position().toPoint()))
        emit CellClicked(*cell, event->button(), event->modifiers());
    event->accept();
}
