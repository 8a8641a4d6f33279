// The notes of the record's moves, kept with the positions they were made for.
#include "RecordNotes.h"

#include <algorithm>

void TRecordNotes::Set(std::vector<TBoardState> positions, std::vector<TPdnMoveNote> notes)
{
    Positions = std::move(positions);
    Notes = std::move(notes);
    Notes.resize(Positions.empty() ? 0 : Positions.size() - 1);
}

void TRecordNotes::Clear()
{
    Positions.clear();
    Notes.clear();
}

size_t TRecordNotes::SharedMoves(const std::vector<TBoardState>& positions) const
{
    if (Positions.empty() || positions.empty() || Positions.front() != positions.front())
        return 0;
    const size_t most = std::min(Positions.size(), positions.size()) - 1;
    size_t moves = 0;
    while (moves < most && Positions[moves + 1] == positions[moves + 1])
        ++moves;
    return moves;
}

std::vector<TPdnMoveNote> TRecordNotes::For(const std::vector<TBoardState>& positions) const
{
    std::vector<TPdnMoveNote> notes(positions.empty() ? 0 : positions.size() - 1);
    const size_t shared = SharedMoves(positions);
    std::copy_n(Notes.begin(), shared, notes.begin());
    return notes;
}
