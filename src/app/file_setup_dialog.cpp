// The file setup dialog: source file, output file and output format, with
// the format's extension added to a newly typed output name.
#include "app/file_setup_dialog.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "app/prompts.h"
#include "app/screen_title.h"
#include "data/text_field.h"
#include "pc/home_folder.h"

namespace {

// Asks for the source, the output and the format in that order, storing each answer in the
// settings, where it becomes the default of the next pass. The format question and the extension
// follow only a newly typed output name other than "none". File names get their home folder
// expanded before they are stored, and a stop status ends the dialog with the earlier answers
// kept.
constexpr std::size_t output_name_limit = 76;  // room for the 4-character extension

bool is_stop_name(std::string_view name) {
  return equals_ignoring_case(name, "exit") || equals_ignoring_case(name, "quit");
}

// The answer with a leading "~" or "~user" expanded as a shell does, when
// the expanded name fits within limit bytes; otherwise the answer as typed.
std::string with_home_expanded(std::string_view answer, std::size_t limit) {
  std::string expanded;
  // An expansion that is too long is given up whole, since a shortened path would name a different
  // file.
  if (expand_home(answer, expanded) && expanded.size() <= limit) return expanded;
  return std::string(answer);
}

void show_title_screen() {
  // The 17-character title on an 80-column screen gives (80 - 17) / 2 + 1 = 32 spaces.
  constexpr std::size_t indent = (80 - program_title.size()) / 2 + 1;
  console_write(clear_screen);
  console_printf("%*s", static_cast<int>(indent), "");
  console_printf("%s\n\n\n", program_title.data());
}

status_code ask_source(run_settings& settings) {
  std::array<char, 200> prompt{};
  std::snprintf(prompt.data(), prompt.size(), "Source file [%s]: ", settings.source_file.data());
  text_field<file_name_capacity> answer{};
  status_code status =
      prompt_string(prompt.data(), answer.data(), file_name_capacity, line_completion::file_names);
  if (status == status_go_on)
    set_text(settings.source_file, with_home_expanded(text_of(answer), file_name_capacity));
  if (status == status_nothing) status = status_go_on;
  // Typed stop words already come back from prompt_string as a status. This catches a stored name
  // that is itself "exit" or "quit" and was kept with Enter; both give status_exit.
  if (status == status_go_on && is_stop_name(text_of(settings.source_file))) status = status_exit;
  return status;
}

status_code ask_output(run_settings& settings, bool& default_kept) {
  std::array<char, 200> prompt{};
  std::snprintf(prompt.data(), prompt.size(),
                "Output file (\"none\" for no output) [%s]: ", settings.output_file.data());
  text_field<output_name_limit> answer{};
  status_code status =
      prompt_string(prompt.data(), answer.data(), output_name_limit, line_completion::file_names);
  // The expanded name is held to the same limit as the typed one, which leaves the extension its
  // room.
  if (status == status_go_on)
    set_text(settings.output_file, with_home_expanded(text_of(answer), output_name_limit));
  if (status == status_nothing) {
    status = status_go_on;
    // Tells the caller to leave the name as it is; adding the extension again would turn "a.iso"
    // into "a.iso.iso".
    default_kept = true;
  }
  if (status == status_go_on && is_stop_name(text_of(settings.output_file))) status = status_exit;
  return status;
}

status_code ask_format(run_settings& settings) {
  std::array<char, 80> prompt{};
  std::snprintf(prompt.data(), prompt.size(),
                "Output file format: i(so) or d(isco define) [%c]: ", settings.output_format);
  std::array<char, 2> answer{};
  status_code status = prompt_string(prompt.data(), answer.data(), 1);
  // The limit of 1 keeps just the first character, so "Disco" is stored as 'd'.
  if (status == status_go_on) settings.output_format = ascii_lower(answer[0]);
  if (status == status_nothing) status = status_go_on;
  return status;
}

void add_extension(run_settings& settings) {
  // Any other letter falls back to 'i' in the settings too, so the stored format agrees with the
  // extension: 'x' with "line1" gives 'i' and "line1.iso".
  if (settings.output_format != 'd' && settings.output_format != 'i') settings.output_format = 'i';
  std::array<char, file_name_capacity + 8> name{};
  std::snprintf(name.data(), name.size(), "%s%s", settings.output_file.data(),
                settings.output_format == 'd' ? ".def" : ".iso");
  set_text(settings.output_file, name.data());
}

}  // namespace

status_code file_setup_dialog(run_settings& settings) {
  show_title_screen();
  status_code status = ask_source(settings);
  if (status != status_go_on) return status;
  bool default_kept = false;
  status = ask_output(settings, default_kept);
  if (status != status_go_on || default_kept ||
      equals_ignoring_case(text_of(settings.output_file), "none"))
    return status;
  status = ask_format(settings);
  if (status == status_go_on) add_extension(settings);
  return status;
}
