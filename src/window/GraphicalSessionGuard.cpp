#include "GraphicalSessionGuard.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A message Qt logged while the guard was watching, with its context kept
// as copies.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> &heldMessages()
{
    static std::vector<HeldMessage> held;
    return held;
}

QtMessageHandler previousHandler = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt ends with a fatal message when no platform plugin could open a
    // display; every other fatal message keeps Qt's own handling.
    if (type == QtFatalMsg && text.contains(u"platform plugin")) {
        std::fputs(GraphicalSessionGuard::kMessage, stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        // Nothing has been built that needs taking down.
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        qInstallMessageHandler(previousHandler);
        qt_message_output(type, context, text);
        return;
    }
    heldMessages().push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

GraphicalSessionGuard::GraphicalSessionGuard()
{
    previousHandler = qInstallMessageHandler(holdMessage);
}

GraphicalSessionGuard::~GraphicalSessionGuard()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &held : heldMessages()) {
        const QMessageLogContext context(
            held.file.constData(), held.line, held.function.constData(), held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages().clear();
}
