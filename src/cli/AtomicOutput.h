#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

class QIODevice;
class QSaveFile;
class QTemporaryFile;

// Where the statements go, so that they arrive whole or not at all: a named
// file is replaced only when commit() is called, and standard output gets
// nothing until then, the statements waiting in a temporary file meanwhile.
// Whatever is not committed is thrown away.
class AtomicOutput {
    Q_DECLARE_TR_FUNCTIONS(AtomicOutput)

public:
    // An empty name stands for standard output.
    explicit AtomicOutput(const QString &fileName);
    ~AtomicOutput();
    AtomicOutput(const AtomicOutput &) = delete;
    AtomicOutput &operator=(const AtomicOutput &) = delete;

    // Opens the place to write to; on failure returns false and sets `error`.
    bool open(QString &error);
    QIODevice *device() const;
    // Delivers what was written; on failure returns false and sets `error`.
    bool commit(QString &error);

private:
    bool copyToStandardOutput(QString &error);

    QString m_fileName;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QTemporaryFile> m_spool;
};
