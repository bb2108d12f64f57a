// Fuzz target for the console dialogs and prompts: the input is a typed
// session. Both setup dialogs run on it, then the three prompts; every
// status and every stored text is checked against what the prompts allow;
// a violation aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/display_setup_dialog.h"
#include "app/file_setup_dialog.h"
#include "app/prompts.h"
#include "pc/test_hooks.h"

namespace {

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "prompts_fuzz: %s\n", what);
  std::abort();
}

// Has to pass before strlen runs on the same field: memchr stops after M bytes, while strlen would
// read past an array that has no terminator.
template <std::size_t M>
void require_terminated(const std::array<char, M>& field, const char* what) {
  require(std::memchr(field.data(), '\0', M) != nullptr, what);
}

// Holds whatever status the dialog returned, so settings must be well formed even after the user
// quits halfway.
void check_settings(const run_settings& s) {
  require_terminated(s.source_file, "source file not terminated");
  require_terminated(s.output_file, "output file not terminated");
  require_terminated(s.first_cdp, "first CDP not terminated");
  require_terminated(s.last_cdp, "last CDP not terminated");
  require(std::strlen(s.first_cdp.data()) <= 5, "CDP answer longer than 5");
  require(s.output_format == 'i' || s.output_format == 'd', "format neither i nor d");
}

void run_prompts() {
  for (int round = 0; round < 3; ++round) {
    // Zeroed, so a prompt that stores nothing leaves an empty string for the checks below.
    std::array<char, 81> answer{};
    // Gives limits of 1, 40 and 79 characters; the largest still leaves room in the 81 bytes for
    // the terminator.
    std::size_t limit = static_cast<std::size_t>(round * 39 + 1);
    status_code s = prompt_string("T: ", answer.data(), limit);
    // The range checks rely on the numeric order of the status codes, so renumbering them changes
    // what is accepted here.
    require(s >= status_exit && s <= status_go_on, "text status out of range");
    require(std::strlen(answer.data()) <= limit, "text answer over its limit");
    require(s != status_nothing || answer[0] == '\0', "status 0 with an answer");
    require(s != status_go_on || answer[0] != '\0', "status 1 without an answer");
    int16_t level = 0;
    s = prompt_integer("I: ", level);
    require(s >= status_malformed && s <= status_go_on, "integer status out of range");
    float time = 0.0f;
    s = prompt_real("R: ", time);
    require(s >= status_malformed && s <= status_go_on, "real status out of range");
    // NaN differs from itself, and infinity minus infinity is NaN, so only finite values pass both
    // halves.
    require(time == time && time - time == 0.0f, "real value not finite");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // Installed once per input: the dialogs and prompts are called in a fixed order after it. The
  // length is passed because the data has no terminator.
  console_install_script(std::string_view(reinterpret_cast<const char*>(data), size));
  run_settings settings;
  status_code s = file_setup_dialog(settings);
  require(s == status_go_on || s == status_quit || s == status_exit, "file setup status");
  check_settings(settings);
  // Runs even when the first dialog ended with quit or exit, on the settings it left behind.
  s = display_setup_dialog(settings);
  require(s != status_nothing && s >= status_malformed && s <= status_go_on,
          "display setup status");
  check_settings(settings);
  run_prompts();
  return 0;
}
