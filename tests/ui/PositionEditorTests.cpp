// The position editor on its own: its layout for each skin and board, the palette and its
// frames, and painting pieces onto the working copy with each mouse button.
#include "BoardViews.h"
#include "CustBoard.h"
#include "HelpViewer.h"
#include "StartGames.h"
#include "MainWindowFixture.h"
#include "ModalDialogs.h"
#include "PaintBoxes.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>

#include <map>

namespace {

QImage Skin(int number)
{
    QImage skin;
    if (!LoadSkinImage(skin, number))
        qFatal("no skin %d", number);
    return skin;
}

struct TOpenEditor {
    std::unique_ptr<TMain> Window = OpenMainWindow();
    TCustomizeBoard Editor;

    // Opens on an 8 x 8 game under the default rules unless the window's game was replaced.
    explicit TOpenEditor(int skin = 2) { Editor.Open(Skin(skin), Window->GameController().Game()); }

    int8_t WorkPiece(std::string_view square) const
    {
        return Editor.Position()[SquareCode(Window->GameController().Game(), square)];
    }

    void ClickBoard(std::string_view square, Qt::MouseButton button)
    {
        ClickBoardOf(Editor, square, button);
    }

    // A click on the board of editor, this one or the window's own.
    void ClickBoardOf(TCustomizeBoard& editor, std::string_view square, Qt::MouseButton button)
    {
        const TSquarePos cell = SquareNamed(*Window->GameController().Game().Board, square);
        TBoardView& board = *Find<TBoardView>(editor, "PaintBoard");
        QTest::mouseClick(&board, button, {}, board.CellRect(cell).center());
    }

    void ClickPalette(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(Find<TPaintBox>(Editor, "PaintSelect"), button, {}, at);
    }

    // Frames a row of the palette's left or right column (the 32-pixel skin's layout).
    void ChooseFromPalette(Qt::MouseButton column, int32_t row)
    {
        ClickPalette({column == Qt::LeftButton ? 20 : 60, 18 + row * 40});
    }

    // Is the palette drawn green at this point (a frame)?
    bool GreenAt(QPoint at) const
    {
        return Find<TPaintBox>(Editor, "PaintSelect")->grab().toImage().pixel(at) ==
               qRgb(0, 128, 0);
    }
};

// Cancels the players dialog that follows an edited position: the position stays as handed over.
struct TPlayersKept {
    TModalAnswerer Answerer{AnswerDialogsOf<TStartGame>([](TStartGame& dialog) {
        dialog.reject();
        return dialog.result();
    })};
};

// Answers the position editor with an empty board handed over with Black to move.
struct TEmptyBoardBlackToMove {
    TModalAnswerer Answerer{AnswerDialogsOf<TCustomizeBoard>([](TCustomizeBoard& editor) {
        Find<QPushButton>(editor, "Clear")->click();
        Find<QPushButton>(editor, "BlackMove")->click();
        return editor.result();
    })};
};

// Answers the players dialog with these players, counting how often it was shown.
struct TPlayersAnswer {
    int Shown = 0;
    TModalAnswerer Answerer;

    TPlayersAnswer(int white, int black)
        : Answerer(AnswerDialogsOf<TStartGame>([this, white, black](TStartGame& dialog) {
              ++Shown;
              Find<QComboBox>(dialog, "ComboBox1")->setCurrentIndex(white);
              Find<QComboBox>(dialog, "ComboBox2")->setCurrentIndex(black);
              Find<QPushButton>(dialog, "OK")->click();
              return dialog.result();
          }))
    {
    }
};

}  // namespace

class PositionEditorTests : public QObject {
    Q_OBJECT

private slots:
    void asCreated()
    {
        TOpenEditor open;
        const TCustomizeBoard& editor = open.Editor;
        QCOMPARE(editor.windowTitle(), QString("Установка позиции"));
        QCOMPARE(Find<QPushButton>(editor, "WhiteMove")->text(), QString("Ход белых"));
        QCOMPARE(Find<QPushButton>(editor, "BlackMove")->text(), QString("Ход черных"));
        QCOMPARE(Find<QPushButton>(editor, "Clear")->text(), QString("Очистить"));
        QCOMPARE(Find<QPushButton>(editor, "Cancel")->text(), QString("Отмена"));
        for (const QPushButton* button :
             {Find<QPushButton>(editor, "WhiteMove"), Find<QPushButton>(editor, "BlackMove"),
              Find<QPushButton>(editor, "Clear"), Find<QPushButton>(editor, "Cancel")}) {
            QCOMPARE(button->size(), QSize(89, 25));
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
        QCOMPARE(editor.ButtonChoice(Qt::LeftButton), int32_t(WhiteManChoice));
        QCOMPARE(editor.ButtonChoice(Qt::RightButton), int32_t(BlackManChoice));
        QCOMPARE(editor.Position(), open.Window->GameController().Game().Position);

        THelpRecorder help;
        open.Editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&open.Editor));
        QTest::keyClick(&open.Editor, Qt::Key_F1);
        QCOMPARE(help.Contexts, std::vector<int>{120});
    }

    // The board, the palette and the buttons for each skin and board size: the palette never
    // narrower than a button, the buttons under the palette or at the bottom, the board centred
    // when the buttons reach lower.
    void layout_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<QSize>("boardSize");
        QTest::addColumn<QRect>("board");
        QTest::addColumn<QRect>("palette");
        QTest::addColumn<int>("buttonLeft");
        QTest::addColumn<QList<int>>("buttonTops");
        QTest::addColumn<QSize>("client");
        QTest::newRow("32 px, 8x8: buttons lower than the board")
            << 2 << QSize(8, 8) << QRect(8, 50, 256, 256) << QRect(272, 8, 89, 208) << 272
            << QList<int>{224, 257, 290, 323} << QSize(369, 356);
        QTest::newRow("64 px, 8x8: board taller")
            << 1 << QSize(8, 8) << QRect(8, 8, 512, 512) << QRect(528, 8, 152, 368) << 559
            << QList<int>{396, 429, 462, 495} << QSize(688, 528);
        QTest::newRow("16 px, 8x8")
            << 0 << QSize(8, 8) << QRect(8, 74, 128, 128) << QRect(144, 8, 89, 128) << 144
            << QList<int>{144, 177, 210, 243} << QSize(241, 276);
        QTest::newRow("32 px, 14x10: buttons lower by 20")
            << 2 << QSize(14, 10) << QRect(8, 18, 448, 320) << QRect(464, 8, 89, 208) << 464
            << QList<int>{224, 257, 290, 323} << QSize(561, 356);
        QTest::newRow("32 px, 14x14: board taller")
            << 2 << QSize(14, 14) << QRect(8, 8, 448, 448) << QRect(464, 8, 89, 208) << 464
            << QList<int>{332, 365, 398, 431} << QSize(561, 464);
        QTest::newRow("16 px, 4x5")
            << 0 << QSize(4, 5) << QRect(8, 98, 64, 80) << QRect(80, 8, 89, 128) << 80
            << QList<int>{144, 177, 210, 243} << QSize(177, 276);
    }

    void layout()
    {
        QFETCH(int, skin);
        QFETCH(QSize, boardSize);
        QFETCH(QRect, board);
        QFETCH(QRect, palette);
        QFETCH(int, buttonLeft);
        QFETCH(QList<int>, buttonTops);
        QFETCH(QSize, client);
        TOpenEditor open;
        UseGame(*open.Window, boardSize.width(), boardSize.height());
        open.Editor.Open(Skin(skin), open.Window->GameController().Game());

        const TCustomizeBoard& editor = open.Editor;
        QCOMPARE(Find<TBoardView>(editor, "PaintBoard")->geometry(), board);
        QCOMPARE(Find<TPaintBox>(editor, "PaintSelect")->geometry(), palette);
        const QList<QPushButton*> buttons{
            Find<QPushButton>(editor, "WhiteMove"), Find<QPushButton>(editor, "BlackMove"),
            Find<QPushButton>(editor, "Clear"), Find<QPushButton>(editor, "Cancel")};
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(buttons[i]->pos(), QPoint(buttonLeft, buttonTops[i]));
        QCOMPARE(editor.size(), client);
        QCOMPARE(editor.pos(), QPoint(0, 0));
    }

    // Palette clicks with the 32-pixel skin: columns at 9..39 and 49..80, rows 40 pixels
    // apart with 8-pixel gaps above each tile.
    void paletteClicks_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        const int L = Qt::LeftButton;
        const int R = Qt::RightButton;
        QTest::newRow("left column, first tile") << QPoint(9, 8) << L << 0 << 2;
        QTest::newRow("left column, last pixel of black king") << QPoint(39, 199) << L << 4 << 2;
        QTest::newRow("right button on left column") << QPoint(20, 130) << R << 3 << 2;
        QTest::newRow("right column, first pixel") << QPoint(49, 48) << L << 1 << 1;
        QTest::newRow("right column, white king") << QPoint(80, 130) << R << 1 << 3;
        QTest::newRow("left edge of the palette") << QPoint(8, 20) << L << 1 << 2;
        QTest::newRow("between the columns") << QPoint(44, 20) << L << 1 << 2;
        QTest::newRow("right of the right column") << QPoint(81, 20) << L << 1 << 2;
        QTest::newRow("gap above a tile") << QPoint(20, 47) << L << 1 << 2;
        QTest::newRow("gap at the bottom") << QPoint(60, 207) << L << 1 << 2;
    }

    void paletteClicks()
    {
        QFETCH(QPoint, at);
        QFETCH(int, button);
        QFETCH(int, left);
        QFETCH(int, right);
        TOpenEditor open;
        open.ClickPalette(at, Qt::MouseButton(button));
        QCOMPARE(open.Editor.ButtonChoice(Qt::LeftButton), left);
        QCOMPARE(open.Editor.ButtonChoice(Qt::RightButton), right);
    }

    // Each column's frame sits on its chosen tile.
    void paletteFrames()
    {
        TOpenEditor open;
        const auto frameTop = [](int row) { return QPoint(0, 8 + row * 40); };
        QVERIFY(open.GreenAt(QPoint(8, 0) + frameTop(1)));
        QVERIFY(!open.GreenAt(QPoint(8, 0) + frameTop(0)));
        QVERIFY(open.GreenAt(QPoint(49, 0) + frameTop(2)));

        open.ClickPalette({20, 20});  // the empty square, left column
        QVERIFY(open.GreenAt(QPoint(8, 0) + frameTop(0)));
        QVERIFY(!open.GreenAt(QPoint(8, 0) + frameTop(1)));
        QVERIFY(open.GreenAt(QPoint(49, 0) + frameTop(2)));
    }

    // A board click writes the game's code of the button's choice, whatever the square held.
    void paintingWithEachButton_data()
    {
        QTest::addColumn<int>("leftChoice");
        QTest::addColumn<int>("rightChoice");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("square");
        QTest::addColumn<QString>("piece");
        QTest::newRow("left, default: white man") << 1 << 2 << int(Qt::LeftButton) << "d4" << "WhiteMan";
        QTest::newRow("right, default: black man") << 1 << 2 << int(Qt::RightButton) << "d4" << "BlackMan";
        QTest::newRow("middle empties") << 1 << 2 << int(Qt::MiddleButton) << "c3" << "empty";
        QTest::newRow("left as eraser") << 0 << 2 << int(Qt::LeftButton) << "c3" << "empty";
        QTest::newRow("left, white king over a black man") << 3 << 2 << int(Qt::LeftButton) << "f6" << "WhiteKing";
        QTest::newRow("right, black king") << 1 << 4 << int(Qt::RightButton) << "h2" << "BlackKing";
        QTest::newRow("white man on its crowning row") << 1 << 2 << int(Qt::LeftButton) << "b8" << "WhiteMan";
    }

    void paintingWithEachButton()
    {
        QFETCH(int, leftChoice);
        QFETCH(int, rightChoice);
        QFETCH(int, button);
        QFETCH(QString, square);
        QFETCH(QString, piece);
        TOpenEditor open;
        open.ChooseFromPalette(Qt::LeftButton, leftChoice);
        open.ChooseFromPalette(Qt::RightButton, rightChoice);
        const TBoardState before = open.Editor.Position();
        const TGame& game = open.Window->GameController().Game();
        const std::map<QString, int8_t> codes{{"empty", 0},
                                              {"WhiteMan", game.WhiteMan},
                                              {"BlackMan", game.BlackMan},
                                              {"WhiteKing", game.WhiteKing},
                                              {"BlackKing", game.BlackKing}};

        open.ClickBoard(square.toStdString(), Qt::MouseButton(button));

        TBoardState expected = before;
        expected[SquareCode(game, square.toStdString())] = codes.at(piece);
        QCOMPARE(open.Editor.Position(), expected);
        // The picture shows it, and the game is not touched.
        QImage picture;
        DrawPosition(picture, Skin(2), game, expected);
        QCOMPARE(Find<TBoardView>(open.Editor, "PaintBoard")->Picture(), picture);
        QCOMPARE(game.Position, before);
    }

    void lightSquareChangesNothing()
    {
        TOpenEditor open;
        const TBoardState before = open.Editor.Position();
        const qint64 picture = Find<TBoardView>(open.Editor, "PaintBoard")->Picture().cacheKey();
        QTest::mouseClick(
            Find<TBoardView>(open.Editor, "PaintBoard"), Qt::LeftButton, {},
            Find<TBoardView>(open.Editor, "PaintBoard")->CellRect({1, 0}).center());  // b1
        QCOMPARE(open.Editor.Position(), before);
        QCOMPARE(Find<TBoardView>(open.Editor, "PaintBoard")->Picture().cacheKey(), picture);
    }

    void clearEmptiesAllBytes()
    {
        TOpenEditor open;
        TBoardState position = open.Window->GameController().Game().Position;
        const TBoard& board = *open.Window->GameController().Game().Board;
        position[board.SideIndex] = 1;
        position[board.CounterIndex] = 7;
        open.Window->GameController().SetPosition(position);
        open.Editor.Open(Skin(2), open.Window->GameController().Game());
        Find<QPushButton>(open.Editor, "Clear")->click();
        QCOMPARE(open.Editor.Position(), TBoardState{});
        QCOMPARE(open.WorkPiece("c3"), int8_t(0));
    }

    // The side chosen is written with the edited squares; the king-move counter goes over as it
    // was at opening; a computer turn is stopped and the record starts again from the position.
    void handOverWithEachSide_data()
    {
        QTest::addColumn<bool>("white");
        QTest::addColumn<QStringList>("firstRow");
        QTest::newRow("White to move") << true << QStringList{"1", "", ""};
        QTest::newRow("Black to move") << false << QStringList{"1", "...", ""};
    }

    void handOverWithEachSide()
    {
        QFETCH(bool, white);
        QFETCH(QStringList, firstRow);
        TMessageBoxRecorder boxes;
        TOpenEditor open;
        TMain& window = *open.Window;
        StartRecordedGame(window);
        PutPosition(window, {{"c3", &TGame::WhiteMan}, {"f6", &TGame::BlackMan}}, 0, 5);
        window.GameController().ContinueGame(1, 1);
        QVERIFY(window.GameController().ComputerThinking());

        TModalAnswerer answer(AnswerDialogsOf<TCustomizeBoard>([&](TCustomizeBoard& editor) {
            open.ClickBoardOf(editor, "d4", Qt::LeftButton);
            open.ClickBoardOf(editor, "c3", Qt::MiddleButton);
            open.ClickBoardOf(editor, "e7", Qt::RightButton);
            (white ? Find<QPushButton>(editor, "WhiteMove")
                   : Find<QPushButton>(editor, "BlackMove"))
                ->click();
            return editor.result();
        }));
        TPlayersKept players;
        Find<QAction>(window, "CustomizeBoardItem")->trigger();

        QVERIFY(!window.GameController().ComputerThinking());
        const TGame& game = window.GameController().Game();
        QCOMPARE(PieceOn(window, "c3"), int8_t(0));
        QCOMPARE(PieceOn(window, "d4"), game.WhiteMan);
        QCOMPARE(PieceOn(window, "e7"), game.BlackMan);
        QCOMPARE(PieceOn(window, "f6"), game.BlackMan);
        QCOMPARE(game.Position[game.Board->SideIndex], int8_t(white ? 0 : 1));
        QCOMPARE(game.Position[game.Board->CounterIndex], int8_t(5));
        QCOMPARE(RecordOf(window)->RowCount(), 2);
        QCOMPARE(GridRow(window, 1), firstRow);
        QCOMPARE(BoardOf(window)->Picture(), [&] {
            QImage picture;
            DrawPosition(picture, BoardOf(window)->Skin(), game, game.Position);
            return picture;
        }());
        QVERIFY(boxes.Shown.empty());
    }

    // An empty board with Black to move: Black cannot move and loses at once.
    void clearThenBlackToMoveEndsTheGame()
    {
        TMessageBoxRecorder boxes;
        TOpenEditor open;
        TEmptyBoardBlackToMove editing;
        TPlayersKept players;
        Find<QAction>(*open.Window, "CustomizeBoardItem")->trigger();

        TBoardState empty;
        empty[open.Window->GameController().Game().Board->SideIndex] = 1;
        QCOMPARE(open.Window->GameController().Game().Position, empty);
        QCOMPARE(open.Window->GameController().LegalMoves().Count, 0);
        QCOMPARE(open.Window->GameController().TurnState(), tsNone);
        DeliverAnnouncements();
        QCOMPARE(boxes.Shown, (std::vector<TShownMessage>{
                                  {TMessageIcon::Warning, QString("Белые выиграли")}}));
    }

    // Whatever was painted, Cancel, Esc and the close box leave the game as it was.
    void cancelLeavesEverythingUntouched_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Отмена") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }

    void cancelLeavesEverythingUntouched()
    {
        QFETCH(int, how);
        TOpenEditor open;
        TMain& window = *open.Window;
        window.GameController().SetPlayers(PersonPlayer, 3);
        StartRecordedGame(window);
        ClickSquares(window, {"c3", "d4"});
        window.GameController().StopComputer();
        const TBoardState position = window.GameController().Game().Position;
        const auto history = window.GameController().HistoryCount();
        const QStringList row = GridRow(window, 1);

        TModalAnswerer answer(AnswerDialogsOf<TCustomizeBoard>([&](TCustomizeBoard& editor) {
            Find<QPushButton>(editor, "Clear")->click();
            open.ClickBoardOf(editor, "e5", Qt::LeftButton);
            if (how == 0)
                Find<QPushButton>(editor, "Cancel")->click();
            else if (how == 1)
                QTest::keyClick(&editor, Qt::Key_Escape);
            else
                editor.close();
            return editor.result();
        }));
        TPlayersAnswer players(PersonPlayer, 1);
        Find<QAction>(window, "CustomizeBoardItem")->trigger();
        QCOMPARE(players.Shown, 0);

        QCOMPARE(window.GameController().Game().Position, position);
        QCOMPARE(window.GameController().HistoryCount(), history);
        QCOMPARE(GridRow(window, 1), row);
        QCOMPARE(window.GameController().WhitePlayer(), PersonPlayer);
        QCOMPARE(window.GameController().BlackPlayer(), 3);
    }

    // "Установка позиции..." on the menu: the edited position with either side to move, the
    // record restarted, the players chosen as for Continue, and play going on from there.
    void setUpPositionCommand_data()
    {
        QTest::addColumn<bool>("white");
        QTest::addColumn<int>("blackPlayer");
        QTest::addColumn<QStringList>("firstRow");
        QTest::newRow("White to move, two persons") << true << 0 << QStringList{"1", "b2-a3", ""};
        QTest::newRow("Black to move, the computer") << false << 1 << QStringList{"1", "...", "h8-g7"};
    }

    void setUpPositionCommand()
    {
        QFETCH(bool, white);
        QFETCH(int, blackPlayer);
        QFETCH(QStringList, firstRow);
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        StartRecordedGame(*window);
        const int32_t history = window->GameController().HistoryCount();

        TModalAnswerer editing(AnswerDialogsOf<TCustomizeBoard>([&](TCustomizeBoard& editor) {
            Find<QPushButton>(editor, "Clear")->click();
            const auto click = [&](const char* square, Qt::MouseButton button) {
                const TSquarePos cell = SquareNamed(*window->GameController().Game().Board, square);
                QTest::mouseClick(Find<TBoardView>(editor, "PaintBoard"), button, {},
                                  Find<TBoardView>(editor, "PaintBoard")->CellRect(cell).center());
            };
            click("b2", Qt::LeftButton);
            click("h8", Qt::RightButton);  // with one move only
            (white ? Find<QPushButton>(editor, "WhiteMove")
                   : Find<QPushButton>(editor, "BlackMove"))
                ->click();
            return editor.result();
        }));
        TPlayersAnswer players(PersonPlayer, blackPlayer);
        Find<QAction>(*window, "CustomizeBoardItem")->trigger();
        QCOMPARE(players.Shown, 1);
        // The edited position joins the history, so that the take-back comes back to it.
        QCOMPARE(window->GameController().HistoryCount(), history + 1);

        if (white)
            ClickSquares(*window, {"b2", "a3"});
        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().TurnState(), tsPerson,
                                  ComputerTimeoutMs);
        QCOMPARE(GridRow(*window, 1), firstRow);
        QCOMPARE(PieceOn(*window, white ? "a3" : "g7"),
                 white ? window->GameController().Game().WhiteMan
                       : window->GameController().Game().BlackMan);
        QVERIFY(boxes.Shown.empty());
    }

    void clearAndBlackToMoveThroughTheMenu()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        TEmptyBoardBlackToMove editing;
        TPlayersAnswer players(PersonPlayer, PersonPlayer);
        Find<QAction>(*window, "CustomizeBoardItem")->trigger();

        DeliverAnnouncements();
        QCOMPARE(boxes.Shown, (std::vector<TShownMessage>{Warning("Белые выиграли")}));
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "...", ""}));
        ClickSquare(*window, "a1");
        QCOMPARE(window->GameController().SideToMove(), 1);
    }

    // A set-up position the side to move cannot move in: its result comes first, once, and then
    // the players dialog (a box over that dialog does not take the keyboard).
    void finishedSetUpShowsItsResultBeforeThePlayers_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        QTest::newRow("position editor") << QString() << QString("Белые выиграли");
        QTest::newRow("pasted") << QString("W:Wa1:Bb2,c3") << QString("Черные выиграли");
    }

    void finishedSetUpShowsItsResultBeforeThePlayers()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        TEmptyBoardBlackToMove editing;
        std::vector<TShownMessage> shownBeforePlayers;
        TModalAnswerer players(AnswerDialogsOf<TStartGame>([&](TStartGame& dialog) {
            shownBeforePlayers = boxes.Shown;
            dialog.reject();
            return dialog.result();
        }));
        if (pasted.isEmpty()) {
            Find<QAction>(*window, "CustomizeBoardItem")->trigger();
        } else {
            QGuiApplication::clipboard()->setText(pasted);
            Find<QAction>(*window, "PastePositionItem")->trigger();
        }

        const std::vector<TShownMessage> expected{{TMessageIcon::Warning, result}};
        QCOMPARE(shownBeforePlayers, expected);
        DeliverAnnouncements();
        QCOMPARE(boxes.Shown, expected);
    }

    void cancelThroughTheMenuAsksForNoPlayers()
    {
        auto window = OpenMainWindow();
        StartRecordedGame(*window);
        const TBoardState position = window->GameController().Game().Position;
        TModalAnswerer editing(AnswerDialogsOf<TCustomizeBoard>([](TCustomizeBoard& editor) {
            Find<QPushButton>(editor, "Clear")->click();
            Find<QPushButton>(editor, "Cancel")->click();
            return editor.result();
        }));
        TPlayersAnswer players(PersonPlayer, PersonPlayer);
        Find<QAction>(*window, "CustomizeBoardItem")->trigger();
        QCOMPARE(players.Shown, 0);
        QCOMPARE(window->GameController().Game().Position, position);
    }

    // The palette's choices are still in force at the next opening, and the next opening starts
    // from the game's position, not from what was painted and cancelled.
    void nextOpening()
    {
        TOpenEditor open;
        open.ClickPalette({20, 130});  // white king, left
        open.ClickPalette({60, 10});   // empty square, right
        open.ClickBoard("e5", Qt::LeftButton);
        open.Editor.reject();

        open.Editor.Open(Skin(1), open.Window->GameController().Game());
        QCOMPARE(open.Editor.ButtonChoice(Qt::LeftButton), int32_t(WhiteKingChoice));
        QCOMPARE(open.Editor.ButtonChoice(Qt::RightButton), int32_t(EmptyChoice));
        QCOMPARE(open.Editor.Position(), open.Window->GameController().Game().Position);
        open.ClickBoard("c3", Qt::RightButton);
        QCOMPARE(open.WorkPiece("c3"), int8_t(0));
        open.ClickBoard("e5", Qt::LeftButton);
        QCOMPARE(open.WorkPiece("e5"), open.Window->GameController().Game().WhiteKing);
    }
};

QTEST_MAIN(PositionEditorTests)
#include "PositionEditorTests.moc"
