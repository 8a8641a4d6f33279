#include "BoardDrawing.h"

#include "BoardTurning.h"
#include "Skins.h"

#include <QPainter>

namespace {

int TileFor(const TGame& game, const TBoard& board, const TBoardState& position,
            const TSquarePos& cell)
{
    if (!IsPlayable(board, cell))
        return LightSquareTile;
    return PieceTile(game, position[PosToSquare(board, cell)]);
}

}  // namespace

int PieceTile(const TGame& game, int8_t piece)
{
    // The king codes depend on the rules, so compare with the game's codes, in this order.
    if (piece == game.WhiteMan)
        return WhiteManTile;
    if (piece == game.BlackMan)
        return BlackManTile;
    if (piece == game.WhiteKing)
        return WhiteKingTile;
    if (piece == game.BlackKing)
        return BlackKingTile;
    return DarkSquareTile;
}

QRect CellRect(const TSquarePos& cell, int rows, int tileWidth, int tileHeight)
{
    return QRect(cell.Column * tileWidth, (rows - 1 - cell.Row) * tileHeight, tileWidth,
                 tileHeight);
}

void DrawPosition(QImage& target, const QImage& skin, const TGame& game, TBoardState position,
                  bool turned)
{
    const TBoard& board = *game.Board;
    const int tileWidth = SkinTileWidth(skin);
    const int tileHeight = SkinTileHeight(skin);
    const QSize size(board.Width * tileWidth, board.Height * tileHeight);
    if (target.size() != size || target.format() != QImage::Format_RGB32)
        target = QImage(size, QImage::Format_RGB32);

    QPainter painter(&target);
    for (int column = 0; column < board.Width; ++column) {
        for (int row = 0; row < board.Height; ++row) {
            const TSquarePos cell{column, row};
            const int tile = TileFor(game, board, position, cell);
            const TSquarePos place = TurnedCell(cell, board.Width, board.Height, turned);
            painter.drawImage(CellRect(place, board.Height, tileWidth, tileHeight), skin,
                              QRect(tile * tileWidth, 0, tileWidth, tileHeight));
        }
    }
}
