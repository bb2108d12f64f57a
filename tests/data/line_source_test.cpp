// Line pieces: DOS text-mode line ends and the 132-character pieces, from
// memory and from a file.
#include "data/line_source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Checks how bytes are cut into line pieces, running the same bytes through a memory source and a
// temporary file so that both must give the same list. Both helpers build a source and hand it to
// one loop, which reads until the reader reports no more. The loop copies the text of each piece
// into a string, because the same line_piece is filled again by the next read.
std::vector<std::string> pieces_of(line_source& source) {
  std::vector<std::string> pieces;
  line_piece piece;
  while (read_line_piece(source, piece)) pieces.emplace_back(piece.text);
  return pieces;
}

std::vector<std::string> memory_pieces(const std::string& bytes) {
  line_source source = memory_line_source(bytes);
  return pieces_of(source);
}

std::vector<std::string> file_pieces(const std::string& bytes) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  // EXPECT_NE records a failure but does not leave the function, so a null file has to stop here
  // before fwrite uses it.
  if (file == nullptr) return {};
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  // Writing leaves the position at the end of the file; without going back the source would find
  // nothing to read.
  std::rewind(file);
  line_source source = file_line_source(file);
  std::vector<std::string> pieces = pieces_of(source);
  // The source reads through this handle, so it may be closed only after the last piece is read.
  // Closing also deletes the temporary file.
  std::fclose(file);
  return pieces;
}

using pieces = std::vector<std::string>;

TEST(LinePieces, LineEndsAsInDosTextMode) {
  struct row {
    std::string bytes;
    pieces expected;
  };
  const row cases[] = {
      {"", {}},
      {"a\nb", {"a\n", "b"}},
      {"a\r\nb\r\n", {"a\n", "b\n"}},
      {"a\rb\n", {"a\n", "b\n"}},
      {"a\r", {"a\n"}},
      {"\r\r\n", {"\n", "\n"}},
      {"a\rb\rc", {"a\n", "b\n", "c"}},
      {"\n\r\r\n\r", {"\n", "\n", "\n", "\n"}},
      {"\n\n", {"\n", "\n"}},
      {std::string("a\0b\n\0", 5), {std::string("a\0b\n", 4), std::string("\0", 1)}},
  };
  for (const row& c : cases) {
    EXPECT_EQ(memory_pieces(c.bytes), c.expected) << '"' << c.bytes << '"';
    EXPECT_EQ(file_pieces(c.bytes), c.expected) << '"' << c.bytes << '"';
  }
}

TEST(LinePieces, LongLinesAreCutInto132Characters) {
  const std::string x131(131, 'x'), x132(132, 'x');
  EXPECT_EQ(memory_pieces(x131 + "\n"), pieces{x131 + "\n"});
  // A piece holds 132 characters, line feed included. With 131 x the line feed still fits; with
  // 132 it becomes a piece of its own.
  EXPECT_EQ(memory_pieces(x132 + "\n"), (pieces{x132, "\n"}));
  EXPECT_EQ(memory_pieces(x131 + "\r\n"), pieces{x131 + "\n"});
  EXPECT_EQ(memory_pieces(std::string(300, 'y')),
            (pieces{std::string(132, 'y'), std::string(132, 'y'), std::string(36, 'y')}));
}

// The file is read in chunks: a CR LF split across two chunks still reads as
// one line feed, and a file reads exactly as the same bytes in memory.
TEST(LinePieces, FileChunksReadAsMemory) {
  constexpr std::size_t chunk = std::tuple_size<decltype(line_source::chunk)>::value;
  // At chunk - 1 the CR is the last byte of the first chunk and its LF the first byte of the
  // second; the other positions lie just around that split.
  for (std::size_t cr_at = chunk - 2; cr_at <= chunk + 1; ++cr_at) {
    std::string bytes;
    while (bytes.size() + 100 < cr_at) bytes += std::string(99, 'v') + "\n";
    // The loop stops 1 to 100 bytes short of cr_at, so this run of w stays below 132 characters
    // and is not cut into pieces itself.
    bytes += std::string(cr_at - bytes.size(), 'w') + "\r\n" + "tail\r\n";
    pieces from_file = file_pieces(bytes);
    EXPECT_EQ(from_file, memory_pieces(bytes)) << "CR at " << cr_at;
    for (const std::string& piece : from_file) {
      EXPECT_EQ(piece.find('\r'), std::string::npos) << "CR at " << cr_at;
    }
    ASSERT_FALSE(from_file.empty());
    EXPECT_EQ(from_file.back(), "tail\n");
  }
}

}  // namespace
