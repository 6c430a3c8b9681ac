/*
 * Hands the arguments to RunTinterra and returns its exit status.
 */
#include "cli/command_line.h"

int main(int argc, char** argv)
{
    return RunTinterra(argc, argv);
}
