// One game's turns: ask, play, judge, go on.
#include "TurnLoops.h"

#include "MainLoops.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// The legal moves of the largest board fit; the window's list has always had this room.
constexpr int32_t LegalMoveCapacity = 1024;

// The position without its king-move counter: what a repetition compares.
TBoardState Placement(const TBoard& board, TBoardState position)
{
    position[board.CounterIndex] = 0;
    return position;
}

}  // namespace

TTurnLoop::TTurnLoop(TGame& game, TPostToMain toMain, TExtraDraws extraDraws)
    : Played(&game), ToMain(std::move(toMain)), ExtraDraws(extraDraws), Legal(CreateMover(LegalMoveCapacity, &game))
{
    PositionSet();
}

TTurnLoop::~TTurnLoop()
{
    Stop();
}

void TTurnLoop::SetGame(TGame& game)
{
    Stop();
    Played = &game;
    Earlier.clear();
    PlyCount = 0;
    Legal->Game = Played;
    Legal->Count = 0;
}

void TTurnLoop::SetPlayers(TPlayer* white, TPlayer* black)
{
    Players = {white, black};
}

int32_t TTurnLoop::SideToMove() const
{
    return Played->Position[Played->Board->SideIndex] == 0 ? 0 : 1;
}

void TTurnLoop::PositionSet(std::vector<TBoardState> earlier)
{
    Earlier = std::move(earlier);
    PlyCount = 0;
    ListLegalMoves();
}

TVerdict TTurnLoop::Verdict() const
{
    const TBoard& board = *Played->Board;
    const TBoardState& position = Played->Position;
    if (position[board.CounterIndex] >= KingMoveLimit(board))
        return {TGameResult::Draw, TGameEnd::KingMoves};
    if (Legal->Count == 0)
        return {StuckSideResult(*Played, position), TGameEnd::NoMove};
    if (ExtraDraws.Repetitions) {
        const TBoardState placement = Placement(board, position);
        const auto returns = std::count_if(Earlier.begin(), Earlier.end(), [&](const TBoardState& earlier) {
            return Placement(board, earlier) == placement;
        });
        if (returns >= 2)
            return {TGameResult::Draw, TGameEnd::Repetition};
    }
    if (ExtraDraws.PlyCap > 0 && PlyCount >= ExtraDraws.PlyCap)
        return {TGameResult::Draw, TGameEnd::PlyCap};
    return {};
}

void TTurnLoop::ListLegalMoves()
{
    Legal->Count = 0;
    Legal->Game = Played;
    GenerateMoves(*Legal, Played->Position, true);
}

void TTurnLoop::Play(const TPlayerMove& move)
{
    const TBoardState before = Played->Position;
    const size_t earlier = Earlier.size();
    const int32_t plies = PlyCount;
    // The same position again is no ply: the window records a new game's start so.
    if (move.Position != before) {
        Earlier.push_back(before);
        ++PlyCount;
    }
    Played->Position = move.Position;
    ListLegalMoves();
    try {
        if (Moved)
            Moved(move);
    } catch (...) {
        // The owner could not take the move (its path names no squares): the game is as it was.
        Earlier.resize(earlier);
        PlyCount = plies;
        Played->Position = before;
        ListLegalMoves();
        throw;
    }
    const TVerdict verdict = Verdict();
    if (verdict.Result != TGameResult::Unknown) {
        if (Ended)
            Ended(verdict);
        return;
    }
    if (!Held)
        Ask();
}

void TTurnLoop::Ask()
{
    Stop();
    TPlayer* player = PlayerOf(SideToMove());
    if (!player)
        return;
    AskedPlayer = player;
    const int64_t ask = ++Asks;
    player->Ask({.Game = *Played,
                 .Earlier = Earlier,
                 .ToAsker = ToMain,
                 // Only the answer to this very question, never one to an earlier ask.
                 .Answer = [this, player, ask](const TPlayerMove& move) {
                     if (AskedPlayer == player && Asks == ask)
                         Answered(move);
                 }});
    if (PlayerAsked && AskedPlayer == player)
        PlayerAsked(*player);
}

void TTurnLoop::Stop()
{
    if (!AskedPlayer)
        return;
    // Cleared first: a stop may be asked for again from what it sets off.
    TPlayer* asked = std::exchange(AskedPlayer, nullptr);
    asked->Stop();
}

void TTurnLoop::Answered(const TPlayerMove& move)
{
    AskedPlayer = nullptr;
    if (!move.Ok) {
        if (Failed)
            Failed(nullptr);
        return;
    }
    try {
        Play(move);
    } catch (const std::exception&) {
        if (Failed)
            Failed(std::current_exception());
    }
}

std::optional<TVerdict> PlayOut(TTurnLoop& turns, TMainLoop& loop)
{
    bool over = false;
    bool failed = false;
    turns.Ended = [&](const TVerdict&) { over = true; };
    turns.Failed = [&](std::exception_ptr) { failed = true; };
    if (turns.Verdict().Result == TGameResult::Unknown) {
        turns.Ask();
        loop.Run([&] { return over || failed; });
    }
    turns.Ended = nullptr;
    turns.Failed = nullptr;
    if (failed)
        return std::nullopt;
    return turns.Verdict();
}
