// Reading the source file named in the run settings, and the report when it
// cannot be opened.
#include "section/velocity_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "pc/graphics.h"
#include "pc/keyboard.h"
#include "pc/test_machine.h"

namespace {

// Reads a temporary file holding bytes as the source file, on EGA: the
// reader's status, settings and table as it leaves them.
int read_temporary_file(const std::string& bytes, run_settings& settings, function_table& table) {
  char name[] = "/tmp/tarnwick_reader_XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) {
    ADD_FAILURE() << "no temporary file";
    return -100;
  }
  close(fd);
  std::ofstream(name, std::ios::binary) << bytes;
  set_text(settings.source_file, name);
  test_install_machine("", driver_egavga);
  const int status = read_velocity_file(settings, table);
  std::remove(name);
  return status;
}

TEST(ReadVelocityFile, ReadsTheNamedFileAsDosText) {
  run_settings settings;
  function_table table{};
  EXPECT_EQ(
      read_temporary_file("100\r\n0 1500\r\n1000 2000\r\n\r\n200\r\n0 1600\r\n", settings, table),
      1);
  ASSERT_EQ(settings.function_count, 2);
  EXPECT_STREQ(table[1].label.data(), "200");
  EXPECT_EQ(table[0].pairs[1].velocity, 2000.0f);
  EXPECT_EQ(test_console_output(), "");
}

// Cards from a file, their HANDVEL line after more blank lines than one
// read of the file holds.
TEST(ReadVelocityFile, ReadsCardsAfterBlankLinesLongerThanAChunk) {
  std::string blank_lines;
  while (blank_lines.size() < 70000) blank_lines += "  \r\n";
  run_settings settings;
  function_table table{};
  EXPECT_EQ(read_temporary_file(
                blank_lines + "HANDVEL 100\r\n0\t1500\t1000\t2000\r\nHANDVEL 200\r\n0\t1600\r\n",
                settings, table),
            1);
  ASSERT_EQ(settings.function_count, 2);
  EXPECT_STREQ(table[0].label.data(), "100");
  EXPECT_EQ(table[0].pair_count, 2);
  EXPECT_EQ(table[0].pairs[1].velocity, 2000.0f);
  EXPECT_STREQ(table[1].label.data(), "200");
  EXPECT_EQ(test_console_output(), "");
}

// Only regular files are read: a folder, a FIFO (with or without a writer
// holding it open) and an endless device are refused at once, as files that
// cannot be opened, without waiting and without reading.
TEST(ReadVelocityFile, UnopenableFileIsReportedAndChangesNothing) {
  char folder[] = "/tmp/tarnwick_reader_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string fifo = std::string(folder) + "/nobody_writes.vel";
  const std::string held = std::string(folder) + "/held_open.vel";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(held.c_str(), 0600), 0);
  const int writer = open(held.c_str(), O_RDWR | O_NONBLOCK);  // a writer that never writes
  ASSERT_GE(writer, 0);
  const std::string names[] = {"/tmp/no_such_dir_tarnwick/line1.vel", "/tmp", fifo, held,
                               "/dev/zero"};
  for (const std::string& text : names) {
    const char* name = text.c_str();
    run_settings settings;
    set_text(settings.source_file, name);
    settings.function_count = 7;
    settings.window_time_start = -5.0f;
    settings.window_velocity_min = -6.0f;
    settings.window_velocity_max = -7.0f;
    set_text(settings.last_cdp, "42");
    function_table table{};
    set_text(table[0].label, "keep");
    table[0].pair_count = 3;
    test_install_machine("kx", driver_egavga);
    EXPECT_EQ(read_velocity_file(settings, table), 0) << name;
    EXPECT_EQ(test_console_output(),
              std::string("\n***ERROR OPENING ") + name + "***\npress any key to continue...\n");
    EXPECT_EQ(read_key('e'), 'x') << "exactly one key is read";
    EXPECT_EQ(settings.function_count, 7);
    EXPECT_EQ(settings.window_time_start, -5.0f);
    EXPECT_EQ(settings.window_velocity_min, -6.0f);
    EXPECT_EQ(settings.window_velocity_max, -7.0f);
    EXPECT_STREQ(settings.last_cdp.data(), "42");
    EXPECT_STREQ(table[0].label.data(), "keep");
    EXPECT_EQ(table[0].pair_count, 3);
  }
  close(writer);
  unlink(fifo.c_str());
  unlink(held.c_str());
  rmdir(folder);
}

}  // namespace
