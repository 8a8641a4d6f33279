#include "StdGame.h"

#include "FormControls.h"
#include "StandardGames.h"

#include <QEvent>
#include <QListWidget>
#include <QPushButton>

#include <iterator>

namespace {

constexpr int ItemHeight = 16;

// The list's lines, one for each of StandardGames.
constexpr const char* GameNames[] = {
    QT_TRANSLATE_NOOP("TStandartGame", "Русские "),
    QT_TRANSLATE_NOOP("TStandartGame", "Поддавки"),
    QT_TRANSLATE_NOOP("TStandartGame", "Международные "),
    QT_TRANSLATE_NOOP("TStandartGame", "Американские (чекерсы)"),
    QT_TRANSLATE_NOOP("TStandartGame", "Самоеды"),
    QT_TRANSLATE_NOOP("TStandartGame", "Ставропольские"),
    QT_TRANSLATE_NOOP("TStandartGame", "Шашки Спаринцети"),
    QT_TRANSLATE_NOOP("TStandartGame", "Шашки без дамок"),
};

}  // namespace

TStandartGame::TStandartGame(QWidget* parent) : QDialog(parent)
{
    SetUpDialog(*this, "StandartGame", tr("Стандартные игры"));
    setFixedSize(296, 182);
    move(200, 107);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 8, 281, 137);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    static_assert(std::size(GameNames) == StandardGameCount);
    for (const char* name : GameNames) {
        auto* item = new QListWidgetItem(tr(name), ListBox1);
        item->setSizeHint(QSize(0, ItemHeight));
    }
    OK = AddButton(this, "OK", tr("OK"), {136, 152, 75, 25});
    OK->setDefault(true);
    Cancel = AddButton(this, "Cancel", tr("Отмена"), {216, 152, 75, 25});

    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TStandartGame::ListBox1Click);
    connect(OK, &QPushButton::clicked, this, [this] {
        OKClick();
        accept();
    });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    FormActivate();
}

int TStandartGame::SelectedIndex() const
{
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    return selected.isEmpty() ? -1 : ListBox1->row(selected.front());
}

void TStandartGame::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TStandartGame::FormActivate()
{
    OK->setEnabled(SelectedIndex() >= 0);
}

void TStandartGame::ListBox1Click()
{
    FormActivate();
}

void TStandartGame::OKClick()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    emit GameChosen(index);
}
