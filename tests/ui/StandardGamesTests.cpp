// The standard games dialog: its list, OK only with a selection, and each game written into the
// settings dialog's controls as if typed, ending valid on that game's starting position.
#include "SettingsFixture.h"
#include "StdGame.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Selects a line as a click would, and presses OK.
void Choose(TStandartGame& games, int line)
{
    Find<QListWidget>(games, "ListBox1")->setCurrentRow(line);
    QVERIFY(Find<QPushButton>(games, "OK")->isEnabled());
    Find<QPushButton>(games, "OK")->click();
}

}  // namespace

class StandardGamesTests : public QObject {
    Q_OBJECT

private slots:
    void listsTheEightGames()
    {
        TOpenSettings open;
        const TStandartGame& games = *Find<TStandartGame>(open.Dialog, "StandartGame");
        QCOMPARE(games.windowTitle(), QString("Стандартные игры"));
        QStringList lines;
        for (int i = 0; i < Find<QListWidget>(games, "ListBox1")->count(); ++i)
            lines << Find<QListWidget>(games, "ListBox1")->item(i)->text();
        QCOMPARE(lines, (QStringList{"Русские ", "Поддавки", "Международные ", "Американские (чекерсы)",
                                     "Самоеды", "Ставропольские", "Шашки Спаринцети", "Шашки без дамок"}));
        QCOMPARE(Find<QListWidget>(games, "ListBox1")->selectionMode(),
                 QAbstractItemView::SingleSelection);
    }

    void okOnlyWithASelection()
    {
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        TStandartGame& games = *Find<TStandartGame>(dialog, "StandartGame");
        games.FormActivate();
        QVERIFY(!Find<QPushButton>(games, "OK")->isEnabled());
        // Neither Enter nor the handler changes anything without a selection.
        Type(Find<TEdit>(dialog, "Edit1"), "10");
        QTest::keyClick(&games, Qt::Key_Return);
        games.OKClick();
        QCOMPARE(Find<TEdit>(dialog, "Edit1")->text(), QString("10"));
        QVERIFY(games.result() != QDialog::Accepted);

        Find<QListWidget>(games, "ListBox1")->setCurrentRow(2);
        QVERIFY(Find<QPushButton>(games, "OK")->isEnabled());
        Find<QListWidget>(games, "ListBox1")->clearSelection();
        QVERIFY(!Find<QPushButton>(games, "OK")->isEnabled());
        // The selection stays for the next opening.
        Find<QListWidget>(games, "ListBox1")->setCurrentRow(4);
        games.FormActivate();
        QVERIFY(Find<QPushButton>(games, "OK")->isEnabled());
        QCOMPARE(games.SelectedIndex(), 4);
    }

    // The list on its own names the line chosen, only on OK.
    void okNamesTheSelectedGame()
    {
        TStandartGame games;
        QSignalSpy chosen(&games, &TStandartGame::GameChosen);
        Find<QListWidget>(games, "ListBox1")->setCurrentRow(3);
        Find<QPushButton>(games, "Cancel")->click();
        QVERIFY(chosen.isEmpty());
        Choose(games, 6);
        QCOMPARE(chosen, (QList<QVariantList>{{6}}));
    }

    // Each game, chosen from an odd board whose free rows do not fit the game's height, ends with
    // the page valid and the game's starting position in the copy.
    void eachGameEndsValid_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("boxes");  // in the order of the rule bytes
        QTest::addColumn<int>("menEach");
        QTest::newRow("Русские") << 0 << 8 << 8 << "101111110" << 12;
        QTest::newRow("Поддавки") << 1 << 8 << 8 << "101111100" << 12;
        QTest::newRow("Международные") << 2 << 10 << 10 << "101011111" << 20;
        QTest::newRow("Американские") << 3 << 8 << 8 << "100001111" << 12;
        QTest::newRow("Самоеды") << 4 << 8 << 8 << "111111110" << 12;
        QTest::newRow("Ставропольские") << 5 << 8 << 8 << "001111110" << 12;
        QTest::newRow("Спаринцети") << 6 << 10 << 8 << "101111110" << 15;
        QTest::newRow("без дамок") << 7 << 8 << 8 << "101111010" << 12;
    }

    void eachGameEndsValid()
    {
        QFETCH(int, line);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, boxes);
        QFETCH(int, menEach);
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        Type(Find<TEdit>(dialog, "Edit1"), "9");
        Type(Find<TEdit>(dialog, "Edit2"), "9");
        Type(Find<TEdit>(dialog, "Edit3"), "3");
        Find<QCheckBox>(dialog, "Check")->setChecked(false);
        QCOMPARE(dialog.StatusText(), QString("OK"));

        Choose(*Find<TStandartGame>(dialog, "StandartGame"), line);
        QCOMPARE(Find<TStandartGame>(dialog, "StandartGame")->result(), int(QDialog::Accepted));
        QCOMPARE(Find<TEdit>(dialog, "Edit1")->text(), QString::number(width));
        QCOMPARE(Find<TEdit>(dialog, "Edit2")->text(), QString::number(height));
        QCOMPARE(Find<TEdit>(dialog, "Edit3")->text(), QString("2"));
        QVERIFY(Find<QCheckBox>(dialog, "Check")->isChecked());
        QCOMPARE(RuleBoxStates(dialog), boxes);
        QCOMPARE(dialog.StatusText(), QString("OK"));
        QCOMPARE(PreviewOf(dialog), TPreview::StartingPosition);
        QCOMPARE(open.EditBoard().Width, width);
        QCOMPARE(open.EditBoard().Height, height);
        QCOMPARE(open.EditBoard().A1Color, 1);
        QCOMPARE(MenOf(*dialog.EditedGame()), std::make_pair(menEach, menEach));
    }

    // A box unchecked by a game disables the boxes that hang on it, which keep their states.
    void gamesSwitchTheDependentBoxes()
    {
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        Choose(*Find<TStandartGame>(dialog, "StandartGame"), 5);  // Ставропольские
        QVERIFY(!Find<QCheckBox>(dialog, "cbMoveOnlyOwn")->isChecked());
        QVERIFY(!Find<QCheckBox>(dialog, "cbTakeAllWin")->isEnabled());
        QVERIFY(Find<QCheckBox>(dialog, "cbTakeAllWin")->isChecked());

        Choose(*Find<TStandartGame>(dialog, "StandartGame"), 7);  // Шашки без дамок
        QVERIFY(Find<QCheckBox>(dialog, "cbTakeAllWin")->isEnabled());
        QVERIFY(!Find<QCheckBox>(dialog, "cbEnabledMam")->isChecked());
        for (QCheckBox* box :
             {Find<QCheckBox>(dialog, "cbFastMam"), Find<QCheckBox>(dialog, "cbLongMam"),
              Find<QCheckBox>(dialog, "cbTourkTake")}) {
            QVERIFY(!box->isEnabled());
            QVERIFY(box->isChecked());
        }

        Choose(*Find<TStandartGame>(dialog, "StandartGame"), 0);  // Русские
        for (QCheckBox* box : dialog.RuleBoxes())
            QVERIFY(box->isEnabled());
    }

    // The same game again changes no control, so nothing is checked or rebuilt.
    void theGameAlreadyShownRunsNothing()
    {
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        const std::shared_ptr<TBoard> before = dialog.EditedGame()->Board;
        Find<QLabel>(dialog, "StatusPanel")->setText("untouched");
        Choose(*Find<TStandartGame>(dialog, "StandartGame"), 0);
        QCOMPARE(dialog.EditedGame()->Board, before);
        QCOMPARE(dialog.StatusText(), QString("untouched"));
    }

    void cancelLeavesTheSettingsAsTheyWere()
    {
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        TStandartGame& games = *Find<TStandartGame>(dialog, "StandartGame");
        Find<QListWidget>(games, "ListBox1")->setCurrentRow(2);
        Find<QPushButton>(games, "Cancel")->click();
        QCOMPARE(games.result(), int(QDialog::Rejected));
        QCOMPARE(Find<TEdit>(dialog, "Edit1")->text(), QString("8"));
        QCOMPARE(RuleBoxStates(dialog), QString("101111110"));
    }
};

QTEST_MAIN(StandardGamesTests)
#include "StandardGamesTests.moc"
