// How long the master thinks over a move: one of a few fixed times. Reports by its result and
// ChosenTime; keeps what was chosen in it, Cancel included, like the players dialog.
#pragma once

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

// The times offered, in milliseconds.
inline constexpr int64_t MasterTimesMs[] = {500, 1000, 3000, 10000};

class TMasterTime : public QDialog {
    Q_OBJECT
public:
    explicit TMasterTime(QWidget* parent = nullptr);

    // Selects the offered time nearest to milliseconds.
    void SetTime(int64_t milliseconds);
    int64_t ChosenTime() const;

private:
    QLabel* TimeLabel = nullptr;
    QComboBox* Times = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
};
