// Drawing positions from a skin, and the green frames of the move being entered.
#include "MainWindowFixture.h"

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

    void selectedSquaresAreFramedOnScreenOnly()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        const QRect c3 = CellRect(SquareNamed(*window->Game->Board, "c3"), 8, 32, 32);
        const QColor green(0, 128, 0);

        ClickSquare(*window, "c3");
        QCOMPARE(window->SelectedCount, 1);
        QImage screen = window->BoardPaint->grab().toImage();
        for (const QPoint& edge :
             {c3.topLeft(), c3.bottomRight(), QPoint(c3.left() + 1, c3.center().y()),
              QPoint(c3.center().x(), c3.bottom() - 1)})
            QCOMPARE(screen.pixelColor(edge), green);
        QVERIFY(screen.pixelColor(c3.left() + 3, c3.center().y()) != green);
        QVERIFY(window->BoardBitmap.pixelColor(c3.topLeft()) != green);

        ClickSquare(*window, "d4");
        QCOMPARE(window->SelectedCount, 0);
        screen = window->BoardPaint->grab().toImage();
        QCOMPARE(screen, window->BoardBitmap.convertToFormat(screen.format()));
    }
};

QTEST_MAIN(BoardDrawingTests)
#include "BoardDrawingTests.moc"
