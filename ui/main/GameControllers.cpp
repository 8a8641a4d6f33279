#include "GameControllers.h"

#include "MoveJobs.h"
#include "Random.h"
#include "analysis/SearchJobs.h"

#include <exception>
#include <stdexcept>

TGameController::TGameController(QObject* parent) : QObject(parent)
{
    SeedRandomFromClock();
    const TGameRules rules{.MoveOnlyOwn = 1,
                           .CanTakeOwn = 0,
                           .CanTakeDown = 1,
                           .FastMam = 1,
                           .LongMam = 1,
                           .TourkTake = 1,
                           .EnabledMam = 1,
                           .TakeAllWin = 1,
                           .TakeBiggest = 0};
    GameRecord = CreateGame(CreateBoard(8, 8, 1), rules, 2, 0);
    GameRecord->OnChange = [this] { PositionChanged(); };
    Legal = CreateMover(1024, GameRecord.get());
    Searcher = CreateBrain(GameRecord.get());
    // The strength of a computer move asked for before any computer turn has set one.
    Searcher->Level = 1;
    RestartRecord(0);
}

TGameController::~TGameController()
{
    StopComputer();
}

int32_t TGameController::SideToMove() const
{
    return GameRecord->Position[GameRecord->Board->SideIndex] == 0 ? 0 : 1;
}

void TGameController::SetPlayers(int32_t white, int32_t black)
{
    White = white;
    Black = black;
}

void TGameController::SetTurnState(TTurnState state)
{
    Turn = state;
    emit TurnChanged();
}

void TGameController::PositionChanged()
{
    ListLegalMoves();
    emit BoardChanged();
    AnnounceEndIfStuck();
    emit TurnChanged();
}

// Once per position, with the texts: a click, the marks and the debug window use the same list.
void TGameController::ListLegalMoves()
{
    Legal->Count = 0;
    Legal->Game = GameRecord.get();
    GenerateMoves(*Legal, GameRecord->Position, true);
}

// The end of the game is announced whenever a position without a legal move is shown.
void TGameController::AnnounceEndIfStuck()
{
    if (Legal->Count != 0)
        return;
    StopComputer();
    Turn = tsNone;
    emit TurnChanged();
    emit GameOver(StuckSideResult(*GameRecord, GameRecord->Position));
}

bool TGameController::KingMoveLimitReached() const
{
    return GameRecord->Position[GameRecord->Board->CounterIndex] >= KingMoveLimit(*GameRecord->Board);
}

void TGameController::PlayMove(int32_t index)
{
    if (index < 0 || index >= Legal->Count)
        throw std::out_of_range("no such legal move");
    // Copies: the list is listed again for the new position.
    const auto at = static_cast<size_t>(index);
    const TBoardState position = Legal->Positions[at];
    const TMovePath path = Legal->Paths[at];
    ApplyMove(position, path);
}

void TGameController::ApplyMove(TBoardState position, const TMovePath& path)
{
    const TMoveText moveText = MoveText(*GameRecord->Board, path);
    // A turn still waiting for the last move to be shown belongs to a position now gone.
    TurnWaiting = false;
    GameRecord->Position = position;
    Record.push_back({position, moveText, path});
    LoadedResult = TGameResult::Unknown;
    // The move is recorded and drawn before any result is announced, so the user sees what
    // ended the game, and a take-back finds the move in the record.
    emit MoveRecorded(moveText);
    const bool drawn = KingMoveLimitReached();
    if (drawn)
        Turn = tsNone;
    else
        Turn = PlayerOf(SideToMove()) == PersonPlayer ? tsPerson : tsComputer;
    ListLegalMoves();
    emit BoardChanged();
    if (drawn) {
        emit TurnChanged();
        emit GameOver(TGameResult::Draw);
    }
    AnnounceEndIfStuck();
    // Set before the turn is announced, so the status bar says the computer is at it.
    const bool computersOnly = White != PersonPlayer && Black != PersonPlayer;
    TurnWaiting = Turn == tsComputer && MoveShowing && computersOnly;
    emit TurnChanged();
    if (Turn == tsComputer && !TurnWaiting)
        StartComputerTurn(SideToMove());
    emit TakeBackPossible(true);
}

void TGameController::StartComputerTurn(int32_t side)
{
    // The one brain serves one search at a time.
    StopComputer();
    Turn = tsComputer;
    if (PlayerOf(side) == MasterPlayer) {
        StartMasterTurn();
        return;
    }
    Searcher->Level = PlayerOf(side);
    auto handBack = [this](bool ok, const TBoardState& position, const TMovePath& path) {
        ComputerMoveChosen(ok, position, path);
    };
    ComputerThread =
        std::make_unique<TWorker>(MakeMoveJob(*Searcher, MakeTurnGame(*GameRecord), handBack), PostToMain());
    emit TurnChanged();
}

// The master searches a copy of the game on a worker of its own and hands its move back as the
// move thread does.
std::function<void(std::function<void()>)> TGameController::PostToMain()
{
    return [this](std::function<void()> routine) {
        QMetaObject::invokeMethod(this, std::move(routine), Qt::QueuedConnection);
    };
}

void TGameController::StartMasterTurn()
{
    auto onDepth = [this](const Analysis::TSearchReport& report) {
        MasterDepth = report.Depth;
        emit ThinkingProgress();
    };
    auto onDone = [this](bool ok, const Analysis::TSearchReport& report) {
        MasterThread.reset();
        MasterDepth = 0;
        if (report.Line.empty())
            ComputerMoveChosen(ok, GameRecord->Position, TMovePath{});
        else
            ComputerMoveChosen(ok, report.After, report.Line.front());
    };
    Analysis::TSearchLimits limits = MasterSearch;
    if (!MasterTable)
        MasterTable = std::make_shared<Analysis::TTranspositionTable>(limits.TableBytes);
    limits.Table = MasterTable;
    // One search at a time on the table: the one before has ended.
    MasterThread.reset();
    MasterThread = std::make_unique<TWorker>(
        Analysis::MakeSearchJob(*GameRecord, GameRecord->Position, limits, onDepth, onDone), PostToMain());
    emit TurnChanged();
}

void TGameController::ComputerMoveChosen(bool ok, const TBoardState& position, const TMovePath& path)
{
    // The hand-back passes copies, so the finished thread may go before the move is applied.
    ComputerThread.reset();
    if (!ok) {
        HaltAfterFailure(QString());
        return;
    }
    try {
        ApplyMove(position, path);
    } catch (const std::exception& error) {
        HaltAfterFailure(QString::fromUtf8(error.what()));
    }
}

void TGameController::HaltAfterFailure(const QString& detail)
{
    StopComputer();
    Turn = tsNone;
    emit TurnChanged();
    emit ComputerFailed(detail);
}

void TGameController::SetMoveShowing(bool showing)
{
    MoveShowing = showing;
    if (showing || !TurnWaiting)
        return;
    TurnWaiting = false;
    if (Turn == tsComputer)
        StartComputerTurn(SideToMove());
}

void TGameController::StopComputer()
{
    if (TurnWaiting) {
        TurnWaiting = false;
        emit TurnChanged();
    }
    if (!ComputerThread && !MasterThread)
        return;
    if (ComputerThread)
        ComputerThread->Stop();
    ComputerThread.reset();
    MasterThread.reset();
    MasterDepth = 0;
    emit TurnChanged();
}

bool TGameController::HurryComputer()
{
    if (!MasterThread)
        return false;
    MasterThread->Hurry();
    return true;
}

void TGameController::TakeBack()
{
    if (HistoryCount() < 2) {
        emit TakeBackPossible(false);
        return;
    }
    Turn = tsNone;
    StopComputer();
    Record.pop_back();
    if (HistoryCount() == 1)
        emit TakeBackPossible(false);
    GameRecord->Position = Record.back().Position;
    LoadedResult = TGameResult::Unknown;
    // Back past the record's start (a position set up, or tried out and so not in the
    // history): the record can only start from what the board shows.
    const bool pastRecordStart =
        HistoryCount() < RecordFirst ||
        (HistoryCount() == RecordFirst && GameRecord->Position != RecordStartPosition);
    if (pastRecordStart)
        RestartRecord(HistoryCount());
    if (PlayerOf(SideToMove()) == PersonPlayer)
        Turn = tsPerson;
    emit MoveTakenBack();
    if (pastRecordStart)
        emit RecordRestarted();
    PositionChanged();
}

void TGameController::SetGame(std::unique_ptr<TGame> game)
{
    StopComputer();
    game->OnChange = [this] { PositionChanged(); };
    GameRecord = std::move(game);
    // The old game's rules may judge the same pieces otherwise.
    MasterTable.reset();
    // Nothing may keep pointing at the old game, nor list its moves.
    Legal->Game = GameRecord.get();
    Legal->Count = 0;
    Searcher->Game = GameRecord.get();
    Searcher->Mover->Game = GameRecord.get();
    // Positions of the old game may be of another size or use other king codes: they cannot
    // be taken back into this one. The new game's record starts from its position, as after
    // New game, so that its first move can be taken back.
    Record.assign(1, THistoryEntry{GameRecord->Position, TMoveText{}, TMovePath{}});
    RestartRecord(1);
    emit RecordCleared();
    ForgetOpenedTags();
    emit TakeBackPossible(false);
}

void TGameController::SetPosition(const TBoardState& position)
{
    StopComputer();
    TryPosition(position);
}

void TGameController::TryPosition(const TBoardState& position)
{
    GameRecord->Position = position;
    RestartRecord(HistoryCount());
    PositionChanged();
}

bool TGameController::DoComputerMove()
{
    if (ComputerThinking())
        return false;
    Searcher->Game = GameRecord.get();
    Searcher->Mover->Game = GameRecord.get();
    TMovePath dropped;
    ChooseMove(*Searcher, dropped);
    PositionChanged();
    return true;
}

void TGameController::SetUpPosition(const TBoardState& position)
{
    ForgetOpenedTags();
    SetPosition(position);
    // Recorded, so that a take-back of the first move after it comes back to it.
    Record.push_back({position, TMoveText{}, TMovePath{}});
    RestartRecord(HistoryCount());
    emit RecordRestarted();
    emit TakeBackPossible(HistoryCount() > 1);
}

void TGameController::NewGame(int32_t white, int32_t black)
{
    StopComputer();
    SetPlayers(white, black);
    ForgetOpenedTags();
    emit RecordCleared();
    SetupPosition(*GameRecord);
    Record.clear();
    RestartRecord(1);
    ApplyMove(GameRecord->Position, TMovePath{});
    emit TakeBackPossible(false);
}

void TGameController::ContinueGame(int32_t white, int32_t black)
{
    StopComputer();
    SetPlayers(white, black);
    const int32_t side = SideToMove();
    if (PlayerOf(side) == PersonPlayer)
        SetTurnState(tsPerson);
    else
        StartComputerTurn(side);
}

void TGameController::RestartRecord(int32_t first)
{
    RecordStartPosition = GameRecord->Position;
    RecordFirst = first;
    LoadedResult = TGameResult::Unknown;
}

void TGameController::ForgetOpenedTags()
{
    if (!Opened)
        return;
    Opened.reset();
    emit OpenedTagsChanged();
}

std::vector<TMovePath> TGameController::RecordedMoves() const
{
    std::vector<TMovePath> moves;
    for (size_t i = static_cast<size_t>(RecordFirst); i < Record.size(); ++i)
        moves.push_back(Record[i].Path);
    return moves;
}

TGameResult TGameController::Result() const
{
    const TGameResult result = GameResult(*GameRecord, GameRecord->Position);
    return result == TGameResult::Unknown ? LoadedResult : result;
}

void TGameController::LoadGame(std::unique_ptr<TGame> game, std::vector<THistoryEntry> record,
                               TGameResult result, TPdnHeader tags)
{
    SetGame(std::move(game));
    Opened = std::move(tags);
    emit OpenedTagsChanged();
    GameRecord->Position = record.front().Position;
    RestartRecord(1);
    emit RecordRestarted();
    for (size_t i = 1; i < record.size(); ++i) {
        GameRecord->Position = record[i].Position;
        emit MoveRecorded(record[i].MoveText);
    }
    Record = std::move(record);
    LoadedResult = result;
    Turn = PlayerOf(SideToMove()) == PersonPlayer && !KingMoveLimitReached() ? tsPerson : tsNone;
    PositionChanged();
    emit TakeBackPossible(HistoryCount() > 1);
}
