// tarnwick-convert: converts velocity functions between listings, HANDVEL
// cards, SU par files and column tables, or checks them, whole lines at a
// time from the command line.
#include <cstdio>

#include "convert/convert_messages.h"
#include "convert/convert_options.h"
#include "convert/convert_run.h"

namespace {

// Turns the command line into one action and its result into the exit status. The options are
// parsed first; help and version are answered here, while a check or a conversion is handed to its
// own run function, whose return value becomes the status. The help text repeats the default
// formats and the exit statuses that are defined with the options and the messages, so a change to
// either has to be made here too.
constexpr const char* help_text =
    "Usage: tarnwick-convert [--from FORMAT] [--to FORMAT] [--cdp FIRST:LAST] [-o OUTPUT] "
    "[INPUT]\n"
    "  or:  tarnwick-convert --check [--from FORMAT] [--cdp FIRST:LAST] [INPUT...]\n"
    "Convert stacking-velocity functions between formats, or check them.\n"
    "With no INPUT, or when INPUT is -, read standard input.\n"
    "\n"
    "  --from FORMAT     read INPUT as FORMAT (default: told by its first line)\n"
    "  --to FORMAT       write FORMAT (default: iso)\n"
    "  --cdp FIRST:LAST  only the functions whose CDP lies from FIRST to LAST\n"
    "  -o, --output OUTPUT\n"
    "                    write OUTPUT, whole or not at all (default: standard output)\n"
    "  --check           write no table: report times that do not increase,\n"
    "                    velocity inversions, unstable interval velocities and\n"
    "                    non-positive velocities, then a summary line\n"
    "  --help            display this help and exit\n"
    "  --version         output version information and exit\n"
    "\n"
    "FORMAT is one of:\n"
    "  iso      the listing that tarnwick reads and writes\n"
    "  define   HANDVEL cards, as tarnwick writes them\n"
    "  su       an SU par file (cdp=, tnmo= in seconds, vnmo=) for sunmo par=\n"
    "  columns  a table of cdp,time,velocity rows (times in ms)\n"
    "\n"
    "Exit status: 0 when converted, or checked and nothing was found; 1 when\n"
    "--check found something; 2 for a usage error; 3 when an input cannot be\n"
    "read or the output cannot be written; 4 when an input is none of the\n"
    "formats or breaks its format (the highest that applies).\n"
    "\n"
    "Full documentation: man tarnwick-convert\n";

}  // namespace

int main(int argc, char** argv) {
  // Lives until main returns, since the work of a conversion keeps a pointer to it; its names
  // point into argv.
  convert_options options;
  // The parser has already told the reason on standard error, so only the status is left to give.
  if (!parse_convert_options(argc, argv, options)) return exit_usage;
  switch (options.action) {
    case convert_action::help:
      std::fputs(help_text, stdout);
      // Standard output may be buffered, so a failed write, to a full disk for example, may show
      // only at the flush; it then gives exit_io.
      return std::fflush(stdout) == 0 ? exit_clean : exit_io;
    case convert_action::version:
      std::printf(
          "tarnwick-convert (Tarnwick) %s\n"
          "Copyright (c) 2026 Tarnwick developers.\n"
          "License MIT: <https://opensource.org/licenses/MIT>.\n"
          "This is free software: you are free to change and redistribute it.\n"
          "There is NO WARRANTY, to the extent permitted by law.\n",
          TARNWICK_VERSION);
      return std::fflush(stdout) == 0 ? exit_clean : exit_io;
    case convert_action::check:
      return run_check(options);
    case convert_action::convert:
      // Leaves the switch for the call below it, so that main ends in a return whatever the
      // action.
      break;
  }
  return run_conversion(options);
}
