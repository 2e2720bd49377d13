/*
 * Picks the offscreen platform when none is set (except on Windows), lets GoogleTest remove its
 * flags from argv, then builds the application and runs every test.
 */
#include "TestApplication.h"

#include "TApplication.h"
#include "TStyleManager.h"

#include <gtest/gtest.h>

int runTestsWithApplication(int argc, char **argv, bool carbon)
{
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    if (carbon)
        TStyleManager::TrySetStyle(u"Carbon"_qs, false);
    return RUN_ALL_TESTS();
}
