// The game a PDN game is played under: rules, board and free rows from our own tags, GameType, or
// what its notation shows; the starting position from its FEN tag.
#pragma once

#include "Games.h"
#include "Messages.h"
#include "PdnReader.h"
#include "PdnVariants.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TPdnSetup {
    // Its Position is the game's starting position.
    std::unique_ptr<TGame> Game;
    TPdnNotation Notation;
    std::optional<TMessageCode> PartialRules;  // see TPdnVariant
    std::vector<TMessage> Notices;             // see TLoadedGame
};

// Returns false with the reason for a bad tag value, a game or board we cannot play, or a broken
// FEN.
bool SetUpPdnGame(const TPdnGame& pdn, TPdnSetup& setup, TMessage& reason);
