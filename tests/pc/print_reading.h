#pragma once
// Test helpers for printed pages: a scratch directory, running a tool with
// its arguments, and reading back a PDF's embedded picture (pdfimages) and
// text (pdftotext) from poppler-utils.
#include <cairo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace print_reading {

// A fresh directory, removed with everything in it at the end.
struct scratch_dir {
  std::filesystem::path path;
  scratch_dir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tarnwick-print-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~scratch_dir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// Stays in dir for its lifetime.
struct working_dir {
  std::filesystem::path before = std::filesystem::current_path();
  explicit working_dir(const std::filesystem::path& dir) { std::filesystem::current_path(dir); }
  ~working_dir() { std::filesystem::current_path(before); }
};

// Sets PATH for its lifetime.
struct search_path {
  std::string before = std::getenv("PATH") ? std::getenv("PATH") : "";
  explicit search_path(const std::string& path) { setenv("PATH", path.c_str(), 1); }
  ~search_path() { setenv("PATH", before.c_str(), 1); }
};

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The search path the tests were started with (tests may change PATH).
inline const std::string start_path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";

// Runs a tool found on the starting search path; true when it exits with 0.
inline bool run_tool(std::vector<std::string> args) {
  std::string program;
  std::string_view dirs = start_path;
  while (program.empty() && !dirs.empty()) {
    std::string dir(dirs.substr(0, dirs.find(':')));
    dirs.remove_prefix(std::min(dirs.size(), dir.size() + 1));
    if (!dir.empty() && access((dir + "/" + args[0]).c_str(), X_OK) == 0)
      program = dir + "/" + args[0];
  }
  if (program.empty()) return false;
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct rgb_image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row
  uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The first image embedded in the PDF, losslessly extracted.
inline rgb_image pdf_image(const std::filesystem::path& pdf, const std::filesystem::path& work) {
  rgb_image image;
  const std::string prefix = (work / "extracted").string();
  if (!run_tool({"pdfimages", "-png", pdf.string(), prefix})) return image;
  cairo_surface_t* png = cairo_image_surface_create_from_png((prefix + "-000.png").c_str());
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    image.width = cairo_image_surface_get_width(png);
    image.height = cairo_image_surface_get_height(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    for (int y = 0; y < image.height; ++y) {
      auto row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < image.width; ++x) image.pixels.push_back(row[x] & 0xFFFFFFu);
    }
  }
  cairo_surface_destroy(png);
  return image;
}

// The page's text as UTF-8, laid out as on the page.
inline std::string pdf_text(const std::filesystem::path& pdf, const std::filesystem::path& work) {
  const std::filesystem::path out = work / "text.txt";
  if (!run_tool({"pdftotext", "-layout", pdf.string(), out.string()})) return "";
  return read_file(out);
}

}  // namespace print_reading
