#include "FormControls.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

QPushButton* AddButton(QWidget* form, const char* name, const QString& caption, const QRect& place)
{
    auto* button = new QPushButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

int CaptionWidth(const QPushButton& button)
{
    const QStyle& style = *button.style();
    QString caption = button.text();
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return button.fontMetrics().horizontalAdvance(caption) + style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
           2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
}

QLabel* AddLabel(QWidget* form, const char* name, const QString& caption, const QRect& place)
{
    auto* label = new QLabel(caption, form);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

void SetUpDialog(QDialog& dialog, const char* name, const QString& caption)
{
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
}
