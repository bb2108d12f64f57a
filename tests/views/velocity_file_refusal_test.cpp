// A source that is none of the formats, or that its grammar refuses, is
// told with what it looked like and why: in a scripted run on standard
// error alone, no key read (with keys from the terminal on the console,
// then a key). Listings, cards, par files and tables load without a word.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "pc/graphics.h"
#include "pc/keyboard.h"
#include "pc/test_machine.h"
#include "section/velocity_file.h"

namespace {

struct read_outcome {
  int status = -100;
  std::string name;
  std::string console;
  std::string error;  // standard error
};

read_outcome read_bytes(const std::string& bytes) {
  read_outcome outcome;
  char name[] = "/tmp/tarnwick_refusal_XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) return outcome;
  close(fd);
  std::ofstream(name, std::ios::binary) << bytes;
  run_settings settings;
  function_table table{};
  set_text(settings.source_file, name);
  test_install_machine("k", driver_egavga);
  testing::internal::CaptureStderr();
  outcome.status = read_velocity_file(settings, table);
  outcome.error = testing::internal::GetCapturedStderr();
  outcome.name = name;
  outcome.console = test_console_output();
  std::remove(name);
  return outcome;
}

TEST(ReadVelocityFileRefusal, RefusedSourceIsToldOnStandardErrorInAScriptedRun) {
  const struct {
    std::string bytes;
    std::string told;
  } cases[] = {
      {std::string("\0\1\2", 3), "It looks like a binary file: line 1 holds a NUL byte.\n"},
      {"", "It looks like an empty file: it is empty.\n"},
      {"\xC3\x40\xF1\x40", "It looks like a SEG-Y file: it begins with an EBCDIC card header.\n"},
      {"cdp=1,2\ntnmo=0\nvnmo=1500\n",
       "It looks like an SU par file, refused at line 1: CDP 2 of the cdp= list has no tnmo= and "
       "vnmo= (the list names 2 CDPs; the file gives them for 1).\n"},
      {"cdp time vel\n1 0 x\n",
       "It looks like a column table, refused at line 2: velocity \"x\" is not a number.\n"},
  };
  for (const auto& c : cases) {
    read_outcome outcome = read_bytes(c.bytes);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.error, "***NOT A VELOCITY FILE: " + outcome.name + "***\n" + c.told);
    EXPECT_EQ(outcome.console, "") << "a scripted run's standard output stays as it is";
    EXPECT_EQ(read_key('e'), 'k') << "no key is read";
  }
}

TEST(ReadVelocityFileRefusal, SoundSourcesLoadWithoutAWord) {
  for (const char* bytes : {"100\n0 1500\n\n", "HANDVEL 100\n0 1500\n", "cdp=100 tnmo=0 vnmo=1500",
                            "100,0,1500\n", "\n100\n0 1500\n"}) {
    read_outcome outcome = read_bytes(bytes);
    EXPECT_EQ(outcome.console, "") << bytes;
  }
}

}  // namespace
