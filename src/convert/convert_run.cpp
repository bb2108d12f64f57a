// Conversion and check, function by function.
#include "convert/convert_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "convert/batch_pipeline.h"
#include "convert/conversion_work.h"
#include "convert/convert_input.h"
#include "convert/convert_messages.h"
#include "convert/line_check.h"
#include "convert/listing_chunks.h"
#include "convert/output_target.h"
#include "convert/su_writer.h"
#include "data/reader_tokens.h"
#include "data/text_field.h"
#include "data/velocity_writer.h"

namespace {

int worse(int a, int b) {
  return a > b ? a : b;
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

void tell_rest(const convert_input& input, int32_t rest_line) {
  if (rest_line == 0) return;
  std::fprintf(stderr,
               "tarnwick-convert: %s:%d: the listing's data ends before this line (a blank line "
               "where a label was expected, or a block without pairs); the rest is not read\n",
               input.name, static_cast<int>(rest_line));
}

// The first line past a listing's data (0: none, or not a listing).
int32_t listing_rest_line(const function_stream& s) {
  if (s.format != source_format::iso && s.format != source_format::no_data) return 0;
  return s.rest_line;
}

// The writer of the chosen output format over one output stream: the
// functions' texts are composed and written beside the reading
// (batch_pipeline.h, conversion_work.h); an SU par file's lines go to its
// temporary file of lines, its CDPs to the cdp= list.
struct table_writer {
  std::unique_ptr<batch_pipeline> pipeline = std::make_unique<batch_pipeline>();
  text_buffer carry;  // a listing's bytes beyond its last cut (listing_chunks.h)
  conversion_work work;
  su_writer su;
};

bool start_writer(table_writer& w, const convert_options& options, const convert_input& input,
                  std::FILE* out) {
  w.work.options = &options;
  w.work.input_name = input.name;
  w.work.out = out;
  if (options.to == source_format::su) {
    if (!start_su_writer(w.su, out)) {
      convert_error("cannot make a temporary file for the cdp= list");
      return false;
    }
    w.work.out = w.su.lists;
    w.work.su = &w.su;
  }
  // The carry and the readers first: the batches take what memory there
  // is; where there is too little, everything is done on this thread.
  const int composers = reserve_text_buffer(w.carry, chunk_limit)
                            ? start_conversion_work(w.work, composing_threads_wanted())
                            : -1;
  bool started =
      composers >= 0 && start_pipeline(*w.pipeline, conversion_batch_work(w.work), composers);
  if (!started && composers > 0) {
    for (int seat = 1; seat <= composers; ++seat) {
      w.work.readers[static_cast<std::size_t>(seat)].reset();
    }
    started = start_pipeline(*w.pipeline, conversion_batch_work(w.work), 0);
  }
  if (!started) {
    convert_error("out of memory");
    if (options.to == source_format::su) drop_su_writer(w.su);
    return false;
  }
  return true;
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

// Reads every function of the stream in turn into the writer; the exit
// status, with the first line past a listing's data in rest_line.
int convert_in_turn(convert_input& input, function_stream& stream, table_writer& writer,
                    int32_t& rest_line) {
  const convert_options& options = *writer.work.options;
  velocity_function f;
  function_place place;
  read_problem problem;
  for (;;) {
    const status_code status = read_stream_function(stream, f, place, problem);
    if (status == status_nothing) break;
    if (status == status_malformed) return tell_problem(input, problem);
    if (!in_cdp_range(options, f)) continue;
    if (status == status_passed_over) {
      tell_passed_over(input, f, place);
      continue;
    }
    const function_fault fault = fault_of(options, f, place);
    if (fault != function_fault::none) {
      tell_fault(input.name, place.line, f.label.data(), fault, place.pairs_given, options.to);
      return exit_malformed;
    }
    add_function(*writer.pipeline, f);
  }
  rest_line = listing_rest_line(stream);
  return exit_clean;
}

// A listing from where its chunks stop at chunk_limit bytes without a cut
// (bytes holds them): read in turn once what came before is written.
int convert_rest_in_turn(convert_input& input, table_writer& writer, text_buffer& bytes,
                         int32_t& rest_line) {
  if (drain_pipeline(*writer.pipeline)) {  // a fault, or the end of the data and the rest found
    rest_line = writer.work.rest_line;
    return exit_clean;
  }
  text_buffer head;
  std::swap(head, bytes);
  joined_input joined;
  joined.head = std::string_view(head.bytes.get(), head.size);
  joined.file = input.file;
  std::FILE* file = open_joined_input(joined);
  if (file == nullptr) {
    convert_error("cannot read %s further: out of memory", input.name);
    return exit_io;
  }
  // The reader of seat 0 is free: every batch before is written.
  chunk_reader& reader = *writer.work.readers[0];
  point_line_source(reader.source, {});
  reader.source.file = file;
  resume_listing(reader.stream, reader.source, writer.work.next_line, writer.work.data_ended);
  const int status = convert_in_turn(input, reader.stream, writer, rest_line);
  std::fclose(file);
  return status;
}

// A listing read apart in chunks (listing_chunks.h), from its first line,
// which the stream holds, and what its line source has read beyond it.
int convert_apart(convert_input& input, table_writer& writer, int32_t& rest_line) {
  const function_stream& stream = *input.stream;
  const line_source& source = *input.source;
  listing_feed feed;
  feed.file = input.file;
  std::swap(feed.carry, writer.carry);
  const std::size_t read_ahead = source.length - source.position;
  char* at = text_buffer_room(feed.carry, stream.held.text.size() + read_ahead);
  std::memcpy(at, stream.held.text.data(), stream.held.text.size());
  std::memcpy(at + stream.held.text.size(), source.chunk.data() + source.position, read_ahead);
  feed.carry.size = stream.held.text.size() + read_ahead;
  writer.work.next_line = stream.held_line;
  batch_pipeline& pipeline = *writer.pipeline;
  for (;;) {
    if (pipeline_halted(pipeline)) break;
    function_batch& batch = batch_to_fill(pipeline);
    batch.kind = batch_kind::listing;
    const chunk_status got = next_chunk(feed, batch.bytes);
    if (got == chunk_status::none) break;
    if (got == chunk_status::uncut)
      return convert_rest_in_turn(input, writer, batch.bytes, rest_line);
    hand_over(pipeline);
    if (got == chunk_status::last) break;
  }
  drain_pipeline(pipeline);
  rest_line = writer.work.rest_line;
  return writer.work.status;
}

// A listing read from its first line from a file source can be read apart.
bool can_read_apart(const convert_input& input) {
  const function_stream& s = *input.stream;
  return s.format == source_format::iso && s.held_pending && input.source->file != nullptr;
}

// Reads every function of the input into the writer; the exit status.
int convert_all(convert_input& input, table_writer& writer) {
  const convert_options& options = *writer.work.options;
  const detected_source found = open_function_stream(*input.stream, *input.source, options.from);
  if (is_refused_format(input.stream->format)) return tell_refused(input, found);
  int32_t rest_line = 0;
  const int status = can_read_apart(input)
                         ? convert_apart(input, writer, rest_line)
                         : convert_in_turn(input, *input.stream, writer, rest_line);
  if (status != exit_clean) return status;
  if (input_read_failed(input)) return exit_io;
  tell_rest(input, rest_line);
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
  if (!start_writer(writer, options, input, target.out)) {
    drop_output_target(target);
    return exit_io;
  }
  int status = convert_all(input, writer);
  // What was converted goes out whether or not a fault ended the reading.
  finish_pipeline(*writer.pipeline);
  status = worse(status, writer.work.status);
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
    if (!in_cdp_range(options, f)) continue;
    if (read == status_passed_over) {
      tell_passed_over(input, f, place);
      continue;
    }
    ++totals.functions;
    if (place.pairs_given > max_pairs) {
      ++totals.faults;
      tell_fault(input.name, place.line, f.label.data(), function_fault::too_many_pairs,
                 place.pairs_given, options.to);
      status = worse(status, exit_malformed);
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
  tell_rest(input, listing_rest_line(*input.stream));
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
