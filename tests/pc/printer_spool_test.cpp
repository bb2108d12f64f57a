// Where a print job goes in a real run: to lp when a printer is set up
// (stand-ins for lpstat and lp on PATH record how they were started),
// otherwise to a new file in the working directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "pc/print_reading.h"
#include "pc/print_spool.h"
#include "pc/printer.h"
#include "pc/test_hooks.h"

namespace {

namespace fs = std::filesystem;
using print_reading::read_file;
using print_reading::write_file;

// Stand-in lpstat and lp: lpstat answers with lpstat_answer; lp writes its
// arguments (one a line), its parent's process id and its input into log,
// and exits with lp_status.
struct print_system {
  print_reading::scratch_dir dir;
  fs::path bin = dir.path / "bin", log = dir.path / "log", work = dir.path / "work";

  print_system(const std::string& lpstat_answer, int lp_status) {
    fs::create_directories(bin);
    fs::create_directories(log);
    fs::create_directories(work);
    if (!lpstat_answer.empty()) install("lpstat", "printf '%s' '" + lpstat_answer + "'\n");
    install("lp", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + (log / "args").string() +
                      "'\necho $PPID > '" + (log / "ppid").string() + "'\ncat > '" +
                      (log / "input").string() + "'\nexit " + std::to_string(lp_status) + "\n");
  }
  void install(const std::string& name, const std::string& body) {
    write_file(bin / name, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + body);
    fs::permissions(bin / name, fs::perms::owner_all);
  }
};

constexpr const char* default_printer = "system default destination: desk\n";

// One job with the given header text; returns what was written on stderr.
std::string print_job(const std::string& text) {
  testing::internal::CaptureStderr();
  std::FILE* prn = printer_open();
  if (prn != nullptr) {
    std::fputs(text.c_str(), prn);
    printer_close(prn);
    print_screen();
  }
  return testing::internal::GetCapturedStderr();
}

class printer_in_a_real_run : public ::testing::Test {
 protected:
  void SetUp() override { printer_install_system(); }
  void TearDown() override { printer_install_capture(); }
};

TEST_F(printer_in_a_real_run, lp_is_started_directly_with_its_arguments_and_gets_the_page) {
  print_system system(default_printer, 0);
  print_reading::search_path path(system.bin.string());
  print_reading::working_dir here(system.work);
  print_job("HEADER LINE\n");

  EXPECT_EQ(read_file(system.log / "args"), "-t\nTarnwick screen copy\n");
  EXPECT_EQ(read_file(system.log / "ppid"), std::to_string(getpid()) + "\n") << "not started by us";
  const fs::path page = system.log / "input";
  EXPECT_EQ(read_file(page).rfind("%PDF-", 0), 0u);
  EXPECT_NE(print_reading::pdf_text(page, system.dir.path).find("HEADER LINE"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(system.work)) << "nothing is saved when lp took the page";
}

struct no_printer_case {
  const char* name;
  const char* lpstat_answer;  // "" for no lpstat at all
  int lp_status;
};

class saving_without_printer : public printer_in_a_real_run,
                               public ::testing::WithParamInterface<no_printer_case> {};

TEST_P(saving_without_printer, page_goes_to_the_next_free_name_and_no_file_is_replaced) {
  print_system system(GetParam().lpstat_answer, GetParam().lp_status);
  print_reading::search_path path(system.bin.string());
  print_reading::working_dir here(system.work);
  write_file(system.work / "tarnwick-print-001.pdf", "someone's file");

  std::string said = print_job("FIRST\n");
  EXPECT_EQ(read_file(system.work / "tarnwick-print-001.pdf"), "someone's file");
  EXPECT_NE(said.find("tarnwick-print-002.pdf"), std::string::npos) << said;
  const fs::path saved = system.work / "tarnwick-print-002.pdf";
  EXPECT_NE(print_reading::pdf_text(saved, system.dir.path).find("FIRST"), std::string::npos);

  said = print_job("SECOND\n");
  EXPECT_NE(said.find("tarnwick-print-003.pdf"), std::string::npos) << said;
  EXPECT_NE(print_reading::pdf_text(saved, system.dir.path).find("FIRST"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    printers, saving_without_printer,
    ::testing::Values(no_printer_case{"no_printing_system", "", 0},
                      no_printer_case{"no_default_printer", "no system default destination\n", 0},
                      no_printer_case{"lp_refuses_the_job", default_printer, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(printer_in_a_real_run, device_does_not_open_without_printer_and_writable_directory) {
  print_system system("", 0);
  fs::permissions(system.dir.path,
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(system.work, fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_exec | fs::perms::others_exec);
  // In a child, as an ordinary user even when the tests run as root (root
  // may write anywhere).
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (getuid() == 0 && setuid(65534) != 0) _exit(2);
    setenv("PATH", system.bin.c_str(), 1);
    if (chdir(system.work.c_str()) != 0) _exit(3);
    _exit(printer_open() == nullptr ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the device opened; 2, 3: the child could not be set up";
}

}  // namespace
