// "Анализ → Анализ партии": the record's game analysed move by move on a worker while the window
// stays in use, a progress bar with "Отмена" in the status bar, the graph of the evaluation with
// the summary in a dock, and the marks with their better moves in the record.
#pragma once

#include "MoveRecordViews.h"
#include "RecordMarks.h"

#include <QObject>

#include <vector>

class QActionGroup;
class QMainWindow;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class TBoardView;
class TGameAnalyses;
class TGameAnalysisPanel;
class TGameController;
class TRecordBrowser;
class TViewMenu;

class TGameAnalysisMenu : public QObject {
    Q_OBJECT
public:
    // Its commands go into menu, its dock and progress into window; it gives record the marks of
    // the moves.
    TGameAnalysisMenu(TGameController& controller, TRecordBrowser& browser, TMoveRecordView& record,
                      const TViewMenu& view, const TBoardView& board, QMenu& menu, QMainWindow& window);

    // The analysis and what is noted of the record's moves.
    TGameAnalyses& Analyses() const { return *GameAnalyses; }
    bool Running() const;
    // The record changed: a run ends. The game was replaced: its notes go too.
    void RecordChanged();
    void GameReplaced();
    // The graph follows the skin and the position shown.
    void Follow();
    // The computer's move would end an analysis of the game at once: none starts while it thinks.
    void FollowTurn();

signals:
    // A run began or ended.
    void RunningChanged();

private:
    void CreateMenu(QMenu& menu);
    void CreateProgress();
    // The graph, the summary and the record's marks, once the events of a change are handled.
    void ShowGameAnalysis();
    // Each move of the record as the analysis shows it, as the notes have it now.
    const std::vector<TMarkedMove>& MarkedMoves();

    TGameController& Controller;
    TRecordBrowser& Browser;
    TMoveRecordView& Record;
    const TViewMenu& View;
    const TBoardView& Board;
    QMainWindow& Window;
    TGameAnalyses* GameAnalyses = nullptr;
    // Its commands that start a run, one per time a position.
    QActionGroup* GameAnalysisRuns = nullptr;
    TGameAnalysisPanel* GameAnalysisPanel = nullptr;
    QProgressBar* GameAnalysisProgress = nullptr;
    QPushButton* GameAnalysisCancel = nullptr;
    // Shows the analysis again once the events of a change of the record are handled.
    QTimer* GameAnalysisRefresh = nullptr;
    TRecordMarks Marks;
};
