// The inputs' own behaviour where Qt's defaults differ from what the pages
// need: length limits and digits-only bound typing alone, drop-downs keep a
// typed text exactly, and pasted line breaks never reach an input.

#include "CaseName.h"
#include "InputText.h"
#include "MainWindowTest.h"
#include "PageTexts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

struct TypingCase : NamedCase {
    QString page;
    QString input;
    QString typed;
    QString shown;
};

class TypingTest : public MainWindowTest, public testing::WithParamInterface<TypingCase> { };

TEST_P(TypingTest, KeepsWhatTheRulesAllow)
{
    const TypingCase &c = GetParam();
    showPage(c.page);
    typeInto(c.input, c.typed);
    EXPECT_EQ(inputText(control(c.input)), c.shown);
}

const TypingCase kTypingCases[] = {
    {"DigitsOnlyRefusesLettersAndMinus", u"Armor"_qs, u"ArmorID"_qs, u"9a-0.0 1"_qs, u"9001"_qs},
    {"NameTakesAnyCharacter", u"Weapon"_qs, u"WN"_qs, u"\"`;\\ Preço'"_qs, u"\"`;\\ Preço'"_qs},
};

INSTANTIATE_TEST_SUITE_P(Inputs, TypingTest, testing::ValuesIn(kTypingCases), CaseName{});

// A character that the input takes and that begins none of its choices, so
// that a drop-down completes nothing; a zero first, which a digits-only
// input keeps even in front.
QChar plainCharacter(const composer::InputDecl &input)
{
    for (QChar c : input.digitsOnly ? u"0739"_qs : u"qxzjk"_qs) {
        if (std::none_of(input.choices.begin(), input.choices.end(),
                [c](composer::Text choice) { return toQString(choice).startsWith(c, Qt::CaseInsensitive); }))
            return c;
    }
    throw std::invalid_argument("every candidate begins a choice of " + toQString(input.name).toStdString());
}

// Typing one character more than an input's limit leaves exactly the limit,
// on every input of every page.
TEST_F(MainWindowTest, TypingStopsAtEachInputsLimit)
{
    for (const composer::RecordPage *page : composer::recordPages()) {
        showPage(toQString(page->name));
        for (const composer::InputDecl &input : page->inputs) {
            const QString name = toQString(input.name);
            const QString typed(input.maxLength + 1, plainCharacter(input));
            typeInto(name, typed);
            EXPECT_EQ(inputText(control(name)), typed.left(input.maxLength)) << name.toStdString();
        }
    }
}

// The accented letters a Portuguese keyboard types with a dead key first.
struct DeadKeyLetter {
    QChar letter;
    Qt::Key deadKey;
    Qt::Key key;
};

const DeadKeyLetter kDeadKeyLetters[] = {
    {u'ã', Qt::Key_Dead_Tilde, Qt::Key_A},
    {u'á', Qt::Key_Dead_Acute, Qt::Key_A},
    {u'é', Qt::Key_Dead_Acute, Qt::Key_E},
    {u'ó', Qt::Key_Dead_Acute, Qt::Key_O},
};

// Types `text` key by key, each accented letter of the table as its dead key
// and then its letter, which carries the composed character.
void typeWithDeadKeys(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        const auto *dead = std::find_if(std::begin(kDeadKeyLetters), std::end(kDeadKeyLetters),
            [c](const DeadKeyLetter &letter) { return letter.letter == c; });
        if (dead == std::end(kDeadKeyLetters)) {
            typeText(widget, QString(c));
            continue;
        }
        QTest::sendKeyEvent(QTest::Click, widget, dead->deadKey, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, widget, dead->key, QString(c), Qt::NoModifier);
    }
}

// A name with several different accents in a run reaches the statement as
// typed: each composition gives its own letter.
TEST_F(MainWindowTest, NameTypedWithDeadKeysReachesTheStatement)
{
    const QString name = u"Poção Mágica é ótima"_qs;
    typeInto(u"ArmorName"_qs, {});
    typeWithDeadKeys(control(u"ArmorName"_qs), name);
    EXPECT_EQ(inputText(control(u"ArmorName"_qs)), name);
    click(u"ArmorAdd"_qs);
    EXPECT_TRUE(paneText(u"ArmorSQL"_qs).contains(u"'"_qs + name + u"'"_qs)) << paneText(u"ArmorSQL"_qs).toStdString();
}

TEST_F(MainWindowTest, DeclaredMinusOneStaysAndDigitsGoAfterIt)
{
    auto *duration = control<QLineEdit>(u"ArmorDuration"_qs);
    EXPECT_EQ(duration->text(), u"-1"_qs);
    QTest::mouseClick(duration, Qt::LeftButton);
    QTest::keyClick(duration, Qt::Key_End);
    typeText(duration, u"-x5"_qs);
    EXPECT_EQ(duration->text(), u"-15"_qs);
}

struct DropDownCase : NamedCase {
    QString page;
    QString input;
    QString typed;
};

class DropDownTest : public MainWindowTest, public testing::WithParamInterface<DropDownCase> { };

// Neither Enter nor leaving the list may rewrite a typed text to a choice's
// capitals or add it to the list.
TEST_P(DropDownTest, TypedTextStaysExactlyAsTyped)
{
    const DropDownCase &c = GetParam();
    showPage(c.page);
    auto *combo = control<QComboBox>(c.input);
    const QStringList choices = listedChoices(*combo);

    typeInto(c.input, c.typed);
    EXPECT_EQ(combo->currentText(), c.typed);
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(combo->currentText(), c.typed);
    QTest::keyClick(combo, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), combo->lineEdit());
    EXPECT_EQ(combo->currentText(), c.typed);

    EXPECT_EQ(listedChoices(*combo), choices);
}

const DropDownCase kDropDownCases[] = {
    {"ChoiceInCapitals", u"Armor"_qs, u"ArmorType"_qs, u"HEAVY"_qs},
    {"OneLetterChoiceInCapitals", u"Armor"_qs, u"ArmorGrade"_qs, u"S"_qs},
    {"FlagInMixedCase", u"Weapon"_qs, u"WTrade"_qs, u"True"_qs},
    {"TextMatchingNoChoice", u"EtcItem"_qs, u"item_type"_qs, u"Potion2"_qs},
    {"WordThatBeginsNoChoice", u"Weapon"_qs, u"WType"_qs, u"axe"_qs},
};

INSTANTIATE_TEST_SUITE_P(Inputs, DropDownTest, testing::ValuesIn(kDropDownCases), CaseName{});

TEST_F(MainWindowTest, TypingCompletesToTheFirstChoiceWithoutRegardToCase)
{
    auto *bodyPart = control<QComboBox>(u"ArmorBodyPart"_qs);
    typeInto(u"ArmorBodyPart"_qs, u"RF"_qs);
    // The typed capitals stay; the rest of the choice follows, selected.
    EXPECT_EQ(bodyPart->currentText(), u"RFinger,lfinger"_qs);
    EXPECT_EQ(bodyPart->lineEdit()->selectedText(), u"inger,lfinger"_qs);

    // The next character replaces the selection and completes again.
    typeInto(u"ArmorBodyPart"_qs, u"r"_qs);
    EXPECT_EQ(bodyPart->currentText(), u"rear,lear"_qs);
    typeText(bodyPart, u"f"_qs);
    EXPECT_EQ(bodyPart->currentText(), u"rfinger,lfinger"_qs);
    QTest::keyClick(bodyPart, Qt::Key_Tab);

    // A completed choice longer than the typing limit goes in whole.
    click(u"ArmorAdd"_qs);
    EXPECT_TRUE(paneText(u"ArmorSQL"_qs).contains(u", 'rfinger,lfinger', "_qs))
        << paneText(u"ArmorSQL"_qs).toStdString();
}

TEST_F(MainWindowTest, PickingAChoiceLongerThanTheLimitPutsItInWhole)
{
    auto *bodyPart = control<QComboBox>(u"ArmorBodyPart"_qs);
    const int ring = bodyPart->findText(u"rfinger,lfinger"_qs);
    ASSERT_GE(ring, 0);

    // From the open list, with the mouse.
    bodyPart->showPopup();
    QAbstractItemView *list = bodyPart->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex item = list->model()->index(ring, 0);
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    EXPECT_EQ(bodyPart->currentText(), u"rfinger,lfinger"_qs);

    // With the arrow keys, from the choice above it that the user typed.
    typeInto(u"ArmorBodyPart"_qs, u"REAR,LEAR"_qs);
    QTest::keyClick(bodyPart, Qt::Key_Down);
    EXPECT_EQ(bodyPart->currentText(), u"rfinger,lfinger"_qs);
}

struct PasteCase : NamedCase {
    QString input;
    QString before; // typed first
    int cursor; // where the paste goes in that text
    QString pasted;
    QString shown;
};

class PasteTest : public MainWindowTest, public testing::WithParamInterface<PasteCase> { };

TEST_P(PasteTest, KeepsOnlyTheFirstLineAndNoFilter)
{
    const PasteCase &c = GetParam();
    QWidget *input = control(c.input);
    QLineEdit *edit = editPart(input);
    typeInto(c.input, c.before);
    edit->setCursorPosition(c.cursor);
    QGuiApplication::clipboard()->setText(c.pasted);
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(inputText(input), c.shown);
}

const PasteCase kPasteCases[] = {
    {"SecondLineDropped", u"ArmorName"_qs, {}, 0, u"Scout's Vest\nINSERT INTO x"_qs, u"Scout's Vest"_qs},
    {"WindowsLineBreaks", u"ArmorSkills"_qs, {}, 0, u"1-1;\r\n2-2;\r\n"_qs, u"1-1;"_qs},
    {"PastedIntoTheMiddle", u"ArmorName"_qs, u"AB"_qs, 1, u"x\ny\nz"_qs, u"AxB"_qs},
    {"UnicodeLineSeparator", u"ArmorName"_qs, {}, 0, u"one\u2028two"_qs, u"one"_qs},
    {"OnlyALineBreak", u"ArmorName"_qs, u"keep"_qs, 4, u"\n"_qs, u"keep"_qs},
    {"DigitsOnlyDoesNotFilterPaste", u"ArmorID"_qs, {}, 0, u"12ab"_qs, u"12ab"_qs},
    {"DropDownTooKeepsOneLine", u"ArmorMaterial"_qs, {}, 0, u"leather\nwood"_qs, u"leather"_qs},
};

INSTANTIATE_TEST_SUITE_P(Inputs, PasteTest, testing::ValuesIn(kPasteCases), CaseName{});

// Narrow drop-downs show the start of what was picked once the user leaves
// them: "lrhand" must not read "rhand", nor "bigsword" "igsword".
TEST_F(MainWindowTest, NarrowDropDownShowsTheStartOfItsChoiceOnceLeft)
{
    showPage(u"Weapon"_qs);
    const std::pair<QString, QString> picks[] = {{u"WBodyPart"_qs, u"lrhand"_qs}, {u"WType"_qs, u"bigsword"_qs}};
    for (const auto &[name, choice] : picks) {
        auto *combo = control<QComboBox>(name);
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        combo->setCurrentIndex(combo->findText(choice));
        QTest::keyClick(combo, Qt::Key_Tab);
        ASSERT_FALSE(combo->hasFocus());
        EXPECT_EQ(combo->currentText(), choice);
        // Drawn from its start: the caret's place, where the first character
        // begins, is at the left edge of the edit part.
        EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0) << name.toStdString();
        const QRect start = combo->lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_LE(start.left(), combo->lineEdit()->fontMetrics().averageCharWidth())
            << name.toStdString() << " does not show \"" << choice.toStdString() << "\" from its start";
    }
}

// Resting the pointer on an unfocused drop-down and turning the wheel
// changes nothing; the wheel goes to a drop-down only once it has the focus.
TEST_F(MainWindowTest, WheelLeavesAnUnfocusedDropDownAlone)
{
    auto *material = control<QComboBox>(u"ArmorMaterial"_qs);
    QTest::mouseClick(control(u"ArmorID"_qs), Qt::LeftButton);
    const QPoint at = material->rect().center();
    for (int notch = 0; notch < 2; ++notch) {
        QWheelEvent wheel(
            at, material->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(material, &wheel);
    }
    EXPECT_EQ(material->currentText(), u"cloth"_qs);
    EXPECT_EQ(focusName(), u"ArmorID"_qs);
}

} // namespace
