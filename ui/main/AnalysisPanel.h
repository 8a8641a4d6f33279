// The dock "Анализ позиции": the analysis' search over the position shown, on a worker of its
// own, its evaluation, depth, speed and best line updated as each depth is finished; at a finished
// game only its result. It searches only while someone can see it: not while the window is
// minimised or off the screen (on another virtual desktop).
#pragma once

#include "Games.h"
#include "Threads.h"
#include "analysis/Search.h"

#include <QDockWidget>

#include <memory>
#include <vector>

class QLabel;
class QTimer;

class TAnalysisPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit TAnalysisPanel(QWidget* parent = nullptr);
    ~TAnalysisPanel() override;

    // The position to analyse from now on, and the game's positions before it (oldest first);
    // what was shown of the one before goes.
    void Follow(const TGame& game, const TBoardState& position, std::vector<TBoardState> earlier);
    // While paused (the computer thinks over its move) the search waits, the findings stay.
    void SetPaused(bool paused);
    // The best line in square numbers where the game's players number them.
    void SetNumbered(bool numbered);
    // The threads its search runs on; a search under way starts again on them.
    void SetThreads(int32_t threads);
    // Searching now: in sight, not paused, and not yet at the end of its search.
    bool Searching() const { return Search != nullptr; }

signals:
    // Its own close button was clicked (not the window closing).
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The window's exposure, which comes to its QWindow rather than to its widgets.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Stops the search at once and starts it again once the events of this change are handled,
    // so that a move followed by the computer's turn does not start it for nothing.
    void Restart();
    // Shown, and its window neither minimised nor unmapped.
    bool InSight() const;
    void StartSearch();
    void ShowReport(const Analysis::TSearchReport& report);
    void ShowLine();

    QLabel* Evaluation = nullptr;
    QLabel* Depth = nullptr;
    QLabel* Speed = nullptr;
    QLabel* Line = nullptr;
    QTimer* StartTimer = nullptr;
    std::unique_ptr<TGame> Game;  // a copy, so that a replaced game cannot leave it pointing nowhere
    TBoardState Position{};
    std::vector<TBoardState> Earlier;
    std::vector<TMovePath> BestLine;  // of the last depth shown
    bool Numbered = false;
    bool Paused = false;
    bool WindowExposed = false;  // as the last expose event left it
    int32_t Threads = 1;
    std::shared_ptr<Analysis::TTranspositionTable> Table;
    std::unique_ptr<TWorker> Search;
};
