// A PDN game made playable: its rules and board from GameType, our own tags or its notation, the
// starting or FEN position, and every move replayed through the move generator.
#pragma once

#include "Games.h"
#include "Messages.h"
#include "Movers.h"
#include "PdnReader.h"
#include "PdnVariants.h"
#include "Results.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TPdnError {
    int32_t MoveNumber = 0;  // 0 when the game fails before its moves
    std::string MoveText;    // the move as written
    TMessage Reason;
    // With a move the rules we have refuse: why they are only the nearest to the file's.
    std::optional<TMessageCode> PartialRules;
};

// A game's tags beside those that say its game, set-up and result: the players in our colours.
struct TPdnHeader {
    std::string Event;
    std::string Date;   // "2026.12.15"
    std::string White;  // the side that moves first from the usual set-up
    std::string Black;
    // The other tags of a game read from a file (Site, Round, ...), in the file's order.
    std::vector<TPdnTag> Others;
    // The comments before the first move.
    std::string Comment;
};

// The result a file gives a game: its terminator, or its Result tag where the terminator is "*"
// or missing.
struct TPdnResult {
    std::string Text;  // as written, "*" when the file gives none
    TGameResult Result = TGameResult::Unknown;  // in our colours
};

struct TLoadedGame {
    // Rules and board; its Position is the starting position.
    std::unique_ptr<TGame> Game;
    TBoardState Start;
    // After each half-move: the position, our text of the move and its path.
    std::vector<TBoardState> Positions;
    std::vector<TMoveText> Texts;
    std::vector<TMovePath> Paths;
    // The sign and comments the file gives each move.
    std::vector<TPdnMoveNote> Notes;
    TPdnHeader Header;
    // As the file writes it ("*" when it gives none), unless the last position decides the game
    // otherwise: then that result, written as the file would.
    std::string ResultText;
    TGameResult Result = TGameResult::Unknown;
    // What of the file was passed over, such as a GameType we do not know, or a result the last
    // position contradicts.
    std::vector<TMessage> Notices;
};

// Builds and replays one game. On failure returns false with error filled; loaded then holds the
// moves before the bad one (or no game at all) and is only good for showing how far it went.
bool ReplayPdnGame(const TPdnGame& pdn, TLoadedGame& loaded, TPdnError& error);

// The header of a game in our colours without replaying it (in the file's colours when its game
// cannot be set up).
TPdnHeader ReadPdnHeader(const TPdnGame& pdn);

// The result the file gives a game without replaying it, so not yet settled by its last position.
TPdnResult ReadPdnResult(const TPdnGame& pdn);

// The text of a result (in our colours) as PDN writes it: "1-0" when the side named White in the
// file won, so "0-1" for our White under English colours; "2-0" where a win scores two points.
const char* PdnResultText(TGameResult result, const TPdnNotation& notation);

// The move number of half-move ply (from 0) of a game whose start has blackToMove.
int32_t PdnMoveNumber(bool blackToMove, size_t ply);
