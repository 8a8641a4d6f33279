// Moves entered by clicks: a click is matched against the paths of the controller's legal moves,
// and a move it completes is played by naming it.
#include "BoardViews.h"
#include "Mains.h"
#include "MoveInput.h"
#include "RecordBrowser.h"

#include <span>

void TMain::BoardPaintMouseDown(TSquarePos cell, Qt::MouseButton, Qt::KeyboardModifiers)
{
    if (Controller->TurnState() != tsPerson || Browser->Browsing())
        return;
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
        // The position is unchanged: only the frames and the marks follow the selection.
        BoardPaint->SetFrames(SelectedSquares);
        UpdateMarks();
        return;
    case TClickKind::Chosen:
        ClearSelection();
        Controller->PlayMove(static_cast<int32_t>(answer.Move));
        return;
    }
}

void TMain::ClearSelection()
{
    SelectedPath.clear();
    SelectedSquares.clear();
    SelectedCount = 0;
    BoardPaint->SetFrames({});
}
