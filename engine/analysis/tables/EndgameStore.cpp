// Endgame tables kept, read or built.
#include "EndgameStore.h"

#include "EndgameFiles.h"
#include "EndgameSolver.h"

#include <cstdlib>
#include <utility>

namespace Analysis {

TEndgameStore::TEndgameStore(std::filesystem::path folder) : CacheFolder(std::move(folder)) {}

std::shared_ptr<const TEndgameTables> TEndgameStore::Tables(const TGame& game, TTableSize size,
                                                            TTablesOrigin* origin)
{
    const std::string name = EndgameFileName(game, size);
    const std::lock_guard<std::mutex> hold(Lock);
    if (const auto kept = Kept.find(name); kept != Kept.end()) {
        if (origin != nullptr)
            *origin = TTablesOrigin::Memory;
        return kept->second;
    }
    auto tables = std::make_shared<TEndgameTables>(game, size);
    const std::filesystem::path path = CacheFolder.empty() ? std::filesystem::path{} : CacheFolder / name;
    TTablesOrigin how = TTablesOrigin::File;
    if (path.empty() || !LoadEndgames(*tables, path)) {
        how = TTablesOrigin::Built;
        SolveEndgames(game, *tables);
        if (!path.empty())
            SaveEndgames(*tables, path);
    }
    if (origin != nullptr)
        *origin = how;
    if (Kept.size() >= KeptGames) {
        for (auto entry = Kept.begin(); entry != Kept.end();)
            entry = entry->second.use_count() == 1 ? Kept.erase(entry) : std::next(entry);
    }
    Kept.emplace(name, tables);
    return tables;
}

std::filesystem::path UserCacheFolder()
{
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache != '\0')
        return std::filesystem::path(cache) / "zorvin";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".cache" / "zorvin";
    return {};
}

TEndgameStore& UserEndgameStore()
{
    static TEndgameStore store(UserCacheFolder());
    return store;
}

}  // namespace Analysis
