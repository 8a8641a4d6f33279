// The five levels and the master on the worker thread.
#include "ComputerPlayers.h"

#include "MoveJobs.h"
#include "analysis/SearchJobs.h"

#include <utility>

// Runs a player's thinking on a worker, one search at a time. Ask ends the search before it, wraps
// the request's answer and starts a worker on the job that MakeJob builds: a level's job thinks
// with its brain, the master's searches with a table kept between moves. The wrapped answer drops
// the worker before it passes the move on, so the receiver can ask again at once.
void TWorkerPlayer::Ask(const TPlayerRequest& request)
{
    // One search at a time: a brain or a table serves one.
    Stop();
    auto answer = [this, answer = request.Answer](const TPlayerMove& move) {
        // The worker has handed back and ends; it goes before the answer may ask again.
        Worker.reset();
        answer(move);
    };
    Worker = std::make_unique<TWorker>(MakeJob(request, std::move(answer)), request.ToAsker);
}

void TWorkerPlayer::Stop()
{
    Worker.reset();
}

TLevelPlayer::TLevelPlayer(int32_t level, TGame& game, uint64_t seed)
    : OwnBrain(CreateBrain(&game)), Brain(OwnBrain.get()), Level(level)
{
    // The same seed restarts the brain's random numbers at the same point.
    Brain->Random.Restart(seed);
}

std::unique_ptr<TWorkerJob> TLevelPlayer::MakeJob(const TPlayerRequest& request, TPlayerAnswer answer)
{
    Brain->Level = Level;
    return MakeMoveJob(*Brain, MakeTurnGame(request.Game),
                       [answer = std::move(answer)](bool ok, const TBoardState& position, const TMovePath& path) {
                           answer({.Ok = ok, .Path = path, .Position = position});
                       });
}

TMasterPlayer::TMasterPlayer(const Analysis::TSearchLimits& limits, Analysis::TSearchOptions options)
    : Limits(limits), Options(std::move(options))
{
}

void TMasterPlayer::Stop()
{
    TWorkerPlayer::Stop();
    DepthDone = 0;
}

// False when no worker is thinking, so there was nothing to hurry.
bool TMasterPlayer::Hurry()
{
    if (!ThinkingWorker())
        return false;
    ThinkingWorker()->Hurry();
    return true;
}

std::unique_ptr<TWorkerJob> TMasterPlayer::MakeJob(const TPlayerRequest& request, TPlayerAnswer answer)
{
    Analysis::TSearchLimits limits = Limits;
    // Made on the first request and shared with later ones, so a search can use what earlier moves
    // stored.
    if (!Table)
        Table = std::make_shared<Analysis::TTranspositionTable>(limits.TableBytes);
    limits.Table = Table;
    Analysis::TSearchOptions options = Options;
    options.Earlier = request.Earlier;
    DepthDone = 0;
    auto onDepth = [this](const Analysis::TSearchReport& report) {
        // Set before the call, so that a listener reads the new depth.
        DepthDone = report.Depth;
        if (DepthReported)
            DepthReported();
    };
    // The position is copied, since the answer comes after MakeJob has returned.
    auto onDone = [this, answer = std::move(answer), position = request.Game.Position](
                      bool ok, const Analysis::TSearchReport& report) {
        DepthDone = 0;
        // Without a line there is no move to give: the path stays empty and the position is the
        // one asked about.
        if (report.Line.empty())
            answer({.Ok = ok, .Path = {}, .Position = position});
        else
            answer({.Ok = ok, .Path = report.Line.front(), .Position = report.After});
    };
    return Analysis::MakeSearchJob(request.Game, request.Game.Position, limits, onDepth, onDone, options);
}
