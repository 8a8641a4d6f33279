// Where a game's endgame tables come from: kept in memory, read from the cache folder, or built
// there on first use.
#pragma once

#include "EndgameTables.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Analysis {

enum class TTablesOrigin { Memory, File, Built };

class TEndgameStore {
public:
    // folder: where tables are kept between runs; empty keeps them in memory only. size: the same
    // size for every board instead of each board's own (small tables for tests).
    explicit TEndgameStore(std::filesystem::path folder, std::optional<TTableSize> size = std::nullopt);

    // The tables of game's rules and board at size: kept ones, else those of the folder's file,
    // else built and written there (a file that is damaged or for other tables is built again).
    // Safe from any thread; a caller waits while another gets tables. Nothing when stop (if given)
    // is set while they are read or built.
    std::shared_ptr<const TEndgameTables> Tables(const TGame& game, TTableSize size,
                                                 TTablesOrigin* origin = nullptr,
                                                 const std::atomic<bool>* stop = nullptr);
    // At the store's size for the board.
    std::shared_ptr<const TEndgameTables> Tables(const TGame& game, TTablesOrigin* origin = nullptr,
                                                 const std::atomic<bool>* stop = nullptr)
    {
        return Tables(game, SizeFor(*game.Board), origin, stop);
    }
    TTableSize SizeFor(const TBoard& board) const { return Size ? *Size : TableSizeFor(board); }

private:
    // Tables of a few games stay in memory, those in use always.
    static constexpr size_t KeptGames = 2;

    const std::filesystem::path CacheFolder;
    const std::optional<TTableSize> Size;
    std::mutex Lock;
    std::map<std::string, std::shared_ptr<const TEndgameTables>> Kept;
};

// A search comes down to the tables from a root of at most this many pieces more than they hold.
inline constexpr int32_t TablesReach = 6;

// The tables a search from root uses: the store's, when root has few pieces enough; nothing
// otherwise, or when stop is set while they are built. Which tables a search uses so depends on
// its root alone, not on what was at hand before.
std::shared_ptr<const TEndgameTables> TablesForSearch(TEndgameStore& store, const TGame& game,
                                                      const TBoardState& root, const std::atomic<bool>* stop);

// The program's own folder in the user's cache: $XDG_CACHE_HOME/zorvin, else ~/.cache/zorvin;
// empty when neither variable is set.
std::filesystem::path UserCacheFolder();

// The program's store, on the user's cache folder.
TEndgameStore& UserEndgameStore();

}  // namespace Analysis
