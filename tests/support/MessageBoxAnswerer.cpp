/*
 * Records every message box as it shows and answers it with a queued Return key press, through an
 * event filter on the whole application that lives exactly as long as the answerer.
 * whileMessageShown wraps one action in such an answerer and keeps only the first box recorded.
 */
#include "MessageBoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTest>

MessageBoxAnswerer::MessageBoxAnswerer()
{
    qApp->installEventFilter(this);
}

MessageBoxAnswerer::~MessageBoxAnswerer()
{
    qApp->removeEventFilter(this);
}

bool MessageBoxAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (box && event->type() == QEvent::Show) {
        ShownMessage message{box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton *button : box->buttons())
            message.buttons << button->text();
        m_shown.push_back(std::move(message));
        // Queued, so that it runs in the box's own event loop.
        QMetaObject::invokeMethod(
            box, [box] { QTest::keyClick(box, Qt::Key_Return); }, Qt::QueuedConnection);
    }
    // Returning false lets the show event reach the box, so it still opens as usual.
    return false;
}

std::optional<ShownMessage> whileMessageShown(const std::function<void()> &action)
{
    MessageBoxAnswerer answerer;
    action();
    if (answerer.shown().empty())
        return std::nullopt;
    return answerer.shown().front();
}
