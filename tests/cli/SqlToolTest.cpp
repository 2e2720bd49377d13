/*
 * Carries out the fixture's helpers around one QTemporaryDir per test: files are written, copied
 * from the fixtures, read back and checked there, and the program runs with it as its working
 * directory. statementLines builds the expected output with the same composer the program uses.
 */
#include "SqlToolTest.h"

#include "Statement.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

void SqlToolTest::SetUp()
{
    // A failed directory ends the test here, before any helper uses its path.
    ASSERT_TRUE(dir.isValid());
}

void SqlToolTest::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(dir.filePath(name));
    // Throwing, rather than returning, fails the test on a short write instead of running the
    // program on a truncated file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + name.toStdString());
}

void SqlToolTest::copyFixture(const QString &name) const
{
    QFile fixture(QStringLiteral(CLI_FIXTURES) + u'/' + name);
    if (!fixture.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the fixture " + name.toStdString());
    writeFile(name, fixture.readAll());
}

QByteArray SqlToolTest::readFile(const QString &name) const
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + name.toStdString());
    return file.readAll();
}

bool SqlToolTest::fileExists(const QString &name) const
{
    return QFile::exists(dir.filePath(name));
}

ProgramRun SqlToolTest::run(const QStringList &arguments, const QByteArray &input, const QStringList &environment) const
{
    // With the scratch directory as the working directory, relative file names in `arguments`
    // resolve there.
    return runProgram(QStringLiteral(VARNHOLT_SQL_PROGRAM), arguments, input, dir.path(), environment);
}

QByteArray statementLines(const QString &page, const std::vector<TextOverrides> &rows)
{
    const composer::RecordPage &declared = pageNamed(page);
    QByteArray lines;
    // An empty row composes the page's defaults; an empty `rows` gives no lines at all.
    for (const TextOverrides &row : rows)
        lines += composer::ComposeStatement(declared.statement, pageTexts(declared, row)).toUtf8() + '\n';
    return lines;
}
