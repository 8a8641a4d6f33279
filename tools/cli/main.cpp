// zorvin-cli: the rules engine from the command line.
#include "Commands.h"
#include "Selection.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

const TCommand Commands[] = {
    {"moves", "[selection]", "list the legal moves: text and resulting FEN, one per line", RunMoves},
    {"perft", "[selection] --depth D [--divide] [--analysis]",
     "count move paths of length 1..D and time the generator;\n"
     "      --divide first lists each move with the number of paths of length D it begins;\n"
     "      --analysis counts with the analysis' generator instead of the rules engine's", RunPerft},
    {"search", "[selection] --level L [--seed S]", "the computer's move at strength L (1..5), its nodes and time",
     RunSearch},
    {"analyse", "[selection] --depth D | --nodes N | --time MS [--hash MB] [--eval EVAL] [--tables]\n"
     "      [--threads N]",
     "the analysis' search: one line per finished depth (score, nodes, nodes/s, best line),\n"
     "      then its move and the position after it; --hash sizes its table (default 64 MB);\n"
     "      --eval as --a-eval of match; --tables looks positions up in the endgame tables (built on\n"
     "      first use); --threads N searches on N threads sharing the table (1)", RunAnalyse},
    {"match",
     "[selection] --a PLAYER --b PLAYER [--openings K] [--seed S] [--handicap] | --starts FILE\n"
     "      [--max-plies N] [--verbose] [--pdn FILE] [--concurrency N]",
     "games between A and B from K openings (default 8) of 2 to 4 random plies where no man is won\n"
     "      at once, each with both colours; --handicap then takes a man off, White's in every other\n"
     "      opening, Black's in the rest, leaving the other side about a man ahead;\n"
     "      --starts FILE plays the positions of FILE instead (a FEN a line, '#' starts a comment);\n"
     "      PLAYER is level:L (the computer at strength 1..5) or master, the analysis' search with\n"
     "      --a-depth D | --a-nodes N | --a-time MS, --a-hash MB (16), --a-eval EVAL,\n"
     "      EVAL classic (the hand-set evaluation), a file of learned weights from zorvin-train or of\n"
     "      hand-set weights (as zorvin-cli weights prints them); without it the game's built-in\n"
     "      learned weights where it has any, else the hand-set evaluation,\n"
     "      --a-lmr on|off (late-move reductions, on), --a-tables on|off (endgame tables, off),\n"
     "      --a-threads N (threads sharing the table, 1), --a-contempt C (a draw worth C less\n"
     "      when 100 ahead at the root by its evaluation, C more when as far behind; 0),\n"
     "      and the same with --b-; a draw on a third repetition or after N plies (400);\n"
     "      prints A's wins, draws and losses, score and Elo difference with its 95 % interval;\n"
     "      --verbose also each game's result and last position, --pdn FILE saves every game;\n"
     "      --concurrency N plays N games at once (1), with the same games and lines in order", RunMatch},
    {"weights", "", "the hand-set evaluation's weights, as --a-eval FILE of match reads them", RunWeights},
    {"selfplay", "[selection] --white L --black L [--seed S] [--max-moves N] [--pdn FILE]",
     "a whole game between two strengths: the moves and the result (N half-moves, default 1000);\n"
     "      --pdn also saves it as a PDN file", RunSelfPlay},
    {"pdn", "FILE [--index K]",
     "replay every game of a PDN file, one line each; with --index, game K move by move with its FEN",
     RunPdn},
    {"annotate", "FILE [--index K] [--time MS | --nodes N] [--hash MB] [--out FILE]",
     "analyse every move of each game of a PDN file (or game K) with the analysis' search, MS per\n"
     "      position (1000) or N nodes, and write the games again (to FILE, else stdout) with each\n"
     "      move's evaluation, better move and sign (?!, ?, ?\?) as PDN comments; progress on stderr",
     RunAnnotate},
    {"tables", "[selection] [--pieces P] [--men M] [--probe] | --games FILE",
     "build the endgame tables of the game (by default the board's size; --pieces P holds every\n"
     "      position of at most P pieces, --men M of them at most M men with P pieces), with its time\n"
     "      and size and how many positions are won, drawn and lost; --probe also the result of the\n"
     "      selected position; --games FILE counts the games of a PDN file that reach a position\n"
     "      the tables call won (and a won king ending, kings alone), and how many of them the side\n"
     "      ahead won", RunTables},
};

void PrintUsage(std::FILE* out)
{
    std::fprintf(out, "usage: zorvin-cli COMMAND [options]\n\ncommands:\n");
    for (const TCommand& command : Commands)
        std::fprintf(out, "  %s %s\n      %s\n", command.Name, command.Usage, command.Summary);
    std::fprintf(out, "\nselection:\n%s", SelectionUsage);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintUsage(stdout);
        return 0;
    }
    try {
        for (const TCommand& command : Commands) {
            if (args[0] != command.Name)
                continue;
            TOptions options(std::vector<std::string>(args.begin() + 1, args.end()));
            if (options.Flag("help")) {
                PrintUsage(stdout);
                return 0;
            }
            return command.Run(options);
        }
        throw TCliError("unknown command '" + args[0] + "' (try --help)");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorvin-cli: %s\n", e.what());
        return 2;
    }
}
