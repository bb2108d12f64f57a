// A listing is read apart in chunks cut after its empty lines, on several
// threads; what comes out must be what reading it in turn gives. Large
// listings full of what the grammar treats specially (long lines cut into
// pieces, CR LF and lone CR, lines of blanks, pairs that are not plain,
// blocks past 50 pairs, an early end of the data, a long stretch without
// an empty line) are converted by the program and by the data core's
// reader in turn, and compared byte for byte with their messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "convert/listing_chunks.h"
#include "convert/run_convert.h"
#include "data/function_stream.h"
#include "data/line_source.h"
#include "data/velocity_writer.h"

namespace {

// A small deterministic generator, so that a failure can be replayed.
struct random_bytes {
  uint64_t state;
  uint32_t next() {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<uint32_t>(state >> 33);
  }
  bool one_in(uint32_t n) { return next() % n == 0; }
  int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

std::string line_end(random_bytes& r) {
  if (r.one_in(40)) return "\r\n";
  if (r.one_in(200)) return "\r";
  return "\n";
}

std::string pair_line(random_bytes& r) {
  const std::string t = std::to_string(r.below(9000));
  const std::string v = std::to_string(1400 + r.below(5000));
  switch (r.below(40)) {
    case 0:
      return "  " + t + "\t" + v;  // blanks before, a tab between
    case 1:
      return t + ".5 " + v;  // not plain
    case 2:
      return t + " " + v + " 77";  // a third value
    case 3:
      return "x" + t;  // no pair: passed over
    case 4:
      return std::string(static_cast<std::size_t>(140 + r.below(20)), '7') + " 1";  // pieces
    case 5:
      return "12345678 " + v;  // a token cut at 7 digits
    default:
      return t + "   " + v;
  }
}

std::string label_line(random_bytes& r, int number) {
  switch (r.below(30)) {
    case 0:
      return "  " + std::to_string(number);
    case 1:
      return std::to_string(number) + std::string(140, 'z');  // a label line in pieces
    default:
      return std::to_string(number);
  }
}

// Options for what a listing holds besides its common lines.
struct listing_shape {
  int functions = 12000;
  int data_end_at = 0;    // an empty line where a label is expected before this function
  int piece_end_at = 0;   // the same, made by a line of 132 characters that ends the block before
  int long_block_at = 0;  // this function has 70 pair lines
  int uncut_stretch_at = 0;  // this function is followed by a stretch of 600 kB without empty line
};

std::string make_listing(uint64_t seed, const listing_shape& shape) {
  random_bytes r{seed};
  std::string text;
  for (int f = 1; f <= shape.functions; ++f) {
    if (f == shape.data_end_at) text += "\n";
    text += label_line(r, f) + line_end(r);
    const bool long_block = f == shape.long_block_at;
    const int pairs = long_block ? 70 : 1 + r.below(12);
    // The first pair is a plain one, so that no block is without pairs
    // (which would end the data).
    text += std::to_string(r.below(9000)) + " 1500" + line_end(r);
    for (int k = 1; k < pairs; ++k) {
      if (!long_block && r.one_in(60)) {
        // A line of blanks ends the block: a new function begins.
        text += "   " + line_end(r) + "77" + line_end(r) + "5 1600" + line_end(r);
      }
      text += pair_line(r) + line_end(r);
    }
    // Its line feed is a piece of its own, a blank line that ends the block.
    if (f + 1 == shape.piece_end_at) text += std::string(132, '9') + "\n";
    if (f == shape.uncut_stretch_at) {
      for (int k = 0; k < 90000; ++k) text += "abcdef\n";  // no pair, no empty line
    }
    text += r.one_in(50) ? "\r\n" : "\n";
  }
  return text;
}

// The data core's reader in turn over bytes, and what the converter makes
// of what it reads: the oracle the program must match.
convert_run convert_in_turn(const std::string& bytes, const std::string& name, bool cards) {
  convert_run run;
  run.exit_status = 0;
  line_source source = memory_line_source(bytes);
  auto stream = std::make_unique<function_stream>();
  open_function_stream(*stream, source, source_format::no_data);
  velocity_function f;
  function_place place;
  read_problem problem;
  std::string text(function_text_capacity, '\0');
  while (read_stream_function(*stream, f, place, problem) == status_go_on) {
    if (place.pairs_given > max_pairs) {
      run.err = "tarnwick-convert: " + name + ":" + std::to_string(place.line) + ": CDP " +
                f.label.data() + ": " + std::to_string(place.pairs_given) +
                " pairs; a function holds at most 50\n";
      run.exit_status = 4;
      return run;
    }
    const std::size_t n =
        cards ? compose_define_function(f, text.data()) : compose_iso_function(f, text.data());
    run.out.append(text.data(), n);
  }
  if (stream->rest_line != 0) {
    run.err = "tarnwick-convert: " + name + ":" + std::to_string(stream->rest_line) +
              ": the listing's data ends before this line (a blank line where a label was "
              "expected, or a block without pairs); the rest is not read\n";
  }
  return run;
}

// Converts the listing to a listing and to cards, by the program and in
// turn; returns what reading in turn gives for the listing.
convert_run expect_as_in_turn(const std::string& listing, const std::string& what) {
  EXPECT_GT(listing.size(), 8 * chunk_target) << what << ": too small to be cut";
  const scratch_folder scratch;
  const std::string input = scratch.path + "/line.vel";
  write_whole(input, listing);
  convert_run as_listing;
  for (const bool cards : {false, true}) {
    const convert_run expected = convert_in_turn(listing, input, cards);
    if (!cards) as_listing = expected;
    const convert_run run = run_convert({"--to", cards ? "define" : "iso", input});
    EXPECT_EQ(run.exit_status, expected.exit_status) << what;
    EXPECT_EQ(run.err, expected.err) << what;
    EXPECT_EQ(run.out.size(), expected.out.size()) << what;
    EXPECT_TRUE(run.out == expected.out) << what << (cards ? " to cards" : " to a listing");
  }
  return as_listing;
}

bool tells_rest_at(const convert_run& run, int line) {
  return run.err.find(":" + std::to_string(line) + ": the listing's data ends") !=
         std::string::npos;
}

// The line where text is first found, as the line source counts lines
// (LF, CR LF and a lone CR each end one).
int line_of(const std::string& listing, const std::string& text) {
  const std::size_t at = listing.find(text);
  if (at == std::string::npos) return 0;
  int line = 1;
  for (std::size_t i = 0; i < at; ++i) {
    if (listing[i] == '\n' || (listing[i] == '\r' && listing[i + 1] != '\n')) ++line;
  }
  return line;
}

TEST(ConvertChunks, ListingsReadApartAsInTurn) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    const std::string listing = make_listing(seed, listing_shape{});
    // The listing is read to its end: most of it comes out again.
    const convert_run whole = convert_in_turn(listing, "line.vel", false);
    EXPECT_EQ(whole.err, "");
    EXPECT_GT(whole.out.size(), listing.size() * 3 / 4);
    expect_as_in_turn(listing, "seed " + std::to_string(seed));
  }
}

TEST(ConvertChunks, AnEarlyEndOfTheDataIsToldAtItsLine) {
  listing_shape shape;
  shape.data_end_at = 9000;
  std::string listing = make_listing(4, shape);
  const convert_run ended = expect_as_in_turn(listing, "an end of the data");
  EXPECT_TRUE(tells_rest_at(ended, line_of(listing, "\n\n9000") + 2))
      << ended.err << line_of(listing, "\n\n9000");
  // Only blank lines after the end for more than a chunk: the line is found further on.
  listing = make_listing(5, shape);
  const std::size_t end = listing.find("\n\n9000");
  ASSERT_NE(end, std::string::npos);
  listing.insert(end + 2, std::string(3 * chunk_target, '\n'));
  EXPECT_TRUE(tells_rest_at(expect_as_in_turn(listing, "blank lines after the end"),
                            line_of(listing, "\n9000") + 1));
  listing_shape pieces;
  pieces.piece_end_at = 9000;
  listing = make_listing(6, pieces);
  EXPECT_FALSE(expect_as_in_turn(listing, "an end of the data after a line in pieces").err.empty());
}

TEST(ConvertChunks, AFunctionPastFiftyPairsStopsWhereItStands) {
  listing_shape shape;
  shape.long_block_at = 10000;
  const convert_run expected = expect_as_in_turn(make_listing(9, shape), "70 pair lines");
  EXPECT_EQ(expected.exit_status, 4) << expected.err;
  EXPECT_NE(expected.out.find("\n9999\n"), std::string::npos);
}

TEST(ConvertChunks, AStretchWithoutEmptyLinesIsReadInTurn) {
  listing_shape shape;
  shape.uncut_stretch_at = 3000;
  const std::string listing = make_listing(7, shape);
  ASSERT_GT(listing.size() - listing.find("abcdef"), chunk_limit);
  const convert_run expected = expect_as_in_turn(listing, "a stretch without empty lines");
  EXPECT_EQ(expected.err, "");
  EXPECT_NE(expected.out.find("\n11000\n"), std::string::npos);
  shape.data_end_at = 2000;
  EXPECT_FALSE(
      expect_as_in_turn(make_listing(8, shape), "a stretch after the end of the data").err.empty());
}

// Values that "%.0f" writes with 39 digits: a chunk's text is many times
// its bytes, more than a batch holds, and is composed again in its turn.
TEST(ConvertChunks, AChunkWhoseTextOutgrowsItsRoomComesOutTheSame) {
  std::string listing;
  for (int f = 1; f <= 30000; ++f) {
    listing += std::to_string(f) + "\n";
    for (int k = 0; k < 4; ++k) listing += (f % 3 == 0 ? "3e38 3.4e38\n" : "5 1500\n");
    listing += "\n";
  }
  const convert_run expected = expect_as_in_turn(listing, "values of 39 digits");
  EXPECT_EQ(expected.err, "");
  EXPECT_GT(expected.out.size(), 3 * listing.size());
}

TEST(ListingChunks, CutsFallJustAfterTwoLineFeeds) {
  const struct {
    std::string_view bytes;
    std::size_t cut;
  } cases[] = {
      {"", 0},         {"\n", 0},         {"\n\n", 2},   {"a\n\nb\n", 3}, {"a\n\nb\n\nc", 6},
      {"a\r\n\nb", 4}, {"a\n\r\nb\n", 0}, {"\n\n\n", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(last_cut(c.bytes), c.cut) << c.bytes;
}

}  // namespace
