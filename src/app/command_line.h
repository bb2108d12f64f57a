#pragma once
// The program's arguments: --help and --version (-h, -V), an optional
// source file name that becomes the first question's default, and the
// usage error for anything else.
#include <string_view>

constexpr int exit_usage = 64;  // an unknown option or too many arguments

enum class command_action { run, help, version, usage_error };

struct command_line {
  command_action action = command_action::run;
  std::string_view program = "tarnwick";  // the name the program was started by, without folders
  std::string_view source;                // the source file given, empty if none
  std::string_view fault;                 // for a usage error: what was wrong, one line
  std::string_view culprit;               // the argument at fault, if any
};

// Reads argv[1] to argv[argc - 1]. "--" ends the options; an argument "-"
// or one that does not start with '-' is the source file name.
command_line parse_command_line(int argc, const char* const* argv);

// Prints what the action prints: the help text or the version on standard
// output (exit status 0), the usage error as one line on standard error
// (exit_usage). Returns the exit status; for command_action::run it prints
// nothing and returns -1.
int answer_command_line(const command_line& line);
