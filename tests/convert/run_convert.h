#pragma once
// Runs the built tarnwick-convert with arguments and a standard input, in
// a folder; collects standard output byte for byte, standard error and the
// exit status.
#include <string>
#include <vector>

struct convert_run {
  std::string out;
  std::string err;
  int exit_status = -1;  // -1 when it did not exit normally (a crash, or the alarm)
};

// The fixtures of the four formats.
std::string format_fixture(const std::string& name);

std::string read_whole(const std::string& path);
void write_whole(const std::string& path, const std::string& bytes);

// A new empty folder under the system's temporary folder.
std::string new_folder();

// A new folder removed with all it holds at the end of its scope.
struct scratch_folder {
  std::string path = new_folder();
  scratch_folder() = default;
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;
  ~scratch_folder();
};

// Runs the converter in folder with args; input is its standard input.
// The child is ended by an alarm after a minute, so a hang fails the test.
convert_run run_convert(const std::vector<std::string>& args, const std::string& input = "",
                        const std::string& folder = "/tmp");
