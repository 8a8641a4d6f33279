// Moves entered by clicking squares: the clicks pick out one legal move by the first squares of
// its path and its last square.
#include "MainWindowFixture.h"
#include "MoveMatching.h"

namespace {

// The squares clicked so far are framed on the board, in order.
void VerifyFrames(const TMain& window, std::initializer_list<const char*> squares)
{
    QCOMPARE(BoardOf(window)->Frames(), Squares(window, squares));
}

QStringList LegalTexts(const TMain& window)
{
    const TMover& moves = window.GameController().LegalMoves();
    QStringList texts;
    for (int32_t i = 0; i < moves.Count; ++i)
        texts << QString::fromStdString(moves.Texts[static_cast<size_t>(i)].Str());
    texts.sort();
    return texts;
}

// The names of the framed squares, in order.
QStringList FramedNames(const TMain& window)
{
    QStringList names;
    for (const TSquarePos& cell : BoardOf(window)->Frames()) {
        TSquareName name;
        PosToNotation(*window.GameController().Game().Board, cell, name);
        names << QString::fromLatin1(name.View());
    }
    return names;
}

}  // namespace

class MouseInputTests : public QObject {
    Q_OBJECT

private slots:
    void quietMoveByItsTwoSquares()
    {
        auto window = OpenTwoPersonWindow();

        ClickSquare(*window, "d4");
        VerifyFrames(*window, {});

        ClickSquare(*window, "c3");
        VerifyFrames(*window, {"c3"});
        QCOMPARE(window->GameController().TurnState(), tsPerson);

        ClickSquare(*window, "d4");
        VerifyFrames(*window, {});
        QCOMPARE(PieceOn(*window, "c3"), 0);
        QCOMPARE(PieceOn(*window, "d4"), window->GameController().Game().WhiteMan);
        QCOMPARE(int(window->GameController().Game().Position[window->GameController().Game().Board->SideIndex]), 1);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", ""}));
        QCOMPARE(window->GameController().TurnState(), tsPerson);
    }

    void everyMouseButtonActsTheSame_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void everyMouseButtonActsTheSame()
    {
        QFETCH(Qt::MouseButton, button);
        auto window = OpenTwoPersonWindow();
        ClickSquare(*window, "g3", button);
        ClickSquare(*window, "h4", button);
        QCOMPARE(PieceOn(*window, "h4"), window->GameController().Game().WhiteMan);
    }

    void anotherMovablePieceStartsANewPath()
    {
        auto window = OpenTwoPersonWindow();
        ClickSquare(*window, "c3");
        ClickSquare(*window, "e3");
        VerifyFrames(*window, {"e3"});
        ClickSquare(*window, "c3");
        VerifyFrames(*window, {"c3"});
    }

    void clicksThatFitNoMoveChangeNothing()
    {
        auto window = OpenTwoPersonWindow();
        const TBoardState start = window->GameController().Game().Position;
        ClickSquare(*window, "c3");
        // An empty square no move of c3 reaches, a light square, an opponent's man, a blocked man.
        for (const char* square : {"e5", "d3", "b6", "b2"}) {
            ClickSquare(*window, square);
            VerifyFrames(*window, {"c3"});
        }
        QCOMPARE(window->GameController().Game().Position, start);
        QCOMPARE(window->GameController().HistoryCount(), 0);
    }

    void clicksAreIgnoredUnlessAPersonIsToMove_data()
    {
        QTest::addColumn<int>("turnState");
        QTest::newRow("computer") << int(tsComputer);
        QTest::newRow("none") << int(tsNone);
    }

    void clicksAreIgnoredUnlessAPersonIsToMove()
    {
        QFETCH(int, turnState);
        auto window = OpenTwoPersonWindow();
        window->GameController().SetTurnState(static_cast<TTurnState>(turnState));
        ClickSquares(*window, {"c3", "d4"});
        VerifyFrames(*window, {});
        QCOMPARE(PieceOn(*window, "c3"), window->GameController().Game().WhiteMan);
    }

    void captureByFirstAndLastSquare()
    {
        auto window = OpenTwoPersonWindow();
        PutPosition(*window, {{"c3", &TGame::WhiteMan},
                              {"d4", &TGame::BlackMan},
                              {"d6", &TGame::BlackMan},
                              {"h8", &TGame::BlackMan}});
        QCOMPARE(LegalTexts(*window), QStringList{"c3:e5:c7"});

        ClickSquare(*window, "c3");
        VerifyFrames(*window, {"c3"});
        ClickSquare(*window, "c7");

        QCOMPARE(PieceOn(*window, "c7"), window->GameController().Game().WhiteMan);
        for (const char* square : {"c3", "d4", "d6"})
            QCOMPARE(PieceOn(*window, square), 0);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3:e5:c7", ""}));
    }

    void capturesPartingAtASquare_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("framedBeforeLast");
        QTest::addColumn<QString>("made");
        QTest::newRow("last square decides at once")
            << QStringList{"c3", "g7"} << QStringList{"c3"} << "c3:e5:g7";
        QTest::newRow("through e5 to g7")
            << QStringList{"c3", "e5", "g7"} << QStringList{"c3", "e5"} << "c3:e5:g7";
        QTest::newRow("through e5 to c7")
            << QStringList{"c3", "e5", "c7"} << QStringList{"c3", "e5"} << "c3:e5:c7";
    }

    void capturesPartingAtASquare()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, framedBeforeLast);
        QFETCH(QString, made);
        auto window = OpenTwoPersonWindow();
        PutPosition(*window, {{"c3", &TGame::WhiteMan},
                              {"d4", &TGame::BlackMan},
                              {"d6", &TGame::BlackMan},
                              {"f6", &TGame::BlackMan}});
        QCOMPARE(LegalTexts(*window), (QStringList{"c3:e5:c7", "c3:e5:g7"}));

        for (qsizetype i = 0; i + 1 < clicks.size(); ++i)
            ClickSquare(*window, clicks[i].toStdString());
        QCOMPARE(FramedNames(*window), framedBeforeLast);
        ClickSquare(*window, clicks.last().toStdString());

        QCOMPARE(GridRow(*window, 1), (QStringList{"1", made, ""}));
        QVERIFY(BoardOf(*window)->Frames().empty());
    }

    void sameLastSquareNeedsTheRoute()
    {
        auto window = OpenTwoPersonWindow();
        TGameRules forwardOnly;
        forwardOnly.CanTakeDown = 0;
        UseGame(*window, 8, 8, forwardOnly);
        PutPosition(*window, {{"c3", &TGame::WhiteMan},
                              {"b4", &TGame::BlackMan},
                              {"d4", &TGame::BlackMan},
                              {"b6", &TGame::BlackMan},
                              {"d6", &TGame::BlackMan}});
        QCOMPARE(LegalTexts(*window), (QStringList{"c3:a5:c7", "c3:e5:c7"}));

        ClickSquares(*window, {"c3", "c7"});
        VerifyFrames(*window, {"c3"});
        ClickSquare(*window, "a5");
        VerifyFrames(*window, {"c3", "a5"});
        ClickSquare(*window, "c7");

        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3:a5:c7", ""}));
        QCOMPARE(PieceOn(*window, "b4"), 0);
        QCOMPARE(PieceOn(*window, "d4"), window->GameController().Game().BlackMan);
    }

    void threeCharacterNamesOnTenByTen()
    {
        auto window = OpenTwoPersonWindow();
        UseGame(*window, 10, 10);
        PutPosition(*window, {{"c9", &TGame::WhiteMan},
                              {"d10", &TGame::BlackMan},
                              {"j2", &TGame::BlackMan}});
        QCOMPARE(LegalTexts(*window), QStringList{"c9-b10"});

        ClickSquare(*window, "c9");
        VerifyFrames(*window, {"c9"});
        ClickSquare(*window, "b10");

        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c9-b10", ""}));
        QCOMPARE(PieceOn(*window, "b10"), window->GameController().Game().WhiteKing);
    }

    // Clicked squares match a path square by square: its first squares, then where it stops.
    void clickedSquaresMatchThePath_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<QString>("square");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("stops");
        const QStringList circle{"h4", "f2", "d4", "f6", "h4"};
        QTest::newRow("quiet move") << QStringList{"c3", "d4"} << QStringList{"c3"} << "d4" << true << true;
        QTest::newRow("not its start") << QStringList{"c3", "d4"} << QStringList{"c3"} << "c3" << true << false;
        QTest::newRow("another piece") << QStringList{"c3", "d4"} << QStringList{"e3"} << "d4" << false << false;
        QTest::newRow("back on its start") << circle << QStringList{"h4"} << "h4" << true << true;
        QTest::newRow("a turn is no stop") << circle << QStringList{"h4"} << "f2" << true << false;
        QTest::newRow("through f2") << circle << QStringList{"h4", "f2"} << "h4" << true << true;
        QTest::newRow("not through f6") << circle << QStringList{"h4", "f6"} << "h4" << false << false;
        QTest::newRow("every square clicked") << circle << circle << "h4" << false << false;
    }

    void clickedSquaresMatchThePath()
    {
        QFETCH(QStringList, path);
        QFETCH(QStringList, clicked);
        QFETCH(QString, square);
        QFETCH(bool, goesOn);
        QFETCH(bool, stops);
        auto game = CreateGame(CreateBoard(8, 8, 1), TGameRules{}, 2, 0);
        TMovePath movePath = QuietPath(*game, path[0].toStdString(), path[1].toStdString());
        for (qsizetype i = 2; i < path.size(); ++i)
            movePath.Stops[size_t(i - 1)] = uint8_t(SquareCode(*game, path[i].toStdString()));
        movePath.StopCount = uint8_t(path.size() - 1);
        std::vector<int32_t> codes;
        for (const QString& name : clicked)
            codes.push_back(SquareCode(*game, name.toStdString()));
        QCOMPARE(PathGoesOnFrom(movePath, codes), goesOn);
        QCOMPARE(PathStopsOn(movePath, codes, SquareCode(*game, square.toStdString())), stops);
    }
};

QTEST_MAIN(MouseInputTests)
#include "MouseInputTests.moc"
