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
#include <QTemporaryDir>

namespace {

// What the preview shows in its cell (column, row): the tile of the skin drawn there.
QImage PreviewCell(const TBoardOption& dialog, int column, int row)
{
    const int tileWidth = SkinTileWidth(dialog.PreviewBitmap);
    const int tileHeight = SkinTileHeight(dialog.PreviewBitmap);
    return dialog.PaintBox->grab()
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
        TBoardOption dialog(*window);
        QCOMPARE(dialog.windowTitle(), QString("Внешний вид доски"));
        QCOMPARE(dialog.size(), QSize(453, 316));
        QCOMPARE(dialog.Label2->text(), QString("&Схема"));
        QCOMPARE(dialog.Label2->buddy(), dialog.ComboBox);
        QCOMPARE(dialog.Label1->text(), QString("Пример вида"));
        QCOMPARE(dialog.ScrollBox->size(), QSize(434, 233));
        QVERIFY(!dialog.ComboBox->isEditable());
        QCOMPARE(Entries(dialog.ComboBox),
                 QStringList({"Various №0", "Various №1", "Various №2"}));
        // Not the skin the board starts with.
        QCOMPARE(dialog.ComboBox->currentIndex(), 1);
        QCOMPARE(dialog.PaintBox->geometry(), QRect(25, 20, 384, 192));
        QVERIFY(dialog.OK->isDefault());
        QCOMPARE(dialog.Cancel->text(), QString("Отмена"));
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
        TBoardOption dialog(*window);
        dialog.ComboBox->setCurrentIndex(skin);

        QCOMPARE(dialog.PaintBox->geometry(), place);
        QImage expected;
        QVERIFY(LoadSkinImage(expected, skin));
        QCOMPARE(dialog.PreviewBitmap.size(), expected.size());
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
        TBoardOption dialog(*window);
        dialog.show();

        QCOMPARE(dialog.PaintBox->geometry(), QRect(0, 0, 600, 300));
        QVERIFY(dialog.ScrollBox->horizontalScrollBar()->maximum() > 0);
        QVERIFY(dialog.ScrollBox->verticalScrollBar()->maximum() > 0);

        dialog.ComboBox->setCurrentIndex(0);
        QCOMPARE(dialog.PaintBox->geometry(), QRect(169, 92, 96, 48));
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
        const int moveListWidth = window->MoveList->width();
        TModalAnswerer answer(AnswerDialogsOf<TBoardOption>([skin](TBoardOption& dialog) {
            if (skin >= 0)
                dialog.ComboBox->setCurrentIndex(skin);
            dialog.OK->click();
            return dialog.result();
        }));
        window->OptionsItem->trigger();

        QCOMPARE(window->BoardPaint->TileWidth(), tile);
        QCOMPARE(window->BoardPaint->size(), QSize(8 * tile, 8 * tile));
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
        window->Controller->LoadGame(std::move(game), std::move(record), TGameResult::Unknown);
        for (const int skin : {1, 0, 2}) {
            TModalAnswerer answer(AnswerDialogsOf<TBoardOption>([skin](TBoardOption& dialog) {
                dialog.ComboBox->setCurrentIndex(skin);
                dialog.OK->click();
                return dialog.result();
            }));
            window->OptionsItem->trigger();
            VerifyLastRowInView(*window);
        }
    }

    // Cancel leaves the board as it was; the next opening shows the item left selected.
    void cancelKeepsTheBoardButNotTheList()
    {
        auto window = OpenMainWindow();
        const QImage skin = window->BoardPaint->Skin();
        TModalAnswerer cancel(AnswerDialogsOf<TBoardOption>([](TBoardOption& dialog) {
            dialog.ComboBox->setCurrentIndex(0);
            dialog.Cancel->click();
            return dialog.result();
        }));
        window->OptionsItem->trigger();
        QCOMPARE(window->BoardPaint->Skin(), skin);
        QCOMPARE(window->BoardPaint->TileWidth(), 32);

        int shown = -1;
        QRect preview;
        TModalAnswerer look(AnswerDialogsOf<TBoardOption>([&](TBoardOption& dialog) {
            shown = dialog.ComboBox->currentIndex();
            preview = dialog.PaintBox->geometry();
            dialog.reject();
            return dialog.result();
        }));
        window->OptionsItem->trigger();
        QCOMPARE(shown, 0);
        QCOMPARE(preview, QRect(169, 92, 96, 48));
    }

    // The skin changes while the computer thinks, and its move still arrives.
    void computerGoesOnThinking()
    {
        auto window = OpenMainWindow();
        window->Controller->NewGame(1, 1);
        QVERIFY(window->Controller->ComputerThinking());
        TModalAnswerer answer(AnswerDialogsOf<TBoardOption>([](TBoardOption& dialog) {
            dialog.ComboBox->setCurrentIndex(0);
            dialog.OK->click();
            return dialog.result();
        }));
        window->OptionsItem->trigger();
        QVERIFY(window->Controller->ComputerThinking());
        QCOMPARE(window->BoardPaint->TileWidth(), 16);
        QTRY_VERIFY_WITH_TIMEOUT(window->Controller->HistoryCount() > 1, ComputerTimeoutMs);
        window->Controller->StopComputer();
    }
};

QTEST_MAIN(BoardLookTests)
#include "BoardLookTests.moc"
