// Moves entered by clicks: the clicked squares are matched against the legal move texts.
#include "BoardViews.h"
#include "Mains.h"
#include "MoveMatching.h"

void TMain::BoardPaintMouseDown(TSquarePos cell, Qt::MouseButton, Qt::KeyboardModifiers)
{
    if (Controller->TurnState() != tsPerson)
        return;
    const TBoard& board = *Controller->Game().Board;
    if (!IsPlayable(board, cell))
        return;
    TSquareName name;
    PosToNotation(board, cell, name);
    // Completion comes first: a square that ends one move and continues another makes the move.
    if (!SelectedPath.empty() && CompleteMove(PosToSquare(board, cell)))
        return;
    ExtendOrStartPath(cell, name.View());
}

// Makes the one move that begins with the path and stops on square, if exactly one does.
bool TMain::CompleteMove(int32_t square)
{
    Controller->RegenerateLegalMoves(true);
    const TMover& legalMoves = Controller->LegalMoves();
    const TGame& game = Controller->Game();
    int32_t found = -1;
    int32_t matches = 0;
    for (int32_t i = 0; i < legalMoves.Count; ++i) {
        const std::string_view text = legalMoves.Texts[static_cast<size_t>(i)].View();
        if (text.starts_with(SelectedPath) &&
            MoveStopsOn(*game.Board, game.Position, text,
                        legalMoves.Positions[static_cast<size_t>(i)], square)) {
            found = i;
            ++matches;
        }
    }
    if (matches != 1)
        return false;
    ClearSelection();
    // Copies: ApplyMove regenerates into LegalMoves.
    const TBoardState position = legalMoves.Positions[static_cast<size_t>(found)];
    const TMoveText moveText = legalMoves.Texts[static_cast<size_t>(found)];
    Controller->ApplyMove(position, moveText);
    return true;
}

// Adds the square to the path when some move goes on through it; otherwise starts a new path
// there when some move starts on it; otherwise leaves the selection alone.
void TMain::ExtendOrStartPath(const TSquarePos& cell, std::string_view square)
{
    Controller->RegenerateLegalMoves(true);
    if (Controller->LegalMoves().Count == 0)
        return;
    std::string step(square);
    step += MoveSeparator(Controller->LegalMoves().Texts[0].View());
    if (AnyLegalMoveBeginsWith(SelectedPath + step)) {
        SelectedPath += step;
        SelectedSquares.push_back(cell);
    } else if (AnyLegalMoveBeginsWith(step)) {
        SelectedPath = step;
        SelectedSquares.assign(1, cell);
    } else {
        ShowRequiredCaptures(cell);
        return;
    }
    SelectedCount = static_cast<int32_t>(SelectedSquares.size());
    Controller->PositionChanged();
}

bool TMain::AnyLegalMoveBeginsWith(std::string_view prefix) const
{
    const TMover& legalMoves = Controller->LegalMoves();
    for (int32_t i = 0; i < legalMoves.Count; ++i) {
        if (legalMoves.Texts[static_cast<size_t>(i)].View().starts_with(prefix))
            return true;
    }
    return false;
}

void TMain::ClearSelection()
{
    SelectedPath.clear();
    SelectedSquares.clear();
    SelectedCount = 0;
    BoardPaint->SetFrames({});
}
