// Runs the window tests against the real application object and style.

#include "TestApplication.h"

int main(int argc, char **argv)
{
    return runTestsWithApplication(argc, argv, true);
}
