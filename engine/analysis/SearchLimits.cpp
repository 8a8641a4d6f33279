// The search's clock: the time since its start and whether its limits are reached.
#include "SearchLimits.h"

#include <algorithm>

namespace Analysis {

namespace {

// What a search fills of a table in a millisecond, at most.
constexpr size_t TableBytesPerMs = size_t{32} << 10;

// The share of its time a search keeps however long its tables took: a tenth.
constexpr int64_t LeastTimeShare = 10;

}  // namespace

size_t NewTableBytes(const TSearchLimits& limits)
{
    if (limits.TimeMs <= 0 || limits.Nodes > 0 || limits.Depth > 0)
        return limits.TableBytes;
    return std::min(limits.TableBytes, static_cast<size_t>(limits.TimeMs) * TableBytesPerMs);
}

TSearchLimits LimitsAfterTables(const TSearchLimits& limits, int64_t spentMs)
{
    TSearchLimits after = limits;
    if (limits.TimeMs > 0)
        after.TimeMs = std::max(limits.TimeMs - spentMs, std::max<int64_t>(limits.TimeMs / LeastTimeShare, 1));
    return after;
}

double TSearchClock::Seconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Started).count();
}

bool TSearchClock::StopAsked()
{
    if (Tally != nullptr) {
        Tally->fetch_add(Nodes - Tallied, std::memory_order_relaxed);
        Tallied = Nodes;
    }
    return Limits.Stop->load(std::memory_order_relaxed);
}

bool TSearchClock::LimitReached() const
{
    if (Limits.Nodes > 0 && Nodes >= Limits.Nodes)
        return true;
    return Limits.TimeMs > 0 && Seconds() * 1000.0 >= static_cast<double>(Limits.TimeMs);
}

}  // namespace Analysis
