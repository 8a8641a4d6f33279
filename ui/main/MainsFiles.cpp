// Games on file and positions through the clipboard: saving the game the move record shows,
// opening a game into the record and the take-back history, copying and pasting positions.
#include "AppTitle.h"
#include "BoardInputs.h"
#include "EngineTexts.h"
#include "Fen.h"
#include "GameAnalyses.h"
#include "GameAnalysisMenus.h"
#include "GameChoosers.h"
#include "GameFolders.h"
#include "Mains.h"
#include "MessageBoxes.h"
#include "ModalDialogs.h"
#include "PdnFen.h"
#include "PdnReplay.h"
#include "PdnWriter.h"
#include "ViewMenus.h"

#include <QClipboard>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <optional>

namespace {

// The file the user picks in the platform's file dialog, or none when cancelled.
std::optional<QString> ChooseGameFile(QWidget* parent, QFileDialog::AcceptMode mode)
{
    const bool saving = mode == QFileDialog::AcceptSave;
    QFileDialog dialog(parent,
                       saving ? TMain::tr("Сохранить партию") : TMain::tr("Открыть партию"),
                       LoadGameFolder(), TMain::tr("Партии PDN (*.pdn);;Все файлы (*)"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (saving)
        dialog.setDefaultSuffix(QStringLiteral("pdn"));
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    SaveGameFolder(QFileInfo(path).absolutePath());
    return path;
}

QString PlayerName(int32_t player)
{
    if (player == PersonPlayer)
        return TMain::tr("Человек");
    if (player == MasterPlayer)
        return TMain::tr("Компьютер, мастер");
    return TMain::tr("Компьютер, уровень %1").arg(player);
}

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

}  // namespace

void TMain::SaveGameItemClick()
{
    const std::optional<QString> path = ChooseGameFile(this, QFileDialog::AcceptSave);
    if (!path)
        return;
    // An opened game keeps its own tags; one begun here gets ours.
    TPdnHeader header;
    if (Controller->OpenedTags()) {
        header = *Controller->OpenedTags();
    } else {
        header.Event = AppTitle().toStdString();
        header.Date = QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")).toStdString();
        header.White = PlayerName(Controller->WhitePlayer()).toStdString();
        header.Black = PlayerName(Controller->BlackPlayer()).toStdString();
    }
    const std::string text = WritePdnGame(Controller->Game(), Controller->RecordStart(), Controller->RecordedMoves(),
                                          Controller->Result(), header, GameAnalysis->Analyses().RecordNotes());
    QSaveFile file(*path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(text.data(), static_cast<qint64>(text.size())) ==
                             static_cast<qint64>(text.size()) &&
                         file.commit();
    if (!written) {
        ShowMessageBox(this, TMessageIcon::Error,
                       tr("Не удалось записать файл «%1».").arg(FileName(*path)));
    }
}

void TMain::OpenGameItemClick()
{
    const std::optional<QString> path = ChooseGameFile(this, QFileDialog::AcceptOpen);
    if (!path)
        return;
    const auto refuse = [&](const QString& reason) {
        ShowMessageBox(this, TMessageIcon::Error, tr("Партию из файла «%1» открыть нельзя. %2").arg(FileName(*path), reason));
    };
    std::string text;
    TMessage error;
    std::vector<TPdnGame> games;
    if (!ReadPdnFile(QFile::encodeName(*path).toStdString(), text, error) ||
        !ReadPdn(text, games, error)) {
        refuse(TEngineTexts::Message(error));
        return;
    }
    size_t chosen = 0;
    if (games.size() > 1) {
        TGameChooser chooser(games, this);
        if (RunModal(chooser) != QDialog::Accepted || chooser.SelectedGame() < 0)
            return;
        chosen = static_cast<size_t>(chooser.SelectedGame());
    }
    TLoadedGame loaded;
    TPdnError replayError;
    if (!ReplayPdnGame(games[chosen], loaded, replayError)) {
        // What the file was read without may be why it does not replay.
        QString reason = TEngineTexts::PdnError(replayError);
        for (const TMessage& notice : loaded.Notices)
            reason += " " + TEngineTexts::Message(notice);
        refuse(reason);
        return;
    }
    std::vector<THistoryEntry> record{{loaded.Start, TMoveText{}, TMovePath{}}};
    for (size_t i = 0; i < loaded.Positions.size(); ++i)
        record.push_back({loaded.Positions[i], loaded.Texts[i], loaded.Paths[i]});
    Input->ClearSelection();
    Controller->LoadGame(std::move(loaded.Game), std::move(record), loaded.Result, std::move(loaded.Header));
    // Its comments and signs, and the verdicts of an analysis saved with it.
    std::vector<TBoardState> positions = {loaded.Start};
    positions.insert(positions.end(), loaded.Positions.begin(), loaded.Positions.end());
    GameAnalysis->Analyses().SetNotes(std::move(positions), std::move(loaded.Notes));
    // The game is open; the user still learns what of the file it was read without.
    for (const TMessage& notice : loaded.Notices)
        ShowMessageBox(this, TMessageIcon::Warning, TEngineTexts::Message(notice));
}

void TMain::CopyPositionItemClick()
{
    // In PDN's form where the squares are numbered.
    const TGame& game = Controller->Game();
    const TPdnNotation* numbering = View->Numbering(game);
    QGuiApplication::clipboard()->setText(QString::fromStdString(
        numbering ? WritePdnFen(game, *numbering, game.Position) : WriteFen(game, game.Position)));
}

void TMain::PastePositionItemClick()
{
    const std::string text = QGuiApplication::clipboard()->text().trimmed().toStdString();
    TBoardState position;
    TMessage reason;
    const TPdnNotation* numbering = View->Numbering(Controller->Game());
    if (!ReadPdnFen(Controller->Game(), numbering ? *numbering : TPdnNotation{}, text, position, reason)) {
        ShowMessageBox(this, TMessageIcon::Warning,
                       tr("В буфере обмена нет позиции для этой доски: %1.").arg(TEngineTexts::Message(reason)));
        return;
    }
    Input->ClearSelection();
    Controller->SetUpPosition(position);
    ContinueSetUpPosition();
}
