#pragma once

#include "TextEncoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <memory>

class QIODevice;
class QTemporaryFile;
class Utf8Transcoder;

// A text file, or standard input, opened for the CSV reader: its encoding
// found or taken as chosen, and its text handed out as UTF-8.
class TextInput {
    Q_DECLARE_TR_FUNCTIONS(TextInput)

public:
    TextInput();
    ~TextInput();
    TextInput(const TextInput &) = delete;
    TextInput &operator=(const TextInput &) = delete;

    // `file` is a path, or "-" for standard input. On failure returns false
    // and sets `error`.
    bool open(const QString &file, EncodingChoice choice, QString &error);

    // The text, in UTF-8.
    QIODevice *device() const;
    const DetectedEncoding &encoding() const { return m_encoding; }

private:
    // Copies a pipe into a temporary file, which can be read twice.
    bool spool(QString &error);

    QFile m_file;
    std::unique_ptr<QTemporaryFile> m_spool;
    QIODevice *m_raw = nullptr; // m_file or m_spool
    std::unique_ptr<Utf8Transcoder> m_transcoder;
    DetectedEncoding m_encoding;
};
