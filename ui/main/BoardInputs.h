// The board's input: clicks on the board matched against the controller's legal moves. It frames
// the squares of the move being entered and names the legal move a click completes; the window
// plays it.
#pragma once

#include "Boards.h"
#include "MoveInput.h"

#include <QObject>

#include <cstdint>
#include <functional>

class TBoardView;
class TGameController;

class TBoardInput : public QObject {
    Q_OBJECT
public:
    // accepting says whether a click may enter a move now.
    TBoardInput(const TGameController& controller, TBoardView& board, std::function<bool()> accepting,
                QObject* parent = nullptr);

    // The move being entered: its text so far and the clicked squares, framed on the board.
    const std::string& SelectedPath() const { return Selection.Path; }
    const std::vector<TSquarePos>& SelectedSquares() const { return Selection.Squares; }
    // The move being entered is dropped and its frames go.
    void ClearSelection();

signals:
    // The click completed legal move index of the controller's list.
    void MoveChosen(int32_t index);
    // The squares of the move being entered changed; they are framed already.
    void SelectionChanged();
    // A click on a square where no legal move goes on or starts.
    void NoMoveAt(TSquarePos cell);

private:
    // A press on a cell of the board, whatever the button.
    void BoardPaintMouseDown(TSquarePos cell);

    const TGameController& Controller;
    TBoardView& Board;
    std::function<bool()> Accepting;
    TMoveSelection Selection;
};
