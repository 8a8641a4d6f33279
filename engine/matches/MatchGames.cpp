// A match's games on several threads: each thread takes the next game not yet begun, the calling
// thread reports the finished ones in order.
#include "MatchGames.h"

#include "Threads.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace Analysis {

namespace {

// The games of plan in the order they are numbered.
std::vector<TMatchGame> ListGames(const TMatchPlan& plan)
{
    // Opening 0 gives games 1 and 2, opening 1 games 3 and 4, so a game's place in the list is its
    // Number less one.
    std::vector<TMatchGame> games;
    for (size_t opening = 0; opening < plan.Openings.size(); ++opening)
        for (const bool aWhite : {true, false})
            games.push_back({static_cast<int32_t>(games.size()) + 1, opening, aWhite});
    return games;
}

TGameOutcome PlayOne(const TGame& game, const TMatchPlan& plan, const TMatchGame& match)
{
    // Declared before the players, which are built on it, so that it is destroyed after them.
    const std::unique_ptr<TGame> own = MakeTurnGame(game);
    // With Seed 1, game 3 gets 100006, whichever thread plays it.
    const uint64_t seed = plan.Seed * 100003 + static_cast<uint64_t>(match.Number);
    const auto a = CreateMatchPlayer(plan.A, *own, seed);
    const auto b = CreateMatchPlayer(plan.B, *own, seed);
    TPlayer* const players[2] = {match.AWhite ? a.get() : b.get(), match.AWhite ? b.get() : a.get()};
    return PlayGame(*own, plan.Openings[match.Opening], players, plan.PlyCap);
}

// The games' results as the threads finish them, and the next game a thread may take.
struct TResults {
    // Guards all the fields below once the threads run.
    std::mutex Lock;
    std::condition_variable Finished;
    size_t NextToPlay = 0;
    bool Abandoned = false;
    // One slot per game here and in Failures, sized before the first thread starts; a finished
    // game fills one of the two.
    std::vector<std::optional<TGameOutcome>> Outcomes;
    std::vector<std::exception_ptr> Failures;
};

}  // namespace

void PlayMatchGames(const TGame& game, const TMatchPlan& plan, const TGameReport& report)
{
    const std::vector<TMatchGame> games = ListGames(plan);
    TResults results;
    results.Outcomes.resize(games.size());
    results.Failures.resize(games.size());

    const auto play = [&] {
        for (;;) {
            size_t index = 0;
            {
                const std::lock_guard lock(results.Lock);
                // Checked and taken under one lock, so no game is played twice. Abandoned stops
                // the taking of new games, not a game under way.
                if (results.Abandoned || results.NextToPlay == games.size())
                    return;
                index = results.NextToPlay++;
            }
            std::optional<TGameOutcome> outcome;
            std::exception_ptr failure;
            // An exception leaving a thread would end the program, so it is kept for the calling
            // thread to raise.
            try {
                outcome = PlayOne(game, plan, games[index]);
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard lock(results.Lock);
            results.Outcomes[index] = std::move(outcome);
            results.Failures[index] = failure;
            // Only the calling thread waits, so one wake-up is enough.
            results.Finished.notify_one();
        }
    };
    // A Concurrency below 1 counts as 1, and 8 threads for 6 games become 6.
    const size_t threadCount = std::min(games.size(), static_cast<size_t>(std::max(plan.Concurrency, 1)));
    std::vector<std::jthread> threads;
    // The threads are joined before results goes, whatever leaves this function.
    const auto abandon = [&] {
        {
            const std::lock_guard lock(results.Lock);
            results.Abandoned = true;
        }
        // Clearing joins the threads. The lock must be free by then, since a thread needs it to
        // store its result and leave.
        threads.clear();
    };
    try {
        for (size_t i = 0; i < threadCount; ++i)
            threads.emplace_back(play);
        for (size_t index = 0; index < games.size(); ++index) {
            TGameOutcome outcome;
            {
                std::unique_lock lock(results.Lock);
                // A later game may finish first and wake this wait; the test sends it back to
                // sleep until its own game is over.
                results.Finished.wait(lock, [&] { return results.Outcomes[index] || results.Failures[index]; });
                // Raising unwinds the lock before the handler below takes it again in abandon.
                if (results.Failures[index])
                    std::rethrow_exception(results.Failures[index]);
                outcome = std::move(*results.Outcomes[index]);
                results.Outcomes[index].reset();
            }
            // Called without the lock, so a slow report does not hold up the threads.
            report(games[index], outcome);
        }
    } catch (...) {
        abandon();
        throw;
    }
    abandon();
}

}  // namespace Analysis
