#include "GameControllers.h"

#include "EngineTexts.h"
#include "Random.h"

#include <stdexcept>
#include <utility>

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
    Searcher = CreateBrain(GameRecord.get());
    // The strength of a computer move asked for before any computer turn has set one.
    Searcher->Level = 1;
    Master.DepthReported = [this] { emit ThinkingProgress(); };
    // Workers hand back in the controller's turn of events.
    auto toMain = [this](std::function<void()> routine) {
        QMetaObject::invokeMethod(this, std::move(routine), Qt::QueuedConnection);
    };
    Turns = std::make_unique<TTurnLoop>(*GameRecord, toMain);
    Turns->Moved = [this](const TPlayerMove& move) { MovePlayed(move); };
    Turns->Ended = [this](const TVerdict& verdict) { GameEnded(verdict); };
    Turns->PlayerAsked = [this](const TPlayer& player) { PlayerAsked(player); };
    Turns->Failed = [this](std::exception_ptr error) { HaltAfterFailure(TEngineTexts::Error(error)); };
    SetPlayers(White, Black);
    RestartRecord(0);
}

TGameController::~TGameController()
{
    StopComputer();
}

int32_t TGameController::SideToMove() const
{
    return Turns->SideToMove();
}

TPlayer* TGameController::PlayerObject(int32_t index)
{
    if (index == PersonPlayer)
        return &Person;
    if (index == MasterPlayer)
        return &Master;
    std::unique_ptr<TLevelPlayer>& level = Levels[index];
    if (!level)
        level = std::make_unique<TLevelPlayer>(*Searcher, index);
    return level.get();
}

void TGameController::SetPlayers(int32_t white, int32_t black)
{
    White = white;
    Black = black;
    Turns->SetPlayers(PlayerObject(white), PlayerObject(black));
}

void TGameController::SetTurnState(TTurnState state)
{
    Turn = state;
    emit TurnChanged();
}

void TGameController::SetMasterLimits(const Analysis::TSearchLimits& limits)
{
    MasterSearch = limits;
    Master.SetLimits(limits);
}

void TGameController::PositionChanged()
{
    Turns->PositionSet(RecordBefore());
    emit BoardChanged();
    AnnounceEndIfStuck();
    emit TurnChanged();
}

void TGameController::AnnounceResult(TGameResult result)
{
    Unannounced.push_back(result);
    QMetaObject::invokeMethod(this, [this] { AnnounceNow(); }, Qt::QueuedConnection);
}

void TGameController::AnnounceNow()
{
    // Taken first: a message box's event loop runs the later queued calls, which find nothing.
    const std::vector<TGameResult> results = std::exchange(Unannounced, {});
    for (const TGameResult result : results)
        emit GameOver(result);
}

// The end of the game is announced whenever a position without a legal move is shown.
void TGameController::AnnounceEndIfStuck()
{
    if (LegalMoves().Count != 0)
        return;
    StopComputer();
    Turn = tsNone;
    emit TurnChanged();
    AnnounceResult(StuckSideResult(*GameRecord, GameRecord->Position));
}

bool TGameController::KingMoveLimitReached() const
{
    return GameRecord->Position[GameRecord->Board->CounterIndex] >= KingMoveLimit(*GameRecord->Board);
}

void TGameController::PlayMove(int32_t index)
{
    const TMover& legal = LegalMoves();
    if (index < 0 || index >= legal.Count)
        throw std::out_of_range("no such legal move");
    // Copies: the list is listed again for the new position.
    const auto at = static_cast<size_t>(index);
    const TPlayerMove move{.Ok = true, .Path = legal.Paths[at], .Position = legal.Positions[at]};
    if (Turns->Asked() != &Person || !Person.Choose(move))
        ApplyMove(move.Position, move.Path);
}

void TGameController::ApplyMove(const TBoardState& position, const TMovePath& path)
{
    Turns->Play({.Ok = true, .Path = path, .Position = position});
}

void TGameController::MovePlayed(const TPlayerMove& move)
{
    // First, so that a move without a text (a broken path) changes nothing of the record.
    const TMoveText moveText = MoveText(*GameRecord->Board, move.Path);
    // A turn still waiting for the last move to be shown belongs to a position now gone.
    TurnWaiting = false;
    Record.push_back({move.Position, moveText, move.Path});
    LoadedResult = TGameResult::Unknown;
    // The move is recorded and drawn before any result is announced, so the user sees what
    // ended the game, and a take-back finds the move in the record.
    emit MoveRecorded(moveText);
    const bool drawn = KingMoveLimitReached();
    if (drawn)
        Turn = tsNone;
    else
        Turn = PlayerOf(SideToMove()) == PersonPlayer ? tsPerson : tsComputer;
    emit BoardChanged();
    // Set before the turn is announced, so the status bar says the computer is at it.
    const bool computersOnly = White != PersonPlayer && Black != PersonPlayer;
    TurnWaiting = Turn == tsComputer && MoveShowing && computersOnly;
    Turns->Hold(TurnWaiting);
    emit TurnChanged();
    emit TakeBackPossible(true);
}

void TGameController::PlayerAsked(const TPlayer& player)
{
    Turn = player.IsPerson() ? tsPerson : tsComputer;
    emit TurnChanged();
}

void TGameController::GameEnded(const TVerdict& verdict)
{
    if (verdict.End == TGameEnd::KingMoves) {
        Turn = tsNone;
        emit TurnChanged();
        AnnounceResult(TGameResult::Draw);
    }
    AnnounceEndIfStuck();
}

void TGameController::AskSideToMove()
{
    StopComputer();
    Turns->Ask();
}

bool TGameController::ComputerAsked() const
{
    const TPlayer* asked = Turns->Asked();
    return asked != nullptr && !asked->IsPerson();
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
        AskSideToMove();
}

void TGameController::StopComputer()
{
    if (TurnWaiting) {
        TurnWaiting = false;
        emit TurnChanged();
    }
    if (!ComputerAsked())
        return;
    Turns->Stop();
    emit TurnChanged();
}

bool TGameController::HurryComputer()
{
    return Turns->Asked() == &Master && Master.Hurry();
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
    if (Turn == tsPerson)
        Turns->Ask();
}

void TGameController::SetGame(std::unique_ptr<TGame> game)
{
    StopComputer();
    game->OnChange = [this] { PositionChanged(); };
    GameRecord = std::move(game);
    // The old game's rules may judge the same pieces otherwise.
    Master.ForgetTable();
    // Nothing may keep pointing at the old game, nor list its moves.
    Turns->SetGame(*GameRecord);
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
    Turns->Ask();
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

std::vector<TBoardState> TGameController::RecordBefore() const
{
    std::vector<TBoardState> before;
    if (HistoryCount() <= RecordFirst || GameRecord->Position != Record.back().Position)
        return before;
    before.push_back(RecordStartPosition);
    for (size_t i = static_cast<size_t>(RecordFirst); i + 1 < Record.size(); ++i)
        before.push_back(Record[i].Position);
    return before;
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
    const TGameResult result = Turns->Verdict().Result;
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
    if (Turn == tsPerson)
        Turns->Ask();
    emit TakeBackPossible(HistoryCount() > 1);
}
