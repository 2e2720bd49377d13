// Runs the identity tests: the pictures and the style are read and drawn
// through Qt, which needs an application object but no display, so they run
// headless (on Windows, whose build has only the desktop's platform, on the
// desktop).

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
