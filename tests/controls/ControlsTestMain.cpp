// Runs the controls' own tests against the real application object.

#include "TestApplication.h"

int main(int argc, char **argv)
{
    return runTestsWithApplication(argc, argv, false);
}
