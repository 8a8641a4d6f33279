// A game: the rule switches bound to a board, the position and its piece codes.
#include "Games.h"

#include "Errors.h"

// The rules and the board are set before InitPieceCodes, which reads both: the switches choose the
// codes, and the board is needed to set up the pieces.
std::unique_ptr<TGame> CreateGame(std::shared_ptr<TBoard> board, const TGameRules& rules,
                                  int32_t freeRows, int32_t orientation)
{
    if (!board)
        throw EInvalidGame(TMessage(TMessageCode::EmptyBoardField));
    auto game = std::make_unique<TGame>();
    game->Rules() = rules;
    game->Board = std::move(board);
    game->FreeRows = freeRows;
    game->Orientation = orientation;
    InitPieceCodes(*game);
    return game;
}

void InitPieceCodes(TGame& game)
{
    game.WhiteMan = 4;
    // Black's codes are White's negated, so the sign tells the colour: kings are 14 and -14 with
    // LongMam, otherwise 8 and -8.
    game.WhiteKing = game.LongMam ? 14 : 8;
    game.BlackTakenMark = game.TourkTake ? -1 : 0;
    game.BlackMan = static_cast<int8_t>(-game.WhiteMan);
    game.BlackKing = static_cast<int8_t>(-game.WhiteKing);
    game.WhiteTakenMark = static_cast<int8_t>(-game.BlackTakenMark);
    // Squares hold the codes themselves, so the starting position is laid out anew once the codes
    // are set.
    SetupPosition(game);
}

void SetupPosition(TGame& game)
{
    const TBoard& board = *game.Board;
    // Rows of men for each side: height 8 with 2 free rows gives 3. An odd remainder is rounded
    // down and leaves one more row empty.
    const int32_t half = (board.Height - game.FreeRows) / 2;
    for (int32_t column = 0; column < board.Width; ++column) {
        for (int32_t row = 0; row < board.Height; ++row) {
            const TSquarePos pos{column, row};
            if (!IsPlayable(board, pos) || game.Orientation != 0)
                continue;
            int8_t piece = 0;
            if (row < half)
                piece = game.WhiteMan;
            else if (board.Height - 1 - row < half)
                piece = game.BlackMan;
            game.Position[PosToSquare(board, pos)] = piece;
        }
    }
    game.Position[board.SideIndex] = 0;
    game.Position[board.CounterIndex] = 0;
    // Called last, so that the listener sees the finished position; calling an empty std::function
    // would throw.
    if (game.OnChange)
        game.OnChange();
}
