// The "Вид" menu: the status bar, the marks on the board, the coordinates, the grid's tooltips,
// and the options remembered between runs in a settings file of the test's own.
#include "BoardMarks.h"
#include "CutTextTips.h"
#include "MainWindowFixture.h"
#include "StatusTexts.h"
#include "ViewOptions.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolTip>

#include <map>

namespace {

// The computer's replies vary, so the person plays whatever comes first.
void PlayFirstLegalMove(TMain& window)
{
    QVERIFY(window.GameController().LegalMoves().Count > 0);
    window.GameController().PlayMove(0);
}

QString Status(const TMain& window)
{
    return Find<QLabel>(window, "GameStatus")->text();
}

// The screen of the board view, where the marks are, in the picture's format.
QImage Screen(const TMain& window)
{
    return BoardOf(window)->grab().toImage().convertToFormat(BoardOf(window)->Picture().format());
}

// Every shortcut the window answers to, with the actions that carry it.
std::map<QString, QStringList> Shortcuts(const TMain& window)
{
    std::map<QString, QStringList> owners;
    QList<QAction*> actions = window.actions();
    for (const QAction* menu : window.menuBar()->actions()) {
        if (menu->menu())
            actions += menu->menu()->actions();
    }
    for (const QAction* action : actions) {
        if (!action->shortcut().isEmpty())
            owners[action->shortcut().toString()] << action->objectName();
    }
    for (auto& [key, names] : owners)
        names.removeDuplicates();
    return owners;
}

}  // namespace

class ViewOptionsTests : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from an empty settings file of its own.
    void init()
    {
        Settings = UseEmptySettings();
    }

    void viewMenuHoldsCheckItemsWithFreeShortcuts()
    {
        auto window = OpenMainWindow();
        const QList<QAction*> items = Find<QMenu>(*window, "ViewMenu")->actions();
        const QList<QAction*> expected{
            Find<QAction>(*window, "StatusBarItem"), Find<QAction>(*window, "LastMoveItem"),
            Find<QAction>(*window, "DestinationsItem"), Find<QAction>(*window, "CoordinatesItem"),
            Find<QAction>(*window, "TurnBoardItem"), Find<QAction>(*window, "AutoTurnItem"),
            Find<QAction>(*window, "ShowMovesItem"), Find<QAction>(*window, "NumberedSquaresItem")};
        // Then the language, a menu of its own.
        QCOMPARE(items, expected + QList<QAction*>{Find<QMenu>(*window, "LanguageMenu")->menuAction()});
        for (const QAction* item : expected) {
            QVERIFY(item->isCheckable());
            QVERIFY(!item->shortcut().isEmpty());
        }
        // Defaults: state of play and last move on, destinations and coordinates off.
        QVERIFY(Find<QAction>(*window, "StatusBarItem")->isChecked());
        QVERIFY(Find<QAction>(*window, "LastMoveItem")->isChecked());
        QVERIFY(!Find<QAction>(*window, "DestinationsItem")->isChecked());
        QVERIFY(!Find<QAction>(*window, "CoordinatesItem")->isChecked());
        QVERIFY(!Find<QAction>(*window, "TurnBoardItem")->isChecked());
        QVERIFY(!Find<QAction>(*window, "AutoTurnItem")->isChecked());
        QVERIFY(Find<QAction>(*window, "ShowMovesItem")->isChecked());
        // On, though the Russian game has no numbers to show.
        QVERIFY(Find<QAction>(*window, "NumberedSquaresItem")->isChecked());
        QVERIFY(!Find<QAction>(*window, "NumberedSquaresItem")->isEnabled());
        QVERIFY(window->statusBar()->isVisible());

        for (const auto& [key, owners] : Shortcuts(*window))
            QVERIFY2(owners.size() == 1, qPrintable(key + ": " + owners.join(", ")));
    }

    void everyOptionOffKeepsTheDesignedWindow_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("client");
        QTest::newRow("8x8, 32-pixel skin") << 2 << 8 << 8 << QSize(520, 276);
        QTest::newRow("14x14, 64-pixel skin") << 1 << 14 << 14 << QSize(1160, 916);
    }

    void everyOptionOffKeepsTheDesignedWindow()
    {
        QFETCH(int, skin);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, client);
        SaveViewOptions({.StatusBar = false, .LastMove = false, .Destinations = false,
                         .Coordinates = false, .ShowMoves = false});
        TMessageBoxRecorder boxes;
        auto window = OpenTwoPersonWindow();
        // A move would still be on its way, were it shown travelling.
        AnimationOf(*window)->SetStepTime(200);
        AnimationOf(*window)->SetClock([] { return int64_t{0}; });
        QImage skinBitmap;
        QVERIFY(LoadSkinImage(skinBitmap, skin, BuiltInSkinLocation));
        BoardOf(*window)->SetSkin(skinBitmap);
        UseGame(*window, width, height);
        StartRecordedGame(*window);
        ClickSquares(*window, {"c3", "d4"});

        QVERIFY(!window->statusBar()->isVisible());
        QCOMPARE(window->centralWidget()->size(), client);
        QCOMPARE(window->size(), client + QSize(0, window->menuBar()->height()));
        QCOMPARE(BoardOf(*window)->pos(), QPoint(10, 10));
        QCOMPARE(BoardOf(*window)->size(), BoardOf(*window)->Picture().size());
        // Nothing on the screen but the picture, which is the plain drawing of the position.
        QImage drawn;
        DrawPosition(drawn, skinBitmap, window->GameController().Game(),
                     window->GameController().Game().Position);
        QCOMPARE(BoardOf(*window)->Picture(), drawn);
        QCOMPARE(Screen(*window), drawn);

        // Each option of the marks changes the screen only: the picture stays the plain drawing.
        const std::vector<QAction*> marks{
            Find<QAction>(*window, "StatusBarItem"), Find<QAction>(*window, "LastMoveItem"),
            Find<QAction>(*window, "DestinationsItem"), Find<QAction>(*window, "CoordinatesItem")};
        for (QAction* item : marks)
            item->setChecked(true);
        QCOMPARE(BoardOf(*window)->Picture(), drawn);
        QVERIFY(window->size().height() > client.height() + window->menuBar()->height());
        for (QAction* item : marks)
            item->setChecked(false);
        QCOMPARE(window->size(), client + QSize(0, window->menuBar()->height()));
        QCOMPARE(Screen(*window), drawn);
    }

    void optionsRememberedAcrossWindows()
    {
        {
            auto window = OpenMainWindow();
            Find<QAction>(*window, "StatusBarItem")->trigger();
            Find<QAction>(*window, "DestinationsItem")->trigger();
            Find<QAction>(*window, "CoordinatesItem")->trigger();
        }
        auto window = OpenMainWindow();
        QVERIFY(!Find<QAction>(*window, "StatusBarItem")->isChecked());
        QVERIFY(Find<QAction>(*window, "LastMoveItem")->isChecked());
        QVERIFY(Find<QAction>(*window, "DestinationsItem")->isChecked());
        QVERIFY(Find<QAction>(*window, "CoordinatesItem")->isChecked());
        QVERIFY(!window->statusBar()->isVisible());
        QVERIFY(BoardOf(*window)->CoordinatesShown());

        // The file holds these options and nothing of the game.
        QSettings file(QSettings::UserScope, "zorvin", "zorvin");
        QVERIFY(file.fileName().startsWith(Settings->path()));
        QCOMPARE(file.allKeys(),
                 (QStringList{"view/autoTurn", "view/boardTurned", "view/coordinates",
                              "view/destinations", "view/lastMove", "view/numberedSquares",
                              "view/showMoves", "view/statusBar"}));
    }

    void statusFollowsTheGameAgainstTheComputer()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        QCOMPARE(Status(*window), QString("Ход белых"));

        ClickSquares(*window, {"c3", "d4"});
        QCOMPARE(Status(*window), QString("Компьютер думает…"));
        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().TurnState(), tsPerson,
                                  ComputerTimeoutMs);
        QCOMPARE(Status(*window), QString("Ход белых"));

        // Stopped while thinking: nobody is to move.
        PlayFirstLegalMove(*window);
        QCOMPARE(Status(*window), QString("Компьютер думает…"));
        Find<QAction>(*window, "GameStopItem")->trigger();
        QCOMPARE(Status(*window), QString("Игра остановлена"));

        // Taking back the person's move returns to the person's turn.
        Find<QAction>(*window, "BackMoveItem")->trigger();
        QCOMPARE(Status(*window), QString("Ход белых"));
        // The computer's reply taken back: halted until Continue.
        PlayFirstLegalMove(*window);
        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().TurnState(), tsPerson,
                                  ComputerTimeoutMs);
        Find<QAction>(*window, "BackMoveItem")->trigger();
        QCOMPARE(Status(*window), QString("Игра остановлена"));
        window->GameController().ContinueGame(PersonPlayer, PersonPlayer);
        QCOMPARE(Status(*window), QString("Ход черных"));
    }

    void statusShowsTheResult_data()
    {
        QTest::addColumn<int>("takeAllWin");
        QTest::addColumn<QString>("result");
        QTest::newRow("stuck side loses") << 1 << "Белые выиграли";
        QTest::newRow("stuck side wins") << 0 << "Черные выиграли";
    }

    void statusShowsTheResult()
    {
        QFETCH(int, takeAllWin);
        QFETCH(QString, result);
        TMessageBoxRecorder boxes;
        auto window = OpenTwoPersonWindow();
        TGameRules rules;
        rules.TakeAllWin = static_cast<uint8_t>(takeAllWin);
        UseGame(*window, 8, 8, rules);
        PutPosition(*window, {{"c3", &TGame::WhiteMan}, {"d4", &TGame::BlackMan}});
        window->GameController().SetTurnState(tsPerson);
        QCOMPARE(Status(*window), QString("Ход белых"));

        ClickSquares(*window, {"c3", "e5"});

        QCOMPARE(Status(*window), result);
    }

    void lastMoveMarksTheCapturePathAndFollowsTakeBack()
    {
        auto window = OpenTwoPersonWindow();
        PutPosition(*window, {{"c3", &TGame::WhiteMan},
                              {"d4", &TGame::BlackMan},
                              {"d6", &TGame::BlackMan},
                              {"h8", &TGame::BlackMan}});
        window->GameController().SetTurnState(tsPerson);
        QVERIFY(BoardOf(*window)->Marks(TBoardMark::LastMove).empty());

        ClickSquares(*window, {"c3", "c7"});
        const std::vector<TSquarePos> capture = Squares(*window, {"c3", "e5", "c7"});
        QCOMPARE(BoardOf(*window)->Marks(TBoardMark::LastMove), capture);
        ClickSquares(*window, {"h8", "g7"});
        QCOMPARE(BoardOf(*window)->Marks(TBoardMark::LastMove), Squares(*window, {"h8", "g7"}));

        Find<QAction>(*window, "BackMoveItem")->trigger();
        QCOMPARE(BoardOf(*window)->Marks(TBoardMark::LastMove), capture);
        // A position put on the board is no recorded move.
        PutPosition(*window, {{"c3", &TGame::WhiteMan}, {"h8", &TGame::BlackMan}});
        QVERIFY(BoardOf(*window)->Marks(TBoardMark::LastMove).empty());

        window->GameController().TakeBack();  // nothing left to take back: the mark stays off
        Find<QAction>(*window, "LastMoveItem")->setChecked(false);
        ClickSquares(*window, {"c3", "d4"});
        QVERIFY(BoardOf(*window)->Marks(TBoardMark::LastMove).empty());
    }

    // The mark must never pass for a selection frame: on every skin the marked pixels keep well
    // away from the frames' green.
    void lastMoveColourIsNoGreenOnEverySkin()
    {
        auto window = OpenTwoPersonWindow();
        StartRecordedGame(*window);
        for (int32_t skin = 0; skin <= LastSkinListed(*window); ++skin) {
            QImage skinBitmap;
            QVERIFY(LoadSkinImage(skinBitmap, skin, BuiltInSkinLocation));
            BoardOf(*window)->SetSkin(skinBitmap);
            window->GameController().TakeBack();
            StartRecordedGame(*window);
            ClickSquares(*window, {"c3", "d4"});
            const QRect empty = BoardOf(*window)->CellRect(Squares(*window, {"c3"})[0]);
            const QColor marked = Screen(*window).pixelColor(empty.center());
            const QColor plain = BoardOf(*window)->Picture().pixelColor(empty.center());
            QVERIFY2(marked != plain, qPrintable(QString("skin %1").arg(skin)));
            const int hue = marked.hslHue();
            const int fromGreen = std::abs(hue - QColor(0, 128, 0).hslHue());
            QVERIFY2(hue < 0 || std::min(fromGreen, 360 - fromGreen) > 45,
                     qPrintable(QString("skin %1: hue %2").arg(skin).arg(hue)));
        }
    }

    void destinationsOfAnAmbiguousCapture()
    {
        SaveViewOptions({.Destinations = true});
        auto window = OpenTwoPersonWindow();
        TGameRules forwardOnly;
        forwardOnly.CanTakeDown = 0;
        UseGame(*window, 8, 8, forwardOnly);
        PutPosition(*window, {{"c3", &TGame::WhiteMan},
                              {"e3", &TGame::WhiteMan},
                              {"b4", &TGame::BlackMan},
                              {"d4", &TGame::BlackMan},
                              {"b6", &TGame::BlackMan},
                              {"d6", &TGame::BlackMan}});
        window->GameController().SetTurnState(tsPerson);

        ClickSquare(*window, "c3");
        QCOMPARE(BoardOf(*window)->Marks(TBoardMark::Destination), Squares(*window, {"c7"}));
        QCOMPARE(BoardOf(*window)->Marks(TBoardMark::RouteStep), Squares(*window, {"e5", "a5"}));
        ClickSquare(*window, "e5");
        QCOMPARE(BoardOf(*window)->Marks(TBoardMark::Destination), Squares(*window, {"c7"}));
        QVERIFY(BoardOf(*window)->Marks(TBoardMark::RouteStep).empty());
        // The marks are screen-only: the picture is the drawing of the position.
        QImage drawn;
        DrawPosition(drawn, BoardOf(*window)->Skin(), window->GameController().Game(),
                     window->GameController().Game().Position);
        QCOMPARE(BoardOf(*window)->Picture(), drawn);
        QVERIFY(Screen(*window) != drawn);

        ClickSquare(*window, "c7");
        QVERIFY(BoardOf(*window)->Marks(TBoardMark::Destination).empty());
    }

    void quietDestinationsAndTheOptionOff()
    {
        SaveViewOptions({.Destinations = true});
        auto window = OpenTwoPersonWindow();
        ClickSquare(*window, "c3");
        QCOMPARE(BoardOf(*window)->Marks(TBoardMark::Destination), Squares(*window, {"b4", "d4"}));
        ClickSquare(*window, "a3");
        QCOMPARE(BoardOf(*window)->Marks(TBoardMark::Destination), Squares(*window, {"b4"}));
        Find<QAction>(*window, "DestinationsItem")->trigger();
        QVERIFY(BoardOf(*window)->Marks(TBoardMark::Destination).empty());
    }

    void clickOnAPieceThatMayNotMoveShowsTheCompulsoryCaptures_data()
    {
        QTest::addColumn<bool>("destinations");
        QTest::newRow("option on") << true;
        QTest::newRow("option off") << false;
    }

    void clickOnAPieceThatMayNotMoveShowsTheCompulsoryCaptures()
    {
        QFETCH(bool, destinations);
        SaveViewOptions({.Destinations = destinations});
        auto window = OpenTwoPersonWindow();
        window->SetMustCaptureMarkTime(0);
        PutPosition(*window, {{"c3", &TGame::WhiteMan},
                              {"a3", &TGame::WhiteMan},
                              {"g3", &TGame::WhiteMan},
                              {"d4", &TGame::BlackMan},
                              {"f4", &TGame::BlackMan}});
        window->GameController().SetTurnState(tsPerson);

        ClickSquare(*window, "a3");
        if (!destinations) {
            QVERIFY(BoardOf(*window)->Marks(TBoardMark::MustCapture).empty());
            QVERIFY(window->statusBar()->currentMessage().isEmpty());
            return;
        }
        QCOMPARE(BoardOf(*window)->Marks(TBoardMark::MustCapture), Squares(*window, {"c3", "g3"}));
        QCOMPARE(window->statusBar()->currentMessage(), CaptureRequiredText());
        // The marks go when their time is up, here at the next turn of the event loop.
        QCoreApplication::processEvents();
        QVERIFY(BoardOf(*window)->Marks(TBoardMark::MustCapture).empty());
        // An opponent's piece or an empty square says nothing.
        ClickSquares(*window, {"d4", "e5"});
        QVERIFY(BoardOf(*window)->Marks(TBoardMark::MustCapture).empty());
    }

    void coordinatesUseTheBoardsNames_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("a1Color");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("ranks");
        QTest::addColumn<QString>("dark");
        QTest::newRow("8x8, a1 dark")
            << 8 << 1 << QString("a b c d e f g h").split(' ')
            << QString("1 2 3 4 5 6 7 8").split(' ') << "c3";
        QTest::newRow("14x14, a1 light")
            << 14 << 0 << QString("a b c d e f g h i j k l m n").split(' ')
            << QString("1 2 3 4 5 6 7 8 9 10 11 12 13 14").split(' ') << "n14";
    }

    void coordinatesUseTheBoardsNames()
    {
        QFETCH(int, side);
        QFETCH(int, a1Color);
        QFETCH(QStringList, files);
        QFETCH(QStringList, ranks);
        QFETCH(QString, dark);
        auto window = OpenTwoPersonWindow();
        UseGame(*window, side, side, {}, a1Color);
        const TBoard& board = *window->GameController().Game().Board;
        const std::vector<QString> fileNames = FileNames(board);
        const std::vector<QString> rankNames = RankNames(board);
        QCOMPARE(QStringList(fileNames.begin(), fileNames.end()), files);
        QCOMPARE(QStringList(rankNames.begin(), rankNames.end()), ranks);

        const QSize plainWindow = window->size();
        const QSize picture = BoardOf(*window)->Picture().size();
        Find<QAction>(*window, "CoordinatesItem")->trigger();
        const QSize margins = CoordinateMargins(BoardOf(*window)->fontMetrics());
        QCOMPARE(BoardOf(*window)->size(), picture + margins);
        QCOMPARE(window->size(), plainWindow + margins);
        QCOMPARE(BoardOf(*window)->Picture().size(), picture);

        // The letters and numbers are drawn in the strips...
        const QImage screen = Screen(*window);
        const QColor background = BoardOf(*window)->palette().window().color();
        const QRect aFile(margins.width(), picture.height(), BoardOf(*window)->TileWidth(),
                          margins.height());
        int inked = 0;
        for (int x = aFile.left(); x <= aFile.right(); ++x) {
            for (int y = aFile.top(); y <= aFile.bottom(); ++y)
                inked += screen.pixelColor(x, y) != background;
        }
        QVERIFY(inked > 0);
        // ...and points of the view still find their squares.
        const TSquarePos cell = SquareNamed(board, dark.toStdString());
        QVERIFY(IsPlayable(board, cell));
        QCOMPARE(BoardOf(*window)->CellAt(BoardOf(*window)->CellRect(cell).center() +
                                          BoardOf(*window)->PictureOrigin()),
                 std::optional<TSquarePos>(cell));

        Find<QAction>(*window, "CoordinatesItem")->trigger();
        QCOMPARE(window->size(), plainWindow);
    }

    void cutOffMoveTextsGetATooltip()
    {
        auto window = OpenMainWindow();
        const QString longCapture = "a1:c3:e5:g7:e9:c11:a13";
        RecordOf(*window)->SetCell(1, 1, "c3-d4");
        RecordOf(*window)->SetCell(2, 1, longCapture);
        QTableWidgetItem* shortCell = RecordOf(*window)->item(0, 1);
        QTableWidgetItem* longCell = RecordOf(*window)->item(0, 2);
        QVERIFY(!CellCutsOff(*RecordOf(*window), *shortCell));
        QVERIFY(CellCutsOff(*RecordOf(*window), *longCell));

        QWidget* viewport = RecordOf(*window)->viewport();
        const QPoint at = RecordOf(*window)->visualItemRect(longCell).center();
        QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &help);
        QTRY_COMPARE(QToolTip::text(), longCapture);

        const QPoint shortAt = RecordOf(*window)->visualItemRect(shortCell).center();
        QHelpEvent noHelp(QEvent::ToolTip, shortAt, viewport->mapToGlobal(shortAt));
        QApplication::sendEvent(viewport, &noHelp);
        QTRY_VERIFY(QToolTip::text().isEmpty() || !QToolTip::isVisible());
    }

private:
    std::unique_ptr<QTemporaryDir> Settings;
};

QTEST_MAIN(ViewOptionsTests)
#include "ViewOptionsTests.moc"
