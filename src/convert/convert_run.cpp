// Conversion and check, function by function.
#include "convert/convert_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <memory>

#include "convert/batch_pipeline.h"
#include "convert/columns_writer.h"
#include "convert/convert_input.h"
#include "convert/convert_messages.h"
#include "convert/line_check.h"
#include "convert/output_target.h"
#include "convert/su_writer.h"
#include "data/reader_tokens.h"
#include "data/text_field.h"
#include "data/velocity_writer.h"

namespace {

int worse(int a, int b) {
  return a > b ? a : b;
}

bool in_range(const convert_options& options, const velocity_function& function) {
  if (!options.cdp_range) return true;
  const int32_t cdp = text_integer_value(text_of(function.label));
  return cdp >= options.first_cdp && cdp <= options.last_cdp;
}

bool is_cdp_number(const velocity_function& function) {
  std::string_view label = text_of(function.label);
  if (label.empty()) return false;
  for (char c : label) {
    if (!is_digit(c)) return false;
  }
  return true;
}

// Tells a refused source; returns exit_malformed.
int tell_refused(const convert_input& input, const detected_source& found) {
  convert_error("%s: not read: it looks like %s: %s", input.name,
                format_description(input.stream->format), problem_text(found.problem).data());
  return exit_malformed;
}

int tell_problem(const convert_input& input, const read_problem& problem) {
  std::fprintf(stderr, "tarnwick-convert: %s:%d: %s\n", input.name, static_cast<int>(problem.line),
               problem.text.data());
  return exit_malformed;
}

void tell_passed_over(const convert_input& input, const velocity_function& f,
                      const function_place& place) {
  std::fprintf(stderr, "tarnwick-convert: %s:%d: CDP %s: no pairs; passed over\n", input.name,
               static_cast<int>(place.line), f.label.data());
}

int tell_too_many_pairs(const convert_input& input, const velocity_function& f,
                        const function_place& place) {
  std::fprintf(stderr, "tarnwick-convert: %s:%d: CDP %s: %d pairs; a function holds at most %d\n",
               input.name, static_cast<int>(place.line), f.label.data(),
               static_cast<int>(place.pairs_given), max_pairs);
  return exit_malformed;
}

void tell_rest(const convert_input& input) {
  const function_stream& s = *input.stream;
  if (s.format != source_format::iso && s.format != source_format::no_data) return;
  if (s.rest_line == 0) return;
  std::fprintf(stderr,
               "tarnwick-convert: %s:%d: the listing's data ends before this line (a blank line "
               "where a label was expected, or a block without pairs); the rest is not read\n",
               input.name, static_cast<int>(s.rest_line));
}

void compose_iso(const velocity_function& f, text_buffer& text) {
  // A function without pairs is left out, as write_iso leaves it out.
  if (pairs_in_use(f) > 0) {
    text.size += compose_iso_function(f, text_buffer_room(text, function_text_capacity));
  }
}

void compose_define(const velocity_function& f, text_buffer& text) {
  text.size += compose_define_function(f, text_buffer_room(text, function_text_capacity));
}

// The writer of the chosen output format over one output stream: the
// functions' texts are composed and written beside the reading
// (batch_pipeline.h); an SU par file's texts go to its temporary file of
// lines, its CDPs to the cdp= list as they are read.
struct table_writer {
  source_format to = source_format::iso;
  std::unique_ptr<batch_pipeline> pipeline = std::make_unique<batch_pipeline>();
  su_writer su;
};

bool start_writer(table_writer& w, source_format to, std::FILE* out) {
  w.to = to;
  switch (to) {
    case source_format::su:
      if (!start_su_writer(w.su, out)) {
        convert_error("cannot make a temporary file for the cdp= list");
        return false;
      }
      start_pipeline(*w.pipeline, w.su.lists, compose_su_lists, {});
      break;
    case source_format::define:
      start_pipeline(*w.pipeline, out, compose_define, {});
      break;
    case source_format::columns:
      start_pipeline(*w.pipeline, out, compose_columns_rows, columns_header);
      break;
    default:
      start_pipeline(*w.pipeline, out, compose_iso, {});
      break;
  }
  return true;
}

void write_one(table_writer& w, const velocity_function& f) {
  if (w.to == source_format::su) add_su_cdp(w.su, f);
  add_function(*w.pipeline, f);
}

// Same file as the input for a named output, or for standard output when
// it is a file that the input is (appending to the input would not end).
bool output_is_input(const convert_input& input, const char* output) {
  struct stat in {
  }, out{};
  if (fstat(fileno(input.file), &in) != 0) return false;
  if (output != nullptr) {
    if (stat(output, &out) != 0) return false;
  } else if (fstat(STDOUT_FILENO, &out) != 0 || !S_ISREG(out.st_mode)) {
    return false;
  }
  return in.st_dev == out.st_dev && in.st_ino == out.st_ino;
}

// Reads every function of the input into the writer; the exit status.
int convert_all(convert_input& input, const convert_options& options, table_writer& writer) {
  const detected_source found = open_function_stream(*input.stream, *input.source, options.from);
  if (is_refused_format(input.stream->format)) return tell_refused(input, found);
  velocity_function f;
  function_place place;
  read_problem problem;
  for (;;) {
    const status_code status = read_stream_function(*input.stream, f, place, problem);
    if (status == status_nothing) break;
    if (status == status_malformed) return tell_problem(input, problem);
    if (!in_range(options, f)) continue;
    if (status == status_passed_over) {
      tell_passed_over(input, f, place);
      continue;
    }
    if (place.pairs_given > max_pairs) return tell_too_many_pairs(input, f, place);
    if ((options.to == source_format::su || options.to == source_format::columns) &&
        !is_cdp_number(f)) {
      std::fprintf(stderr,
                   "tarnwick-convert: %s:%d: CDP label '%s' is not a CDP number; %s names CDPs "
                   "by number\n",
                   input.name, static_cast<int>(place.line), f.label.data(),
                   format_description(options.to));
      return exit_malformed;
    }
    write_one(writer, f);
  }
  if (input_read_failed(input)) return exit_io;
  tell_rest(input);
  return exit_clean;
}

}  // namespace

int run_conversion(const convert_options& options) {
  convert_input input;
  const char* name = options.inputs.empty() ? nullptr : options.inputs.front();
  if (!open_convert_input(input, name)) return exit_io;
  if (output_is_input(input, options.output)) {
    convert_error("%s is the input %s: the output is never the input",
                  options.output != nullptr ? options.output : "standard output", input.name);
    return exit_io;
  }
  output_target target;
  if (!open_output_target(target, options.output)) return exit_io;
  table_writer writer;
  if (!start_writer(writer, options.to, target.out)) {
    drop_output_target(target);
    return exit_io;
  }
  int status = convert_all(input, options, writer);
  // What was converted goes out whether or not a fault ended the reading.
  finish_pipeline(*writer.pipeline);
  if (options.to == source_format::su) {
    if (status == exit_clean) {
      if (!finish_su_writer(writer.su)) {
        convert_error("cannot read back the temporary files of the par file");
        status = exit_io;
      }
    } else {
      drop_su_writer(writer.su);
    }
  }
  if (status != exit_clean) {
    drop_output_target(target);
    if (options.output == nullptr) std::fflush(stdout);
    return status;
  }
  return close_output_target(target) ? exit_clean : exit_io;
}

namespace {

struct check_totals {
  int64_t functions = 0;
  int64_t findings = 0;
  int64_t faults = 0;
};

int check_input(const char* name, const convert_options& options, check_totals& totals) {
  convert_input input;
  if (!open_convert_input(input, name)) {
    ++totals.faults;
    return exit_io;
  }
  const detected_source found = open_function_stream(*input.stream, *input.source, options.from);
  if (is_refused_format(input.stream->format)) {
    ++totals.faults;
    return tell_refused(input, found);
  }
  int status = exit_clean;
  velocity_function f;
  function_place place;
  read_problem problem;
  for (;;) {
    const status_code read = read_stream_function(*input.stream, f, place, problem);
    if (read == status_nothing) break;
    if (read == status_malformed) {
      ++totals.faults;
      return worse(status, tell_problem(input, problem));
    }
    if (!in_range(options, f)) continue;
    if (read == status_passed_over) {
      tell_passed_over(input, f, place);
      continue;
    }
    ++totals.functions;
    if (place.pairs_given > max_pairs) {
      ++totals.faults;
      status = worse(status, tell_too_many_pairs(input, f, place));
    }
    totals.findings += check_function(f, [&](int k, const char* text) {
      std::printf("%s:%d: CDP %s: %s\n", input.name,
                  static_cast<int>(place.pair_lines[static_cast<std::size_t>(k)]), f.label.data(),
                  text);
    });
  }
  if (input_read_failed(input)) {
    ++totals.faults;
    return exit_io;
  }
  tell_rest(input);
  return status;
}

}  // namespace

int run_check(const convert_options& options) {
  check_totals totals;
  int status = exit_clean;
  std::vector<const char*> inputs = options.inputs;
  if (inputs.empty()) inputs.push_back("-");
  for (const char* name : inputs) status = worse(status, check_input(name, options, totals));
  std::printf("%" PRId64 " %s checked in %zu %s: %" PRId64 " %s found", totals.functions,
              totals.functions == 1 ? "function" : "functions", inputs.size(),
              inputs.size() == 1 ? "input" : "inputs", totals.findings,
              totals.findings == 1 ? "problem" : "problems");
  if (totals.faults > 0) {
    std::printf(", %" PRId64 " %s (told on standard error)", totals.faults,
                totals.faults == 1 ? "error" : "errors");
  }
  std::printf("\n");
  if (totals.findings > 0) status = worse(status, exit_found);
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    convert_error("cannot write standard output");
    status = worse(status, exit_io);
  }
  return status;
}
