// The settings dialog as a whole: the rule boxes, their dependencies and help topics, and what
// OK stores.
#include "HelpContexts.h"
#include "HelpViewer.h"
#include "MessageBoxes.h"
#include "SettingsFixture.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

class RuleSettingsTests : public QObject {
    Q_OBJECT

private slots:
    void formAsDesigned()
    {
        TBoardSettings dialog;
        QCOMPARE(dialog.windowTitle(), QString("Установки доски"));
        QCOMPARE(dialog.size(), QSize(558, 367));
        QCOMPARE(Find<QTabWidget>(dialog, "PageControl")->count(), 2);
        QCOMPARE(Find<QTabWidget>(dialog, "PageControl")->tabText(0), QString("Игра"));
        QCOMPARE(Find<QTabWidget>(dialog, "PageControl")->tabText(1), QString("Доска"));
        QCOMPARE(Find<QTabWidget>(dialog, "PageControl")->currentWidget(),
                 Find<QWidget>(dialog, "Game"));
        QCOMPARE(Find<QPushButton>(dialog, "OK")->text(), QString("OK"));
        QVERIFY(Find<QPushButton>(dialog, "OK")->isDefault());
        QCOMPARE(Find<QPushButton>(dialog, "Cancel")->text(), QString("Отмена"));
        QCOMPARE(Find<QPushButton>(dialog, "Standart")->text(), QString("Стандартные"));
        QCOMPARE(Find<QCheckBox>(dialog, "Check")->text(), QString("Цвет поля а1 черный"));
        QVERIFY(Find<QCheckBox>(dialog, "CheckNot")->isHidden());
        QVERIFY(!Find<QCheckBox>(dialog, "CheckNot")->isChecked());
        for (const QRadioButton* radio :
             {Find<QRadioButton>(dialog, "Radio1"), Find<QRadioButton>(dialog, "Radio2"),
              Find<QRadioButton>(dialog, "Radio3")}) {
            QVERIFY(radio->isHidden());
            QVERIFY(!radio->isChecked());
        }
    }

    // Page order top to bottom, with captions, initial states and help topics 30 to 110.
    void ruleBoxesOnThePage()
    {
        TBoardSettings dialog;
        const QList<QCheckBox*> boxes = Find<QWidget>(dialog, "Game")->findChildren<QCheckBox*>();
        QStringList names;
        QStringList captions;
        QString states;
        QList<int> tops;
        QList<int> contexts;
        for (const QCheckBox* box : boxes) {
            names << box->objectName();
            captions << box->text();
            states += box->isChecked() ? '1' : '0';
            tops << box->y();
            contexts << HelpContextOf(box);
            QCOMPARE(box->x(), 29);
            QCOMPARE(box->width(), 468);
        }
        QCOMPARE(names, (QStringList{"cbMoveOnlyOwn", "cbCanTakeOwn", "cbCanTakeDown", "cbFastMam", "cbLongMam",
                                     "cbTourkTake", "cbEnabledMam", "cbTakeBiggest", "cbTakeAllWin"}));
        QCOMPARE(captions, (QStringList{"Можно ходить только своими", "Нужно бить и свои шашки",
                                        "Можно бить назад", "Простая сразу становится дамкой",
                                        "Дамка ходит сразу на несколько клеток",
                                        "Действует правило турецкого боя",
                                        "Простая становится дамкой, дойдя до последней горизонтали",
                                        "Обязательно бить наибольшее число шашек",
                                        "Для выигрыша надо лишить противника ходов"}));
        QCOMPARE(states, QString("101111101"));
        QCOMPARE(tops, (QList<int>{17, 45, 72, 100, 127, 155, 182, 210, 237}));
        QCOMPARE(contexts, (QList<int>{30, 40, 50, 60, 70, 80, 90, 100, 110}));
    }

    // Each rule byte goes to its own box; the last two bytes stand on the page the other way round.
    void rulesLoadByteByByte_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("box");
        const char* names[] = {"cbMoveOnlyOwn", "cbCanTakeOwn", "cbCanTakeDown", "cbFastMam", "cbLongMam",
                               "cbTourkTake",   "cbEnabledMam", "cbTakeAllWin",  "cbTakeBiggest"};
        for (int byte = 0; byte < RuleCount; ++byte)
            QTest::addRow("byte %d", byte) << byte << QString(names[byte]);
    }

    void rulesLoadByteByByte()
    {
        QFETCH(int, byte);
        QFETCH(QString, box);
        TBoardSettings dialog;
        TGameRules rules;
        RuleByte(rules, byte) = RuleByte(rules, byte) ? 0 : 1;
        auto game = CreateGame(CreateBoard(8, 8, 1), rules, 2, 0);
        QStringList before;
        for (const QCheckBox* ruleBox : Find<QWidget>(dialog, "Game")->findChildren<QCheckBox*>())
            before << (ruleBox->isChecked() ? "1" : "0");
        dialog.Open(*game);
        QStringList changed;
        const QList<QCheckBox*> boxes = Find<QWidget>(dialog, "Game")->findChildren<QCheckBox*>();
        for (int i = 0; i < boxes.size(); ++i) {
            if ((boxes[i]->isChecked() ? "1" : "0") != before[i])
                changed << boxes[i]->objectName();
        }
        QCOMPARE(changed, QStringList{box});
        // Any byte other than 0 checks its box.
        RuleByte(game->Rules(), byte) = 7;
        dialog.Open(*game);
        QCOMPARE(dialog.RuleBoxes()[static_cast<size_t>(byte)]->isChecked(), true);
    }

    void moveOnlyOwnEnablesTakeAllWin()
    {
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        Find<QCheckBox>(dialog, "cbTakeAllWin")->setChecked(false);
        Find<QCheckBox>(dialog, "cbMoveOnlyOwn")->setChecked(false);
        QVERIFY(!Find<QCheckBox>(dialog, "cbTakeAllWin")->isEnabled());
        QVERIFY(!Find<QCheckBox>(dialog, "cbTakeAllWin")->isChecked());
        Find<QCheckBox>(dialog, "cbMoveOnlyOwn")->setChecked(true);
        QVERIFY(Find<QCheckBox>(dialog, "cbTakeAllWin")->isEnabled());
        QVERIFY(!Find<QCheckBox>(dialog, "cbTakeAllWin")->isChecked());
    }

    void enabledMamEnablesTheKingRules()
    {
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        Find<QCheckBox>(dialog, "cbLongMam")->setChecked(false);
        Find<QCheckBox>(dialog, "cbEnabledMam")->setChecked(false);
        const QList<QCheckBox*> kingRules{Find<QCheckBox>(dialog, "cbFastMam"),
                                          Find<QCheckBox>(dialog, "cbLongMam"),
                                          Find<QCheckBox>(dialog, "cbTourkTake")};
        for (QCheckBox* box : kingRules)
            QVERIFY(!box->isEnabled());
        QCOMPARE(RuleBoxStates(dialog), QString("101101010"));
        Find<QCheckBox>(dialog, "cbEnabledMam")->setChecked(true);
        for (QCheckBox* box : kingRules)
            QVERIFY(box->isEnabled());
        QCOMPARE(RuleBoxStates(dialog), QString("101101110"));
    }

    // A game opened with a rule off shows its dependants disabled; one opened after it with the
    // rule on enables them again.
    void openingFollowsTheGamesDependencies()
    {
        TBoardSettings dialog;
        auto stavropol = CreateStandardGame(5);
        dialog.Open(*stavropol);
        QVERIFY(!Find<QCheckBox>(dialog, "cbTakeAllWin")->isEnabled());
        auto noKings = CreateStandardGame(7);
        dialog.Open(*noKings);
        QVERIFY(Find<QCheckBox>(dialog, "cbTakeAllWin")->isEnabled());
        QVERIFY(!Find<QCheckBox>(dialog, "cbFastMam")->isEnabled());
    }

    // What OK stores: the boxes byte by byte; a disabled "to win" box as on whatever it shows;
    // the three king rules as shown even when disabled.
    void okStoresTheBoxes_data()
    {
        QTest::addColumn<QString>("shown");  // in the order of the rule bytes
        QTest::addColumn<QString>("stored");
        QTest::newRow("as at start") << "101111110" << "101111110";
        QTest::newRow("giveaway") << "101111100" << "101111100";
        QTest::newRow("only own off, to win unchecked: stored on") << "001111100" << "001111110";
        QTest::newRow("only own off, to win checked") << "001111110" << "001111110";
        QTest::newRow("no crowning keeps the king rules as shown") << "101010000" << "101010000";
        QTest::newRow("no crowning, to win off") << "101111001" << "101111001";
        QTest::newRow("everything on") << "111111111" << "111111111";
    }

    void okStoresTheBoxes()
    {
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        const auto boxes = dialog.RuleBoxes();
        for (int i = 0; i < RuleCount; ++i)
            boxes[static_cast<size_t>(i)]->setChecked(shown[i] == '1');
        QCOMPARE(RuleBoxStates(dialog), shown);
        Find<QPushButton>(dialog, "OK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.EditedGame()->Rules(), RulesFromBits(stored.toStdString()));
    }

    void okWithAnInvalidPageShowsOneErrorAndStaysOpen()
    {
        TMessageBoxRecorder boxes;
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        dialog.setResult(QDialog::Rejected);
        Type(Find<TEdit>(dialog, "Edit2"), "9");
        QCOMPARE(dialog.StatusText(), QString("Число свободных рядов должно быть нечетно."));
        Find<QPushButton>(dialog, "OK")->click();
        QCOMPARE(boxes.Shown, (std::vector<TShownMessage>{
                                  {TMessageIcon::Error, "Число свободных рядов должно быть нечетно."}}));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(Find<TEdit>(dialog, "Edit2")->text(), QString("9"));
        QCOMPARE(Find<TEdit>(dialog, "Edit3")->text(), QString("2"));
    }

    // Whatever was left in the controls, an opening shows the game's own values; OK then gives
    // the same board and rules.
    void reopeningShowsTheGameNotWhatWasLeft()
    {
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        Type(Find<TEdit>(dialog, "Edit1"), "10");
        Type(Find<TEdit>(dialog, "Edit2"), "10");
        Type(Find<TEdit>(dialog, "Edit3"), "4");
        Find<QCheckBox>(dialog, "Check")->setChecked(false);
        Find<QCheckBox>(dialog, "cbCanTakeOwn")->setChecked(true);
        QCOMPARE(dialog.StatusText(), QString("OK"));

        dialog.Open(*open.Game);
        QCOMPARE(Find<TEdit>(dialog, "Edit1")->text(), QString("8"));
        QCOMPARE(Find<TEdit>(dialog, "Edit2")->text(), QString("8"));
        QCOMPARE(Find<TEdit>(dialog, "Edit3")->text(), QString("2"));
        QVERIFY(Find<QCheckBox>(dialog, "Check")->isChecked());
        QCOMPARE(RuleBoxStates(dialog), QString("101111110"));
        QCOMPARE(dialog.StatusText(), QString("OK"));
        Find<QPushButton>(dialog, "OK")->click();
        QCOMPARE(dialog.EditedGame()->FreeRows, 2);
        QCOMPARE(open.EditBoard().Width, 8);
        QCOMPARE(open.EditBoard().Height, 8);
        QCOMPARE(dialog.EditedGame()->Rules(), TGameRules{});
    }

    void helpFollowsTheFocus_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("context");
        QTest::newRow("first rule") << "cbMoveOnlyOwn" << 30;
        QTest::newRow("Turkish strike") << "cbTourkTake" << 80;
        QTest::newRow("to win, last on the page") << "cbTakeAllWin" << 110;
        QTest::newRow("greatest capture") << "cbTakeBiggest" << 100;
        QTest::newRow("width") << "Edit1" << 20;
        QTest::newRow("free rows") << "Edit3" << 20;
        QTest::newRow("colour of a1") << "Check" << 20;
        QTest::newRow("OK button") << "OK" << 20;
    }

    void helpFollowsTheFocus()
    {
        QFETCH(QString, control);
        QFETCH(int, context);
        THelpRecorder help;
        TOpenSettings open;
        TBoardSettings& dialog = open.Dialog;
        auto* widget = dialog.findChild<QWidget*>(control);
        QVERIFY(widget);
        Find<QTabWidget>(dialog, "PageControl")
            ->setCurrentWidget(widget->parentWidget() == Find<QWidget>(dialog, "BoardSheet")
                                   ? Find<QWidget>(dialog, "BoardSheet")
                                   : Find<QWidget>(dialog, "Game"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        widget->setFocus(Qt::TabFocusReason);
        QVERIFY(widget->hasFocus());
        QTest::keyClick(widget, Qt::Key_F1);
        QCOMPARE(help.Contexts, std::vector<int>{context});
        dialog.hide();
    }
};

QTEST_MAIN(RuleSettingsTests)
#include "RuleSettingsTests.moc"
