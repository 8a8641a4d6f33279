// A player of one side: a person, one of the five levels, the master (later an outside engine).
// Asked for a move in a position, it answers later on the asking thread, or is told to stop.
#pragma once

#include "Games.h"
#include "Moves.h"
#include "Threads.h"

#include <functional>
#include <vector>

// A player's answer: the move's squares and the position it leads to. Ok is false when the player
// failed to choose (a search that broke down): there is no move to play then. A side without a
// legal move answers with an empty path and the unchanged position.
struct TPlayerMove {
    bool Ok = false;
    TMovePath Path;
    TBoardState Position;
};

using TPlayerAnswer = std::function<void(const TPlayerMove& move)>;

// What a player is asked to move in. Game and Earlier are the asker's and valid only during Ask:
// a player that thinks on copies them.
struct TPlayerRequest {
    const TGame& Game;  // rules, board, and the position to move in
    // The game's positions before Game.Position, oldest first, where a return counts as a
    // repetition; empty when repetitions do not end the game.
    const std::vector<TBoardState>& Earlier;
    // How the player reaches the asking thread from one of its own.
    TPostToMain ToAsker;
    // Runs on the asking thread, once, unless the player is stopped first.
    TPlayerAnswer Answer;
};

class TPlayer {
public:
    virtual ~TPlayer() = default;
    // A player asked again has been stopped or has answered first.
    virtual void Ask(const TPlayerRequest& request) = 0;
    // No answer comes any more; a search is ended within one node and waited for.
    virtual void Stop() = 0;
    // Asked and neither answered nor stopped.
    virtual bool Thinking() const = 0;
    // Plays the best move found so far at once; false when the player cannot.
    virtual bool Hurry() { return false; }
    // Whether its moves come from the board rather than from a search.
    virtual bool IsPerson() const { return false; }
};
