#include "AtomicOutput.h"

#include "ConsoleStream.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

AtomicOutput::AtomicOutput(const QString &fileName) : m_fileName(fileName) { }

AtomicOutput::~AtomicOutput() = default;

bool AtomicOutput::open(QString &error)
{
    if (!m_fileName.isEmpty()) {
        m_file = std::make_unique<QSaveFile>(m_fileName);
        if (m_file->open(QIODevice::WriteOnly))
            return true;
        error = tr("%1: cannot be written: %2").arg(QDir::toNativeSeparators(m_fileName), m_file->errorString());
        return false;
    }
    m_spool = std::make_unique<QTemporaryFile>();
    if (m_spool->open())
        return true;
    error = tr("cannot make a temporary file: %1").arg(m_spool->errorString());
    return false;
}

QIODevice *AtomicOutput::device() const
{
    if (m_file)
        return m_file.get();
    return m_spool.get();
}

bool AtomicOutput::commit(QString &error)
{
    if (m_spool)
        return copyToStandardOutput(error);
    if (m_file->commit())
        return true;
    error = tr("%1: cannot be written: %2").arg(QDir::toNativeSeparators(m_fileName), m_file->errorString());
    return false;
}

bool AtomicOutput::copyToStandardOutput(QString &error)
{
    if (m_spool->error() != QFileDevice::NoError) {
        error = tr("cannot write the temporary file: %1").arg(m_spool->errorString());
        return false;
    }
    if (!m_spool->flush() || !m_spool->seek(0)) {
        error = tr("cannot read back the temporary file: %1").arg(m_spool->errorString());
        return false;
    }
    ConsoleStream out(ConsoleStream::Channel::Output);
    QByteArray block(64 * 1024, Qt::Uninitialized);
    qint64 read;
    while ((read = m_spool->read(block.data(), block.size())) > 0) {
        if (!out.write(QByteArrayView(block.constData(), read))) {
            error = tr("cannot write to standard output");
            return false;
        }
    }
    if (read < 0) {
        error = tr("cannot read back the temporary file: %1").arg(m_spool->errorString());
        return false;
    }
    return true;
}
