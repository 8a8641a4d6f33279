// The standard games dialog: eight named presets; OK says which one was chosen, for the settings
// dialog to set its controls from.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

class TStandartGame : public QDialog {
    Q_OBJECT
public:
    explicit TStandartGame(QWidget* parent = nullptr);

    // The selected line, or -1.
    int SelectedIndex() const;

    void FormActivate();
    void ListBox1Click();
    void OKClick();

signals:
    // OK was pressed on the game of StandardGames[index]; sent before the dialog closes.
    void GameChosen(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    QListWidget* ListBox1 = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
};
