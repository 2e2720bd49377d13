#include "DrivenWindow.h"

#include "PageTabs.h"
#include "TRichEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <stdexcept>

DrivenWindow::DrivenWindow()
{
    m_main.show();
    m_main.activateWindow();
}

bool DrivenWindow::ready()
{
    return QTest::qWaitForWindowActive(&m_main);
}

QWidget *DrivenWindow::control(const QString &name) const
{
    // The pages behind the first are built once the event loop runs.
    QWidget *widget = nullptr;
    if (!QTest::qWaitFor([&] { return (widget = m_main.findChild<QWidget *>(name)) != nullptr; }))
        throw std::invalid_argument("the window has no control named " + name.toStdString());
    return widget;
}

void DrivenWindow::showPage(const QString &page)
{
    ::showPage(m_main, page);
}

void DrivenWindow::click(const QString &button)
{
    QWidget *widget = control(button);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void DrivenWindow::typeInto(const QString &input, const QString &text)
{
    QWidget *widget = control(input);
    // A drop-down takes the click on its edit part, and the keys itself.
    QLineEdit *edit = editPart(widget);
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    typeText(widget, text);
}

QString DrivenWindow::focusName() const
{
    QWidget *focus = QApplication::focusWidget();
    // The edit part of a drop-down list stands for the list.
    while (focus && focus->objectName().isEmpty())
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

QString DrivenWindow::paneText(const QString &pane) const
{
    return control<TRichEdit>(pane)->toPlainText();
}

void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        // QTest knows the keys of ASCII characters only; others come as text
        // from a key it does not name, as from an input method or a layout.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QStringList listedChoices(const QComboBox &combo)
{
    QStringList choices;
    for (int i = 0; i < combo.count(); ++i)
        choices << combo.itemText(i);
    return choices;
}

QLineEdit *editPart(QWidget *input)
{
    auto *combo = qobject_cast<QComboBox *>(input);
    return combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(input);
}
