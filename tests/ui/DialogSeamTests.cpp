// Tests answer modal dialogs, message boxes and help requests through the seams of our Qt layer:
// at once, without an event loop, the newest answerer first, and only dialogs it knows.
#include "Controls.h"
#include "HelpViewer.h"
#include "MessageBoxes.h"
#include "ModalDialogs.h"
#include "StartGames.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class DialogSeamTests : public QObject {
    Q_OBJECT

private slots:
    void anAnswererFillsInAndClosesTheDialog()
    {
        TStartGame dialog;
        TModalAnswerer players(AnswerDialogsOf<TStartGame>([](TStartGame& shown) {
            Find<QComboBox>(shown, "ComboBox2")->setCurrentIndex(3);
            Find<QPushButton>(shown, "OK")->click();
            return shown.result();
        }));

        QCOMPARE(RunModal(dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.SelectedPlayer(1), 3);
        QVERIFY(!dialog.isVisible());
    }

    void dialogsPassToTheAnswererThatKnowsThem()
    {
        int seenByOuter = 0;
        TModalAnswerer outer([&seenByOuter](QDialog&) -> std::optional<int> {
            ++seenByOuter;
            return QDialog::Rejected;
        });
        TStartGame dialog;
        {
            TMessageBoxRecorder boxes;
            ShowMessageBox(nullptr, TMessageIcon::Error, "Нет");
            QCOMPARE(RunModal(dialog), int(QDialog::Rejected));
            QCOMPARE(boxes.Shown,
                     (std::vector<TShownMessage>{{TMessageIcon::Error, QString("Нет")}}));
            QCOMPARE(seenByOuter, 1);
        }
        // Once the recorder is gone, the box is the outer answerer's.
        ShowMessageBox(nullptr, TMessageIcon::Warning, "Ничья");
        QCOMPARE(seenByOuter, 2);
    }

    void aRecorderSeesTheBoxWhileItIsUp()
    {
        TMessageBoxRecorder boxes;
        std::vector<TShownMessage> seen;
        boxes.OnShown = [&](const TShownMessage& message) {
            seen.push_back(message);
            QCOMPARE(boxes.Shown.size(), seen.size());
        };
        ShowMessageBox(nullptr, TMessageIcon::Warning, "Белые выиграли");
        ShowMessageBox(nullptr, TMessageIcon::Error, "Invalid resourse");
        QCOMPARE(seen, boxes.Shown);
        QCOMPARE(boxes.Shown.back(), (TShownMessage{TMessageIcon::Error, "Invalid resourse"}));
    }

    void theNewestHelpRecorderTakesTheRequest()
    {
        std::vector<int> viewed;
        SetHelpViewer([&viewed](QWidget*, int context) { viewed.push_back(context); });
        {
            THelpRecorder outer;
            {
                THelpRecorder inner;
                ShowHelpContext(nullptr, 10);
                QCOMPARE(inner.Contexts, std::vector<int>{10});
            }
            ShowHelpContext(nullptr, 20);
            QCOMPARE(outer.Contexts, std::vector<int>{20});
        }
        QVERIFY(viewed.empty());
        ShowHelpContext(nullptr, 30);
        QCOMPARE(viewed, std::vector<int>{30});
        SetHelpViewer({});
    }
};

QTEST_MAIN(DialogSeamTests)
#include "DialogSeamTests.moc"
