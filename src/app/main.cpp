/*
 * Hands the process arguments to startup::run and returns its result as the exit code.
 */
#include "shell/startup.h"

int main(int argc, char** argv)
{
    return startup::run(argc, argv);
}
