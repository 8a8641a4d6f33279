// Moves entered by clicks: the clicked squares are matched against the legal move paths.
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
    const std::vector<int32_t> clicked = SquareCodes(*Controller->Game().Board, SelectedSquares);
    int32_t found = -1;
    int32_t matches = 0;
    for (int32_t i = 0; i < legalMoves.Count; ++i) {
        if (PathStopsOn(legalMoves.Paths[static_cast<size_t>(i)], clicked, square)) {
            found = i;
            ++matches;
        }
    }
    if (matches != 1)
        return false;
    ClearSelection();
    // Copies: ApplyMove regenerates into LegalMoves.
    const TBoardState position = legalMoves.Positions[static_cast<size_t>(found)];
    const TMovePath path = legalMoves.Paths[static_cast<size_t>(found)];
    Controller->ApplyMove(position, path);
    return true;
}

// Adds the square to the path when some move goes on through it; otherwise starts a new path
// there when some move starts on it; otherwise leaves the selection alone.
void TMain::ExtendOrStartPath(const TSquarePos& cell, std::string_view square)
{
    Controller->RegenerateLegalMoves(true);
    if (Controller->LegalMoves().Count == 0)
        return;
    // The path's text goes on as the move texts do: a list holds captures only or quiet moves only.
    std::string step(square);
    step += Controller->LegalMoves().Paths[0].IsCapture() ? ':' : '-';
    const int32_t code = PosToSquare(*Controller->Game().Board, cell);
    std::vector<int32_t> extended = SquareCodes(*Controller->Game().Board, SelectedSquares);
    extended.push_back(code);
    if (AnyLegalMoveGoesOnFrom(extended)) {
        SelectedPath += step;
        SelectedSquares.push_back(cell);
    } else if (AnyLegalMoveGoesOnFrom({code})) {
        SelectedPath = step;
        SelectedSquares.assign(1, cell);
    } else {
        ShowRequiredCaptures(cell);
        return;
    }
    SelectedCount = static_cast<int32_t>(SelectedSquares.size());
    Controller->PositionChanged();
}

bool TMain::AnyLegalMoveGoesOnFrom(const std::vector<int32_t>& clicked) const
{
    const TMover& legalMoves = Controller->LegalMoves();
    for (int32_t i = 0; i < legalMoves.Count; ++i) {
        if (PathGoesOnFrom(legalMoves.Paths[static_cast<size_t>(i)], clicked))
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
