// The options of the "Вид" menu, remembered between runs like the folder of the last game file;
// rules, board, skin and players always start from their defaults.
#pragma once

struct TViewOptions {
    bool StatusBar = true;     // whose turn it is, the computer thinking, the result
    bool LastMove = true;      // the squares of the last move marked on the board
    bool Destinations = false; // where the selected piece can go
    bool Coordinates = false;  // file letters and rank numbers along the board
    bool BoardTurned = false;  // Black's side at the bottom
    bool AutoTurn = false;     // the side a lone person plays at the bottom
    bool ShowMoves = true;     // a move slides along its path
    // Moves, lines and coordinates in square numbers for the games whose players number their
    // squares (international, English checkers); the other games are named as always.
    bool NumberedSquares = true;
    friend bool operator==(const TViewOptions&, const TViewOptions&) = default;
};

// Whether the board is shown turned: with AutoTurn and one side a person, so that person's side
// is at the bottom; otherwise as BoardTurned says.
bool BoardTurnedFor(const TViewOptions& options, bool whitePerson, bool blackPerson);

// From the user's settings; options never saved keep their defaults.
TViewOptions LoadViewOptions();
void SaveViewOptions(const TViewOptions& options);
