// The source file of a pass: opened, read, or reported when it cannot be
// opened or when it loads nothing.
#include "section/velocity_file.h"

#include <cstdio>

#include "data/line_source.h"
#include "data/source_file.h"
#include "data/source_survey.h"
#include "data/velocity_reader.h"
#include "pc/console.h"
#include "pc/keyboard.h"

namespace {

// The reason of a survey, after "Nothing was loaded from name: ".
void compose_reason(const source_survey& survey, char* out, std::size_t size) {
  switch (survey.end) {
    case survey_end::no_data:
      std::snprintf(out, size, "it holds no line that is not blank.");
      return;
    case survey_end::blank_first_line:
      std::snprintf(out, size,
                    "its first line is blank, which ends a listing before its first function.");
      return;
    case survey_end::pairless_first:
      std::snprintf(out, size,
                    "its first block (label \"%s\") holds no pair, which ends a listing.",
                    survey.first_label.data());
      return;
    case survey_end::no_card_values:
      std::snprintf(out, size, "none of its HANDVEL cards is followed by values.");
      return;
    case survey_end::out_of_range:
    case survey_end::loaded:
      break;
  }
  if (survey.lowest_label == survey.highest_label) {
    std::snprintf(out, size,
                  "no function lies in the CDP range %ld to %ld; its labels are all %ld.",
                  long{survey.first_cdp}, long{survey.last_cdp}, long{survey.lowest_label});
  } else {
    std::snprintf(out, size,
                  "no function lies in the CDP range %ld to %ld; its labels run from %ld to %ld.",
                  long{survey.first_cdp}, long{survey.last_cdp}, long{survey.lowest_label},
                  long{survey.highest_label});
  }
}

// Why the source loaded nothing, in one line (without line end). False
// when the source cannot be surveyed or did load something after all.
bool compose_empty_read_line(const run_settings& settings, char* out, std::size_t size) {
  const char* name = settings.source_file.data();
  source_survey survey;
  {
    source_file file = open_source_file(name);
    if (!file) return false;
    line_source source = file_line_source(file.get());
    survey = survey_velocity_stream(source, settings);
  }
  if (survey.end == survey_end::loaded) return false;
  char reason[200];
  compose_reason(survey, reason, sizeof reason);
  int32_t card_line = 0;
  if (!survey.cards && survey.end != survey_end::no_data) {
    source_file file = open_source_file(name);
    if (file) {
      line_source source = file_line_source(file.get());
      card_line = first_card_line(source);
    }
  }
  if (survey.byte_order_mark && !survey.cards) {
    std::snprintf(out, size,
                  "Nothing was loaded from %s: %s It begins with a byte-order mark, which keeps "
                  "its first line from being read as a HANDVEL card.",
                  name, reason);
  } else if (card_line > 0) {
    std::snprintf(out, size,
                  "Nothing was loaded from %s: %s Line %ld is a HANDVEL card, but a file is read "
                  "as cards only when its first line that is not blank is one.",
                  name, reason, long{card_line});
  } else {
    std::snprintf(out, size, "Nothing was loaded from %s: %s", name, reason);
  }
  return true;
}

// Says why nothing was loaded: on the console with a key to wait for when
// keys come from the terminal, on standard error alone in a scripted run
// (its standard output stays as it is).
void report_empty_read(const run_settings& settings) {
  char line[512];
  if (!compose_empty_read_line(settings, line, sizeof line)) return;
  if (!console_is_interactive()) {
    std::fprintf(stderr, "%s\n", line);
    return;
  }
  console_printf("\n%s\n", line);
  console_printf("Press any key to continue...");
  read_key('\r');
}

}  // namespace

status_code read_velocity_file(run_settings& settings, function_table& table) {
  source_file file = open_source_file(settings.source_file.data());
  if (!file) {
    console_printf("\n***ERROR OPENING %s***\n", settings.source_file.data());
    console_printf("press any key to continue...\n");
    read_key('\r');
    return status_nothing;
  }
  line_source source = file_line_source(file.get());
  const status_code status = read_velocity_stream(source, settings, table);
  file.reset();
  if (status == status_nothing) report_empty_read(settings);
  return status;
}
