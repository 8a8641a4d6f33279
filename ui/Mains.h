// The main window: the board, the move record, the menu, and the game controller behind them.
#pragma once

#include "BoardDrawing.h"
#include "Brains.h"
#include "Games.h"
#include "Movers.h"
#include "Skins.h"
#include "Threads.h"

#include <QImage>
#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class TBoardView;
class TStringGrid;

// Who may act on the board.
enum TTurnState : uint8_t {
    tsComputer = 0,  // a computer turn was started for the side to move
    tsPerson = 1,    // the side to move is entered by a person
    tsNone = 2       // no turn: game over, drawn, not begun, or halted
};

// Player index 0 is a person; 1 to 5 are the computer's strengths.
inline constexpr int32_t PersonPlayer = 0;

// The help topic of the main window.
inline constexpr int MainHelpContext = 10;

struct THistoryEntry {
    TBoardState Position;  // the position after a move
    TMoveText MoveText;    // that move's text
};

class TMain : public QMainWindow {
    Q_OBJECT
public:
    // Skins are looked up under skinLocation ("SK00.bmp", "SK01.bmp", ...).
    explicit TMain(const QString& skinLocation = BuiltInSkinLocation, QWidget* parent = nullptr);
    ~TMain() override;

    // Set when start-up could not go on (fewer than two skins): the program is to end.
    bool StartupFailed = false;

    // The menu bar: Игра, the hidden Debug menu, and ?.
    QMenu* GameMenu = nullptr;
    QAction* NewItem = nullptr;
    QAction* ContinueItem = nullptr;
    QAction* N4 = nullptr;
    QAction* CustomizeBoardItem = nullptr;
    QAction* BackMoveItem = nullptr;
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

    TBoardView* BoardPaint = nullptr;  // the board: skin, picture, frames, clicks
    TStringGrid* MoveList = nullptr;

    // The game and who plays it.
    std::unique_ptr<TGame> Game;
    std::unique_ptr<TMover> LegalMoves;  // the legal moves of Game->Position
    std::unique_ptr<TMover> DebugMoves;
    std::unique_ptr<TBrain> Brain;
    TTurnState TurnState = tsNone;
    int32_t WhitePlayer = PersonPlayer;
    int32_t BlackPlayer = PersonPlayer;
    std::unique_ptr<MoveThread> ComputerThread;  // the computer turn in progress, if any
    // Held while a move is applied; recursive because a message box shown meanwhile runs events.
    std::recursive_mutex GameLock;

    // Where the skins are looked up, and the number of the last one found.
    QString SkinLocation;
    int32_t LastSkinIndex = -1;

    // The move being entered: the text so far (square names each followed by a separator)
    // and the clicked squares, framed on the board.
    std::string SelectedPath;
    std::vector<TSquarePos> SelectedSquares;
    int32_t SelectedCount = 0;

    // Positions after each recorded half-move, the current one last. Grows as long as the game.
    std::vector<THistoryEntry> History;
    int32_t HistoryCount() const { return static_cast<int32_t>(History.size()); }

    // The turn loop.
    void PositionChanged();
    void ApplyMove(TBoardState position, TMoveText moveText);
    void StartComputerTurn(int32_t side);
    void StopComputer();
    // Replaces the game by another (other rules or board) and forgets the old game's positions;
    // the caller then notifies the new game's OnChange.
    void SetGame(std::unique_ptr<TGame> game);

    // The board view.
    void LoadSkins();
    void DrawBoard();

    // Move input: a press on a cell of the board, whatever the button.
    void BoardPaintMouseDown(TSquarePos cell, Qt::MouseButton button, Qt::KeyboardModifiers shift);

    // The move record and the take-back.
    void ClearMoveList();
    void RestartMoveList();
    void RecordPosition(const TBoardState& position, const TMoveText& moveText);
    void WriteMoveText(const TMoveText& moveText);
    void ScrollMoveList();
    void BackMoveItemClick();

    // Menu commands.
    void GameStopItemClick();
    void ExitItemClick();
    void ContextItemClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateMenu();
    void CreateControls();
    void FormCreate();
    void FormShow();
    void FormDestroy();

    int32_t SideToMove() const;
    int32_t PlayerOf(int32_t side) const;
    void LayOut();
    void AnnounceGameEnd();
    void ComputerMoveChosen(bool ok, const TBoardState& position, const TMoveText& moveText);

    void RegenerateLegalMoves(bool withTexts);
    bool CompleteMove(std::string_view square);
    void ExtendOrStartPath(const TSquarePos& cell, std::string_view square);
    bool AnyLegalMoveBeginsWith(std::string_view prefix) const;
    void ClearSelection();

    bool FormShown = false;
};
