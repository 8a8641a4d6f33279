// Reading a command's PDN file.
#include "PdnFiles.h"

#include "CliTexts.h"
#include "Options.h"

// Reads and parses the file, raising the message of whichever step fails first. The index is only
// checked against the count: the whole list is returned, and the caller picks the game.
std::vector<TPdnGame> LoadPdnGames(const std::string& path, std::optional<int64_t> index)
{
    std::string text;
    TMessage error;
    std::vector<TPdnGame> games;
    if (!ReadPdnFile(path, text, error) || !ReadPdn(text, games, error))
        throw TCliError(CliTexts::MessageText(error));
    if (index && static_cast<size_t>(*index) > games.size())
        throw TCliError(CliTexts::FormatText(CliTexts::PdnNoSuchGame, {std::to_string(*index)}));
    return games;
}
