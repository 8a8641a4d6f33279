// Opening the help file at a context number. The viewer itself is pluggable: until one is
// installed a request does nothing, and tests install a recorder.
#pragma once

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

// While alive, requested contexts are appended to Contexts instead of reaching the viewer.
class THelpRecorder {
public:
    THelpRecorder();
    ~THelpRecorder();
    THelpRecorder(const THelpRecorder&) = delete;
    THelpRecorder& operator=(const THelpRecorder&) = delete;

    std::vector<int> Contexts;

private:
    THelpViewer Previous;
};
