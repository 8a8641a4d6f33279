// Games on file and positions through the clipboard, driven through the window's menu with every
// dialog answered through the modal seam.
#include "GameChoosers.h"
#include "MainWindowFixture.h"
#include "ModalDialogs.h"
#include "QtTranslations.h"
#include "StartGames.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QDate>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>

namespace {

// Answers file dialogs with path, or cancels them when path is empty.
TModalSeam::TAnswer FileDialogAnswer(const QString& path)
{
    return AnswerDialogsOf<QFileDialog>([path](QFileDialog& dialog) {
        if (path.isEmpty())
            return int(QDialog::Rejected);
        dialog.selectFile(path);
        return int(QDialog::Accepted);
    });
}

void SaveGame(TMain& window, const QString& path)
{
    TModalAnswerer files(FileDialogAnswer(path));
    Find<QAction>(window, "SaveGameItem")->trigger();
}

void OpenGame(TMain& window, const QString& path)
{
    TModalAnswerer files(FileDialogAnswer(path));
    Find<QAction>(window, "OpenGameItem")->trigger();
}

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QList<QStringList> GridRows(const TMain& window)
{
    QList<QStringList> rows;
    for (int row = 1; row < RecordOf(window)->RowCount(); ++row)
        rows << GridRow(window, row);
    return rows;
}

// Everything of the game in progress that opening a file could change.
struct TGameSnapshot {
    int32_t Width;
    int32_t Height;
    int32_t A1Color;
    TGameRules Rules;
    TBoardState Position;
    std::vector<TBoardState> Positions;
    std::vector<std::string> Texts;
    QList<QStringList> Grid;
    TTurnState Turn;
    TBoardState RecordStart;
    bool TakeBack;

    explicit TGameSnapshot(const TMain& window)
    {
        const TGame& game = window.GameController().Game();
        Width = game.Board->Width;
        Height = game.Board->Height;
        A1Color = game.Board->A1Color;
        Rules = game.Rules();
        Position = game.Position;
        for (const THistoryEntry& entry : window.GameController().History()) {
            Positions.push_back(entry.Position);
            Texts.push_back(entry.MoveText.Str());
        }
        Grid = GridRows(window);
        Turn = window.GameController().TurnState();
        RecordStart = window.GameController().RecordStart();
        TakeBack = Find<QAction>(window, "BackMoveItem")->isEnabled();
    }
    friend bool operator==(const TGameSnapshot&, const TGameSnapshot&) = default;
};

// While alive, settings of the user's scope go to an empty folder of the test's own.
struct TOwnSettingsFolder {
    QTemporaryDir Folder;
    const QString Previous =
        QFileInfo(QSettings(QSettings::UserScope, "QtProject").fileName()).absolutePath();

    TOwnSettingsFolder()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder.path());
    }
    ~TOwnSettingsFolder()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Previous);
    }

    QStringList Files() const
    {
        QStringList files;
        QDirIterator it(Folder.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(Folder.path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }
};

// A game of two people with a capture each way and a quiet move after.
void PlayOpening(TMain& window)
{
    window.GameController().SetPlayers(PersonPlayer, PersonPlayer);
    StartRecordedGame(window);
    ClickSquares(window, {"c3", "d4", "f6", "e5", "d4", "f6", "g7", "e5", "b2", "c3"});
}

}  // namespace

class GameFilesTests : public QObject {
    Q_OBJECT

private slots:
    void noTwoCommandsShareAShortcut()
    {
        auto window = OpenMainWindow();
        // Every shortcut of the window, hidden menus and the window's own actions included.
        QList<QAction*> actions = window->actions();
        for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
            actions += menu->actions();
        std::map<QString, QString> owners;
        for (QAction* action : actions) {
            const QString keys = action->shortcut().toString();
            if (keys.isEmpty())
                continue;
            const auto [at, added] = owners.emplace(keys, action->objectName());
            QVERIFY2(added || at->second == action->objectName(),
                     qPrintable(keys + " is both " + at->second + " and " + action->objectName()));
        }
    }

    void savedGameOpensInANewWindowAndPlaysOn()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("партия.pdn");
        auto played = OpenMainWindow();
        PlayOpening(*played);
        SaveGame(*played, path);

        const QString text = ReadText(path);
        for (const char* line : {"[White \"Человек\"]", "[Black \"Человек\"]", "[Result \"*\"]",
                                 "[GameType \"25\"]", "1. c3-d4 f6-e5 2. d4:f6 g7:e5 3. b2-c3 *"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(text));
        QVERIFY(!text.contains("FEN"));

        auto reopened = OpenMainWindow();
        reopened->GameController().SetPlayers(PersonPlayer, PersonPlayer);
        UseGame(*reopened, 10, 10);
        OpenGame(*reopened, path);
        TGameSnapshot expected(*played);
        QVERIFY(TGameSnapshot(*reopened) == expected);
        QCOMPARE(GridRows(*reopened), (QList<QStringList>{{"1", "c3-d4", "f6-e5"},
                                                          {"2", "d4:f6", "g7:e5"},
                                                          {"3", "b2-c3", ""}}));
        QCOMPARE(reopened->GameController().TurnState(), tsPerson);

        Find<QAction>(*reopened, "BackMoveItem")->trigger();
        QCOMPARE(reopened->GameController().Game().Position,
                 expected.Positions[expected.Positions.size() - 2]);
        ClickSquares(*reopened, {"a3", "b4"});
        ClickSquares(*reopened, {"h6", "g5"});
        QCOMPARE(GridRow(*reopened, 3), (QStringList{"3", "a3-b4", "h6-g5"}));
    }

    void openedGameWaitsWhenTheComputerIsToMove()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("black.pdn");
        WriteBytes(path, "[GameType \"25\"]\n1. c3-d4 *\n");
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, 1);
        OpenGame(*window, path);
        QCOMPARE(window->GameController().SideToMove(), 1);
        QCOMPARE(window->GameController().TurnState(), tsNone);
        QVERIFY(!window->GameController().ComputerThinking());
        QVERIFY(Find<QAction>(*window, "BackMoveItem")->isEnabled());
    }

    void setUpPositionIsWrittenWithItsFen()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("setup.pdn");
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, PersonPlayer);
        PlayOpening(*window);
        // An earlier game stays in the history but is no part of the record from the set-up on.
        PutPosition(*window, {{"c1", &TGame::WhiteMan}, {"h8", &TGame::BlackKing}}, 1);
        window->GameController().SetUpPosition(window->GameController().Game().Position);
        window->GameController().ContinueGame(PersonPlayer, PersonPlayer);
        ClickSquares(*window, {"h8", "a1"});
        SaveGame(*window, path);

        const QString text = ReadText(path);
        QVERIFY2(text.contains("[FEN \"B:Wc1:BKh8\"]") && text.contains("1... h8-a1 *"),
                 qPrintable(text));

        auto reopened = OpenMainWindow();
        OpenGame(*reopened, path);
        QCOMPARE(GridRows(*reopened), (QList<QStringList>{{"1", "...", "h8-a1"}}));
        QCOMPARE(reopened->GameController().Game().Position,
                 window->GameController().Game().Position);
        QCOMPARE(reopened->GameController().HistoryCount(), 2);
        Find<QAction>(*reopened, "BackMoveItem")->trigger();
        QCOMPARE(PieceOn(*reopened, "h8"), reopened->GameController().Game().BlackKing);
        QVERIFY(!Find<QAction>(*reopened, "BackMoveItem")->isEnabled());
    }

    void resultIsWrittenWhileItHolds()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("result.pdn");
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, PersonPlayer);
        PutPosition(*window, {{"c3", &TGame::WhiteMan}, {"d4", &TGame::BlackMan}});
        TMessageBoxRecorder boxes;
        ClickSquares(*window, {"c3", "e5"});
        DeliverAnnouncements();
        QCOMPARE(boxes.Shown.size(), size_t(1));
        SaveGame(*window, path);
        QVERIFY(ReadText(path).contains("1. c3:e5 1-0"));

        // A result the file gives without the position showing it (a resignation) is kept until
        // the game goes on.
        WriteBytes(path, "[GameType \"25\"]\n[Result \"0-1\"]\n1. c3-d4 f6-e5 0-1\n");
        OpenGame(*window, path);
        SaveGame(*window, path);
        QVERIFY(ReadText(path).contains("1. c3-d4 f6-e5 0-1"));
        ClickSquares(*window, {"d4", "f6"});
        SaveGame(*window, path);
        QVERIFY(ReadText(path).contains("2. d4:f6 *"));
    }

    // An opened game names its players beside their colours (the first mover, an English file's
    // Black, beside "Белые") and is saved with its own tags, the result following the game. Once
    // a new game, other settings or a set-up position replace it, the program's own again.
    void openedGameKeepsItsTagsAndNamesItsPlayers()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("english.pdn");
        const QByteArray file = "[Event \"Кубок\"]\n[Site \"Москва\"]\n[Date \"1950.05.01\"]\n[Round \"3\"]\n"
                                "[White \"Второй\"]\n[Black \"Первый\"]\n[Result \"0-1\"]\n[Annotator \"А\"]\n"
                                "[GameType \"21\"]\n\n1. 11-15 23-19 0-1\n\n";
        const auto heads = [](const TMain& window) {
            return QStringList{RecordOf(window)->Cell(1, 0), RecordOf(window)->Cell(2, 0)};
        };
        const std::pair<const char*, std::function<void(TMain&)>> replacements[] = {
            {"new game", [](TMain& window) { window.GameController().NewGame(PersonPlayer, PersonPlayer); }},
            {"settings", [](TMain& window) { UseGame(window, 8, 8); }},
            {"set-up position",
             [](TMain& window) { window.GameController().SetUpPosition(window.GameController().Game().Position); }},
        };
        for (const auto& [way, replace] : replacements) {
            WriteBytes(path, file);
            auto window = OpenTwoPersonWindow();
            OpenGame(*window, path);
            QCOMPARE(heads(*window), (QStringList{"Белые: Первый", "Черные: Второй"}));
            QCOMPARE(RecordOf(*window)->horizontalHeaderItem(1)->toolTip(), QString("Белые: Первый"));
            SaveGame(*window, path);
            QCOMPARE(ReadText(path).toUtf8(), file);
            Find<QAction>(*window, "BackMoveItem")->trigger();
            SaveGame(*window, path);
            QCOMPARE(ReadText(path).toUtf8(), QByteArray(file).replace("0-1", "*").replace(" 23-19", ""));

            replace(*window);
            QVERIFY2(heads(*window) == (QStringList{"Белые", "Черные"}), way);
            SaveGame(*window, path);
            const QString text = ReadText(path);
            QVERIFY2(text.contains("[Event \"Зорвин\"]") && text.contains("[White \"Человек\"]") &&
                         text.contains(QDate::currentDate().toString("[Date \"yyyy.MM.dd\"]")) &&
                         !text.contains("Annotator"),
                     qPrintable(way + (": " + text)));
        }
    }

    // A capture whose text passes the record's 99 characters is saved whole and opens again: a
    // flying king through a lattice of men on 14x14.
    void aLongCaptureIsSavedWhole()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("lattice.pdn");
        auto window = OpenTwoPersonWindow();
        UseGame(*window, 14, 14);
        TGameController& controller = window->GameController();
        controller.SetUpPosition(FenPosition(controller.Game(), LatticeFen(14)));
        const TMover& moves = controller.LegalMoves();
        int32_t cut = 0;
        while (cut < moves.Count && moves.Texts[static_cast<size_t>(cut)].Length < TMoveText::MaxLength)
            ++cut;
        QVERIFY(cut < moves.Count);
        controller.PlayMove(cut);
        SaveGame(*window, path);

        auto reopened = OpenTwoPersonWindow();
        OpenGame(*reopened, path);
        QCOMPARE(reopened->GameController().Game().Position, controller.Game().Position);
        QCOMPARE(reopened->GameController().History().back().Path, controller.History().back().Path);
    }

    // A last position without a move decides the game; a file that says otherwise is told of.
    void aResultTheBoardContradictsIsNoted()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("contrary.pdn");
        WriteBytes(path, "[FEN \"W:Wc3:Bd4\"]\n[Result \"0-1\"]\n1. c3:e5 0-1\n");
        auto window = OpenTwoPersonWindow();
        TMessageBoxRecorder boxes;
        OpenGame(*window, path);
        const TShownMessage noted =
            Warning("В последней позиции нет хода у черных, выиграли белые; результат «0-1» из файла не принят.");
        QVERIFY(std::find(boxes.Shown.begin(), boxes.Shown.end(), noted) != boxes.Shown.end());
        QCOMPARE(window->GameController().Result(), TGameResult::WhiteWon);
    }

    void collectionLetsTheUserChooseAGame()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("collection.pdn");
        WriteBytes(path, "[White \"Анна\"][Black \"Борис\"][Event \"Кубок\"][Result \"1-0\"]\n"
                         "1. c3-d4 1-0\n\n"
                         "[White \"Вера\"][Black \"Глеб\"][Result \"*\"]\n1. a3-b4 b6-a5 *\n\n"
                         "[Result \"*\"]\n1. e3-f4 *\n\n"
                         "[GameType \"21\"][White \"Второй\"][Black \"Первый\"][Result \"1-0\"]\n1. 11-15 1-0\n");
        auto window = OpenMainWindow();
        PlayOpening(*window);
        const TGameSnapshot before(*window);

        QStringList listed;
        int offered = -1;
        const auto choose = [&](int row, int result) {
            return AnswerDialogsOf<TGameChooser>([&, row, result](TGameChooser& chooser) {
                listed.clear();
                for (int i = 0; i < Find<QListWidget>(chooser, "GameList")->count(); ++i)
                    listed << Find<QListWidget>(chooser, "GameList")->item(i)->text();
                offered = chooser.SelectedGame();
                Find<QListWidget>(chooser, "GameList")->setCurrentRow(row);
                return result;
            });
        };
        {
            TModalAnswerer chooser(choose(1, QDialog::Rejected));
            OpenGame(*window, path);
        }
        QVERIFY(TGameSnapshot(*window) == before);
        QCOMPARE(offered, 0);
        // The players in the order of the sides on the board: English files name the first mover
        // Black, and their "1-0" is a win of the White tag, listed second.
        QCOMPARE(listed, (QStringList{"1. Анна — Борис, Кубок, 1-0 (белые выиграли)", "2. Вера — Глеб, *",
                                      "3. *", "4. Первый — Второй, 1-0 (черные выиграли)"}));

        TModalAnswerer chooser(choose(1, QDialog::Accepted));
        OpenGame(*window, path);
        QCOMPARE(GridRows(*window), (QList<QStringList>{{"1", "a3-b4", "b6-a5"}}));
    }

    // The record of an opened game is filled before the window is laid out for its board: a
    // board of another height must still leave the last move in view.
    void openedGameShowsItsLastMove_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("from a taller board") << 10;
        QTest::newRow("from the tallest board") << 14;
        QTest::newRow("from the same board") << 8;
        QTest::newRow("from a shorter board") << 6;
    }

    void openedGameShowsItsLastMove()
    {
        QFETCH(int, size);
        QTemporaryDir folder;
        const QString path = folder.filePath("long.pdn");
        WriteBytes(path, "[GameType \"25\"]\n"
                         "1. c3-d4 d6-c5 2. b2-c3 e7-d6 3. c3-b4 b6-a5 4. d4:b6 a5:c3 5. d2:b4 a7:c5\n"
                         "6. b4-a5 f6-e5 7. a1-b2 g7-f6 8. b2-c3 h8-g7 9. c3-b4 e5-d4 10. g3-h4 f6-e5\n"
                         "11. e3-f4 e5:g3 12. h2:f4 g7-f6 13. c1-d2 d4-c3 14. f2-e3 f6-e5 15. g1-h2\n"
                         "e5:g3 16. h2:f4 d8-e7 17. f4-g5 h6:f4 18. e3:g5 c5-d4 19. d2-e3 d4:f2\n"
                         "20. e1:g3 c3-b2 21. a3:c1 c7-b6 22. a5:e5 e7-f6 23. e5:g7 f8:h2 *\n");
        auto window = OpenTwoPersonWindow();
        UseGame(*window, size, size);
        OpenGame(*window, path);
        QCOMPARE(RecordOf(*window)->RowCount(), 24);
        QCOMPARE(GridRow(*window, 23).mid(0, 2), (QStringList{"23", "e5:g7"}));
        VerifyLastRowInView(*window);
        QVERIFY(RecordOf(*window)->TopRow() > 1);
    }

    void badFilesLeaveTheGameAsItWas()
    {
        QTemporaryDir folder;
        const QByteArray tooLarge = QByteArray("[Event \"x\"]\n").repeated(300000);
        const QByteArray binary("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20);
        const struct {
            const char* Name;
            QByteArray Content;
            QString Reason;
        } cases[] = {
            {"empty.pdn", "", "В файле нет ни одной партии."},
            {"binary.pdn", binary, "Файл не текстовый: это не файл партий PDN."},
            {"large.pdn", tooLarge, "Файл больше 2 МБ: это не файл партий PDN."},
            {"illegal.pdn", "[GameType \"25\"]\n1. c3-d4 f6-e5 2. a1-b2 *",
             "Ход 2 «a1-b2»: такого хода нет в этой позиции."},
            {"fen.pdn", "[GameType \"25\"][SetUp \"1\"][FEN \"W:Wz9:B\"]\n*",
             "Неверная позиция FEN «W:Wz9:B»: неверное поле «z9»."},
            {"cut.pdn", "[Event \"x\"]\n[Black \"М", "Файл обрывается внутри тега."},
            {"gametype.pdn", "[GameType \"99\"]\n1. 32-28 *",
             "Ход 1 «32-28»: такого хода нет в этой позиции. Игра GameType «99» не поддерживается: тег "
             "пропущен, игра определена по записи ходов."},
        };
        auto window = OpenMainWindow();
        PlayOpening(*window);
        const TGameSnapshot before(*window);
        for (const auto& bad : cases) {
            const QString path = folder.filePath(bad.Name);
            WriteBytes(path, bad.Content);
            TMessageBoxRecorder boxes;
            OpenGame(*window, path);
            QCOMPARE(boxes.Shown.size(), size_t(1));
            QCOMPARE(boxes.Shown[0].Text, "Партию из файла «" + QString(bad.Name) +
                                              "» открыть нельзя. " + bad.Reason);
            QVERIFY2(TGameSnapshot(*window) == before, bad.Name);
        }

        TMessageBoxRecorder boxes;
        OpenGame(*window, folder.filePath("missing.pdn"));
        QCOMPARE(boxes.Shown.size(), size_t(1));
        QVERIFY(boxes.Shown[0].Text.contains("Не удалось прочитать файл"));
        OpenGame(*window, QString());
        QCOMPARE(boxes.Shown.size(), size_t(1));
        QVERIFY(TGameSnapshot(*window) == before);
    }

    void unknownGameTypeOpensTheGameWithAWarning()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("app.pdn");
        WriteBytes(path, "[Gametype \"100\"]\n1. 33-29 17-21 *\n");
        auto window = OpenMainWindow();
        TMessageBoxRecorder boxes;
        OpenGame(*window, path);
        QCOMPARE(boxes.Shown,
                 (std::vector<TShownMessage>{Warning("Игра GameType «100» не поддерживается: тег пропущен, "
                                                     "игра определена по записи ходов.")}));
        QCOMPARE(window->GameController().Game().Board->Width, 10);
        // International draughts, its squares numbered.
        QCOMPARE(GridRows(*window), (QList<QStringList>{{"1", "33-29", "17-21"}}));
    }

    void saveReportsAFileItCannotWrite()
    {
        QTemporaryDir folder;
        auto window = OpenMainWindow();
        PlayOpening(*window);
        TMessageBoxRecorder boxes;
        SaveGame(*window, folder.filePath("no-such-folder/game.pdn"));
        QCOMPARE(boxes.Shown, (std::vector<TShownMessage>{
                                  {TMessageIcon::Error, "Не удалось записать файл «game.pdn»."}}));
        SaveGame(*window, QString());
        QCOMPARE(boxes.Shown.size(), size_t(1));
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    void positionsGoThroughTheClipboard()
    {
        auto window = OpenMainWindow();
        PlayOpening(*window);
        Find<QAction>(*window, "CopyPositionItem")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "B:Wa1,c1,e1,g1,d2,f2,h2,a3,c3,e3,g3:Be5,b6,d6,h6,a7,c7,e7,b8,d8,f8,h8");

        // The players dialog follows, as after the position editor.
        int playersAsked = 0;
        TModalAnswerer players(AnswerDialogsOf<TStartGame>([&playersAsked](TStartGame&) {
            ++playersAsked;
            return int(QDialog::Accepted);
        }));
        QGuiApplication::clipboard()->setText("  B:WKc3:Bh8,Kb8\n");
        Find<QAction>(*window, "PastePositionItem")->trigger();
        const TGame& game = window->GameController().Game();
        QCOMPARE(PieceOn(*window, "c3"), game.WhiteKing);
        QCOMPARE(PieceOn(*window, "h8"), game.BlackMan);
        QCOMPARE(PieceOn(*window, "b8"), game.BlackKing);
        QCOMPARE(window->GameController().SideToMove(), 1);
        QCOMPARE(GridRows(*window), (QList<QStringList>{{"1", "...", ""}}));
        QCOMPARE(window->GameController().RecordStart(), game.Position);
        QCOMPARE(playersAsked, 1);

        const TGameSnapshot before(*window);
        TMessageBoxRecorder boxes;
        for (const char* text : {"", "W:Wc3:Bc3", "W:Wd3:B", "крокодил"}) {
            QGuiApplication::clipboard()->setText(text);
            Find<QAction>(*window, "PastePositionItem")->trigger();
        }
        QCOMPARE(boxes.Shown.size(), size_t(4));
        QCOMPARE(boxes.Shown[1].Text,
                 "В буфере обмена нет позиции для этой доски: поле «c3» занято дважды.");
        QVERIFY(TGameSnapshot(*window) == before);
    }
    void positionWithColumnKPastesBack()
    {
        auto window = OpenMainWindow();
        UseGame(*window, 12, 12);
        TModalAnswerer players(AnswerDialogsOf<TStartGame>([](TStartGame&) { return int(QDialog::Accepted); }));
        QGuiApplication::clipboard()->setText("W:Wa1,k1,Kk3:Bb12");
        Find<QAction>(*window, "PastePositionItem")->trigger();
        const TGame& game = window->GameController().Game();
        QCOMPARE(PieceOn(*window, "k1"), game.WhiteMan);
        QCOMPARE(PieceOn(*window, "k3"), game.WhiteKing);
        QCOMPARE(PieceOn(*window, "b12"), game.BlackMan);
        Find<QAction>(*window, "CopyPositionItem")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), "W:Wa1,k1,Kk3:Bb12");
    }

    // Between runs the program keeps its view options and the folder of the last game file, where
    // the next file dialog starts; Qt's file dialog keeps its own memory; nothing else is written.
    void anOpenedGameIsAtItsLastPositionReadyToStepBack()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("партия.pdn");
        WriteBytes(path, "[GameType \"25\"]\n1. c3-d4 f6-e5 2. d4:f6 *\n");
        auto window = OpenTwoPersonWindow();
        OpenGame(*window, path);
        const std::vector<THistoryEntry> history = window->GameController().History();
        QCOMPARE(history.size(), size_t{4});
        QCOMPARE(BoardOf(*window)->Marks(TBoardMark::LastMove), Squares(*window, {"d4", "f6"}));

        QTest::keyClick(BoardOf(*window), Qt::Key_Left);
        QCOMPARE(BoardOf(*window)->Marks(TBoardMark::LastMove), Squares(*window, {"f6", "e5"}));
        QTest::keyClick(BoardOf(*window), Qt::Key_Home);
        QVERIFY(BoardOf(*window)->Marks(TBoardMark::LastMove).empty());
        QCOMPARE(window->GameController().Game().Position, history.back().Position);
    }

    void onlyTheViewOptionsAndTheGameFolderAreKept()
    {
        const TOwnSettingsFolder settings;
        QTemporaryDir games;
        const QString path = games.filePath("партия.pdn");
        WriteBytes(path, "[GameType \"25\"]\n1. c3-d4 *\n");
        auto window = OpenTwoPersonWindow();
        Find<QAction>(*window, "CoordinatesItem")->trigger();
        OpenGame(*window, path);
        Find<QAction>(*window, "CoordinatesItem")->trigger();
        window.reset();

        QCOMPARE(settings.Files(), (QStringList{"QtProject.conf", "zorvin/zorvin.conf"}));
        const QSettings program(QSettings::UserScope, "zorvin", "zorvin");
        QCOMPARE(program.childGroups(), (QStringList{"files", "view"}));
        QCOMPARE(program.value("files/gameFolder").toString(), games.path());
        QCOMPARE(QSettings(QSettings::UserScope, "QtProject").childGroups(),
                 QStringList{"FileDialog"});

        // Qt's own last folder lasts only as long as the process: the next run starts in ours.
        const QTemporaryDir elsewhere;
        QFileDialog(nullptr, QString(), elsewhere.path()).close();
        auto next = OpenTwoPersonWindow();
        QString startedIn;
        TModalAnswerer files(AnswerDialogsOf<QFileDialog>([&startedIn](QFileDialog& dialog) {
            startedIn = dialog.directory().absolutePath();
            return int(QDialog::Rejected);
        }));
        Find<QAction>(*next, "OpenGameItem")->trigger();
        QCOMPARE(startedIn, games.path());
    }

    // Last: the translation stays installed for the rest of the process.
    void fileDialogSpeaksRussian()
    {
        QVERIFY(UseLanguage(TLanguage::Russian));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("Отмена"));
    }
};

QTEST_MAIN(GameFilesTests)
#include "GameFilesTests.moc"
