#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QIODevice;

// The encodings spreadsheets save text files in: UTF-8 with or without a
// byte-order mark, Excel's "Unicode text" (UTF-16 with a mark) and, on
// Western-European Windows, Excel's CSV in Windows-1252.
enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

// What --encoding names: "utf-8", "utf-16" or "windows-1252" (any case;
// also "cp1252"). UTF-16 stands for either byte order, which the file's
// mark tells.
enum class EncodingChoice { Detect, Utf8, Utf16, Windows1252 };
std::optional<EncodingChoice> encodingChoiceFromName(QStringView name);
QString encodingName(TextEncoding encoding);

struct DetectedEncoding {
    TextEncoding encoding = TextEncoding::Utf8;
    // No byte-order mark told it, and the bytes are not UTF-8.
    bool assumed = false;
};

// Tells a file's encoding by its byte-order mark, else by whether all of it
// is valid UTF-8, and leaves `device` at its start again. The device must be
// seekable. Returns nothing if the device could not be read.
std::optional<DetectedEncoding> detectEncoding(QIODevice *device, EncodingChoice choice);
