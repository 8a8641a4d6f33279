// Helpers for driving the real main window: positions by square name, clicks on squares,
// the grid's rows, and a game started the way New game starts one.
#pragma once

#include "BoardDrawing.h"
#include "BoardOpt.h"
#include "Controls.h"
#include "BoardViews.h"
#include "Mains.h"
#include "MessageBoxes.h"
#include "ModalDialogs.h"
#include "MoveAnimations.h"
#include "StartGames.h"
#include "StringGrids.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The cell of that name, light or dark.
inline TSquarePos SquareNamed(const TBoard& board, std::string_view name)
{
    for (int32_t column = 0; column < board.Width; ++column) {
        for (int32_t row = 0; row < board.Height; ++row) {
            TSquareName cellName;
            PosToNotation(board, {column, row}, cellName);
            if (cellName.View() == name)
                return {column, row};
        }
    }
    throw std::invalid_argument("no cell " + std::string(name));
}

// The code of a dark square; a light one is a mistake in the test.
inline int32_t SquareCode(const TGame& game, std::string_view name)
{
    const TSquarePos cell = SquareNamed(*game.Board, name);
    if (!IsPlayable(*game.Board, cell))
        throw std::invalid_argument("light square " + std::string(name));
    return PosToSquare(*game.Board, cell);
}

// The path of a quiet move between two dark squares.
inline TMovePath QuietPath(const TGame& game, std::string_view from, std::string_view to)
{
    TMovePath path;
    path.Start = static_cast<uint8_t>(SquareCode(game, from));
    path.StopCount = 1;
    path.Stops[0] = static_cast<uint8_t>(SquareCode(game, to));
    return path;
}

// A piece on a square, its code taken from the game: &TGame::WhiteMan, &TGame::BlackKing...
struct TPiece {
    const char* Square;
    int8_t TGame::*Code;
};

// Long enough for any computer turn of the tests, however loaded the machine.
inline constexpr int ComputerTimeoutMs = 60000;

inline TShownMessage Warning(const char* text)
{
    return {TMessageIcon::Warning, QString::fromUtf8(text)};
}

// The message of a game's end: a win of either side or a draw.
inline bool IsGameResult(const TShownMessage& message)
{
    const std::vector<TShownMessage> results{Warning("Белые выиграли"), Warning("Черные выиграли"),
                                             Warning("Ничья")};
    return std::find(results.begin(), results.end(), message) != results.end();
}

// Remembered options go to an empty folder of their own for as long as the result lives.
inline std::unique_ptr<QTemporaryDir> UseEmptySettings()
{
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        throw std::runtime_error("no folder for the settings");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder->path());
    return folder;
}

// Runs a command whose players dialog is answered with these players, by OK or by Cancel.
inline void ChoosePlayers(QAction* command, int white, int black, bool accept = true)
{
    TModalAnswerer players(AnswerDialogsOf<TStartGame>([=](TStartGame& dialog) {
        Find<QComboBox>(dialog, "ComboBox1")->setCurrentIndex(white);
        Find<QComboBox>(dialog, "ComboBox2")->setCurrentIndex(black);
        (accept ? Find<QPushButton>(dialog, "OK") : Find<QPushButton>(dialog, "Cancel"))->click();
        return dialog.result();
    }));
    command->trigger();
}

// The move animation of a window, for tests that step it by a clock of their own.
inline TMoveAnimation* AnimationOf(const TMain& window)
{
    return Find<TMoveAnimation>(window, "MoveAnimation");
}

// Moves appear at once, as with "Показывать ход" off, so no test waits for one to be shown;
// the tests of the animation set a step time and a clock of their own.
inline std::unique_ptr<TMain> OpenMainWindow()
{
    std::unique_ptr<TMain> window = TMain::Create();
    if (!window)
        throw std::runtime_error("the main window could not be built");
    AnimationOf(*window)->SetStepTime(0);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the main window did not become active");
    return window;
}

// Gives the window a new game on a width x height board with a1 dark and the given rules.
inline void UseGame(TMain& window, int32_t width, int32_t height, const TGameRules& rules = {},
                    int32_t a1Color = 1)
{
    window.GameController().SetGame(CreateGame(CreateBoard(width, height, a1Color), rules, 2, 0));
    window.GameController().Game().OnChange();
}

// Puts exactly these pieces on the board with the given side to move, and shows the position.
inline void PutPosition(TMain& window, std::initializer_list<TPiece> pieces, int8_t side = 0,
                        int8_t kingMoves = 0)
{
    const TGame& game = window.GameController().Game();
    TBoardState position;
    for (const TPiece& piece : pieces)
        position[SquareCode(game, piece.Square)] = game.*piece.Code;
    position[game.Board->SideIndex] = side;
    position[game.Board->CounterIndex] = kingMoves;
    window.GameController().SetPosition(position);
}

// The cells of these names, in order.
inline std::vector<TSquarePos> Squares(const TMain& window, std::initializer_list<const char*> names)
{
    std::vector<TSquarePos> squares;
    for (const char* name : names)
        squares.push_back(SquareNamed(*window.GameController().Game().Board, name));
    return squares;
}

inline int8_t PieceOn(const TMain& window, std::string_view square)
{
    return window.GameController()
        .Game()
        .Position[SquareCode(window.GameController().Game(), square)];
}

// Two persons play, so no computer turn interferes.
inline std::unique_ptr<TMain> OpenTwoPersonWindow()
{
    auto window = OpenMainWindow();
    window->GameController().SetPlayers(PersonPlayer, PersonPlayer);
    return window;
}

// The main window's board and move record.
inline TBoardView* BoardOf(const TMain& window)
{
    return Find<TBoardView>(window, "BoardPaint");
}

inline TStringGrid* RecordOf(const TMain& window)
{
    return Find<TStringGrid>(window, "MoveList");
}

// The number of the last skin the board look dialog lists: the skins the window found.
inline int LastSkinListed(const TMain& window)
{
    return Find<QComboBox>(*Find<TBoardOption>(window, "BoardOption"), "ComboBox")->count() - 1;
}

// The cells framed on the board: the squares of the move being entered.
inline std::vector<TSquarePos> Frames(const TMain& window)
{
    return BoardOf(window)->Frames();
}

inline QPoint CellCenter(const TMain& window, std::string_view square)
{
    return BoardOf(window)
               ->CellRect(SquareNamed(*window.GameController().Game().Board, square))
               .center() +
           BoardOf(window)->PictureOrigin();
}

inline void ClickSquare(TMain& window, std::string_view square,
                        Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(BoardOf(window), button, {}, CellCenter(window, square));
}

inline void ClickSquares(TMain& window, std::initializer_list<const char*> squares)
{
    for (const char* square : squares)
        ClickSquare(window, square);
}

// Clicks the two squares of a quiet move's text, "c1-d2".
inline void PlayQuietMove(TMain& window, const QString& move)
{
    const QStringList squares = move.split('-');
    ClickSquares(window, {qPrintable(squares[0]), qPrintable(squares[1])});
}

// What the board shows must be exactly position drawn afresh.
inline bool BoardShows(const TMain& window, const TBoardState& position)
{
    QImage drawn;
    DrawPosition(drawn, BoardOf(window)->Skin(), window.GameController().Game(), position);
    return BoardOf(window)->Picture() == drawn;
}

inline QStringList GridRow(const TMain& window, int row)
{
    return {RecordOf(window)->Cell(0, row), RecordOf(window)->Cell(1, row),
            RecordOf(window)->Cell(2, row)};
}

// The move texts of the grid in order, without the "..." of a record where Black moves first.
inline QStringList GridMoves(const TMain& window)
{
    QStringList moves;
    for (int row = 1; row < RecordOf(window)->RowCount(); ++row) {
        for (int column : {1, 2}) {
            const QString cell = RecordOf(window)->Cell(column, row);
            if (!cell.isEmpty() && cell != "...")
                moves << cell;
        }
    }
    return moves;
}

// The last row of the grid is in view, and while all rows fit they are shown from row 1.
inline void VerifyLastRowInView(const TMain& window)
{
    const TStringGrid& grid = *RecordOf(window);
    QCOMPARE(grid.TopRow(), std::max(1, grid.RowCount() - grid.VisibleRowCount()));
    QVERIFY(grid.TopRow() + grid.VisibleRowCount() >= grid.RowCount());
}

// Delivers what is queued for the main thread. A stopped computer turn has queued its hand-back,
// if at all, before StopComputer returned; after this nothing of it can arrive any more, so a
// test sees at once whether it would have changed anything.
inline void DeliverQueuedHandBacks()
{
    QCoreApplication::sendPostedEvents();
}

// Shows the game's end: it is announced once the events of the move that ended it are handled,
// never from inside the move.
inline void DeliverAnnouncements()
{
    QCoreApplication::sendPostedEvents();
}

// What New game does with the players already chosen: an empty record, the starting position
// recorded as the first entry, and the first turn handed on.
inline void StartRecordedGame(TMain& window)
{
    window.GameController().NewGame(window.GameController().WhitePlayer(),
                                    window.GameController().BlackPlayer());
}
