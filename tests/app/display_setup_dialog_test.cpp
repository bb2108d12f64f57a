// The display setup dialog through a scripted console: its exact screen,
// the seven prompts with their defaults, stored answers and statuses.
#include "app/display_setup_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pc/test_hooks.h"

namespace {

// Runs the dialog on scripted keys and compares its whole output with text built from the same
// pieces: the screen head, then as many prompts as should have been asked. A test prepares
// settings, installs a script, runs the dialog and only then looks at the output and the stored
// values. Since the comparison is exact, one prompt too many, a changed space or a wrong default
// fails it.
std::string screen(const std::string& source, const std::string& output) {
  return "\x1b[2J" + std::string(23, ' ') + "Tarnwick Pgm V0.2" +
         "\n\ninput file in use:  " + source + "\n" + "output file in use: " + output + "\n\n";
}

// The seven prompts with the given current values, in order.
std::vector<std::string> prompts(const std::vector<std::string>& current) {
  // These must match the dialog to the character: the ending time has no space before its bracket,
  // while the others have one.
  const char* texts[] = {"First CDP to display [",           "Last CDP to display [",
                         "Starting time value to display [", "Ending time value to display[",
                         "Starting iso-line velocity [",     "Ending iso-line velocity [",
                         "Iso-line velocity increment ["};
  std::vector<std::string> result;
  for (std::size_t i = 0; i < 7; ++i)
    result.push_back(std::string("\n") + texts[i] + current[i] + "]: ");
  return result;
}

// What untouched settings show, in prompt order. The times are held as -1.0f but shown without
// decimals.
const std::vector<std::string> first_pass = {"1", "500", "-1", "-1", "0", "20000", "1000"};

// The count includes the question that stopped the dialog: a quit at the fifth needs 5, not 4.
std::string screen_with_prompts(const std::vector<std::string>& current, std::size_t count) {
  std::string text = screen("line1.vel", "out.iso");
  std::vector<std::string> all = prompts(current);
  for (std::size_t i = 0; i < count; ++i) text += all[i];
  return text;
}

run_settings settings_with_files() {
  run_settings settings;
  set_text(settings.source_file, "line1.vel");
  set_text(settings.output_file, "out.iso");
  return settings;
}

TEST(display_setup, enter_keeps_every_default) {
  run_settings settings = settings_with_files();
  console_install_script("\n\n\n\n\n\n\n");
  EXPECT_EQ(display_setup_dialog(settings), status_go_on);
  EXPECT_EQ(console_captured_output(), screen_with_prompts(first_pass, 7));
  EXPECT_STREQ(settings.first_cdp.data(), "1");
  EXPECT_STREQ(settings.last_cdp.data(), "500");
  EXPECT_EQ(settings.time_start, -1.0f);
  EXPECT_EQ(settings.time_end, -1.0f);
  EXPECT_EQ(settings.iso_start, 0);
  EXPECT_EQ(settings.iso_end, 20000);
  EXPECT_EQ(settings.iso_increment, 1000);
}

TEST(display_setup, answers_are_stored_and_shown_as_next_defaults) {
  run_settings settings = settings_with_files();
  console_install_script("101\n1234567\n 0 \n3499.6\n1500\n70000\n-250\n");
  EXPECT_EQ(display_setup_dialog(settings), status_go_on);
  EXPECT_STREQ(settings.first_cdp.data(), "101");
  EXPECT_STREQ(settings.last_cdp.data(), "12345");  // cut to 5 characters
  // The blanks round the typed 0 do not make it malformed.
  EXPECT_EQ(settings.time_start, 0.0f);
  EXPECT_EQ(settings.time_end, 3499.6f);
  EXPECT_EQ(settings.iso_start, 1500);
  EXPECT_EQ(settings.iso_end, 4464);  // 70000 - 65536
  EXPECT_EQ(settings.iso_increment, -250);

  // Installing a script must also start a fresh capture: the first run's output was never read,
  // yet only the second screen is expected.
  console_install_script("\n\n\n\n\n\n\n");
  EXPECT_EQ(display_setup_dialog(settings), status_go_on);
  // The prompt rounds the time, showing 3499.6 as 3500, though the check above found the fraction
  // still stored.
  EXPECT_EQ(console_captured_output(),
            screen_with_prompts({"101", "12345", "0", "3500", "1500", "4464", "-250"}, 7));
}

TEST(display_setup, a_twenty_function_read_shows_the_long_label_as_last_cdp) {
  run_settings settings = settings_with_files();
  // Seven characters, more than the five a typed CDP is cut to. The prompt has to show the label
  // whole, and quitting at its question has to leave it uncut.
  set_text(settings.last_cdp, "ABC1234");
  console_install_script("\nquit\n");
  EXPECT_EQ(display_setup_dialog(settings), status_quit);
  EXPECT_EQ(console_captured_output(),
            screen_with_prompts({"1", "ABC1234", "-1", "-1", "0", "20000", "1000"}, 2));
  EXPECT_STREQ(settings.last_cdp.data(), "ABC1234");
}

TEST(display_setup, quit_at_the_fifth_question_keeps_the_first_four_answers) {
  run_settings settings = settings_with_files();
  // The answer 77 after quit must stay unused: five prompts appear and iso_start is still 0.
  console_install_script("10\n20\n100\n900\nquit\n77\n");
  EXPECT_EQ(display_setup_dialog(settings), status_quit);
  EXPECT_EQ(console_captured_output(), screen_with_prompts(first_pass, 5));
  EXPECT_STREQ(settings.first_cdp.data(), "10");
  EXPECT_STREQ(settings.last_cdp.data(), "20");
  EXPECT_EQ(settings.time_start, 100.0f);
  EXPECT_EQ(settings.time_end, 900.0f);
  EXPECT_EQ(settings.iso_start, 0);
  EXPECT_EQ(settings.iso_end, 20000);
  EXPECT_EQ(settings.iso_increment, 1000);
}

struct stop_case {
  const char* word;  // typed at the question; "" for end of input
  status_code status;
};

// A stop at each of the seven questions: the status is returned at once and
// no later question is asked.
TEST(display_setup, every_question_stops_on_exit_quit_malformed_and_end_of_input) {
  // The third row has no word at all, so the script runs out at the question, which counts as
  // exit. The 9x row starts like a number but is not one.
  const stop_case stops[] = {{"exit\n", status_exit},
                             {"QUIT\n", status_quit},
                             {"", status_exit},
                             {"9x\n", status_malformed}};
  for (std::size_t question = 0; question < 7; ++question) {
    for (const stop_case& stop : stops) {
      if (question < 2 && stop.status == status_malformed) continue;  // CDPs are texts
      SCOPED_TRACE("question " + std::to_string(question + 1) + " answer " + stop.word);
      run_settings settings = settings_with_files();
      // Spare Enters follow a stop word, so a dialog that went on asking would find answers and
      // show extra prompts. For the end of input nothing may follow, or the script would not end
      // there.
      std::string after = *stop.word != '\0' ? "\n\n\n\n\n\n\n" : "";
      // Enter answers the questions before the one under test: with question at 4, four Enters
      // pass the first four, the stop falls on the fifth, and five prompts are expected.
      console_install_script(std::string(question, '\n') + stop.word + after);
      EXPECT_EQ(display_setup_dialog(settings), stop.status);
      EXPECT_EQ(console_captured_output(), screen_with_prompts(first_pass, question + 1));
    }
  }
}

TEST(display_setup, a_cdp_answer_is_a_text_not_a_number) {
  run_settings settings = settings_with_files();
  // The text 1e3 is kept as typed, not turned into 1000. In the second answer the blank in front
  // is dropped and the one behind is kept.
  console_install_script("1e3\n -5 \n\n\n\n\n\n");
  EXPECT_EQ(display_setup_dialog(settings), status_go_on);
  EXPECT_STREQ(settings.first_cdp.data(), "1e3");
  EXPECT_STREQ(settings.last_cdp.data(), "-5 ");
}

}  // namespace
