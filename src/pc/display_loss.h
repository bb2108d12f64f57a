#pragma once
// What the platform tells the program of a lost display: the window's
// connection to its display went away during the run.

// The exit status of a run whose display was lost. The window's handler of
// a connection that breaks inside the window system's library ends the
// program with it at once.
constexpr int display_lost_exit_status = 4;

// True once the window's display went away this run.
bool display_was_lost();
