// Opening the help file at a context number. The viewer itself is pluggable: until one is
// installed a request does nothing. Requests pass a seam first, where tests take them.
#pragma once

#include "Seams.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

inline constexpr const char* HelpFileName = "Korvel.hlp";

// The help file of the program, set once at start.
void SetHelpFile(const QString& fileName);
QString HelpFile();

using THelpViewer = std::function<void(QWidget* parent, int context)>;

// Replaces the viewer that ShowHelpContext hands requests to; an empty one drops them.
void SetHelpViewer(THelpViewer viewer);
void ShowHelpContext(QWidget* parent, int context);

// A help request is its context number; an answer of true means it was taken.
using THelpSeam = TSeam<int, bool>;

// While alive, requested contexts are appended to Contexts instead of reaching the viewer.
class THelpRecorder {
public:
    THelpRecorder();

    std::vector<int> Contexts;

private:
    THelpSeam::TAnswerer Answerer;
};
