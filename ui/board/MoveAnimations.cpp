#include "MoveAnimations.h"

#include "BoardDrawing.h"
#include "BoardViews.h"
#include "SkinTiles.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int FrameMs = 15;

QImage Tile(const QImage& skin, int tile, int width, int height)
{
    return skin.copy(tile * width, 0, width, height).convertToFormat(QImage::Format_ARGB32);
}

// The piece's tile without the dark square it is drawn on, so that it can slide over others.
QImage PieceSprite(const QImage& skin, int tile, int width, int height)
{
    QImage piece = Tile(skin, tile, width, height);
    const QImage square = Tile(skin, DarkSquareTile, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (piece.pixel(x, y) == square.pixel(x, y))
                piece.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return piece;
}

QRect Between(const QRect& from, const QRect& to, double part)
{
    const QPoint shift = to.topLeft() - from.topLeft();
    return from.translated(static_cast<int>(shift.x() * part), static_cast<int>(shift.y() * part));
}

}  // namespace

TMoveAnimation::TMoveAnimation(TBoardView& view, QObject* parent)
    : QObject(parent), View(view), FrameTimer(new QTimer(this))
{
    FrameTimer->setInterval(FrameMs);
    connect(FrameTimer, &QTimer::timeout, this, &TMoveAnimation::Update);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    Clock = [started] { return started->elapsed(); };
}

void TMoveAnimation::SetClock(TClock clock)
{
    Clock = std::move(clock);
}

void TMoveAnimation::Start(const TGame& game, const TBoardState& before, const TMovePath& path)
{
    Cancel();
    if (StepMs <= 0 || path.Empty())
        return;
    const TBoard& board = *game.Board;
    const int width = View.TileWidth();
    const int height = View.TileHeight();
    Piece = PieceSprite(View.Skin(), PieceTile(game, before[path.Start]), width, height);

    TBoardState under = before;
    under[path.Start] = 0;
    TSquarePos from;
    SquareToPos(board, path.Start, from);
    for (int32_t step = 0; step < path.StopCount; ++step) {
        TSquarePos to;
        SquareToPos(board, path.Stops[static_cast<size_t>(step)], to);
        TStep frame{{}, View.CellRect(from), View.CellRect(to)};
        DrawPosition(frame.Under, View.Skin(), game, under, View.IsTurned());
        Steps.push_back(std::move(frame));
        // A piece taken leaves once it is jumped, unless the Turkish strike keeps it to the end.
        if (!game.TourkTake && step < path.TakenCount)
            under[path.Taken[static_cast<size_t>(step)]] = 0;
        from = to;
    }
    StartedAt = Clock();
    FrameTimer->start();
    Update();
}

void TMoveAnimation::Cancel()
{
    if (!Running())
        return;
    FrameTimer->stop();
    Steps.clear();
    View.SetOverlay({});
    emit Finished();
}

void TMoveAnimation::Update()
{
    if (!Running())
        return;
    const int64_t elapsed = std::max<int64_t>(0, Clock() - StartedAt);
    const auto step = static_cast<size_t>(elapsed / StepMs);
    // Nothing is drawn for a window nobody sees.
    if (step >= Steps.size() || View.window()->isMinimized()) {
        Cancel();
        return;
    }
    const TStep& frame = Steps[step];
    QImage shown = frame.Under;
    QPainter painter(&shown);
    const double part = static_cast<double>(elapsed % StepMs) / StepMs;
    painter.drawImage(Between(frame.From, frame.To, part), Piece);
    painter.end();
    View.SetOverlay(std::move(shown));
}
