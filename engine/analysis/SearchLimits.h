// The limits of the analysis' search (depth, nodes, time, a stop flag) and the clock that counts its
// nodes and tells it when one is reached.
#pragma once

#include "TranspositionTable.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Analysis {

inline constexpr int32_t MaxSearchDepth = 64;
// The deepest ply of a line: forced moves and captures at the horizon go on past the nominal depth.
inline constexpr int32_t MaxPly = 2 * MaxSearchDepth;
// The most threads one search takes.
inline constexpr int32_t MaxSearchThreads = 256;

// Zero means no limit of that kind; with none at all the search goes to MaxSearchDepth. The limits
// hold from the first node: a first depth cut short reports the best move found so far.
struct TSearchLimits {
    int32_t Depth = 0;
    int64_t Nodes = 0;
    int64_t TimeMs = 0;
    // The largest new table; one for a search limited by time alone is kept to what it can fill.
    size_t TableBytes = size_t{64} << 20;
    // A table kept from earlier searches of the same game, used instead of a new one of TableBytes:
    // what they found helps the next move, and its memory is already in place. One search at a
    // time.
    std::shared_ptr<TTranspositionTable> Table = nullptr;
    // When set (from any thread), the search ends within a few thousand nodes, at any depth. Stopped
    // in the first depth, by this or a limit, it reports depth 0 and score 0 with the best move
    // found so far, or the generator's first.
    const std::atomic<bool>* Stop = nullptr;
    // Searches at once on one table (lazy SMP): the first reports and keeps the limits; the others
    // search the same position unlimited, a depth apart, filling the table with what the first
    // will ask for, until it ends. The node limit counts the first search's nodes, a report all.
    int32_t Threads = 1;
};

// The size of a new table for limits: no larger than a search limited by time alone can fill, since
// a short search would spend much of its time on the first touch of memory it never uses.
size_t NewTableBytes(const TSearchLimits& limits);

// A search limited by time counts the time spent getting its endgame tables: limits with what is
// left of the time after spentMs, but at least a tenth of it, so that a first build outlasting the
// move still leaves time to find a sound one. Without a time limit, limits as they are.
TSearchLimits LimitsAfterTables(const TSearchLimits& limits, int64_t spentMs);

// Counts one search's nodes against its limits. The node limit is exact; the stop flag is read at
// the first node and once in every PollInterval after, the clock once in every PollInterval, since
// either costs far more than a node. From the first node: under some rules the first depth alone
// never ends.
class TSearchClock {
public:
    // A clock given a tally adds its nodes to it at the stop flag's every reading.
    explicit TSearchClock(const TSearchLimits& limits, std::atomic<int64_t>* tally = nullptr)
        : Limits(limits), Tally(tally)
    {
    }

    // The time from here on is the search's.
    void Start() { Started = std::chrono::steady_clock::now(); }

    // Counts a node; true when the search is to end there, and from then on Stopped(). Inlined: it
    // runs at every node.
    [[gnu::always_inline]] bool CountNode()
    {
        ++Nodes;
        if (Limits.Stop != nullptr && (Nodes & PollMask) == 1 && StopAsked())
            return IsStopped = true;
        if (Limits.Nodes > 0 && Nodes >= Limits.Nodes)
            return IsStopped = true;
        if (Limits.TimeMs > 0 && (Nodes & PollMask) == 0 && LimitReached())
            return IsStopped = true;
        return false;
    }

    bool Stopped() const { return IsStopped; }
    int64_t NodeCount() const { return Nodes; }
    double Seconds() const;
    // Whether the nodes or the time are spent, checked now: before another depth is begun.
    bool LimitReached() const;

private:
    // A power of two, so that the check is a mask; a thousand nodes take well under a millisecond.
    static constexpr int64_t PollInterval = 1024;
    static constexpr int64_t PollMask = PollInterval - 1;

    bool StopAsked();

    const TSearchLimits Limits;
    std::atomic<int64_t>* const Tally;
    std::chrono::steady_clock::time_point Started;
    int64_t Nodes = 0;
    int64_t Tallied = 0;
    bool IsStopped = false;
};

}  // namespace Analysis
