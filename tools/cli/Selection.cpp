#include "Selection.h"

#include "Boards.h"
#include "CliTexts.h"
#include "Fen.h"
#include "StandardGames.h"

#include <string>

const char* const SelectionUsage =
    "  --game N          standard game 0..7 (default 0):\n"
    "                    0 Russian, 1 giveaway, 2 international 10x10, 3 American,\n"
    "                    4 capture-own, 5 Stavropol, 6 Sparintseti 10x8, 7 no kings\n"
    "  --rules BITS      nine 0/1 digits: MoveOnlyOwn CanTakeOwn CanTakeDown FastMam\n"
    "                    LongMam TourkTake EnabledMam TakeAllWin TakeBiggest\n"
    "  --size WxH        board size, each side 4..14\n"
    "  --a1 dark|light   colour of a1\n"
    "  --free-rows N     empty rows between the armies at the start\n"
    "  --fen FEN         position instead of the starting one, e.g. W:Wa1,c3,Kd4:Bb6,Kh8\n";

namespace {

TGameRules ParseRules(const std::string& bits)
{
    if (bits.size() != RuleCount || bits.find_first_not_of("01") != std::string::npos)
        throw TCliError("--rules needs nine digits 0 or 1, not '" + bits + "'");
    TGameRules rules;
    for (int i = 0; i < RuleCount; ++i)
        RuleByte(rules, i) = static_cast<uint8_t>(bits[static_cast<size_t>(i)] - '0');
    return rules;
}

void ParseSize(const std::string& text, int32_t& width, int32_t& height)
{
    const size_t x = text.find('x');
    const std::optional<int64_t> w = x == std::string::npos ? std::nullopt : ParseInteger(text.substr(0, x));
    const std::optional<int64_t> h = x == std::string::npos ? std::nullopt : ParseInteger(text.substr(x + 1));
    if (!w || !h)
        throw TCliError("--size must look like WxH, e.g. 10x8, not '" + text + "'");
    if (*w < MinBoardSide || *w > MaxBoardSide || *h < MinBoardSide || *h > MaxBoardSide)
        throw TCliError("board size " + text + " is outside 4..14");
    width = static_cast<int32_t>(*w);
    height = static_cast<int32_t>(*h);
}

}  // namespace

TSelection LoadSelection(TOptions& options)
{
    const int64_t index = options.Integer("game", 0, StandardGameCount - 1).value_or(0);
    const TStandardGame& preset = StandardGames[static_cast<size_t>(index)];
    TGameRules rules = preset.Rules;
    int32_t width = preset.Width;
    int32_t height = preset.Height;
    int32_t a1Color = preset.A1Color;

    if (const auto bits = options.Value("rules"))
        rules = ParseRules(*bits);
    if (const auto size = options.Value("size"))
        ParseSize(*size, width, height);
    if (const auto a1 = options.Value("a1")) {
        if (*a1 != "dark" && *a1 != "light")
            throw TCliError("--a1 must be dark or light, not '" + *a1 + "'");
        a1Color = *a1 == "dark" ? 1 : 0;
    }
    const int32_t freeRows = static_cast<int32_t>(options.Integer("free-rows", 0, height).value_or(preset.FreeRows));

    TSelection selection;
    selection.Game = CreateGame(CreateBoard(width, height, a1Color), rules, freeRows, 0);
    selection.Position = selection.Game->Position;
    if (const auto fen = options.Value("fen")) {
        TMessage error;
        if (!ParseFen(*selection.Game, *fen, selection.Position, error))
            throw TCliError("--fen: " + CliTexts::MessageText(error));
    }
    return selection;
}
