// The About box: the program's name, icon and version. It opens beside the main window.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // Places itself by mainWindow, its parent, each time it is shown.
    explicit TAboutBox(QWidget* mainWindow);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* OKButton = nullptr;
};
