#pragma once
// Text in the PC character set (code page 437) turned into UTF-8, for pages
// printed with modern fonts, and text of the user's locale (file names)
// turned into the PC character set.
#include <string>
#include <string_view>

// Decodes bytes of code page 437: bytes 0x20 to 0x7E are ASCII, 0x80 to 0xFF
// the PC's letters, box drawings and symbols (205 is the double rule U+2550).
// Line ends and tabs are kept; other control bytes are dropped, as a printer
// takes them as controls, not as characters.
std::string cp437_to_utf8(std::string_view text);

// The byte that stands for a character the PC character set does not have:
// the small black square (U+25A0).
constexpr unsigned char cp437_substitute = 0xFE;

// Encodes text of the locale's character type (LC_CTYPE) in code page 437:
// ASCII stays, every other character becomes its code page 437 byte where
// the code page has it, else cp437_substitute; so does every byte that
// starts no valid character. Control characters stay as they are.
std::string cp437_from_locale(std::string_view text);
