// The standard games dialog: eight named presets written into the settings dialog's controls,
// exactly as if the user had set them by hand.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class TBoardSettings;

class TStandartGame : public QDialog {
    Q_OBJECT
public:
    // Writes into settings, the one settings dialog.
    explicit TStandartGame(TBoardSettings& settings, QWidget* parent = nullptr);

    QListWidget* ListBox1 = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

    // The selected line, or -1.
    int SelectedIndex() const;

    void FormActivate();
    void ListBox1Click();
    void OKClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    TBoardSettings& Settings;
};
