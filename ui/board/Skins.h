// The skin images: strips of six square tiles, looked up by number among the program's images.
#pragma once

#include "SkinTiles.h"

#include <QImage>
#include <QString>

// Where the built-in skins live: the program's resources.
inline const QString BuiltInSkinLocation = QStringLiteral(":/");

// "SK" and the number in at least two digits: "SK00", "SK01", ...
QString SkinName(int number);

// Loads skin number into skin, replacing its content and size. A number with no image
// returns false and leaves skin as it was.
bool LoadSkinImage(QImage& skin, int number, const QString& location = BuiltInSkinLocation);

// How many skins are there, counting from 0 until the first number without an image.
int CountSkins(const QString& location = BuiltInSkinLocation);

inline int SkinTileWidth(const QImage& skin) { return skin.width() / SkinTileCount; }
inline int SkinTileHeight(const QImage& skin) { return skin.height(); }
