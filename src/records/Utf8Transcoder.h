#pragma once

#include "TextEncoding.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>

// Reads a text file in UTF-16 or Windows-1252 from `source` and hands out
// the same text in UTF-8, without a byte-order mark, block by block, so that
// the CSV reader sees one encoding whatever the spreadsheet saved. Line ends
// stay where they were, so line numbers are those the file had. Text that
// is not valid in its encoding (a lone UTF-16 surrogate) is a read error.
class Utf8Transcoder : public QIODevice {
    // A QIODevice's own tr() would look its texts up under QIODevice.
    Q_DECLARE_TR_FUNCTIONS(Utf8Transcoder)

public:
    Utf8Transcoder(QIODevice *source, TextEncoding encoding);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // Decodes the next block of the source into m_decoded; false at the
    // source's end or on an error.
    bool decodeBlock();
    void decodeWindows1252(QByteArrayView bytes);
    // False at the first unit that is not valid UTF-16.
    bool decodeUtf16(QByteArrayView bytes);
    void appendUtf8(char32_t codePoint);
    bool fail(const QString &what);

    QIODevice *m_source;
    TextEncoding m_encoding;
    // What a block's end cut off: a byte of a UTF-16 unit, and a high
    // surrogate whose low one is still to come.
    int m_oddByte = -1;
    char16_t m_highSurrogate = 0;
    bool m_started = false; // a first unit was read
    QByteArray m_decoded;
    qsizetype m_decodedStart = 0;
    qint64 m_lineFeeds = 0;
    bool m_failed = false;
};
