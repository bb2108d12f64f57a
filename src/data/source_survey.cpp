// The survey of a source that loaded nothing: how its data ended and which
// labels its functions carry.
#include "data/source_survey.h"

#include "data/define_reader.h"
#include "data/function_sources.h"
#include "data/reader_tokens.h"

namespace {

// Walks every function as fill_table does, without the range, the 20-cap
// or storing, noting the labels of those with pairs.
template <typename functions>
void survey_functions(functions& source, source_survey& survey) {
  velocity_function scratch;
  for (;;) {
    start_function(scratch);
    if (!source.next_label(scratch)) break;
    if (source.pairs(nullptr) == 0) {
      // Where the format lets a function without pairs end the data, the walk stops here, and its
      // label is kept only if no function with pairs came before it. Otherwise it is passed over
      // uncounted.
      if (!functions::pairless_ends_data) continue;
      if (survey.functions == 0) {
        survey.end = survey_end::pairless_first;
        set_text(survey.first_label, text_of(scratch.label));
      }
      break;
    }
    const int32_t cdp = text_integer_value(text_of(scratch.label));
    // The first function sets both bounds, since the initial 0 would otherwise stay the lowest:
    // labels 120 and 340 must give 120, not 0.
    if (survey.functions == 0 || cdp < survey.lowest_label) survey.lowest_label = cdp;
    if (survey.functions == 0 || cdp > survey.highest_label) survey.highest_label = cdp;
    ++survey.functions;
    if (cdp >= survey.first_cdp && cdp <= survey.last_cdp) survey.end = survey_end::loaded;
  }
}

}  // namespace

source_survey survey_velocity_stream(line_source& source, const run_settings& settings) {
  source_survey survey;
  survey.first_cdp = text_integer_value(text_of(settings.first_cdp));
  survey.last_cdp = text_integer_value(text_of(settings.last_cdp));
  line_piece first;
  bool leading_blank = false;
  bool found = false;
  while (!found && read_line_piece(source, first)) {
    // Only the first piece is tested, as a blank one sets leading_blank; substr gives a shorter
    // text, not an error, for a line under three bytes.
    if (!found && !leading_blank)
      survey.byte_order_mark = first.text.substr(0, 3) == "\xEF\xBB\xBF";
    found = !is_blank_line(first.text);
    if (!found) leading_blank = true;
  }
  if (!found) return survey;  // no_data
  survey.cards = is_handvel_line(first.text);
  if (!survey.cards && leading_blank) {
    survey.end = survey_end::blank_first_line;
    return survey;
  }
  // A provisional end, which stands unless the walk below finds a better reason.
  survey.end = survey.cards ? survey_end::no_card_values : survey_end::out_of_range;
  if (survey.cards) {
    define_functions functions{source, first};
    survey_functions(functions, survey);
  } else {
    iso_blocks blocks{source, first};
    survey_functions(blocks, survey);
  }
  // Cards that did have values still carry no_card_values here. With range 1 to 500 and cards
  // labelled 600 and 800, the end becomes out_of_range.
  if (survey.end != survey_end::loaded && survey.functions > 0)
    survey.end = survey_end::out_of_range;
  return survey;
}

int32_t first_card_line(line_source& source) {
  line_piece piece;
  for (int32_t number = 1; read_line_piece(source, piece); ++number) {
    if (is_handvel_line(piece.text)) return number;
  }
  return 0;
}
