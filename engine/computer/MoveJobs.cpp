// A turn of the five levels on the worker: ChooseMove on the turn's own game, the move handed back.
#include "MoveJobs.h"

namespace {

class TMoveJob final : public TWorkerJob {
public:
    TMoveJob(TBrain& brain, std::unique_ptr<TGame> game, THandBack handBack)
        : Brain(brain), Game(std::move(game)), HandBack(std::move(handBack))
    {
        Brain.Game = Game.get();
        Brain.Mover->Game = Game.get();
        Brain.StopRequested = false;
    }

    void Run(const TPostToMain& toMain) override
    {
        TMovePath path;
        bool ok = false;
        try {
            ok = ChooseMove(Brain, path);
        } catch (...) {
            ok = false;
        }
        // The turn's game goes with the turn: the brain must not keep pointing at it.
        Brain.Game = nullptr;
        Brain.Mover->Game = nullptr;
        toMain([handBack = HandBack, ok, position = Game->Position, path] { handBack(ok, position, path); });
    }

    void GiveUp() override { Brain.StopRequested = true; }
    // The brain serves the next turn as usual.
    void GaveUp() override { Brain.StopRequested = false; }

private:
    TBrain& Brain;
    std::unique_ptr<TGame> Game;
    THandBack HandBack;
};

}  // namespace

std::unique_ptr<TWorkerJob> MakeMoveJob(TBrain& brain, std::unique_ptr<TGame> turnGame, THandBack handBack)
{
    return std::make_unique<TMoveJob>(brain, std::move(turnGame), std::move(handBack));
}
