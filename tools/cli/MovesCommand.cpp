// zorvin-cli moves: the legal moves of a position in generator order, with the positions they lead to.
#include "Commands.h"
#include "Fen.h"
#include "Movers.h"
#include "Selection.h"

#include <cstdio>

int RunMoves(TOptions& options)
{
    TSelection selection = LoadSelection(options);
    options.CheckAllUsed();
    auto mover = CreateMover(1024, selection.Game.get());
    const int32_t count = GenerateMoves(*mover, selection.Position, true);
    for (int32_t i = 0; i < count; ++i) {
        const std::string fen = WriteFen(*selection.Game, mover->Positions[static_cast<size_t>(i)]);
        const std::string text = mover->Texts[static_cast<size_t>(i)].Str();
        std::printf("%s %s\n", text.c_str(), fen.c_str());
    }
    return 0;
}
