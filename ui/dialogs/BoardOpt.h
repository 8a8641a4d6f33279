// The board look dialog: a list of the skins with a preview of the one selected; OK hands the
// chosen skin to whoever shows the board. Built once, so the selection stays from one opening to
// the next.
#pragma once

#include "Skins.h"

#include <QDialog>
#include <QImage>

#include <array>

class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QScrollArea;
class TPaintBox;

// A little piece of board in tile numbers: both men on the top row, both kings on the bottom.
inline constexpr std::array<std::array<int, SkinTileCount>, 3> PreviewTiles{{
    {0, 2, 0, 1, 0, 3},
    {1, 0, 1, 0, 1, 0},
    {0, 4, 0, 1, 0, 5},
}};

// Loads skin n of the main window's skins into bitmap, replacing its content and size.
void LoadVarious(QImage& bitmap, int n, const QString& location = BuiltInSkinLocation);

class TBoardOption : public QDialog {
    Q_OBJECT
public:
    // Lists the skins 0 to lastSkinIndex found under skinLocation at start-up.
    TBoardOption(const QString& skinLocation, int lastSkinIndex, QWidget* parent = nullptr);

signals:
    // OK was pressed on this skin; sent before the dialog closes.
    void SkinChosen(const QImage& skin);

private:
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox = nullptr;
    QLabel* Label1 = nullptr;
    QScrollArea* ScrollBox = nullptr;
    TPaintBox* PaintBox = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

    // The skin of the selected item.
    QImage PreviewBitmap;

    void ComboBoxChange();
    void PlacePreview();
    void PaintBoxPaint(QPainter& canvas);
    void OKClick();
    void FormCreate();

    const QString SkinLocation;
    const int LastSkinIndex;
    QWidget* ScrollContent = nullptr;
};
