// The board look dialog: its list of skins, the preview of the selected one centred in the
// scroll box, and OK and Cancel on the main window's board.
#include "BoardOpt.h"
#include "ListEntries.h"
#include "MainWindowFixture.h"
#include "ModalDialogs.h"
#include "PaintBoxes.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// What the preview shows in its cell (column, row): the tile of the skin drawn there.
QImage PreviewCell(const TBoardOption& dialog, int column, int row)
{
    TPaintBox& preview = *Find<TPaintBox>(dialog, "PaintBox");
    const int tileWidth = preview.width() / SkinTileCount;
    const int tileHeight = preview.height() / static_cast<int>(PreviewTiles.size());
    return preview.grab()
        .toImage()
        .copy(column * tileWidth, row * tileHeight, tileWidth, tileHeight)
        .convertToFormat(QImage::Format_RGB32);
}

QImage SkinTile(const QImage& skin, int tile)
{
    const int tileWidth = SkinTileWidth(skin);
    return skin.copy(tile * tileWidth, 0, tileWidth, SkinTileHeight(skin))
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class BoardLookTests : public QObject {
    Q_OBJECT

private slots:
    void firstOpening()
    {
        auto window = OpenMainWindow();
        TBoardOption& dialog = *Find<TBoardOption>(*window, "BoardOption");
        QCOMPARE(dialog.windowTitle(), QString("Внешний вид доски"));
        QCOMPARE(dialog.size(), QSize(453, 316));
        QCOMPARE(Find<QLabel>(dialog, "Label2")->text(), QString("&Схема"));
        QCOMPARE(Find<QLabel>(dialog, "Label2")->buddy(), Find<QComboBox>(dialog, "ComboBox"));
        QCOMPARE(Find<QLabel>(dialog, "Label1")->text(), QString("Пример вида"));
        QCOMPARE(Find<QScrollArea>(dialog, "ScrollBox")->size(), QSize(434, 233));
        QVERIFY(!Find<QComboBox>(dialog, "ComboBox")->isEditable());
        QCOMPARE(Entries(Find<QComboBox>(dialog, "ComboBox")),
                 QStringList({"Various №0", "Various №1", "Various №2"}));
        // Not the skin the board starts with.
        QCOMPARE(Find<QComboBox>(dialog, "ComboBox")->currentIndex(), 1);
        QCOMPARE(Find<TPaintBox>(dialog, "PaintBox")->geometry(), QRect(25, 20, 384, 192));
        QVERIFY(Find<QPushButton>(dialog, "OK")->isDefault());
        QCOMPARE(Find<QPushButton>(dialog, "Cancel")->text(), QString("Отмена"));
    }

    // Every skin's preview is six tiles by three, centred in the box.
    void previewOfEachSkin_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<QRect>("place");
        QTest::newRow("16 pixels") << 0 << QRect(169, 92, 96, 48);
        QTest::newRow("64 pixels") << 1 << QRect(25, 20, 384, 192);
        QTest::newRow("32 pixels") << 2 << QRect(121, 68, 192, 96);
    }

    void previewOfEachSkin()
    {
        QFETCH(int, skin);
        QFETCH(QRect, place);
        auto window = OpenMainWindow();
        TBoardOption& dialog = *Find<TBoardOption>(*window, "BoardOption");
        Find<QComboBox>(dialog, "ComboBox")->setCurrentIndex(skin);

        QCOMPARE(Find<TPaintBox>(dialog, "PaintBox")->geometry(), place);
        QImage expected;
        QVERIFY(LoadSkinImage(expected, skin));
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 6; ++column) {
                const int tile = PreviewTiles[size_t(row)][size_t(column)];
                QVERIFY2(PreviewCell(dialog, column, row) == SkinTile(expected, tile),
                         qPrintable(QString("cell %1,%2").arg(column).arg(row)));
            }
        }
    }

    // A skin larger than the box sits at its top-left corner and the box scrolls.
    void largePreviewScrolls()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const int tileSizes[] = {16, 100, 32};
        for (int n = 0; n < 3; ++n) {
            QImage skin(6 * tileSizes[n], tileSizes[n], QImage::Format_RGB32);
            skin.fill(Qt::gray);
            QVERIFY(skin.save(folder.filePath(SkinName(n) + ".bmp")));
        }
        const std::unique_ptr<TMain> window = TMain::Create(folder.path() + "/");
        QVERIFY(window);
        TBoardOption& dialog = *Find<TBoardOption>(*window, "BoardOption");
        dialog.show();

        QCOMPARE(Find<TPaintBox>(dialog, "PaintBox")->geometry(), QRect(0, 0, 600, 300));
        QVERIFY(Find<QScrollArea>(dialog, "ScrollBox")->horizontalScrollBar()->maximum() > 0);
        QVERIFY(Find<QScrollArea>(dialog, "ScrollBox")->verticalScrollBar()->maximum() > 0);

        Find<QComboBox>(dialog, "ComboBox")->setCurrentIndex(0);
        QCOMPARE(Find<TPaintBox>(dialog, "PaintBox")->geometry(), QRect(169, 92, 96, 48));
    }

    // OK sends the selected skin as it is on file; Cancel sends nothing.
    void okSendsTheSelectedSkin()
    {
        TBoardOption dialog(BuiltInSkinLocation, 2);
        QSignalSpy chosen(&dialog, &TBoardOption::SkinChosen);
        Find<QComboBox>(dialog, "ComboBox")->setCurrentIndex(0);
        Find<QPushButton>(dialog, "Cancel")->click();
        QVERIFY(chosen.isEmpty());

        Find<QPushButton>(dialog, "OK")->click();
        QCOMPARE(chosen.size(), 1);
        QImage expected;
        QVERIFY(LoadSkinImage(expected, 0));
        QCOMPARE(chosen.front().front().value<QImage>(), expected);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // "Вид доски..." on the menu: OK puts the selected skin on the board and the window is laid
    // out for it; the first opening stands on the 64-pixel skin.
    void okLaysTheWindowOutForTheSkin_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<int>("tile");
        QTest::newRow("as opened") << -1 << 64;
        QTest::newRow("16 pixels") << 0 << 16;
        QTest::newRow("64 pixels") << 1 << 64;
        QTest::newRow("32 pixels") << 2 << 32;
    }

    void okLaysTheWindowOutForTheSkin()
    {
        QFETCH(int, skin);
        QFETCH(int, tile);
        auto window = OpenMainWindow();
        const QSize before = window->size();
        const int moveListWidth = RecordOf(*window)->width();
        TModalAnswerer answer(AnswerDialogsOf<TBoardOption>([skin](TBoardOption& dialog) {
            if (skin >= 0)
                Find<QComboBox>(dialog, "ComboBox")->setCurrentIndex(skin);
            Find<QPushButton>(dialog, "OK")->click();
            return dialog.result();
        }));
        Find<QAction>(*window, "OptionsItem")->trigger();

        QCOMPARE(BoardOf(*window)->TileWidth(), tile);
        QCOMPARE(BoardOf(*window)->size(), QSize(8 * tile, 8 * tile));
        QCOMPARE(window->centralWidget()->size(),
                 QSize(8 * tile + moveListWidth + 30, 8 * tile + 20));
        QCOMPARE(window->size() - before, QSize(8 * (tile - 32), 8 * (tile - 32)));
    }

    // The record beside the board changes height with the skin; its last row stays in view.
    void aLongRecordKeepsItsLastRowInView()
    {
        auto window = OpenTwoPersonWindow();
        // Sixty half-moves, read as a game file is.
        std::unique_ptr<TGame> game = CreateGame(CreateBoard(8, 8, 1), TGameRules{}, 2, 0);
        TBoardState position = game->Position;
        std::vector<THistoryEntry> record{{position, {}, {}}};
        const TMovePath path = QuietPath(*game, "c3", "d4");
        for (int halfMove = 0; halfMove < 60; ++halfMove) {
            position[game->Board->SideIndex] = static_cast<int8_t>(1 - halfMove % 2);
            record.push_back({position, MoveText(*game->Board, path), path});
        }
        window->GameController().LoadGame(std::move(game), std::move(record), TGameResult::Unknown, TPdnHeader{});
        for (const int skin : {1, 0, 2}) {
            TModalAnswerer answer(AnswerDialogsOf<TBoardOption>([skin](TBoardOption& dialog) {
                Find<QComboBox>(dialog, "ComboBox")->setCurrentIndex(skin);
                Find<QPushButton>(dialog, "OK")->click();
                return dialog.result();
            }));
            Find<QAction>(*window, "OptionsItem")->trigger();
            VerifyLastRowInView(*window);
        }
    }

    // Cancel leaves the board as it was; the next opening shows the item left selected.
    void cancelKeepsTheBoardButNotTheList()
    {
        auto window = OpenMainWindow();
        const QImage skin = BoardOf(*window)->Skin();
        TModalAnswerer cancel(AnswerDialogsOf<TBoardOption>([](TBoardOption& dialog) {
            Find<QComboBox>(dialog, "ComboBox")->setCurrentIndex(0);
            Find<QPushButton>(dialog, "Cancel")->click();
            return dialog.result();
        }));
        Find<QAction>(*window, "OptionsItem")->trigger();
        QCOMPARE(BoardOf(*window)->Skin(), skin);
        QCOMPARE(BoardOf(*window)->TileWidth(), 32);

        int shown = -1;
        QRect preview;
        TModalAnswerer look(AnswerDialogsOf<TBoardOption>([&](TBoardOption& dialog) {
            shown = Find<QComboBox>(dialog, "ComboBox")->currentIndex();
            preview = Find<TPaintBox>(dialog, "PaintBox")->geometry();
            dialog.reject();
            return dialog.result();
        }));
        Find<QAction>(*window, "OptionsItem")->trigger();
        QCOMPARE(shown, 0);
        QCOMPARE(preview, QRect(169, 92, 96, 48));
    }

    // The skin changes while the computer thinks, and its move still arrives.
    void computerGoesOnThinking()
    {
        auto window = OpenMainWindow();
        window->GameController().NewGame(1, 1);
        QVERIFY(window->GameController().ComputerThinking());
        TModalAnswerer answer(AnswerDialogsOf<TBoardOption>([](TBoardOption& dialog) {
            Find<QComboBox>(dialog, "ComboBox")->setCurrentIndex(0);
            Find<QPushButton>(dialog, "OK")->click();
            return dialog.result();
        }));
        Find<QAction>(*window, "OptionsItem")->trigger();
        QVERIFY(window->GameController().ComputerThinking());
        QCOMPARE(BoardOf(*window)->TileWidth(), 16);
        QTRY_VERIFY_WITH_TIMEOUT(window->GameController().HistoryCount() > 1, ComputerTimeoutMs);
        window->GameController().StopComputer();
    }
};

QTEST_MAIN(BoardLookTests)
#include "BoardLookTests.moc"
