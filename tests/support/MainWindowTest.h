#pragma once

#include "DrivenWindow.h"

#include <gtest/gtest.h>

// A fresh main window for every test, shown and active, so that clicks and
// keys reach it as a user's would.
class MainWindowTest : public testing::Test, public DrivenWindow {
protected:
    void SetUp() override;
};
