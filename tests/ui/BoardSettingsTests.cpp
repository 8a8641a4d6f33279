// The board page of the settings dialog: the checks of width, height and free rows with their
// messages and order, bad input, the preview, and the three up-downs.
#include "MessageBoxes.h"
#include "SettingsFixture.h"

#include <QCheckBox>
#include <QToolButton>

Q_DECLARE_METATYPE(TPreview)

namespace {

// Tells whether the copy got a new board since the last call.
class TRebuildWatch {
public:
    explicit TRebuildWatch(const TBoardSettings& dialog)
        : Dialog(dialog), Last(dialog.EditedGame()->Board)
    {
    }

    bool operator()()
    {
        const bool replaced = Dialog.EditedGame()->Board != Last;
        Last = Dialog.EditedGame()->Board;
        return replaced;
    }

private:
    const TBoardSettings& Dialog;
    std::shared_ptr<TBoard> Last;  // kept alive, so a new board cannot reuse its address
};

}  // namespace

class BoardSettingsTests : public QObject {
    Q_OBJECT

private slots:
    void opensValidOnTheGamesBoard()
    {
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        QCOMPARE(dialog.StatusText(), QString("OK"));
        QCOMPARE(Find<TEdit>(dialog, "Edit1")->text(), QString("8"));
        QCOMPARE(Find<TEdit>(dialog, "Edit2")->text(), QString("8"));
        QCOMPARE(Find<TEdit>(dialog, "Edit3")->text(), QString("2"));
        QVERIFY(Find<QCheckBox>(dialog, "Check")->isChecked());
        QVERIFY(Find<QRadioButton>(dialog, "Radio1")->isChecked());
        QCOMPARE(PreviewOf(dialog), TPreview::StartingPosition);
        QCOMPARE(MenOf(*dialog.EditedGame()), std::make_pair(12, 12));
    }

    // Width, height and free rows typed in that order, then the whole page checked as OK checks it:
    // the status line shows the first check that fails, in the order width, height, free rows
    // (parity, then at least one, then below height).
    void statusLineNamesTheFirstFailingCheck_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("freeRows");
        QTest::addColumn<QString>("status");
        QTest::addColumn<TPreview>("preview");
        const QString ok("OK");
        const QString odd("Число свободных рядов должно быть нечетно.");
        const QString even("Число свободных рядов должно быть четно.");
        const QString positive("Число свободных рядов должно быть строго положительно.");
        const QString below("Число свободных рядов должно быть меньше высоты доски.");
        using P = TPreview;
        QTest::newRow("8x8, 2") << "8" << "8" << "2" << ok << P::StartingPosition;
        QTest::newRow("width 3") << "3" << "8" << "2" << WidthMessage() << P::Hidden;
        QTest::newRow("width 15") << "15" << "8" << "2" << WidthMessage() << P::Hidden;
        QTest::newRow("empty width") << "" << "8" << "2" << NotAnInteger("") << P::Hidden;
        QTest::newRow("letters for width") << "abc" << "8" << "2" << NotAnInteger("abc") << P::Hidden;
        QTest::newRow("height 3") << "8" << "3" << "2" << HeightMessage() << P::Hidden;
        QTest::newRow("height 15") << "8" << "15" << "2" << HeightMessage() << P::Hidden;
        QTest::newRow("letters for height") << "8" << "x8" << "2" << NotAnInteger("x8") << P::Hidden;
        QTest::newRow("height 8, 3") << "8" << "8" << "3" << even << P::EmptyBoard;
        QTest::newRow("height 9, 2") << "8" << "9" << "2" << odd << P::EmptyBoard;
        QTest::newRow("height 9, 3") << "8" << "9" << "3" << ok << P::StartingPosition;
        QTest::newRow("height 8, 0: parity passes first") << "8" << "8" << "0" << positive << P::EmptyBoard;
        QTest::newRow("height 8, -1: parity comes first") << "8" << "8" << "-1" << even << P::EmptyBoard;
        QTest::newRow("height 8, -2") << "8" << "8" << "-2" << positive << P::EmptyBoard;
        QTest::newRow("height 8, 8") << "8" << "8" << "8" << below << P::EmptyBoard;
        QTest::newRow("height 8, 10") << "8" << "8" << "10" << below << P::EmptyBoard;
        QTest::newRow("height 4, 2") << "4" << "4" << "2" << ok << P::StartingPosition;
        QTest::newRow("height 14, 12") << "14" << "14" << "12" << ok << P::StartingPosition;
        QTest::newRow("letters for free rows") << "8" << "8" << "two" << NotAnInteger("two") << P::EmptyBoard;
        QTest::newRow("width before height") << "3" << "3" << "2" << WidthMessage() << P::Hidden;
        QTest::newRow("width text before height") << "abc" << "3" << "2" << NotAnInteger("abc") << P::Hidden;
        QTest::newRow("height before free rows") << "8" << "abc" << "x" << NotAnInteger("abc") << P::Hidden;
        QTest::newRow("width before free rows") << "20" << "8" << "3" << WidthMessage() << P::Hidden;
    }

    void statusLineNamesTheFirstFailingCheck()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, freeRows);
        QFETCH(QString, status);
        QFETCH(TPreview, preview);
        TMessageBoxRecorder boxes;
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;

        Type(Find<TEdit>(dialog, "Edit1"), width);
        Type(Find<TEdit>(dialog, "Edit2"), height);
        Type(Find<TEdit>(dialog, "Edit3"), freeRows);
        Find<QPushButton>(dialog, "OK")->click();
        QCOMPARE(dialog.result() == QDialog::Accepted, status == "OK");
        QCOMPARE(boxes.Shown.size(), size_t(status == "OK" ? 0 : 1));
        QCOMPARE(dialog.StatusText(), status);
        QCOMPARE(PreviewOf(dialog), preview);
        VerifyRebuildsAgain(open);
    }

    void validPageBuildsItsBoardAndStartingPosition_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("freeRows");
        QTest::addColumn<int>("menEach");
        QTest::newRow("8x8, 2") << 8 << 8 << 2 << 12;
        QTest::newRow("8x9, 3: three rows each") << 8 << 9 << 3 << 12;
        QTest::newRow("4x4, 2: one row each") << 4 << 4 << 2 << 2;
        QTest::newRow("14x14, 12: one row each") << 14 << 14 << 12 << 7;
        QTest::newRow("10x10, 2") << 10 << 10 << 2 << 20;
        QTest::newRow("14x5, 1") << 14 << 5 << 1 << 14;
    }

    void validPageBuildsItsBoardAndStartingPosition()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, freeRows);
        QFETCH(int, menEach);
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;

        Type(Find<TEdit>(dialog, "Edit1"), QString::number(width));
        Type(Find<TEdit>(dialog, "Edit2"), QString::number(height));
        Type(Find<TEdit>(dialog, "Edit3"), QString::number(freeRows));
        QCOMPARE(dialog.StatusText(), QString("OK"));
        QCOMPARE(open.EditBoard().Width, width);
        QCOMPARE(open.EditBoard().Height, height);
        QCOMPARE(dialog.EditedGame()->FreeRows, freeRows);
        QCOMPARE(MenOf(*dialog.EditedGame()), std::make_pair(menEach, menEach));
        QCOMPARE(int(dialog.EditedGame()->Position[open.EditBoard().SideIndex]), 0);
    }

    // Whatever is typed, the status line complains, nothing escapes, and the copy keeps the last
    // board that passed.
    void badInputOnlyComplains_data()
    {
        QTest::addColumn<int>("edit");  // 1 width, 2 height, 3 free rows
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("status");
        const QString huge("99999999999999999999");
        for (int edit = 1; edit <= 3; ++edit) {
            for (const QString& text :
                 {QString(""), QString("abc"), QString("-"), QString("+"), QString("+-5"), QString(" 8"),
                  QString("8 "), QString("1 0"), QString("0x8"), QString("8.0"), QString("1e1"),
                  QString("８"), QString("2147483648"), QString("-2147483649"), huge}) {
                QTest::addRow("edit %d '%s'", edit, qPrintable(text)) << edit << text << NotAnInteger(text);
            }
        }
        for (const QString& text : {QString("99999"), QString("-99999"), QString("2147483647"),
                                    QString("-2147483648"), QString("0"), QString("-8")}) {
            QTest::addRow("width %s", qPrintable(text)) << 1 << text << WidthMessage();
            QTest::addRow("height %s", qPrintable(text)) << 2 << text << HeightMessage();
        }
        QTest::newRow("free rows 99999") << 3 << "99999" << "Число свободных рядов должно быть четно.";
        QTest::newRow("free rows 100000") << 3 << "100000" << "Число свободных рядов должно быть меньше высоты доски.";
        QTest::newRow("free rows 2147483647") << 3 << "2147483647" << "Число свободных рядов должно быть четно.";
        QTest::newRow("free rows -2147483648")
            << 3 << "-2147483648" << "Число свободных рядов должно быть строго положительно.";
    }

    void badInputOnlyComplains()
    {
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(QString, status);
        TMessageBoxRecorder boxes;
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        TEdit* const edits[] = {Find<TEdit>(dialog, "Edit1"), Find<TEdit>(dialog, "Edit2"),
                                Find<TEdit>(dialog, "Edit3")};

        Type(edits[edit - 1], text);
        QCOMPARE(dialog.StatusText(), status);
        Find<QPushButton>(dialog, "OK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.StatusText(), status);
        QCOMPARE(PreviewOf(dialog), edit == 3 ? TPreview::EmptyBoard : TPreview::Hidden);
        QCOMPARE(open.EditBoard().Width, 8);
        QCOMPARE(open.EditBoard().Height, 8);
        QCOMPARE(dialog.EditedGame()->FreeRows, 2);

        // Mended, the page is valid again.
        Type(edits[edit - 1], edit == 3 ? "2" : "8");
        QCOMPARE(dialog.StatusText(), QString("OK"));
        QCOMPARE(PreviewOf(dialog), TPreview::StartingPosition);
    }

    void aSignBeforeTheDigitsIsAccepted()
    {
        TOpenSettings open;
        Type(Find<TEdit>(open.Dialog, "Edit1"), "+10");
        Type(Find<TEdit>(open.Dialog, "Edit3"), "+2");
        QCOMPARE(open.Dialog.StatusText(), QString("OK"));
        QCOMPARE(open.EditBoard().Width, 10);
    }

    void previewIsCentredInItsPanel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("place");
        QTest::newRow("8x8") << 8 << 8 << QRect(67, 67, 128, 128);
        QTest::newRow("10x10") << 10 << 10 << QRect(51, 51, 160, 160);
        QTest::newRow("14x14") << 14 << 14 << QRect(19, 19, 224, 224);
        QTest::newRow("4x4") << 4 << 4 << QRect(99, 99, 64, 64);
        QTest::newRow("5x14: halves truncate") << 5 << 14 << QRect(91, 19, 80, 224);
        QTest::newRow("14x4") << 14 << 4 << QRect(19, 99, 224, 64);
    }

    void previewIsCentredInItsPanel()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, place);
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        Type(Find<TEdit>(dialog, "Edit1"), QString::number(width));
        Type(Find<TEdit>(dialog, "Edit2"), QString::number(height));
        QCOMPARE(Find<QFrame>(dialog, "BoardPanel")->size(), QSize(263, 263));
        QCOMPARE(Find<TBoardView>(dialog, "PaintBox")->geometry(), place);
        QCOMPARE(Find<TBoardView>(dialog, "PaintBox")->TileWidth(), 16);
        QCOMPARE(Find<TBoardView>(dialog, "PaintBox")->TileHeight(), 16);
    }

    // An even width always has a1 dark; an odd one follows the box.
    void colourOfA1_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("a1Dark");
        QTest::newRow("10, checked") << 10 << true << true;
        QTest::newRow("10, unchecked") << 10 << false << true;
        QTest::newRow("9, checked") << 9 << true << true;
        QTest::newRow("9, unchecked") << 9 << false << false;
    }

    void colourOfA1()
    {
        QFETCH(int, width);
        QFETCH(bool, checked);
        QFETCH(bool, a1Dark);
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        Type(Find<TEdit>(dialog, "Edit1"), QString::number(width));
        Find<QCheckBox>(dialog, "Check")->setChecked(checked);
        QCOMPARE(dialog.StatusText(), QString("OK"));
        QCOMPARE(open.EditBoard().A1Color, a1Dark ? 1 : 0);

        // The preview's bottom-left cell: a dark tile (grey ground) or a light one (white).
        const QImage preview = Find<TBoardView>(dialog, "PaintBox")->grab().toImage();
        QCOMPARE(preview.size(), QSize(width * 16, 8 * 16));
        const QColor corner = preview.pixelColor(1, preview.height() - 2);
        QCOMPARE(corner, a1Dark ? QColor(128, 128, 128) : QColor(255, 255, 255));
    }

    void previewShowsTheStartingPositionOrEmptySquares()
    {
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        // b2 (column 1, row 1) holds a white man in the starting position; its tile is no plain
        // dark square. With the free rows wrong, it shows as one.
        auto b2Tile = [&dialog] {
            const QImage preview = Find<TBoardView>(dialog, "PaintBox")->grab().toImage();
            return preview.copy(16, preview.height() - 32, 16, 16);
        };
        const QImage withMan = b2Tile();
        Type(Find<TEdit>(dialog, "Edit3"), "3");
        QCOMPARE(PreviewOf(dialog), TPreview::EmptyBoard);
        const QImage empty = b2Tile();
        QVERIFY(withMan != empty);
        QCOMPARE(empty, Find<TBoardView>(dialog, "PaintBox")
                            ->Skin()
                            .copy(16, 0, 16, 16)
                            .convertToFormat(empty.format()));
    }

    // A change that passes its check builds the copy a new board; one that fails builds none.
    void passingChangesRebuildTheBoard()
    {
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        TRebuildWatch rebuilt(dialog);

        Type(Find<TEdit>(dialog, "Edit1"), "10");
        QVERIFY(rebuilt());
        Find<QCheckBox>(dialog, "Check")->setChecked(false);
        QVERIFY(rebuilt());
        Type(Find<TEdit>(dialog, "Edit2"), "3");
        QVERIFY(!rebuilt());
        Type(Find<TEdit>(dialog, "Edit1"), "abc");
        QVERIFY(!rebuilt());
        Type(Find<TEdit>(dialog, "Edit1"), "10");
        Type(Find<TEdit>(dialog, "Edit2"), "10");
        QVERIFY(rebuilt());
        Type(Find<TEdit>(dialog, "Edit3"), "5");
        QVERIFY(rebuilt());
        // The same text again is no change.
        Type(Find<TEdit>(dialog, "Edit3"), "5");
        QVERIFY(!rebuilt());
        Find<QCheckBox>(dialog, "Check")->setChecked(false);
        QVERIFY(!rebuilt());
    }

    void enteringOrLeavingWidthOrHeightChecksAgain()
    {
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        Find<QTabWidget>(dialog, "PageControl")
            ->setCurrentWidget(Find<QWidget>(dialog, "BoardSheet"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        TRebuildWatch rebuilt(dialog);

        Find<QPushButton>(dialog, "Standart")->setFocus(Qt::TabFocusReason);
        rebuilt();
        Find<TEdit>(dialog, "Edit1")->setFocus(Qt::TabFocusReason);
        QVERIFY(rebuilt());
        Find<TEdit>(dialog, "Edit2")
            ->setFocus(Qt::TabFocusReason);  // leaves the width, enters the height
        QVERIFY(rebuilt());
        Find<TEdit>(dialog, "Edit3")->setFocus(Qt::TabFocusReason);
        QVERIFY(rebuilt());
        // The free rows are checked on change only.
        Find<QPushButton>(dialog, "Standart")->setFocus(Qt::TabFocusReason);
        QVERIFY(!rebuilt());
        QCOMPARE(dialog.StatusText(), QString("OK"));

        // Leaving a width typed wrong only repeats the complaint.
        Find<TEdit>(dialog, "Edit1")->setFocus(Qt::TabFocusReason);
        Type(Find<TEdit>(dialog, "Edit1"), "3");
        rebuilt();
        Find<QPushButton>(dialog, "Standart")->setFocus(Qt::TabFocusReason);
        QVERIFY(!rebuilt());
        QCOMPARE(dialog.StatusText(), WidthMessage());
        dialog.hide();
    }

    void widthAndHeightArrowsStepByOneWithinTheRange_data()
    {
        QTest::addColumn<int>("side");  // 1 width, 2 height
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        QTest::newRow("width 8 up") << 1 << "8" << true << "9";
        QTest::newRow("width 8 down") << 1 << "8" << false << "7";
        QTest::newRow("width 14 up: nothing") << 1 << "14" << true << "14";
        QTest::newRow("width 4 down: nothing") << 1 << "4" << false << "4";
        QTest::newRow("width 15 typed, up: from the last accepted 8") << 1 << "15" << true << "9";
        QTest::newRow("width letters, down") << 1 << "ab" << false << "7";
        QTest::newRow("height 13 up") << 2 << "13" << true << "14";
        QTest::newRow("height 14 up: nothing") << 2 << "14" << true << "14";
        QTest::newRow("height 4 down: nothing") << 2 << "4" << false << "4";
    }

    void widthAndHeightArrowsStepByOneWithinTheRange()
    {
        QFETCH(int, side);
        QFETCH(QString, start);
        QFETCH(bool, up);
        QFETCH(QString, after);
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        TEdit* edit = side == 1 ? Find<TEdit>(dialog, "Edit1") : Find<TEdit>(dialog, "Edit2");
        TUpDown* upDown =
            side == 1 ? Find<TUpDown>(dialog, "UpDown1") : Find<TUpDown>(dialog, "UpDown2");
        Type(edit, start);
        (up ? upDown->UpButton : upDown->DownButton)->click();
        QCOMPARE(edit->text(), after);
        QCOMPARE(upDown->Position(), after.toInt());
    }

    // The free rows' arrows: from a valid value by 2 to the next valid one, never past it; from a
    // value of the wrong parity by 1; never below 1 or above 12; without a usable number, from
    // the last accepted one.
    void freeRowsArrows_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("clicks");  // u up, d down
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("8: 2 up to 6, 8 refused") << "8" << "2" << "uuu" << QStringList{"4", "6", "6"};
        QTest::newRow("8: 6 down to 2, 0 below 1") << "8" << "6" << "ddd" << QStringList{"4", "2", "2"};
        QTest::newRow("8: 3 up") << "8" << "3" << "u" << QStringList{"4"};
        QTest::newRow("8: 3 down") << "8" << "3" << "d" << QStringList{"2"};
        QTest::newRow("9: 1 up to 7, 9 refused") << "9" << "1" << "uuuu" << QStringList{"3", "5", "7", "7"};
        QTest::newRow("14: 12 up, above 12") << "14" << "12" << "u" << QStringList{"12"};
        QTest::newRow("14: 10 up") << "14" << "10" << "u" << QStringList{"12"};
        QTest::newRow("4: 2 up refused") << "4" << "2" << "u" << QStringList{"2"};
        QTest::newRow("8: letters, up from accepted 2") << "8" << "x" << "u" << QStringList{"4"};
        QTest::newRow("8: empty, down from accepted 2: 0") << "8" << "" << "d" << QStringList{""};
        QTest::newRow("8: empty, up from accepted 2") << "8" << "" << "u" << QStringList{"4"};
        QTest::newRow("8: -3, up from accepted 2") << "8" << "-3" << "u" << QStringList{"4"};
        QTest::newRow("8: 0, up by 2") << "8" << "0" << "u" << QStringList{"2"};
        QTest::newRow("8: 11 invalid, up to 12 allowed") << "8" << "11" << "u" << QStringList{"12"};
        QTest::newRow("8: 13 invalid, down") << "8" << "13" << "d" << QStringList{"12"};
    }

    void freeRowsArrows()
    {
        QFETCH(QString, height);
        QFETCH(QString, start);
        QFETCH(QString, clicks);
        QFETCH(QStringList, texts);
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        Type(Find<TEdit>(dialog, "Edit2"), height);
        Type(Find<TEdit>(dialog, "Edit3"), start);
        QStringList seen;
        for (QChar click : clicks) {
            (click == 'u' ? Find<TUpDown>(dialog, "UpDown3")->UpButton
                          : Find<TUpDown>(dialog, "UpDown3")->DownButton)
                ->click();
            seen << Find<TEdit>(dialog, "Edit3")->text();
        }
        QCOMPARE(seen, texts);
    }

    void freeRowsArrowsFromAValidValueStayValid()
    {
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        for (int height = 4; height <= 14; ++height) {
            Type(Find<TEdit>(dialog, "Edit2"), QString::number(height));
            Type(Find<TEdit>(dialog, "Edit3"), height % 2 == 0 ? "2" : "1");
            for (int click = 0; click < 8; ++click) {
                Find<TUpDown>(dialog, "UpDown3")->UpButton->click();
                QCOMPARE(dialog.StatusText(), QString("OK"));
            }
            QCOMPARE(Find<TEdit>(dialog, "Edit3")->text().toInt(), height - 2);
            for (int click = 0; click < 8; ++click) {
                Find<TUpDown>(dialog, "UpDown3")->DownButton->click();
                QCOMPARE(dialog.StatusText(), QString("OK"));
            }
            QCOMPARE(Find<TEdit>(dialog, "Edit3")->text(), QString(height % 2 == 0 ? "2" : "1"));
        }
    }

    // Its own position only counts the clicks: at either end of its range it reports no more.
    void freeRowsArrowsStopAtTheEndOfTheirRange()
    {
        TOpenSettings open;
        TUpDown& upDown = *Find<TUpDown>(open.Dialog, "UpDown3");
        QCOMPARE(upDown.Min(), -1000);
        QCOMPARE(upDown.Max(), 1000);
        upDown.SetPosition(999);
        int clicks = 0;
        upDown.OnClick = [&clicks](TUpDownDirection) { ++clicks; };
        upDown.UpButton->click();
        upDown.UpButton->click();
        QCOMPARE(clicks, 1);
        QCOMPARE(upDown.Position(), 1000);
        upDown.DownButton->click();
        QCOMPARE(clicks, 2);
    }
};

QTEST_MAIN(BoardSettingsTests)
#include "BoardSettingsTests.moc"
