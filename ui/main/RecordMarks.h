// What the game analysis shows of each move of the record, each move worked out once: its verdict,
// sign, tooltip and text stay while the move, the position it was played from and its note stay,
// in the same game and numbering. A new position costs only what its new move needs.
#pragma once

#include "Games.h"
#include "MoveRecordViews.h"
#include "PdnReader.h"
#include "PdnVariants.h"
#include "analysis/MoveMarks.h"

#include <QString>

#include <optional>
#include <vector>

// One move of the record as the analysis shows it.
struct TMarkedMove {
    std::optional<Analysis::TMoveVerdict> Verdict;
    TRecordMark Mark;
    // The move as the record writes it, where it has a verdict.
    QString Text;
};

class TRecordMarks {
public:
    // The record's moves: moves[i] played from positions[i] with the note notes[i]; in numbering's
    // numbers, or by square names when it is nullptr.
    const std::vector<TMarkedMove>& Follow(const TGame& game, const TPdnNotation* numbering,
                                           const std::vector<TBoardState>& positions,
                                           const std::vector<TMovePath>& moves, const std::vector<TPdnMoveNote>& notes);
    // Another game: every move is worked out again.
    void Clear();

private:
    // What a move was worked out from.
    struct TSource {
        TBoardState Before;
        TMovePath Path;
        TPdnMoveNote Note;
        friend bool operator==(const TSource&, const TSource&) = default;
    };

    const TPdnNotation* Numbering = nullptr;
    std::vector<TSource> Sources;
    std::vector<TMarkedMove> Marked;
};
