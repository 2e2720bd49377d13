#include "InputText.h"

#include <QComboBox>
#include <QLineEdit>

QString inputText(const QWidget *input)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(input))
        return combo->currentText();
    if (const auto *edit = qobject_cast<const QLineEdit *>(input))
        return edit->text();
    return {};
}
