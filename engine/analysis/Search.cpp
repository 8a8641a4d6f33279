// The analysis' search: iterative deepening, principal-variation alpha-beta and, at the horizon, the
// quiescence search of pending captures.
#include "Search.h"

#include "Evaluation.h"
#include "MoveGenerator.h"
#include "MovePicker.h"
#include "Results.h"
#include "TranspositionTable.h"
#include "tables/EndgameStore.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <thread>

namespace Analysis {

namespace {

constexpr int32_t Infinity = WinScore + 1;
// Scores beyond this are wins or losses by distance.
constexpr int32_t WinBound = WinScore - MaxPly;
constexpr uint16_t NoMove = 0xFFFF;
static_assert(MaxJudgement < WinScore - MaxSearchDepth * 4 && MaxJudgement < WinBound,
              "a judged position would read as a won or lost one");
static_assert(Infinity <= INT16_MAX, "the table keeps scores in 16 bits");
static_assert(MaxJudgement < TableScoreLeast && TableWinScore < WinScore - MaxSearchDepth * 4,
              "an endgame table's score would read as a judgement or as a win seen to its end");

// Up to two plies from the horizon, a quiet position this far above beta for each ply left is cut;
// one ply from it, one this far below alpha.
constexpr int32_t FutilityDepth = 2;
constexpr int32_t FutilityMargin = 100;
constexpr int32_t RazorMargin = 150;

// Late moves are reduced from this depth and this rank on: nearer the horizon a reduction saves
// little, and the first moves are the likeliest best.
constexpr int32_t ReducedFromDepth = 3;
constexpr size_t ReducedFromRank = 3;
// More would miss too many quiet moves that win material a few plies on.
constexpr double MaxReduction = 3.0;

// Plies a late quiet move is searched less: 1 + ln(depth) × ln(rank) / 2, at most MaxReduction.
int32_t LateMoveReduction(int32_t depth, size_t rank)
{
    constexpr int32_t Size = 64;
    static const auto table = [] {
        std::array<std::array<int8_t, Size>, Size> plies{};
        for (int32_t d = 1; d < Size; ++d)
            for (int32_t r = 1; r < Size; ++r)
                plies[d][r] = static_cast<int8_t>(std::min(MaxReduction, 1.0 + std::log(d) * std::log(r) / 2.0));
        return plies;
    }();
    return table[static_cast<size_t>(std::min(depth, Size - 1))][std::min<size_t>(rank, Size - 1)];
}

// The table tells positions apart by their king-move counter too: the same pieces nearer the
// king-move draw may be worth less. The counter is spread over every bit of the key by an odd
// multiplier, the golden ratio's fraction of 2^64.
constexpr uint64_t KingMoveKeyStep = 0x9E37'79B9'7F4A'7C15ull;

uint64_t TableKey(uint64_t key, int8_t kingMoves)
{
    return key ^ (static_cast<uint64_t>(static_cast<uint8_t>(kingMoves)) * KingMoveKeyStep);
}

// Whether a score counts the plies from the root: a win or loss seen to its end or in the
// endgame tables.
bool CountsPlies(int32_t score)
{
    return std::abs(score) > WinBound || IsTableScore(score);
}

// The table holds such scores as distances from the position, not from the root.
int32_t ToTable(int32_t score, int32_t ply)
{
    return !CountsPlies(score) ? score : score > 0 ? score + ply : score - ply;
}

int32_t FromTable(int32_t score, int32_t ply)
{
    return !CountsPlies(score) ? score : score > 0 ? score - ply : score + ply;
}

// The best of a node's moves: its score and its index in the node's list (-1 for none).
struct TBestMove {
    int32_t Score;
    int32_t Index;
};

template <typename TSet>
class TSearcher {
public:
    // limits.Table is set. A helper's clock adds its nodes to tally; the reports of the search the
    // helpers serve count helperNodes too.
    TSearcher(const TGame& game, const TSearchLimits& limits, const TSearchOptions& options,
              std::shared_ptr<const TEndgameTables> tables, std::atomic<int64_t>* tally = nullptr,
              const std::atomic<int64_t>* helperNodes = nullptr)
        : Game(game), Tables(std::move(tables)), Rules(ReadRules(game)), Generator(game),
          Evaluator(*game.Board, Rules, options), Table(limits.Table), Clock(limits, tally),
          HelperNodes(helperNodes), MaxDepth(limits.Depth > 0 ? std::min(limits.Depth, MaxSearchDepth) : MaxSearchDepth),
          Reductions(options.Reductions), Contempt(options.Contempt), KingMoveDrawAt(KingMoveLimit(*game.Board)),
          Lists(MaxPly + 1)
    {
        for (const TBoardState& state : options.Earlier) {
            TPosition<TSet> earlier;
            if (ReadPosition(game, state, earlier))
                EarlierKeys.push_back(earlier.Key);
        }
    }

    TSearchReport Run(const TPosition<TSet>& root, const std::function<void(const TSearchReport&)>& onDepth,
                      int32_t firstDepth = 1)
    {
        Clock.Start();
        if (Contempt > 0) {
            const int32_t value = Evaluator(root);
            RootDraw = value >= ClearLead ? -Contempt : value <= -ClearLead ? Contempt : 0;
        }
        if (std::optional<TSearchReport> won = PlayFromTables(root)) {
            if (onDepth)
                onDepth(*won);
            return *std::move(won);
        }
        // Where every move leads into the tables or to a draw, the first depth's score is exact.
        const int32_t lastDepth = Tables && EveryMoveDecided(root) ? 1 : MaxDepth;
        TSearchReport best;
        for (int32_t depth = firstDepth; depth <= lastDepth; ++depth) {
            int32_t score = Search(root, depth, -Infinity, Infinity, 0);
            if (Clock.Stopped()) {
                if (depth == 1)
                    best = StoppedReport(root);
                break;
            }
            // A first move into a win or loss the tables know: the line goes on as they play it.
            if (lastDepth == 1 && IsTableScore(score) && LineLength[0] == 1)
                score = FollowTables(MakeMove(root, Lines[0][0]), score < 0, 1, score);
            best = Report(root, depth, score);
            if (onDepth)
                onDepth(best);
            if (best.Line.empty() || std::abs(score) > WinBound || Clock.LimitReached())
                break;
        }
        return best;
    }

private:
    const TGame& Game;
    const std::shared_ptr<const TEndgameTables> Tables;
    const TRules Rules;
    TMoveGenerator<TSet> Generator;
    TEvaluator<TSet> Evaluator;
    const std::shared_ptr<TTranspositionTable> Table;
    TSearchClock Clock;
    const std::atomic<int64_t>* const HelperNodes;
    const int32_t MaxDepth;
    const bool Reductions;
    const int32_t Contempt;
    // A draw's worth to the side to move at the root.
    int32_t RootDraw = 0;
    const int32_t KingMoveDrawAt;
    std::vector<TMoveList<TSet>> Lists;
    // Keys along the current line, and of the game before the root, for repetitions.
    std::array<uint64_t, MaxPly + 1> Keys{};
    std::vector<uint64_t> EarlierKeys;
    std::array<std::array<TMove<TSet>, MaxPly + 1>, MaxPly + 1> Lines{};
    std::array<int32_t, MaxPly + 1> LineLength{};
    TMovePicker<TSet> Picker;

    // The parts of a node marked always_inline are written inside Search by the compiler, as they
    // were before they had names: as calls of their own they cost the search a few per cent.

    // The side to move without a move loses, or wins under giveaway.
    int32_t StuckScore(int32_t ply) const
    {
        return Rules.TakeAllWin ? -(WinScore - ply) : WinScore - ply;
    }

    [[gnu::always_inline]] bool IsRepetition(const TPosition<TSet>& position, int32_t ply) const
    {
        // Only positions since the last man move or capture can come again.
        const int32_t earlier = static_cast<int32_t>(EarlierKeys.size());
        const int32_t since = std::max<int32_t>(-earlier, ply - std::max<int32_t>(position.KingMoves, 0));
        for (int32_t i = ply - 2; i >= since; i -= 2) {
            const uint64_t key = i >= 0 ? Keys[static_cast<size_t>(i)] : EarlierKeys[static_cast<size_t>(earlier + i)];
            if (key == position.Key)
                return true;
        }
        return false;
    }

    // Late quiet moves of a position with a choice are searched less deep first, and again in full
    // when they turn out better than the best so far: the later the move and the deeper the search,
    // the more. Never on the principal line, never captures or killers.
    int32_t Reduction(const TMove<TSet>& move, size_t rank, int32_t depth, int32_t ply, bool nullWindow,
                      bool captures) const
    {
        if (!Reductions || !nullWindow || captures || depth < ReducedFromDepth || rank < ReducedFromRank)
            return 0;
        if (Picker.IsKiller(move, ply))
            return 0;
        return std::min(LateMoveReduction(depth, rank), depth - 1);
    }

    // Near the horizon a quiet position far outside the window is judged as it stands, not under
    // giveaway, where a lead in the evaluation is much less sure. Far above beta, unless the other
    // side has a capture waiting: a shot starts from such a position. Far below alpha one ply from
    // the horizon, where a quiet move seldom wins back so much, unless the side to move has kings
    // alone: it is more likely to be caught with no move left than to lose a little. Returns the
    // value of a position cut so.
    std::optional<int32_t> StaticCut(const TPosition<TSet>& position, int32_t depth, int32_t alpha, int32_t beta,
                                     int32_t ply)
    {
        if (!Rules.TakeAllWin || depth > FutilityDepth)
            return std::nullopt;
        const int32_t value = Evaluator(position);
        if (std::abs(beta) < WinBound && value - FutilityMargin * depth >= beta && !OtherSideCaptures(position, ply))
            return value;
        if (depth == 1 && std::abs(alpha) < WinBound && position.Men[static_cast<size_t>(position.Side)] != 0 &&
            value + RazorMargin <= alpha)
            return value;
        return std::nullopt;
    }

    bool OtherSideCaptures(const TPosition<TSet>& position, int32_t ply)
    {
        TPosition<TSet> passed = position;
        passed.Side ^= 1;
        // The next ply's list, which its search fills again.
        TMoveList<TSet>& scratch = Lists[static_cast<size_t>(ply + 1)];
        scratch.Clear();
        return Generator.GenerateCaptures(passed, scratch) > 0;
    }

    TPosition<TSet> MakeChild(const TPosition<TSet>& position, const TMove<TSet>& move, int32_t depth) const
    {
        const TPosition<TSet> child = MakeMove(position, move);
        if (depth > 0)
            Table->Prefetch(TableKey(child.Key, child.KingMoves));
        return child;
    }

    // The winner takes the shortest way into the tables and then to its next capture or man's
    // move, the loser the longest.
    static int32_t TableScore(const TTableResult& result, int32_t ply)
    {
        switch (result.Outcome) {
        case TTableOutcome::Win:
            return TableWinScore - result.Distance - ply;
        case TTableOutcome::Loss:
            return result.Distance + ply - TableWinScore;
        case TTableOutcome::Draw:
            break;
        }
        return 0;
    }

    // What every node does first: counts itself and ends a stopped search, scores a draw by king
    // moves or repetition, a position the endgame tables hold and a line at its deepest ply, else
    // notes its key for the repetitions below it. A score when the node ends here.
    [[gnu::always_inline]] std::optional<int32_t> Enter(const TPosition<TSet>& position, int32_t ply)
    {
        LineLength[static_cast<size_t>(ply)] = 0;
        if (Clock.CountNode())
            return 0;
        if (ply > 0 && (position.KingMoves >= KingMoveDrawAt || IsRepetition(position, ply)))
            return ply % 2 == 0 ? RootDraw : -RootDraw;
        if (ply > 0 && Tables) {
            if (const std::optional<TTableResult> result = Tables->Probe(position))
                return TableScore(*result, ply);
        }
        if (ply >= MaxPly)
            return Evaluator(position);
        Keys[static_cast<size_t>(ply)] = position.Key;
        return std::nullopt;
    }

    int32_t Search(const TPosition<TSet>& position, int32_t depth, int32_t alpha, int32_t beta, int32_t ply)
    {
        if (depth <= 0)
            return Quiesce(position, alpha, beta, ply);
        if (const std::optional<int32_t> score = Enter(position, ply))
            return *score;

        const uint64_t tableKey = TableKey(position.Key, position.KingMoves);
        const std::optional<TTableEntry> entry = Table->Find(tableKey);
        int32_t tableMove = -1;
        if (entry) {
            tableMove = entry->Move == NoMove ? -1 : entry->Move;
            const int32_t score = FromTable(entry->Score, ply);
            const bool usable = ply > 0 && entry->Depth >= depth &&
                                (entry->Bound == TBound::Exact || (entry->Bound == TBound::Lower && score >= beta) ||
                                 (entry->Bound == TBound::Upper && score <= alpha));
            if (usable)
                return score;
        }

        TMoveList<TSet>& list = Lists[static_cast<size_t>(ply)];
        list.Clear();
        const int32_t count = Generator.Generate(position, list, false);
        if (count == 0)
            return StuckScore(ply);
        const bool captures = list.Moves[0].Taken != 0;
        if (!captures && ply > 0 && beta - alpha == 1) {
            if (const std::optional<int32_t> value = StaticCut(position, depth, alpha, beta, ply))
                return *value;
        }
        // A forced move costs no depth.
        const int32_t childDepth = count == 1 ? depth : depth - 1;
        if (tableMove >= count)
            tableMove = -1;

        const TBestMove best = SearchMoves(position, list, depth, childDepth, alpha, beta, ply, tableMove, captures);
        if (Clock.Stopped())
            return 0;
        const TBound bound = best.Score >= beta ? TBound::Lower : best.Score > alpha ? TBound::Exact : TBound::Upper;
        Table->Store(tableKey, depth, ToTable(best.Score, ply), bound, best.Index < NoMove ? best.Index : NoMove);
        return best.Score;
    }

    // At the horizon only captures are searched, so that no position is judged while one is
    // pending; a position without one is judged as it stands. Where a side may move the other's
    // pieces too, its whole list is asked for: a capture, being compulsory, still comes alone.
    [[gnu::always_inline]] int32_t Quiesce(const TPosition<TSet>& position, int32_t alpha, int32_t beta,
                                           int32_t ply)
    {
        if (const std::optional<int32_t> score = Enter(position, ply))
            return *score;
        TMoveList<TSet>& list = Lists[static_cast<size_t>(ply)];
        list.Clear();
        if (Rules.MoveOnlyOwn) {
            if (Generator.GenerateCaptures(position, list) == 0)
                return Generator.HasQuietMove(position) ? Evaluator(position) : StuckScore(ply);
        } else if (Generator.Generate(position, list, false) == 0) {
            return StuckScore(ply);
        }
        if (list.Moves[0].Taken == 0)
            return Evaluator(position);
        const TBestMove best = SearchMoves(position, list, 0, -1, alpha, beta, ply, -1, true);
        return Clock.Stopped() ? 0 : best.Score;
    }

    // Searches the moves of list in the picker's order, the first with the whole window and the rest
    // with a null window first, and keeps the line of the best; ends at a cut-off, or at once when
    // the search is stopped.
    [[gnu::always_inline]] TBestMove SearchMoves(const TPosition<TSet>& position, const TMoveList<TSet>& list,
                                                 int32_t depth, int32_t childDepth, int32_t alpha, int32_t beta,
                                                 int32_t ply, int32_t tableMove, bool captures)
    {
        const auto& order = Picker.Order(list, ply, tableMove);
        TBestMove best{-Infinity, -1};
        // Each child is made one move ahead, so that its table entry is on its way from memory while
        // the one before is searched.
        TPosition<TSet> next = MakeChild(position, list.Moves[static_cast<size_t>(order[0].second)], childDepth);
        for (size_t k = 0; k < order.size(); ++k) {
            const int32_t index = order[k].second;
            const TMove<TSet> move = list.Moves[static_cast<size_t>(index)];
            const TPosition<TSet> child = next;
            // The next child is made one move ahead, so the rest must be in order by then.
            if (k + 1 == PlacedAtOnce)
                Picker.SortRest(ply);
            if (k + 1 < order.size())
                next = MakeChild(position, list.Moves[static_cast<size_t>(order[k + 1].second)], childDepth);
            int32_t score;
            if (k == 0) {
                score = -Search(child, childDepth, -beta, -alpha, ply + 1);
            } else {
                const int32_t reduction = Reduction(move, k, depth, ply, beta - alpha == 1, captures);
                score = -Search(child, childDepth - reduction, -alpha - 1, -alpha, ply + 1);
                if (reduction > 0 && score > alpha && !Clock.Stopped())
                    score = -Search(child, childDepth, -alpha - 1, -alpha, ply + 1);
                if (score > alpha && score < beta && !Clock.Stopped())
                    score = -Search(child, childDepth, -beta, -alpha, ply + 1);
            }
            if (Clock.Stopped())
                return best;
            if (score <= best.Score)
                continue;
            best = {score, index};
            if (score <= alpha)
                continue;
            alpha = score;
            auto& line = Lines[static_cast<size_t>(ply)];
            const auto& childLine = Lines[static_cast<size_t>(ply + 1)];
            line[0] = move;
            const int32_t childLength = LineLength[static_cast<size_t>(ply + 1)];
            std::copy_n(childLine.begin(), childLength, line.begin() + 1);
            LineLength[static_cast<size_t>(ply)] = childLength + 1;
            if (alpha >= beta) {
                Picker.RememberCutoff(move, ply, depth);
                break;
            }
        }
        return best;
    }

    // Stopped in the first depth: the root's best move so far, else the generator's first.
    TSearchReport StoppedReport(const TPosition<TSet>& root)
    {
        if (LineLength[0] == 0) {
            TMoveList<TSet> list;
            if (Generator.Generate(root, list, false) == 0)
                return {};
            Lines[0][0] = list.Moves[0];
        }
        LineLength[0] = 1;
        return Report(root, 0, 0);
    }
    // The line as paths, replayed from the root; the path of a move is that of the first of the
    // generator's moves equal to it.
    TSearchReport Report(const TPosition<TSet>& root, int32_t depth, int32_t score)
    {
        TSearchReport report;
        report.Depth = depth;
        report.Score = score;
        report.Nodes = Clock.NodeCount() + (HelperNodes ? HelperNodes->load(std::memory_order_relaxed) : 0);
        report.Seconds = Clock.Seconds();
        TPosition<TSet> position = root;
        TMoveList<TSet> list;
        for (int32_t i = 0; i < LineLength[0]; ++i) {
            const TMove<TSet>& move = Lines[0][static_cast<size_t>(i)];
            list.Clear();
            Generator.Generate(position, list, true);
            const auto found = std::find(list.begin(), list.end(), move);
            report.Line.push_back(list.Paths[static_cast<size_t>(found - list.begin())]);
            position = MakeMove(position, move);
            if (i == 0)
                report.After = WritePosition(Game, position);
        }
        if (!report.Line.empty())
            ExtendFromTable(position, depth, report.Line);
        return report;
    }

    // A root the endgame tables call won is played from them: a capture or man's move that keeps
    // the win first, the one after which the loser holds out least, else the king move after which
    // it holds out least. The line goes on so, the loser holding out longest, up to the winner's
    // next capture or man's move.
    std::optional<TSearchReport> PlayFromTables(const TPosition<TSet>& root)
    {
        const std::optional<TTableResult> result = Tables ? Tables->Probe(root) : std::nullopt;
        if (!result || result->Outcome != TTableOutcome::Win)
            return std::nullopt;
        return Report(root, 1, FollowTables(root, true, 0, TableScore(*result, 0)));
    }

    // The root's line from length plies on, from position (its side to move the winner or the
    // loser) as the tables play it, up to the winner's next capture or man's move. Returns the
    // root's score: score, or a win seen to its end when the line ends the game.
    int32_t FollowTables(TPosition<TSet> position, bool winner, int32_t length, int32_t score)
    {
        while (length < MaxPly) {
            const std::optional<TMove<TSet>> move = TableMove(position, winner);
            if (!move)
                break;
            Lines[0][static_cast<size_t>(length++)] = *move;
            position = MakeMove(position, *move);
            if (winner && position.KingMoves == 0)
                break;
            winner = !winner;
        }
        LineLength[0] = length;
        TMoveList<TSet>& list = Lists[0];
        list.Clear();
        if (Generator.Generate(position, list, false) == 0)
            return length % 2 == 0 ? StuckScore(length) : -StuckScore(length);
        return score;
    }

    // Whether each of the root's moves leads to a position that its node decides at once: a draw,
    // or one the tables hold.
    bool EveryMoveDecided(const TPosition<TSet>& root)
    {
        TMoveList<TSet>& list = Lists[0];
        list.Clear();
        Generator.Generate(root, list, false);
        return std::all_of(list.begin(), list.end(), [&](const TMove<TSet>& move) {
            const TPosition<TSet> child = MakeMove(root, move);
            return child.KingMoves >= KingMoveDrawAt || IsRepetition(child, 1) || Tables->Probe(child).has_value();
        });
    }

    // The tables' move for the side to move, the winner or the loser, as PlayFromTables says.
    std::optional<TMove<TSet>> TableMove(const TPosition<TSet>& position, bool winner)
    {
        TMoveList<TSet>& list = Lists[0];
        list.Clear();
        Generator.Generate(position, list, false);
        std::optional<TMove<TSet>> best;
        int32_t bestRank = 0;
        for (const TMove<TSet>& move : list) {
            const TPosition<TSet> child = MakeMove(position, move);
            const std::optional<TTableResult> result = Tables->Probe(child);
            if (!result || result->Outcome != (winner ? TTableOutcome::Loss : TTableOutcome::Win))
                continue;
            // The smaller the better.
            const int32_t rank = winner ? (child.KingMoves == 0 ? 0 : TableDistanceMost + 1) + result->Distance
                                        : -result->Distance;
            if (!best || rank < bestRank) {
                best = move;
                bestRank = rank;
            }
        }
        return best;
    }

    // A line cut short where the table already knew a position (searched in an earlier depth or
    // an earlier search) goes on with the table's best moves, up to the depth, until the game
    // ends or a position comes again.
    void ExtendFromTable(TPosition<TSet> position, int32_t depth, std::vector<TMovePath>& line)
    {
        std::vector<uint64_t> seen;
        TMoveList<TSet> list;
        while (static_cast<int32_t>(line.size()) < depth && position.KingMoves < KingMoveDrawAt &&
               std::find(seen.begin(), seen.end(), position.Key) == seen.end()) {
            const std::optional<TTableEntry> entry = Table->Find(TableKey(position.Key, position.KingMoves));
            if (!entry || entry->Move == NoMove)
                return;
            list.Clear();
            if (entry->Move >= Generator.Generate(position, list, true))
                return;
            seen.push_back(position.Key);
            line.push_back(list.Paths[entry->Move]);
            position = MakeMove(position, list.Moves[entry->Move]);
        }
    }
};

// The other threads of a search, each with a searcher of its own on the shared table, searching
// the root until the search they serve ends. Every other one starts a depth further on, so that
// they part from one another and reach the first search's next depth before it.
template <typename TSet>
class THelpers {
public:
    THelpers(const TGame& game, const TPosition<TSet>& root, const TSearchLimits& limits,
             const TSearchOptions& options, const std::shared_ptr<const TEndgameTables>& tables)
    {
        TSearchLimits unlimited{.Depth = limits.Depth, .Table = limits.Table, .Stop = &StopFlag};
        for (int32_t helper = 1; helper < std::min(limits.Threads, MaxSearchThreads); ++helper) {
            Threads.emplace_back([=, this, &game, &options] {
                // A helper short of memory leaves the search to the others.
                try {
                    auto searcher = std::make_unique<TSearcher<TSet>>(game, unlimited, options, tables, &Tally);
                    searcher->Run(root, {}, 1 + helper % 2);
                } catch (const std::bad_alloc&) {
                }
            });
        }
    }
    ~THelpers() { Stop(); }
    THelpers(const THelpers&) = delete;
    THelpers& operator=(const THelpers&) = delete;

    // Their nodes so far.
    const std::atomic<int64_t>& Nodes() const { return Tally; }

    // Ends them and waits for them.
    void Stop()
    {
        StopFlag = true;
        Threads.clear();
    }

private:
    std::atomic<bool> StopFlag{false};
    std::atomic<int64_t> Tally{0};
    std::vector<std::jthread> Threads;
};

}  // namespace

TSearchReport Analyse(const TGame& game, const TBoardState& position, const TSearchLimits& limits,
                      const std::function<void(const TSearchReport&)>& onDepth, const TSearchOptions& options)
{
    return WithSquareSet(*game.Board, [&](auto set) {
        using TSet = decltype(set);
        TPosition<TSet> root;
        if (!ReadPosition(game, position, root))
            throw std::invalid_argument("a square holds a byte that is no piece code");
        const auto started = std::chrono::steady_clock::now();
        std::shared_ptr<const TEndgameTables> tables;
        if (options.Endgames != nullptr)
            tables = TablesForSearch(*options.Endgames, game, position, limits.Stop);
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        TSearchLimits shared = LimitsAfterTables(limits, spent.count());
        if (!shared.Table)
            shared.Table = std::make_shared<TTranspositionTable>(NewTableBytes(limits));
        THelpers<TSet> helpers(game, root, shared, options, tables);
        // Large: the lines and lists of every ply.
        auto searcher = std::make_unique<TSearcher<TSet>>(game, shared, options, tables, nullptr, &helpers.Nodes());
        TSearchReport report = searcher->Run(root, onDepth);
        helpers.Stop();
        return report;
    });
}

}  // namespace Analysis
