// The program's arguments: each option, the source file, and what counts as
// a usage error.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds argument lists to the parser and compares the action, the source and the culprit it gives
// back. One parameterised test runs once for each row of the table below, and a row states all
// three results, so a text that should stay empty is checked too. A separate test covers the
// program's own name.
struct argument_case {
  std::vector<const char*> argv;
  command_action action;
  std::string source;   // for command_action::run
  std::string culprit;  // for command_action::usage_error
};

class command_line_parse : public ::testing::TestWithParam<argument_case> {};

TEST_P(command_line_parse, gives_the_action_and_its_argument) {
  const argument_case& c = GetParam();
  // The vector holds no null after its last argument, unlike the argv of main, so the parser has
  // to stop by the count.
  command_line line = parse_command_line(static_cast<int>(c.argv.size()), c.argv.data());
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(std::string(line.source), c.source);
  EXPECT_EQ(std::string(line.culprit), c.culprit);
}

// A name of 80 characters is accepted and one of 81 is a usage error. Both strings live at
// namespace scope because the rows keep their c_str() pointers.
const std::string name_80(80, 'n'), name_81(81, 'n');

// Options match whole words, so --helps and -hV are refused, while after -- even --help is a
// source. A source read before the deciding argument is kept: a.vel stays with --help, and a stays
// when b is the culprit.
INSTANTIATE_TEST_SUITE_P(
    arguments, command_line_parse,
    ::testing::Values(
        argument_case{{"tarnwick"}, command_action::run, "", ""},
        argument_case{{"tarnwick", "line1.vel"}, command_action::run, "line1.vel", ""},
        argument_case{{"tarnwick", "-"}, command_action::run, "-", ""},
        argument_case{{"tarnwick", "--", "-odd.vel"}, command_action::run, "-odd.vel", ""},
        argument_case{{"tarnwick", name_80.c_str()}, command_action::run, name_80, ""},
        argument_case{{"tarnwick", "--help"}, command_action::help, "", ""},
        argument_case{{"tarnwick", "-h"}, command_action::help, "", ""},
        argument_case{{"tarnwick", "a.vel", "--help"}, command_action::help, "a.vel", ""},
        argument_case{{"tarnwick", "--version"}, command_action::version, "", ""},
        argument_case{{"tarnwick", "-V"}, command_action::version, "", ""},
        argument_case{{"tarnwick", "--helps"}, command_action::usage_error, "", "--helps"},
        argument_case{{"tarnwick", "-v"}, command_action::usage_error, "", "-v"},
        argument_case{{"tarnwick", "-hV"}, command_action::usage_error, "", "-hV"},
        argument_case{{"tarnwick", "a", "b"}, command_action::usage_error, "a", "b"},
        argument_case{{"tarnwick", "--", "--help"}, command_action::run, "--help", ""},
        argument_case{{"tarnwick", ""}, command_action::usage_error, "", ""},
        argument_case{{"tarnwick", name_81.c_str()}, command_action::usage_error, "", name_81}));

TEST(command_line_name, is_the_started_name_without_its_folders) {
  const char* from_path[] = {"/usr/bin/tarnwick186"};
  EXPECT_EQ(parse_command_line(1, from_path).program, "tarnwick186");
  // With a count of 0 there is no started name to cut, and the plain name is expected instead.
  const char* none[] = {nullptr};
  EXPECT_EQ(parse_command_line(0, none).program, "tarnwick");
}

}  // namespace
