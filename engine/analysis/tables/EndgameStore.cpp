// Endgame tables kept, read or built.
#include "EndgameStore.h"

#include "EndgameFiles.h"
#include "EndgameSolver.h"

#include <cstdlib>
#include <utility>

namespace Analysis {

TEndgameStore::TEndgameStore(std::filesystem::path folder, std::optional<TTableSize> size)
    : CacheFolder(std::move(folder)), Size(size)
{
}

std::shared_ptr<const TEndgameTables> TEndgameStore::Tables(const TGame& game, TTableSize size,
                                                            TTablesOrigin* origin, const std::atomic<bool>* stop)
{
    const std::string name = EndgameFileName(game, size);
    // Held through loading and building as well, so two callers wanting the same tables never
    // build them twice: the second finds them in Kept.
    const std::lock_guard<std::mutex> hold(Lock);
    if (const auto kept = Kept.find(name); kept != Kept.end()) {
        if (origin != nullptr)
            *origin = TTablesOrigin::Memory;
        return kept->second;
    }
    auto tables = std::make_shared<TEndgameTables>(game, size);
    const std::filesystem::path path = CacheFolder.empty() ? std::filesystem::path{} : CacheFolder / name;
    TTablesOrigin how = TTablesOrigin::File;
    // An empty path goes straight to building, with no file tried.
    if (path.empty() || !LoadEndgames(*tables, path, stop)) {
        how = TTablesOrigin::Built;
        // Returns before Kept is touched, so unfinished tables are never handed to a later caller;
        // origin stays unwritten.
        if (!SolveEndgames(game, *tables, stop))
            return nullptr;
        // Stopped while they are written, they are kept in memory all the same, and built again
        // by the next run of the program.
        if (!path.empty())
            SaveEndgames(*tables, path, stop);
    }
    if (origin != nullptr)
        *origin = how;
    // Runs before the new tables go in, so they cannot be dropped here. A use count of 1 means
    // that only the map holds an entry. Tables still in use stay, so Kept can grow past KeptGames.
    if (Kept.size() >= KeptGames) {
        for (auto entry = Kept.begin(); entry != Kept.end();)
            entry = entry->second.use_count() == 1 ? Kept.erase(entry) : std::next(entry);
    }
    Kept.emplace(name, tables);
    return tables;
}

std::shared_ptr<const TEndgameTables> TablesForSearch(TEndgameStore& store, const TGame& game,
                                                      const TBoardState& root, const std::atomic<bool>* stop)
{
    // With tables of 4 pieces, a root of 10 pieces gets them and one of 11 does not.
    if (PieceCount(*game.Board, root) > store.SizeFor(*game.Board).Pieces + TablesReach)
        return nullptr;
    return store.Tables(game, nullptr, stop);
}

std::filesystem::path UserCacheFolder()
{
    // A variable set to an empty string counts as unset.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache != '\0')
        return std::filesystem::path(cache) / "zorvin";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".cache" / "zorvin";
    return {};
}

TEndgameStore& UserEndgameStore()
{
    // Made on the first call, once even when threads race, and shared by every caller after.
    static TEndgameStore store(UserCacheFolder());
    return store;
}

}  // namespace Analysis
