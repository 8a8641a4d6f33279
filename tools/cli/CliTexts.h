// The command line's words for results, players and the engine's messages, as it has always printed
// them: Russian for games and game files, English for FEN positions. UTF-8.
#pragma once

#include "Messages.h"
#include "PdnReplay.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace CliTexts {

// Results of a game.
inline constexpr const char* WhiteWon = "Белые выиграли";
inline constexpr const char* BlackWon = "Черные выиграли";
inline constexpr const char* Draw = "Ничья";
// A player of selfplay's PDN. "%s" takes the strength.
inline constexpr const char* ComputerPlayer = "Компьютер, уровень %s";
inline constexpr const char* PdnNoSuchGame = "В файле нет партии номер %s.";

// Each "%s" of format takes the next argument.
std::string FormatText(const char* format, std::initializer_list<std::string_view> args);

// A message of the engine, without a final dot unless its words end in one.
std::string MessageText(const TMessage& message);

// The reason a game does not replay, as one line: the reason, and the rules it was checked by when
// they are only the nearest to the file's.
std::string PdnReasonText(const TPdnError& error);

// The same as one sentence for a person: the move and the reason, or the reason alone.
std::string PdnErrorText(const TPdnError& error);

}  // namespace CliTexts
