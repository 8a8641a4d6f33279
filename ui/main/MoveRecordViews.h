// The move record on the screen: the grid of the game's half-moves, a row per full move, with each
// side's player beside its colour. It writes what the controller reports; the window wires it.
#pragma once

#include "Moves.h"
#include "PdnVariants.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TGameController;
class TStringGrid;

// What the record shows of a half-move beside its text: a sign after it ("?!", "??") and a tooltip.
struct TRecordMark {
    QString Sign;
    QString Tip;
};

class TMoveRecordView : public QObject {
    Q_OBJECT
public:
    TMoveRecordView(const TGameController& controller, TStringGrid& moveList, QObject* parent = nullptr);

    // Each side's player beside its colour while an opened game names them.
    void ShowPlayerHeads();
    // Empty, for a new game; or restarted from the position on the board.
    void ClearMoveList();
    void RestartMoveList();
    // The move just recorded goes into the column of the side that made it.
    void WriteMoveText(const TMoveText& moveText);
    // The text of the half-move just taken back leaves the grid.
    void RemoveLastMoveText();
    // The recorded moves written again in numbering's numbers, or by square names when it is
    // nullptr, each with its mark.
    void ShowRecordTexts(const TPdnNotation* numbering);
    // Where the marks of the record's half-moves come from, first half-move first.
    void SetMarks(std::function<std::vector<TRecordMark>()> marks) { Marks = std::move(marks); }
    // The last rows in view.
    void ScrollMoveList();

private:
    // A recorded half-move written in numbers: its text is kept while the move is still the
    // record's, so a new position numbers only the moves played since.
    struct TNumberedMove {
        TMovePath Path;
        QString Text;
    };
    // The texts of the record's half-moves in numbering's numbers, first half-move first; empty
    // where a move cannot be numbered.
    const std::vector<TNumberedMove>& NumberedMoves(const TPdnNotation& numbering);

    const TGameController& Controller;
    TStringGrid& MoveList;
    std::function<std::vector<TRecordMark>()> Marks;
    // What the numbered texts were written for: the numbering, the record's start and its first
    // history entry; another game, or a record restarted, numbers its moves again.
    const TPdnNotation* NumberedIn = nullptr;
    TBoardState NumberedStart{};
    int32_t NumberedFirst = -1;
    std::vector<TNumberedMove> Numbered;
};
