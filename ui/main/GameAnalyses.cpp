// The game in the record analysed on a worker, its verdicts noted as they come.
#include "GameAnalyses.h"

#include "analysis/GameAnalysisJobs.h"
#include "analysis/GameNotes.h"

#include <QMetaObject>

TGameAnalyses::TGameAnalyses(TGameController& controller, QObject* parent) : QObject(parent), Controller(controller)
{
}

TGameAnalyses::~TGameAnalyses() = default;

std::vector<TBoardState> TGameAnalyses::RecordPositions() const
{
    std::vector<TBoardState> positions = {Controller.RecordStart()};
    const std::vector<THistoryEntry>& history = Controller.History();
    for (size_t i = static_cast<size_t>(Controller.RecordFirstEntry()); i < history.size(); ++i)
        positions.push_back(history[i].Position);
    return positions;
}

void TGameAnalyses::Start(int64_t timeMs)
{
    Cancel();
    std::vector<TMovePath> moves = Controller.RecordedMoves();
    if (moves.empty())
        return;
    Analysed = RecordPositions();
    NotesBefore = Notes.For(Analysed);
    AnalysedGame = MakeTurnGame(Controller.Game());
    Analysis::TGameAnalysisLimits limits;
    limits.TimeMs = timeMs;
    limits.TableBytes = TableBytes;
    auto postToMain = [this](std::function<void()> routine) {
        QMetaObject::invokeMethod(this, std::move(routine), Qt::QueuedConnection);
    };
    Worker = std::make_unique<TWorker>(
        Analysis::MakeGameAnalysisJob(
            *AnalysedGame, Analysed, std::move(moves), limits,
            [this](const Analysis::TGameAnalysis& soFar) {
                Take(soFar);
                emit Progressed(static_cast<int>(soFar.Searched), static_cast<int>(soFar.Positions.size()));
            },
            [this](bool ok, const Analysis::TGameAnalysis& analysis) {
                if (ok)
                    Take(analysis);
                Finish(ok && analysis.Complete());
            }),
        postToMain);
    emit Started();
    emit Progressed(0, static_cast<int>(Analysed.size()));
}

void TGameAnalyses::Cancel()
{
    if (Worker)
        Finish(false);
}

void TGameAnalyses::Finish(bool complete)
{
    // Stopped on the main thread, in a routine it posted: the worker has finished its search.
    Worker.reset();
    emit Ended(complete);
}

void TGameAnalyses::Take(const Analysis::TGameAnalysis& analysis)
{
    std::vector<TPdnMoveNote> notes = NotesBefore;
    for (size_t i = 0; i < notes.size() && i < analysis.Moves.size(); ++i) {
        if (analysis.Moves[i])
            notes[i] = Analysis::AnnotatedNote(*AnalysedGame, notes[i], *analysis.Moves[i]);
    }
    Notes.Set(Analysed, std::move(notes));
    emit NotesChanged();
}

void TGameAnalyses::SetNotes(std::vector<TBoardState> positions, std::vector<TPdnMoveNote> notes)
{
    Notes.Set(std::move(positions), std::move(notes));
    emit NotesChanged();
}

void TGameAnalyses::ClearNotes()
{
    Notes.Clear();
    emit NotesChanged();
}

std::vector<TPdnMoveNote> TGameAnalyses::RecordNotes() const
{
    return Notes.For(RecordPositions());
}
