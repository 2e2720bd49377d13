// The Carbon look: the palette resources/styles/Carbon.palette drawn with the
// Fusion style.
// Texts are rendered headless and their contrast measured on the pixels, so
// a colour change that leaves some text unreadable fails here; the small
// fixed boxes of the window must hold a line of 8-point Tahoma unclipped.

#include "BinaryFormats.h"
#include "CaseName.h"
#include "Contrast.h"
#include "QStringPrinter.h"
#include "TComboBox.h"
#include "TEdit.h"
#include "TRichEdit.h"
#include "TStyleManager.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

using namespace identity;

namespace {

// The palette source file in the resources directory, read directly by the palette tests below.
const QString kPaletteFile = QStringLiteral(VARNHOLT_RESOURCES_DIR) + u"/styles/Carbon.palette"_qs;

constexpr double kReadable = kReadableText;

// --- fixture: the application as the program sets it up -----------------

class Carbon : public ::testing::Test {
protected:
    // Runs once for the whole suite: it loads the bundled Tahoma, saves the application's font and
    // palette before changing them, and then applies the program's 11-pixel font and the Carbon
    // style, so every test renders as the program does.
    static void SetUpTestSuite()
    {
        QFontDatabase::addApplicationFont(QStringLiteral(VARNHOLT_TAHOMA_FILE));
        QFont font(u"Tahoma"_qs);
        font.setPixelSize(11);
        savedFont = new QFont(QApplication::font());
        savedPalette = new QPalette(QApplication::palette());
        QApplication::setFont(font);
        // The style as the program applies it.
        ASSERT_TRUE(TStyleManager::TrySetStyle(u"Carbon"_qs, false));
    }

    static void TearDownTestSuite()
    {
        // Undoes the suite's application-wide changes so later suites in the same process do not
        // inherit Carbon's palette or the Tahoma font; the saved copies are freed only after being
        // restored.
        qApp->setStyleSheet(QString());
        QApplication::setPalette(*savedPalette);
        QApplication::setFont(*savedFont);
        delete savedPalette;
        delete savedFont;
    }

    // A fresh host per test means widgets left by one case cannot cover or restyle those of the
    // next.
    void SetUp() override
    {
        // The window the program shows is a widget named Main.
        host = std::make_unique<QWidget>();
        host->setObjectName(u"Main"_qs);
        host->resize(400, 200);
    }

    // Destroying the host also deletes every widget the case parented to it.
    void TearDown() override { host.reset(); }

    void showHost()
    {
        host->show();
        QApplication::setActiveWindow(host.get());
        // Lets pending show and paint events run before anything is measured.
        QApplication::processEvents();
    }

    // Heap copies, because they must outlive individual tests; they are created in SetUpTestSuite
    // and deleted in TearDownTestSuite.
    static inline QFont *savedFont = nullptr;
    static inline QPalette *savedPalette = nullptr;
    std::unique_ptr<QWidget> host;
};

// The most common colour of the region is its background; the pixel that
// stands out most from it is the text. Returns their contrast ratio.
struct Reading {
    QRgb background = 0;
    QRgb ink = 0;
    // These defaults remain when no pixel contrasts with the background by more than 1.0, as in a
    // region of one colour or an empty one, so such a region fails the readability check.
    double ratio = 1.0;
};

Reading read(const QImage &picture, const QRect &region)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect r = region.intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    Reading reading;
    int most = 0;
    for (const auto &[colour, n] : counts)
        if (n > most) {
            most = n;
            reading.background = colour;
        }
    for (const auto &[colour, n] : counts) {
        const double c = contrast(colour, reading.background);
        if (c > reading.ratio) {
            reading.ratio = c;
            reading.ink = colour;
        }
    }
    return reading;
}

std::string describe(const Reading &r)
{
    // The ratio is printed with two decimals: 4.5 shows as 4.50:1.
    return QString(u"ink %1 on %2, contrast %3:1"_qs)
        .arg(QColor(r.ink).name(), QColor(r.background).name())
        .arg(r.ratio, 0, 'f', 2)
        .toStdString();
}

// --- the palette ---------------------------------------------------------------

TEST_F(Carbon, PaletteFileNamesOnlyRealRolesAndGroups)
{
    QStringList problems;
    // readPalette reports each unknown role or group as one entry in problems; the test passes
    // only when there is none.
    TStyleManager::readPalette(kPaletteFile, &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u"\n"_qs).toStdString();
}

TEST_F(Carbon, PaletteTextIsReadable)
{
    QStringList problems;
    const QPalette p = TStyleManager::readPalette(kPaletteFile, &problems);
    ASSERT_TRUE(problems.isEmpty()) << problems.join(u"\n"_qs).toStdString();
    using R = QPalette::ColorRole;
    // Each row pairs a text role with the role it is drawn on, within one colour group; every pair
    // must reach kReadable.
    const struct {
        QPalette::ColorGroup group;
        R text, background;
    } pairs[] = {
        {QPalette::Active, R::WindowText, R::Window},
        {QPalette::Active, R::Text, R::Base},
        {QPalette::Active, R::PlaceholderText, R::Base},
        {QPalette::Active, R::ButtonText, R::Button},
        {QPalette::Active, R::HighlightedText, R::Highlight},
        {QPalette::Active, R::Highlight, R::Base}, // the output panes' text
        {QPalette::Active, R::ToolTipText, R::ToolTipBase},
        {QPalette::Active, R::Link, R::Window},
        {QPalette::Disabled, R::WindowText, R::Window},
        {QPalette::Disabled, R::Text, R::Base},
        {QPalette::Disabled, R::PlaceholderText, R::Base},
        {QPalette::Disabled, R::ButtonText, R::Button},
        {QPalette::Disabled, R::HighlightedText, R::Highlight},
    };
    // Turns role enum values into their names for the failure message.
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (const auto &pair : pairs) {
        const QRgb text = p.color(pair.group, pair.text).rgb();
        const QRgb background = p.color(pair.group, pair.background).rgb();
        EXPECT_GE(contrast(text, background), kReadable)
            << (pair.group == QPalette::Disabled ? "disabled " : "") << roles.valueToKey(pair.text) << " on "
            << roles.valueToKey(pair.background);
    }
}

// --- rendered text ---------------------------------------------------------

struct Case {
    const char *name;
    // Builds the widget on `host` (shown afterwards) and returns, once it is
    // shown, the picture and the region of it that holds the text.
    std::function<std::pair<QImage, QRect>(QWidget *host)> render;
};

// Parents the widget to host, which then owns it, and returns it with its own type so the case can
// keep configuring it.
template<typename W> W *place(QWidget *host, W *w, QRect geometry)
{
    w->setParent(host);
    w->setGeometry(geometry);
    return w;
}

QRect inner(const QWidget *w, int by = 2)
{
    // Shrinks the widget's rectangle by `by` on every side to leave out its frame: a 121x21 edit
    // with by = 2 gives (2, 2, 117, 17).
    return w->rect().adjusted(by, by, -by, -by);
}

// The whole window as drawn, and `region` of widget w within it: a child
// grabbed alone would lose the background its parent paints behind it.
std::pair<QImage, QRect> shot(QWidget *w, QRect region)
{
    QApplication::processEvents();
    QWidget *window = w->window();
    // The region is moved into window coordinates by w's origin: a child at (10, 10) turns (2, 2,
    // 117, 17) into (12, 12, 117, 17).
    return {window->grab().toImage(), region.translated(w->mapTo(window, QPoint(0, 0)))};
}

// Shows the host and gives the keyboard focus to `focus`, or else to a
// tiny widget in its corner, so that no measured widget draws a caret or
// hides its placeholder by having the focus.
void showAndFocus(QWidget *host, QWidget *focus = nullptr)
{
    auto *sink = new QWidget(host);
    sink->setObjectName(u"focusSink"_qs);
    sink->setFocusPolicy(Qt::StrongFocus);
    // A 1x1 widget inside the host's bottom-right corner, so taking the focus does not change the
    // drawing of anything measured.
    sink->setGeometry(host->width() - 2, host->height() - 2, 1, 1);
    host->show();
    QApplication::setActiveWindow(host);
    (focus ? focus : sink)->setFocus();
    QApplication::processEvents();
}

const Case kCases[] = {
    {"Label",
        [](QWidget *host) {
            // 13 pixels high holds one 11-pixel line of Tahoma; the accented capital and the
            // descenders test its full height.
            auto *l = place(host, new QLabel(u"Item ID: Ágjy 9001"_qs), {10, 10, 150, 13});
            showAndFocus(host);
            return shot(l, l->rect());
        }},
    {"EditText",
        [](QWidget *host) {
            auto *e = place(host, new QLineEdit(u"Ágjy 9001"_qs), {10, 10, 121, 21});
            e->setAlignment(Qt::AlignCenter);
            showAndFocus(host);
            return shot(e, inner(e));
        }},
    {"EditPlaceholder",
        [](QWidget *host) {
            auto *e = place(host, new QLineEdit, {10, 10, 121, 21});
            e->setPlaceholderText(u"Nome do item"_qs);
            e->setAlignment(Qt::AlignCenter);
            showAndFocus(host);
            return shot(e, inner(e));
        }},
    {"EditDisabled",
        [](QWidget *host) {
            auto *e = place(host, new QLineEdit(u"Ágjy 9001"_qs), {10, 10, 121, 21});
            e->setEnabled(false);
            showAndFocus(host);
            return shot(e, inner(e));
        }},
    {"EditSelection",
        [](QWidget *host) {
            // Text wider than the box, all selected: the selection fills it.
            auto *e = place(host, new QLineEdit(QString(60, u'W')), {10, 10, 60, 21});
            // Here the measured box takes the focus itself before everything is selected. The
            // region is trimmed by 4 so that neither frame nor padding enters the count.
            showAndFocus(host, e);
            e->selectAll();
            return shot(e, inner(e, 4));
        }},
    {"DropDownText",
        [](QWidget *host) {
            auto *c = place(host, new QComboBox, {10, 10, 121, 21});
            c->setEditable(true);
            c->addItems({u"fullarmor"_qs, u"chest"_qs});
            showAndFocus(host);
            // The line edit's geometry is in combo-box coordinates, which shot translates like any
            // region of c.
            return shot(c, c->lineEdit()->geometry());
        }},
    {"DropDownDisabled",
        [](QWidget *host) {
            auto *c = place(host, new QComboBox, {10, 10, 121, 21});
            c->setEditable(true);
            c->addItems({u"fullarmor"_qs});
            c->setEnabled(false);
            showAndFocus(host);
            return shot(c, c->lineEdit()->geometry());
        }},
    {"Button",
        [](QWidget *host) {
            auto *b = place(host, new QPushButton(u"Limpar Linhas"_qs), {10, 10, 105, 25});
            showAndFocus(host);
            return shot(b, inner(b, 3));
        }},
    {"ButtonDisabled",
        [](QWidget *host) {
            auto *b = place(host, new QPushButton(u"Add"_qs), {10, 10, 75, 25});
            b->setEnabled(false);
            showAndFocus(host);
            return shot(b, inner(b, 3));
        }},
    {"GroupBoxCaption",
        [](QWidget *host) {
            auto *g = place(host, new QGroupBox(u"Informações"_qs), {10, 10, 300, 110});
            showAndFocus(host);
            // The top-left strip of the group box, where its caption is drawn over the frame.
            return shot(g, QRect(0, 0, 120, 14));
        }},
    {"SelectedTab",
        [](QWidget *host) {
            auto *t = place(host, new QTabWidget, {0, 0, 400, 150});
            t->addTab(new QWidget, u"Armor"_qs);
            t->addTab(new QWidget, u"EtcItem"_qs);
            showAndFocus(host);
            // The tab's rectangle is in tab-bar coordinates, so it is moved by the bar's position
            // inside the tab widget, then trimmed to keep the tab's outline out.
            return shot(t, t->tabBar()->tabRect(0).translated(t->tabBar()->pos()).adjusted(2, 3, -2, -1));
        }},
    {"OtherTab",
        [](QWidget *host) {
            auto *t = place(host, new QTabWidget, {0, 0, 400, 150});
            t->addTab(new QWidget, u"Armor"_qs);
            t->addTab(new QWidget, u"EtcItem"_qs);
            showAndFocus(host);
            return shot(t, t->tabBar()->tabRect(1).translated(t->tabBar()->pos()).adjusted(2, 3, -2, -1));
        }},
    {"OutputPane",
        [](QWidget *host) {
            auto *p = place(host, new QTextEdit, {10, 10, 300, 100});
            p->setObjectName(u"ArmorSQL"_qs);
            p->setPlainText(u"INSERT INTO custom_armor VALUES ('9001', 'Ágjy');"_qs);
            showAndFocus(host);
            return shot(p, p->viewport()->geometry());
        }},
    {"OutputPaneSelection",
        [](QWidget *host) {
            // One long word wraps anywhere and fills the pane; all selected.
            auto *p = place(host, new QTextEdit, {10, 10, 120, 60});
            p->setObjectName(u"WSQL"_qs);
            // With no scroll bar the viewport spans the whole pane, and the 6-pixel trim keeps the
            // document margin out of the region.
            p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            p->setPlainText(QString(400, u'W'));
            showAndFocus(host, p);
            p->selectAll();
            return shot(p, p->viewport()->geometry().adjusted(6, 6, -6, -6));
        }},
    {"MessageBox",
        [](QWidget *host) {
            // The box is a top-level dialog of its own, so shot grabs the dialog and not the host.
            auto *box = new QMessageBox(
                QMessageBox::Critical, u"Error"_qs, u"Style 'Carbon' not found"_qs, QMessageBox::NoButton, host);
            box->addButton(u"&Close"_qs, QMessageBox::RejectRole);
            box->show();
            QApplication::processEvents();
            const auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_qs);
            // qt_msgbox_label is the object name QMessageBox gives its text label; if it is not
            // found, the whole box is measured.
            return shot(box, label ? label->geometry() : box->rect());
        }},
    {"Tooltip",
        [](QWidget *host) {
            showAndFocus(host);
            QToolTip::showText(host->mapToGlobal(QPoint(20, 20)), u"ID do item Ágjy"_qs, host);
            QApplication::processEvents();
            // The tooltip is its own top-level window, found by its class name; when none is
            // visible the empty pair makes the test's null-picture assertion fail.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits("QTipLabel") && w->isVisible())
                    return shot(w, inner(w, 1));
            return std::pair<QImage, QRect>{};
        }},
};

class CarbonText : public Carbon, public ::testing::WithParamInterface<Case> { };

TEST_P(CarbonText, IsReadable)
{
    // The case builds its widget on this test's host and reports where its text is, in the
    // coordinates of the grabbed picture.
    const auto [picture, region] = GetParam().render(host.get());
    ASSERT_FALSE(picture.isNull()) << "nothing was drawn";
    ASSERT_FALSE(region.isEmpty());
    const Reading r = read(picture, region);
    EXPECT_GE(r.ratio, kReadable) << describe(r);
}

// One IsReadable test per entry of kCases.
INSTANTIATE_TEST_SUITE_P(Widgets, CarbonText, ::testing::ValuesIn(kCases), CaseName{});

// --- frames and focus ------------------------------------------------------

// A control drawn once without and once with the keyboard focus. Its frame
// is read in the middle of its left edge; what surrounds it, two pixels
// further left, on the window's background.
struct FrameCase {
    const char *name;
    std::function<QWidget *(QWidget *host)> create;
    // False for controls whose focus look is not checked; the test then stops after the unfocused
    // reading.
    bool takesFocus = true;
};

// These use the program's own input classes, so their frames are drawn as in the window.
const FrameCase kFrameCases[] = {
    {"Edit",
        [](QWidget *host) {
            return place(host, new TEdit, {10, 10, 121, 21});
        }},
    {"DropDown",
        [](QWidget *host) {
            auto *c = place(host, new TComboBox, {10, 10, 121, 21});
            c->addItems({u"fullarmor"_qs, u"chest"_qs});
            return c;
        }},
    {"Button",
        [](QWidget *host) {
            return place(host, new QPushButton(u"Add"_qs), {10, 10, 105, 25});
        }},
    {"OutputPane",
        [](QWidget *host) {
            return place(host, new TRichEdit, {10, 10, 300, 100});
        }},
    {"Pages",
        [](QWidget *host) -> QWidget * {
            auto *t = place(host, new QTabWidget, {10, 10, 300, 150});
            t->addTab(new QWidget, u"Armor"_qs);
            return t;
        },
        false},
};

class CarbonFrame : public Carbon, public ::testing::WithParamInterface<FrameCase> { };

TEST_P(CarbonFrame, StandsOutAndShowsTheFocus)
{
    QWidget *w = GetParam().create(host.get());
    auto frameAndSurround = [w] {
        // For the 21-pixel edit y = 21 - 7 = 14; for the 150-pixel tab widget y = 100, below its
        // tab strip.
        const int y = w->height() - w->height() / 3; // below a tab strip, on the frame
        const auto [picture, at] = shot(w, QRect(0, y, 1, 1));
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        // The frame pixel is the widget's leftmost column at y; the surround is two pixels left of
        // it, on the host, since every control here starts at x = 10 or more.
        return std::pair{image.pixel(at.topLeft()), image.pixel(at.topLeft() - QPoint(2, 0))};
    };

    // Without a target the corner widget takes the focus, so this first reading is of the control
    // unfocused.
    showAndFocus(host.get());
    const auto [frame, surround] = frameAndSurround();
    EXPECT_GE(contrast(frame, surround), kVisibleFrame)
        << QColor(frame).name().toStdString() << " on " << QColor(surround).name().toStdString();
    if (!GetParam().takesFocus)
        return;

    w->setFocus(Qt::TabFocusReason);
    // If the control refused the focus, the comparison that follows would mean nothing, so the
    // test stops here.
    ASSERT_TRUE(w->hasFocus());
    const auto [focused, around] = frameAndSurround();
    // Focus must change the frame colour itself, not only something elsewhere in the widget.
    EXPECT_NE(focused, frame) << "the focus does not show";
    EXPECT_GE(contrast(focused, around), kVisibleFrame)
        << QColor(focused).name().toStdString() << " on " << QColor(around).name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Widgets, CarbonFrame, ::testing::ValuesIn(kFrameCases), CaseName{});

// --- fixed boxes -----------------------------------------------------------

TEST_F(Carbon, OneLineFitsTheWindowsSmallBoxes)
{
    // These live on the stack with the host as parent; they are destroyed at the end of the test,
    // before TearDown, and a destroyed child leaves its parent, so the host does not delete them
    // again.
    QLineEdit edit(host.get());
    QComboBox combo(host.get());
    combo.setEditable(true);
    combo.addItem(u"Ágjy"_qs);
    QPushButton button(u"Ágjy"_qs, host.get());
    edit.setGeometry(0, 0, 60, 21);
    combo.setGeometry(0, 30, 60, 21);
    button.setGeometry(0, 60, 60, 25);
    showHost();

    // At the window's fixed heights (21 pixels for inputs, at least 25 for
    // buttons) every box leaves room for a whole line of text.
    const int line = edit.fontMetrics().height();
    // The minimum size hints are what the style needs; the window's fixed heights must not be
    // smaller.
    EXPECT_LE(edit.minimumSizeHint().height(), 21);
    EXPECT_GE(combo.lineEdit()->height(), line);
    EXPECT_LE(button.minimumSizeHint().height(), 25);
}

} // namespace
