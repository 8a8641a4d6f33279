#include "MoveNotations.h"

#include "NumberedMoves.h"

const TPdnNotation* ShownNumbering(const TGame& game, bool numbered)
{
    return numbered ? PlayersNumbering(game) : nullptr;
}

QStringList ShownMoveTexts(const TGame& game, const TPdnNotation* numbering, const TBoardState& position,
                           const std::vector<TMovePath>& line)
{
    QStringList texts;
    if (numbering) {
        for (const std::string& text : NumberedMoveTexts(game, *numbering, position, line))
            texts << QString::fromStdString(text);
        return texts;
    }
    for (const TMovePath& path : line)
        texts << QString::fromStdString(MoveText(*game.Board, path).Str());
    return texts;
}
