// One computer turn on a worker thread, handed back to the main thread.
#include "Threads.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

// What a turn shares between the window's MoveThread object, the worker and the posted hand-back.
// The hand-back holds its own reference, so it stays safe after the MoveThread is gone.
struct MoveThread::TTurn {
    TBrain& Brain;
    std::unique_ptr<TGame> Game;
    TPostToMain PostToMain;
    THandBack HandBack;
    TMovePath Path;
    bool Ok = false;
    // Main thread only: a stopped turn's hand-back does nothing.
    bool Stopped = false;
    // Set by the worker once it no longer uses the brain; a later stop must not disturb the
    // brain's next search.
    std::atomic<bool> SearchDone{false};

    TTurn(TBrain& brain, std::unique_ptr<TGame> game, TPostToMain post, THandBack handBack)
        : Brain(brain), Game(std::move(game)), PostToMain(std::move(post)), HandBack(std::move(handBack))
    {
    }

    // The worker's body; the posted hand-back keeps its own reference to the turn.
    static void Run(const std::shared_ptr<TTurn>& turn);
};

// Linux sets nice values per thread; failure (a sandbox, a limit) only costs responsiveness.
void LowerThisThreadPriority()
{
    const auto self = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, self);
    if (errno == 0)
        setpriority(PRIO_PROCESS, self, nice + 1);
}

std::unique_ptr<TGame> MakeTurnGame(const TGame& game)
{
    auto copy = std::make_unique<TGame>(game);
    copy->OnChange = nullptr;
    return copy;
}

MoveThread::MoveThread(TBrain& brain, std::unique_ptr<TGame> turnGame, TPostToMain postToMain,
                       THandBack handBack)
    : Turn(std::make_shared<TTurn>(brain, std::move(turnGame), std::move(postToMain), std::move(handBack)))
{
    brain.Game = Turn->Game.get();
    brain.Mover->Game = Turn->Game.get();
    brain.StopRequested = false;
    Worker = std::thread([turn = Turn] { TTurn::Run(turn); });
}

MoveThread::~MoveThread()
{
    Stop();
}

void MoveThread::Stop()
{
    Turn->Stopped = true;
    if (Worker.joinable()) {
        if (Worker.get_id() == std::this_thread::get_id()) {
            // Only when a hand-back runs on the worker itself: it has finished searching.
            Worker.detach();
        } else if (Turn->SearchDone) {
            Worker.join();
        } else {
            Turn->Brain.StopRequested = true;
            Worker.join();
            Turn->Brain.StopRequested = false;
        }
    }
    Turn->Game.reset();
}

void MoveThread::TTurn::Run(const std::shared_ptr<TTurn>& turn)
{
    LowerThisThreadPriority();
    try {
        turn->Ok = ChooseMove(turn->Brain, turn->Path);
    } catch (...) {
        turn->Ok = false;
    }
    // The turn's game goes with the turn: the brain must not keep pointing at it.
    turn->Brain.Game = nullptr;
    turn->Brain.Mover->Game = nullptr;
    turn->SearchDone = true;
    try {
        turn->PostToMain([turn] {
            if (turn->Stopped || !turn->Game)
                return;
            // Copies: the callback may destroy the MoveThread, which releases the turn's game.
            const TBoardState position = turn->Game->Position;
            const TMovePath path = turn->Path;
            turn->HandBack(turn->Ok, position, path);
            turn->Game.reset();
        });
    } catch (...) {
        // Nowhere to report from here; the turn simply never hands back.
    }
}
