#include "WindowTextsReport.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

namespace {

// How long the window may take to appear and be built: 10 s.
constexpr int kWaitStep = 20;
constexpr int kMostWaits = 500;

QWidget *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"Main" && widget->isVisible())
            return widget;
    return nullptr;
}

} // namespace

WindowTextsReport::WindowTextsReport(const QStringList &inputs) : m_inputs(inputs)
{
    // The program's event loop is not running yet: the plugin is made while
    // the application object is.
    QTimer::singleShot(0, this, &WindowTextsReport::reportWhenShown);
}

void WindowTextsReport::reportWhenShown()
{
    QWidget *window = mainWindow();
    // The pages behind the first are built once the event loop runs; the
    // last control of the Info page is the last one made.
    if (!window || !window->isActiveWindow() || !window->findChild<QWidget *>(u"Button3"_qs)) {
        if (++m_waits > kMostWaits) {
            std::fputs("WindowTextsReport: the main window did not appear\n", stderr);
            QCoreApplication::exit(2);
            return;
        }
        QTimer::singleShot(kWaitStep, this, &WindowTextsReport::reportWhenShown);
        return;
    }

    QJsonObject menus;
    for (const QString &name : m_inputs) {
        QWidget *input = window->findChild<QWidget *>(name);
        menus.insert(name, input ? contextMenu(input) : QJsonArray());
    }
    const QJsonObject report{{u"menus"_qs, menus}, {u"texts"_qs, windowTexts(window)}};
    const QByteArray json = QJsonDocument(report).toJson();
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    std::fflush(stdout);
    window->close();
}

QJsonArray WindowTextsReport::contextMenu(QWidget *input) const
{
    // The click lands where a user's would: on a drop-down's edit part, on
    // the text area of a multi-line pane.
    QWidget *target = input;
    if (auto *combo = qobject_cast<QComboBox *>(input))
        target = combo->lineEdit();
    else if (auto *area = qobject_cast<QTextEdit *>(input))
        target = area->viewport();
    QWidget *window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, target->mapTo(window, target->rect().center()));

    QJsonArray texts;
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts.append(action->text());
    menu->close();
    return texts;
}

QJsonArray WindowTextsReport::windowTexts(QWidget *window) const
{
    QJsonArray texts;
    const auto add = [&texts](const QWidget *widget, const char *what, const QString &text) {
        if (!text.isEmpty())
            texts.append(QJsonArray{widget->objectName(), QString::fromLatin1(what), text});
    };
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        for (const char *property : {"windowTitle", "title", "text", "placeholderText", "toolTip"})
            add(widget, property, widget->property(property).toString());
        if (const auto *combo = qobject_cast<const QComboBox *>(widget))
            for (int i = 0; i < combo->count(); ++i)
                add(widget, "choice", combo->itemText(i));
        if (const auto *tabs = qobject_cast<const QTabWidget *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, "tab", tabs->tabText(i));
    }
    return texts;
}
