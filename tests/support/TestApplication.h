#pragma once

// Runs a test program's GoogleTest cases against the program's real
// application object: headless unless a display platform was chosen, and
// on Windows on the real desktop, where key handling, focus, fonts and
// dialogs are the platform's own. With `carbon`, in the Carbon style the
// program asks for at start.
int runTestsWithApplication(int argc, char **argv, bool carbon);
