#pragma once

// The process entry: the window, or one of the commands that run without one.
int RunTinterra(int argc, char** argv);
