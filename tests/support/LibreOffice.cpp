#include "LibreOffice.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

// Without the filter options LibreOffice reads a CSV file in the system's
// eight-bit encoding and language: comma, double quote, UTF-8, from line 1,
// no column's format given, English (1033, en-US).
const QString kCsvFilter = u"CSV:44,34,76,1,,1033"_qs;

// The locale LibreOffice takes its language from.
QString localeOf(OfficeLanguage language)
{
    switch (language) {
    case OfficeLanguage::English:
        return u"en_US.UTF-8"_qs;
    case OfficeLanguage::Portuguese:
        return u"pt_BR.UTF-8"_qs;
    }
    throw std::logic_error("no such language");
}

void runLibreOffice(const QString &soffice, const QStringList &files, const QString &format, const QString &directory,
    OfficeLanguage language)
{
    QTemporaryDir profile;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_qs, profile.path());
    environment.remove(u"LANGUAGE"_qs);
    environment.insert(u"LC_ALL"_qs, localeOf(language));
    process.setProcessEnvironment(environment);
    process.start(soffice,
        QStringList{u"--headless"_qs, u"--norestore"_qs, u"--infilter="_qs + kCsvFilter, u"--convert-to"_qs, format,
            u"--outdir"_qs, directory}
            + files);
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("LibreOffice could not convert to " + format.toStdString() + ": "
            + process.readAllStandardError().toStdString());
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// What a conversion's result depends on: the file's name (the sheet is
// named after it) and bytes, the format, the filter, the language, and which
// LibreOffice (an upgrade changes its program file's time).
QString conversionKey(const QString &soffice, const QString &file, const QString &format, OfficeLanguage language)
{
    const QFileInfo program(QFileInfo(soffice).canonicalFilePath());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &part : {program.filePath(), program.lastModified().toString(Qt::ISODateWithMs), format,
             kCsvFilter, localeOf(language), QFileInfo(file).fileName()})
        hash.addData((part + u'\n').toUtf8());
    hash.addData(readWhole(file));
    return QString::fromLatin1(hash.result().toHex());
}

void writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

QStringList convertWithLibreOffice(const QString &soffice, const QStringList &files, const QString &format,
    const QString &outputDirectory, OfficeLanguage language)
{
    // LibreOffice takes seconds to start, and each test case runs as a
    // process of its own: a build converts each file once and keeps the
    // result under a key of all it depends on.
    const QDir output(outputDirectory);
    const QDir kept(QStringLiteral(VARNHOLT_LIBREOFFICE_CONVERSIONS));
    QStringList converted;
    QStringList keptPaths;
    QStringList missing;
    for (const QString &file : files) {
        converted << output.filePath(QFileInfo(file).completeBaseName() + u'.' + format);
        keptPaths << kept.filePath(conversionKey(soffice, file, format, language));
        if (!QFileInfo::exists(keptPaths.last()))
            missing << file;
    }
    if (!missing.isEmpty()) {
        runLibreOffice(soffice, missing, format, outputDirectory, language);
        if (!kept.mkpath(u"."_qs))
            throw std::runtime_error("cannot make " + kept.path().toStdString());
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!missing.contains(files.at(i)))
            writeWhole(converted.at(i), readWhole(keptPaths.at(i)));
        else if (QFileInfo::exists(converted.at(i)))
            writeWhole(keptPaths.at(i), readWhole(converted.at(i)));
        else
            throw std::runtime_error("LibreOffice wrote no " + converted.at(i).toStdString());
    }
    return converted;
}
