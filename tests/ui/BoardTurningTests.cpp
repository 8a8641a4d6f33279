// The board turned half round: every cell drawn, marked and clicked where the turned board has it,
// on every board size and both colours of a1; the main window, the position editor and the
// settings preview follow the option, and "Автоматически" puts a lone person's side at the bottom.
#include "BoardSet.h"
#include "BoardTurning.h"
#include "CustBoard.h"
#include "MainWindowFixture.h"
#include "ModalDialogs.h"
#include "ViewOptions.h"

#include <QMenu>

namespace {

QImage Drawn(const TMain& window, bool turned)
{
    QImage drawn;
    DrawPosition(drawn, BoardOf(window)->Skin(), window.GameController().Game(),
                 window.GameController().Game().Position, turned);
    return drawn;
}

}  // namespace

class BoardTurningTests : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Settings = UseEmptySettings();
    }

    void everyCellMapsBothWaysOnEveryBoard()
    {
        QImage skin;
        QVERIFY(LoadSkinImage(skin, 0, BuiltInSkinLocation));
        for (int32_t a1Color = 0; a1Color <= 1; ++a1Color) {
            for (int32_t width = 4; width <= 14; ++width) {
                for (int32_t height = 4; height <= 14; ++height) {
                    const auto game = CreateGame(CreateBoard(width, height, a1Color), {}, 1, 0);
                    SetupPosition(*game);
                    TBoardView plain;
                    plain.SetSkin(skin);
                    plain.DrawPosition(*game, game->Position);
                    TBoardView turned;
                    turned.SetSkin(skin);
                    turned.SetTurned(true);
                    turned.DrawPosition(*game, game->Position);
                    QCOMPARE(turned.Picture().size(), plain.Picture().size());
                    for (int32_t column = 0; column < width; ++column) {
                        for (int32_t row = 0; row < height; ++row) {
                            const TSquarePos cell{column, row};
                            const TSquarePos across{width - 1 - column, height - 1 - row};
                            QCOMPARE(TurnedCell(TurnedCell(cell, width, height, true), width,
                                                height, true),
                                     cell);
                            // Where the plain board has the cell across the centre.
                            const QRect rect = turned.CellRect(cell);
                            QCOMPARE(rect, plain.CellRect(across));
                            QCOMPARE(turned.CellAt(rect.center()), std::optional(cell));
                            QCOMPARE(turned.CellAt(rect.topLeft()), std::optional(cell));
                            QCOMPARE(turned.CellAt(rect.bottomRight()), std::optional(cell));
                            // The same tile as the plain board shows for it.
                            QCOMPARE(turned.Picture().copy(rect),
                                     plain.Picture().copy(plain.CellRect(cell)));
                        }
                    }
                    // a1 at the top right.
                    QCOMPARE(turned.CellRect({0, 0}).topRight(),
                             QPoint(turned.Picture().width() - 1, 0));
                }
            }
        }
    }

    void theOptionTurnsTheBoardAndItsClicksAndIsRemembered()
    {
        {
            auto window = OpenTwoPersonWindow();
            StartRecordedGame(*window);
            QCOMPARE(BoardOf(*window)->Picture(), Drawn(*window, false));
            QTest::keyClick(window.get(), Qt::Key_5, Qt::ControlModifier);
            QVERIFY(Find<QAction>(*window, "TurnBoardItem")->isChecked());
            QCOMPARE(BoardOf(*window)->Picture(), Drawn(*window, true));

            // Clicks find their squares on the turned board, and the marks follow.
            ClickSquares(*window, {"c3", "d4"});
            QCOMPARE(window->GameController().HistoryCount(), 2);
            QCOMPARE(BoardOf(*window)->Marks(TBoardMark::LastMove),
                     Squares(*window, {"c3", "d4"}));
            QCOMPARE(BoardOf(*window)->Picture(), Drawn(*window, true));
        }
        auto window = OpenTwoPersonWindow();
        QVERIFY(Find<QAction>(*window, "TurnBoardItem")->isChecked());
        QCOMPARE(BoardOf(*window)->Picture(), Drawn(*window, true));
        Find<QAction>(*window, "TurnBoardItem")->trigger();
        QCOMPARE(BoardOf(*window)->Picture(), Drawn(*window, false));
    }

    void automaticallyPutsALonePersonsSideAtTheBottom_data()
    {
        QTest::addColumn<int>("white");
        QTest::addColumn<int>("black");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("turned");
        QTest::newRow("person plays Black") << 1 << PersonPlayer << false << true;
        QTest::newRow("person plays White, turned by hand") << PersonPlayer << 1 << true << false;
        QTest::newRow("two persons") << PersonPlayer << PersonPlayer << true << true;
        QTest::newRow("two computers") << 1 << 1 << false << false;
    }

    void automaticallyPutsALonePersonsSideAtTheBottom()
    {
        QFETCH(int, white);
        QFETCH(int, black);
        QFETCH(bool, manual);
        QFETCH(bool, turned);
        QCOMPARE(BoardTurnedFor({.BoardTurned = manual, .AutoTurn = true},
                                white == PersonPlayer, black == PersonPlayer),
                 turned);
        QCOMPARE(BoardTurnedFor({.BoardTurned = manual, .AutoTurn = false},
                                white == PersonPlayer, black == PersonPlayer),
                 manual);

        TMessageBoxRecorder boxes;
        SaveViewOptions({.BoardTurned = manual, .AutoTurn = true});
        auto window = OpenMainWindow();
        window->GameController().NewGame(white, black);
        window->GameController().StopComputer();
        QCOMPARE(BoardOf(*window)->IsTurned(), turned);
        QCOMPARE(BoardOf(*window)->Picture(), Drawn(*window, turned));
    }

    void thePositionEditorAndTheSettingsPreviewFollow()
    {
        SaveViewOptions({.BoardTurned = true});
        auto window = OpenTwoPersonWindow();
        bool editorTurned = false;
        TModalAnswerer editor(AnswerDialogsOf<TCustomizeBoard>([&](TCustomizeBoard& dialog) {
            const TBoardView& board = *Find<TBoardView>(dialog, "PaintBoard");
            editorTurned = board.IsTurned() && board.Picture() == Drawn(*window, true);
            return int(QDialog::Rejected);
        }));
        Find<QAction>(*window, "CustomizeBoardItem")->trigger();
        QVERIFY(editorTurned);

        bool previewTurned = false;
        TModalAnswerer settings(AnswerDialogsOf<TBoardSettings>([&](TBoardSettings& dialog) {
            previewTurned = Find<TBoardView>(dialog, "PaintBox")->IsTurned();
            Find<QPushButton>(dialog, "Cancel")->click();
            return dialog.result();
        }));
        Find<QAction>(*window, "SettingsItem")->trigger();
        QVERIFY(previewTurned);
    }

private:
    std::unique_ptr<QTemporaryDir> Settings;
};

QTEST_MAIN(BoardTurningTests)
#include "BoardTurningTests.moc"
