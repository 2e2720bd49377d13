// The four record pages driven end to end: typing, "Add", "Limpar Linhas",
// the focus order, and what every input shows and says about itself.

#include "CaseName.h"
#include "InputText.h"
#include "MainWindowTest.h"
#include "WorkedExamples.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <algorithm>

namespace {

using composer::RecordPage;

QString nameOf(composer::Text text)
{
    return toQString(text);
}

class WorkedExampleTest : public MainWindowTest, public testing::WithParamInterface<WorkedExample> { };

TEST_P(WorkedExampleTest, AddAppendsTheStatementAndLimparLinhasEmptiesOnlyThisPane)
{
    const WorkedExample &example = GetParam();
    const RecordPage &page = pageNamed(example.page);
    const QString pane = nameOf(page.pane.name);

    // Something in another page's pane that this page's buttons must leave alone.
    const bool armor = example.page == u"Armor"_qs;
    showPage(armor ? u"Weapon"_qs : u"Armor"_qs);
    click(armor ? u"WAdd"_qs : u"ArmorAdd"_qs);
    const QString otherPane = armor ? u"WSQL"_qs : u"ArmorSQL"_qs;
    const QString otherText = paneText(otherPane);
    ASSERT_FALSE(otherText.isEmpty());

    showPage(nameOf(page.caption));
    for (const auto &[input, text] : example.typed)
        typeInto(input, text);
    click(nameOf(page.add.name));
    EXPECT_EQ(paneText(pane), example.statement + u'\n');

    // The inputs keep their texts, so a second "Add" writes the same line again.
    click(nameOf(page.add.name));
    EXPECT_EQ(paneText(pane), example.statement + u'\n' + example.statement + u'\n');

    click(nameOf(page.clear.name));
    EXPECT_EQ(paneText(pane), QString());
    click(nameOf(page.clear.name));
    EXPECT_EQ(paneText(pane), QString());
    EXPECT_EQ(paneText(otherPane), otherText);

    // After clearing, the next statement is the pane's first line.
    click(nameOf(page.add.name));
    EXPECT_EQ(paneText(pane), example.statement + u'\n');
    EXPECT_EQ(pageTexts(page, example.typed), [&] {
        std::vector<QString> shown;
        for (const composer::InputDecl &input : page.inputs)
            shown.push_back(inputText(control(nameOf(input.name))));
        return shown;
    }());
}

INSTANTIATE_TEST_SUITE_P(Pages, WorkedExampleTest, testing::ValuesIn(kWorkedExamples), CaseName{});

class RecordPageTest : public MainWindowTest, public testing::WithParamInterface<const RecordPage *> { };

TEST_P(RecordPageTest, TabVisitsTheControlsInTheirDeclaredOrder)
{
    const RecordPage &page = *GetParam();
    std::vector<std::pair<int, QString>> declared = {
        {page.add.tabOrder, nameOf(page.add.name)},
        {page.clear.tabOrder, nameOf(page.clear.name)},
        {page.pane.tabOrder, nameOf(page.pane.name)},
    };
    for (const composer::InputDecl &input : page.inputs)
        declared.emplace_back(input.tabOrder, nameOf(input.name));
    std::sort(declared.begin(), declared.end());
    QStringList expected;
    for (const auto &entry : declared)
        expected << entry.second;

    showPage(nameOf(page.caption));
    control(u"PageControl1"_qs)->setFocus(Qt::TabFocusReason);
    const QString tabStrip = focusName();
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName();
    }
    EXPECT_EQ(visited, expected);

    // Past the last control the focus comes back to the tab strip, and
    // Shift+Tab walks back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), tabStrip);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focusName(), expected.back());
}

TEST_P(RecordPageTest, InputsShowTheirDefaultsAndAreNamedByTheirLabels)
{
    const RecordPage &page = *GetParam();
    for (const composer::InputDecl &input : page.inputs) {
        const QString name = nameOf(input.name);
        QWidget *widget = control(name);
        auto *combo = qobject_cast<QComboBox *>(widget);
        EXPECT_EQ(inputText(widget), nameOf(input.defaultText)) << name.toStdString();
        EXPECT_EQ(widget->accessibleName(), nameOf(input.label.caption)) << name.toStdString();
        if (combo) {
            QStringList choices;
            for (composer::Text choice : input.choices)
                choices << nameOf(choice);
            EXPECT_EQ(listedChoices(*combo), choices) << name.toStdString();
        } else {
            EXPECT_EQ(qobject_cast<QLineEdit *>(widget)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        }
    }
}

TEST_P(RecordPageTest, OnlyInputsWithATooltipShowOneWhenThePointerRests)
{
    const RecordPage &page = *GetParam();
    showPage(nameOf(page.caption));
    for (const composer::InputDecl &input : page.inputs) {
        const QString name = nameOf(input.name);
        QWidget *widget = control(name);
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            widget = combo->lineEdit(); // the pointer rests on the edit part
        QToolTip::hideText();
        const QPoint at = widget->rect().center();
        QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &rest);
        const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        EXPECT_EQ(shown, nameOf(input.tooltip)) << name.toStdString();
    }
    QToolTip::hideText();
}

// Every control of the page, its labels included, stands whole on the page,
// and none covers another. A label is as wide as its caption in the font the
// platform draws, which may run a pixel or two into its own input's frame
// (it does with Wine's Tahoma), as the layout's labels end where their
// inputs begin; it covers no other control.
TEST_P(RecordPageTest, ControlsStandWholeOnThePageApart)
{
    const RecordPage &page = *GetParam();
    showPage(nameOf(page.caption));
    QStringList names = {nameOf(page.add.name), nameOf(page.clear.name), nameOf(page.pane.name)};
    QHash<QString, QString> inputOfLabel;
    for (const composer::InputDecl &input : page.inputs) {
        names << nameOf(input.name) << nameOf(input.label.name);
        inputOfLabel.insert(nameOf(input.label.name), nameOf(input.name));
    }
    const QRect shown = control(names.front())->parentWidget()->rect();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QRect place = control(names[i])->geometry();
        EXPECT_TRUE(shown.contains(place)) << names[i].toStdString();
        for (qsizetype j = i + 1; j < names.size(); ++j) {
            if (inputOfLabel.value(names[j]) == names[i])
                continue;
            EXPECT_FALSE(place.intersects(control(names[j])->geometry()))
                << names[i].toStdString() << " covers " << names[j].toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, RecordPageTest, testing::ValuesIn(composer::recordPages()), CaseName{});

TEST_F(MainWindowTest, SwitchingPagesKeepsEveryTextAndPane)
{
    typeInto(u"ArmorName"_qs, u"Scout's Vest"_qs);
    click(u"ArmorAdd"_qs);
    const QString pane = paneText(u"ArmorSQL"_qs);
    for (const char *caption : {"EtcItem", "Weapon", "ArmorSets", "Info", "Armor"})
        showPage(QString::fromLatin1(caption));
    EXPECT_EQ(control<QLineEdit>(u"ArmorName"_qs)->text(), u"Scout's Vest"_qs);
    EXPECT_EQ(paneText(u"ArmorSQL"_qs), pane);
}

} // namespace
