// A drop-down list alone: what the wheel does, and what a narrow list shows
// once the user has left it.

#include "TComboBox.h"
#include "QStringPrinter.h"
#include "TEdit.h"

#include <QTest>

#include <QApplication>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class TComboBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        combo = new TComboBox(&window);
        combo->addItems({u"lhand"_qs, u"rhand"_qs, u"lrhand"_qs, u"bigsword"_qs});
        combo->setGeometry(10, 10, 53, 21); // as narrow as the Weapon page's "Local:"
        other = new TEdit(&window);
        other->setGeometry(10, 40, 53, 21);
        window.resize(120, 80);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // One notch of the wheel, down, with the pointer resting on the list.
    void wheelDown()
    {
        const QPointF at = combo->rect().center();
        QWheelEvent wheel(
            at, combo->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
    }

    QWidget window;
    TComboBox *combo = nullptr;
    TEdit *other = nullptr;
};

TEST_F(TComboBoxTest, WheelChangesTheChoiceOnlyWhileFocused)
{
    other->setFocus();
    wheelDown();
    wheelDown();
    EXPECT_EQ(combo->currentText(), u"lhand"_qs);
    EXPECT_TRUE(other->hasFocus()) << "the wheel took the focus";

    combo->setFocus();
    wheelDown();
    EXPECT_EQ(combo->currentText(), u"rhand"_qs);
}

// The first pixels of the edit part show the start of the text: its first
// characters drawn at the left, not the end scrolled into view.
TEST_F(TComboBoxTest, ShowsTheStartOfAChoiceOnceLeft)
{
    for (const QString &choice : {u"lrhand"_qs, u"bigsword"_qs}) {
        combo->setFocus();
        combo->setCurrentIndex(combo->findText(choice));
        QTest::keyClick(combo, Qt::Key_Tab);
        ASSERT_FALSE(combo->hasFocus());
        EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0) << choice.toStdString();
        // What is drawn: the start is at the left edge of the edit part.
        const QRect shown = combo->lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_LE(shown.left(), combo->lineEdit()->fontMetrics().averageCharWidth()) << choice.toStdString();
    }
}

TEST_F(TComboBoxTest, ShowsTheStartOfATypedTextOnceLeft)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(combo, u"bigswordbigsword"_qs);
    QTest::keyClick(combo, Qt::Key_Tab);
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(combo->currentText(), u"bigswordbigsword"_qs);
}

} // namespace
