// The window's frame as Windows itself sees it: the style bits of a single,
// fixed border with the system menu, minimise and close, and no maximise;
// the client area and the centring that go with that border.

#include "MainWindowTest.h"

#include <QWindow>

#include <cstdlib>

#include <qt_windows.h>

#include <dwmapi.h>

namespace {

struct StyleBit {
    const char *name;
    LONG_PTR bits;
    bool wanted;
};

const StyleBit kFrameBits[] = {
    {"WS_CAPTION", WS_CAPTION, true},
    {"WS_SYSMENU", WS_SYSMENU, true},
    {"WS_MINIMIZEBOX", WS_MINIMIZEBOX, true},
    // The sizing frame: its edges turn the pointer into resize arrows.
    {"WS_THICKFRAME", WS_THICKFRAME, false},
    {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX, false},
};

// The window's frame as the user sees it. Windows 10 and later draw the
// resize borders (SM_CXSIZEFRAME and SM_CXPADDEDBORDER wide) at the left,
// right and bottom invisibly, and DWM gives the visible bounds. Without DWM,
// as under Wine, Qt still leaves those borders out of the frame it centres;
// so does this test, to check Windows' own rectangle against Qt's centring.
RECT visibleFrame(HWND window)
{
    RECT frame;
    BOOL composed = FALSE;
    if (SUCCEEDED(DwmIsCompositionEnabled(&composed)) && composed
        && SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof(frame))))
        return frame;
    GetWindowRect(window, &frame);
    const int hidden = GetSystemMetrics(SM_CXSIZEFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
    frame.left += hidden;
    frame.right -= hidden;
    frame.bottom -= hidden;
    return frame;
}

TEST_F(MainWindowTest, WindowsFrameIsSingleAndFixed)
{
    const auto handle = reinterpret_cast<HWND>(window().winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    for (const StyleBit &bit : kFrameBits)
        EXPECT_EQ((style & bit.bits) == bit.bits, bit.wanted) << bit.name << " in style 0x" << std::hex << style;

    RECT client;
    ASSERT_TRUE(GetClientRect(handle, &client));
    EXPECT_EQ(client.right - client.left, 838);
    EXPECT_EQ(client.bottom - client.top, 578);

    // The whole window, frame included, in the middle of the work area.
    const RECT outer = visibleFrame(handle);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT work = monitor.rcWork;
    // Twice the distance between the centres: at most 1 pixel each way.
    EXPECT_LE(std::abs((outer.left + outer.right) - (work.left + work.right)), 2)
        << "window " << outer.left << ".." << outer.right << " in " << work.left << ".." << work.right;
    EXPECT_LE(std::abs((outer.top + outer.bottom) - (work.top + work.bottom)), 2)
        << "window " << outer.top << ".." << outer.bottom << " in " << work.top << ".." << work.bottom;
}

} // namespace
