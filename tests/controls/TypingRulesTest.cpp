// TEdit and TComboBox alone, as Qt tests QLineEdit: one input in a window of
// its own and a table of what the user does to it. Each row runs against an
// edit box and a drop-down list, which share their typing rules.

#include "CaseName.h"
#include "InputText.h"
#include "QStringPrinter.h"
#include "TComboBox.h"
#include "TEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

enum class Kind { Edit, DropDown };

// One input shown in a window of its own, focused, its caret at the end.
class Input {
public:
    Input(Kind kind, TypingRules rules, const QString &text)
    {
        if (kind == Kind::Edit) {
            auto *edit = new TEdit(&window);
            edit->setTypingRules(rules);
            edit->setText(text);
            widget = edit;
            lineEdit = edit;
        } else {
            auto *combo = new TComboBox(&window);
            combo->addItems({u"lhand"_qs, u"rhand"_qs, u"lrhand"_qs});
            combo->setTypingRules(rules);
            combo->setEditText(text);
            widget = combo;
            lineEdit = combo->lineEdit();
        }
        widget->setGeometry(10, 10, 120, 21);
        window.resize(200, 60);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            ADD_FAILURE() << "the window did not become active";
        widget->setFocus(Qt::OtherFocusReason);
        lineEdit->end(false);
    }

    QString text() const { return inputText(widget); }

    QWidget window;
    QWidget *widget = nullptr;
    QLineEdit *lineEdit = nullptr;
};

// What the user does, by one route or another.
using Action = std::function<void(QWidget *)>;

Action keys(const QString &text)
{
    return [text](QWidget *w) { QTest::keyClicks(w, text); };
}

// A key whose text Qt reports with the given modifiers, as a keyboard layout
// or Windows' AltGr (Ctrl+Alt) delivers it.
Action keyWithText(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    return [=](QWidget *w) { QTest::sendKeyEvent(QTest::Click, w, key, text, modifiers); };
}

// A dead accent key and then a letter: the dead key types nothing and the
// letter comes with the composed character as its text.
Action deadKeyThen(Qt::Key deadKey, Qt::Key letter, const QString &composed)
{
    return [=](QWidget *w) {
        QTest::sendKeyEvent(QTest::Click, w, deadKey, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, w, letter, composed, Qt::NoModifier);
    };
}

// What an input method commits, also how X11's compose support delivers a
// dead key followed by a letter.
Action commit(const QString &text)
{
    return [text](QWidget *w) {
        QInputMethodEvent preedit(text, {});
        QApplication::sendEvent(w, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(w, &commit);
    };
}

Action paste(const QString &text)
{
    return [text](QWidget *w) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    };
}

// Actions one after another, as the user does them.
Action steps(std::vector<Action> steps)
{
    return [steps = std::move(steps)](QWidget *w) {
        for (const Action &step : steps)
            step(w);
    };
}

Action press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return [=](QWidget *w) { QTest::keyClick(w, key, modifiers); };
}

// Ctrl+A, Ctrl+C, then `key`, and the copied text typed back in: the copy
// shows in what is typed.
Action copyAllThen(Qt::Key key)
{
    return [key](QWidget *w) {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(w, key);
        QTest::keyClicks(w, QGuiApplication::clipboard()->text());
    };
}

// Accents as a Portuguese keyboard types them, with a dead key each.
const Action kTildeA = deadKeyThen(Qt::Key_Dead_Tilde, Qt::Key_A, u"ã"_qs);
const Action kAcuteE = deadKeyThen(Qt::Key_Dead_Acute, Qt::Key_E, u"é"_qs);
const Action kTildeO = deadKeyThen(Qt::Key_Dead_Tilde, Qt::Key_O, u"õ"_qs);

// Characters that a key event may carry besides the plain printable ones.
const QString kEmoji = QString::fromUcs4(U"\U0001F600"); // beyond the BMP: a surrogate pair
const QString kGrin = QString::fromUcs4(U"\U0001F601"); // the same first half as kEmoji
const QString kPrivateUse(QChar(0xE000));
const QString kZeroWidthJoiner(QChar(0x200D)); // typed with Ctrl+Shift on some Windows layouts
const QString kRightToLeftMark(QChar(0x200F));

const TypingRules kDigits{5, true};
const TypingRules kFreeText{5, false};

struct Row : NamedCase {
    TypingRules rules;
    QString before;
    Action act;
    QString after;
};

const Row kRows[] = {
    // Typing: each route is first shown to type at all, then to be refused.
    {"KeysTypeDigits", kDigits, u"12"_qs, keys(u"34"_qs), u"1234"_qs},
    {"KeysRefusedByDigitsOnly", kDigits, u"12"_qs, keys(u"a-3 "_qs), u"123"_qs},
    {"KeysStopAtMaxLength", kFreeText, u"abc"_qs, keys(u"defg"_qs), u"abcde"_qs},
    {"DeadKeyComposesWhereThereIsRoom", kFreeText, u"ab"_qs, deadKeyThen(Qt::Key_Dead_Acute, Qt::Key_E, u"é"_qs),
        u"abé"_qs},
    {"DeadKeyCompositionRefusedByDigitsOnly", kDigits, u"12"_qs, deadKeyThen(Qt::Key_Dead_Acute, Qt::Key_E, u"é"_qs),
        u"12"_qs},
    {"DeadKeyCompositionRefusedWhenFull", kFreeText, u"abcde"_qs, deadKeyThen(Qt::Key_Dead_Tilde, Qt::Key_A, u"ã"_qs),
        u"abcde"_qs},
    // Each composition of a run types its own letter, not the one before it.
    {"DeadKeyCompositionsInARow", kFreeText, {}, steps({kTildeA, kAcuteE}), u"ãé"_qs},
    {"DeadKeyCompositionsInARowTheOtherWayRound", kFreeText, {}, steps({kAcuteE, kTildeA}), u"éã"_qs},
    {"DeadKeyCompositionsAroundAPlainLetter", kFreeText, {}, steps({kTildeA, keys(u"e"_qs), kAcuteE}), u"ãeé"_qs},
    {"ThreeDeadKeyCompositionsInARow", kFreeText, u"ab"_qs, steps({kTildeA, kAcuteE, kTildeO}), u"abãéõ"_qs},
    {"DeadKeyCompositionsInARowStopAtMaxLength", kFreeText, u"abc"_qs, steps({kTildeA, kAcuteE, kTildeO}), u"abcãé"_qs},
    {"InputMethodCommitsWhereThereIsRoom", kFreeText, u"ab"_qs, commit(u"ã"_qs), u"abã"_qs},
    {"InputMethodCommitsInARow", kFreeText, {}, steps({commit(u"ã"_qs), commit(u"é"_qs)}), u"ãé"_qs},
    {"ThreeInputMethodCommitsAroundAPlainLetter", kFreeText, u"a"_qs,
        steps({commit(u"é"_qs), keys(u"e"_qs), commit(u"ã"_qs), commit(u"õ"_qs)}), u"aéeãõ"_qs},
    {"InputMethodCommitRefusedByDigitsOnly", kDigits, u"12"_qs, commit(u"é"_qs), u"12"_qs},
    {"InputMethodCommitKeepsOnlyItsDigits", kDigits, u"12"_qs, commit(u"3x4"_qs), u"1234"_qs},
    {"InputMethodCommitRefusedWhenFull", kFreeText, u"abcde"_qs, commit(u"ã"_qs), u"abcde"_qs},
    {"InputMethodCommitCutToTheRoomLeft", kFreeText, u"ab"_qs, commit(u"cdefg"_qs), u"abcde"_qs},
    {"AltGrTypesWhereThereIsRoom", kFreeText, u"ab"_qs,
        keyWithText(Qt::Key_E, u"€"_qs, Qt::ControlModifier | Qt::AltModifier), u"ab€"_qs},
    {"AltGrRefusedByDigitsOnly", kDigits, u"12"_qs,
        keyWithText(Qt::Key_2, u"²"_qs, Qt::ControlModifier | Qt::AltModifier), u"12"_qs},
    {"AltGrRefusedWhenFull", kFreeText, u"abcde"_qs,
        keyWithText(Qt::Key_E, u"€"_qs, Qt::ControlModifier | Qt::AltModifier), u"abcde"_qs},
    // Whatever QLineEdit inserts from a key event is typing: also characters
    // beyond the BMP, private-use and format characters, and a keypad key
    // held with Ctrl.
    {"EmojiTypesWhereThereIsRoom", kFreeText, u"ab"_qs, keyWithText(Qt::Key_unknown, kEmoji, {}), u"ab"_qs + kEmoji},
    {"EmojiRefusedByDigitsOnly", kDigits, u"12"_qs, keyWithText(Qt::Key_unknown, kEmoji, {}), u"12"_qs},
    {"EmojiRefusedWhenFull", kFreeText, u"abcde"_qs, keyWithText(Qt::Key_unknown, kEmoji, {}), u"abcde"_qs},
    {"EmojiRefusedWhereOnlyHalfOfItFits", kFreeText, u"abcd"_qs, keyWithText(Qt::Key_unknown, kEmoji, {}), u"abcd"_qs},
    {"PrivateUseCharacterRefusedByDigitsOnly", kDigits, u"12"_qs, keyWithText(Qt::Key_unknown, kPrivateUse, {}),
        u"12"_qs},
    {"PrivateUseCharacterRefusedWhenFull", kFreeText, u"abcde"_qs, keyWithText(Qt::Key_unknown, kPrivateUse, {}),
        u"abcde"_qs},
    {"CtrlShiftJoinerTypesWhereThereIsRoom", kFreeText, u"ab"_qs,
        keyWithText(Qt::Key_2, kZeroWidthJoiner, Qt::ControlModifier | Qt::ShiftModifier), u"ab"_qs + kZeroWidthJoiner},
    {"CtrlShiftJoinerRefusedByDigitsOnly", kDigits, u"12"_qs,
        keyWithText(Qt::Key_2, kZeroWidthJoiner, Qt::ControlModifier | Qt::ShiftModifier), u"12"_qs},
    {"CtrlShiftJoinerRefusedWhenFull", kFreeText, u"abcde"_qs,
        keyWithText(Qt::Key_2, kZeroWidthJoiner, Qt::ControlModifier | Qt::ShiftModifier), u"abcde"_qs},
    {"RightToLeftMarkRefusedByDigitsOnly", kDigits, u"12"_qs,
        keyWithText(Qt::Key_unknown, kRightToLeftMark, Qt::ControlModifier | Qt::ShiftModifier), u"12"_qs},
    {"RightToLeftMarkRefusedWhenFull", kFreeText, u"abcde"_qs,
        keyWithText(Qt::Key_unknown, kRightToLeftMark, Qt::ControlModifier | Qt::ShiftModifier), u"abcde"_qs},
    {"CtrlKeypadDigitTypesIntoADigitsOnlyInput", kDigits, u"12"_qs,
        keyWithText(Qt::Key_3, u"3"_qs, Qt::ControlModifier | Qt::KeypadModifier), u"123"_qs},
    {"CtrlKeypadPlusRefusedByDigitsOnly", kDigits, u"12"_qs,
        keyWithText(Qt::Key_Plus, u"+"_qs, Qt::ControlModifier | Qt::KeypadModifier), u"12"_qs},
    {"CtrlKeypadDigitRefusedWhenFull", kFreeText, u"abcde"_qs,
        keyWithText(Qt::Key_5, u"5"_qs, Qt::ControlModifier | Qt::KeypadModifier), u"abcde"_qs},
    // Shortcuts are no typing, on a full input and a digits-only one alike.
    {"CtrlAThenTypingReplacesAFullInput", kFreeText, u"abcde"_qs,
        steps({press(Qt::Key_A, Qt::ControlModifier), keys(u"x"_qs)}), u"x"_qs},
    {"CtrlAThenTypingReplacesADigitsOnlyInput", kDigits, u"12"_qs,
        steps({press(Qt::Key_A, Qt::ControlModifier), keys(u"9"_qs)}), u"9"_qs},
    {"CtrlCCopiesFromADigitsOnlyInput", kDigits, u"12"_qs, copyAllThen(Qt::Key_End), u"1212"_qs},
    {"CtrlCCopiesFromAFullInput", kFreeText, u"abcde"_qs, copyAllThen(Qt::Key_Backspace), u"abcde"_qs},
    {"CtrlZUndoesTypingIntoADigitsOnlyInput", kDigits, u"12"_qs,
        steps({keys(u"3"_qs), press(Qt::Key_Z, Qt::ControlModifier)}), u"12"_qs},
    {"CtrlZUndoesTheKeyThatFilledTheInput", kFreeText, u"abcd"_qs,
        steps({keys(u"e"_qs), press(Qt::Key_Z, Qt::ControlModifier)}), u"abcd"_qs},
    // A paste goes in as far as there is room, digits-only or not.
    {"PasteCutToTheRoomLeft", kFreeText, u"ab"_qs, paste(u"cdefghij"_qs), u"abcde"_qs},
    {"ContextMenuPasteCutToTheRoomLeft", kFreeText, u"ab"_qs,
        [](QWidget *w) {
            // What the edit's context menu runs for "Paste".
            QGuiApplication::clipboard()->setText(u"cdefghij"_qs);
            auto *edit = qobject_cast<QLineEdit *>(w);
            (edit ? edit : w->findChild<QLineEdit *>())->paste();
        },
        u"abcde"_qs},
    {"PasteIntoAFullInputAddsNothing", kFreeText, u"abcde"_qs, paste(u"x"_qs), u"abcde"_qs},
    {"PasteOfFiftyDigitsCutToFive", kDigits, {}, paste(QString(50, u'7')), u"77777"_qs},
    {"PasteNotFilteredByDigitsOnly", kDigits, u"12"_qs, paste(u"x9"_qs), u"12x9"_qs},
    {"PasteKeepsItsFirstLineThenIsCut", kFreeText, u"a"_qs, paste(u"bcdefg\nh"_qs), u"abcde"_qs},
    {"PasteReplacesTheSelectionWithinTheLimit", kFreeText, u"abcde"_qs,
        [](QWidget *w) {
            QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier);
            QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier);
            paste(u"XYZ"_qs)(w);
        },
        u"abcXY"_qs},
    {"PasteIntoTheMiddleKeepsTheEnd", kFreeText, u"ab"_qs,
        [](QWidget *w) {
            QTest::keyClick(w, Qt::Key_Home);
            QTest::keyClick(w, Qt::Key_Right);
            paste(u"1234567"_qs)(w);
        },
        u"a123b"_qs},
    // A paste that was cut leaves the input full: a second one adds nothing,
    // wherever it goes.
    {"SecondPasteIntoTheMiddleOfAFullInputAddsNothing", kFreeText, u"ab"_qs,
        steps(
            {paste(u"cdefghij"_qs), press(Qt::Key_Home), press(Qt::Key_Right), press(Qt::Key_Right), paste(u"XY"_qs)}),
        u"abcde"_qs},
    {"SecondPasteAtTheStartOfAFullDigitsOnlyInputAddsNothing", kDigits, u"12"_qs,
        steps({paste(u"345678"_qs), press(Qt::Key_Home), paste(u"9"_qs)}), u"12345"_qs},
    // A cut never leaves half of a character beyond the BMP behind.
    {"PasteNotCutInsideACharacter", kFreeText, u"abc"_qs, paste(u"d"_qs + kEmoji), u"abcd"_qs},
    {"InputMethodCommitNotCutInsideACharacter", kFreeText, u"abc"_qs, commit(u"d"_qs + kEmoji), u"abcd"_qs},
    {"PasteCutBeforeACharacterThatSharesItsFirstHalf", TypingRules{7, false}, u"abc"_qs + kEmoji,
        steps({press(Qt::Key_Left), paste(kGrin + kGrin)}), u"abc"_qs + kGrin + kEmoji},
};

// A row run against one kind of input, named after both.
struct KindRow : Row {
    Kind kind;
};

std::vector<KindRow> onBothKinds()
{
    std::vector<KindRow> rows;
    for (const Row &row : kRows) {
        for (Kind kind : {Kind::Edit, Kind::DropDown}) {
            KindRow &kindRow = rows.emplace_back(KindRow{row, kind});
            kindRow.name += kind == Kind::Edit ? "_Edit" : "_DropDown";
        }
    }
    return rows;
}

class TypingRulesTest : public testing::TestWithParam<KindRow> { };

TEST_P(TypingRulesTest, HoldsEveryRouteToTheRules)
{
    const KindRow &row = GetParam();
    Input input(row.kind, row.rules, row.before);
    row.act(input.widget);
    EXPECT_EQ(input.text(), row.after);
}

INSTANTIATE_TEST_SUITE_P(Routes, TypingRulesTest, testing::ValuesIn(onBothKinds()), CaseName{});

// The program's own texts are never cut: a default longer than the limit,
// or a picked choice, stands whole, and the user can only shorten it.
TEST(TypingRules, ProgramTextIsNotCutButTypingStaysBounded)
{
    Input input(Kind::DropDown, TypingRules{4, false}, u"lrhand"_qs);
    EXPECT_EQ(input.text(), u"lrhand"_qs);
    QTest::keyClicks(input.widget, u"x"_qs);
    commit(u"y"_qs)(input.widget);
    paste(u"z"_qs)(input.widget);
    EXPECT_EQ(input.text(), u"lrhand"_qs);

    auto *combo = static_cast<QComboBox *>(input.widget);
    combo->setCurrentIndex(combo->findText(u"rhand"_qs));
    EXPECT_EQ(input.text(), u"rhand"_qs);
}

} // namespace
