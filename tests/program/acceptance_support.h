#pragma once
// Helpers of the acceptance, window and robustness runs of the built
// programs: key scripts, the emulated adapter, files of a work folder, and
// the picture of a printed page read back with pdfimages (poppler-utils).
#include <dirent.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "program/run_program.h"

extern char** environ;

namespace acceptance {

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline bool installed(const char* path) {
  return access(path, X_OK) == 0;
}

// An extended key as the keyboard gives it: 0, then the scan code.
inline std::string extended(char scan_code) {
  return std::string(1, '\0') + scan_code;
}

inline std::string repeat(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

// Removes a work folder at the end of a test that passed; a failed test
// leaves it for a look.
struct folder_cleanup {
  std::string path;
  ~folder_cleanup() {
    std::error_code ignored;
    if (!path.empty() && !::testing::Test::HasFailure()) std::filesystem::remove_all(path, ignored);
  }
};

// Sets the emulated machine's adapter for the programs started while it
// lives ("" leaves the machine's own choice, VGA).
class adapter_setting {
 public:
  explicit adapter_setting(const std::string& adapter) {
    const char* old = std::getenv("TARNWICK_VIDEO");
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (adapter.empty()) {
      unsetenv("TARNWICK_VIDEO");
    } else {
      setenv("TARNWICK_VIDEO", adapter.c_str(), 1);
    }
  }
  ~adapter_setting() {
    if (had_) {
      setenv("TARNWICK_VIDEO", old_.c_str(), 1);
    } else {
      unsetenv("TARNWICK_VIDEO");
    }
  }
  adapter_setting(const adapter_setting&) = delete;
  adapter_setting& operator=(const adapter_setting&) = delete;

 private:
  bool had_ = false;
  std::string old_;
};

// Names in a folder, sorted; dot files (the runner's own) left out.
inline std::vector<std::string> folder_names(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The pages the program reported on standard error, in the order printed.
inline std::vector<std::string> printed_pages(const std::string& err) {
  std::vector<std::string> pages;
  const std::string saved = "Screen copy saved as ";
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(saved, 0) == 0) pages.push_back(line.substr(saved.size()));
  }
  return pages;
}

// Runs a program with its arguments (no shell); true when it exits with 0.
inline bool run_tool(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A one-bit picture: true where there is ink.
struct bitmap {
  int width = 0, height = 0;
  std::vector<bool> ink;
  bool at(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x]; }
};

// Reads a binary PBM (P4: 1 is black, rows padded to whole bytes).
inline bool read_pbm(const std::string& bytes, bitmap& picture) {
  std::istringstream in(bytes);
  std::string magic;
  in >> magic >> picture.width >> picture.height;
  in.get();
  if (magic != "P4" || !in || picture.width <= 0 || picture.height <= 0) return false;
  const std::size_t row = (static_cast<std::size_t>(picture.width) + 7) / 8;
  const std::string data = bytes.substr(static_cast<std::size_t>(in.tellg()));
  if (data.size() < row * static_cast<std::size_t>(picture.height)) return false;
  picture.ink.assign(static_cast<std::size_t>(picture.width) * picture.height, false);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const auto byte = static_cast<unsigned char>(data[y * row + x / 8]);
      picture.ink[static_cast<std::size_t>(y) * picture.width + x] = (byte >> (7 - x % 8)) & 1;
    }
  }
  return true;
}

// The screen picture of a printed page: the page's one image, taken out
// with pdfimages as a PBM.
inline bool page_picture(const std::string& pdf, bitmap& picture) {
  const std::string prefix = pdf + ".picture";
  if (!run_tool({"pdfimages", "-f", "1", "-l", "1", pdf, prefix})) return false;
  const std::string path = prefix + "-000.pbm";
  const bool read = read_pbm(read_file(path), picture);
  unlink(path.c_str());
  return read;
}

// A rectangle of pixels, inclusive.
struct area {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Pixels where two pictures of one size differ, outside the area left out.
inline long differing_pixels(const bitmap& a, const bitmap& b, const area& left_out = {}) {
  if (a.width != b.width || a.height != b.height) return -1;
  long differ = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (!left_out.holds(x, y) && a.at(x, y) != b.at(x, y)) ++differ;
    }
  }
  return differ;
}

// Inked pixels inside an area.
inline long ink_inside(const bitmap& picture, const area& where) {
  long ink = 0;
  for (int y = std::max(0, where.top); y <= std::min(picture.height - 1, where.bottom); ++y) {
    for (int x = std::max(0, where.left); x <= std::min(picture.width - 1, where.right); ++x) {
      if (picture.at(x, y)) ++ink;
    }
  }
  return ink;
}

}  // namespace acceptance
