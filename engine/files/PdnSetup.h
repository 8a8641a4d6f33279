// The game a PDN game is played under: rules, board and free rows from our own tags, GameType, or
// what its notation shows; the starting position from its FEN tag.
#pragma once

#include "Games.h"
#include "PdnReader.h"
#include "PdnVariants.h"

#include <memory>
#include <string>
#include <vector>

struct TPdnSetup {
    // Its Position is the game's starting position.
    std::unique_ptr<TGame> Game;
    TPdnNotation Notation;
    const char* PartialRules = nullptr;  // see TPdnVariant
    std::vector<std::string> Notices;    // see TLoadedGame
};

// Returns false with a Russian reason for a bad tag value, a game or board we cannot play, or a
// broken FEN.
bool SetUpPdnGame(const TPdnGame& pdn, TPdnSetup& setup, std::string& reason);
