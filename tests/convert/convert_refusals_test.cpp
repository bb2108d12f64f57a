// Inputs the converter refuses, command lines it does not take, and
// outputs it never half writes.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "convert/run_convert.h"

namespace {

// Runs the converter on bad data, wrong command lines and awkward outputs, and checks the exit
// status with part of the message. Both tables hold refusal rows: args and input go to
// run_convert, then the exit status must equal status and standard error must contain told. Status
// 4 stands for data that cannot be converted, 2 for the command line and 3 for files. The output
// tests work in a scratch folder and look at what a run leaves on disk.
struct refusal {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  int status;
  std::string told;  // part of standard error
};

// Builds the 3600 bytes that open a SEG-Y file: a text header of 3200 bytes, padded with the
// EBCDIC space 0x40, then a binary header of 400 bytes, all zero here.
std::string ebcdic_header() {
  std::string header = "\xC3\x40\xF1\x40\xC3\xD3\xC9\xC5\xD5\xE3";  // "C 1 CLIENT"
  header.resize(3200, '\x40');
  return header + std::string(400, '\0');
}

TEST(ConvertRefusals, BadInputsAreToldWithFileAndLine) {
  // An input that holds NUL bytes is built with an explicit length, since a string made from a
  // plain literal would end at the first NUL.
  const refusal cases[] = {
      {"short cdp list",
       {format_fixture("short_list.par")},
       "",
       4,
       "short_list.par:1: CDP 300 of the cdp= list has no tnmo= and vnmo="},
      {"uneven lists",
       {format_fixture("uneven.par")},
       "",
       4,
       "uneven.par:5: CDP 200: tnmo= holds 3 values (line 4), vnmo= 2 (line 5)"},
      {"51 pairs",
       {format_fixture("fifty_one.vel")},
       "",
       4,
       "fifty_one.vel:1: CDP 700: 51 pairs; a function holds at most 50"},
      {"51 pairs as cards",
       {"--to", "su"},
       "HANDVEL 9\n" +
           [] {
             // Gives times 0, 10 and so on to 500, which is 51 pairs, one more than a function may
             // hold.
             std::string v;
             for (int i = 0; i < 51; ++i) v += std::to_string(i * 10) + " 1500\n";
             return v;
           }(),
       4,
       "-:1: CDP 9: 51 pairs"},
      {"51 rows",
       {},
       [] {
         std::string v;
         for (int i = 0; i < 51; ++i) v += "5," + std::to_string(i * 10) + ",1500\n";
         return v;
       }(),
       4,
       "-:1: CDP 5: 51 pairs"},
      {"row not a number",
       {format_fixture("bad_row.csv")},
       "",
       4,
       "bad_row.csv:3: velocity \"abc\" is not a number"},
      {"NUL bytes", {}, std::string("100\0\0\0", 6), 4, "it looks like a binary file"},
      {"random bytes", {}, "\x01\x02\x03\xff\xfe\x80\x81\x82\n", 4, "it looks like a binary file"},
      {"SEG-Y", {}, ebcdic_header(), 4, "it looks like a SEG-Y file"},
      {"empty", {}, "", 4, "it looks like an empty file: it is empty"},
      {"blank lines only", {}, "\n  \n\t\n", 4, "only blank lines"},
      {"huge time", {}, "cdp,time,velocity\n1,1e400,1500\n", 4, "-:2: time \"1e400\""},
      {"time beyond 9999999", {}, "1 99999999 1500\n", 4, "-:1: time \"99999999\" is beyond"},
      {"seconds beyond", {}, "cdp=1\ntnmo=10000\nvnmo=1500\n", 4, "-:2: CDP 1: tnmo= value"},
      {"line of a megabyte",
       {},
       "1,0,1500\n1," + std::string(1 << 20, '5') + ",1\n",
       4,
       "-:2: a line longer than 256 characters"},
      {"truncated par",
       {},
       "cdp=1,2\ntnmo=0,1\nvnmo=1500,1600\ntnmo=0,1\nvnmo=15",
       4,
       "-:5: CDP 2: tnmo= holds 2 values (line 4), vnmo= 1 (line 5)"},
      {"par with NUL",
       {},
       std::string("cdp=1\ntnmo=0\0\nvnmo=1\n", 20),
       4,
       "-:2: CDP 1: tnmo= value"},
      {"table then par", {}, "1,0,1500\ncdp=2\n", 4, "-:2: "},
      {"tnmo first", {}, "tnmo=0,1\nvnmo=1500,1600\n", 4, "-:1: tnmo= comes before the cdp= list"},
      {"two cdp lists", {}, "cdp=1\ncdp=2\n", 4, "-:2: a second cdp= list"},
      {"header of two", {"--from", "columns"}, "cdp,time\n", 4, "-:1: a header of 2 columns"},
      {"label not a number to su",
       {"--to", "su"},
       "A12\n0 1500\n\n",
       4,
       "-:1: CDP label 'A12' is not a CDP number"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after one fails, and the name tells
  // which it was.
  for (const refusal& c : cases) {
    convert_run run = run_convert(c.args, c.input);
    EXPECT_EQ(run.exit_status, c.status) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.told), std::string::npos) << c.name << ": " << run.err;
  }
}

TEST(ConvertRefusals, UsageErrorsAndUnreadableInputs) {
  // The rows with status 2 must fail on the command line alone: "a" and "b" are refused as two
  // inputs, not as files that cannot be read, which would give 3.
  const refusal cases[] = {
      {"unknown option", {"--frobnicate"}, "", 2, "unknown option '--frobnicate'"},
      {"unknown format", {"--to", "segy"}, "", 2, "--to takes iso, define, su or columns"},
      {"missing value", {"--from"}, "", 2, "--from needs a value"},
      {"bad range", {"--cdp", "100"}, "", 2, "--cdp takes FIRST:LAST"},
      {"check with -o", {"--check", "-o", "x"}, "", 2, "--check writes no table"},
      {"two inputs", {"a", "b"}, "", 2, "a conversion reads one INPUT"},
      {"missing input", {"/nonexistent/line.vel"}, "", 3, "cannot read /nonexistent/line.vel"},
      {"folder input", {"/tmp"}, "", 3, "cannot read /tmp: it is a folder"},
      {"output folder missing",
       {"-o", "/nonexistent/out.iso", format_fixture("line.vel")},
       "",
       3,
       "cannot write /nonexistent/out.iso"},
  };
  for (const refusal& c : cases) {
    convert_run run = run_convert(c.args, c.input);
    EXPECT_EQ(run.exit_status, c.status) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.told), std::string::npos) << c.name << ": " << run.err;
    // Only a wrong command line has to point to the help; the rows with status 3 are not checked
    // for it.
    if (c.status == 2) {
      EXPECT_NE(run.err.find("Try 'tarnwick-convert --help'"), std::string::npos) << c.name;
    }
  }
}

TEST(ConvertRefusals, HelpAndVersion) {
  convert_run help = run_convert({"--help"});
  EXPECT_EQ(help.exit_status, 0);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // text begins with this prefix.
  EXPECT_EQ(help.out.rfind("Usage: tarnwick-convert [--from FORMAT]", 0), 0u) << help.out;
  convert_run version = run_convert({"--version"});
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.out.rfind("tarnwick-convert (Tarnwick) ", 0), 0u) << version.out;
}

// Every name in the folder, hidden ones too, without . and ..
std::vector<std::string> folder_files(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  // A folder that cannot be opened gives an empty list, so a comparison with an expected name
  // fails instead of passing.
  if (dir == nullptr) return names;
  while (const dirent* entry = readdir(dir)) {
    // The name is copied because the next readdir may overwrite the entry.
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return names;
}

TEST(ConvertRefusals, OutputAppearsWholeOrNotAtAll) {
  const scratch_folder scratch;
  const std::string& folder = scratch.path;
  const std::string out = folder + "/out.su";
  write_whole(out, "older\n");
  // Sets the mode explicitly, as the one a new file gets depends on the umask; the check after the
  // second run needs a known value.
  chmod(out.c_str(), 0640);
  // A failing conversion leaves the older output as it was, and no file beside it.
  convert_run failing = run_convert({"--to", "su", "-o", out, format_fixture("uneven.par")});
  EXPECT_EQ(failing.exit_status, 4);
  EXPECT_EQ(read_whole(out), "older\n");
  // The listing includes hidden names, so a temporary file left behind under any name in this
  // folder would show here.
  EXPECT_EQ(folder_files(folder), std::vector<std::string>{"out.su"});
  // A sound one replaces it whole, keeping its mode.
  convert_run sound = run_convert({"--to", "su", "-o", out, format_fixture("line.vel")});
  EXPECT_EQ(sound.exit_status, 0) << sound.err;
  EXPECT_EQ(read_whole(out).rfind("cdp=100,200,300\n", 0), 0u);
  struct stat info {};
  ASSERT_EQ(stat(out.c_str(), &info), 0);
  // The mask drops the file type bits: a regular file with this mode has st_mode 0100640, which
  // leaves 0640.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(sound.out, "");
  EXPECT_EQ(folder_files(folder), std::vector<std::string>{"out.su"});
}

// A link is followed and stays a link; a FIFO is written in place, never
// replaced by a file.
TEST(ConvertRefusals, OutputThroughALinkOrIntoAFifo) {
  const scratch_folder scratch;
  const std::string& folder = scratch.path;
  const std::string target = folder + "/target.iso", link = folder + "/link.iso";
  write_whole(target, "older\n");
  // The relative target is resolved from the link's own folder, not from the folder the converter
  // runs in.
  ASSERT_EQ(symlink("target.iso", link.c_str()), 0);
  convert_run linked = run_convert({"-o", link, format_fixture("line.def")});
  EXPECT_EQ(linked.exit_status, 0) << linked.err;
  struct stat info {};
  // lstat describes the link itself; stat would follow it and report a regular file even where the
  // link had survived.
  ASSERT_EQ(lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(read_whole(target), read_whole(format_fixture("line.vel")));

  const std::string fifo = folder + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The reading end must be open before the run, or the converter's open for writing would wait
  // for a reader. O_NONBLOCK lets this open return at once although no writer exists yet.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  convert_run piped = run_convert({"-o", fifo, format_fixture("line.def")});
  EXPECT_EQ(piped.exit_status, 0) << piped.err;
  char bytes[4096];
  // The bytes stay in the FIFO after the converter exits because reader is still open. One read
  // into 4096 bytes is enough only while the listing is no longer than that.
  const ssize_t n = read(reader, bytes, sizeof bytes);
  close(reader);
  // A failed read returns -1, which would become a huge length if cast; it counts as no bytes
  // instead.
  EXPECT_EQ(std::string(bytes, n > 0 ? static_cast<std::size_t>(n) : 0),
            read_whole(format_fixture("line.vel")));
  ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(ConvertRefusals, InputIsNeverTheOutput) {
  const scratch_folder scratch;
  const std::string& folder = scratch.path;
  const std::string input = folder + "/line.vel";
  const std::string listing = read_whole(format_fixture("line.vel"));
  // Works on a copy, so a converter that did overwrite its input would not damage the fixture.
  write_whole(input, listing);
  ASSERT_EQ(symlink(input.c_str(), (folder + "/link.vel").c_str()), 0);
  // The input is named once directly and once through a link, so comparing the two path texts
  // would not be enough to refuse both.
  for (const std::string& output : {input, folder + "/link.vel"}) {
    convert_run run = run_convert({"--to", "define", "-o", output, input});
    EXPECT_EQ(run.exit_status, 3);
    EXPECT_NE(run.err.find("the output is never the input"), std::string::npos) << run.err;
    EXPECT_EQ(read_whole(input), listing);
  }
}

}  // namespace
