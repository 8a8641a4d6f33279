// The icon's shapes as a bitmap of a given size and as SVG text.
#pragma once

#include "IconArt.h"

#include <QImage>

#include <string>
#include <vector>

QImage RenderIcon(const std::vector<Shape>& shapes, int size);
std::string IconSvg(const std::vector<Shape>& shapes);
