#include "About.h"
#include "BoardOpt.h"
#include "BoardSet.h"
#include "BoardViews.h"
#include "CustBoard.h"
#include "DebugUnit.h"
#include "Mains.h"
#include "ModalDialogs.h"
#include "StartGames.h"

#include <QAction>

#include <optional>

void TMain::CreateDialogs()
{
    BoardSettings = new TBoardSettings(this);
    DebugForm = new TDebugForm(this);
    StartGame = new TStartGame(this);
    AboutBox = new TAboutBox(this);
    CustomizeBoard = new TCustomizeBoard(this);
    BoardOption = new TBoardOption(SkinLocation, LastSkinIndex, this);

    connect(BoardOption, &TBoardOption::SkinChosen, this, &TMain::ApplySkin);
    connect(DebugForm, &TDebugForm::PlayRequested, this,
            [this](const TBoardState& position) { Controller->TryPosition(position); });
    connect(DebugForm, &TDebugForm::ApplyRequested, this, &TMain::GetPossibleMove1Click);
    // The debug keys work in the debug window too.
    DebugForm->addAction(GetPossibleMove1);
    DebugForm->addAction(DoMove1);

    connect(NewItem, &QAction::triggered, this, &TMain::NewItemClick);
    connect(ContinueItem, &QAction::triggered, this, &TMain::ContinueItemClick);
    connect(CustomizeBoardItem, &QAction::triggered, this, &TMain::CustomizeBoardItemClick);
    connect(OptionsItem, &QAction::triggered, this, &TMain::OptionsItemClick);
    connect(SettingsItem, &QAction::triggered, this, &TMain::SettingsItemClick);
    connect(AboutItem, &QAction::triggered, this, &TMain::AboutItemClick);
    connect(GetPossibleMove1, &QAction::triggered, this, &TMain::GetPossibleMove1Click);
    connect(DoMove1, &QAction::triggered, this, &TMain::DoMove1Click);
}

bool TMain::ChoosePlayers()
{
    return RunModal(*StartGame) == QDialog::Accepted;
}

void TMain::NewItemClick()
{
    if (ChoosePlayers())
        Controller->NewGame(StartGame->SelectedPlayer(0), StartGame->SelectedPlayer(1));
}

void TMain::ContinueItemClick()
{
    if (ChoosePlayers())
        Controller->ContinueGame(StartGame->SelectedPlayer(0), StartGame->SelectedPlayer(1));
}

void TMain::CustomizeBoardItemClick()
{
    if (!EditPosition())
        return;
    ContinueSetUpPosition();
}

void TMain::ContinueSetUpPosition()
{
    // A position nobody can move in shows its result first, then the players are asked.
    Controller->AnnounceNow();
    ContinueItemClick();
}

bool TMain::EditPosition()
{
    const std::optional<TBoardState> position =
        CustomizeBoard->EditPosition(BoardPaint->Skin(), Controller->Game());
    if (!position)
        return false;
    // Stops any computer turn first, so that no computed move lands on the edited position.
    Controller->SetUpPosition(*position);
    return true;
}

void TMain::OptionsItemClick()
{
    // A computer turn goes on: the skin changes nothing it reads.
    if (RunModal(*BoardOption) == QDialog::Accepted)
        Controller->PositionChanged();
}

void TMain::ApplySkin(const QImage& skin)
{
    BoardPaint->SetSkin(skin);
}

void TMain::SettingsItemClick()
{
    Controller->StopComputer();
    // The dialog edits a copy; only an accepted one is handed over as the new game.
    std::unique_ptr<TGame> game = MakeTurnGame(Controller->Game());
    if (BoardSettings->Execute(game)) {
        Controller->SetGame(std::move(game));
        Controller->PositionChanged();
    }
    // A new game starts with White, a person's turn when White is a person's. A cancelled dialog
    // leaves a computer that was to move stopped, as the stop command does.
    const bool personToMove = Controller->WhitePlayer() == PersonPlayer &&
                              Controller->PlayerOf(Controller->SideToMove()) == PersonPlayer;
    Controller->SetTurnState(personToMove ? tsPerson : tsNone);
}

void TMain::AboutItemClick()
{
    RunModal(*AboutBox);
}

void TMain::GetPossibleMove1Click()
{
    DebugForm->ShowMoves(Controller->LegalMoves());
}

void TMain::DoMove1Click()
{
    // Refused while the computer thinks: its own move is on the way.
    Controller->DoComputerMove();
}
