#include "TextInput.h"

#include "Utf8Transcoder.h"

#include <QTemporaryFile>

#include <cstdio>

namespace {

constexpr qint64 kSpoolBlock = 64 * 1024;

} // namespace

TextInput::TextInput() = default;
TextInput::~TextInput() = default;

bool TextInput::open(const QString &file, EncodingChoice choice, QString &error)
{
    bool opened;
    if (file == u"-") {
        // By descriptor: Windows cannot open a pipe as a stream.
        opened = m_file.open(fileno(stdin), QIODevice::ReadOnly | QIODevice::Unbuffered);
    } else {
        m_file.setFileName(file);
        opened = m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    if (!opened) {
        error = tr("cannot be read: %1").arg(m_file.errorString());
        return false;
    }
    m_raw = &m_file;
    // Telling the encoding reads the file twice, once to judge and once to
    // use it.
    if (m_file.isSequential() && !spool(error))
        return false;

    const std::optional<DetectedEncoding> detected = detectEncoding(m_raw, choice);
    if (!detected) {
        error = tr("cannot be read: %1").arg(m_raw->errorString());
        return false;
    }
    m_encoding = *detected;
    if (m_encoding.encoding != TextEncoding::Utf8)
        m_transcoder = std::make_unique<Utf8Transcoder>(m_raw, m_encoding.encoding);
    return true;
}

QIODevice *TextInput::device() const
{
    if (m_transcoder)
        return m_transcoder.get();
    return m_raw;
}

bool TextInput::spool(QString &error)
{
    m_spool = std::make_unique<QTemporaryFile>();
    if (!m_spool->open()) {
        error = tr("cannot make a temporary file: %1").arg(m_spool->errorString());
        return false;
    }
    QByteArray block(kSpoolBlock, Qt::Uninitialized);
    for (;;) {
        const qint64 read = m_file.read(block.data(), block.size());
        if (read < 0) {
            error = tr("cannot be read: %1").arg(m_file.errorString());
            return false;
        }
        if (read == 0)
            break;
        if (m_spool->write(block.constData(), read) != read) {
            error = tr("cannot be kept in a temporary file: %1").arg(m_spool->errorString());
            return false;
        }
    }
    if (!m_spool->seek(0)) {
        error = tr("cannot be read back from a temporary file: %1").arg(m_spool->errorString());
        return false;
    }
    m_raw = m_spool.get();
    return true;
}
