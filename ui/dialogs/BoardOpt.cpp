#include "BoardOpt.h"

#include "FormControls.h"
#include "PaintBoxes.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int ClientWidth = 453;
constexpr int ClientHeight = 316;
constexpr QRect ScrollBoxPlace(10, 66, 434, 233);
// The board starts with skin 2, so the list opens on another one to show something new.
constexpr int FirstShownSkin = 1;

}  // namespace

void LoadVarious(QImage& bitmap, int n, const QString& location)
{
    LoadSkinImage(bitmap, n, location);
}

TBoardOption::TBoardOption(const QString& skinLocation, int lastSkinIndex, QWidget* parent)
    : QDialog(parent), SkinLocation(skinLocation), LastSkinIndex(lastSkinIndex)
{
    SetUpDialog(*this, "BoardOption", tr("Внешний вид доски"));
    setFixedSize(ClientWidth, ClientHeight);

    ComboBox = new QComboBox(this);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->setEditable(false);
    ComboBox->setGeometry(66, 10, 180, 22);
    Label2 = new QLabel(tr("&Схема"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(10, 13, 52, 16);
    Label2->setBuddy(ComboBox);

    Label1 = new QLabel(tr("Пример вида"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 46, 200, 16);

    // No frame, so the preview is centred in exactly the box's size.
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setBackgroundRole(QPalette::Dark);
    ScrollBox->setGeometry(ScrollBoxPlace);
    ScrollContent = new QWidget;
    PaintBox = new TPaintBox(ScrollContent);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
    PaintBox->OnPaint = [this](QPainter& canvas) { PaintBoxPaint(canvas); };
    ScrollBox->setWidget(ScrollContent);

    OK = AddButton(this, "OK", tr("OK"), {288, 8, 75, 25});
    OK->setDefault(true);
    Cancel = AddButton(this, "Cancel", tr("Отмена"), {369, 8, 75, 25});

    connect(ComboBox, &QComboBox::currentIndexChanged, this, &TBoardOption::ComboBoxChange);
    connect(OK, &QPushButton::clicked, this, [this] {
        OKClick();
        accept();
    });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TBoardOption::FormCreate()
{
    {
        const QSignalBlocker quiet(ComboBox);
        for (int n = 0; n <= LastSkinIndex; ++n)
            ComboBox->addItem(tr("Various №%1").arg(n));
        ComboBox->setCurrentIndex(FirstShownSkin);
    }
    ComboBoxChange();
}

void TBoardOption::ComboBoxChange()
{
    LoadVarious(PreviewBitmap, ComboBox->currentIndex(), SkinLocation);
    PlacePreview();
    PaintBox->repaint();
}

void TBoardOption::PlacePreview()
{
    const QSize preview(SkinTileWidth(PreviewBitmap) * SkinTileCount,
                        SkinTileHeight(PreviewBitmap) * static_cast<int>(PreviewTiles.size()));
    const QSize box = ScrollBox->size();
    const int left = preview.width() <= box.width() ? (box.width() - preview.width()) / 2 : 0;
    const int top = preview.height() <= box.height() ? (box.height() - preview.height()) / 2 : 0;
    ScrollContent->resize(std::max(box.width(), preview.width()),
                          std::max(box.height(), preview.height()));
    PaintBox->setGeometry(left, top, preview.width(), preview.height());
}

void TBoardOption::PaintBoxPaint(QPainter& canvas)
{
    const int tileWidth = SkinTileWidth(PreviewBitmap);
    const int tileHeight = SkinTileHeight(PreviewBitmap);
    for (int row = 0; row < static_cast<int>(PreviewTiles.size()); ++row) {
        for (int column = 0; column < SkinTileCount; ++column) {
            const int tile = PreviewTiles[static_cast<size_t>(row)][static_cast<size_t>(column)];
            canvas.drawImage(QRect(column * tileWidth, row * tileHeight, tileWidth, tileHeight),
                             PreviewBitmap,
                             QRect(tile * tileWidth, 0, tileWidth, tileHeight));
        }
    }
}

void TBoardOption::OKClick()
{
    QImage skin;
    LoadVarious(skin, ComboBox->currentIndex(), SkinLocation);
    emit SkinChosen(skin);
}
