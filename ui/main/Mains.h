// The main window: the menu, the board, and the wiring between the parts that each do one thing
// (the board's input, the move record, the view and analysis menus, the game analysis) and the
// game controller behind them.
#pragma once

#include "GameControllers.h"
#include "HelpContexts.h"
#include "Skins.h"
#include "ViewOptions.h"

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class TAnalysisMenu;
class TAboutBox;
class TBoardInput;
class TBoardOption;
class TBoardSettings;
class TBoardView;
class TCustomizeBoard;
class TDebugForm;
class TGameAnalysisMenu;
class TMoveRecordView;
class TMoveShowing;
class TRecordBrowser;
class TShownMarks;
class TStartGame;
class TStringGrid;
class TViewMenu;

class TMain : public QMainWindow {
    Q_OBJECT
public:
    // The window, ready to show; or, when it cannot be built (fewer than two skins, a default
    // skin that cannot be used), an error box saying why and null: the program is to end.
    // Skins are looked up under skinLocation ("SK00.bmp", "SK01.bmp", ...).
    static std::unique_ptr<TMain> Create(const QString& skinLocation = BuiltInSkinLocation,
                                         QWidget* parent = nullptr);
    ~TMain() override;

    // The game and who plays it, spoken to through its operations.
    TGameController& GameController() const { return *Controller; }
    // How long the pieces that must capture stay marked; tests make it 0.
    void SetMustCaptureMarkTime(int milliseconds);

protected:
    void showEvent(QShowEvent* event) override;
    // The board's keys that step through the record.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menu bar: Игра, the hidden Debug menu, and ?.
    QMenu* GameMenu = nullptr;
    QAction* NewItem = nullptr;
    QAction* ContinueItem = nullptr;
    QAction* FilesSeparator = nullptr;
    QAction* OpenGameItem = nullptr;
    QAction* SaveGameItem = nullptr;
    QAction* N4 = nullptr;
    QAction* CustomizeBoardItem = nullptr;
    QAction* CopyPositionItem = nullptr;
    QAction* PastePositionItem = nullptr;
    QAction* BackMoveItem = nullptr;
    QAction* ContinueHereItem = nullptr;
    QAction* GameStopItem = nullptr;
    QAction* N2 = nullptr;
    QAction* OptionsItem = nullptr;
    QAction* SettingsItem = nullptr;
    QAction* N1 = nullptr;
    QAction* ExitItem = nullptr;
    QMenu* Debug1 = nullptr;
    QAction* GetPossibleMove1 = nullptr;
    QAction* DoMove1 = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* ContextItem = nullptr;
    QAction* N3 = nullptr;
    QAction* AboutItem = nullptr;

    // "Вид": options of the view, remembered between runs, and the language.
    TViewMenu* View = nullptr;
    // The status bar's text: whose turn it is, the computer thinking, halted, or the result.
    QLabel* GameStatus = nullptr;

    TBoardView* BoardPaint = nullptr;  // the board: skin, picture, frames, clicks
    TStringGrid* MoveList = nullptr;
    // Clicks on the board made into legal moves.
    TBoardInput* Input = nullptr;
    // The move record in MoveList.
    TMoveRecordView* Record = nullptr;

    // The game and who plays it.
    TGameController* Controller = nullptr;
    // An earlier position of the record shown instead of the game's (MainsBrowsing.cpp).
    TRecordBrowser* Browser = nullptr;
    // The game's moves shown travelling.
    TMoveShowing* Showing = nullptr;

    // Where the skins are looked up, and the number of the last one found.
    QString SkinLocation;
    int32_t LastSkinIndex = -1;

    // The board view.
    void LoadSkins();
    void DrawBoard();

    // The take-back.
    void BackMoveItemClick();

    // Looking back over the record.
    void CreateBrowsing();
    void ShowBrowsedPosition();
    void FollowBrowser();
    void MoveListCellClick(int column, int row);

    // The dialogs, created with the window and kept until it goes.
    TBoardSettings* BoardSettings = nullptr;
    TDebugForm* DebugForm = nullptr;
    TStartGame* StartGame = nullptr;
    TAboutBox* AboutBox = nullptr;
    TCustomizeBoard* CustomizeBoard = nullptr;
    TBoardOption* BoardOption = nullptr;

    // Menu commands.
    void NewItemClick();
    void ContinueItemClick();
    void CustomizeBoardItemClick();
    void GameStopItemClick();
    void OptionsItemClick();
    void SettingsItemClick();
    void ExitItemClick();
    void ContextItemClick();
    void AboutItemClick();
    void GetPossibleMove1Click();
    void DoMove1Click();
    // Games on file and positions through the clipboard.
    void SaveGameItemClick();
    void OpenGameItemClick();
    void CopyPositionItemClick();
    void PastePositionItemClick();

    // Throws when start-up cannot go on; Create reports it.
    TMain(const QString& skinLocation, QWidget* parent);

    void CreateMenu();
    void CreateControls();
    void ConnectController();
    // What the window shows follows the game, each part in this order: the record's browsing
    // ends, the board is drawn, then the marks, the record's numbers, the hint and the panel.
    void GameBoardChanged();
    // Whose turn it is: the status bar, the board turned for the players, the panel and "Ходи сейчас".
    void GameTurnChanged();
    void CreateDialogs();
    void FormCreate();
    void FormShow();

    void LayOut();
    void ShowGameOver(TGameResult result);
    void ShowComputerFailure(const QString& detail);

    // Shows the players dialog; true when it was accepted.
    bool ChoosePlayers();
    // Sets up a position in the editor; false when nothing was changed.
    bool EditPosition();
    // Continue after a position was set up (edited or pasted), its result shown before the players
    // dialog.
    void ContinueSetUpPosition();
    // The board look dialog's choice goes on the board.
    void ApplySkin(const QImage& skin);

    // The view options: the menu, the status bar, the marks on the board (MainsView.cpp).
    void CreateView();
    void ApplyViewOptions();
    // The board, the position editor and the settings preview turned as the options and the
    // players say.
    void FollowBoardTurning();
    void UpdateStatus();
    void UpdateMarks();
    // The record, the analysis panel and the board follow "Нумерация полей".
    void FollowNumbering();
    void ShowRequiredCaptures(const TSquarePos& cell);

    bool FormShown = false;
    // The marks over the board.
    TShownMarks* Marks = nullptr;

    // "Анализ", and in it the analysis of the record's game.
    TAnalysisMenu* AnalysisMenu = nullptr;
    TGameAnalysisMenu* GameAnalysis = nullptr;
    void CreateAnalysis();
};
