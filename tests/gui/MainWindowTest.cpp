/*
 * Drives the main window as a user would: each test gets a freshly shown, active window, controls
 * are found by object name, and clicks and keys go through QTest. whileMessageShown polls for a
 * modal message box while an action runs, records it and dismisses it so the action can return.
 */
#include "MainWindowTest.h"

#include "PageTabs.h"

#include "TRichEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <stdexcept>

void MainWindowTest::SetUp()
{
    main = std::make_unique<TMain>();
    main->show();
    main->activateWindow();
    // Keys are sent to the focused widget, so tests wait for activation before clicking or typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
}

void MainWindowTest::TearDown()
{
    main.reset();
}

QWidget *MainWindowTest::control(const QString &name) const
{
    auto *widget = main->findChild<QWidget *>(name);
    // Throwing rather than returning null makes a misspelled name fail with that name.
    if (!widget)
        throw std::invalid_argument("the window has no control named " + name.toStdString());
    return widget;
}

void MainWindowTest::showPage(const QString &page)
{
    ::showPage(*main, page);
}

void MainWindowTest::click(const QString &button)
{
    QWidget *widget = control(button);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void MainWindowTest::typeInto(const QString &input, const QString &text)
{
    QWidget *widget = control(input);
    auto *combo = qobject_cast<QComboBox *>(widget);
    // On a combo box the click lands on its edit part, while the keys still go to the combo
    // itself.
    QWidget *editPart = combo ? combo->lineEdit() : widget;
    QTest::mouseClick(editPart, Qt::LeftButton, {}, editPart->rect().center());
    // Ctrl+A then Delete empties the field, so the new text replaces any default it held.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    typeText(widget, text);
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

QString MainWindowTest::focusName() const
{
    QWidget *focus = QApplication::focusWidget();
    // The edit part of a drop-down list stands for the list.
    while (focus && focus->objectName().isEmpty())
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

QString MainWindowTest::paneText(const QString &pane) const
{
    return control<TRichEdit>(pane)->toPlainText();
}

std::optional<ShownMessage> whileMessageShown(const std::function<void()> &action)
{
    std::optional<ShownMessage> shown;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Only the first box is recorded and closed; later ticks return at once.
        if (!box || shown)
            return;
        shown = ShownMessage{box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton *button : box->buttons())
            shown->buttons << button->text();
        // Closing the box ends the modal loop that action is blocked in; the timer keeps firing
        // inside that loop.
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    });
    poll.start();
    action();
    return shown;
}
