// Varnholt.exe as Windows starts it: a window program of one file, which
// needs nothing beside it but what every Windows system has.

#include "BinaryFormats.h"
#include "QStringPrinter.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <qt_windows.h>

using namespace identity;

namespace {

const PeProgram &program()
{
    static const PeProgram parsed = parsePe(readFile(QStringLiteral(VARNHOLT_PROGRAM_FILE)));
    return parsed;
}

QString systemDirectory()
{
    wchar_t path[MAX_PATH];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    return QDir::fromNativeSeparators(QString::fromWCharArray(path, int(length)));
}

TEST(ProgramFile, IsA64BitWindowProgram)
{
    EXPECT_EQ(program().machine, 0x8664) << "x86-64";
    // A console program would open a console window beside the main window.
    EXPECT_EQ(program().subsystem, 2) << "IMAGE_SUBSYSTEM_WINDOWS_GUI";
}

// Every DLL the program imports is one of the system's own: none of Qt's,
// the compiler's runtime (libstdc++, libgcc) or the thread library's.
TEST(ProgramFile, ImportsOnlySystemDlls)
{
    const QString system = systemDirectory();
    ASSERT_FALSE(program().importedDlls.empty());
    for (const QString &dll : program().importedDlls) {
        SCOPED_TRACE(dll.toStdString());
        // API sets are names the loader resolves, not files.
        if (dll.startsWith(u"api-ms-win-", Qt::CaseInsensitive))
            continue;
        EXPECT_TRUE(QFileInfo::exists(system + u'/' + dll)) << "not a DLL of " << system.toStdString();
    }
}

} // namespace
