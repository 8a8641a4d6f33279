// "Нумерация полей": the record, the hint, the analysis panel, the board and the clipboard in
// square numbers for the games whose players number their squares, and as always otherwise.
#include "AnalysisPanel.h"
#include "Fen.h"
#include "GameChoosers.h"
#include "MainWindowFixture.h"
#include "Movers.h"
#include "NumberedMoves.h"
#include "PdnReader.h"
#include "PdnSamples.h"
#include "PdnVariants.h"
#include "StandardGames.h"
#include "analysis/Search.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>

#include <functional>


namespace {

constexpr int International = 2;
constexpr int American = 3;

// The first game of a file, opened through the window's menu.
void OpenFirstGame(TMain& window, const QString& path)
{
    TModalAnswerer files(AnswerDialogsOf<QFileDialog>([path](QFileDialog& dialog) {
        dialog.selectFile(path);
        return int(QDialog::Accepted);
    }));
    TModalAnswerer chooser(AnswerDialogsOf<TGameChooser>([](TGameChooser&) { return int(QDialog::Accepted); }));
    Find<QAction>(window, "OpenGameItem")->trigger();
}

void UseStandardGame(TMain& window, int index)
{
    window.GameController().SetGame(CreateStandardGame(index));
    window.GameController().Game().OnChange();
}

QAction* NumberingItem(const TMain& window)
{
    return Find<QAction>(window, "NumberedSquaresItem");
}

QString CopiedPosition(TMain& window)
{
    Find<QAction>(window, "CopyPositionItem")->trigger();
    return QGuiApplication::clipboard()->text();
}

// How many pixels of the cell's top left corner, where a number goes, the screen has drawn over
// the picture.
int InkInCorner(const TMain& window, const TSquarePos& cell)
{
    TBoardView& board = *BoardOf(window);
    const QImage screen = board.grab().toImage().convertToFormat(board.Picture().format());
    const QRect corner = board.CellRect(cell).adjusted(0, 0, -board.TileWidth() / 2, -board.TileHeight() / 2);
    int ink = 0;
    for (int x = corner.left(); x <= corner.right(); ++x) {
        for (int y = corner.top(); y <= corner.bottom(); ++y)
            ink += screen.pixel(QPoint(x, y) + board.PictureOrigin()) != board.Picture().pixel(x, y);
    }
    return ink;
}

const QRegularExpression NumberedMove("^\\d+[-x]\\d+(x\\d+)*$");

}  // namespace

class NumberedSquaresTests : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Settings = UseEmptySettings();
    }

    void openedGamesShowTheirFilesOwnMoves_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("international") << "international/sijbrands-andreiko-1973.pdn";
        QTest::newRow("English") << "english/oca-2.0-sample.pdn";
    }

    void openedGamesShowTheirFilesOwnMoves()
    {
        QFETCH(QString, file);
        const std::filesystem::path folder = PdnSamplesFolder();
        if (folder.empty())
            QSKIP("the PDN samples folder is absent");
        const std::string path = (folder / file.toStdString()).string();
        std::string text;
        TMessage error;
        std::vector<TPdnGame> games;
        QVERIFY(ReadPdnFile(path, text, error) && ReadPdn(text, games, error));
        QStringList fileMoves;
        for (const std::string& move : games.front().Moves)
            fileMoves << QString::fromStdString(move);

        auto window = OpenTwoPersonWindow();
        OpenFirstGame(*window, QString::fromStdString(path));
        QVERIFY(NumberingItem(*window)->isEnabled());
        QCOMPARE(GridMoves(*window), fileMoves);

        // Off, the record names the squares as for every other game; on again, the numbers.
        NumberingItem(*window)->trigger();
        QStringList named;
        for (const THistoryEntry& entry : window->GameController().History())
            if (!entry.Path.Empty())
                named << QString::fromStdString(entry.MoveText.Str());
        QCOMPARE(GridMoves(*window), named);
        NumberingItem(*window)->trigger();
        QCOMPARE(GridMoves(*window), fileMoves);

        // A move played and taken back, in numbers too.
        window->GameController().PlayMove(0);
        QVERIFY(GridMoves(*window).constLast().contains(NumberedMove));
        QCOMPARE(GridMoves(*window).size(), fileMoves.size() + 1);
        QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(GridMoves(*window), fileMoves);
    }

    // Each recorded move is numbered once: a move played or taken back in a long game numbers
    // no other move again (a quiet one is written from its own squares, at no cost beside its
    // name), and what is kept stays right after moves taken back and played otherwise.
    void aNewPositionNumbersOnlyTheNewMove()
    {
        const std::filesystem::path folder = PdnSamplesFolder();
        if (folder.empty())
            QSKIP("the PDN samples folder is absent");
        auto window = OpenTwoPersonWindow();
        OpenFirstGame(*window, QString::fromStdString((folder / "international/sijbrands-andreiko-1973.pdn").string()));
        TGameController& controller = window->GameController();
        QVERIFY(controller.HistoryCount() > 40);
        const auto generationsOf = [](const std::function<void()>& act) {
            const int64_t before = GenerationsOnThisThread();
            act();
            return GenerationsOnThisThread() - before;
        };
        NumberingItem(*window)->trigger();
        const int64_t named = generationsOf([&] { controller.PlayMove(0); });
        const int64_t namedBack = generationsOf([&] { controller.TakeBack(); });
        NumberingItem(*window)->trigger();
        QVERIFY(!controller.LegalMoves().Paths[0].IsCapture());
        QCOMPARE(generationsOf([&] { controller.PlayMove(0); }), named);
        QCOMPARE(generationsOf([&] { controller.TakeBack(); }), namedBack);

        QVERIFY(controller.LegalMoves().Count > 1);
        controller.PlayMove(1);
        controller.PlayMove(0);
        QStringList fresh;
        for (const std::string& text : NumberedMoveTexts(controller.Game(), *PlayersNumbering(controller.Game()),
                                                         controller.RecordStart(), controller.RecordedMoves()))
            fresh << QString::fromStdString(text);
        QCOMPARE(GridMoves(*window), fresh);
    }

    void boardNumbersItsSquaresInPlaceOfTheEdgeNames()
    {
        auto window = OpenTwoPersonWindow();
        UseStandardGame(*window, International);
        const QSize plain = BoardOf(*window)->size();
        const TBoard& board = *window->GameController().Game().Board;
        // 1 is the top left dark square, b10; a light square gets nothing.
        const TSquarePos one = SquareNamed(board, "b10");
        QCOMPARE(PdnSquareToNumber(board, TPdnNumbering::FromTopLeft, PosToSquare(board, one)), 1);
        const TSquarePos light{0, 9};
        QCOMPARE(InkInCorner(*window, one), 0);

        Find<QAction>(*window, "CoordinatesItem")->trigger();
        QVERIFY(BoardOf(*window)->SquareNumbersShown());
        QCOMPARE(BoardOf(*window)->size(), plain);
        QVERIFY(InkInCorner(*window, one) > 0);
        QCOMPARE(InkInCorner(*window, light), 0);
        // The picture is the position's, whatever is written over it.
        QVERIFY(BoardShows(*window, window->GameController().Game().Position));

        NumberingItem(*window)->trigger();
        QVERIFY(!BoardOf(*window)->SquareNumbersShown());
        QVERIFY(BoardOf(*window)->size() != plain);
        NumberingItem(*window)->trigger();
        QCOMPARE(BoardOf(*window)->size(), plain);

        // The Russian game keeps its letters and figures along the edges.
        UseStandardGame(*window, 0);
        QVERIFY(!BoardOf(*window)->SquareNumbersShown());
        QVERIFY(!NumberingItem(*window)->isEnabled());
        QVERIFY(BoardOf(*window)->size() != BoardOf(*window)->Picture().size());
    }

    void clipboardFollowsTheFilesForm()
    {
        auto window = OpenTwoPersonWindow();
        UseStandardGame(*window, American);
        // English checkers calls the first mover Black, who holds 1 to 12.
        QCOMPARE(CopiedPosition(*window),
                 "B:W21,22,23,24,25,26,27,28,29,30,31,32:B1,2,3,4,5,6,7,8,9,10,11,12");
        NumberingItem(*window)->trigger();
        const TGame& game = window->GameController().Game();
        QCOMPARE(CopiedPosition(*window), QString::fromStdString(WriteFen(game, game.Position)));
        NumberingItem(*window)->trigger();

        UseStandardGame(*window, International);
        const TGame& international = window->GameController().Game();
        TModalAnswerer players(AnswerDialogsOf<TStartGame>([](TStartGame&) { return int(QDialog::Accepted); }));
        QGuiApplication::clipboard()->setText("B:W28,K33:B19");
        Find<QAction>(*window, "PastePositionItem")->trigger();
        QCOMPARE(PieceOn(*window, "g7"), international.BlackMan);
        QCOMPARE(PieceOn(*window, "e5"), international.WhiteMan);
        QCOMPARE(PieceOn(*window, "f4"), international.WhiteKing);
        QCOMPARE(window->GameController().SideToMove(), 1);
        QCOMPARE(CopiedPosition(*window), "B:W28,K33:B19");
        // Black's first move goes beside the "..." of the restarted record.
        window->GameController().PlayMove(0);
        QCOMPARE(GridRow(*window, 1).mid(0, 2), (QStringList{"1", "..."}));
        QVERIFY2(GridRow(*window, 1)[2].contains(QRegularExpression("^19-2[34]$")), qPrintable(GridRow(*window, 1)[2]));
    }

    void hintAndPanelLineInNumbers()
    {
        auto window = OpenTwoPersonWindow();
        UseStandardGame(*window, International);
        window->GameController().SetMasterLimits({.Nodes = 3000});
        QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!BoardOf(*window)->Marks(TBoardMark::Hint).empty(), ComputerTimeoutMs);
        const QString hint = window->statusBar()->currentMessage();
        QVERIFY2(hint.contains(QRegularExpression("^Подсказка: 3\\d-[23]\\d, ")), qPrintable(hint));

        Find<QAction>(*window, "AnalysisPanelItem")->trigger();
        QLabel* line = Find<QLabel>(*window, "LineValue");
        QTRY_VERIFY_WITH_TIMEOUT(!line->text().isEmpty(), ComputerTimeoutMs);
        const QStringList moves = line->text().remove(QChar(0x2060)).split(' ');
        for (const QString& move : moves)
            QVERIFY2(move.contains(NumberedMove), qPrintable(move));
        // Off, the line names the squares at once.
        NumberingItem(*window)->trigger();
        QVERIFY2(line->text().remove(QChar(0x2060)).contains(QRegularExpression("^[a-j]\\d+-[a-j]\\d+")),
                 qPrintable(line->text()));
    }

private:
    std::unique_ptr<QTemporaryDir> Settings;
};

QTEST_MAIN(NumberedSquaresTests)
#include "NumberedSquaresTests.moc"
