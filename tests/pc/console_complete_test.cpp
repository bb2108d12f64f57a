// File-name completion from the entries of a folder.
#include "pc/console_complete.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

class completion : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = "/tmp/tarnwick-complete-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    for (const char* name : {"line1.vel", "line2.vel", "lonely.iso", ".hidden.vel"})
      std::ofstream(folder + "/" + name) << "x";
    mkdir((folder + "/velocities").c_str(), 0700);
    std::ofstream(folder + "/velocities/north.vel") << "x";
  }
  std::string folder;
};

TEST_F(completion, a_single_match_is_completed_and_a_folder_gets_a_slash) {
  EXPECT_EQ(complete_file_name(folder + "/lo").insert, "nely.iso");
  EXPECT_EQ(complete_file_name(folder + "/ve").insert, "locities/");
  EXPECT_EQ(complete_file_name(folder + "/velocities/").insert, "north.vel");
  EXPECT_EQ(complete_file_name(folder + "/.h").insert, "idden.vel");
}

TEST_F(completion, several_matches_give_their_common_beginning_then_the_list) {
  file_completion common = complete_file_name(folder + "/l");
  EXPECT_EQ(common.insert, "");  // line1.vel, line2.vel and lonely.iso share only "l"
  EXPECT_EQ(common.candidates, (std::vector<std::string>{"line1.vel", "line2.vel", "lonely.iso"}));
  file_completion lines = complete_file_name(folder + "/li");
  EXPECT_EQ(lines.insert, "ne");
  EXPECT_TRUE(lines.candidates.empty());
}

TEST_F(completion, nothing_fits) {
  file_completion none = complete_file_name(folder + "/zz");
  EXPECT_EQ(none.insert, "");
  EXPECT_TRUE(none.candidates.empty());
  EXPECT_TRUE(complete_file_name(folder + "/no-such-folder/a").candidates.empty());
}

// The common beginning of more matches than are listed is that of all of
// them, whatever order the folder gives its entries in: several folders of
// many "ab" names and one "ac" name, so that in some of them the "ac" name
// comes after the listed ones.
TEST(completion_of_many, the_common_beginning_counts_every_match) {
  std::string pattern = "/tmp/tarnwick-complete-many-XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string top = pattern;
  for (int f = 0; f < 5; ++f) {
    const std::string folder = top + "/" + std::to_string(f);
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    for (std::size_t k = 0; k < 4 * completion_candidate_limit; ++k)
      std::ofstream(folder + "/ab" + std::to_string(1000 + k)) << "x";
    std::ofstream(folder + "/ac" + std::to_string(f)) << "x";
    file_completion many = complete_file_name(folder + "/a");
    EXPECT_EQ(many.insert, "") << folder;
    EXPECT_EQ(many.candidates.size(), completion_candidate_limit) << folder;
    EXPECT_EQ(complete_file_name(folder + "/ab").insert, "1") << folder;
  }
  EXPECT_EQ(std::system(("rm -rf '" + top + "'").c_str()), 0);
}

// Names as a listing shows them: nothing a terminal would act on is left
// raw, and different names never look the same.
TEST(escaped_names, control_characters_backslashes_and_high_bytes_are_escaped) {
  struct shown_as {
    std::string name, shown;
  };
  const std::vector<shown_as> cases = {
      {"line1.vel", "line1.vel"},
      {"my file.vel", "my file.vel"},
      {"evil\x1b]0;title\x07.vel", "evil\\033]0;title\\a.vel"},
      {"cr\rlf\ntab\tv\vf\fb\b", "cr\\rlf\\ntab\\tv\\vf\\fb\\b"},
      {"a\\033", "a\\\\033"},  // a real backslash: not the same as ESC
      {std::string("nul\0x", 5), "nul\\000x"},
      {"del\x7f", "del\\177"},
      {"\x01\x1f", "\\001\\037"},
      {"caf\xc3\xa9 \x9b", "caf\\303\\251 \\233"},
  };
  for (const shown_as& c : cases) EXPECT_EQ(escaped_name(c.name), c.shown) << c.shown;
}

}  // namespace
