#include "AtomicOutput.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstdio>

AtomicOutput::AtomicOutput(const QString &fileName) : m_fileName(fileName) { }

AtomicOutput::~AtomicOutput() = default;

bool AtomicOutput::open(QString &error)
{
    if (!m_fileName.isEmpty()) {
        m_file = std::make_unique<QSaveFile>(m_fileName);
        if (m_file->open(QIODevice::WriteOnly))
            return true;
        error = m_fileName + u": cannot be written: "_qs + m_file->errorString();
        return false;
    }
    m_spool = std::make_unique<QTemporaryFile>();
    if (m_spool->open())
        return true;
    error = u"cannot make a temporary file: "_qs + m_spool->errorString();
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
    error = m_fileName + u": cannot be written: "_qs + m_file->errorString();
    return false;
}

bool AtomicOutput::copyToStandardOutput(QString &error)
{
    QFile out;
    if (m_spool->error() != QFileDevice::NoError) {
        error = u"cannot write the temporary file: "_qs + m_spool->errorString();
        return false;
    }
    if (!m_spool->flush() || !m_spool->seek(0) || !out.open(stdout, QIODevice::WriteOnly)) {
        error = u"cannot write to standard output"_qs;
        return false;
    }
    QByteArray block(64 * 1024, Qt::Uninitialized);
    qint64 read;
    while ((read = m_spool->read(block.data(), block.size())) > 0) {
        if (out.write(block.constData(), read) != read) {
            error = u"cannot write to standard output: "_qs + out.errorString();
            return false;
        }
    }
    if (read < 0 || !out.flush()) {
        error = u"cannot write to standard output: "_qs + (read < 0 ? m_spool->errorString() : out.errorString());
        return false;
    }
    return true;
}
