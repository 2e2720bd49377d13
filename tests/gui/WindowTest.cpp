// The window as a whole, the Info page's links and the style at start-up.

#include "Contrast.h"
#include "FakeBrowser.h"
#include "MainWindowTest.h"
#include "MessageBoxAnswerer.h"
#include "PageTexts.h"
#include "TApplication.h"
#include "TStyleManager.h"
#include "WindowParts.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

namespace {

TEST_F(MainWindowTest, WindowIsFixedCentredAndCaptioned)
{
    EXPECT_EQ(window().windowTitle(), u"Varnholt Quarnet"_qs);
    EXPECT_EQ(window().size(), QSize(838, 578));
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    EXPECT_FALSE(window().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window().windowFlags() & Qt::WindowCloseButtonHint);
    // The whole window, frame included, in the middle of the available area.
    const QMargins frame = window().windowHandle()->frameMargins();
    EXPECT_EQ(window().frameGeometry().size(), window().size().grownBy(frame));
    // (Along an axis where the screen is smaller than the window, the
    // platform may pull the window back onto it.)
    const QRect available = window().screen()->availableGeometry();
    const QPoint offCentre = window().frameGeometry().center() - available.center();
    if (window().frameGeometry().width() <= available.width()) {
        EXPECT_LE(std::abs(offCentre.x()), 1);
    }
    if (window().frameGeometry().height() <= available.height()) {
        EXPECT_LE(std::abs(offCentre.y()), 1);
    }
    EXPECT_EQ(window().windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));

    const QFontInfo font(window().font());
    EXPECT_EQ(font.family(), u"Tahoma"_qs);
    EXPECT_EQ(font.pixelSize(), 11);
}

TEST_F(MainWindowTest, PagesStandInOrderWithArmorInFront)
{
    auto *pages = control<QTabWidget>(u"PageControl1"_qs);
    EXPECT_EQ(pages->geometry(), QRect(0, 95, 838, 483));
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i)
        captions << pages->tabText(i);
    EXPECT_EQ(captions, (QStringList{u"Armor"_qs, u"EtcItem"_qs, u"Weapon"_qs, u"ArmorSets"_qs, u"Info"_qs}));
    EXPECT_EQ(pages->currentWidget()->objectName(), u"Armor"_qs);
    // Every record page has its tab, built from its own declaration.
    for (const composer::RecordPage *page : composer::recordPages()) {
        const int index = pages->indexOf(pages->findChild<QWidget *>(toQString(page->name)));
        EXPECT_EQ(pages->tabText(index), toQString(page->caption)) << toQString(page->name).toStdString();
    }
    // Every tab shows its caption whole.
    for (int i = 0; i < pages->count(); ++i) {
        EXPECT_GE(pages->tabBar()->tabRect(i).width(), pages->fontMetrics().horizontalAdvance(captions[i]))
            << captions[i].toStdString();
    }
}

TEST_F(MainWindowTest, BannerIsCentredOverTheWholeWidth)
{
    auto *banner = control<QLabel>(u"Image1"_qs);
    EXPECT_EQ(banner->geometry(), QRect(0, 0, 838, 95));
    const QImage picture = banner->pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(700, 95));
    const QImage shown = banner->grab().toImage().convertToFormat(picture.format());
    EXPECT_EQ(shown.copy(69, 0, 700, 95), picture);
}

TEST_F(MainWindowTest, EveryLabelShowsItsWholeCaption)
{
    for (int page = 0; page < 5; ++page) {
        control<QTabWidget>(u"PageControl1"_qs)->setCurrentIndex(page);
        for (QLabel *label : window().findChildren<QLabel *>()) {
            if (label->objectName().startsWith(u"Label"_qs) && label->isVisible()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
                EXPECT_GE(label->height(), label->fontMetrics().height()) << label->objectName().toStdString();
                EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()))
                    << label->objectName().toStdString();
            }
        }
    }
}

// A frame like a desktop's: a title bar above, thin borders elsewhere. The
// window's outer rectangle is what stands in the middle, not its client area.
TEST(Centring, PutsTheWholeFrameInTheMiddleOfTheAvailableArea)
{
    const QSize client(838, 578);
    const QMargins frame(8, 31, 8, 8);
    const QRect available(0, 0, 1920, 1040); // a 1080-line screen less a 40-pixel taskbar
    const QPoint at = centredFramePosition(client, frame, available);
    const QRect outer(at, client.grownBy(frame));
    EXPECT_EQ(outer, QRect(533, 211, 854, 617));
    EXPECT_LE(std::abs(outer.center().y() - available.center().y()), 1);

    const QRect besideATaskbar(60, 0, 1860, 1080); // taskbar on the left
    EXPECT_EQ(centredFramePosition(client, frame, besideATaskbar), QPoint(60 + 503, 231));
}

// The pointer rests on an input with a tooltip: nothing for the first half
// second, then the tooltip, which goes again after two and a half seconds.
TEST_F(MainWindowTest, TooltipWakesAfterHalfASecondAndSleepsAfterTwoAndAHalf)
{
    QWidget *input = control(u"ArmorPDef"_qs);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QTest::mouseMove(&window(), QPoint(2, 2));
    QElapsedTimer rest;
    QTest::mouseMove(input, input->rect().center());
    rest.start();
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    const qint64 woke = rest.elapsed();
    // Qt's coarse timers may fire up to 5 % early; its own default is 700 ms.
    EXPECT_GE(woke, 450);
    EXPECT_LT(woke, 650);
    EXPECT_EQ(QToolTip::text(), u"Physical Defense"_qs);

    QElapsedTimer shown;
    shown.start();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 12000));
    const qint64 slept = shown.elapsed();
    EXPECT_GE(slept, 2300);
    EXPECT_LT(slept, 3300); // Qt's own default is ten seconds
}

// What a screen reader announces for each pane: which page's statements it
// holds, in the window's language.
TEST_F(MainWindowTest, EveryPaneHasAnAccessibleNameNamingItsPage)
{
    const std::pair<QString, QString> panes[] = {
        {u"ArmorSQL"_qs, u"Instruções SQL da página Armor"_qs},
        {u"EtcItemSQL"_qs, u"Instruções SQL da página EtcItem"_qs},
        {u"WSQL"_qs, u"Instruções SQL da página Weapon"_qs},
        {u"ArmorSetsSQL"_qs, u"Instruções SQL da página ArmorSets"_qs},
    };
    for (const auto &[pane, name] : panes) {
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control(pane));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Name), name);
    }
}

// The Info page's frame reaches 3:1 against the page, like every frame.
TEST_F(MainWindowTest, InfoFrameStandsOutFromThePage)
{
    showPage(u"Info"_qs);
    QWidget *frame = control(u"GroupBox1"_qs);
    const QImage page = frame->parentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint left = frame->geometry().topLeft() + QPoint(0, frame->height() / 2);
    const QRgb border = page.pixel(left);
    const QRgb inside = page.pixel(left + QPoint(3, 0));
    EXPECT_GE(contrast(border, inside), kVisibleFrame)
        << QColor(border).name().toStdString() << " on " << QColor(inside).name().toStdString();
}

class InfoPageTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        showPage(u"Info"_qs);
    }

    FakeBrowser browser;
};

const QUrl kProfile(u"http://www.quarnet.com.br/forum/index.php?/user/1-tamsk/"_qs);
const QUrl kTopic(u"http://www.quarnet.com.br/forum/index.php?/topic/93-quarnet-varnholt/"_qs);

TEST_F(InfoPageTest, EachClickOpensItsOwnAddressOnce)
{
    click(u"Button2"_qs);
    EXPECT_EQ(browser.opened(), QList<QUrl>{kProfile});
    click(u"Button2"_qs);
    EXPECT_EQ(browser.opened(), (QList<QUrl>{kProfile, kProfile}));
    click(u"Button3"_qs);
    EXPECT_EQ(browser.opened(), (QList<QUrl>{kProfile, kProfile, kTopic}));
}

TEST_F(InfoPageTest, SpaceAndEnterPressAFocusedButton)
{
    control<QTabWidget>(u"PageControl1"_qs)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focusName(), u"Button2"_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focusName(), u"Button3"_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(browser.opened(), (QList<QUrl>{kProfile, kTopic}));
}

// The sentence reads whole on one line, and both buttons stand whole inside
// the frame, below the sentence and apart from each other.
TEST_F(InfoPageTest, SentenceAndButtonsStandWholeInsideTheFrame)
{
    auto *frame = control<QGroupBox>(u"GroupBox1"_qs);
    auto *sentence = control<QLabel>(u"Label81"_qs);
    EXPECT_TRUE(frame->parentWidget()->rect().contains(frame->geometry()));
    EXPECT_FALSE(sentence->wordWrap());
    EXPECT_GE(sentence->width(), sentence->sizeHint().width());
    const QRect inside = frame->contentsRect().translated(frame->pos());
    EXPECT_TRUE(inside.contains(sentence->geometry().translated(frame->pos())));
    const QRect developer = control(u"Button2"_qs)->geometry();
    const QRect topic = control(u"Button3"_qs)->geometry();
    for (const QRect &button : {developer, topic}) {
        EXPECT_TRUE(inside.contains(button));
        EXPECT_GT(button.top(), sentence->geometry().translated(frame->pos()).bottom());
    }
    EXPECT_FALSE(developer.intersects(topic));
}

TEST(Run, ClosingTheWindowEndsTheRunWithExitCodeZero)
{
    TMain window;
    // The user closes the window as soon as it is up; nothing is asked.
    QTimer::singleShot(0, &window, [&window] {
        EXPECT_TRUE(window.isVisible());
        window.close();
    });
    auto *application = static_cast<TApplication *>(QCoreApplication::instance());
    EXPECT_EQ(application->Run(window), 0);
    EXPECT_FALSE(window.isVisible());
}

class StyleTest : public testing::Test {
protected:
    void TearDown() override { TStyleManager::setStyleDirectory(u":/styles"_qs); }
};

TEST_F(StyleTest, MissingStyleIsReportedAndLeavesTheLookAlone)
{
    QTemporaryDir empty;
    TStyleManager::setStyleDirectory(empty.path());
    const QPalette palette = QApplication::palette();
    const QString style = QApplication::style()->name();
    bool set = true;
    const auto shown = whileMessageShown([&set] { set = TStyleManager::TrySetStyle(u"Carbon"_qs, true); });
    EXPECT_FALSE(set);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, u"Error"_qs);
    EXPECT_EQ(shown->text, u"Style 'Carbon' not found"_qs);
    EXPECT_EQ(shown->icon, QMessageBox::Critical);
    EXPECT_EQ(shown->buttons, QStringList{u"&Close"_qs});
    EXPECT_EQ(QApplication::palette(), palette);
    EXPECT_EQ(QApplication::style()->name(), style);

    // Without the error dialog nothing is shown at all.
    EXPECT_FALSE(whileMessageShown([] { TStyleManager::TrySetStyle(u"Carbon"_qs, false); }).has_value());
}

TEST_F(StyleTest, StyleNameIsFoundWithoutRegardToCase)
{
    QApplication::setPalette(QPalette());
    EXPECT_TRUE(TStyleManager::TrySetStyle(u"cARBON"_qs, false));
    EXPECT_EQ(TStyleManager::activeStyle(), u"Carbon"_qs);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(u"#2B2D31"_qs));
    EXPECT_EQ(static_cast<QProxyStyle *>(QApplication::style())->baseStyle()->name(), u"fusion"_qs);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QApplication::palette().color(QPalette::ToolTipBase));
}

} // namespace
