// File names of the user's locale in the PC character set of the printed
// page: the same characters where code page 437 has them, the black square
// where it has not.
#include <gtest/gtest.h>

#include <string>

#include "locale_for_test.h"
#include "pc/character_type.h"
#include "pc/cp437.h"

namespace {

TEST(cp437_from_locale, utf8_names_keep_the_characters_the_code_page_has) {
  ctype_locale utf8;
  if (!utf8.active()) GTEST_SKIP() << "no C.UTF-8 locale";
  struct name_case {
    std::string name, pc;
  };
  const std::string square(1, '\xFE');
  for (const name_case& c : {
           name_case{"line1.vel", "line1.vel"},
           name_case{"v\xC3\xA9locit\xC3\xA9.vel", "v\x82locit\x82.vel"},  // é
           name_case{"\xC3\x9C"
                     "ber \xC3\x9F",
                     "\x9A"
                     "ber \xE1"},                              // Ü ß
           name_case{"\xC3\xA0 la \xC3\xB1", "\x85 la \xA4"},  // à ñ
           name_case{"\xD0\xB2.vel", square + ".vel"},         // Cyrillic в
           name_case{"\xE2\x82\xAC", square},                  // €
           name_case{"\xE2\x96\xA0", square},                  // the square itself
           name_case{"a\xFF"
                     "b",
                     "a" + square + "b"},         // no UTF-8
           name_case{"cut\xC3", "cut" + square},  // unfinished
       }) {
    EXPECT_EQ(cp437_from_locale(c.name), c.pc) << c.name;
  }
}

TEST(cp437_from_locale, round_trips_through_the_printed_page_text) {
  ctype_locale utf8;
  if (!utf8.active()) GTEST_SKIP() << "no C.UTF-8 locale";
  const std::string name = "r\xC3\xA9sultat_\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x85.iso";  // résultat_äöüÅ
  EXPECT_EQ(cp437_to_utf8(cp437_from_locale(name)), name);
}

}  // namespace

namespace {

TEST(cp437_from_locale, names_keep_the_users_character_type_while_the_window_holds_c) {
  ctype_locale utf8;
  if (!utf8.active()) GTEST_SKIP() << "no C.UTF-8 locale";
  const std::string user = std::setlocale(LC_CTYPE, nullptr);
  hold_c_character_type();
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  EXPECT_EQ(cp437_from_locale("v\xC3\xA9.vel"), "v\x82.vel");
  hold_c_character_type();  // held once: a second hold changes nothing
  release_c_character_type();
  EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), user);
  release_c_character_type();  // nothing held: nothing changes
  EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), user);
}

}  // namespace
