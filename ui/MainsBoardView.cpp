#include "Mains.h"
#include "MessageBoxes.h"
#include "PaintBoxes.h"
#include "Strings.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int32_t DefaultSkinIndex = 2;

}  // namespace

void TMain::LoadSkins()
{
    LastSkinIndex = CountSkins(SkinLocation) - 1;
    if (LastSkinIndex < 1) {
        ShowMessageBox(this, TMessageIcon::Error, QString::fromUtf8(Strings::InvalidResource));
        StartupFailed = true;
        return;
    }
    // "SK02" is the default skin; with only two skins there is none, so take the last one.
    LoadSkinImage(SkinBitmap, std::min(LastSkinIndex, DefaultSkinIndex), SkinLocation);
    PositionChanged();
}

void TMain::DrawBoard()
{
    DrawPosition(BoardBitmap, SkinBitmap, *Game, Game->Position);
    BoardPaint->update();
}

void TMain::BoardPaintPaint(QPainter& canvas)
{
    const QRect box(0, 0, BoardPaint->width(), BoardPaint->height());
    canvas.drawImage(box, BoardBitmap, box);

    // The frames go on the screen only, so the picture stays clean for the next repaint.
    canvas.setPen(QPen(QColor(0, 128, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    canvas.setBrush(Qt::NoBrush);
    const int tileWidth = SkinTileWidth(SkinBitmap);
    const int tileHeight = SkinTileHeight(SkinBitmap);
    for (int32_t i = 0; i < SelectedCount; ++i) {
        const QRect cell = CellRect(SelectedSquares[static_cast<size_t>(i)], Game->Board->Height,
                                    tileWidth, tileHeight);
        // Inset by half the pen, so the frame lies wholly inside its cell.
        canvas.drawRect(QRectF(cell).adjusted(1, 1, -1, -1));
    }
}
