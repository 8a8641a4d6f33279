// The debug window: every legal move of the position on the board, any of which can be played
// there without entering the move record. Reached only by the keys F5 and F6.
#pragma once

#include "Games.h"
#include "Movers.h"

#include <QWidget>

class QListWidget;
class QPushButton;

class TDebugForm : public QWidget {
    Q_OBJECT
public:
    // moves is the list the window shows and plays from, kept pointing at the game on the
    // board; it outlives the window.
    explicit TDebugForm(TMover& moves, QWidget* parent = nullptr);

    // Lists every legal move of the position on the board with its text, checks each result's
    // squares (an "Error #" box for each bad one) and shows the window in front.
    void GetPossibleMoves();

    void SelectClick();
    void MoveListDblClick();
    void ApplyClick();

signals:
    // A selected move's resulting position is to be put on the board.
    void PlayRequested(const TBoardState& position);
    // The moves of the position now on the board are to be listed again.
    void ApplyRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* MoveList = nullptr;
    QPushButton* Select = nullptr;
    QPushButton* Apply = nullptr;

    TMover& Moves;
};

// One "Error #r" box for every square byte of result r that is neither empty nor a piece code
// of the mover's game.
void CheckMoveResults(const TMover& moves, QWidget* parent);
