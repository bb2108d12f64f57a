// The source file of a pass: opened, read, or reported when it cannot be
// opened, when it is refused, or when it loads nothing.
#include "section/velocity_file.h"

#include <cstdio>

#include "data/format_detection.h"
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

// Why nothing was loaded from a par file or a column table it accepted.
void compose_field_range_line(const run_settings& settings, const source_verdict& verdict,
                              char* out, std::size_t size) {
  std::snprintf(out, size,
                "Nothing was loaded from %s: it is %s, and no function lies in the CDP range %s "
                "to %s.",
                settings.source_file.data(), format_description(verdict.format),
                settings.first_cdp.data(), settings.last_cdp.data());
}

// What a refused source looked like and why, after its name's line.
void compose_refusal(const source_verdict& verdict, char* out, std::size_t size) {
  if (verdict.problem.line > 0) {
    std::snprintf(out, size, "It looks like %s, refused at line %d: %s.",
                  format_description(verdict.format), static_cast<int>(verdict.problem.line),
                  verdict.problem.text.data());
  } else {
    std::snprintf(out, size, "It looks like %s: %s.", format_description(verdict.format),
                  verdict.problem.text.data());
  }
}

// A source that is none of the formats, or that its grammar refused: what
// it looked like and why. With keys from the terminal on the console, then
// a key, as for a file that cannot be opened; in a scripted run on standard
// error alone.
void tell_refused(const run_settings& settings, const source_verdict& verdict) {
  char why[300];
  compose_refusal(verdict, why, sizeof why);
  if (!console_is_interactive()) {
    std::fprintf(stderr, "***NOT A VELOCITY FILE: %s***\n%s\n", settings.source_file.data(), why);
    return;
  }
  console_printf("\n***NOT A VELOCITY FILE: %s***\n", settings.source_file.data());
  console_printf("%s\n", why);
  console_printf("press any key to continue...\n");
  read_key('\r');
}

// Says why a pass loaded nothing, in one line: on the console with a key to
// wait for when keys come from the terminal, on standard error alone in a
// scripted run (its standard output stays as it is).
void tell_empty_pass(const char* line) {
  if (!console_is_interactive()) {
    std::fprintf(stderr, "%s\n", line);
    return;
  }
  console_printf("\n%s\n", line);
  console_printf("Press any key to continue...");
  read_key('\r');
}

// Tells why a read that stored nothing stored nothing.
void tell_nothing_loaded(const run_settings& settings, const source_verdict& verdict) {
  if (verdict.refused) {
    tell_refused(settings, verdict);
    return;
  }
  char line[512];
  if (verdict.format == source_format::su || verdict.format == source_format::columns) {
    compose_field_range_line(settings, verdict, line, sizeof line);
  } else if (!compose_empty_read_line(settings, line, sizeof line)) {
    return;
  }
  tell_empty_pass(line);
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
  source_verdict verdict;
  const status_code status = read_velocity_stream(source, settings, table, verdict);
  file.reset();
  if (status == status_nothing) tell_nothing_loaded(settings, verdict);
  return status;
}
