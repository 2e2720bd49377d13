#include "ConsoleStream.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

ConsoleStream::ConsoleStream(Channel channel) : m_file(channel == Channel::Output ? stdout : stderr)
{
#ifdef Q_OS_WIN
    HANDLE handle = GetStdHandle(channel == Channel::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode))
        m_console = handle;
#endif
}

bool ConsoleStream::write(QByteArrayView utf8)
{
#ifdef Q_OS_WIN
    if (m_console) {
        // The decoder keeps a character split between two pieces.
        const QString text = m_decoder.decode(utf8);
        const wchar_t *next = reinterpret_cast<const wchar_t *>(text.utf16());
        for (qsizetype left = text.size(); left > 0;) {
            DWORD written = 0;
            const DWORD piece = DWORD(std::min<qsizetype>(left, 16 * 1024));
            if (!WriteConsoleW(static_cast<HANDLE>(m_console), next, piece, &written, nullptr) || written == 0)
                return false;
            next += written;
            left -= written;
        }
        return true;
    }
#endif
    return std::fwrite(utf8.data(), 1, std::size_t(utf8.size()), m_file) == std::size_t(utf8.size())
        && std::fflush(m_file) == 0;
}

bool ConsoleStream::write(const QString &text)
{
    return write(QByteArrayView(text.toUtf8()));
}

bool ConsoleStream::inputIsKeyboard()
{
#ifdef Q_OS_WIN
    DWORD mode;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode);
#else
    return isatty(STDIN_FILENO);
#endif
}
