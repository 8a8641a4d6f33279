// The debug window: every legal move of the position on the board, any of which can be played
// there without entering the move record. Reached only by the keys F5 and F6.
#pragma once

#include "Games.h"
#include "Movers.h"

#include <QWidget>

#include <vector>

class QListWidget;
class QPushButton;

class TDebugForm : public QWidget {
    Q_OBJECT
public:
    explicit TDebugForm(QWidget* parent = nullptr);

    // Lists moves, the legal moves of the position on the board with their texts, checks each
    // result's squares (an "Error #" box for each bad one) and shows the window in front. The
    // results are kept: a line plays its own even after the board has moved on.
    void ShowMoves(const TMover& moves);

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

    std::vector<TBoardState> Results;
};

// One "Error #r" box for every square byte of result r that is neither empty nor a piece code
// of the mover's game.
void CheckMoveResults(const TMover& moves, QWidget* parent);
