// varnholt-sql and the window compose from the same declarations: for each
// page's worked example, a one-record file gives the very line that the
// real window's "Add" writes for the same typed texts.

#include "PageTabs.h"
#include "SqlToolTest.h"
#include "Unit1.h"
#include "WorkedExamples.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace {

QString csvField(QString text)
{
    return u'"' + text.replace(u'"', u"\"\""_qs) + u'"';
}

// The window as a user meets it, driven through its controls' declared names.
class Window {
public:
    Window()
    {
        m_main.show();
        m_main.activateWindow();
    }

    bool ready() { return QTest::qWaitForWindowActive(&m_main); }

    QWidget *control(const QString &name)
    {
        // The pages behind the first are built once the event loop runs.
        QWidget *widget = nullptr;
        if (!QTest::qWaitFor([&] { return (widget = m_main.findChild<QWidget *>(name)) != nullptr; }))
            throw std::invalid_argument("the window has no control named " + name.toStdString());
        return widget;
    }

    void showPage(const QString &page) { ::showPage(m_main, page); }

    // Clicks into the input, selects all of its text and types over it.
    void typeInto(const QString &input, const QString &text)
    {
        QWidget *widget = control(input);
        auto *combo = qobject_cast<QComboBox *>(widget);
        QWidget *editPart = combo ? combo->lineEdit() : widget;
        QTest::mouseClick(editPart, Qt::LeftButton, {}, editPart->rect().center());
        QTest::keyClick(editPart, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editPart, Qt::Key_Delete);
        QTest::keyClicks(editPart, text);
    }

    void click(const QString &button)
    {
        QWidget *widget = control(button);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    QString paneText(const QString &pane) { return static_cast<QTextEdit *>(control(pane))->toPlainText(); }

private:
    TMain m_main;
};

class WindowAgreementTest : public SqlToolTest, public testing::WithParamInterface<WorkedExample> { };

TEST_P(WindowAgreementTest, OneRecordFileComposesWhatAddWrites)
{
    const WorkedExample &example = GetParam();
    const composer::RecordPage &page = pageNamed(example.page);

    QStringList header;
    QStringList record;
    for (const auto &[input, text] : example.typed) {
        header << input;
        record << csvField(text);
    }
    writeFile(u"item.csv"_qs, (header.join(u',') + u"\r\n"_qs + record.join(u',') + u"\r\n"_qs).toUtf8());
    const ProgramRun result = run({example.page.toLower(), u"item.csv"_qs});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    Window window;
    ASSERT_TRUE(window.ready());
    window.showPage(toQString(page.name));
    for (const auto &[input, text] : example.typed)
        window.typeInto(input, text);
    window.click(toQString(page.add.name));
    const QString added = window.paneText(toQString(page.pane.name));

    EXPECT_EQ(QString::fromUtf8(result.out), added);
    EXPECT_EQ(added, example.statement + u'\n');
}

INSTANTIATE_TEST_SUITE_P(Pages, WindowAgreementTest, testing::ValuesIn(kWorkedExamples),
    [](const testing::TestParamInfo<WorkedExample> &info) { return std::string(info.param.name); });

} // namespace
