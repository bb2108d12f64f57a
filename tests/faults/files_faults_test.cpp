// Faults around files, the output and the exit status, run through the
// built programs: each case sets up a work folder, runs a scripted session
// and states what the user sees (a console line), every file in the folder
// afterwards with its bytes (the source unchanged, an earlier output kept as
// name~, never a cut-off table) and the exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "file_size_limit.h"
#include "pc/print_reading.h"
#include "program/acceptance_support.h"

namespace {

using namespace acceptance;

const std::string keep_display = "\n\n\n\n\n\n\n";  // the seven display answers kept

// 20 functions of 10 pairs, laid out as the iso writer writes them, so that
// one F6 of it writes exactly these bytes.
std::string source_table() {
  std::string text;
  for (int f = 1; f <= 20; ++f) {
    text += std::to_string(f) + "\n";
    for (int k = 0; k < 10; ++k)
      text += std::to_string(200 * k) + "   " + std::to_string(1500 + 100 * k + f) + "\n";
    text += "\n";
  }
  return text;
}

const std::string source = source_table();

// Two functions, the first without a label (its label line is "-200").
const std::string unlabelled_source = "-200\n0   1500\n1000   2000\n\n7\n0   1600\n\n";
const std::string unlabelled_written = "-\n0   1500\n1000   2000\n\n7\n0   1600\n\n";

const std::string earlier = "earlier output\n";

struct folder_file {
  std::string name;
  std::optional<std::string> bytes;  // nullopt: not read (a folder, a FIFO)
};

struct fault_case {
  const char* name;
  void (*setup)(const std::string& folder);  // after src.vel has been put there
  std::string script;
  const char* sees;                // a whole console line the user sees; nullptr: no error at all
  std::vector<folder_file> files;  // every file of the folder afterwards
  int exit_status;
  rlim_t file_size_limit = RLIM_INFINITY;  // the largest file the run may write
};

void PrintTo(const fault_case& c, std::ostream* os) {
  *os << c.name;
}

std::string at(const std::string& folder, const char* name) {
  return folder + "/" + name;
}

void nothing(const std::string&) {}

void earlier_output(const std::string& folder) {
  write_file(at(folder, "out.iso"), earlier);
}

void older_backup(const std::string& folder) {
  earlier_output(folder);
  write_file(at(folder, "out.iso~"), "older backup\n");
}

void source_as_backup_name(const std::string& folder) {
  earlier_output(folder);
  write_file(at(folder, "out.iso~"), source);
}

void backup_name_links_to_source(const std::string& folder) {
  earlier_output(folder);
  if (symlink("src.vel", at(folder, "out.iso~").c_str()) != 0) ADD_FAILURE() << "no link";
}

void backup_name_hard_link_of_source(const std::string& folder) {
  earlier_output(folder);
  if (link(at(folder, "src.vel").c_str(), at(folder, "out.iso~").c_str()) != 0)
    ADD_FAILURE() << "no hard link";
}

void backup_name_is_a_folder(const std::string& folder) {
  earlier_output(folder);
  mkdir(at(folder, "out.iso~").c_str(), 0700);
}

void output_name_of_source(const std::string& folder) {
  if (link(at(folder, "src.vel").c_str(), at(folder, "same.iso").c_str()) != 0)
    ADD_FAILURE() << "no hard link";
}

void fifo_source(const std::string& folder) {
  mkfifo(at(folder, "pipe.vel").c_str(), 0600);
}

void fifo_output(const std::string& folder) {
  mkfifo(at(folder, "pipe.iso").c_str(), 0600);
}

void unlabelled(const std::string& folder) {
  write_file(at(folder, "src.vel"), unlabelled_source);
}

// Sources of the edits below, each put in place as src.vel.
// A pair at 1000 ms on row 212 of the window 500..1500 (rows 9 to 416),
// whose own time is 998.77 ms.
const std::string off_row_source =
    "100\n500   2000\n1000   2500\n1500   3000\n\n200\n500   2000\n1500   3000\n\n";
// With the window from -0.9 or -0.5 ms the pair at 3 ms lies on row 10,
// below the top row.
const std::string near_zero_source = "100\n0   1480\n1000   2000\n\n200\n3   1490\n1000   2000\n\n";
// Cards whose label-less HANDVEL line lost its trailing space.
const std::string bare_card_source = "HANDVEL\n0\t1500\nHANDVEL 7\n0\t1600\t900\t2000\n";
const std::string bare_card_written = "HANDVEL \n0\t1500\nHANDVEL 7\n0\t1600\t900\t2000\n";
// An iso listing with old Mac line ends.
const std::string mac_source = "100\r0   1500\r1000   2000\r\r200\r0   1600\r\r";
const std::string mac_written = "100\n0   1500\n1000   2000\n\n200\n0   1600\n\n";
// The section view's cursor on the first column, then on the top row.
const std::string to_first_column = std::string(60, 'K') + std::string(60, 'H');
// The function view's cursor on the top left corner (VGA: column 9, row 9;
// the middle of the plot is column 283, row 212).
const std::string top_left = std::string(700, 'K') + std::string(500, 'H');

void source_of(const std::string& folder, const std::string& text) {
  write_file(at(folder, "src.vel"), text);
}

// examples/line1.vel, and its first 20 functions (CDPs 100 to 290) as one
// F6 writes them.
const std::string line1 = read_file(std::string(TARNWICK_SOURCE_DIR) + "/examples/line1.vel");
const std::string line1_first_20 = line1.substr(0, line1.find("\n300\n") + 1);

// One and a half tables fit under the limit: the first F6 is whole, the
// second stops part way.
const rlim_t table_and_a_half = source.size() + source.size() / 2;

const fault_case cases[] = {
    {"enter_at_the_output_question_keeps_the_earlier_output",
     nothing,
     "src.vel\nout\ni\n" + keep_display + "@q" + "quit\n" + "\n\n" + keep_display + "q" +
         "quit\nexit\n",
     nullptr,
     {{"out.iso", ""}, {"out.iso~", source}, {"src.vel", source}},
     0},
    {"older_backup_is_replaced",
     older_backup,
     "src.vel\nout\ni\n" + keep_display + "q" + "quit\nexit\n",
     nullptr,
     {{"out.iso", ""}, {"out.iso~", earlier}, {"src.vel", source}},
     0},
    {"empty_output_needs_no_backup",
     [](const std::string& f) { write_file(at(f, "out.iso"), ""); },
     "src.vel\nout\ni\n" + keep_display + "@q" + "quit\nexit\n",
     nullptr,
     {{"out.iso", source}, {"src.vel", source}},
     0},
    {"backup_name_is_the_source",
     source_as_backup_name,
     "out.iso~\nout\ni\nkexit\n",
     "out.iso~ is the input file: keeping the earlier output there would replace the input file.",
     {{"out.iso", earlier}, {"out.iso~", source}, {"src.vel", source}},
     3},
    {"backup_name_links_to_the_source",
     backup_name_links_to_source,
     "src.vel\nout\ni\nkexit\n",
     "out.iso~ is the input file: keeping the earlier output there would replace the input file.",
     {{"out.iso", earlier}, {"out.iso~", source}, {"src.vel", source}},
     3},
    {"backup_name_is_a_hard_link_of_the_source",
     backup_name_hard_link_of_source,
     "src.vel\nout\ni\nkexit\n",
     "out.iso~ is the input file: keeping the earlier output there would replace the input file.",
     {{"out.iso", earlier}, {"out.iso~", source}, {"src.vel", source}},
     3},
    {"backup_that_cannot_be_made_leaves_the_output_as_it_was",
     backup_name_is_a_folder,
     "src.vel\nout\ni\nkexit\n",
     "The earlier output could not be kept as out.iso~: Is a directory",
     {{"out.iso", earlier}, {"out.iso~", std::nullopt}, {"src.vel", source}},
     3},
    {"output_that_is_the_source_is_refused",
     output_name_of_source,
     "src.vel\nsame\ni\nkexit\n",
     "It is the input file: opening it would empty the input file.",
     {{"same.iso", source}, {"src.vel", source}},
     3},
    {"output_that_cannot_be_created_says_why",
     nothing,
     "src.vel\nno/out\ni\nkexit\n",
     "No such file or directory",
     {{"src.vel", source}},
     3},
    {"fifo_output_without_reader_is_refused_at_once",
     fifo_output,
     "src.vel\npipe\ni\nkexit\n",
     "No such device or address",
     {{"pipe.iso", std::nullopt}, {"src.vel", source}},
     3},
    {"failed_write_is_cut_back_to_whole_tables",
     nothing,
     "src.vel\nout\ni\n" + keep_display + "@@@q" + "quit\nkexit\n",
     "ERROR WRITING OUTPUT FILE out.iso",
     {{"out.iso", source}, {"src.vel", source}},
     3,
     table_and_a_half},
    {"first_write_failing_part_way_leaves_an_empty_output",
     nothing,
     "src.vel\nout\ni\n" + keep_display + "@q" + "quit\nkexit\n",
     "ERROR WRITING OUTPUT FILE out.iso",
     {{"out.iso", ""}, {"src.vel", source}},
     3,
     source.size() / 2},
    {"fifo_source_is_refused_at_once",
     fifo_source,
     "pipe.vel\nout\ni\n" + keep_display + "kexit\n",
     "***ERROR OPENING pipe.vel***",
     {{"out.iso", ""}, {"pipe.vel", std::nullopt}, {"src.vel", source}},
     0},
    {"endless_device_source_is_refused_at_once",
     nothing,
     "/dev/zero\nout\ni\n" + keep_display + "kexit\n",
     "***ERROR OPENING /dev/zero***",
     {{"out.iso", ""}, {"src.vel", source}},
     0},
    {"function_without_label_is_written_so_that_all_read_back",
     unlabelled,
     "src.vel\nout\ni\n0\n\n\n\n\n\n\n@q" + std::string("quit\n") + "out.iso\nback\ni\n" +
         keep_display + "@q" + "quit\nexit\n",
     nullptr,
     {{"back.iso", unlabelled_written},
      {"out.iso", unlabelled_written},
      {"src.vel", unlabelled_source}},
     0},
    {"malformed_number_ends_with_two",
     nothing,
     "src.vel\nout\ni\n\n\n12x\n",
     nullptr,
     {{"out.iso", ""}, {"src.vel", source}},
     2},
    // F4 and W without a move, four times, then Ctrl+Z (no step to take
    // back) and F6: the table as it was. Moved ten rows, the time of the
    // row it was put on survives further rounds.
    {"pick_and_put_down_without_a_move_changes_nothing",
     [](const std::string& f) { source_of(f, off_row_source); },
     "src.vel\nout\ni\n100\n200\n\n\n\n\n\n" + to_first_column + std::string(203, 'P') +
         ">W>W>W>W\x1a@q" + "quit\nexit\n",
     nullptr,
     {{"out.iso", off_row_source}, {"src.vel", off_row_source}},
     0},
    // The pair of CDP 200 at 1990 ms (290 pixels right of CDP 100, row
    // 211): four rounds of F4 and W gave 1985, 1975, 1966, 1956 ms.
    {"pick_and_put_down_on_line1_keeps_1990_ms",
     [](const std::string& f) { source_of(f, line1); },
     "src.vel\nout\ni\n100\n290\n\n\n\n\n\n" + std::string(40, 'L') + std::string(45, 'U') +
         std::string(290, 'M') + std::string(202, 'P') + ">W>W>W>W@q" + "quit\nexit\n",
     nullptr,
     {{"out.iso", line1_first_20}, {"src.vel", line1}},
     0},
    // Window from -.9 ms: the pair at 3 ms (row 10) moved to the top row
    // takes -0.9 ms, written -1 and read back in a second edit as -1 (it
    // read back as 0/0).
    {"negative_time_is_written_and_read_back",
     [](const std::string& f) { source_of(f, near_zero_source); },
     "src.vel\nout\ni\n200\n300\n-.9\n\n\n\n\n" + to_first_column + ">" + std::string(60, 'H') +
         "W@q" + "quit\nout.iso\nback\ni\n200\n300\n-.9\n\n\n\n\n@q" + "quit\nexit\n",
     nullptr,
     {{"back.iso", "200\n-1   1490\n1000   2000\n\n"},
      {"out.iso", "200\n-1   1490\n1000   2000\n\n"},
      {"src.vel", near_zero_source}},
     0},
    {"negative_time_is_written_and_read_back_as_cards",
     [](const std::string& f) { source_of(f, near_zero_source); },
     "src.vel\nout\nd\n200\n300\n-.9\n\n\n\n\n" + to_first_column + ">" + std::string(60, 'H') +
         "W@q" + "quit\nout.def\nback\nd\n200\n300\n-.9\n\n\n\n\n@q" + "quit\nexit\n",
     nullptr,
     {{"back.def", "HANDVEL 200\n-1\t1490\t1000\t2000\n"},
      {"out.def", "HANDVEL 200\n-1\t1490\t1000\t2000\n"},
      {"src.vel", near_zero_source}},
     0},
    // Window from -.5 ms: the top row is -0.5 ms, which rounds to 0 and is
    // written "0" (it was "-0", read back as 0/0).
    {"time_rounding_to_zero_is_written_0",
     [](const std::string& f) { source_of(f, near_zero_source); },
     "src.vel\nout\ni\n200\n300\n-.5\n\n\n\n\n" + to_first_column + ">" + std::string(60, 'H') +
         "W@q" + "quit\nexit\n",
     nullptr,
     {{"out.iso", "200\n0   1490\n1000   2000\n\n"}, {"src.vel", near_zero_source}},
     0},
    {"bare_handvel_line_starts_a_function",
     [](const std::string& f) { source_of(f, bare_card_source); },
     "src.vel\nout\nd\n0\n\n\n\n\n\n\n@q" + std::string("quit\nexit\n"),
     nullptr,
     {{"out.def", bare_card_written}, {"src.vel", bare_card_source}},
     0},
    // F7 on CDP 100, whose one pair is drawn in the middle; F3 there, then
    // F4 at the top left corner: the pair comes back with the values the
    // axes show there (it came at 99999 ms and velocity 99999).
    {"insert_into_an_emptied_function_lands_at_the_cursor",
     [](const std::string& f) { source_of(f, "100\n1000   2500\n\n200\n500   2000\n\n"); },
     "src.vel\nout\ni\n100\n200\n\n\n\n\n\n" + to_first_column + "A" + top_left +
         std::string(274, 'M') + std::string(203, 'P') + "=" + top_left + ">q@q" + "quit\nexit\n",
     nullptr,
     {{"out.iso", "100\n1000   2500\n\n200\n500   2000\n\n"},
      {"src.vel", "100\n1000   2500\n\n200\n500   2000\n\n"}},
     0},
    {"old_mac_line_ends_read_as_lines",
     [](const std::string& f) { source_of(f, mac_source); },
     "src.vel\nout\ni\n" + keep_display + "@q" + "quit\nexit\n",
     nullptr,
     {{"out.iso", mac_written}, {"src.vel", mac_source}},
     0},
    {"end_of_input_after_a_written_edit_is_success",
     nothing,
     "src.vel\nout\ni\n" + keep_display + "@q",
     nullptr,
     {{"out.iso", source}, {"src.vel", source}},
     0},
};

program_run run_case(const fault_case& c, const char* program, const std::string& folder) {
  if (c.file_size_limit == RLIM_INFINITY) return run_program(program, folder, c.script);
  const file_size_limit limit(c.file_size_limit);
  return run_program(program, folder, c.script);
}

class files_faults : public ::testing::TestWithParam<fault_case> {};

TEST_P(files_faults, user_sees_files_hold_exit_status_tells) {
  const fault_case& c = GetParam();
  for (const char* program : {TARNWICK_BIN, TARNWICK186_BIN}) {
    SCOPED_TRACE(program);
    const std::string folder = make_work_folder();
    ASSERT_FALSE(folder.empty());
    const folder_cleanup cleanup{folder};
    write_file(at(folder, "src.vel"), source);
    c.setup(folder);
    const program_run run = run_case(c, program, folder);

    ASSERT_TRUE(run.finished) << "stopped at the deadline";
    EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    if (c.sees != nullptr) {
      EXPECT_NE(run.out.find(std::string("\n") + c.sees + "\n"), std::string::npos) << run.out;
    } else {
      EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;
    }
    std::vector<std::string> names;
    for (const folder_file& file : c.files) names.push_back(file.name);
    EXPECT_EQ(folder_names(folder), names) << "no other file, no temporary left";
    for (const folder_file& file : c.files) {
      if (file.bytes) {
        EXPECT_EQ(read_file(folder + "/" + file.name), *file.bytes) << file.name;
      }
    }
    EXPECT_EQ(run.exit_status, c.exit_status);
  }
}

INSTANTIATE_TEST_SUITE_P(files, files_faults, ::testing::ValuesIn(cases),
                         [](const auto& p) { return std::string(p.param.name); });

// The descriptors held by the programs the printing started, from stand-ins
// that list them on standard error ("== name", then ls -l /proc/self/fd of
// an ls they start, which inherits all but standard output as they hold it,
// then "=="): per listing, the program's name and each number with what it
// leads to.
struct descriptor_listing {
  std::string program;
  std::vector<std::pair<int, std::string>> held;
};

std::vector<descriptor_listing> listings(const std::string& err) {
  std::vector<descriptor_listing> found;
  std::istringstream lines(err);
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("== ", 0) == 0) {
      found.push_back({line.substr(3), {}});
      inside = true;
    } else if (line == "==") {
      inside = false;
    } else if (const std::size_t arrow = line.find(" -> "); inside && arrow != std::string::npos) {
      const std::size_t number = line.rfind(' ', arrow - 1);
      found.back().held.emplace_back(std::stoi(line.substr(number + 1, arrow - number - 1)),
                                     line.substr(arrow + 4));
    }
  }
  return found;
}

std::string target_of(const descriptor_listing& listing, int fd) {
  for (const auto& [number, target] : listing.held)
    if (number == fd) return target;
  return {};
}

// lpstat and lp, started while an output file is open and a temporary print
// stream exists, get neither of them beyond the standard stream they are
// handed (lpstat's answer, lp's page).
TEST(files_faults_printing, programs_started_inherit_no_output_file_and_no_print_stream) {
  for (const char* program : {TARNWICK_BIN, TARNWICK186_BIN}) {
    SCOPED_TRACE(program);
    const std::string folder = make_work_folder();
    ASSERT_FALSE(folder.empty());
    const folder_cleanup cleanup{folder};
    const std::string bin = folder + "/.bin";
    ASSERT_EQ(mkdir(bin.c_str(), 0700), 0);
    const auto stand_in = [&bin](const std::string& name, const std::string& then) {
      write_file(bin + "/" + name, "#!/bin/sh\nPATH=/usr/bin:/bin\n{ echo '== " + name +
                                       "'; ls -l /proc/self/fd; echo '=='; } >&2\n" + then);
      return chmod((bin + "/" + name).c_str(), 0700) == 0;
    };
    ASSERT_TRUE(stand_in("lpstat", "echo 'system default destination: desk'\n"));
    ASSERT_TRUE(stand_in("lp", "cat > /dev/null\n"));
    write_file(at(folder, "src.vel"), source);

    const print_reading::search_path path(bin + ":" + print_reading::start_path);
    const adapter_setting cga("cga");  // the section view prints on CGA
    const program_run run =
        run_program(program, folder, "src.vel\nout\ni\n" + keep_display + "?q" + "quit\nexit\n");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exit_status, 0) << run.err;

    const std::vector<descriptor_listing> found = listings(run.err);
    ASSERT_FALSE(found.empty()) << run.err;
    EXPECT_EQ(found.back().program, "lp") << "the page went to lp: " << run.err;
    const std::string temporary = "(deleted)";  // an unnamed temporary file
    EXPECT_NE(target_of(found.back(), 0).find(temporary), std::string::npos) << "lp reads the page";
    for (const descriptor_listing& listing : found) {
      for (const auto& [fd, target] : listing.held) {
        if (fd <= 2 || target.rfind("/proc/", 0) == 0) continue;  // ls's own folder
        EXPECT_EQ(target.find("out.iso"), std::string::npos) << listing.program << " fd " << fd;
        EXPECT_EQ(target.find(temporary), std::string::npos) << listing.program << " fd " << fd;
      }
    }
  }
}

}  // namespace

namespace {

// Started with its standard output and error closed, the program must not
// let its output file take their numbers, or the console's text would be
// written into the table file. The output file holds the same table as in a
// run with every stream open.
TEST(files_faults_descriptors, closed_standard_streams_never_become_the_output_file) {
  const std::string script = "src.vel\nout\ni\n" + keep_display + "@q" + "quit\nexit\n";
  const std::string normal_folder = make_work_folder();
  ASSERT_FALSE(normal_folder.empty());
  const folder_cleanup normal_cleanup{normal_folder};
  write_file(at(normal_folder, "src.vel"), source);
  const program_run normal = run_program(TARNWICK_BIN, normal_folder, script);
  ASSERT_EQ(normal.exit_status, 0) << normal.err;
  const std::string table = read_file(at(normal_folder, "out.iso"));
  ASSERT_FALSE(table.empty());

  for (const char* closing : {">&- 2>&-", ">&-", "2>&- >/dev/null"}) {
    SCOPED_TRACE(closing);
    const std::string folder = make_work_folder();
    ASSERT_FALSE(folder.empty());
    const folder_cleanup cleanup{folder};
    write_file(at(folder, "src.vel"), source);
    write_file(at(folder, "script"), script);
    const std::string command = "cd '" + folder + "' && '" + TARNWICK_BIN + "' <script " + closing;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read_file(at(folder, "out.iso")), table);
    EXPECT_EQ(read_file(at(folder, "src.vel")), source);
  }
}

}  // namespace

namespace {

// A pass that loads nothing, in a scripted run: the reason goes to standard
// error, one line a pass; standard output holds none of it.
TEST(files_faults_empty_read, a_pass_that_loads_nothing_says_why_on_standard_error_only) {
  struct row {
    const char* name;
    std::string source;
    std::string display;  // the display answers
    std::string line;     // on standard error
  };
  const std::string keep_rest = "\n\n\n\n\n";
  const row empty_reads[] = {
      {"range beside the labels", source, "600\n700\n" + keep_rest,
       "Nothing was loaded from src.vel: no function lies in the CDP range 600 to 700; its labels "
       "run from 1 to 20."},
      {"blank first line", "\n" + source, keep_display,
       "Nothing was loaded from src.vel: its first line is blank, which ends a listing before its "
       "first function."},
      {"comment before the cards", "* line 7\nHANDVEL 100\n0\t1500\n", keep_display,
       "Nothing was loaded from src.vel: no function lies in the CDP range 1 to 500; its labels "
       "are all 0. Line 2 is a HANDVEL card, but a file is read as cards only when its first line "
       "that is not blank is one."},
      {"byte-order mark", "\xEF\xBB\xBFHANDVEL 100\n0\t1500\n", keep_display,
       "Nothing was loaded from src.vel: no function lies in the CDP range 1 to 500; its labels "
       "are all 0. It begins with a byte-order mark, which keeps its first line from being read "
       "as a HANDVEL card."},
  };
  for (const row& c : empty_reads) {
    SCOPED_TRACE(c.name);
    const std::string folder = make_work_folder();
    ASSERT_FALSE(folder.empty());
    const folder_cleanup cleanup{folder};
    write_file(at(folder, "src.vel"), c.source);
    const program_run run = run_program(
        TARNWICK_BIN, folder, "src.vel\nnone\n" + c.display + "\nnone\n" + c.display + "exit\n");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.err, c.line + "\n" + c.line + "\n");
    EXPECT_EQ(run.out.find("Nothing was loaded"), std::string::npos);
    EXPECT_EQ(run.out.find("Press any key"), std::string::npos);
    EXPECT_EQ(folder_names(folder), std::vector<std::string>{"src.vel"});
  }
}

}  // namespace
