// The main window as it opens: its game, menu, layout for each skin and board, and start-up
// without enough skins.
#include "HelpViewer.h"
#include "MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QStatusBar>
#include <QSignalSpy>
#include <QTemporaryDir>

class MainWindowTests : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheRussianStartingPosition()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();

        const TGame& game = window->GameController().Game();
        QCOMPARE(game.Board->Width, 8);
        QCOMPARE(game.Board->Height, 8);
        QVERIFY(IsPlayable(*game.Board, {0, 0}));
        QCOMPARE(game.Rules(), TGameRules{});
        int whiteMen = 0;
        int blackMen = 0;
        for (int32_t square = 0; square < game.Board->SquareCount; ++square) {
            whiteMen += game.Position[square] == game.WhiteMan;
            blackMen += game.Position[square] == game.BlackMan;
        }
        QCOMPARE(whiteMen, 12);
        QCOMPARE(blackMen, 12);
        QCOMPARE(int(game.Position[game.Board->SideIndex]), 0);
        QCOMPARE(window->GameController().LegalMoves().Count, 7);

        QCOMPARE(window->GameController().TurnState(), tsPerson);
        QCOMPARE(window->GameController().WhitePlayer(), PersonPlayer);
        QCOMPARE(window->GameController().BlackPlayer(), 1);
        QVERIFY(!window->GameController().ComputerThinking());
        QCOMPARE(window->GameController().HistoryCount(), 0);
        QVERIFY(!Find<QAction>(*window, "BackMoveItem")->isEnabled());

        QCOMPARE(RecordOf(*window)->RowCount(), 2);
        QCOMPARE(GridRow(*window, 0), (QStringList{"№", "Белые", "Черные"}));
        QCOMPARE(GridRow(*window, 1), (QStringList{"", "", ""}));

        QCOMPARE(LastSkinListed(*window), 2);
        QCOMPARE(BoardOf(*window)->Skin().size(), QSize(192, 32));
        QCOMPARE(window->windowTitle(), QString("Зорвин"));
        QCOMPARE(window->pos(), QPoint(0, 0));
        QVERIFY(boxes.Shown.empty());
    }

    void aWindowNotYetShownTakesNoTurn()
    {
        const std::unique_ptr<TMain> window = TMain::Create();
        QCOMPARE(window->GameController().TurnState(), tsNone);
        QCOMPARE(window->GameController().BlackPlayer(), PersonPlayer);
        window->show();
        QCOMPARE(window->GameController().TurnState(), tsPerson);
        QCOMPARE(window->GameController().BlackPlayer(), 1);
        window->hide();
        window->GameController().SetTurnState(tsNone);
        window->show();
        QCOMPARE(window->GameController().TurnState(), tsNone);
    }

    void menuHasEveryItem_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("shortcuts");

        QTest::newRow("Игра") << "GameMenu"
                              << QStringList{"NewItem", "ContinueItem", "FilesSeparator",
                                             "OpenGameItem", "SaveGameItem", "N4",
                                             "CustomizeBoardItem", "CopyPositionItem",
                                             "PastePositionItem", "BackMoveItem", "ContinueHereItem",
                                             "GameStopItem",
                                             "N2", "OptionsItem", "SettingsItem", "N1", "ExitItem"}
                              << QStringList{"&Новая...", "&Продолжение...", "",
                                             "Открыть партию...", "Сохранить партию...", "",
                                             "Установка по&зиции...", "Копировать позицию",
                                             "Вставить позицию", "&Вернуть ход",
                                             "Продолжить с этой позиции", "&Остановить игру", "", "Вид &доски...",
                                             "&Установки игры...", "", "В&ыход"}
                              << QStringList{"Ctrl+N", "Ctrl+C", "", "F3", "F2", "", "Ctrl+U",
                                             "Ctrl+Shift+C", "Ctrl+Shift+V", "Ctrl+B", "", "Ctrl+T",
                                             "", "Ctrl+O", "Ctrl+S", "", "Alt+X"};
        QTest::newRow("Debug") << "Debug1" << QStringList{"GetPossibleMove1", "DoMove1"}
                               << QStringList{"Get Possible Move", "DoMove"}
                               << QStringList{"F5", "F6"};
        QTest::newRow("Анализ") << "AnalysisMenu"
                                << QStringList{"HintItem", "HurryItem", "MasterTimeItem", "SearchThreadsItem",
                                               "AnalysisPanelItem", "GameAnalysisItem"}
                                << QStringList{"&Подсказка", "&Ходи сейчас", "&Время хода мастера...",
                                               "&Потоки поиска", "&Анализ позиции", "Анализ &партии"}
                                << QStringList{"Ctrl+H", "Space", "", "", "Ctrl+Shift+A", ""};
        QTest::newRow("Анализ партии")
            << "GameAnalysisMenu"
            << QStringList{"QuickGameAnalysisItem", "NormalGameAnalysisItem", "DeepGameAnalysisItem",
                           "MasterGameAnalysisItem", "GameAnalysisSeparator", "GameAnalysisPanelItem"}
            << QStringList{"&Быстро (0,2 с на позицию)", "&Обычно (1 с на позицию)", "&Глубоко (5 с на позицию)",
                           "&Время хода мастера на позицию", "", "&График партии"}
            << QStringList{"", "", "", "", "", ""};
        QTest::newRow("?") << "HelpMenu" << QStringList{"ContextItem", "N3", "AboutItem"}
                           << QStringList{"&Контекстная", "", "&Об авторах..."}
                           << QStringList{"F1", "", ""};
    }

    void menuHasEveryItem()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, shortcuts);
        auto window = OpenMainWindow();

        auto* submenu = window->findChild<QMenu*>(menu);
        QVERIFY(submenu);
        const QList<QAction*> actions = submenu->actions();
        QCOMPARE(actions.size(), items.size());
        for (qsizetype i = 0; i < actions.size(); ++i) {
            QCOMPARE(actions[i]->objectName(), items[i]);
            QCOMPARE(actions[i]->isSeparator(), captions[i].isEmpty());
            if (!actions[i]->isSeparator())
                QCOMPARE(actions[i]->text(), captions[i]);
            QCOMPARE(actions[i]->shortcut().toString(QKeySequence::PortableText), shortcuts[i]);
            // Nothing to take back, no earlier position shown, no master thinking.
            const QStringList disabled{"BackMoveItem", "ContinueHereItem", "HurryItem"};
            QCOMPARE(actions[i]->isEnabled(), !disabled.contains(items[i]));
        }
    }

    void menuBarShowsGameViewAnalysisAndHelpButHidesDebug()
    {
        auto window = OpenMainWindow();
        const QList<QAction*> bar = window->menuBar()->actions();
        QCOMPARE(bar.size(), 5);
        QCOMPARE(bar[0], Find<QMenu>(*window, "GameMenu")->menuAction());
        QCOMPARE(bar[0]->text(), QString("Игра"));
        QCOMPARE(bar[1], Find<QMenu>(*window, "Debug1")->menuAction());
        QCOMPARE(bar[1]->text(), QString("Debug"));
        QVERIFY(!bar[1]->isVisible());
        QCOMPARE(bar[2], Find<QMenu>(*window, "ViewMenu")->menuAction());
        QCOMPARE(bar[2]->text(), QString("Вид"));
        QCOMPARE(bar[3], Find<QMenu>(*window, "AnalysisMenu")->menuAction());
        QCOMPARE(bar[3]->text(), QString("Анализ"));
        QCOMPARE(bar[4], Find<QMenu>(*window, "HelpMenu")->menuAction());
        QCOMPARE(bar[4]->text(), QString("&?"));
    }

    void hiddenDebugKeysStillWork()
    {
        auto window = OpenMainWindow();
        QSignalSpy possibleMoves(Find<QAction>(*window, "GetPossibleMove1"), &QAction::triggered);
        QSignalSpy doMove(Find<QAction>(*window, "DoMove1"), &QAction::triggered);
        QTest::keyClick(window.get(), Qt::Key_F5);
        QTest::keyClick(window.get(), Qt::Key_F6);
        QCOMPARE(possibleMoves.count(), 1);
        QCOMPARE(doMove.count(), 1);
    }

    void helpKeyOpensTheMainWindowTopic()
    {
        THelpRecorder help;
        auto window = OpenMainWindow();
        QTest::keyClick(window.get(), Qt::Key_F1);
        QCOMPARE(help.Contexts, std::vector<int>{10});
    }

    void exitClosesTheWindow()
    {
        auto window = OpenMainWindow();
        QTest::keyClick(window.get(), Qt::Key_X, Qt::AltModifier);
        QVERIFY(!window->isVisible());
    }

    void windowCannotBeResizedOrMaximised()
    {
        auto window = OpenMainWindow();
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    void layoutFollowsBoardAndSkin_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("board");
        QTest::addColumn<QRect>("grid");
        QTest::addColumn<QSize>("client");

        QTest::newRow("8x8, 32-pixel skin")
            << 2 << 8 << 8 << QRect(10, 10, 256, 256) << QRect(276, 10, 234, 256)
            << QSize(520, 276);
        QTest::newRow("8x8, 16-pixel skin") << 0 << 8 << 8 << QRect(10, 10, 128, 128)
                                            << QRect(148, 10, 234, 128) << QSize(392, 148);
        QTest::newRow("14x14, 64-pixel skin")
            << 1 << 14 << 14 << QRect(10, 10, 896, 896) << QRect(916, 10, 234, 896)
            << QSize(1160, 916);
        QTest::newRow("10x6, 32-pixel skin") << 2 << 10 << 6 << QRect(10, 10, 320, 192)
                                             << QRect(340, 10, 234, 192) << QSize(584, 212);
    }

    void layoutFollowsBoardAndSkin()
    {
        QFETCH(int, skin);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, board);
        QFETCH(QRect, grid);
        QFETCH(QSize, client);
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();

        QImage skinBitmap;
        QVERIFY(LoadSkinImage(skinBitmap, skin, BuiltInSkinLocation));
        BoardOf(*window)->SetSkin(skinBitmap);
        UseGame(*window, width, height);

        QCOMPARE(BoardOf(*window)->geometry(), board);
        QCOMPARE(BoardOf(*window)->Picture().size(), board.size());
        QCOMPARE(RecordOf(*window)->geometry(), grid);
        QCOMPARE(window->centralWidget()->size(), client);
        // The status bar, shown by default, adds its own height under the client area.
        const int statusHeight = window->statusBar()->isVisible() ? window->statusBar()->height() : 0;
        QCOMPARE(window->size(), client + QSize(0, window->menuBar()->height() + statusHeight));
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void tooFewSkinsEndTheStartUp_data()
    {
        QTest::addColumn<QStringList>("skins");
        QTest::addColumn<QString>("narrowSkin");  // written as a 5 x 1 image: no tile fits in it
        QTest::addColumn<int>("lastSkinIndex");
        QTest::addColumn<bool>("failed");

        QTest::newRow("none") << QStringList{} << "" << -1 << true;
        QTest::newRow("SK00 only") << QStringList{"SK00"} << "" << 0 << true;
        QTest::newRow("SK01 without SK00") << QStringList{"SK01", "SK02"} << "" << -1 << true;
        QTest::newRow("SK00 and SK01") << QStringList{"SK00", "SK01"} << "" << 1 << false;
        QTest::newRow("default skin without tiles") << QStringList{"SK00"} << "SK01" << 1 << true;
    }

    void tooFewSkinsEndTheStartUp()
    {
        QFETCH(QStringList, skins);
        QFETCH(QString, narrowSkin);
        QFETCH(int, lastSkinIndex);
        QFETCH(bool, failed);
        QTemporaryDir folder;
        for (const QString& skin : skins)
            QVERIFY(QFile::copy(":/" + skin + ".bmp", folder.filePath(skin + ".bmp")));
        if (!narrowSkin.isEmpty()) {
            QImage narrow(5, 1, QImage::Format_RGB32);
            narrow.fill(Qt::gray);
            QVERIFY(narrow.save(folder.filePath(narrowSkin + ".bmp")));
        }
        const QString location = folder.path() + QDir::separator();
        TMessageBoxRecorder boxes;

        const std::unique_ptr<TMain> window = TMain::Create(location);

        QCOMPARE(CountSkins(location) - 1, lastSkinIndex);
        QCOMPARE(!window, failed);
        if (failed) {
            QCOMPARE(boxes.Shown, (std::vector<TShownMessage>{
                                      {TMessageIcon::Error, QString("Invalid resourse")}}));
        } else {
            QCOMPARE(LastSkinListed(*window), lastSkinIndex);
            QVERIFY(boxes.Shown.empty());
            QCOMPARE(BoardOf(*window)->Skin().size(), QSize(384, 64));
        }
    }

    void skinsAreNamedWithTwoDigits()
    {
        QCOMPARE(SkinName(0), QString("SK00"));
        QCOMPARE(SkinName(2), QString("SK02"));
        QCOMPARE(SkinName(12), QString("SK12"));
        QImage skin(6, 1, QImage::Format_RGB32);
        QVERIFY(!LoadSkinImage(skin, 3));
        QCOMPARE(skin.size(), QSize(6, 1));
        QCOMPARE(CountSkins(), 3);
    }
};

QTEST_MAIN(MainWindowTests)
#include "MainWindowTests.moc"
