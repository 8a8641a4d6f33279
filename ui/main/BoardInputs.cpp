// Moves entered by clicks: a click is matched against the paths of the controller's legal moves,
// and a move it completes is named.
#include "BoardInputs.h"

#include "BoardViews.h"
#include "GameControllers.h"

#include <span>

TBoardInput::TBoardInput(const TGameController& controller, TBoardView& board, std::function<bool()> accepting,
                         QObject* parent)
    : QObject(parent), Controller(controller), Board(board), Accepting(std::move(accepting))
{
    connect(&Board, &TBoardView::CellClicked, this,
            [this](TSquarePos cell, Qt::MouseButton, Qt::KeyboardModifiers) { BoardPaintMouseDown(cell); });
}

void TBoardInput::BoardPaintMouseDown(TSquarePos cell)
{
    if (!Accepting())
        return;
    const TMover& legalMoves = Controller.LegalMoves();
    const TClickAnswer answer =
        ClickCell(*Controller.Game().Board,
                  std::span(legalMoves.Paths.data(), static_cast<size_t>(legalMoves.Count)), Selection, cell);
    switch (answer.Kind) {
    case TClickKind::NotASquare:
        return;
    case TClickKind::NoMove:
        emit NoMoveAt(cell);
        return;
    case TClickKind::Framed:
        Selection = answer.Selection;
        // The position is unchanged: only the frames and the marks follow the selection.
        Board.SetFrames(Selection.Squares);
        emit SelectionChanged();
        return;
    case TClickKind::Chosen:
        ClearSelection();
        emit MoveChosen(static_cast<int32_t>(answer.Move));
        return;
    }
}

void TBoardInput::ClearSelection()
{
    Selection = {};
    Board.SetFrames({});
}
