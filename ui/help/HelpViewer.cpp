#include "HelpViewer.h"

namespace {

THelpViewer& CurrentViewer()
{
    static THelpViewer viewer;
    return viewer;
}

QString& CurrentHelpFile()
{
    static QString fileName;
    return fileName;
}

}  // namespace

void SetHelpFile(const QString& fileName)
{
    CurrentHelpFile() = fileName;
}

QString HelpFile()
{
    return CurrentHelpFile();
}

void SetHelpViewer(THelpViewer viewer)
{
    CurrentViewer() = std::move(viewer);
}

void ShowHelpContext(QWidget* parent, int context)
{
    if (THelpSeam::Ask(context))
        return;
    if (CurrentViewer())
        CurrentViewer()(parent, context);
}

THelpRecorder::THelpRecorder()
    : Answerer([this](int context) {
          Contexts.push_back(context);
          return std::optional<bool>(true);
      })
{
}
