// The program's arguments, read as GNU programs read theirs.
#include "app/command_line.h"

#include <cstdio>

#include "data/run_settings.h"

#ifndef TARNWICK_VERSION
// Used when the build defines no version. It must be a string literal, since it is printed through
// %s.
#define TARNWICK_VERSION "0"
#endif

namespace {

// "/opt/bin/edit" has its last slash at index 8, so nine characters are dropped and "edit"
// remains. A path ending in a slash leaves nothing and gets the default name. The result points
// into path without copying it.
std::string_view base_name(const char* path) {
  if (path == nullptr || path[0] == '\0') return "tarnwick";
  std::string_view name = path;
  std::size_t slash = name.rfind('/');
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  return name.empty() ? std::string_view("tarnwick") : name;
}

// Takes the line by value, so the program name already stored is kept for the message.
command_line usage_error(command_line line, std::string_view fault, std::string_view culprit) {
  line.action = command_action::usage_error;
  line.fault = fault;
  line.culprit = culprit;
  return line;
}

// A printf format whose single %.*s takes a length and a pointer; a literal percent sign added
// here must be doubled.
constexpr const char* help_text =
    "Usage: %.*s [OPTION] [SOURCE]\n"
    "Edit seismic stacking-velocity functions: the dialogs in the terminal,\n"
    "the section and function views in a window.\n"
    "\n"
    "SOURCE is the default answer of the first question (Source file), so\n"
    "that Enter opens it. Without it the default is \"exit\".\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when ended by exit, quit or the end of input; 1 when a\n"
    "graphics driver or font could not be registered; 2 when ended by a\n"
    "malformed number; 3 when an output file could not be written; 4 when\n"
    "the window's display went away; 64 for a usage error.\n"
    "The manual page tarnwick(1) tells the rest.\n";

}  // namespace

// The views in the result point into the argv strings, which must outlive it. The first fault,
// help or version option ends the scan: "a --help" gives help, but "a b --help" is a usage error
// at b.
command_line parse_command_line(int argc, const char* const* argv) {
  command_line line;
  line.program = base_name(argc > 0 ? argv[0] : nullptr);
  bool options_ended = false, have_source = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i] != nullptr ? argv[i] : "";
    if (!options_ended && arg == "--") {
      options_ended = true;
      continue;
    }
    // The size test lets "-" through as a file name and keeps arg[0] from being read on an empty
    // argument.
    if (!options_ended && arg.size() > 1 && arg[0] == '-') {
      if (arg == "-h" || arg == "--help") {
        line.action = command_action::help;
        return line;
      }
      if (arg == "-V" || arg == "--version") {
        line.action = command_action::version;
        return line;
      }
      // Short options can't be combined, so "-hV" ends up here.
      return usage_error(line, "unknown option", arg);
    }
    if (have_source) return usage_error(line, "too many arguments", arg);
    if (arg.empty()) return usage_error(line, "empty source file name", arg);
    // Counts bytes, not characters. The limit is spelled out in the message, so both must change
    // together.
    if (arg.size() > file_name_capacity)
      return usage_error(line, "source file name longer than 80 bytes", arg);
    line.source = arg;
    have_source = true;
  }
  return line;
}

// Views need not end in a null character, so each is printed with its length, cast to the int that
// %.*s expects.
int answer_command_line(const command_line& line) {
  const int name_length = static_cast<int>(line.program.size());
  switch (line.action) {
    case command_action::run:
      return -1;
    case command_action::help:
      std::printf(help_text, name_length, line.program.data());
      // Flushing makes a failed write, such as to a full disk, show up here instead of after the
      // status is chosen.
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    case command_action::version:
      std::printf("%.*s (Tarnwick) %s\n", name_length, line.program.data(), TARNWICK_VERSION);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    case command_action::usage_error:
      // An empty culprit, as with an empty file name, would print as a bare pair of quotes.
      if (line.culprit.empty())
        std::fprintf(stderr, "%.*s: %.*s; try '%.*s --help'\n", name_length, line.program.data(),
                     static_cast<int>(line.fault.size()), line.fault.data(), name_length,
                     line.program.data());
      else
        std::fprintf(stderr, "%.*s: %.*s '%.*s'; try '%.*s --help'\n", name_length,
                     line.program.data(), static_cast<int>(line.fault.size()), line.fault.data(),
                     static_cast<int>(line.culprit.size()), line.culprit.data(), name_length,
                     line.program.data());
      return exit_usage;
  }
  // Reached only if action holds a value outside the enumeration, as each named case returns.
  return exit_usage;
}
