// Endgame tables on disk: a header naming the rules, board and size they were built for, then
// every position's byte, then a checksum of all before it.
#pragma once

#include "EndgameTables.h"

#include <atomic>
#include <filesystem>
#include <string>

namespace Analysis {

// The file name of the tables of game's rules and board at size, e.g.
// "endgames-8x8-dark-101111110-4-4.bin".
std::string EndgameFileName(const TGame& game, TTableSize size);

// Writes tables to path through a file of its own beside it, renamed into place when whole. False when the
// file cannot be written, or stop (when given) is set while it is: nothing is left behind then.
bool SaveEndgames(const TEndgameTables& tables, const std::filesystem::path& path,
                  const std::atomic<bool>* stop = nullptr);

// Reads path into tables, made for the game and size the file must match. False, with tables'
// data unspecified, when the file is missing, short, for other rules, board or size, or damaged,
// or stop (when given) is set while it is read.
bool LoadEndgames(TEndgameTables& tables, const std::filesystem::path& path, const std::atomic<bool>* stop = nullptr);

}  // namespace Analysis
