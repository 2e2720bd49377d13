/*
 * Fails each test at setup unless the driven window reports ready().
 */
#include "MainWindowTest.h"

void MainWindowTest::SetUp()
{
    ASSERT_TRUE(ready());
}
