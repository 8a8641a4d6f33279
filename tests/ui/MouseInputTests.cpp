// Moves entered by clicking squares: the clicks pick out one legal move text by its first
// squares and its last square.
#include "MainWindowFixture.h"
#include "MoveMatching.h"

namespace {

void VerifySelection(const TMain& window, const char* path,
                     std::initializer_list<const char*> squares)
{
    QCOMPARE(window.SelectedPath, std::string(path));
    QCOMPARE(window.SelectedCount, static_cast<int32_t>(squares.size()));
    QCOMPARE(window.SelectedSquares, Squares(window, squares));
}

QStringList LegalTexts(TMain& window)
{
    window.Controller->RegenerateLegalMoves(true);
    const TMover& moves = window.Controller->LegalMoves();
    QStringList texts;
    for (int32_t i = 0; i < moves.Count; ++i)
        texts << QString::fromStdString(moves.Texts[static_cast<size_t>(i)].Str());
    texts.sort();
    return texts;
}

}  // namespace

class MouseInputTests : public QObject {
    Q_OBJECT

private slots:
    void quietMoveByItsTwoSquares()
    {
        auto window = OpenTwoPersonWindow();

        ClickSquare(*window, "d4");
        VerifySelection(*window, "", {});

        ClickSquare(*window, "c3");
        VerifySelection(*window, "c3-", {"c3"});
        QCOMPARE(window->Controller->TurnState(), tsPerson);

        ClickSquare(*window, "d4");
        VerifySelection(*window, "", {});
        QCOMPARE(PieceOn(*window, "c3"), 0);
        QCOMPARE(PieceOn(*window, "d4"), window->Controller->Game().WhiteMan);
        QCOMPARE(int(window->Controller->Game().Position[window->Controller->Game().Board->SideIndex]), 1);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", ""}));
        QCOMPARE(window->Controller->TurnState(), tsPerson);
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
        QCOMPARE(PieceOn(*window, "h4"), window->Controller->Game().WhiteMan);
    }

    void anotherMovablePieceStartsANewPath()
    {
        auto window = OpenTwoPersonWindow();
        ClickSquare(*window, "c3");
        ClickSquare(*window, "e3");
        VerifySelection(*window, "e3-", {"e3"});
        ClickSquare(*window, "c3");
        VerifySelection(*window, "c3-", {"c3"});
    }

    void clicksThatFitNoMoveChangeNothing()
    {
        auto window = OpenTwoPersonWindow();
        const TBoardState start = window->Controller->Game().Position;
        ClickSquare(*window, "c3");
        // An empty square no move of c3 reaches, a light square, an opponent's man, a blocked man.
        for (const char* square : {"e5", "d3", "b6", "b2"}) {
            ClickSquare(*window, square);
            VerifySelection(*window, "c3-", {"c3"});
        }
        QCOMPARE(window->Controller->Game().Position, start);
        QCOMPARE(window->Controller->HistoryCount(), 0);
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
        window->Controller->SetTurnState(static_cast<TTurnState>(turnState));
        ClickSquares(*window, {"c3", "d4"});
        VerifySelection(*window, "", {});
        QCOMPARE(PieceOn(*window, "c3"), window->Controller->Game().WhiteMan);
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
        VerifySelection(*window, "c3:", {"c3"});
        ClickSquare(*window, "c7");

        QCOMPARE(PieceOn(*window, "c7"), window->Controller->Game().WhiteMan);
        for (const char* square : {"c3", "d4", "d6"})
            QCOMPARE(PieceOn(*window, square), 0);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3:e5:c7", ""}));
    }

    void capturesPartingAtASquare_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("pathBeforeLast");
        QTest::addColumn<QString>("made");
        QTest::newRow("last square decides at once")
            << QStringList{"c3", "g7"} << "c3:" << "c3:e5:g7";
        QTest::newRow("through e5 to g7")
            << QStringList{"c3", "e5", "g7"} << "c3:e5:" << "c3:e5:g7";
        QTest::newRow("through e5 to c7")
            << QStringList{"c3", "e5", "c7"} << "c3:e5:" << "c3:e5:c7";
    }

    void capturesPartingAtASquare()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, pathBeforeLast);
        QFETCH(QString, made);
        auto window = OpenTwoPersonWindow();
        PutPosition(*window, {{"c3", &TGame::WhiteMan},
                              {"d4", &TGame::BlackMan},
                              {"d6", &TGame::BlackMan},
                              {"f6", &TGame::BlackMan}});
        QCOMPARE(LegalTexts(*window), (QStringList{"c3:e5:c7", "c3:e5:g7"}));

        for (qsizetype i = 0; i + 1 < clicks.size(); ++i)
            ClickSquare(*window, clicks[i].toStdString());
        QCOMPARE(QString::fromStdString(window->SelectedPath), pathBeforeLast);
        QCOMPARE(window->SelectedCount, int32_t(clicks.size() - 1));
        ClickSquare(*window, clicks.last().toStdString());

        QCOMPARE(GridRow(*window, 1), (QStringList{"1", made, ""}));
        QCOMPARE(window->SelectedCount, 0);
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
        VerifySelection(*window, "c3:", {"c3"});
        ClickSquare(*window, "a5");
        VerifySelection(*window, "c3:a5:", {"c3", "a5"});
        ClickSquare(*window, "c7");

        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3:a5:c7", ""}));
        QCOMPARE(PieceOn(*window, "b4"), 0);
        QCOMPARE(PieceOn(*window, "d4"), window->Controller->Game().BlackMan);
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
        VerifySelection(*window, "c9-", {"c9"});
        ClickSquare(*window, "b10");

        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c9-b10", ""}));
        QCOMPARE(PieceOn(*window, "b10"), window->Controller->Game().WhiteKing);
    }

    void lastSquareIsMatchedWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("square");
        QTest::addColumn<bool>("ends");
        QTest::newRow("quiet move") << "b2-a1" << "a1" << true;
        QTest::newRow("capture") << "c3:e5:c7" << "c7" << true;
        QTest::newRow("a10 is not a1") << "b9-a10" << "a1" << false;
        QTest::newRow("a1 is not a10") << "b2-a1" << "a10" << false;
        QTest::newRow("a tail of a name") << "c3:a10" << "10" << false;
        QTest::newRow("a whole text") << "a1" << "a1" << true;
        QTest::newRow("an empty text") << "" << "a1" << false;
        QTest::newRow("a first square only") << "c3-d4" << "c3" << false;
    }

    void lastSquareIsMatchedWhole()
    {
        QFETCH(QString, text);
        QFETCH(QString, square);
        QFETCH(bool, ends);
        QCOMPARE(EndsWithSquare(text.toStdString(), square.toStdString()), ends);
    }

    // A text cut at 99 characters no longer names its last square; the resulting position tells
    // where the piece stopped, also when a king came back to its start square.
    void stopSquareOfACutText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("square");
        QTest::addColumn<bool>("stops");
        const QString cut = QString("h4:f2:d4:f6:").leftJustified(TMoveText::MaxLength, 'x');
        QTest::newRow("whole text, back on h4") << "h4:f2:d4:f6:h4" << "h4" << "h4" << true;
        QTest::newRow("whole text, not f2") << "h4:f2:d4:f6:h4" << "h4" << "f2" << false;
        QTest::newRow("cut, back on h4") << cut << "h4" << "h4" << true;
        QTest::newRow("cut, not f2") << cut << "h4" << "f2" << false;
        QTest::newRow("cut, ends on b8") << cut << "b8" << "b8" << true;
        QTest::newRow("cut, not back on h4") << cut << "b8" << "h4" << false;
    }

    void stopSquareOfACutText()
    {
        QFETCH(QString, text);
        QFETCH(QString, stop);
        QFETCH(QString, square);
        QFETCH(bool, stops);
        auto game = CreateGame(CreateBoard(8, 8, 1), TGameRules{.LongMam = 0}, 2, 0);
        TBoardState before;
        before[SquareCode(*game, "h4")] = game->WhiteKing;
        for (const char* man : {"e3", "e5", "g3", "g5"})
            before[SquareCode(*game, man)] = game->BlackMan;
        TBoardState after;
        after[SquareCode(*game, stop.toStdString())] = game->WhiteKing;
        after[game->Board->SideIndex] = 1;
        QCOMPARE(MoveStopsOn(*game->Board, before, text.toStdString(), after,
                             SquareCode(*game, square.toStdString())),
                 stops);
    }

    void separatorComesFromTheFirstMove()
    {
        QCOMPARE(MoveSeparator("c3-d4"), '-');
        QCOMPARE(MoveSeparator("c3:e5"), ':');
    }
};

QTEST_MAIN(MouseInputTests)
#include "MouseInputTests.moc"
