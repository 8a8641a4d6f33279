// The verdicts of a game's analysis in its file: the sign glued to the move and two commands in
// the comment after it, in the form PDN and PGN tools read inside comments:
//   [%eval +0.35]        the score after the move from the side the file names White, in men;
//                        "#12" when that side wins in 12 plies, "#-12" when it loses in 12;
//   [%best 22-18 +0.80]  the better move, in the file's notation, and its score, when the move
//                        played was not the best.
// Another program's comment beside them is kept as it is.
#pragma once

#include "Games.h"
#include "Movers.h"
#include "MoveMarks.h"
#include "PdnReader.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Analysis {

// A search score from our White's side as the commands write it, from the file's White's side
// (under English colours our Black): "+0.35", "-1.20", "0.00", "#12", "#-12".
std::string NoteScoreText(const TGame& game, int32_t score);

// note with the verdict's sign and commands in place of any earlier ones. A move with no mark keeps
// the sign it had, unless that was one of ours beside an earlier evaluation.
TPdnMoveNote AnnotatedNote(const TGame& game, const TPdnMoveNote& note, const TMoveVerdict& verdict);

// The comment without our commands, spaces closed up.
std::string CommentWithoutCommands(std::string_view comment);

// Reads the verdicts back from the notes of a game's moves, with one move list for them all.
class TNoteReader {
public:
    explicit TNoteReader(const TGame& game);
    ~TNoteReader();
    TNoteReader(const TNoteReader&) = delete;
    TNoteReader& operator=(const TNoteReader&) = delete;

    // The verdict the commands of a move's note give, judged again by the thresholds; nothing when
    // the note has no [%eval]. before is the position the move was played from; a [%best] move
    // that is no legal move there is passed over.
    std::optional<TMoveVerdict> Verdict(const TBoardState& before, const TPdnMoveNote& note);

private:
    TGame Game;
    std::unique_ptr<TMover> Moves;

    std::optional<TMovePath> WrittenMove(const TBoardState& position, std::string_view text);
};

}  // namespace Analysis
