// The output file on disk: what is kept as name~ before it is emptied, and
// a write that stopped part way cut back to the length before it.
#include "output/output_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "file_size_limit.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class OutputFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tarnwick_output_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    source = dir + "/src.vel";
    put(source, "100\n0   1500\n\n");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Keeps what name holds, then opens it emptied, as an edit does.
  bool keep_and_open(const std::string& name) {
    char reason[output_reason_capacity] = {};
    std::FILE* out = open_output_file(name.c_str(), source.c_str(), reason, sizeof reason);
    if (out == nullptr) return false;
    const bool closed = std::fclose(out) == 0;
    return closed;
  }

  std::string dir, source;
};

// The copy follows links to the content, and the links stay as they were.
TEST_F(OutputFile, EarlierContentIsKeptWhateverTheNameLeadsTo) {
  const std::string out = dir + "/out.iso", target = dir + "/target.iso", other = dir + "/other";
  const struct {
    const char* kind;
    void (*make)(const std::string& out, const std::string& target, const std::string& other);
  } cases[] = {
      {"plain file",
       [](const std::string& o, const std::string&, const std::string&) { put(o, "earlier\n"); }},
      {"symbolic link to a file",
       [](const std::string& o, const std::string& t, const std::string&) {
         put(t, "earlier\n");
         ASSERT_EQ(symlink(t.c_str(), o.c_str()), 0);
       }},
      {"hard link of a file",
       [](const std::string& o, const std::string& t, const std::string&) {
         put(t, "earlier\n");
         ASSERT_EQ(link(t.c_str(), o.c_str()), 0);
       }},
      {"name~ a link to another file",
       [](const std::string& o, const std::string&, const std::string& x) {
         put(o, "earlier\n");
         put(x, "someone's\n");
         ASSERT_EQ(symlink(x.c_str(), (o + "~").c_str()), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    for (const std::string& name : {out, out + "~", target, other}) unlink(name.c_str());
    c.make(out, target, other);
    const bool was_link = fs::is_symlink(out);
    ASSERT_TRUE(keep_and_open(out));
    EXPECT_EQ(contents(out + "~"), "earlier\n");
    EXPECT_FALSE(fs::is_symlink(out + "~")) << "the copy is a file of its own";
    EXPECT_EQ(contents(out), "") << "emptied";
    EXPECT_EQ(fs::is_symlink(out), was_link);
    if (fs::exists(other)) {
      EXPECT_EQ(contents(other), "someone's\n");
    }
  }
}

TEST_F(OutputFile, KeptCopyHasTheOutputsPermissions) {
  const std::string out = dir + "/out.iso";
  put(out, "earlier\n");
  ASSERT_EQ(chmod(out.c_str(), 0640), 0);
  ASSERT_TRUE(keep_and_open(out));
  struct stat info {};
  ASSERT_EQ(stat((out + "~").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(OutputFile, NothingIsKeptWhenThereIsNothingToKeep) {
  const std::string missing = dir + "/missing.iso", empty = dir + "/empty.iso";
  put(empty, "");
  for (const std::string& name : {missing, empty}) {
    ASSERT_TRUE(keep_and_open(name)) << name;
    EXPECT_FALSE(fs::exists(name + "~")) << name;
  }
  char reason[output_reason_capacity] = {};
  EXPECT_TRUE(keep_earlier_output("/dev/null", source.c_str(), reason, sizeof reason));
  EXPECT_FALSE(fs::exists("/dev/null~"));
}

// An output that cannot be opened for writing (here a program file that
// is running, which even root cannot write) is refused before anything is
// copied: the older name~ keeps its content and the output is unchanged.
TEST_F(OutputFile, RefusedOutputChangesNoFile) {
  const std::string out = dir + "/out.iso";
  fs::copy_file("/bin/sleep", out);
  put(out + "~", "OLD\n");
  const std::string program = contents(out);
  pid_t child = -1;
  char seconds[] = "30";
  char* argv[] = {seconds, seconds, nullptr};
  ASSERT_EQ(posix_spawn(&child, out.c_str(), nullptr, nullptr, argv, environ), 0);
  char reason[output_reason_capacity] = {};
  std::FILE* file = open_output_file(out.c_str(), source.c_str(), reason, sizeof reason);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(file, nullptr);
  if (file != nullptr) std::fclose(file);
  EXPECT_STREQ(reason, "Text file busy");
  EXPECT_EQ(contents(out + "~"), "OLD\n");
  EXPECT_EQ(contents(out), program);
}

// The torn bytes on disk and those still buffered both go; the stream is
// usable again and goes on at the cut, leaving no hole.
TEST_F(OutputFile, WriteThatStopsPartWayIsCutBackToItsStart) {
  const std::string out = dir + "/out.iso";
  char reason[output_reason_capacity] = {};
  std::FILE* file = open_output_file(out.c_str(), source.c_str(), reason, sizeof reason);
  ASSERT_NE(file, nullptr) << reason;
  std::fputs("whole table\n", file);
  const off_t before = output_length(file);
  EXPECT_EQ(before, 12);
  {
    const file_size_limit limit(5000);
    const std::string big(12000, 'x');
    std::fputs(big.c_str(), file);
    std::fputs("buffered tail", file);
    EXPECT_NE(std::fflush(file), 0);
    EXPECT_GT(fs::file_size(out), 12u) << "part of it reached the disk";
    cut_back_output(file, before);
  }
  EXPECT_EQ(std::ferror(file), 0);
  std::fputs("next table\n", file);
  ASSERT_EQ(std::fclose(file), 0);
  EXPECT_EQ(contents(out), "whole table\nnext table\n");
}

}  // namespace
