#include "DebugUnit.h"

#include "FormControls.h"
#include "HelpContexts.h"
#include "MessageBoxes.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

TDebugForm::TDebugForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DebugForm"));
    setWindowTitle(tr("DebugForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // A tool window: left open, it must not keep the program alive after the main window.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(220, 385);
    SetHelpContext(this, MainHelpContext);
    InstallContextHelp(this);

    MoveList = new QListWidget(this);
    MoveList->setObjectName(QStringLiteral("MoveList"));
    MoveList->setGeometry(24, 16, 169, 257);
    MoveList->setSelectionMode(QAbstractItemView::SingleSelection);
    MoveList->viewport()->installEventFilter(this);
    Select = AddButton(this, "Select", tr("Select"), {24, 288, 75, 25});
    Select->setDefault(true);
    Apply = AddButton(this, "Apply", tr("Apply"), {118, 288, 75, 25});

    connect(Select, &QPushButton::clicked, this, &TDebugForm::SelectClick);
    connect(Apply, &QPushButton::clicked, this, &TDebugForm::ApplyClick);
}

void TDebugForm::ShowMoves(const TMover& moves)
{
    CheckMoveResults(moves, this);
    Results.assign(moves.Positions.begin(), moves.Positions.begin() + moves.Count);
    MoveList->clear();
    for (int32_t r = 0; r < moves.Count; ++r)
        MoveList->addItem(QString::fromLatin1(moves.Texts[r].View()));
    show();
    raise();
    activateWindow();
}

void TDebugForm::SelectClick()
{
    const QList<QListWidgetItem*> selected = MoveList->selectedItems();
    if (selected.isEmpty())
        return;
    // The list is not rebuilt: another line tries another move from the same position.
    emit PlayRequested(Results[static_cast<size_t>(MoveList->row(selected.front()))]);
}

void TDebugForm::MoveListDblClick()
{
    SelectClick();
}

void TDebugForm::ApplyClick()
{
    emit ApplyRequested();
}

void TDebugForm::keyPressEvent(QKeyEvent* event)
{
    // Select is the window's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        SelectClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TDebugForm::eventFilter(QObject* watched, QEvent* event)
{
    // Anywhere in the list, not only on a line.
    if (watched == MoveList->viewport() && event->type() == QEvent::MouseButtonDblClick)
        MoveListDblClick();
    return QWidget::eventFilter(watched, event);
}

void CheckMoveResults(const TMover& moves, QWidget* parent)
{
    const TGame& game = *moves.Game;
    for (int32_t r = 0; r < moves.Count; ++r) {
        const TBoardState& position = moves.Positions[r];
        for (int32_t i = 0; i < game.Board->SquareCount; ++i) {
            const int8_t piece = position[i];
            if (piece != 0 && piece != game.WhiteMan && piece != game.WhiteKing &&
                piece != game.BlackMan && piece != game.BlackKing)
                ShowMessageBox(parent, TMessageIcon::Error, TDebugForm::tr("Error #%1").arg(r));
        }
    }
}
