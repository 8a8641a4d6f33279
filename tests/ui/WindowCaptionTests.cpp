// Window captions: each window hands the system exactly its own caption, and the application
// sets no display name that the system would add to each of them.
#include "About.h"
#include "ApplicationSetup.h"
#include "BoardOpt.h"
#include "BoardSet.h"
#include "CustBoard.h"
#include "DebugUnit.h"
#include "GameChoosers.h"
#include "HelpWindow.h"
#include "LanguageChoice.h"
#include "MainWindowFixture.h"
#include "ModalDialogs.h"
#include "StartGames.h"
#include "StdGame.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QWindow>

#include <utility>
#include <vector>

namespace {

// The caption as the window's native side gets it.
QString PlatformCaption(QWidget& window)
{
    window.winId();
    return window.windowHandle()->title();
}

// The platform captions of the dialogs of one class while they are run; each is cancelled.
template <typename TDialog>
class TCaptionRecorder {
public:
    TCaptionRecorder()
        : Answerer(AnswerDialogsOf<TDialog>([this](TDialog& dialog) {
              Captions << PlatformCaption(dialog);
              return int(QDialog::Rejected);
          }))
    {
    }

    QStringList Captions;

private:
    TModalAnswerer Answerer;
};

}  // namespace

class WindowCaptionTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The Russian captions, whatever locale the tests run under.
        Settings = UseEmptySettings();
        SaveLanguageChoice(TLanguageChoice::Russian);
        SetUpApplication(*qApp);
    }

    // Qt on X11 adds the application's display name to every caption once one is set; without
    // one, the display name is just the application's name, whatever that is.
    void theApplicationHasNoDisplayNameOfItsOwn()
    {
        const QString name = QCoreApplication::applicationName();
        QCOMPARE(QGuiApplication::applicationDisplayName(), name);
        QCoreApplication::setApplicationName(QStringLiteral("probe"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
        QCoreApplication::setApplicationName(name);
    }

    void everyWindowIsCaptionedWithItsOwnText()
    {
        auto window = OpenMainWindow();
        THelpWindow help;
        TGameChooser chooser({});
        const std::vector<std::pair<QWidget*, QString>> windows{
            {window.get(), "Зорвин"},
            {&help, "Зорвин — справка"},
            {Find<TStartGame>(*window, "StartGame"), "Партнеры"},
            {Find<TBoardSettings>(*window, "BoardSettings"), "Установки доски"},
            {Find<TStandartGame>(*Find<TBoardSettings>(*window, "BoardSettings"), "StandartGame"),
             "Стандартные игры"},
            {Find<TCustomizeBoard>(*window, "CustomizeBoard"), "Установка позиции"},
            {Find<TBoardOption>(*window, "BoardOption"), "Внешний вид доски"},
            {Find<TAboutBox>(*window, "AboutBox"), "Об авторах"},
            {Find<TDebugForm>(*window, "DebugForm"), "DebugForm"},
            {&chooser, "Выбор партии"},
        };
        for (const auto& [shown, caption] : windows)
            QCOMPARE(PlatformCaption(*shown), caption);

        TCaptionRecorder<QFileDialog> files;
        Find<QAction>(*window, "OpenGameItem")->trigger();
        Find<QAction>(*window, "SaveGameItem")->trigger();
        TCaptionRecorder<QMessageBox> boxes;
        QGuiApplication::clipboard()->setText(QStringLiteral("не позиция"));
        Find<QAction>(*window, "PastePositionItem")->trigger();
        QCOMPARE(files.Captions, (QStringList{"Открыть партию", "Сохранить партию"}));
        QCOMPARE(boxes.Captions, QStringList{"Зорвин"});
    }

private:
    std::unique_ptr<QTemporaryDir> Settings;
};

QTEST_MAIN(WindowCaptionTests)
#include "WindowCaptionTests.moc"
