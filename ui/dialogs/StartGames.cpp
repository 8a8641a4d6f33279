#include "StartGames.h"

#include "FormControls.h"
#include "HelpContexts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

const char* const PlayerNames[] = {
    QT_TRANSLATE_NOOP("TStartGame", "Человек"),
    QT_TRANSLATE_NOOP("TStartGame", "Компьютер (кое-как)"),
    QT_TRANSLATE_NOOP("TStartGame", "Компьютер (слабый)"),
    QT_TRANSLATE_NOOP("TStartGame", "Компьютер (легкий)"),
    QT_TRANSLATE_NOOP("TStartGame", "Компьютер (более-менее)"),
    QT_TRANSLATE_NOOP("TStartGame", "Компьютер (максимум)"),
    QT_TRANSLATE_NOOP("TStartGame", "Компьютер (мастер)"),
};

QComboBox* AddPlayerList(QWidget* form, const char* name, const QRect& place)
{
    auto* list = new QComboBox(form);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(place);
    for (const char* player : PlayerNames)
        list->addItem(TStartGame::tr(player));
    return list;
}

}  // namespace

TStartGame::TStartGame(QWidget* parent) : QDialog(parent)
{
    SetUpDialog(*this, "StartGame", tr("Партнеры"));
    setFixedSize(250, 150);
    SetHelpContext(this, MainHelpContext);
    InstallContextHelp(this);

    Label1 = AddLabel(this, "Label1", tr("Белые"), {16, 8, 218, 16});
    ComboBox1 = AddPlayerList(this, "ComboBox1", {16, 26, 218, 24});
    Label2 = AddLabel(this, "Label2", tr("Черные"), {16, 58, 218, 16});
    ComboBox2 = AddPlayerList(this, "ComboBox2", {16, 76, 218, 24});
    OK = AddButton(this, "OK", tr("OK"), {78, 114, 75, 25});
    OK->setDefault(true);
    Cancel = AddButton(this, "Cancel", tr("Отмена"), {159, 114, 75, 25});
    // Esc rejects a QDialog by itself.
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TStartGame::FormCreate()
{
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(1);
}

int32_t TStartGame::SelectedPlayer(int32_t side) const
{
    return (side == 0 ? ComboBox1 : ComboBox2)->currentIndex();
}
