// Code page 437, upper half, as Unicode code points, both ways.
#include "pc/cp437.h"

#include <array>
#include <cstdint>
#include <cwchar>

#include "pc/character_type.h"

namespace {

// Converts text between code page 437 and Unicode with one table, indexed by byte minus 0x80
// towards UTF-8 and searched by value in the other direction. ASCII bypasses the table both ways,
// but the way to UTF-8 drops control characters other than line feed and tab, while the way from
// the locale keeps them. What cannot be decoded or has no entry becomes the substitute byte.
constexpr std::array<char32_t, 128> upper_half{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 0xB0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 0xD0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 0xE0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// All code points of the table lie below U+10000: two or three bytes.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // U+2502 becomes E2 94 82.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code page 437 byte of a code point above ASCII, or the substitute.
char cp437_byte(char32_t c) {
  // The position gives the byte: U+00E9 stands at index 2, so it becomes 0x82.
  for (std::size_t i = 0; i < upper_half.size(); ++i)
    if (upper_half[i] == c) return static_cast<char>(0x80 + i);
  return static_cast<char>(cp437_substitute);
}

}  // namespace

std::string cp437_to_utf8(std::string_view text) {
  std::string out;
  // No table entry needs more than three bytes, so this covers the longest result.
  out.reserve(text.size() * 3);
  for (char ch : text) {
    // Where char is signed, bytes from 0x80 up would be negative and miss the range test and the
    // table index.
    auto byte = static_cast<uint8_t>(ch);
    if (byte >= 0x80) {
      append_utf8(out, upper_half[byte - 0x80]);
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += ch;
    } else if (byte == '\n' || byte == '\t') {
      out += ch;
    }
  }
  return out;
}

std::string cp437_from_locale(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::mbstate_t state{};
  std::size_t at = 0;
  while (at < text.size()) {
    const auto first = static_cast<unsigned char>(text[at]);
    if (first < 0x80) {  // ASCII is the same in every locale glibc has
      out += text[at++];
      state = std::mbstate_t{};
      continue;
    }
    wchar_t wide = 0;
    std::size_t length = user_mbrtowc(&wide, text.data() + at, text.size() - at, &state);
    // A failed or cut-off character costs one byte and one substitute, then decoding restarts at
    // the next byte with a fresh state. Advancing by one also keeps the loop from stalling on
    // length 0.
    if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2) ||
        length == 0) {
      out += static_cast<char>(cp437_substitute);
      state = std::mbstate_t{};
      ++at;
      continue;
    }
    const auto code = static_cast<char32_t>(wide);
    // cp437_byte searches only the upper half, so a decoded ASCII code must not reach it or it
    // would become the substitute.
    out += code < 0x80 ? static_cast<char>(code) : cp437_byte(code);
    at += length;
  }
  return out;
}
