// F5 of both views: a text header on the printer device, then the
// print-screen service prints the picture under it. The screen, the cursor
// and the data are left as they are; no outcome is examined.
#include "section/plot/screen_copy.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "pc/clock.h"
#include "pc/cp437.h"
#include "pc/graphics.h"
#include "pc/printer.h"

namespace {

constexpr int rule_length = 80;
constexpr int double_rule_code = 205;  // PC character set: the double horizontal rule

constexpr std::array<const char*, 12> month_names{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

// Room for every line: a file name of 80 characters after its caption, and
// the widest figures "%-6.0f" can give.
using header_line = std::array<char, 256>;

struct shown_ranges {
  float velocity_min = 0.0f, velocity_max = 0.0f;
  float time_min = 0.0f, time_max = 0.0f;
};

const char* month_name(int16_t month) {
  return (month >= 1 && month <= 12) ? month_names[static_cast<std::size_t>(month - 1)] : "";
}

void write_rule(std::FILE* prn) {
  for (int i = 0; i < rule_length; ++i) std::fprintf(prn, "%c", double_rule_code);
  std::fprintf(prn, "\n");
}

void write_date_line(std::FILE* prn, const clock_reading& now) {
  header_line line{};
  std::snprintf(line.data(), line.size(), "%s %d, %d     %02d:%02d:%02d.%02d",
                month_name(now.month), now.day, now.year, now.hour, now.minute, now.second,
                now.hundredths);
  std::fprintf(prn, "%s\n\n", line.data());
}

// The file names are in the user's locale; the printer takes the PC
// character set.
void write_file_lines(std::FILE* prn, const run_settings& settings) {
  header_line line{};
  std::snprintf(line.data(), line.size(), "DATA FILE:  %s",
                cp437_from_locale(settings.source_file.data()).c_str());
  std::fprintf(prn, "%s\n", line.data());
  std::snprintf(line.data(), line.size(), "OUTPUT FILE: %s",
                cp437_from_locale(settings.output_file.data()).c_str());
  std::fprintf(prn, "%s\n", line.data());
}

void write_range_lines(std::FILE* prn, const shown_ranges& ranges) {
  header_line line{};
  std::snprintf(line.data(), line.size(), "Velocity           min: %-6.0f     max: %-6.0f",
                ranges.velocity_min, ranges.velocity_max);
  std::fprintf(prn, "%s\n", line.data());
  std::snprintf(line.data(), line.size(), "Time               min: %-6.0f     max: %-6.0f",
                ranges.time_min, ranges.time_max);
  std::fprintf(prn, "%s\n", line.data());
}

// The header (with the file lines when settings is given), the device
// closed, then the picture.
void print_copy(const run_settings* settings, const shown_ranges& ranges) {
  std::FILE* prn = printer_open();
  if (prn == nullptr) return;
  clock_reading now = read_clock();
  write_rule(prn);
  write_date_line(prn, now);
  if (settings != nullptr) write_file_lines(prn, *settings);
  write_range_lines(prn, ranges);
  write_rule(prn);
  printer_close(prn);
  print_screen();
}

}  // namespace

void print_screen_copy(const run_settings& settings) {
  const char* mode_name = getmodename(getgraphmode());
  if (mode_name == nullptr || std::strstr(mode_name, "CGA") == nullptr) return;
  print_copy(&settings, {settings.window_velocity_min, settings.window_velocity_max,
                         settings.window_time_start, settings.window_time_end});
}

void print_screen_copy(const velocity_function& function) {
  print_copy(nullptr,
             {function.velocity_min, function.velocity_max, function.time_min, function.time_max});
}
