// One computer turn on a worker thread. No toolkit here: the caller says how to run a
// routine on its main thread.
#pragma once

#include "Brains.h"

#include <functional>
#include <memory>
#include <thread>

// Runs the given routine later on the main thread, without waiting for it.
using TPostToMain = std::function<void(std::function<void()>)>;

// Called on the main thread when a turn that was not stopped has finished its search.
// ok is false when the search failed: no move is to be applied then.
using THandBack = std::function<void(bool ok, const TBoardState& position, const TMovePath& path)>;

// One step below the calling thread's current priority, so a search yields to the window.
void LowerThisThreadPriority();

// The turn's own game: the rules, piece codes, board (shared) and a copy of the position; no OnChange.
std::unique_ptr<TGame> MakeTurnGame(const TGame& game);

class MoveThread {
public:
    // Points the brain (and its mover) at the turn's game and starts the search at once,
    // below normal priority; when the search ends they point at no game. The caller sets
    // brain.Level first.
    MoveThread(TBrain& brain, std::unique_ptr<TGame> turnGame, TPostToMain postToMain,
               THandBack handBack);
    ~MoveThread();  // stops the turn if it is still in progress
    MoveThread(const MoveThread&) = delete;
    MoveThread& operator=(const MoveThread&) = delete;

    // Marks the turn stopped (its hand-back will do nothing), makes the search give up,
    // waits for the worker and releases the turn's game. Safe to call more than once.
    void Stop();

private:
    struct TTurn;
    std::shared_ptr<TTurn> Turn;
    std::thread Worker;
};
