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

}  // namespace
