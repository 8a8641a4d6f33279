// The command line's options, parsed in-process: arguments one per line. Bad input raises only
// TCliError, and a selection that loads, given back as plain options, loads the same game and
// position with every option taken.
#include "Fen.h"
#include "Options.h"
#include "Selection.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (;;) {
        const size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 1);
    }
}

// The selection as the options that name each of its parts.
std::vector<std::string> SelectionArguments(const TSelection& selection)
{
    const TGame& game = *selection.Game;
    std::string rules;
    for (int i = 0; i < RuleCount; ++i)
        rules += static_cast<char>('0' + RuleByte(game.Rules(), i));
    const TBoard& board = *game.Board;
    return {"--rules", rules,
            "--size", std::to_string(board.Width) + "x" + std::to_string(board.Height),
            "--a1", board.A1Color ? "dark" : "light",
            "--free-rows", std::to_string(game.FreeRows),
            "--fen", WriteFen(game, selection.Position)};
}

[[noreturn]] void Fail(const char* what, const std::vector<std::string>& arguments)
{
    std::fprintf(stderr, "%s\n  options:", what);
    for (const std::string& argument : arguments)
        std::fprintf(stderr, " '%s'", argument.c_str());
    std::fprintf(stderr, "\n");
    std::abort();
}

void CheckReload(const TSelection& selection)
{
    const std::vector<std::string> arguments = SelectionArguments(selection);
    TOptions options(arguments);
    TSelection again;
    try {
        again = LoadSelection(options);
        options.CheckAllUsed();
    } catch (const TCliError& e) {
        Fail(e.what(), arguments);
    }
    const TGame& a = *selection.Game;
    const TGame& b = *again.Game;
    if (a.Rules() != b.Rules() || a.FreeRows != b.FreeRows || a.Board->Width != b.Board->Width ||
        a.Board->Height != b.Board->Height || a.Board->A1Color != b.Board->A1Color)
        Fail("the options load another game", arguments);
    if (again.Position != selection.Position)
        Fail("the options load another position", arguments);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TOptions options(SplitLines({reinterpret_cast<const char*>(data), size}));
    TSelection selection;
    try {
        selection = LoadSelection(options);
        // What the commands take besides the selection: a flag, a wide number, a file.
        options.Flag("help");
        options.Integer("seed", 0, std::numeric_limits<int64_t>::max());
        options.Argument();
        options.CheckAllUsed();
    } catch (const TCliError&) {
        return 0;
    }
    CheckReload(selection);
    return 0;
}
