// The endgame tables' store asked from several threads at once, as the games of a match on
// threads of their own ask it: one build, the same tables for all; a build told to stop on one
// thread leaves nothing behind for the others.
#include "StandardGames.h"
#include "analysis/tables/EndgameStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace Analysis;

TEST(EndgameStoreThreads, ManyAskOneBuilds)
{
    TEndgameStore store({}, TTableSize{3, 3});
    constexpr int Askers = 4;
    std::vector<std::shared_ptr<const TEndgameTables>> got(Askers);
    std::vector<TTablesOrigin> origins(Askers, TTablesOrigin::Memory);
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < Askers; ++i) {
            threads.emplace_back([&, i] {
                auto game = CreateStandardGame(0);
                got[static_cast<size_t>(i)] = store.Tables(*game, &origins[static_cast<size_t>(i)]);
            });
        }
    }
    int built = 0;
    for (int i = 0; i < Askers; ++i) {
        ASSERT_NE(got[static_cast<size_t>(i)], nullptr);
        EXPECT_EQ(got[static_cast<size_t>(i)], got[0]);
        built += origins[static_cast<size_t>(i)] == TTablesOrigin::Built;
    }
    EXPECT_EQ(built, 1);
}

TEST(EndgameStoreThreads, StoppedBuildLeavesNothingBehind)
{
    TEndgameStore store({}, TTableSize{3, 3});
    std::atomic<bool> stop{false};
    std::shared_ptr<const TEndgameTables> stopped;
    {
        std::jthread asker([&] {
            auto game = CreateStandardGame(0);
            stopped = store.Tables(*game, nullptr, &stop);
        });
        stop = true;
    }
    auto game = CreateStandardGame(0);
    TTablesOrigin origin = TTablesOrigin::Memory;
    const auto tables = store.Tables(*game, &origin);
    ASSERT_NE(tables, nullptr);
    // Either the build ended before the stop, and is kept, or it gave up and is built again.
    EXPECT_EQ(origin == TTablesOrigin::Built, stopped == nullptr);
}

}  // namespace
