// An edit box alone: its placeholder, as drawn.

#include "TEdit.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Qt hides the placeholder of a focused, centred QLineEdit itself. Checked on
// the pixels: the focused empty box with a placeholder looks exactly like the
// one without.
TEST(TEdit, PlaceholderIsDrawnOnlyWhileUnfocused)
{
    QApplication::setCursorFlashTime(0); // the caret stays drawn, not blinking
    QWidget window;
    auto *edit = new TEdit(&window);
    edit->setAlignment(Qt::AlignCenter);
    edit->setGeometry(10, 10, 120, 21);
    auto *other = new TEdit(&window);
    other->setGeometry(10, 40, 120, 21);
    window.resize(150, 80);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    auto drawn = [edit](const QString &placeholder) {
        edit->setPlaceholderText(placeholder);
        return edit->grab().toImage();
    };

    other->setFocus();
    EXPECT_NE(drawn(u"ID"_qs), drawn({})) << "an unfocused empty box shows its placeholder";
    edit->setFocus();
    EXPECT_EQ(drawn(u"ID"_qs), drawn({})) << "a focused box shows none";
    other->setFocus();
    EXPECT_NE(drawn(u"ID"_qs), drawn({})) << "it shows again once the box is left empty";
}

} // namespace
