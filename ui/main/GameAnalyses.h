// The analysis of the game in the record, on a worker of its own, and what is noted of its moves:
// the verdicts it finds and the comments of an opened file. The record's game is never touched;
// any change of the record ends a run (the window says when).
#pragma once

#include "GameControllers.h"
#include "RecordNotes.h"
#include "Threads.h"
#include "analysis/GameAnalysis.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class TGameAnalyses : public QObject {
    Q_OBJECT
public:
    // Up to this much memory for the table kept through a run.
    static constexpr size_t TableBytes = size_t{64} << 20;

    explicit TGameAnalyses(TGameController& controller, QObject* parent = nullptr);
    ~TGameAnalyses() override;

    // The record's start, then the position after each of its moves.
    std::vector<TBoardState> RecordPositions() const;

    // Analyses the record as it stands, timeMs a position; one run at a time: a run still going
    // is cancelled first. Nothing happens for a record without moves.
    void Start(int64_t timeMs);
    // The run ends at once; its verdicts so far stay noted. Nothing when no run is going.
    void Cancel();
    bool Running() const { return Worker != nullptr; }

    // The notes of an opened game, or none; the notes of the analysis give way.
    void SetNotes(std::vector<TBoardState> positions, std::vector<TPdnMoveNote> notes);
    void ClearNotes();
    // What is noted of each move of the record.
    std::vector<TPdnMoveNote> RecordNotes() const;

signals:
    void Started();
    // After each position: done of total searched.
    void Progressed(int done, int total);
    // The run finished (complete) or was cancelled or failed.
    void Ended(bool complete);
    // The notes of the record's moves changed.
    void NotesChanged();

private:
    TGameController& Controller;
    TRecordNotes Notes;
    std::unique_ptr<TWorker> Worker;
    // The run's game, positions and notes, as the record stood at its start: each report puts
    // its verdicts into those notes afresh.
    std::unique_ptr<TGame> AnalysedGame;
    std::vector<TBoardState> Analysed;
    std::vector<TPdnMoveNote> NotesBefore;

    void Take(const Analysis::TGameAnalysis& analysis);
    void Finish(bool complete);
};
