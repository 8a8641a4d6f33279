// Where a game's endgame tables come from: kept in memory, read from the cache folder, or built
// there on first use.
#pragma once

#include "EndgameTables.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Analysis {

enum class TTablesOrigin { Memory, File, Built };

class TEndgameStore {
public:
    // folder: where tables are kept between runs; empty keeps them in memory only.
    explicit TEndgameStore(std::filesystem::path folder);

    // The tables of game's rules and board at size: kept ones, else those of the folder's file,
    // else built and written there (a file that is damaged or for other tables is built again).
    // Safe from any thread; a caller waits while another gets tables.
    std::shared_ptr<const TEndgameTables> Tables(const TGame& game, TTableSize size,
                                                 TTablesOrigin* origin = nullptr);
    // At the board's size.
    std::shared_ptr<const TEndgameTables> Tables(const TGame& game, TTablesOrigin* origin = nullptr)
    {
        return Tables(game, TableSizeFor(*game.Board), origin);
    }
    const std::filesystem::path& Folder() const { return CacheFolder; }

private:
    // Tables of a few games stay in memory, those in use always.
    static constexpr size_t KeptGames = 2;

    const std::filesystem::path CacheFolder;
    std::mutex Lock;
    std::map<std::string, std::shared_ptr<const TEndgameTables>> Kept;
};

// The program's own folder in the user's cache: $XDG_CACHE_HOME/zorvin, else ~/.cache/zorvin;
// empty when neither variable is set.
std::filesystem::path UserCacheFolder();

// The program's store, on the user's cache folder.
TEndgameStore& UserEndgameStore();

}  // namespace Analysis
