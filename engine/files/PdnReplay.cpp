// A PDN game replayed move by move through the move generator.
#include "PdnReplay.h"

#include "Fen.h"
#include "PdnSetup.h"

#include <algorithm>

namespace {

// How far the rest of the game is replayed to choose between captures that a start-end text
// leaves open.
constexpr size_t LookaheadPlies = 60;

using TSquares = std::vector<int32_t>;

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The squares of a written move; empty when a part names no square. The separators are not
// trusted: files write "x" on quiet moves and "-" on captures. Square names may also follow each
// other with no separator at all ("c3d4").
TSquares WrittenSquares(const TBoard& board, const TPdnNotation& notation, std::string_view text)
{
    TSquares squares;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool separator = i < text.size() && IsPdnMoveSeparator(text[i]);
        const bool nextName = i < text.size() && i > start && IsLetter(text[i]) && IsDigit(text[i - 1]);
        if (i < text.size() && !separator && !nextName)
            continue;
        const int32_t square = PdnTextToSquare(board, notation, text.substr(start, i - start));
        if (square < 0)
            return {};
        squares.push_back(square);
        start = separator ? i + 1 : i;
    }
    if (squares.size() < 2)
        return {};
    return squares;
}

// The squares a legal move's path names, start first: those of its text, also where the text is
// cut.
TSquares PathSquares(const TMovePath& path)
{
    TSquares squares;
    for (int32_t i = 0; i < path.SquareCount(); ++i)
        squares.push_back(path.Square(i));
    return squares;
}

// How a written move is matched against a legal one, tried in this order.
enum class TFit {
    Exact,      // every square the legal move's path names, and no other
    WithInner,  // the same first and last square, and the written squares between them in order
    StartEnd,   // the same first and last square
};

bool Fits(const TSquares& legal, const TSquares& written, TFit fit)
{
    if (fit == TFit::Exact)
        return legal == written;
    if (legal.front() != written.front() || legal.back() != written.back())
        return false;
    if (fit == TFit::StartEnd)
        return true;
    size_t at = 1;
    for (size_t i = 1; i + 1 < written.size(); ++i) {
        while (at + 1 < legal.size() && legal[at] != written[i])
            ++at;
        if (at + 1 >= legal.size())
            return false;
        ++at;
    }
    return true;
}

struct TCandidate {
    TBoardState Position;
    TMoveText Text;
    TMovePath Path;
};

class TReplayer {
public:
    TReplayer(TGame& game, const std::vector<TSquares>& moves)
        : Game(game), Moves(moves), Mover(CreateMover(64, &game))
    {
    }

    // The legal moves that fit written move ply at position, one per resulting position.
    std::vector<TCandidate> Candidates(const TBoardState& position, size_t ply)
    {
        const TSquares& written = Moves[ply];
        Mover->Count = 0;
        Mover->Game = &Game;
        const int32_t count = GenerateMoves(*Mover, position, true);
        std::vector<TCandidate> found;
        // A text that is one move's in full is that move; a shortened one is tried only after,
        // and inner squares that fit no route are tried again as a start-end text.
        for (TFit fit : {TFit::Exact, TFit::WithInner, TFit::StartEnd}) {
            for (int32_t i = 0; i < count; ++i) {
                const auto at = static_cast<size_t>(i);
                const TBoardState& result = Mover->Positions[at];
                if (!Fits(PathSquares(Mover->Paths[at]), written, fit))
                    continue;
                const bool known = std::any_of(found.begin(), found.end(),
                                               [&](const TCandidate& c) { return c.Position == result; });
                if (!known)
                    found.push_back({result, Mover->Texts[at], Mover->Paths[at]});
            }
            if (!found.empty())
                break;
        }
        return found;
    }

    // How many of the moves from ply on replay from position, at most limit; at a further open
    // choice the first route is followed.
    size_t PlayableAfter(TBoardState position, size_t ply, size_t limit)
    {
        size_t played = 0;
        while (ply < Moves.size() && played < limit && !Moves[ply].empty()) {
            const std::vector<TCandidate> found = Candidates(position, ply);
            if (found.empty())
                break;
            position = found.front().Position;
            ++ply;
            ++played;
        }
        return played;
    }

private:
    TGame& Game;
    const std::vector<TSquares>& Moves;
    std::unique_ptr<TMover> Mover;
};

TGameResult ResultOf(std::string_view text, bool swapColours)
{
    TGameResult result = TGameResult::Unknown;
    if (text == "1-0" || text == "2-0")
        result = swapColours ? TGameResult::BlackWon : TGameResult::WhiteWon;
    else if (text == "0-1" || text == "0-2")
        result = swapColours ? TGameResult::WhiteWon : TGameResult::BlackWon;
    else if (text == "1/2-1/2" || text == "1-1" || text == "½-½")
        result = TGameResult::Draw;
    return result;
}

std::string TagOrEmpty(const TPdnGame& pdn, std::string_view name)
{
    const std::string* value = pdn.Tag(name);
    return value ? *value : std::string();
}

// Tags of the header's own fields, and those the writer writes from the game.
bool IsWrittenFromGame(std::string_view name)
{
    for (const std::string_view own : {std::string_view("Event"), std::string_view("Date"), std::string_view("White"),
                                       std::string_view("Black"), std::string_view("Result"),
                                       std::string_view("GameType"), std::string_view("SetUp"), std::string_view("FEN"),
                                       PdnTags::Rules, PdnTags::Board, PdnTags::A1, PdnTags::FreeRows}) {
        if (SameTagName(name, own))
            return true;
    }
    return false;
}

TPdnHeader ReadHeader(const TPdnGame& pdn, const TPdnNotation& notation)
{
    TPdnHeader header;
    header.White = TagOrEmpty(pdn, notation.FirstMoverIsBlack ? "Black" : "White");
    header.Black = TagOrEmpty(pdn, notation.FirstMoverIsBlack ? "White" : "Black");
    header.Event = TagOrEmpty(pdn, "Event");
    header.Date = TagOrEmpty(pdn, "Date");
    header.Comment = pdn.Comment;
    for (const TPdnTag& tag : pdn.Tags) {
        if (!IsWrittenFromGame(tag.Name))
            header.Others.push_back(tag);
    }
    return header;
}

TPdnResult ReadResult(const TPdnGame& pdn, const TPdnNotation& notation)
{
    // A "*" terminator often stands where the Result tag knows better.
    const std::string* tag = pdn.Tag("Result");
    const std::string_view tagResult = tag ? PdnResultWord(*tag) : std::string_view();
    std::string_view text = "*";
    if (!pdn.Terminator.empty() && pdn.Terminator != "*")
        text = pdn.Terminator;
    else if (!tagResult.empty())
        text = tagResult;
    else if (tag && !tag->empty())
        text = *tag;
    return {std::string(text), ResultOf(text, notation.FirstMoverIsBlack)};
}

// How the file writes its moves and results, in the file's colours when its game cannot be set up.
TPdnNotation NotationOf(const TPdnGame& pdn)
{
    TPdnSetup setup;
    TMessage reason;
    SetUpPdnGame(pdn, setup, reason);
    return setup.Notation;
}

// A last position whose side to move has no move decides the game, whatever the file says; a
// result written otherwise is noted.
void SettleResultOnBoard(TGame& game, const TBoardState& last, const TPdnNotation& notation, TLoadedGame& loaded)
{
    auto mover = CreateMover(64, &game);
    if (GenerateMoves(*mover, last, false) != 0)
        return;
    const TGameResult decided = StuckSideResult(game, last);
    if (loaded.Result != decided && loaded.Result != TGameResult::Unknown) {
        const bool whiteStuck = last[game.Board->SideIndex] == 0;
        const bool whiteWon = decided == TGameResult::WhiteWon;
        loaded.Notices.push_back(
            {TMessageCode::PdnResultOnBoard, {whiteStuck ? "0" : "1", whiteWon ? "0" : "1", loaded.ResultText}});
    }
    loaded.Result = decided;
    loaded.ResultText = PdnResultText(decided, notation);
}

}  // namespace

const char* PdnResultText(TGameResult result, const TPdnNotation& notation)
{
    const bool firstMoverWon = result == TGameResult::WhiteWon;
    switch (result) {
    case TGameResult::WhiteWon:
    case TGameResult::BlackWon:
        if (firstMoverWon != notation.FirstMoverIsBlack)
            return notation.TwoPointScores ? "2-0" : "1-0";
        return notation.TwoPointScores ? "0-2" : "0-1";
    case TGameResult::Draw:
        return notation.TwoPointScores ? "1-1" : "1/2-1/2";
    case TGameResult::Unknown:
        break;
    }
    return "*";
}

TPdnHeader ReadPdnHeader(const TPdnGame& pdn)
{
    return ReadHeader(pdn, NotationOf(pdn));
}

TPdnResult ReadPdnResult(const TPdnGame& pdn)
{
    return ReadResult(pdn, NotationOf(pdn));
}

int32_t PdnMoveNumber(bool blackToMove, size_t ply)
{
    return static_cast<int32_t>((ply + (blackToMove ? 1 : 0)) / 2 + 1);
}

bool ReplayPdnGame(const TPdnGame& pdn, TLoadedGame& loaded, TPdnError& error)
{
    error = TPdnError{};
    if (pdn.CutInTag) {
        error.Reason = {TMessageCode::PdnCutInTag};
        return false;
    }
    TPdnSetup setup;
    if (!SetUpPdnGame(pdn, setup, error.Reason))
        return false;
    loaded.Notices = setup.Notices;
    loaded.Game = std::move(setup.Game);
    TGame& game = *loaded.Game;
    const TBoard& board = *game.Board;
    loaded.Start = game.Position;
    loaded.Header = ReadHeader(pdn, setup.Notation);
    TPdnResult result = ReadResult(pdn, setup.Notation);
    loaded.ResultText = std::move(result.Text);
    loaded.Result = result.Result;

    std::vector<TSquares> moves;
    moves.reserve(pdn.Moves.size());
    for (const std::string& text : pdn.Moves)
        moves.push_back(WrittenSquares(board, setup.Notation, text));

    TReplayer replayer(game, moves);
    const bool blackStarts = loaded.Start[board.SideIndex] != 0;
    TBoardState position = loaded.Start;
    loaded.Positions.clear();
    loaded.Texts.clear();
    loaded.Paths.clear();
    loaded.Notes.clear();
    for (size_t ply = 0; ply < moves.size(); ++ply) {
        const auto fail = [&](TMessageCode reason) {
            error.MoveNumber = PdnMoveNumber(blackStarts, ply);
            error.MoveText = pdn.Moves[ply];
            error.Reason = {reason};
            error.PartialRules = setup.PartialRules;
            return false;
        };
        if (moves[ply].empty()) {
            error.MoveNumber = PdnMoveNumber(blackStarts, ply);
            error.MoveText = pdn.Moves[ply];
            error.Reason = {TMessageCode::PdnBadMoveText};
            return false;
        }
        std::vector<TCandidate> found = replayer.Candidates(position, ply);
        if (found.empty())
            return fail(TMessageCode::PdnIllegalMove);
        if (found.size() > 1) {
            // Keep the routes after which the rest of the game goes on longest.
            std::vector<size_t> reach;
            for (const TCandidate& candidate : found)
                reach.push_back(replayer.PlayableAfter(candidate.Position, ply + 1, LookaheadPlies));
            const size_t best = *std::max_element(reach.begin(), reach.end());
            if (std::count(reach.begin(), reach.end(), best) > 1)
                return fail(TMessageCode::PdnAmbiguousMove);
            found.front() = found[static_cast<size_t>(std::max_element(reach.begin(), reach.end()) - reach.begin())];
        }
        position = found.front().Position;
        loaded.Positions.push_back(position);
        loaded.Texts.push_back(found.front().Text);
        loaded.Paths.push_back(found.front().Path);
        loaded.Notes.push_back(ply < pdn.Notes.size() ? pdn.Notes[ply] : TPdnMoveNote{});
    }
    SettleResultOnBoard(game, position, setup.Notation, loaded);
    return true;
}
