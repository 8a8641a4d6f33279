// The settings dialog: the nine rules on the "Игра" page, the board size, colour of a1 and free
// rows on the "Доска" page with a live preview, and the standard games behind "Стандартные".
// It edits a copy of the game; only OK hands the copy over as the new game.
#pragma once

#include "Games.h"
#include "UpDowns.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class TBoardView;
class TEdit;
class TStandartGame;

// Help topics: the dialog's own, and the first rule box's (the others follow in steps of 10).
inline constexpr int SettingsHelpContext = 20;
inline constexpr int FirstRuleHelpContext = 30;

class TBoardSettings : public QDialog {
    Q_OBJECT
public:
    explicit TBoardSettings(QWidget* parent = nullptr);
    ~TBoardSettings() override;

    // Shows the dialog on a copy of current's rules and board. On OK, current becomes the new
    // game at its starting position, White to move, the old game is freed, and the new game has
    // notified its OnChange; returns true. Otherwise current is untouched and false returned.
    bool Execute(std::unique_ptr<TGame>& current);
    // The start of every opening: a copy of current with a board of its own, shown on the pages.
    void Open(const TGame& current);

    // The preview turned half round as the main window shows the board.
    void SetBoardTurned(bool turned);

    // The copy being edited, from the start of Execute to its end; null outside.
    const TGame* EditedGame() const { return EditGame.get(); }
    // Whether the preview shows the starting position rather than empty squares.
    bool PreviewShowsPieces() const { return ShowPieces; }

    // The rule boxes in the order of the rule bytes (the last two swap places on the page).
    std::array<QCheckBox*, RuleCount> RuleBoxes() const;
    QString StatusText() const;

private:
    // Outside the pages.
    QTabWidget* PageControl = nullptr;
    QWidget* Game = nullptr;        // the "Игра" page
    QWidget* BoardSheet = nullptr;  // the "Доска" page
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* Standart = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* StatusPanel = nullptr;  // the status line

    // The rule boxes, top to bottom.
    QCheckBox* cbMoveOnlyOwn = nullptr;
    QCheckBox* cbCanTakeOwn = nullptr;
    QCheckBox* cbCanTakeDown = nullptr;
    QCheckBox* cbFastMam = nullptr;
    QCheckBox* cbLongMam = nullptr;
    QCheckBox* cbTourkTake = nullptr;
    QCheckBox* cbEnabledMam = nullptr;
    QCheckBox* cbTakeBiggest = nullptr;
    QCheckBox* cbTakeAllWin = nullptr;

    // The board page.
    QLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;  // width
    TUpDown* UpDown1 = nullptr;
    QLabel* Label2 = nullptr;
    TEdit* Edit2 = nullptr;  // height
    TUpDown* UpDown2 = nullptr;
    QCheckBox* Check = nullptr;     // a1 dark
    QCheckBox* CheckNot = nullptr;  // digit notation; hidden
    QRadioButton* Radio1 = nullptr;  // set-up orientation 0; hidden like the other two
    QRadioButton* Radio2 = nullptr;
    QRadioButton* Radio3 = nullptr;
    QLabel* Label3 = nullptr;
    TEdit* Edit3 = nullptr;  // free rows
    TUpDown* UpDown3 = nullptr;
    QFrame* BoardPanel = nullptr;
    TBoardView* PaintBox = nullptr;  // the preview

    TStandartGame* StandartGame = nullptr;

    // The copy being edited, from the start of Execute to its end.
    std::unique_ptr<TGame> EditGame;

    // The preview's skin and what it shows.
    QImage Tiles;
    int32_t TileWidth = 0;
    int32_t TileHeight = 0;
    bool ShowPieces = false;
    // True only while RebuildBoard runs, so that the checks it calls start no rebuild of their own.
    bool Updating = false;
    // The last values that passed their checks, kept across openings.
    int32_t AcceptedHeight = 0;
    int32_t AcceptedFreeRows = 0;

    // Sets the boxes from the rule bytes (a game's, or a standard game's).
    void LoadRules(const TGameRules& rules);

    void SetStatusText(const QString& text);
    bool StatusIsOK() const;

    // Handlers of the dialog and of the "Игра" page.
    void FormShow();
    void OKClick();
    void StandartClick();
    // A standard game chosen: its values go into the controls as if the user had set them.
    void ApplyStandardGame(int index);
    void cbMoveOnlyOwnClick();
    void cbEnabledMamClick();

    // Handlers and operations of the board page.
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void CheckFreeRows();
    void UpDown1Click();
    void UpDown2Click();
    void UpDown3Click(TUpDownDirection direction);
    void CheckClick();
    void CheckNotClick();
    // Draws the preview: the starting position, or empty squares while the free rows are wrong.
    void PaintBoxPaint();
    bool RebuildBoard();
    void FitPaintBox();
    void ReplaceBoard(std::unique_ptr<TBoard> board);

    void CreateForm();
    void CreateGamePage();
    void CreateBoardPage();
    void ConnectHandlers();
    void FormCreate();

    // The width or the height check up to its "OK": the accepted value, or none with the
    // complaint in the status line.
    std::optional<int32_t> CheckSide(const TEdit* edit, TUpDown* upDown, const QString& format);
};
