// A seeded storm of random user input on the real window: keys with and
// without modifiers, focus moves, clicks and double clicks anywhere, the
// wheel, pastes of hostile texts and "Add" and "Limpar Linhas" on every page,
// into full panes too. Afterwards the window must still be whole and still
// compose exactly what is typed.
//
// VARNHOLT_STORM_SEED replays a storm; VARNHOLT_STORM_EVENTS sets its length
// (scripts/storm.sh runs long ones).

#include "DrivenWindow.h"
#include "FakeBrowser.h"
#include "HostileTexts.h"
#include "InputRules.h"
#include "MessageBoxAnswerer.h"
#include "PageTexts.h"
#include "RecordPage.h"
#include "StatementReader.h"
#include "TRichEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <random>
#include <vector>

namespace {

constexpr int kDefaultEvents = 6000;
// Every this many events one page, in turn, gets an "Add" into a full pane.
constexpr int kFullPaneEvery = 250;

std::uint64_t environmentNumber(const char *name, std::uint64_t otherwise)
{
    bool given = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&given);
    return given ? value : otherwise;
}

class InputStorm {
public:
    InputStorm(DrivenWindow &driven, std::uint64_t seed) : m_driven(driven), m_window(driven.window()), m_random(seed)
    {
        m_pages = driven.control<QTabWidget>(u"PageControl1"_qs);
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

    void showPage(int index) { m_driven.showPage(m_pages->widget(index)->objectName()); }

    void showPage(const composer::RecordPage &page) { m_driven.showPage(toQString(page.name)); }

    void switchPage()
    {
        if (chance(50))
            showPage(below(m_pages->count()));
        else
            QTest::keyClick(
                keyTarget(), Qt::Key_Tab, Qt::ControlModifier | (chance(50) ? Qt::ShiftModifier : Qt::NoModifier));
    }

    QWidget *control(composer::Text name) const { return m_driven.control(toQString(name)); }

    void addOrClear()
    {
        if (QApplication::activePopupWidget())
            return;
        const composer::RecordPage &page
            = *composer::recordPages()[std::size_t(below(int(composer::recordPages().size())))];
        showPage(page);
        m_driven.click(toQString(chance(80) ? page.add.name : page.clear.name));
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
        const qsizetype room = TRichEdit::kCapacity - pane->toPlainText().size();
        if (room > 60) {
            QString filler = u"\n"_qs;
            while (filler.size() < room - 50)
                filler += u"-- filler\n"_qs;
            QGuiApplication::clipboard()->setText(filler.left(room - 50));
            QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
        }

        const QString before = pane->toPlainText();
        const std::size_t boxesBefore = m_boxes.shown().size();
        m_driven.click(toQString(page->add.name));
        ++m_fullPaneAdds;
        m_fullPaneBoxes += int(m_boxes.shown().size() - boxesBefore == 1 && pane->toPlainText() == before);
    }

    DrivenWindow &m_driven;
    TMain &m_window;
    QTabWidget *m_pages;
    std::mt19937_64 m_random;
    QStringList m_clipboardTexts;
    std::vector<int> m_visits; // per page
    int m_fullPaneAdds = 0;
    int m_fullPaneBoxes = 0;
    MessageBoxAnswerer m_boxes;
};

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

    FakeBrowser browser;
    DrivenWindow driven;
    TMain &window = driven.window();
    ASSERT_TRUE(driven.ready());

    QElapsedTimer clock;
    clock.start();
    InputStorm storm(driven, seed);
    storm.run(events);
    std::cout << "input storm: " << events << " events in " << clock.elapsed() << " ms; page visits";
    for (std::size_t i = 0; i < storm.visits().size(); ++i)
        std::cout << ' ' << storm.pageCaption(i) << ' ' << storm.visits()[i];
    std::cout << "; " << storm.boxes().shown().size() << " message boxes; " << browser.opened().size()
              << " links opened" << std::endl;

    // The storm reached every page, and came back to each many times.
    for (std::size_t i = 0; i < storm.visits().size(); ++i)
        EXPECT_GE(storm.visits()[i], events / 100) << storm.pageCaption(i);

    // Alive, and every "Add" into a full pane showed the error and left the
    // pane as it was.
    ASSERT_TRUE(window.isVisible());
    EXPECT_GT(storm.fullPaneAdds(), 0);
    EXPECT_EQ(storm.fullPaneBoxes(), storm.fullPaneAdds());
    for (const ShownMessage &shown : storm.boxes().shown())
        EXPECT_EQ(shown.title + u": "_qs + shown.text, u"Varnholt: RichEdit line insertion error."_qs);

    for (const QLineEdit *edit : window.findChildren<QLineEdit *>()) {
        const QString text = edit->text();
        EXPECT_TRUE(std::none_of(text.begin(), text.end(), composer::isLineBreak))
            << edit->parentWidget()->objectName().toStdString();
    }

    for (const composer::RecordPage *page : composer::recordPages()) {
        const QString text = driven.paneText(toQString(page->pane.name));
        EXPECT_LE(text.size(), TRichEdit::kCapacity) << toQString(page->pane.name).toStdString();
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
    window.activateWindow();
    ASSERT_TRUE(driven.ready());
    for (const composer::RecordPage *each : composer::recordPages()) {
        const composer::RecordPage &page = *each;
        driven.showPage(toQString(page.name));
        driven.click(toQString(page.clear.name));

        std::vector<QString> texts;
        for (const composer::InputDecl &input : page.inputs) {
            texts.push_back(knownText(input));
            driven.typeInto(toQString(input.name), texts.back());
            // Drops whatever completion a drop-down offered beyond the typed text.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        }
        driven.click(toQString(page.add.name));
        EXPECT_EQ(driven.paneText(toQString(page.pane.name)), composer::ComposeStatement(page.statement, texts) + u'\n')
            << toQString(page.name).toStdString();
    }
}

} // namespace
