// Moves entered by clicks: the legal moves are listed once per click and the click is matched
// against their paths.
#include "BoardViews.h"
#include "Mains.h"
#include "MoveInput.h"

#include <span>

void TMain::BoardPaintMouseDown(TSquarePos cell, Qt::MouseButton, Qt::KeyboardModifiers)
{
    if (Controller->TurnState() != tsPerson)
        return;
    Controller->RegenerateLegalMoves(true);
    const TMover& legalMoves = Controller->LegalMoves();
    const TClickAnswer answer =
        ClickCell(*Controller->Game().Board,
                  std::span(legalMoves.Paths.data(), static_cast<size_t>(legalMoves.Count)),
                  {SelectedPath, SelectedSquares}, cell);
    switch (answer.Kind) {
    case TClickKind::NotASquare:
        return;
    case TClickKind::NoMove:
        ShowRequiredCaptures(cell);
        return;
    case TClickKind::Framed:
        SelectedPath = answer.Selection.Path;
        SelectedSquares = answer.Selection.Squares;
        SelectedCount = static_cast<int32_t>(SelectedSquares.size());
        Controller->PositionChanged();
        return;
    case TClickKind::Chosen: {
        ClearSelection();
        // Copies: ApplyMove regenerates into LegalMoves.
        const TBoardState position = legalMoves.Positions[answer.Move];
        const TMovePath path = legalMoves.Paths[answer.Move];
        Controller->ApplyMove(position, path);
        return;
    }
    }
}

void TMain::ClearSelection()
{
    SelectedPath.clear();
    SelectedSquares.clear();
    SelectedCount = 0;
    BoardPaint->SetFrames({});
}
