// Drawing positions from a skin, and the green frames of the move being entered.
#include "MainWindowFixture.h"

#include <QSignalSpy>

#include <algorithm>
#include <array>

namespace {

// A skin whose six tiles are solid colours, 4 x 3 pixels each, so a cell's colour names its tile.
const std::array<QRgb, 6> TileColours = {qRgb(255, 255, 255), qRgb(128, 128, 128),
                                         qRgb(255, 0, 0),     qRgb(0, 0, 255),
                                         qRgb(255, 255, 0),   qRgb(0, 255, 255)};
constexpr int TileWidth = 4;
constexpr int TileHeight = 3;

QImage SolidSkin()
{
    QImage skin(6 * TileWidth, TileHeight, QImage::Format_RGB32);
    for (int x = 0; x < skin.width(); ++x) {
        for (int y = 0; y < skin.height(); ++y)
            skin.setPixel(x, y, TileColours[static_cast<size_t>(x / TileWidth)]);
    }
    return skin;
}

// The tile drawn in every cell, top row of the picture first.
QStringList TileRows(const QImage& picture, const TBoard& board)
{
    QStringList rows;
    for (int y = 0; y < board.Height; ++y) {
        QString row;
        for (int x = 0; x < board.Width; ++x) {
            const QRgb colour = picture.pixel(x * TileWidth + 1, y * TileHeight + 1);
            const auto tile = std::find(TileColours.begin(), TileColours.end(), colour);
            row += tile == TileColours.end() ? QString("?")
                                             : QString::number(tile - TileColours.begin());
        }
        rows << row;
    }
    return rows;
}

std::unique_ptr<TGame> MakeGame(int32_t width, int32_t height, int32_t a1Color,
                                const TGameRules& rules = {})
{
    auto game = CreateGame(CreateBoard(width, height, a1Color), rules, 2, 0);
    game->Position = TBoardState{};
    return game;
}

void Put(TGame& game, const char* square, int8_t piece)
{
    game.Position[SquareCode(game, square)] = piece;
}

QImage BuiltInSkin(int number)
{
    QImage skin;
    LoadSkinImage(skin, number);
    return skin;
}

}  // namespace

class BoardDrawingTests : public QObject {
    Q_OBJECT

private slots:
    void eachCellShowsTheTileOfItsPiece()
    {
        auto game = MakeGame(4, 4, 1);
        Put(*game, "a1", game->WhiteMan);
        Put(*game, "c1", game->BlackMan);
        Put(*game, "b2", game->WhiteKing);
        Put(*game, "d2", game->BlackKing);
        Put(*game, "a3", 99);  // no piece code: an empty dark square
        QImage picture(1, 1, QImage::Format_RGB32);

        DrawPosition(picture, SolidSkin(), *game, game->Position);

        QCOMPARE(picture.size(), QSize(4 * TileWidth, 4 * TileHeight));
        QCOMPARE(TileRows(picture, *game->Board),
                 (QStringList{"0101", "1010", "0405", "2030"}));
    }

    void kingsAreRecognisedByTheGamesCodes()
    {
        TGameRules slowKings;
        slowKings.LongMam = 0;
        for (const TGameRules& rules : {TGameRules{}, slowKings}) {
            auto game = MakeGame(4, 4, 1, rules);
            const int8_t otherWhiteKing = game->WhiteKing == 14 ? 8 : 14;
            Put(*game, "b2", game->WhiteKing);
            Put(*game, "d2", static_cast<int8_t>(-game->WhiteKing));
            Put(*game, "a3", otherWhiteKing);
            QImage picture;
            DrawPosition(picture, SolidSkin(), *game, game->Position);
            QCOMPARE(TileRows(picture, *game->Board)[1], QString("1010"));
            QCOMPARE(TileRows(picture, *game->Board)[2], QString("0405"));
        }
    }

    void lightA1IsDrawnBottomLeftAsALightSquare()
    {
        auto game = MakeGame(5, 4, 0);
        Put(*game, "b1", game->WhiteMan);
        QImage picture;
        DrawPosition(picture, SolidSkin(), *game, game->Position);
        QCOMPARE(TileRows(picture, *game->Board),
                 (QStringList{"10101", "01010", "10101", "02010"}));
    }

    void sideToMoveIsNotShown()
    {
        auto game = MakeGame(8, 8, 1);
        SetupPosition(*game);
        TBoardState blackToMove = game->Position;
        blackToMove[game->Board->SideIndex] = 1;
        blackToMove[game->Board->CounterIndex] = 7;
        QImage whitePicture;
        QImage blackPicture;
        DrawPosition(whitePicture, SolidSkin(), *game, game->Position);
        DrawPosition(blackPicture, SolidSkin(), *game, blackToMove);
        QCOMPARE(whitePicture, blackPicture);
    }

    void pictureSizeFollowsBoardAndSkin_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<int>("side");
        QTest::addColumn<QSize>("size");
        QTest::newRow("4x4, SK00") << 0 << 4 << QSize(64, 64);
        QTest::newRow("14x14, SK01") << 1 << 14 << QSize(896, 896);
        QTest::newRow("8x8, SK02") << 2 << 8 << QSize(256, 256);
    }

    void pictureSizeFollowsBoardAndSkin()
    {
        QFETCH(int, skin);
        QFETCH(int, side);
        QFETCH(QSize, size);
        QImage skinBitmap;
        QVERIFY(LoadSkinImage(skinBitmap, skin));
        auto game = MakeGame(side, side, 1);
        QImage picture;
        DrawPosition(picture, skinBitmap, *game, game->Position);
        QCOMPARE(picture.size(), size);
    }

    void viewMapsPointsToCellsAndBack_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("4x4, SK00") << 0 << 4 << 4;
        QTest::newRow("10x6, SK02") << 2 << 10 << 6;
        QTest::newRow("5x12, SK01") << 1 << 5 << 12;
    }

    void viewMapsPointsToCellsAndBack()
    {
        QFETCH(int, skin);
        QFETCH(int, width);
        QFETCH(int, height);
        auto game = MakeGame(width, height, 1);
        TBoardView view;
        view.SetSkin(BuiltInSkin(skin));
        QVERIFY(!view.Skin().isNull());
        view.DrawPosition(*game, game->Position);
        QImage picture;
        DrawPosition(picture, view.Skin(), *game, game->Position);
        QCOMPARE(view.Picture(), picture);
        QCOMPARE(view.size(), picture.size());

        for (int32_t column = 0; column < width; ++column) {
            for (int32_t row = 0; row < height; ++row) {
                const TSquarePos cell{column, row};
                const QRect rect = view.CellRect(cell);
                QCOMPARE(rect, CellRect(cell, height, view.TileWidth(), view.TileHeight()));
                for (const QPoint& corner : {rect.topLeft(), rect.bottomRight()})
                    QCOMPARE(view.CellAt(corner), std::optional<TSquarePos>(cell));
            }
        }
        const QRect board(QPoint(0, 0), view.size());
        for (const QPoint& outside : {QPoint(-1, 0), QPoint(0, -1), QPoint(board.right() + 1, 0),
                                      QPoint(0, board.bottom() + 1), QPoint(-40, -40)})
            QVERIFY(!view.CellAt(outside));
    }

    void pressOnTheViewNamesTheCellAndButton()
    {
        auto game = MakeGame(8, 8, 1);
        TBoardView view;
        view.SetSkin(SolidSkin());
        view.DrawPosition(*game, game->Position);
        QSignalSpy clicked(&view, &TBoardView::CellClicked);

        QTest::mouseClick(&view, Qt::RightButton, Qt::ShiftModifier,
                          view.CellRect({2, 5}).center());
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(-1, 3));
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(8 * TileWidth, 3));

        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked[0][0].value<TSquarePos>(), (TSquarePos{2, 5}));
        QCOMPARE(clicked[0][1].value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(clicked[0][2].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    }

    void selectedSquaresAreFramedOnScreenOnly()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        const QRect c3 =
            CellRect(SquareNamed(*window->GameController().Game().Board, "c3"), 8, 32, 32);
        const QColor green(0, 128, 0);

        ClickSquare(*window, "c3");
        QCOMPARE(BoardOf(*window)->Frames(), Squares(*window, {"c3"}));
        QImage screen = BoardOf(*window)->grab().toImage();
        for (const QPoint& edge :
             {c3.topLeft(), c3.bottomRight(), QPoint(c3.left() + 1, c3.center().y()),
              QPoint(c3.center().x(), c3.bottom() - 1)})
            QCOMPARE(screen.pixelColor(edge), green);
        QVERIFY(screen.pixelColor(c3.left() + 3, c3.center().y()) != green);
        QVERIFY(BoardOf(*window)->Picture().pixelColor(c3.topLeft()) != green);

        ClickSquare(*window, "d4");
        QVERIFY(BoardOf(*window)->Frames().empty());
        // The move's own mark aside, the screen is the picture again.
        BoardOf(*window)->SetMarks(TBoardMark::LastMove, {});
        screen = BoardOf(*window)->grab().toImage();
        QCOMPARE(screen, BoardOf(*window)->Picture().convertToFormat(screen.format()));
    }
};

QTEST_MAIN(BoardDrawingTests)
#include "BoardDrawingTests.moc"
