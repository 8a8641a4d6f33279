// The games of the PDN file a command reads.
#pragma once

#include "PdnReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Raises TCliError when the file cannot be read, holds no game, or has no game index (from 1).
std::vector<TPdnGame> LoadPdnGames(const std::string& path, std::optional<int64_t> index);
