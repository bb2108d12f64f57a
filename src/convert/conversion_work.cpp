// Composing and writing the batches of a conversion.
#include "convert/conversion_work.h"

#include <memory>
#include <new>
#include <string_view>

#include "convert/columns_writer.h"
#include "convert/convert_messages.h"
#include "convert/listing_chunks.h"
#include "data/reader_tokens.h"
#include "data/text_field.h"
#include "data/velocity_writer.h"

bool in_cdp_range(const convert_options& options, const velocity_function& function) {
  if (!options.cdp_range) return true;
  const int32_t cdp = text_integer_value(text_of(function.label));
  return cdp >= options.first_cdp && cdp <= options.last_cdp;
}

namespace {

bool is_cdp_number(const velocity_function& function) {
  std::string_view label = text_of(function.label);
  if (label.empty()) return false;
  for (char c : label) {
    if (!is_digit(c)) return false;
  }
  return true;
}

}  // namespace

function_fault fault_of(const convert_options& options, const velocity_function& function,
                        const function_place& place) {
  if (place.pairs_given > max_pairs) return function_fault::too_many_pairs;
  if ((options.to == source_format::su || options.to == source_format::columns) &&
      !is_cdp_number(function)) {
    return function_fault::not_cdp_number;
  }
  return function_fault::none;
}

void tell_fault(const char* name, int32_t line, const char* label, function_fault fault,
                int32_t pairs_given, source_format to) {
  if (fault == function_fault::too_many_pairs) {
    std::fprintf(stderr, "tarnwick-convert: %s:%d: CDP %s: %d pairs; a function holds at most %d\n",
                 name, static_cast<int>(line), label, static_cast<int>(pairs_given), max_pairs);
  } else if (fault == function_fault::not_cdp_number) {
    std::fprintf(stderr,
                 "tarnwick-convert: %s:%d: CDP label '%s' is not a CDP number; %s names CDPs "
                 "by number\n",
                 name, static_cast<int>(line), label, format_description(to));
  }
}

namespace {

// The text of one function in the output format; a par file's CDP, with
// the comma before it, goes to side.
void compose_function(source_format to, const velocity_function& f, function_batch& b) {
  switch (to) {
    case source_format::iso:
      // A function without pairs is left out, as write_iso leaves it out.
      if (pairs_in_use(f) > 0) {
        b.text.size += compose_iso_function(f, text_buffer_room(b.text, function_text_capacity));
      }
      break;
    case source_format::define:
      b.text.size += compose_define_function(f, text_buffer_room(b.text, function_text_capacity));
      break;
    case source_format::su:
      compose_su_lists(f, b.text);
      compose_su_cdp(f, b.side);
      break;
    default:
      compose_columns_rows(f, b.text);
      break;
  }
  ++b.outcome.functions;
}

void compose_packed(const conversion_work& work, function_batch& b) {
  velocity_function f;
  const velocity_pair* pairs = b.functions.pairs.data();
  for (int i = 0; i < b.functions.count; ++i) {
    unpack_function(b.functions.heads[static_cast<std::size_t>(i)], pairs, f);
    compose_function(work.options->to, f, b);
  }
}

// The first line of bytes that is not blank, counting from 1, into the
// outcome; when there is none, 0 and the lines of the chunk.
void find_first_not_blank(line_source& source, std::string_view bytes, batch_outcome& outcome) {
  point_line_source(source, bytes);
  line_piece piece;
  int32_t line = 1;
  while (read_line_piece(source, piece)) {
    if (!is_blank_line(piece.text)) {
      outcome.first_not_blank = line;
      return;
    }
    if (ends_line(piece.text)) ++line;
  }
  outcome.first_not_blank = 0;
  outcome.lines = line - 1;
}

// A chunk's texts past this are written out, or composed again when
// writing; what is left of the room holds one more function's text.
constexpr std::size_t chunk_text_limit = batch_text_capacity - (std::size_t{64} << 10);
static_assert(function_text_capacity < (std::size_t{64} << 10), "a function's text fits the rest");
static_assert(batch_bytes_capacity >= chunk_limit, "a batch holds a whole chunk");

void write_texts(conversion_work& w, const function_batch& b) {
  if (b.outcome.functions > 0 && !w.header_written && w.options->to == source_format::columns) {
    std::fwrite(columns_header.data(), 1, columns_header.size(), w.out);
  }
  if (b.outcome.functions > 0) w.header_written = true;
  if (b.text.size > 0) std::fwrite(b.text.bytes.get(), 1, b.text.size, w.out);
  if (w.su != nullptr && b.side.size > 0) {
    add_su_cdps(*w.su, std::string_view(b.side.bytes.get(), b.side.size), b.outcome.functions);
  }
}

// Reads a listing's chunk from its first line as a label line with the
// seat's reader, composing every function kept until one stops the
// conversion. On a composing thread (writing null) a chunk whose texts
// outgrow chunk_text_limit is given up, its outcome marked deferred; the
// writing thread (writing set) reads it again in its turn and writes the
// texts out as they grow.
void read_chunk(conversion_work& work, function_batch& b, int seat, conversion_work* writing) {
  batch_outcome& outcome = b.outcome;
  chunk_reader& reader = *work.readers[static_cast<std::size_t>(seat)];
  line_source& source = reader.source;
  function_stream& stream = reader.stream;
  const std::string_view bytes(b.bytes.bytes.get(), b.bytes.size);
  find_first_not_blank(source, bytes, outcome);
  point_line_source(source, bytes);
  resume_listing(stream, source, 1, false);
  velocity_function f;
  function_place place;
  read_problem problem;
  while (read_stream_function(stream, f, place, problem) == status_go_on) {
    if (!in_cdp_range(*work.options, f)) continue;
    const function_fault fault = fault_of(*work.options, f, place);
    if (fault != function_fault::none) {
      outcome.fault = static_cast<uint8_t>(fault);
      outcome.fault_line = place.line;
      outcome.fault_pairs = place.pairs_given;
      outcome.fault_label = f.label;
      return;
    }
    compose_function(work.options->to, f, b);
    if (b.text.size > chunk_text_limit || b.side.size > chunk_text_limit) {
      if (writing == nullptr) {
        outcome.deferred = true;
        return;
      }
      write_texts(*writing, b);
      b.text.size = 0;
      b.side.size = 0;
      outcome.functions = 0;
    }
  }
  outcome.data_ended = stream.ended;
  outcome.rest_line = stream.rest_line;
  // Every line was read, unless the data ended and its rest line was
  // found: then the lines after it count no more.
  outcome.lines = stream.next_line - 1;
}

void compose_batch(void* work, function_batch& b, int seat) {
  conversion_work& w = *static_cast<conversion_work*>(work);
  if (b.kind == batch_kind::listing) {
    read_chunk(w, b, seat, nullptr);
  } else {
    compose_packed(w, b);
  }
}

// A listing's chunk in order: its text, then what it tells.
bool write_chunk(conversion_work& w, function_batch& b) {
  if (w.data_ended) {
    // Past the end of the data: only the first line that is not blank
    // counts. (A chunk given up for its texts holds such a line.)
    const int32_t first_line = w.next_line;
    w.next_line += b.outcome.lines;
    if (b.outcome.first_not_blank == 0) return true;
    w.rest_line = first_line + b.outcome.first_not_blank - 1;
    return false;
  }
  if (b.outcome.deferred) {
    b.outcome = batch_outcome{};
    b.text.size = 0;
    b.side.size = 0;
    read_chunk(w, b, 0, &w);
  }
  const batch_outcome& o = b.outcome;
  const int32_t first_line = w.next_line;
  w.next_line += o.lines;
  write_texts(w, b);
  if (o.fault != 0) {
    tell_fault(w.input_name, first_line + o.fault_line - 1, o.fault_label.data(),
               static_cast<function_fault>(o.fault), o.fault_pairs, w.options->to);
    w.status = exit_malformed;
    return false;
  }
  if (!o.data_ended) return true;
  w.data_ended = true;
  if (o.rest_line == 0) return true;
  w.rest_line = first_line + o.rest_line - 1;
  return false;
}

bool write_batch(void* work, function_batch& b) {
  conversion_work& w = *static_cast<conversion_work*>(work);
  if (b.kind == batch_kind::listing) return write_chunk(w, b);
  write_texts(w, b);
  return true;
}

}  // namespace

int start_conversion_work(conversion_work& work, int composers) {
  for (int seat = 0; seat <= composers; ++seat) {
    std::unique_ptr<chunk_reader>& reader = work.readers[static_cast<std::size_t>(seat)];
    reader.reset(new (std::nothrow) chunk_reader);
    if (reader == nullptr) return seat - 1;
  }
  return composers;
}

batch_work conversion_batch_work(conversion_work& work) {
  batch_work batches;
  batches.compose = compose_batch;
  batches.write = write_batch;
  batches.work = &work;
  batches.side_text = work.su != nullptr;
  return batches;
}
