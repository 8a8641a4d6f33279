// The record's marks, kept with what each was worked out from.
#include "RecordMarks.h"

#include "AnalysisTexts.h"
#include "GameAnalysisTexts.h"
#include "analysis/GameNotes.h"

#include <algorithm>

const std::vector<TMarkedMove>& TRecordMarks::Follow(const TGame& game, const TPdnNotation* numbering,
                                                     const std::vector<TBoardState>& positions,
                                                     const std::vector<TMovePath>& moves,
                                                     const std::vector<TPdnMoveNote>& notes)
{
    if (numbering != Numbering) {
        Clear();
        Numbering = numbering;
    }
    const size_t known = std::min(Sources.size(), moves.size());
    Sources.resize(moves.size());
    Marked.resize(moves.size());
    // Made for the first move to work out: most positions need none.
    std::optional<Analysis::TNoteReader> reader;
    for (size_t i = 0; i < moves.size(); ++i) {
        TSource source{positions[i], moves[i], notes[i]};
        if (i < known && Sources[i] == source)
            continue;
        if (!reader)
            reader.emplace(game);
        TMarkedMove& marked = Marked[i];
        marked.Verdict = reader->Verdict(positions[i], notes[i]);
        const QString comment = QString::fromStdString(Analysis::CommentWithoutCommands(notes[i].Comment));
        marked.Mark = {QString::fromStdString(notes[i].Sign),
                       marked.Verdict ? VerdictTip(game, numbering, positions[i], *marked.Verdict, comment) : comment};
        marked.Text = marked.Verdict ? LineText(game, numbering, positions[i], {moves[i]}) : QString();
        Sources[i] = std::move(source);
    }
    return Marked;
}

void TRecordMarks::Clear()
{
    Numbering = nullptr;
    Sources.clear();
    Marked.clear();
}
