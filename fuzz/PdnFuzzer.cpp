// Game files: every game of a PDN text that replays is written as PDN and read back to the same
// game, start, moves, positions, result, names, comments and signs.
#include "CliTexts.h"
#include "PdnReader.h"
#include "PdnReplay.h"
#include "PdnWriter.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& written)
{
    std::fprintf(stderr, "%s\n  written:\n%s\n", what, written.c_str());
    std::abort();
}

bool SameGame(const TGame& a, const TGame& b)
{
    return a.Rules() == b.Rules() && a.FreeRows == b.FreeRows && a.Board->Width == b.Board->Width &&
           a.Board->Height == b.Board->Height && a.Board->A1Color == b.Board->A1Color;
}

bool SameTexts(const std::vector<TMoveText>& a, const std::vector<TMoveText>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].View() != b[i].View())
            return false;
    }
    return true;
}

void CheckRoundTrip(const TLoadedGame& loaded)
{
    const std::string written =
        WritePdnGame(*loaded.Game, loaded.Start, loaded.Paths, loaded.Result, loaded.Header, loaded.Notes);
    std::vector<TPdnGame> games;
    TMessage error;
    if (!ReadPdn(written, games, error))
        Fail("the written file does not read", written);
    if (games.size() != 1)
        Fail("the written file holds another number of games than one", written);
    TLoadedGame again;
    TPdnError replayError;
    if (!ReplayPdnGame(games[0], again, replayError))
        Fail(("the written game does not replay: " + CliTexts::PdnErrorText(replayError)).c_str(), written);
    if (!SameGame(*again.Game, *loaded.Game))
        Fail("the written game reads as another game", written);
    if (again.Start != loaded.Start)
        Fail("the written game reads with another start", written);
    if (!SameTexts(again.Texts, loaded.Texts) || again.Paths != loaded.Paths || again.Positions != loaded.Positions)
        Fail("the written game reads with other moves", written);
    if (again.Result != loaded.Result)
        Fail("the written game reads with another result", written);
    if (again.Header.Event != loaded.Header.Event || again.Header.Date != loaded.Header.Date ||
        again.Header.White != loaded.Header.White || again.Header.Black != loaded.Header.Black)
        Fail("the written game reads with other names", written);
    if (again.Notes != loaded.Notes || again.Header.Comment != loaded.Header.Comment)
        Fail("the written game reads with other comments or signs", written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<TPdnGame> games;
    TMessage error;
    if (!ReadPdn({reinterpret_cast<const char*>(data), size}, games, error))
        return 0;
    for (const TPdnGame& pdn : games) {
        TLoadedGame loaded;
        TPdnError replayError;
        if (ReplayPdnGame(pdn, loaded, replayError))
            CheckRoundTrip(loaded);
    }
    return 0;
}
