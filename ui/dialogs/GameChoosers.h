// The choice of one game from a file that holds several: a line per game, the first chosen.
#pragma once

#include "PdnReader.h"

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class TGameChooser : public QDialog {
    Q_OBJECT
public:
    TGameChooser(const std::vector<TPdnGame>& games, QWidget* parent = nullptr);

    // The index of the chosen game in the file.
    int SelectedGame() const;

private:
    QLabel* Label1 = nullptr;
    QListWidget* GameList = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
};

// How a game is listed: its number from 1, the players (the side that moves first on the board
// first), event, date, and the result as written with the side that won.
QString GameLine(const TPdnGame& game, int index);
