// A turn of the five levels as a job for the worker thread.
#pragma once

#include "Brains.h"
#include "Threads.h"

#include <functional>
#include <memory>

// Called on the main thread when a turn that was not stopped has finished its search.
// ok is false when the search failed: no move is to be applied then.
using THandBack = std::function<void(bool ok, const TBoardState& position, const TMovePath& path)>;

// Points the brain (and its mover) at the turn's game at once; when the search ends they point at
// no game. The caller sets brain.Level first.
std::unique_ptr<TWorkerJob> MakeMoveJob(TBrain& brain, std::unique_ptr<TGame> turnGame, THandBack handBack);
