#pragma once
// Text in the PC character set (code page 437) turned into UTF-8, for pages
// printed with modern fonts.
#include <string>
#include <string_view>

// Decodes bytes of code page 437: bytes 0x20 to 0x7E are ASCII, 0x80 to 0xFF
// the PC's letters, box drawings and symbols (205 is the double rule U+2550).
// Line ends and tabs are kept; other control bytes are dropped, as a printer
// takes them as controls, not as characters.
std::string cp437_to_utf8(std::string_view text);
