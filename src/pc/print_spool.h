#pragma once
// Where a finished page goes: the system's printing (CUPS lp) when a
// printer is set up, otherwise a new file in the working directory. Every
// program is started directly with its arguments, never through a shell.
#include <string>
#include <string_view>

// True when the system has a default printer: "lpstat -d" names one.
bool system_printer_set_up();

// Hands the document to "lp" on its standard input (lp's own messages go to
// standard error). True when lp ran and accepted it.
bool send_to_system_printer(std::string_view document);

// True when a new file can be created in the working directory.
bool working_directory_writable();

// Saves the document as the first free name tarnwick-print-NNN.pdf of the
// working directory (never replacing a file) and puts that name in name.
// False when no file could be written.
bool save_print_file(std::string_view document, std::string& name);
