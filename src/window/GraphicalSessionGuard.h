#pragma once

#include <QtGlobal>

// Watches the application object's construction, the moment Qt opens the
// display. Without a display, or with one that does not answer, Qt would
// advise reinstalling, abort and leave a core file; under the guard the user
// reads one line saying that the program needs a graphical session, and the
// process ends with status 1. Messages Qt logs while the guard lives are
// held back and passed on when the display opened after all.
class GraphicalSessionGuard {
public:
    GraphicalSessionGuard();
    ~GraphicalSessionGuard();
    GraphicalSessionGuard(const GraphicalSessionGuard &) = delete;
    GraphicalSessionGuard &operator=(const GraphicalSessionGuard &) = delete;

    static constexpr const char *kMessage = "Varnholt needs a graphical session: no display could be opened.";
};
