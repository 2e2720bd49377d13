#pragma once

#include "TApplication.h"
#include "TStyleManager.h"

#include <QWidget>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

// The program's own application object, its font and the Carbon style, on
// the offscreen platform: what a benchmark of the window measures against.
class OffscreenApplication : public TApplication {
public:
    OffscreenApplication(int &argc, char **argv) : TApplication(offscreen(argc), argv)
    {
        TStyleManager::TrySetStyle(u"Carbon"_qs, false);
    }

private:
    // The platform has to be chosen before the application object exists.
    static int &offscreen(int &argc)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }
};

// The main() of a benchmark program of the window. Takes Google Benchmark's
// own arguments out of argv, makes the application object and calls `setUp`,
// which registers the benchmarks and returns the window they share, if any:
// that window lives until they have run, and goes before the application.
inline int runWindowBenchmarks(int &argc, char **argv, const std::function<std::unique_ptr<QWidget>()> &setUp)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    OffscreenApplication application(argc, argv);
    const std::unique_ptr<QWidget> window = setUp();

    const QString style = TStyleManager::activeStyle();
    benchmark::AddCustomContext("style", style.isEmpty() ? std::string("none") : style.toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
