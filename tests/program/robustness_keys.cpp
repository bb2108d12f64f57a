// Seeded random keys in both views over the hard files of fixtures/hard
// (README there): every code of the key tables typed and as an extended key
// (0, scan code), random characters and extended keys, in long runs; then
// the input ends wherever the session stands. The program must end by
// itself with status 0, at a prompt, write nothing but its output file and
// the pages asked for by F5, and leave the source files as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "program/acceptance_support.h"

namespace {

using namespace acceptance;

std::string hard_folder() {
  return std::string(TARNWICK_FIXTURES) + "/hard";
}

constexpr uint64_t fnv_start = 14695981039346656037ull;

uint64_t fnv1a(const std::string& bytes, uint64_t hash = fnv_start) {
  for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

// Over the names and bytes of every file of the hard fixtures.
uint64_t fixtures_hash() {
  uint64_t hash = fnv_start;
  for (const std::string& name : folder_names(hard_folder())) {
    hash = fnv1a(name + '\0' + read_file(hard_folder() + "/" + name), hash);
  }
  return hash;
}

// Codes of the key tables of the section view, the point move and the
// function view (Ctrl+Y and Ctrl+Z among them), F5 left out (each page takes
// a while).
const std::string table_codes = "2468;<=>@ADHKLMPRUVW\x19\x1a";
const std::string letters = "ADHKLMPRUVW";
constexpr char print_key = '?';

// A byte that keeps the session in its views: never Q (it would leave a
// view or, in the section view, hand the following keys to the dialogs),
// never a line end, never F5.
char keep_in_view(unsigned value) {
  const char c = static_cast<char>(value);
  return c == 'q' || c == 'Q' || c == '\n' || c == print_key ? 'W' : c;
}

// Every code once typed and once as an extended key (Q and line ends
// excepted, F5 only typed).
std::string every_code() {
  std::string keys;
  for (unsigned code = 1; code < 256; ++code) keys += keep_in_view(code);
  keys += print_key;
  for (unsigned code = 1; code < 256; ++code) keys += extended(keep_in_view(code));
  return keys;
}

std::string random_keys(std::mt19937& random, int count, int& prints_left) {
  std::uniform_int_distribution<unsigned> kind(0, 99), byte(1, 255);
  std::uniform_int_distribution<std::size_t> table(0, table_codes.size() - 1),
      letter(0, letters.size() - 1);
  std::string keys;
  for (int i = 0; i < count; ++i) {
    const unsigned k = kind(random);
    if (k < 40) {
      keys += table_codes[table(random)];
    } else if (k < 50) {
      keys += static_cast<char>(letters[letter(random)] - 'A' + 'a');
    } else if (k < 80) {
      keys += extended(table_codes[table(random)]);
    } else if (k < 90) {
      keys += keep_in_view(byte(random));
    } else if (k < 99) {
      keys += extended(keep_in_view(byte(random)));
    } else if (prints_left > 0) {
      --prints_left;
      keys += extended(print_key);
    }
  }
  return keys;
}

// Q, then seven line ends: from the section view a new pass with the
// display answers kept; from the function view back to the section view
// (the line ends are keys that do nothing); in the point move or on the
// first help page nothing leaves.
const std::string leave_and_come_back = "q" + std::string(7, '\n');

struct hard_case {
  const char* file;
  const char* format;
  const char* display;  // the seven answers of the display setup dialog
  const char* adapter;  // TARNWICK_VIDEO
  bool loads = true;    // the file has functions in the CDP range
};

const char* const keep_all = "\n\n\n\n\n\n\n";

std::string session_script(const hard_case& c, unsigned seed) {
  std::mt19937 random(seed);
  int prints_left = 1;
  std::string script = hard_folder() + "/" + c.file + "\nout\n" + c.format + "\n" + c.display;
  script += every_code() + leave_and_come_back;
  for (int chunk = 0; chunk < 4; ++chunk) {
    script += random_keys(random, 1500, prints_left) + leave_and_come_back;
  }
  return script + random_keys(random, 1500, prints_left);  // the input ends in a view
}

bool printable(const std::string& text) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u != '\n' && u != '\t' && (u < 0x20 || u > 0x7e)) return false;
  }
  return true;
}

void PrintTo(const hard_case& c, std::ostream* os) {
  *os << c.file << " format " << c.format << " adapter " << (c.adapter[0] ? c.adapter : "vga");
}

class random_keys_over_hard_files : public ::testing::TestWithParam<hard_case> {};

TEST_P(random_keys_over_hard_files, end_cleanly_and_change_no_other_file) {
  const hard_case& c = GetParam();
  const adapter_setting adapter(c.adapter);
  const uint64_t before = fixtures_hash();
  const std::string folder = make_work_folder();
  const folder_cleanup cleanup{folder};
  // Each case has its own seed; about half of them run the second program.
  const auto seed = static_cast<unsigned>(
      fnv1a(std::string(c.file) + c.format + c.display + c.adapter) % 1000000u);
  const program_run run =
      run_program(seed % 2 ? TARNWICK_BIN : TARNWICK186_BIN, folder, session_script(c, seed));

  EXPECT_TRUE(run.finished) << "stopped at the deadline";
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
  ASSERT_GE(run.out.size(), 3u);
  EXPECT_EQ(run.out.substr(run.out.size() - 3), "]: ") << "the program ends at a prompt";
  EXPECT_EQ(fixtures_hash(), before) << "a source file was changed";

  const std::string output = std::string("out.") + (c.format[0] == 'd' ? "def" : "iso");
  std::vector<std::string> expected = printed_pages(run.err);
  expected.push_back(output);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder_names(folder), expected);
  const std::string written = read_file(folder + "/" + output);
  EXPECT_TRUE(printable(written));
  if (c.loads) {
    EXPECT_FALSE(written.empty()) << "F6 in the section view wrote nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(
    hard_files, random_keys_over_hard_files,
    ::testing::Values(hard_case{"one_pair.vel", "i", keep_all, ""},
                      hard_case{"one_pair.vel", "d", keep_all, "cga"},
                      hard_case{"no_pairs_in_window.vel", "i", "\n\n1000\n2000\n\n\n\n", ""},
                      hard_case{"no_pairs_in_window.vel", "d", "\n\n5000\n6000\n\n\n\n",
                                "hercules"},
                      hard_case{"equal_cdp.vel", "i", "150\n150\n\n\n\n\n\n", ""},
                      hard_case{"equal_cdp.vel", "d", "150\n150\n1000\n1000\n\n\n\n", "cga"},
                      hard_case{"small_line.vel", "i", "\n\n\n\n\n\n0\n", ""},
                      hard_case{"small_line.vel", "d", "\n\n\n\n\n\n-250\n", "hercules"},
                      hard_case{"small_line.vel", "i", "\n\n\n\n5000\n1000\n-100\n", "cga"},
                      hard_case{"small_line.vel", "d", "\n\n\n\n-32768\n32767\n1\n", ""},
                      hard_case{"fifty_pairs.vel", "i", keep_all, ""},
                      hard_case{"fifty_pairs.vel", "d", "\n\n\n\n\n\n10\n", "cga"},
                      hard_case{"seven_char_labels.vel", "d", keep_all, ""},
                      hard_case{"limits.vel", "i", "0\n99999\n\n\n\n\n1\n", ""},
                      hard_case{"limits.vel", "d",
                                "0\n99999\n0\n99999999999999999999\n-32768\n32767\n32767\n", "cga"},
                      hard_case{"limits.vel", "i", keep_all, "hercules"},
                      hard_case{"crlf.vel", "i", keep_all, ""},
                      hard_case{"garbage.bin", "d", keep_all, ""},
                      hard_case{"garbage.bin", "i", "0\n99999\n\n\n\n\n\n", "hercules"},
                      hard_case{"empty.vel", "i", keep_all, "", false}),
    [](const ::testing::TestParamInfo<hard_case>& param) {
      std::string name = std::to_string(param.index) + "_" + param.param.file;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name + "_" + (param.param.adapter[0] != '\0' ? param.param.adapter : "vga");
    });

}  // namespace
