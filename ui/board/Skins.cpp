#include "Skins.h"

QString SkinName(int number)
{
    return QStringLiteral("SK%1").arg(number, 2, 10, QLatin1Char('0'));
}

bool LoadSkinImage(QImage& skin, int number, const QString& location)
{
    QImage loaded;
    if (!loaded.load(location + SkinName(number) + QStringLiteral(".bmp")))
        return false;
    skin = std::move(loaded);
    return true;
}

int CountSkins(const QString& location)
{
    QImage scratch;
    int count = 0;
    while (LoadSkinImage(scratch, count, location))
        ++count;
    return count;
}
