// The file setup dialog through a scripted console: its exact screen and
// prompts, the statuses, the limits and the extension rules.
#include "app/file_setup_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "locale_for_test.h"
#include "pc/test_hooks.h"

namespace {

// Clear sequence, (80 - 17) / 2 + 1 = 32 spaces, title, three line feeds.
const std::string screen = "\x1b[2J" + std::string(32, ' ') + "Tarnwick Pgm V0.2\n\n\n";

// The console does not echo scripted answers into the captured output, so one prompt follows the
// last directly and the leading line feed here is the prompt's own.
std::string source_prompt(const std::string& current) {
  return "\nSource file [" + current + "]: ";
}
std::string output_prompt(const std::string& current) {
  return "\nOutput file (\"none\" for no output) [" + current + "]: ";
}
std::string format_prompt(char current) {
  return std::string("\nOutput file format: i(so) or d(isco define) [") + current + "]: ";
}

// One run of the dialog on fresh settings. A field that the dialog did not reach keeps its
// starting value, "exit" for both names and 'i' for the format.
struct dialog_case {
  const char* name;
  std::string script;
  status_code status;
  std::string source, output;
  char format;
  int prompts;  // 1 source, 2 and output, 3 and format
};

// GoogleTest takes only letters, digits and underscores in these names and wants them unique
// within the suite, so each row's name must hold to that.
std::string case_name(const ::testing::TestParamInfo<dialog_case>& param_info) {
  return param_info.param.name;
}

class file_setup : public ::testing::TestWithParam<dialog_case> {};

TEST_P(file_setup, first_cycle) {
  const dialog_case& c = GetParam();
  console_install_script(c.script);
  run_settings settings;
  EXPECT_EQ(file_setup_dialog(settings), c.status);
  EXPECT_EQ(std::string(settings.source_file.data()), c.source);
  EXPECT_EQ(std::string(settings.output_file.data()), c.output);
  EXPECT_EQ(settings.output_format, c.format);
  // Fresh settings hold "exit" as both names, which is why the brackets show it and why a bare
  // Enter ends the program.
  std::string expected = screen + source_prompt("exit");
  // The whole output is compared, so a row with fewer prompts also proves that the later ones were
  // not printed.
  if (c.prompts >= 2) expected += output_prompt("exit");
  if (c.prompts >= 3) expected += format_prompt('i');
  EXPECT_EQ(console_captured_output(), expected);
}

// Enter takes the value in brackets. The extension is added only once the format is answered:
// "out" with D becomes "out.def", while input ending at the format prompt leaves a bare "out". The
// word none, in any case, skips the format prompt and gets no extension.
INSTANTIATE_TEST_SUITE_P(
    cases, file_setup,
    ::testing::Values(
        dialog_case{"enter_at_source", "\n", status_exit, "exit", "exit", 'i', 1},
        dialog_case{"exit_in_capitals", "EXIT\n", status_exit, "exit", "exit", 'i', 1},
        dialog_case{"quit_at_source", "  Quit\n", status_quit, "exit", "exit", 'i', 1},
        dialog_case{"end_of_input_at_source", "", status_exit, "exit", "exit", 'i', 1},
        dialog_case{"enter_at_output", "a.vel\n\n", status_exit, "a.vel", "exit", 'i', 2},
        dialog_case{"quit_at_output", "a.vel\nquit\n", status_quit, "a.vel", "exit", 'i', 2},
        dialog_case{"end_of_input_at_output", "a.vel\n", status_exit, "a.vel", "exit", 'i', 2},
        dialog_case{"none_any_case", "a.vel\nNoNe\n", status_go_on, "a.vel", "NoNe", 'i', 2},
        dialog_case{"format_d", "a.vel\nout\nD\n", status_go_on, "a.vel", "out.def", 'd', 3},
        dialog_case{"format_other", "a.vel\nout\nx\n", status_go_on, "a.vel", "out.iso", 'i', 3},
        dialog_case{"format_kept", "a.vel\nout\n\n", status_go_on, "a.vel", "out.iso", 'i', 3},
        dialog_case{"first_letter_only", "a.vel\nout\n  disco\n", status_go_on, "a.vel", "out.def",
                    'd', 3},
        dialog_case{"extension_always_added", "a.vel\nout.iso\n\n", status_go_on, "a.vel",
                    "out.iso.iso", 'i', 3},
        dialog_case{"names_as_typed", "  My File.vel \nOut \ni\n", status_go_on, "My File.vel ",
                    "Out .iso", 'i', 3},
        dialog_case{"end_of_input_at_format", "a.vel\nout\n", status_exit, "a.vel", "out", 'i', 3}),
    case_name);

// The output name is cut 4 characters shorter to leave room for the extension: 76 + 4 = 80. The
// characters cut off are dropped; were they left in the input, they would answer the next prompt.
TEST(file_setup_limits, names_are_cut_to_80_and_76_characters) {
  std::string long_name(100, 'n');
  console_install_script(long_name + "\n" + long_name + "\nd\n");
  run_settings settings;
  EXPECT_EQ(file_setup_dialog(settings), status_go_on);
  EXPECT_EQ(std::string(settings.source_file.data()), std::string(80, 'n'));
  EXPECT_EQ(std::string(settings.output_file.data()), std::string(76, 'n') + ".def");
}

// One settings object goes through three dialogs, so each starts from the answers of the one
// before.
TEST(file_setup_cycles, later_cycle_shows_previous_answers_and_keeps_the_extension) {
  run_settings settings;
  console_install_script("line1.vel\nout\nd\n");
  ASSERT_EQ(file_setup_dialog(settings), status_go_on);

  // Installing a script also starts the captured output afresh: the comparison below holds this
  // dialog's text alone. Enter at the output prompt keeps "out.def" as it is, with no format
  // prompt and no second extension.
  console_install_script("\n\n");
  EXPECT_EQ(file_setup_dialog(settings), status_go_on);
  EXPECT_EQ(std::string(settings.output_file.data()), "out.def");
  EXPECT_EQ(console_captured_output(),
            screen + source_prompt("line1.vel") + output_prompt("out.def"));

  // A new output name takes the format shown as default: the one chosen before.
  console_install_script("\nout2\n\n");
  // Only a newly typed name brings the format prompt back; Enter there keeps 'd', so "out2"
  // becomes "out2.def".
  EXPECT_EQ(file_setup_dialog(settings), status_go_on);
  EXPECT_EQ(std::string(settings.output_file.data()), "out2.def");
  EXPECT_EQ(console_captured_output(),
            screen + source_prompt("line1.vel") + output_prompt("out.def") + format_prompt('d'));
}

// The stop word is not stored over an earlier source name, so "line1.vel" is still there
// afterwards.
TEST(file_setup_cycles, exit_typed_as_a_source_name_ends_the_program) {
  run_settings settings;
  console_install_script("line1.vel\nnone\n");
  ASSERT_EQ(file_setup_dialog(settings), status_go_on);
  console_install_script("eXit\n");
  EXPECT_EQ(file_setup_dialog(settings), status_exit);
  EXPECT_EQ(std::string(settings.source_file.data()), "line1.vel");
}

}  // namespace

// ---- Names in the user's locale and home folders ----

namespace {

TEST(file_setup_limits, a_cut_never_splits_a_character_of_the_locale) {
  ctype_locale utf8;
  if (!utf8.active()) GTEST_SKIP() << "no C.UTF-8 locale";
  // 79 + 2 bytes: the accented letter would pass the 80-byte field, and
  // 75 + 2 the 76 bytes before the extension.
  const std::string source = std::string(79, 's') + "\xC3\xA9",
                    output = std::string(75, 'o') + "\xC3\xA9";
  // Both bytes of the letter go: 79 + 2 = 81 passes 80 and leaves 79, and 75 + 2 = 77 passes 76
  // and leaves 75 before ".def".
  console_install_script(source + "\n" + output + "\nd\n");
  run_settings settings;
  EXPECT_EQ(file_setup_dialog(settings), status_go_on);
  EXPECT_EQ(std::string(settings.source_file.data()), std::string(79, 's'));
  EXPECT_EQ(std::string(settings.output_file.data()), std::string(75, 'o') + ".def");
  // Whole characters up to the limit stay.
  console_install_script(std::string(78, 's') + "\xC3\xA9\xC3\xA9\n" + "none\n");
  // The first accented letter ends exactly at byte 80 and stays; the second would end at 82 and is
  // dropped whole.
  EXPECT_EQ(file_setup_dialog(settings), status_go_on);
  EXPECT_EQ(std::string(settings.source_file.data()), std::string(78, 's') + "\xC3\xA9");
}

// The checks here are EXPECT, not ASSERT, so that a failure still reaches the lines that restore
// HOME.
TEST(file_setup_home, a_leading_tilde_is_the_home_folder_when_it_fits) {
  const char* saved = std::getenv("HOME");
  // Copied before the first setenv, which may invalidate the text that getenv pointed to.
  const std::string old_home = saved != nullptr ? saved : "";
  setenv("HOME", "/home/tester", 1);
  run_settings settings;
  console_install_script("~/line1.vel\n~/out\ni\n");
  EXPECT_EQ(file_setup_dialog(settings), status_go_on);
  EXPECT_EQ(std::string(settings.source_file.data()), "/home/tester/line1.vel");
  EXPECT_EQ(std::string(settings.output_file.data()), "/home/tester/out.iso");
  // Not at the start, or an expansion past the limit: kept as typed.
  const std::string deep = "/" + std::string(75, 'h');
  // This home folder has 76 characters, so "~/out" would grow to 76 + 4 = 80, past the 76 allowed
  // for an output name. The tilde stays and the extension is still added.
  setenv("HOME", deep.c_str(), 1);
  console_install_script("a~/b.vel\n~/out\ni\n");
  EXPECT_EQ(file_setup_dialog(settings), status_go_on);
  EXPECT_EQ(std::string(settings.source_file.data()), "a~/b.vel");
  EXPECT_EQ(std::string(settings.output_file.data()), "~/out.iso");
  // Later tests in this process see the same environment. A HOME that was unset is removed again
  // rather than left empty.
  if (saved != nullptr)
    setenv("HOME", old_home.c_str(), 1);
  else
    unsetenv("HOME");
}

}  // namespace
