#include "About.h"

#include "AppTitle.h"
#include "ApplicationIcon.h"
#include "FormControls.h"
#include "HelpContexts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Beside the main window, and below its top unless that would push the box far down.
constexpr int Offset = 60;
constexpr int LowestTopForOffset = 200;

}  // namespace

TAboutBox::TAboutBox(QWidget* mainWindow) : QDialog(mainWindow)
{
    SetUpDialog(*this, "AboutBox", tr("Об авторах"));
    setFixedSize(298, 210);
    SetHelpContext(this, MainHelpContext);
    InstallContextHelp(this);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 281, 161);

    ProgramIcon = AddLabel(Panel1, "ProgramIcon", {}, {8, 8, 64, 64});
    ProgramIcon->setPixmap(ApplicationIcon().pixmap(64, 64));
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProductName = AddLabel(Panel1, "ProductName", AppTitle(),
                           {88, 16, 180, 20});
    QFont bold = ProductName->font();
    bold.setBold(true);
    ProductName->setFont(bold);
    Version = AddLabel(Panel1, "Version", tr("Версия 1.10"), {88, 40, 180, 16});
    Copyright = AddLabel(Panel1, "Copyright",
                         tr("Шашки на досках от 4×4 до 14×14 по любым из девяти "
                            "правил и восемь стандартных игр."),
                         {8, 76, 265, 50});
    Copyright->setWordWrap(true);
    Comments = AddLabel(Panel1, "Comments",
                        tr("Играйте вдвоём или против компьютера: пять сил и мастер."),
                        {8, 126, 265, 32});
    Comments->setWordWrap(true);

    OKButton = AddButton(this, "OKButton", tr("OK"), {111, 176, 75, 25});
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TAboutBox::FormShow()
{
    const QPoint main = parentWidget()->pos();
    move(main.x() + Offset, main.y() < LowestTopForOffset ? main.y() + Offset : 0);
}
