// One game's turns, for the window, the command line's matches and the tests alike: who is to move,
// ask that player, play its answer, judge the result, go on or stop.
#pragma once

#include "Movers.h"
#include "Players.h"
#include "Results.h"
#include "Threads.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TMainLoop;

// Why a game ended.
enum class TGameEnd { NoMove, KingMoves, Repetition, PlyCap };

struct TVerdict {
    TGameResult Result = TGameResult::Unknown;  // Unknown: the game goes on
    TGameEnd End = TGameEnd::NoMove;
};

// Rules a match adds to the game's: a draw on the third return of a position (pieces and side to
// move), and after PlyCap half-moves (0: never).
struct TExtraDraws {
    bool Repetitions = false;
    int32_t PlyCap = 0;
};

class TTurnLoop {
public:
    // Plays in game, whose position is the one on the board; toMain reaches this thread.
    TTurnLoop(TGame& game, TPostToMain toMain, TExtraDraws extraDraws = {});
    ~TTurnLoop();
    TTurnLoop(const TTurnLoop&) = delete;
    TTurnLoop& operator=(const TTurnLoop&) = delete;

    TGame& Game() const { return *Played; }
    // Another game replaces the one played: the player asked is stopped, the positions before are
    // forgotten, and its moves are listed at the next PositionSet.
    void SetGame(TGame& game);
    // Who plays each side; not owned. A player asked goes on: the caller stops it if it must.
    void SetPlayers(TPlayer* white, TPlayer* black);
    TPlayer* PlayerOf(int32_t side) const { return Players[static_cast<size_t>(side)]; }
    // 0 when White is to move, 1 when Black is.
    int32_t SideToMove() const;
    // The player asked for a move and not yet answered, if any.
    TPlayer* Asked() const { return AskedPlayer; }

    // The legal moves of the position on the board with their paths, listed once per position.
    const TMover& LegalMoves() const { return *Legal; }
    // The game's position was set from outside (shown, set up, taken back, another game): its moves
    // are listed again, and a repetition counts from earlier, the game's positions before this one
    // (oldest first), if any.
    void PositionSet(std::vector<TBoardState> earlier = {});
    // The game's positions before the one on the board, since the position was set: what a
    // repetition compares, and what the master is told of the game.
    const std::vector<TBoardState>& EarlierPositions() const { return Earlier; }
    // How the position stands: the king-move draw first, then a side without a legal move, then
    // the extra draws; Unknown while the game goes on.
    TVerdict Verdict() const;
    int32_t Plies() const { return PlyCount; }

    // Plays move for the side to move: the game's position becomes the move's, its moves are listed,
    // Moved is told; then the game ends (Ended) or, unless held, the next player is asked. When
    // Moved throws, the game is left as it was and the error goes on to the caller.
    void Play(const TPlayerMove& move);
    // Asks the side to move's player, stopping the one asked before. Its answer is played.
    void Ask();
    // The player asked is stopped: no move of it is ever played.
    void Stop();
    // While held, a played move does not ask the next player; the caller asks when it is ready.
    void Hold(bool held) { Held = held; }

    // The owner's part, each run on this thread.
    std::function<void(const TPlayerMove& move)> Moved;
    // A player was asked for a move (and a computer has started thinking).
    std::function<void(const TPlayer& player)> PlayerAsked;
    std::function<void(const TVerdict& verdict)> Ended;
    // A player failed to choose, or its move could not be played (error says why, when known:
    // the owner writes it in its words); nobody is asked any more.
    std::function<void(std::exception_ptr error)> Failed;

private:
    void Answered(const TPlayerMove& move);
    void ListLegalMoves();

    TGame* Played;
    TPostToMain ToMain;
    TExtraDraws ExtraDraws;
    std::unique_ptr<TMover> Legal;
    std::array<TPlayer*, 2> Players{};
    TPlayer* AskedPlayer = nullptr;
    std::vector<TBoardState> Earlier;
    int32_t PlyCount = 0;
    int64_t Asks = 0;  // questions asked so far
    bool Held = false;
};

// Plays turns' game on loop's thread from the side to move until it ends: the verdict, or nothing
// when a player failed. Takes over Ended and Failed for the while.
std::optional<TVerdict> PlayOut(TTurnLoop& turns, TMainLoop& loop);
