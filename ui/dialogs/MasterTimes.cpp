#include "MasterTimes.h"

#include "FormControls.h"
#include "HelpContexts.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <cstdlib>
#include <iterator>

TMasterTime::TMasterTime(QWidget* parent) : QDialog(parent)
{
    SetUpDialog(*this, "MasterTime", tr("Время хода мастера"));
    setFixedSize(250, 110);
    SetHelpContext(this, AnalysisHelpContext);
    InstallContextHelp(this);

    TimeLabel = AddLabel(this, "TimeLabel", tr("Мастер думает над ходом"), {16, 8, 218, 16});
    Times = new QComboBox(this);
    Times->setObjectName(QStringLiteral("Times"));
    Times->setGeometry(16, 26, 218, 24);
    for (const int64_t time : MasterTimesMs)
        Times->addItem(tr("%1 с").arg(QLocale().toString(static_cast<double>(time) / 1000.0)));
    OK = AddButton(this, "OK", tr("OK"), {78, 74, 75, 25});
    OK->setDefault(true);
    Cancel = AddButton(this, "Cancel", tr("Отмена"), {159, 74, 75, 25});
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetTime(1000);
}

void TMasterTime::SetTime(int64_t milliseconds)
{
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(std::size(MasterTimesMs)); ++i) {
        if (std::llabs(MasterTimesMs[i] - milliseconds) < std::llabs(MasterTimesMs[nearest] - milliseconds))
            nearest = i;
    }
    Times->setCurrentIndex(nearest);
}

int64_t TMasterTime::ChosenTime() const
{
    return MasterTimesMs[Times->currentIndex()];
}
