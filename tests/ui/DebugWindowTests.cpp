// The debug window on its own: the list of legal moves and the check of their results, and
// playing a listed move.
#include "Controls.h"
#include "DebugUnit.h"
#include "MessageBoxes.h"
#include "StandardGames.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// A debug window over its own list, recording what it asks to play.
struct TDebugWindow {
    std::unique_ptr<TGame> Game = CreateStandardGame(0);
    std::unique_ptr<TMover> Moves = CreateMover(512, Game.get());
    TDebugForm Form;
    std::vector<TBoardState> Played;
    int Applied = 0;

    TDebugWindow()
    {
        QObject::connect(&Form, &TDebugForm::PlayRequested,
                         [this](const TBoardState& position) { Played.push_back(position); });
        QObject::connect(&Form, &TDebugForm::ApplyRequested, [this] { ++Applied; });
    }

    // What F5 does in the main window: the legal moves of the position, with texts.
    void ListMoves()
    {
        Moves->Count = 0;
        GenerateMoves(*Moves, Game->Position, true);
        Form.ShowMoves(*Moves);
    }

    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i < Find<QListWidget>(Form, "MoveList")->count(); ++i)
            lines << Find<QListWidget>(Form, "MoveList")->item(i)->text();
        return lines;
    }

    void SelectLine(int line) { Find<QListWidget>(Form, "MoveList")->setCurrentRow(line); }
};

}  // namespace

class DebugWindowTests : public QObject {
    Q_OBJECT

private slots:
    void asCreated()
    {
        TDebugWindow debug;
        QCOMPARE(debug.Form.windowTitle(), QString("DebugForm"));
        QCOMPARE(debug.Form.size(), QSize(220, 385));
        QCOMPARE(Find<QListWidget>(debug.Form, "MoveList")->size(), QSize(169, 257));
        QVERIFY(!debug.Form.isVisible());
        QVERIFY(!debug.Form.isModal());
        QVERIFY(!(debug.Form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(Find<QPushButton>(debug.Form, "Select")->text(), QString("Select"));
        QCOMPARE(Find<QPushButton>(debug.Form, "Apply")->text(), QString("Apply"));
    }

    void listsTheOpeningMovesInGenerationOrder()
    {
        TMessageBoxRecorder boxes;
        TDebugWindow debug;
        debug.ListMoves();
        QCOMPARE(debug.Lines(), (QStringList{"a3-b4", "c3-b4", "c3-d4", "e3-d4", "e3-f4", "g3-f4",
                                             "g3-h4"}));
        QVERIFY(boxes.Shown.empty());
        QVERIFY(debug.Form.isVisible());

        // A second listing replaces the first: Black's replies after a3-b4.
        debug.Game->Position = debug.Moves->Positions[0];
        debug.ListMoves();
        QCOMPARE(debug.Lines().size(), 7);
        QCOMPARE(debug.Lines().front(), QString("b6-a5"));
        QVERIFY(debug.Form.isVisible());
    }

    void positionWithoutMovesListsNothing()
    {
        TDebugWindow debug;
        TBoardState empty;
        debug.Game->Position = empty;
        debug.ListMoves();
        QVERIFY(debug.Lines().isEmpty());
        QVERIFY(debug.Form.isVisible());
    }

    void badSquareBytesRaiseOneBoxEach()
    {
        TMessageBoxRecorder boxes;
        TDebugWindow debug;
        TMover& moves = *debug.Moves;
        moves.Count = 0;
        GenerateMoves(moves, debug.Game->Position, true);
        QVERIFY(moves.Count >= 4);
        const TBoard& board = *debug.Game->Board;
        moves.Positions[0][5] = 3;
        moves.Positions[3][0] = 8;  // a king's code when kings do not fly, but here they do
        moves.Positions[3][board.SquareCount - 1] = -1;
        // The side and the counter bytes are not squares.
        moves.Positions[1][board.SideIndex] = 77;
        moves.Positions[2][board.CounterIndex] = 77;

        CheckMoveResults(moves, nullptr);
        const auto error = [](const char* text) {
            return TShownMessage{TMessageIcon::Error, QString::fromLatin1(text)};
        };
        QCOMPARE(boxes.Shown, (std::vector<TShownMessage>{error("Error #0"), error("Error #3"),
                                                          error("Error #3")}));
    }

    void selectPlaysTheSelectedLine()
    {
        TDebugWindow debug;
        debug.ListMoves();
        const std::vector<TBoardState> listed = debug.Moves->Positions;
        // The window keeps its own copy: the list it was shown is listed again as the board moves on.
        std::fill(debug.Moves->Positions.begin(), debug.Moves->Positions.end(), TBoardState{});
        // Nothing selected: nothing happens, by button, key or double click.
        Find<QPushButton>(debug.Form, "Select")->click();
        QTest::keyClick(&debug.Form, Qt::Key_Return);
        QTest::mouseDClick(Find<QListWidget>(debug.Form, "MoveList")->viewport(), Qt::LeftButton,
                           {}, QPoint(5, 200));
        QVERIFY(debug.Played.empty());

        debug.SelectLine(2);
        Find<QPushButton>(debug.Form, "Select")->click();
        // Another line of the same list: both come from the position the list was built for.
        debug.SelectLine(5);
        QTest::keyClick(Find<QListWidget>(debug.Form, "MoveList"), Qt::Key_Return);
        debug.SelectLine(6);
        const QRect line6 = Find<QListWidget>(debug.Form, "MoveList")->visualItemRect(Find<QListWidget>(debug.Form, "MoveList")->item(6));
        QTest::mouseDClick(Find<QListWidget>(debug.Form, "MoveList")->viewport(), Qt::LeftButton, {}, line6.center());
        QCOMPARE(debug.Played, (std::vector<TBoardState>{listed[2], listed[5], listed[6]}));
        QCOMPARE(debug.Lines().size(), 7);
    }

    void applyAsksForANewList()
    {
        TDebugWindow debug;
        Find<QPushButton>(debug.Form, "Apply")->click();
        QCOMPARE(debug.Applied, 1);
    }
};

QTEST_MAIN(DebugWindowTests)
#include "DebugWindowTests.moc"
