#include "HelpDiagrams.h"

#include "BoardDrawing.h"
#include "Fen.h"
#include "Skins.h"

#include <QPainter>

namespace {

// The skin of the window's board at start; its 32-pixel tiles are readable at a glance.
constexpr int DiagramSkin = 2;
constexpr int LabelMargin = 18;

const TGame& DiagramGame()
{
    // Any rules will do: a diagram only needs the board and the piece codes the text names.
    static const std::unique_ptr<TGame> game = CreateGame(CreateBoard(8, 8, 1), TGameRules{}, 2, 0);
    return *game;
}

}  // namespace

QImage DrawHelpDiagram(const QString& position)
{
    const TGame& game = DiagramGame();
    TBoardState state;
    TMessage error;
    if (!ParseFen(game, position.toStdString(), state, error))
        return {};
    QImage skin;
    if (!LoadSkinImage(skin, DiagramSkin))
        return {};
    QImage board;
    DrawPosition(board, skin, game, state);

    const int tileWidth = SkinTileWidth(skin);
    const int tileHeight = SkinTileHeight(skin);
    QImage diagram(board.width() + LabelMargin, board.height() + LabelMargin,
                   QImage::Format_RGB32);
    diagram.fill(Qt::white);
    QPainter painter(&diagram);
    painter.drawImage(LabelMargin, 0, board);
    painter.setPen(QColor(64, 64, 64));
    const int rows = game.Board->Height;
    for (int column = 0; column < game.Board->Width; ++column) {
        const QRect cell(LabelMargin + column * tileWidth, board.height(), tileWidth, LabelMargin);
        painter.drawText(cell, Qt::AlignCenter, QString(QChar('a' + column)));
    }
    for (int row = 0; row < rows; ++row) {
        const QRect cell(0, (rows - 1 - row) * tileHeight, LabelMargin, tileHeight);
        painter.drawText(cell, Qt::AlignCenter, QString::number(row + 1));
    }
    painter.setPen(Qt::black);
    painter.drawRect(LabelMargin, 0, board.width() - 1, board.height() - 1);
    return diagram;
}
