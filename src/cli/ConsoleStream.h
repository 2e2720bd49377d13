#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <cstdio>

// Standard output or standard error as varnholt-sql writes to it: UTF-8 to
// a file or a pipe, and on Windows UTF-16 through WriteConsoleW to a
// console, which would read bytes in its own code page (850 on a Brazilian
// Windows) and garble every accent.
class ConsoleStream {
public:
    enum class Channel { Output, Error };
    explicit ConsoleStream(Channel channel);

    // UTF-8 text, in pieces that may split a character.
    bool write(QByteArrayView utf8);
    bool write(const QString &text);
    bool isConsole() const { return m_console != nullptr; }

    // Whether standard input is the keyboard, not a file or a pipe.
    static bool inputIsKeyboard();

private:
    std::FILE *m_file;
    void *m_console = nullptr; // the console's handle, on Windows
    QStringDecoder m_decoder{QStringDecoder::Utf8};
};
