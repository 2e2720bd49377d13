// A seeded storm of random user input on the real window: keys with and
// without modifiers, focus moves, clicks and double clicks anywhere, the
// wheel, pastes of hostile texts and "Add" and "Limpar Linhas" on every page,
// into full panes too. Afterwards the window must still be whole and still
// compose exactly what is typed.
//
// VARNHOLT_STORM_SEED replays a storm; VARNHOLT_STORM_EVENTS sets its length
// (scripts/storm.sh runs long ones).

#include "HostileTexts.h"
#include "PageTabs.h"
#include "PageTexts.h"
#include "RecordPage.h"
#include "StatementReader.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QUrl>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kDefaultEvents = 6000;
// Every this many events one page, in turn, gets an "Add" into a full pane.
constexpr int kFullPaneEvery = 250;
// The most characters an output pane holds.
constexpr qsizetype kPaneCapacity = 64 * 1024;

// Stands in for the desktop while the storm clicks the Info page's links.
class Browser : public QObject {
    Q_OBJECT

public:
    int opened = 0;

public slots:
    void open(const QUrl &) { ++opened; }
};

// Answers every message box the moment it shows, as a user pressing Enter
// would, and records what it said.
class MessageBoxAnswerer : public QObject {
public:
    MessageBoxAnswerer() { qApp->installEventFilter(this); }
    ~MessageBoxAnswerer() override { qApp->removeEventFilter(this); }

    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && event->type() == QEvent::Show) {
            seen << box->windowTitle() + u": "_qs + box->text();
            // Queued, so that it runs in the box's own event loop.
            QMetaObject::invokeMethod(
                box, [box] { QTest::keyClick(box, Qt::Key_Return); }, Qt::QueuedConnection);
        }
        return false;
    }
};

bool holdsLineBreak(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar(0x2028)
            || c == QChar(0x2029);
    });
}

std::uint64_t environmentNumber(const char *name, std::uint64_t otherwise)
{
    bool given = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&given);
    return given ? value : otherwise;
}

class InputStorm {
public:
    InputStorm(TMain &window, std::uint64_t seed) : m_window(window), m_random(seed)
    {
        m_pages = window.findChild<QTabWidget *>(u"PageControl1"_qs);
        m_visits.resize(std::size_t(m_pages->count()));
        QObject::connect(m_pages, &QTabWidget::currentChanged, [this](int page) { ++m_visits[std::size_t(page)]; });
        for (const HostileText &hostile : kHostileTexts)
            m_clipboardTexts << composer::toQString(hostile.text);
        m_clipboardTexts << QString(400, u'\'') << QString(300, u'x') + u"\n"_qs + QString(300, u'y');
    }

    void run(int events)
    {
        for (int event = 1; event <= events; ++event) {
            if (event % kFullPaneEvery == 0)
                addIntoFullPane(
                    composer::recordPages()[std::size_t(event / kFullPaneEvery) % composer::recordPages().size()]);
            else
                randomEvent();
            QCoreApplication::processEvents();
            // As the desktop does when a message box or list has closed.
            if (!QApplication::activeWindow())
                m_window.activateWindow();
        }
    }

    const std::vector<int> &visits() const { return m_visits; }
    std::string pageCaption(std::size_t index) const { return m_pages->tabText(int(index)).toStdString(); }
    int fullPaneAdds() const { return m_fullPaneAdds; }
    int fullPaneBoxes() const { return m_fullPaneBoxes; }
    MessageBoxAnswerer &boxes() { return m_boxes; }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(int percent) { return below(100) < percent; }

    Qt::KeyboardModifiers randomModifiers()
    {
        Qt::KeyboardModifiers modifiers;
        if (chance(20))
            modifiers |= Qt::ControlModifier;
        if (chance(20))
            modifiers |= Qt::ShiftModifier;
        if (chance(10))
            modifiers |= Qt::AltModifier;
        return modifiers;
    }

    // Where the user's keys go: an open drop-down list, else the focus.
    QWidget *keyTarget() const
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : &m_window;
    }

    static bool isPane(const QWidget *widget) { return qobject_cast<const QTextEdit *>(widget) != nullptr; }

    void randomEvent()
    {
        switch (below(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            return pressRandomKey();
        case 6:
        case 7:
            return moveFocus();
        case 8:
            return pressButtonByKey();
        case 9:
        case 10:
        case 11:
            return clickAnywhere();
        case 12:
            return turnWheel();
        case 13:
        case 14:
            return pasteHostileText();
        case 15:
        case 16:
            return addOrClear();
        default:
            return switchPage();
        }
    }

    void pressRandomKey()
    {
        // Keys that edit text, and keys that only move the caret or the
        // selection. Typing into a pane is the user's own business there, so
        // in a pane the storm only moves about and copies.
        static constexpr std::array kEditing = {Qt::Key_A, Qt::Key_Z, Qt::Key_V, Qt::Key_X, Qt::Key_0, Qt::Key_9,
            Qt::Key_Space, Qt::Key_Apostrophe, Qt::Key_Backslash, Qt::Key_Semicolon, Qt::Key_Minus, Qt::Key_Backspace,
            Qt::Key_Delete, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Insert};
        static constexpr std::array kMoving = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
            Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Escape, Qt::Key_F4, Qt::Key_C};
        QWidget *target = keyTarget();
        const bool inPane = isPane(target);
        Qt::Key key;
        if (!inPane && chance(60))
            key = kEditing[std::size_t(below(int(kEditing.size())))];
        else
            key = kMoving[std::size_t(below(int(kMoving.size())))];
        Qt::KeyboardModifiers modifiers = randomModifiers();
        if (inPane && key == Qt::Key_C)
            modifiers = Qt::ControlModifier; // copy, never a typed "c"
        QTest::keyClick(target, key, modifiers);
    }

    void moveFocus()
    {
        static constexpr std::array kKeys = {Qt::Key_Tab, Qt::Key_Backtab};
        const Qt::KeyboardModifiers modifiers = chance(30) ? Qt::ControlModifier : Qt::NoModifier;
        QTest::keyClick(keyTarget(), kKeys[std::size_t(below(2))], modifiers);
    }

    QList<QAbstractButton *> buttonsOnPage() const
    {
        return m_pages->currentWidget()->findChildren<QAbstractButton *>();
    }

    void pressButtonByKey()
    {
        const QList<QAbstractButton *> buttons = buttonsOnPage();
        if (buttons.isEmpty())
            return;
        QAbstractButton *button = buttons[below(int(buttons.size()))];
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, chance(50) ? Qt::Key_Space : Qt::Key_Return);
    }

    void clickAnywhere()
    {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            // A click inside the open list picks a choice.
            const QPoint point(below(popup->width()), below(popup->height()));
            QTest::mouseClick(popup, Qt::LeftButton, {}, point);
            return;
        }
        const QPoint point(below(m_window.width()), below(m_window.height()));
        QWidget *target = m_window.childAt(point);
        if (!target)
            target = &m_window;
        const QPoint local = target->mapFrom(&m_window, point);
        const Qt::KeyboardModifiers modifiers = chance(20) ? randomModifiers() : Qt::NoModifier;
        if (chance(25))
            QTest::mouseDClick(target, Qt::LeftButton, modifiers, local);
        else
            QTest::mouseClick(target, Qt::LeftButton, modifiers, local);
    }

    void turnWheel()
    {
        const QPoint point(below(m_window.width()), below(m_window.height()));
        QWidget *target = m_window.childAt(point);
        if (!target)
            target = &m_window;
        const QPointF local = target->mapFrom(&m_window, point);
        QWheelEvent wheel(local, target->mapToGlobal(local), {}, QPoint(0, chance(50) ? 120 : -120), Qt::NoButton,
            randomModifiers(), Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }

    void pasteHostileText()
    {
        if (QApplication::activePopupWidget())
            return;
        // Mostly into an input the user clicks first, else wherever the focus is.
        const QList<QLineEdit *> inputs = m_pages->currentWidget()->findChildren<QLineEdit *>();
        if (!inputs.isEmpty() && chance(60)) {
            QLineEdit *input = inputs[below(int(inputs.size()))];
            QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(below(input->width()), below(input->height())));
        }
        QWidget *target = keyTarget();
        if (isPane(target))
            return;
        QGuiApplication::clipboard()->setText(m_clipboardTexts[below(int(m_clipboardTexts.size()))]);

        if (chance(70))
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    }

    void showPage(int index)
    {
        QTabBar *tabs = m_pages->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    void showPage(const composer::RecordPage &page) { ::showPage(m_window, toQString(page.name)); }

    void switchPage()
    {
        if (chance(50))
            showPage(below(m_pages->count()));
        else
            QTest::keyClick(
                keyTarget(), Qt::Key_Tab, Qt::ControlModifier | (chance(50) ? Qt::ShiftModifier : Qt::NoModifier));
    }

    QWidget *control(composer::Text name) const { return m_window.findChild<QWidget *>(toQString(name)); }

    void addOrClear()
    {
        if (QApplication::activePopupWidget())
            return;
        const composer::RecordPage &page
            = *composer::recordPages()[std::size_t(below(int(composer::recordPages().size())))];
        showPage(page);
        QWidget *button = control(chance(80) ? page.add.name : page.clear.name);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Fills the page's pane almost to its capacity with a paste at its end,
    // then presses "Add", which has to show the error and change nothing.
    void addIntoFullPane(const composer::RecordPage *page)
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
        showPage(*page);
        auto *pane = static_cast<QTextEdit *>(control(page->pane.name));
        QTest::mouseClick(pane, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        const qsizetype room = kPaneCapacity - pane->toPlainText().size();
        if (room > 60) {
            QString filler = u"\n"_qs;
            while (filler.size() < room - 50)
                filler += u"-- filler\n"_qs;
            QGuiApplication::clipboard()->setText(filler.left(room - 50));
            QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
        }

        const QString before = pane->toPlainText();
        const qsizetype boxesBefore = m_boxes.seen.size();
        QWidget *add = control(page->add.name);
        QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
        ++m_fullPaneAdds;
        m_fullPaneBoxes += int(m_boxes.seen.size() - boxesBefore == 1 && pane->toPlainText() == before);
    }

    TMain &m_window;
    QTabWidget *m_pages;
    std::mt19937_64 m_random;
    QStringList m_clipboardTexts;
    std::vector<int> m_visits; // per page
    int m_fullPaneAdds = 0;
    int m_fullPaneBoxes = 0;
    MessageBoxAnswerer m_boxes;
};

// Types `text` over the whole text of `input`, key by key.
void typeOver(QWidget *input, const QString &text)
{
    auto *combo = qobject_cast<QComboBox *>(input);
    QWidget *editPart = combo ? combo->lineEdit() : input;
    QTest::mouseClick(editPart, Qt::LeftButton, {}, editPart->rect().center());
    QTest::keyClick(editPart, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editPart, Qt::Key_Delete);
    QTest::keyClicks(editPart, text);
    // Drops whatever completion a drop-down offered beyond the typed text.
    QTest::keyClick(editPart, Qt::Key_Delete);
}

// A text for `input` that its typing rules let through whole.
QString knownText(const composer::InputDecl &input)
{
    const QString text = input.digitsOnly ? u"40213"_qs : u"Miner's \\ Cap"_qs;
    return text.left(input.maxLength);
}

TEST(InputStormTest, WindowStaysWholeAndComposesExactly)
{
    const std::uint64_t seed = environmentNumber("VARNHOLT_STORM_SEED", std::random_device()());
    const int events = int(environmentNumber("VARNHOLT_STORM_EVENTS", kDefaultEvents));
    std::cout << "input storm: VARNHOLT_STORM_SEED=" << seed << " VARNHOLT_STORM_EVENTS=" << events << std::endl;
    RecordProperty("seed", std::to_string(seed));

    Browser browser;
    QDesktopServices::setUrlHandler(u"http"_qs, &browser, "open");
    QDesktopServices::setUrlHandler(u"https"_qs, &browser, "open");
    auto window = std::make_unique<TMain>();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    QElapsedTimer clock;
    clock.start();
    InputStorm storm(*window, seed);
    storm.run(events);
    std::cout << "input storm: " << events << " events in " << clock.elapsed() << " ms; page visits";
    for (std::size_t i = 0; i < storm.visits().size(); ++i)
        std::cout << ' ' << storm.pageCaption(i) << ' ' << storm.visits()[i];
    std::cout << "; " << storm.boxes().seen.size() << " message boxes; " << browser.opened << " links opened"
              << std::endl;

    // The storm reached every page, and came back to each many times.
    for (std::size_t i = 0; i < storm.visits().size(); ++i)
        EXPECT_GE(storm.visits()[i], events / 100) << storm.pageCaption(i);

    // Alive, and every "Add" into a full pane showed the error and left the
    // pane as it was.
    ASSERT_TRUE(window->isVisible());
    EXPECT_GT(storm.fullPaneAdds(), 0);
    EXPECT_EQ(storm.fullPaneBoxes(), storm.fullPaneAdds());
    for (const QString &seen : storm.boxes().seen)
        EXPECT_EQ(seen, u"Varnholt: RichEdit line insertion error."_qs);

    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        EXPECT_FALSE(holdsLineBreak(edit->text())) << edit->parentWidget()->objectName().toStdString();

    for (const composer::RecordPage *page : composer::recordPages()) {
        const auto *pane = window->findChild<QTextEdit *>(toQString(page->pane.name));
        const QString text = pane->toPlainText();
        EXPECT_LE(text.size(), kPaneCapacity) << toQString(page->pane.name).toStdString();
        for (const QString &line : text.split(u'\n')) {
            if (!line.startsWith(u"INSERT INTO"))
                continue;
            QString error;
            EXPECT_TRUE(line.endsWith(u");") && readStatement(page->statement, line, &error))
                << "a broken statement in " << toQString(page->pane.name).toStdString() << ": " << error.toStdString()
                << "\n  " << line.toStdString();
        }
    }

    // Known texts typed into every input still compose exactly their line.
    if (QWidget *popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    // The storm's last event may have closed a message box; the user types
    // once the desktop has given the window back its activation.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const composer::RecordPage *each : composer::recordPages()) {
        const composer::RecordPage &page = *each;
        showPage(*window, toQString(page.name));
        auto *clear = window->findChild<QWidget *>(toQString(page.clear.name));
        QTest::mouseClick(clear, Qt::LeftButton, {}, clear->rect().center());

        std::vector<QString> texts;
        for (const composer::InputDecl &input : page.inputs) {
            texts.push_back(knownText(input));
            typeOver(window->findChild<QWidget *>(toQString(input.name)), texts.back());
        }
        auto *add = window->findChild<QWidget *>(toQString(page.add.name));
        QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
        EXPECT_EQ(window->findChild<QTextEdit *>(toQString(page.pane.name))->toPlainText(),
            composer::ComposeStatement(page.statement, texts) + u'\n')
            << toQString(page.name).toStdString();
    }

    window.reset();
    QDesktopServices::unsetUrlHandler(u"https"_qs);
    QDesktopServices::unsetUrlHandler(u"http"_qs);
}

} // namespace

#include "InputStormTest.moc"
