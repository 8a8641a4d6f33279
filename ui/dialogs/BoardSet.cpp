#include "BoardSet.h"

#include "BoardViews.h"
#include "Edits.h"
#include "FormControls.h"
#include "HelpContexts.h"
#include "MessageBoxes.h"
#include "ModalDialogs.h"
#include "Skins.h"
#include "StandardGames.h"
#include "StdGame.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

constexpr int ClientWidth = 558;
constexpr int ClientHeight = 367;
constexpr QPoint ScreenPlace(147, 116);

struct TRuleBoxDesign {
    const char* Name;
    const char* Caption;
    int Top;
    bool Checked;
};

// Top to bottom, as CreateGamePage lists the boxes; the help topics run from 30 in steps of 10
// in this order.
constexpr TRuleBoxDesign RuleBoxDesigns[RuleCount] = {
    {"cbMoveOnlyOwn", QT_TRANSLATE_NOOP("TBoardSettings", "Можно ходить только своими"), 17, true},
    {"cbCanTakeOwn", QT_TRANSLATE_NOOP("TBoardSettings", "Нужно бить и свои шашки"), 45, false},
    {"cbCanTakeDown", QT_TRANSLATE_NOOP("TBoardSettings", "Можно бить назад"), 72, true},
    {"cbFastMam",
     QT_TRANSLATE_NOOP("TBoardSettings", "Простая сразу становится дамкой"), 100, true},
    {"cbLongMam",
     QT_TRANSLATE_NOOP("TBoardSettings", "Дамка ходит сразу на несколько клеток"), 127, true},
    {"cbTourkTake",
     QT_TRANSLATE_NOOP("TBoardSettings", "Действует правило турецкого боя"), 155, true},
    {"cbEnabledMam",
     QT_TRANSLATE_NOOP("TBoardSettings", "Простая становится дамкой, дойдя до последней горизонтали"),
     182, true},
    {"cbTakeBiggest",
     QT_TRANSLATE_NOOP("TBoardSettings", "Обязательно бить наибольшее число шашек"), 210, false},
    {"cbTakeAllWin",
     QT_TRANSLATE_NOOP("TBoardSettings", "Для выигрыша надо лишить противника ходов"), 237, true},
};

constexpr int RuleBoxLeft = 29;
constexpr int RuleBoxWidth = 468;
constexpr int RuleBoxHeight = 17;

}  // namespace

TBoardSettings::TBoardSettings(QWidget* parent) : QDialog(parent)
{
    SetUpDialog(*this, "BoardSettings", tr("Установки доски"));
    setFixedSize(ClientWidth, ClientHeight);
    move(ScreenPlace);
    SetHelpContext(this, SettingsHelpContext);
    InstallContextHelp(this);
    CreateForm();
    FormCreate();
    ConnectHandlers();
    StandartGame = new TStandartGame(this);
    connect(StandartGame, &TStandartGame::GameChosen, this, &TBoardSettings::ApplyStandardGame);
}

TBoardSettings::~TBoardSettings() = default;

void TBoardSettings::CreateForm()
{
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(0, 7, 545, 306);
    CreateGamePage();
    CreateBoardPage();
    PageControl->setCurrentWidget(Game);

    Standart = AddButton(this, "Standart", tr("Стандартные"), {0, 318, 129, 25});
    OK = AddButton(this, "OK", tr("OK"), {376, 318, 81, 24});
    OK->setDefault(true);
    Cancel = AddButton(this, "Cancel", tr("Отмена"), {464, 318, 81, 24});

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setGeometry(0, 347, ClientWidth, 20);
    StatusPanel = new QLabel(StatusBar);
    StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    StatusPanel->setMinimumWidth(50);
    StatusBar->addWidget(StatusPanel, 1);
}

void TBoardSettings::CreateGamePage()
{
    Game = new QWidget;
    Game->setObjectName(QStringLiteral("Game"));
    PageControl->addTab(Game, tr("Игра"));
    QCheckBox** const boxes[RuleCount] = {&cbMoveOnlyOwn, &cbCanTakeOwn,  &cbCanTakeDown,
                                          &cbFastMam,     &cbLongMam,     &cbTourkTake,
                                          &cbEnabledMam,  &cbTakeBiggest, &cbTakeAllWin};
    int context = FirstRuleHelpContext;
    for (size_t i = 0; i < std::size(RuleBoxDesigns); ++i) {
        const TRuleBoxDesign& design = RuleBoxDesigns[i];
        auto* box = new QCheckBox(tr(design.Caption), Game);
        box->setObjectName(QString::fromLatin1(design.Name));
        box->setGeometry(RuleBoxLeft, design.Top, RuleBoxWidth, RuleBoxHeight);
        box->setChecked(design.Checked);
        SetHelpContext(box, context);
        context += 10;
        *boxes[i] = box;
    }
}

void TBoardSettings::ConnectHandlers()
{
    connect(cbMoveOnlyOwn, &QCheckBox::toggled, this, &TBoardSettings::cbMoveOnlyOwnClick);
    connect(cbEnabledMam, &QCheckBox::toggled, this, &TBoardSettings::cbEnabledMamClick);
    connect(OK, &QPushButton::clicked, this, &TBoardSettings::OKClick);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Standart, &QPushButton::clicked, this, &TBoardSettings::StandartClick);

    connect(Edit1, &QLineEdit::textChanged, this, &TBoardSettings::Edit1Change);
    Edit1->OnEnter = Edit1->OnExit = [this] { Edit1Change(); };
    connect(Edit2, &QLineEdit::textChanged, this, &TBoardSettings::Edit2Change);
    Edit2->OnEnter = Edit2->OnExit = [this] { Edit2Change(); };
    connect(Edit3, &QLineEdit::textChanged, this, &TBoardSettings::Edit3Change);
    UpDown1->OnClick = [this](TUpDownDirection) { UpDown1Click(); };
    UpDown2->OnClick = [this](TUpDownDirection) { UpDown2Click(); };
    UpDown3->OnClick = [this](TUpDownDirection direction) { UpDown3Click(direction); };
    connect(Check, &QCheckBox::toggled, this, &TBoardSettings::CheckClick);
    connect(CheckNot, &QCheckBox::toggled, this, &TBoardSettings::CheckNotClick);
}

void TBoardSettings::FormCreate()
{
    Updating = false;
    LoadSkinImage(Tiles, 0);
    PaintBox->SetSkin(Tiles);
}

std::array<QCheckBox*, RuleCount> TBoardSettings::RuleBoxes() const
{
    return {cbMoveOnlyOwn, cbCanTakeOwn, cbCanTakeDown, cbFastMam,    cbLongMam,
            cbTourkTake,   cbEnabledMam, cbTakeAllWin,  cbTakeBiggest};
}

QString TBoardSettings::StatusText() const
{
    return StatusPanel->text();
}

void TBoardSettings::SetStatusText(const QString& text)
{
    StatusPanel->setText(text);
}

bool TBoardSettings::StatusIsOK() const
{
    return StatusText() == tr("OK");
}

void TBoardSettings::Open(const TGame& current)
{
    const TBoard& board = *current.Board;
    EditGame = CreateGame(CreateBoard(board.Width, board.Height, board.A1Color), current.Rules(),
                          current.FreeRows, current.Orientation);
    FormShow();
}

bool TBoardSettings::Execute(std::unique_ptr<TGame>& current)
{
    Open(*current);
    if (RunModal(*this) != QDialog::Accepted) {
        EditGame.reset();
        return false;
    }
    // The game starts afresh under the new rules: their piece codes, then the starting position.
    EditGame->OnChange = current->OnChange;
    current = std::move(EditGame);
    InitPieceCodes(*current);
    if (current->OnChange)
        current->OnChange();
    return true;
}

void TBoardSettings::FormShow()
{
    // Every control set below may rebuild the copy's board, so read the game first.
    const TBoard& board = *EditGame->Board;
    const int32_t width = board.Width;
    const int32_t height = board.Height;
    const bool a1Dark = board.A1Color == 1;
    const int32_t freeRows = EditGame->FreeRows;
    const int32_t orientation = EditGame->Orientation;

    Edit1->setText(QString::number(width));
    Edit2->setText(QString::number(height));
    Check->setChecked(a1Dark);
    AcceptedHeight = height;
    Edit3->setText(QString::number(freeRows));
    QRadioButton* const radios[] = {Radio1, Radio2, Radio3};
    if (orientation >= 0 && orientation < 3)
        radios[orientation]->setChecked(true);
    LoadRules(*EditGame);
    RebuildBoard();
}

void TBoardSettings::LoadRules(const TGameRules& rules)
{
    const auto boxes = RuleBoxes();
    for (int i = 0; i < RuleCount; ++i)
        boxes[static_cast<size_t>(i)]->setChecked(RuleByte(rules, i) != 0);
}

void TBoardSettings::cbMoveOnlyOwnClick()
{
    cbTakeAllWin->setEnabled(cbMoveOnlyOwn->isChecked());
}

void TBoardSettings::cbEnabledMamClick()
{
    const bool crowning = cbEnabledMam->isChecked();
    cbFastMam->setEnabled(crowning);
    cbLongMam->setEnabled(crowning);
    cbTourkTake->setEnabled(crowning);
}

void TBoardSettings::OKClick()
{
    RebuildBoard();
    if (!StatusIsOK()) {
        ShowMessageBox(this, TMessageIcon::Error, StatusText());
        return;
    }
    // The board was just built from the page; what is left to store is the rest of the game.
    EditGame->FreeRows = AcceptedFreeRows;
    EditGame->Orientation = 0;
    CheckNotClick();
    const auto boxes = RuleBoxes();
    TGameRules& rules = EditGame->Rules();
    for (int i = 0; i < RuleCount; ++i)
        RuleByte(rules, i) = boxes[static_cast<size_t>(i)]->isChecked() ? 1 : 0;
    // While the box does not apply, its rule is stored on, whatever the box shows.
    if (!cbTakeAllWin->isEnabled())
        rules.TakeAllWin = 1;
    accept();
}

void TBoardSettings::StandartClick()
{
    RunModal(*StandartGame);
}

void TBoardSettings::ApplyStandardGame(int index)
{
    const TStandardGame& game = StandardGames[static_cast<size_t>(index)];
    LoadRules(game.Rules);
    Edit1->setText(QString::number(game.Width));
    Edit2->setText(QString::number(game.Height));
    Edit3->setText(QString::number(game.FreeRows));
    Check->setChecked(game.A1Color == 1);
}
