// What is noted of the moves of the record: the comments and signs an opened file gave them and
// the verdicts of the analysis of the game. The notes belong to the positions they were made for:
// they stay with a record taken back or played on from them, and no other record sees them.
#pragma once

#include "Games.h"
#include "PdnReader.h"
#include <vector>

class TRecordNotes {
public:
    // The start of the game the notes are for, then the position after each noted move.
    void Set(std::vector<TBoardState> positions, std::vector<TPdnMoveNote> notes);
    void Clear();

    // The note of each move of the record (positions as Set takes them): the noted one where the
    // record has come the same way, an empty one elsewhere.
    std::vector<TPdnMoveNote> For(const std::vector<TBoardState>& positions) const;

private:
    std::vector<TBoardState> Positions;
    std::vector<TPdnMoveNote> Notes;

    // How many moves of the record (positions) the notes follow.
    size_t SharedMoves(const std::vector<TBoardState>& positions) const;
};
