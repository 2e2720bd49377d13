#pragma once

#include "CaseName.h"

#include <QString>

#include <cstdint>

// The two Windows programs and what each states about itself, for the
// tests of their resources and program files.
struct WindowsProgram : NamedCase {
    // The file its resources are read from: the program file itself in the
    // Windows build, the .res file compiled from its script in the Linux
    // build.
    QString file;
    // The manifest that the build writes for it, which the resource holds.
    QString manifest;
    // The version record's own strings.
    QString description;
    QString internalName;
    QString originalFilename;
    // The window asks for the themed common controls; the console program
    // shows no controls.
    bool themedControls;
    // IMAGE_SUBSYSTEM_WINDOWS_GUI (2) or IMAGE_SUBSYSTEM_WINDOWS_CUI (3).
    std::uint16_t subsystem;
};

extern const WindowsProgram kWindowsPrograms[2];
