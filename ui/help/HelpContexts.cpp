#include "HelpContexts.h"

#include "HelpViewer.h"

#include <QEvent>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* HelpContextProperty = "helpContext";

// F1 reaches the window when the focused control does not take it.
class TContextHelpKey : public QObject {
public:
    explicit TContextHelpKey(QWidget* window) : QObject(window), Window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != Window || event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        ShowHelpContext(Window, FocusedHelpContext(Window));
        return true;
    }

private:
    QWidget* Window;
};

}  // namespace

void SetHelpContext(QWidget* widget, int context)
{
    widget->setProperty(HelpContextProperty, context);
}

int HelpContextOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QVariant context = widget->property(HelpContextProperty);
        if (context.isValid())
            return context.toInt();
        if (widget->isWindow())
            break;
    }
    return 0;
}

int FocusedHelpContext(const QWidget* window)
{
    const QWidget* focused = window->focusWidget();
    return HelpContextOf(focused ? focused : window);
}

void InstallContextHelp(QWidget* window)
{
    window->installEventFilter(new TContextHelpKey(window));
}
