// The game being played and who plays it: the players of the sides, the turn loop that asks them,
// and the history behind the take-back. Windows show what it reports through its signals and act
// on it through its operations only.
#pragma once

#include "Brains.h"
#include "ComputerPlayers.h"
#include "Games.h"
#include "Movers.h"
#include "PdnReplay.h"
#include "PersonPlayers.h"
#include "Results.h"
#include "TurnLoops.h"
#include "AnalysisOptions.h"
#include "analysis/Search.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <vector>

// Who may act on the board.
enum TTurnState : uint8_t {
    tsComputer = 0,  // a computer turn was started for the side to move
    tsPerson = 1,    // the side to move is entered by a person
    tsNone = 2       // no turn: game over, drawn, not begun, or halted
};

// Player index 0 is a person; 1 to 5 are the computer's strengths; 6 the master, who plays
// with the analysis' search.
inline constexpr int32_t PersonPlayer = 0;
inline constexpr int32_t MasterPlayer = 6;

struct THistoryEntry {
    TBoardState Position;  // the position after a move
    TMoveText MoveText;    // that move's text
    TMovePath Path;        // and its squares
};

class TGameController : public QObject {
    Q_OBJECT
public:
    // The game the program starts with: 8 x 8, a1 dark, Russian rules, two free rows.
    explicit TGameController(QObject* parent = nullptr);
    ~TGameController() override;

    const TGame& Game() const { return *GameRecord; }
    // The legal moves of the position on the board with their paths and texts, listed once
    // whenever the position changes.
    const TMover& LegalMoves() const { return Turns->LegalMoves(); }
    TBrain& Brain() { return *Searcher; }
    const TBrain& Brain() const { return *Searcher; }
    // Positions after each recorded half-move, the current one last.
    const std::vector<THistoryEntry>& History() const { return Record; }
    int32_t HistoryCount() const { return static_cast<int32_t>(Record.size()); }
    int32_t WhitePlayer() const { return White; }
    int32_t BlackPlayer() const { return Black; }
    int32_t PlayerOf(int32_t side) const { return side == 0 ? White : Black; }
    TTurnState TurnState() const { return Turn; }
    // A computer turn in progress (any computer), or one waiting for the last move to be shown.
    bool ComputerThinking() const { return ComputerAsked() || TurnWaiting; }
    bool ComputerTurnWaiting() const { return TurnWaiting; }
    // The depth the master's search has finished so far on its move; 0 for the other players.
    int32_t ThinkingDepth() const { return Master.Depth(); }
    // How long or how far the master searches each move.
    const Analysis::TSearchLimits& MasterLimits() const { return MasterSearch; }
    void SetMasterLimits(const Analysis::TSearchLimits& limits);
    // 0 when White is to move, 1 when Black is.
    int32_t SideToMove() const;

    void SetPlayers(int32_t white, int32_t black);
    void SetTurnState(TTurnState state);

    // The turn loop.
    void PositionChanged();
    // Plays legal move index of LegalMoves as the side to move's move: recorded, and the turn
    // handed on.
    void PlayMove(int32_t index);
    void StopComputer();
    // The master's turn in progress ends with the best move it has found so far; the five
    // strengths search as they always do. False when no master is thinking.
    bool HurryComputer();
    bool MasterThinking() const { return Master.Thinking(); }
    // While a window shows a move travelling, the computer's next turn waits when it plays both
    // sides, so a person can follow the game; false lets a waiting turn start.
    void SetMoveShowing(bool showing);
    // Takes back one half-move, whoever played it.
    void TakeBack();
    // Replaces the game by another (other rules or board) and forgets the old game's positions:
    // the record and the take-back history start again from the new game's position. The caller
    // then notifies the new game's OnChange.
    void SetGame(std::unique_ptr<TGame> game);
    // Any position of the current game, shown as it is: the computer stops, nothing is recorded.
    void SetPosition(const TBoardState& position);
    // A position tried out on the board: shown as SetPosition shows it, but a computer turn in
    // progress goes on, since it searches a copy of its own.
    void TryPosition(const TBoardState& position);
    // The computer's choice for the side to move, played at once on this thread at the strength
    // of the last computer turn; nothing is recorded and the turn is not handed on. Refused
    // (false) while a computer turn is in progress, or waits to start: the one brain serves one
    // search at a time.
    bool DoComputerMove();
    // An edited position becomes the game's: as SetPosition, then the move record restarts from
    // it. The history is kept, with the edited position added to it.
    void SetUpPosition(const TBoardState& position);
    // The game's end a change of position found, announced now rather than once its events are
    // handled: before a dialog that follows the change, not over it.
    void AnnounceNow();
    // The starting position under the current rules, recorded as the first history entry, and
    // the first turn handed on.
    void NewGame(int32_t white, int32_t black);
    // The same position with these players: the side to move is handed to its player.
    void ContinueGame(int32_t white, int32_t black);

    // The game the move record shows: the position it starts from and the half-moves since, up
    // to the one on the board.
    const TBoardState& RecordStart() const { return RecordStartPosition; }
    std::vector<TMovePath> RecordedMoves() const;
    // The history entry of the record's first half-move.
    int32_t RecordFirstEntry() const { return RecordFirst; }
    // The game's positions before the one on the board, oldest first, from the record's start:
    // what the master and the hint are told of the game, so that they see a repetition coming.
    const std::vector<TBoardState>& EarlierPositions() const { return Turns->EarlierPositions(); }
    // How the game on the board ended: no move for the side to move, the king-move limit, or the
    // result a loaded record came with while it is unchanged; Unknown while it goes on.
    TGameResult Result() const;
    // The position on the board ends the game: no move for the side to move, or the king-move limit.
    bool Finished() const { return Turns->Verdict().Result != TGameResult::Unknown; }
    // A game read from a file replaces the game: record holds its start (with no move) and
    // every half-move after it. The record and the take-back history are filled from it; the
    // side to move is a person's turn if a person plays it, otherwise play waits (Continue).
    void LoadGame(std::unique_ptr<TGame> game, std::vector<THistoryEntry> record,
                  TGameResult result, TPdnHeader tags);
    // The tags of a game opened from a file, kept while it is the game (moves played or taken
    // back, Continue); nothing once a new game, other settings or a set-up position replace it.
    const std::optional<TPdnHeader>& OpenedTags() const { return Opened; }

signals:
    // The position or the game changed: the board is to be drawn again. Sent once the legal
    // moves are listed and before any game-over message, which so finds the board current.
    void BoardChanged();
    // The side to move has no legal move, or the king-move counter reached its limit. Sent
    // from the event loop once the move that ended the game is wholly done (on the board, in
    // the record, the turn handed on), so a message box shown for it runs inside no update.
    void GameOver(TGameResult result);
    // A move went into the history and is to be written into the record, the game's last
    // move included.
    void MoveRecorded(const TMoveText& moveText);
    // The last half-move was taken back; the position is already the one before it.
    void MoveTakenBack();
    void TakeBackPossible(bool possible);
    // The record is to start again empty (a new game) or from the position now on the board.
    void RecordCleared();
    void RecordRestarted();
    // A computer turn failed; detail says why when it is known. The game is halted (tsNone).
    void ComputerFailed(const QString& detail);
    // Who is to act may have changed: the turn state was set, a computer turn started or
    // stopped, or the legal moves of a new position were listed.
    void TurnChanged();
    // The master's search finished another depth on its move (ThinkingDepth).
    void ThinkingProgress();
    // A game was opened from a file, or the game opened was replaced (OpenedTags).
    void OpenedTagsChanged();

private:
    // The move that leads to position through path, played by the turn loop; an empty path
    // records no move text.
    void ApplyMove(const TBoardState& position, const TMovePath& path);
    // The turn loop's part: a move was played, a player asked, the game ended.
    void MovePlayed(const TPlayerMove& move);
    void PlayerAsked(const TPlayer& player);
    void GameEnded(const TVerdict& verdict);
    // The side to move's player is asked: a person takes clicks, a computer starts thinking.
    void AskSideToMove();
    bool ComputerAsked() const;
    // The player object behind a player index.
    TPlayer* PlayerObject(int32_t index);
    // Announced once the events of the change are handled: a message box opened for it runs
    // its own event loop, which must not run inside an update of the game.
    void AnnounceResult(TGameResult result);
    void AnnounceEndIfStuck();
    void HaltAfterFailure(const QString& detail);
    bool KingMoveLimitReached() const;
    // The record starts again from the position on the board, after the first history entries.
    void RestartRecord(int32_t first);
    // The record's positions before the one on the board, oldest first; none when the board shows
    // a position the record does not end with.
    std::vector<TBoardState> RecordBefore() const;
    void ForgetOpenedTags();

    std::unique_ptr<TGame> GameRecord;
    std::unique_ptr<TBrain> Searcher;
    // The players: one person for either side, a level player of each strength asked for (all on
    // the one brain), and the master, whose table keeps what it found on its earlier turns of
    // this game.
    TPersonPlayer Person;
    std::map<int32_t, std::unique_ptr<TLevelPlayer>> Levels;
    Analysis::TSearchLimits MasterSearch{.TimeMs = 1000};
    TMasterPlayer Master{MasterSearch, WindowSearchOptions()};
    std::unique_ptr<TTurnLoop> Turns;
    std::vector<THistoryEntry> Record;
    int32_t White = PersonPlayer;
    int32_t Black = PersonPlayer;
    TTurnState Turn = tsNone;
    TBoardState RecordStartPosition;
    int32_t RecordFirst = 0;  // the history entry of the record's first half-move
    TGameResult LoadedResult = TGameResult::Unknown;
    std::optional<TPdnHeader> Opened;
    std::vector<TGameResult> Unannounced;  // results found, their announcement still queued
    bool MoveShowing = false;
    bool TurnWaiting = false;  // a computer turn due once the move is shown
};
