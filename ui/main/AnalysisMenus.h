// The "Анализ" menu: a hint for the side to move, "Ходи сейчас", the master's time per move and
// threads, and the analysis panel beside the move record. Its options are remembered between runs.
#pragma once

#include "Games.h"
#include "analysis/Search.h"

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class TAnalysisPanel;
class TBoardView;
class TGameController;
class THints;
class TMasterTime;
class TRecordBrowser;
class TViewMenu;

class TAnalysisMenu : public QObject {
    Q_OBJECT
public:
    // Put into window's menu bar before the menu of before, the panel docked at its right. The hint
    // is marked on board and told in the status bar; "Ходи сейчас" is board's space key.
    TAnalysisMenu(TGameController& controller, const TRecordBrowser& browser, const TViewMenu& view,
                  TBoardView& board, QMainWindow& window, QAction* before);

    // Where the game analysis puts its commands.
    QMenu& Menu() const { return *AnalysisMenu; }
    // The position shown changed (the game's, or one looked back at): a hint for the one before
    // goes, the panel analyses this one.
    void Follow(const TBoardState& position);
    // The turn changed, or an analysis of the game began or ended: one search at a time has the
    // processor, and only the master's search can be cut short.
    void FollowTurn(bool gameAnalysed);
    // The panel's best line in square numbers where the game's players number them.
    void SetNumbered(bool numbered);
    // The hint's search ends (before the window it reports to goes).
    void EndHint();

private:
    // The hint is offered while it can look for a move: for the game's position, with a move to
    // find, the computer not thinking.
    void FollowHint();
    void ShowHint(const Analysis::TSearchReport& report);
    void MasterTimeItemClick();

    TGameController& Controller;
    const TRecordBrowser& Browser;
    const TViewMenu& View;
    TBoardView& Board;
    QMainWindow& Window;
    QMenu* AnalysisMenu = nullptr;
    QAction* HintItem = nullptr;
    QAction* HurryItem = nullptr;  // "Ходи сейчас": the master plays its best move so far
    QAction* MasterTimeItem = nullptr;
    QAction* AnalysisPanelItem = nullptr;
    TAnalysisPanel* AnalysisPanel = nullptr;
    TMasterTime* MasterTime = nullptr;
    // The hint for the position on the board.
    THints* Hint = nullptr;
};
