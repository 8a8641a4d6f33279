// Reading a command's PDN file.
#include "PdnFiles.h"

#include "Errors.h"
#include "Options.h"
#include "Strings.h"

std::vector<TPdnGame> LoadPdnGames(const std::string& path, std::optional<int64_t> index)
{
    std::string text;
    std::string error;
    std::vector<TPdnGame> games;
    if (!ReadPdnFile(path, text, error) || !ReadPdn(text, games, error))
        throw TCliError(error);
    if (index && static_cast<size_t>(*index) > games.size())
        throw TCliError(FormatText(Strings::PdnNoSuchGame, {std::to_string(*index)}));
    return games;
}
