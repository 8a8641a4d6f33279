// The rules, board and starting position of a PDN game, from its tags and its moves.
#include "PdnSetup.h"

#include "Errors.h"
#include "PdnFen.h"

#include <charconv>
#include <optional>
#include <vector>

namespace {

// Turns the tags and moves of a PDN game into a TPdnSetup: a game with its board and starting
// position, and the notation its moves are read in. SetUpPdnGame drives it: ReadGameType fills a
// TShape from the GameType tag, or from a guess at the notation, then ReadOwnTags overwrites
// single fields of it. Only after both succeed is the game created, and only then can the FEN be
// read, since that needs the board and the notation. A failing step fills reason and ends the
// set-up.
std::optional<int32_t> ParseNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int32_t value = 0;
    // The number must use up the whole text, so "10a" is refused, as is a value too large for
    // int32_t, which comes back in ec. A minus sign passes, so a range is for the caller to check.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

TMessage BadTag(std::string_view name, std::string_view value)
{
    return {TMessageCode::PdnBadTagValue, {std::string(name), std::string(value)}};
}

// Without GameType: names of squares mean Russian on 8x8, numbers up to 32 English, larger
// numbers international; Italian files give themselves away by their Italian tag names.
int32_t GuessGameType(const TPdnGame& pdn)
{
    // Every number returned here must be in the table of PdnVariants.cpp, because ReadGameType
    // uses what it finds for it without testing for nullptr.
    if (pdn.Tag("Bianco") || pdn.Tag("Nero"))
        return 22;
    int32_t largest = 0;
    // Returns true at the first square name; otherwise it raises largest, which carries over from
    // one text to the next. "32-28" leaves it at 32.
    const auto scan = [&](std::string_view text) {
        int32_t number = 0;
        bool inNumber = false;
        for (char c : text) {
            if ((c >= 'a' && c <= 'h') && !inNumber)
                return true;  // a square name
            if (c >= '0' && c <= '9') {
                // The cap keeps a long run of digits from overflowing, and 1000 is still well
                // above the 32 that decides below.
                number = std::min(number * 10 + (c - '0'), 1000);
                inNumber = true;
            } else {
                largest = std::max(largest, number);
                number = 0;
                inNumber = false;
            }
        }
        // A number that ends the text has no character after it to close it, such as the 45 of
        // "40-45".
        largest = std::max(largest, number);
        return false;
    };
    for (const std::string& move : pdn.Moves) {
        if (scan(move))
            return 25;
    }
    // The moves may touch low numbers only, while the position still lists a square above 32.
    if (const std::string* fen = pdn.Tag("FEN")) {
        // Skip the side letter and the list letters.
        std::string squares;
        for (char c : *fen)
            squares += c == 'W' || c == 'B' || c == 'K' ? ' ' : c;
        if (scan(squares))
            return 25;
    }
    // With no numbers at all largest is still 0, which gives 21.
    return largest > 32 ? 20 : 21;
}

// ReadGameType replaces the rules, size and free rows with those of the variant. A1Color keeps its
// default of 1 unless the invert flag or our own tag sets it.
struct TShape {
    TGameRules Rules;
    int32_t Width = 8;
    int32_t Height = 8;
    int32_t A1Color = 1;
    int32_t FreeRows = 2;
};

// GameType is "Type[,Colour,Width,Height,Notation[,Invert]]"; a type we do not know counts as no
// tag at all.
bool ReadGameType(const TPdnGame& pdn, TShape& shape, TPdnSetup& setup, TMessage& reason)
{
    const std::string* tag = pdn.Tag("GameType");
    const TPdnVariant* variant = nullptr;
    std::vector<std::string_view> fields;
    if (tag && !tag->empty()) {
        std::string_view rest = *tag;
        for (;;) {
            const size_t comma = rest.find(',');
            fields.push_back(rest.substr(0, comma));
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
        const std::optional<int32_t> number = ParseNumber(fields[0]);
        if (!number) {
            reason = BadTag("GameType", *tag);
            return false;
        }
        variant = FindPdnVariant(*number);
        if (!variant) {
            setup.Notices.push_back({TMessageCode::PdnUnknownGameType, {*tag}});
            // The other fields belong to the unknown type, so they must not change the board of
            // the guessed variant.
            fields.clear();
        }
    }
    if (!variant)
        variant = FindPdnVariant(GuessGameType(pdn));
    shape.Rules = variant->Rules;
    shape.Width = variant->Width;
    shape.Height = variant->Height;
    shape.FreeRows = variant->FreeRows;
    // Set before the board fields are checked, so that NotationOf in PdnReplay.cpp gets the file's
    // colours even when the set-up fails further on.
    setup.Notation = variant->Notation;
    setup.PartialRules = variant->PartialRules;
    // The full form "20,W,10,10,N1,0" may give another board.
    if (fields.size() >= 4) {
        const std::optional<int32_t> width = ParseNumber(fields[2]);
        const std::optional<int32_t> height = ParseNumber(fields[3]);
        if (!width || !height) {
            reason = BadTag("GameType", *tag);
            return false;
        }
        shape.Width = *width;
        shape.Height = *height;
    }
    // The invert flag is 1 when the bottom-left square is not a playing one.
    if (fields.size() >= 6) {
        const std::optional<int32_t> invert = ParseNumber(fields[5]);
        if (!invert || (*invert != 0 && *invert != 1)) {
            reason = BadTag("GameType", *tag);
            return false;
        }
        // A variant with A1Light is played on a mirrored board, which turns the flag round: for
        // type 22 an invert of 1 gives A1Color 1, while for type 20 it gives 0.
        shape.A1Color = (*invert == 1) == variant->A1Light ? 1 : 0;
    }
    return true;
}

// Our own tags override whatever GameType said.
bool ReadOwnTags(const TPdnGame& pdn, TShape& shape, TMessage& reason)
{
    if (const std::string* rules = pdn.Tag(PdnTags::Rules)) {
        // One character per rule, in the order of RuleByte. Checking for other characters first is
        // what makes the subtraction below yield just 0 or 1.
        if (rules->size() != RuleCount || rules->find_first_not_of("01") != std::string::npos) {
            reason = BadTag(PdnTags::Rules, *rules);
            return false;
        }
        for (int i = 0; i < RuleCount; ++i)
            RuleByte(shape.Rules, i) = static_cast<uint8_t>((*rules)[static_cast<size_t>(i)] - '0');
    }
    if (const std::string* board = pdn.Tag(PdnTags::Board)) {
        const size_t x = board->find('x');
        // "10x8" gives width 10 and height 8. Without an "x" both stay empty and the tag is
        // refused.
        const std::optional<int32_t> width =
            x == std::string::npos ? std::nullopt : ParseNumber(std::string_view(*board).substr(0, x));
        const std::optional<int32_t> height =
            x == std::string::npos ? std::nullopt : ParseNumber(std::string_view(*board).substr(x + 1));
        if (!width || !height) {
            reason = BadTag(PdnTags::Board, *board);
            return false;
        }
        shape.Width = *width;
        shape.Height = *height;
    }
    if (const std::string* a1 = pdn.Tag(PdnTags::A1)) {
        if (*a1 != "dark" && *a1 != "light") {
            reason = BadTag(PdnTags::A1, *a1);
            return false;
        }
        // This names the colour on our board directly, so unlike the invert flag it is not turned
        // round for a mirrored variant.
        shape.A1Color = *a1 == "dark" ? 1 : 0;
    }
    if (const std::string* freeRows = pdn.Tag(PdnTags::FreeRows)) {
        const std::optional<int32_t> rows = ParseNumber(*freeRows);
        if (!rows || *rows < 0 || *rows > MaxBoardSide) {
            reason = BadTag(PdnTags::FreeRows, *freeRows);
            return false;
        }
        shape.FreeRows = *rows;
    }
    return true;
}

}  // namespace

bool SetUpPdnGame(const TPdnGame& pdn, TPdnSetup& setup, TMessage& reason)
{
    TShape shape;
    if (!ReadGameType(pdn, shape, setup, reason) || !ReadOwnTags(pdn, shape, reason))
        return false;
    // The sizes read from the tags reach this point without a range check; a board or game the
    // engine refuses arrives as an EEngineError and becomes the reason.
    try {
        setup.Game = CreateGame(CreateBoard(shape.Width, shape.Height, shape.A1Color), shape.Rules,
                                shape.FreeRows, 0);
    } catch (const EEngineError& e) {
        reason = e.Message();
        return false;
    }
    // Without a FEN, or with an empty one, the game keeps the position CreateGame gave it.
    const std::string* fen = pdn.Tag("FEN");
    if (fen && !fen->empty()) {
        TMessage fenReason;
        if (!ReadPdnFen(*setup.Game, setup.Notation, *fen, setup.Game->Position, fenReason)) {
            // The FEN reader's own message goes inside this one, so the user sees both the FEN and
            // what is wrong with it.
            reason = {TMessageCode::PdnBadFen, {*fen}, {fenReason}};
            return false;
        }
    }
    return true;
}
