// Varnholt.exe and varnholt-sql.exe as Windows starts them: a window
// program and a console program, each of one file, which needs nothing
// beside it but what every Windows system has.

#include "BinaryFormats.h"
#include "QStringPrinter.h"
#include "WindowsPrograms.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <qt_windows.h>

using namespace identity;

namespace {

class ProgramFile : public testing::TestWithParam<WindowsProgram> {
protected:
    void SetUp() override { program = parsePe(readFile(GetParam().file)); }
    PeProgram program;
};

QString systemDirectory()
{
    wchar_t path[MAX_PATH];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    return QDir::fromNativeSeparators(QString::fromWCharArray(path, int(length)));
}

// A window program whose subsystem was the console's would open a console
// window beside the main window; a console program whose subsystem was the
// window's would write nowhere.
TEST_P(ProgramFile, IsA64BitProgramOfItsSubsystem)
{
    EXPECT_EQ(program.machine, 0x8664) << "x86-64";
    EXPECT_EQ(program.subsystem, GetParam().subsystem);
}

// Every DLL the program imports is one of the system's own: none of Qt's,
// the compiler's runtime (libstdc++, libgcc) or the thread library's.
TEST_P(ProgramFile, ImportsOnlySystemDlls)
{
    const QString system = systemDirectory();
    ASSERT_FALSE(program.importedDlls.empty());
    for (const QString &dll : program.importedDlls) {
        SCOPED_TRACE(dll.toStdString());
        // API sets are names the loader resolves, not files.
        if (dll.startsWith(u"api-ms-win-", Qt::CaseInsensitive))
            continue;
        EXPECT_TRUE(QFileInfo::exists(system + u'/' + dll)) << "not a DLL of " << system.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramFile, testing::ValuesIn(kWindowsPrograms), CaseName{});

} // namespace
