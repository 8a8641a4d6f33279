#include "GameChoosers.h"

#include "FormControls.h"
#include "PdnReplay.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

QString TagText(const TPdnGame& game, const char* name)
{
    const std::string* value = game.Tag(name);
    return value ? QString::fromStdString(*value).trimmed() : QString();
}

}  // namespace

QString GameLine(const TPdnGame& game, int index)
{
    QStringList parts;
    // The players in the order of the sides on the board: English files name the first mover Black.
    const TPdnHeader header = ReadPdnHeader(game);
    const QString white = QString::fromStdString(header.White).trimmed();
    const QString black = QString::fromStdString(header.Black).trimmed();
    if (!white.isEmpty() || !black.isEmpty())
        parts << white + QStringLiteral(" — ") + black;
    for (const char* name : {"Event", "Date"}) {
        if (const QString value = TagText(game, name); !value.isEmpty() && value != QStringLiteral("?"))
            parts << value;
    }
    // The score as written, and who won in the board's colours: an English "1-0" is a win of the
    // side listed second.
    const TPdnResult result = ReadPdnResult(game);
    QString resultText = QString::fromStdString(result.Text);
    if (result.Result == TGameResult::WhiteWon)
        resultText += TGameChooser::tr(" (белые выиграли)");
    else if (result.Result == TGameResult::BlackWon)
        resultText += TGameChooser::tr(" (черные выиграли)");
    parts << resultText;
    return QString::number(index + 1) + QStringLiteral(". ") + parts.join(QStringLiteral(", "));
}

TGameChooser::TGameChooser(const std::vector<TPdnGame>& games, QWidget* parent) : QDialog(parent)
{
    SetUpDialog(*this, "GameChooser", tr("Выбор партии"));
    setFixedSize(560, 300);

    Label1 = AddLabel(this, "Label1", tr("Партии в файле:"), {8, 8, 544, 16});
    GameList = new QListWidget(this);
    GameList->setObjectName(QStringLiteral("GameList"));
    GameList->setGeometry(8, 28, 544, 226);
    for (size_t i = 0; i < games.size(); ++i)
        GameList->addItem(GameLine(games[i], static_cast<int>(i)));
    GameList->setCurrentRow(0);
    OK = AddButton(this, "OK", tr("OK"), {396, 266, 75, 25});
    OK->setDefault(true);
    Cancel = AddButton(this, "Cancel", tr("Отмена"), {477, 266, 75, 25});
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(GameList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

int TGameChooser::SelectedGame() const
{
    return GameList->currentRow();
}
