#pragma once
// Runs a built program as a user's shell would, with a scripted standard
// input, in a fresh working folder, without a display; collects standard
// output byte for byte, standard error and the exit status.
#include <string>
#include <vector>

struct program_run {
  std::string out;        // standard output, byte for byte
  std::string err;        // standard error
  int exit_status = -1;   // -1 when the program did not exit normally
  bool finished = false;  // false when it had to be stopped after the deadline
};

// A new empty folder under the system's temporary folder.
std::string make_work_folder();

// Copies a file into folder under the given name.
void copy_into(const std::string& from, const std::string& folder, const std::string& name);

// Runs program in folder with script as its standard input (a file, so the
// program sees a non-terminal input that ends after the script).
program_run run_program(const std::string& program, const std::string& folder,
                        const std::string& script);

// The same with arguments after the program's name, and environment
// variables set ("NAME=value") or removed ("NAME") in the child.
program_run run_program(const std::vector<std::string>& command, const std::string& folder,
                        const std::string& script,
                        const std::vector<std::string>& environment = {});
