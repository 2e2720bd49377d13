// Runs the command-line tests; the window they compare with needs the real
// application object.

#include "TestApplication.h"

int main(int argc, char **argv)
{
    return runTestsWithApplication(argc, argv, false);
}
