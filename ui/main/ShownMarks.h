// The marks over the board that follow the game and the view's options: the last move, where the
// piece being moved can go, and for a while the pieces that must capture.
#pragma once

#include "Boards.h"
#include "ViewOptions.h"

#include <QObject>

class QTimer;
class TBoardInput;
class TBoardView;
class TGameController;
class TRecordBrowser;

class TShownMarks : public QObject {
    Q_OBJECT
public:
    TShownMarks(const TGameController& controller, const TRecordBrowser& browser, const TBoardInput& input,
                TBoardView& board, QObject* parent = nullptr);

    // The marks for the position shown as the options say; the pieces that must capture go.
    void Update(const TViewOptions& options);
    // A click on a piece that may not move: when that is because a capture is compulsory, the
    // pieces that can capture are marked for a while, and true.
    bool ShowRequiredCaptures(const TViewOptions& options, const TSquarePos& cell);
    // How long the pieces that must capture stay marked.
    void SetMustCaptureTime(int milliseconds);

private:
    const TGameController& Controller;
    const TRecordBrowser& Browser;
    const TBoardInput& Input;
    TBoardView& Board;
    QTimer* MustCaptureTimer = nullptr;
};
