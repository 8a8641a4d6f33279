// Board diagrams for the help topics, drawn with the program's own skin so that they look like
// the board the reader plays on.
#pragma once

#include <QImage>
#include <QString>

// The URL scheme of a diagram in a help topic: <img src="position:W:Wc3:Bd4">.
inline const QString DiagramScheme = QStringLiteral("position");

// An 8 x 8 board (a1 dark) showing the position written as "W:Wc3,Kd4:Bb6", with the file
// letters below it and the rank numbers to its left. A null image when the text is malformed.
QImage DrawHelpDiagram(const QString& position);
