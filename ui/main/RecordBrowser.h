// Looking back over the game: an earlier position of the move record shown on the board while
// the game itself stays as it is. Any change of the game brings the board back to it.
#pragma once

#include "Games.h"
#include "Moves.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <vector>

class TGameController;

// Where a half-move of the record sits in the move grid: a row per full move from row 1, White
// in column 1 and Black in column 2. Ply 1 is the record's first half-move, ply 0 its start.
struct TRecordCell {
    int Column = 0;
    int Row = 0;
    friend bool operator==(const TRecordCell&, const TRecordCell&) = default;
};
TRecordCell RecordCellOfPly(int32_t ply, bool blackFirst);
// The ply of a grid cell, or none for the number column and the header.
std::optional<int32_t> PlyOfRecordCell(TRecordCell cell, bool blackFirst);

class TRecordBrowser : public QObject {
    Q_OBJECT
public:
    explicit TRecordBrowser(TGameController& controller, QObject* parent = nullptr);

    bool Browsing() const { return Shown.has_value(); }
    // The half-moves of the record, and the one whose position is shown (PlyCount when none
    // earlier is).
    int32_t PlyCount() const;
    int32_t Ply() const { return Shown.value_or(PlyCount()); }
    bool BlackFirst() const;
    // The position after the shown ply and the move that led to it (empty for the start).
    const TBoardState& Position() const;
    TMovePath Path() const;
    // The game's positions before the one shown, oldest first: what a search of it is told.
    std::vector<TBoardState> Earlier() const;

    // Shows the position after ply; the last one is the game's own.
    void Show(int32_t ply);
    void Step(int32_t delta) { Show(Ply() + delta); }
    void Leave() { Show(PlyCount()); }
    // The game changed: browsing ends. The window draws the board for the change, so this needs
    // no Changed of its own.
    void GameChanged() { Shown.reset(); }
    // The game goes on from the position shown: the later half-moves are taken back one by one.
    void ContinueFromHere();
    // Left, Right, Home, End and Esc; false for any other key.
    bool HandleKey(int key);

signals:
    // Browsing began, ended or moved to another ply: the board is to be drawn again.
    void Changed();

private:
    // The history entry of ply, which is at least 1.
    size_t EntryOf(int32_t ply) const;

    TGameController& Controller;
    std::optional<int32_t> Shown;
};
