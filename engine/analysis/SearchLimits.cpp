// The search's clock: the time since its start and whether its limits are reached.
#include "SearchLimits.h"

#include <algorithm>

namespace Analysis {

namespace {

// What a search fills of a table in a millisecond, at most.
constexpr size_t TableBytesPerMs = size_t{32} << 10;

}  // namespace

size_t NewTableBytes(const TSearchLimits& limits)
{
    if (limits.TimeMs <= 0 || limits.Nodes > 0 || limits.Depth > 0)
        return limits.TableBytes;
    return std::min(limits.TableBytes, static_cast<size_t>(limits.TimeMs) * TableBytesPerMs);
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
