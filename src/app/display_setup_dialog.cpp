// The display setup dialog: CDP range, time window and iso-line levels,
// each shown with its current value and kept on Enter.
#include "app/display_setup_dialog.h"

#include <cstdio>

#include "app/prompts.h"
#include "app/screen_title.h"

namespace {

// Shows the files in use, then asks seven questions in a fixed order and stops at the first that
// neither gets a value nor is skipped with Enter. Each helper puts the current value into its
// prompt, reads into a local answer and stores it only on status_go_on. A stop word or a malformed
// number therefore leaves its own setting alone, while the answers given before it stay stored.
constexpr std::size_t cdp_answer_limit = 5;
constexpr int title_indent = 23;

using prompt_text = std::array<char, 200>;

void show_display_screen(const run_settings& settings) {
  console_write(clear_screen);
  console_printf("%*s", title_indent, "");
  console_write(program_title);
  console_printf("\n\ninput file in use:  %s\n", settings.source_file.data());
  console_printf("output file in use: %s\n\n", settings.output_file.data());
}

status_code ask_cdp(const char* format, text_field<cdp_capacity>& field) {
  prompt_text prompt{};
  std::snprintf(prompt.data(), prompt.size(), format, field.data());
  text_field<cdp_answer_limit> answer{};
  // prompt_string fills its buffer even when it returns a stop status, so a typed "quit" lands in
  // answer and not in the setting.
  status_code status = prompt_string(prompt.data(), answer.data(), cdp_answer_limit);
  if (status == status_go_on) set_text(field, text_of(answer));
  return status;
}

status_code ask_time(const char* format, float& field) {
  prompt_text prompt{};
  // The prompt rounds to a whole number but the setting does not: 1500.4 is shown as 1500, and
  // Enter keeps 1500.4.
  std::snprintf(prompt.data(), prompt.size(), format, static_cast<double>(field));
  float answer = field;
  status_code status = prompt_real(prompt.data(), answer);
  if (status == status_go_on) field = answer;
  return status;
}

status_code ask_level(const char* format, int16_t& field) {
  prompt_text prompt{};
  std::snprintf(prompt.data(), prompt.size(), format, static_cast<int>(field));
  int16_t answer = field;
  status_code status = prompt_integer(prompt.data(), answer);
  if (status == status_go_on) field = answer;
  return status;
}

// Status of one question as the dialog goes on with it: Enter keeps the
// value and counts as answered.
bool go_on(status_code& status) {
  if (status == status_nothing) status = status_go_on;
  return status == status_go_on;
}

}  // namespace

status_code display_setup_dialog(run_settings& settings) {
  show_display_screen(settings);
  status_code status = ask_cdp("First CDP to display [%s]: ", settings.first_cdp);
  if (!go_on(status)) return status;
  status = ask_cdp("Last CDP to display [%s]: ", settings.last_cdp);
  if (!go_on(status)) return status;
  status = ask_time("Starting time value to display [%.0f]: ", settings.time_start);
  if (!go_on(status)) return status;
  status = ask_time("Ending time value to display[%.0f]: ", settings.time_end);
  if (!go_on(status)) return status;
  status = ask_level("Starting iso-line velocity [%d]: ", settings.iso_start);
  if (!go_on(status)) return status;
  status = ask_level("Ending iso-line velocity [%d]: ", settings.iso_end);
  if (!go_on(status)) return status;
  status = ask_level("Iso-line velocity increment [%d]: ", settings.iso_increment);
  // Called for its change to status: an Enter here would otherwise return status_nothing, which
  // ends the file loop.
  go_on(status);
  return status;
}
