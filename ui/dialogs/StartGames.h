// The players dialog: who plays White and who plays Black, a person or the computer at one of
// five strengths, or the master. Created once; each list keeps what the user left in it, Cancel included.
#pragma once

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

class TStartGame : public QDialog {
    Q_OBJECT
public:
    explicit TStartGame(QWidget* parent = nullptr);

    // The player index selected for a side (0 White): 0 a person, 1 to 5 the computer,
    // 6 the master.
    int32_t SelectedPlayer(int32_t side) const;

private:
    void FormCreate();

    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // White's player
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox2 = nullptr;  // Black's player
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
};
