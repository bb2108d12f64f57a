// The user's character type, and "C" held for the window.
#include "pc/character_type.h"

#include <locale.h>

#include <array>
#include <cstring>

namespace {

// Switches the process's LC_CTYPE between the user's and "C", with one shared record, held.
// Holding saves the locale's name and builds a locale object from it; decoding borrows that object
// for one call, and release restores the name and frees the object.
struct held_type {
  bool holding = false;
  std::array<char, 256> user{};  // the character type before "C" was held
  locale_t user_locale = static_cast<locale_t>(0);
};

held_type held;

}  // namespace

void take_user_character_type() {
  std::setlocale(LC_CTYPE, "");
}

void hold_c_character_type() {
  if (held.holding) return;
  const char* now = std::setlocale(LC_CTYPE, nullptr);
  if (now == nullptr || std::strlen(now) >= held.user.size()) return;
  // Copied because the next setlocale call may overwrite the string that now points to.
  std::memcpy(held.user.data(), now, std::strlen(now) + 1);
  // If this fails the hold still goes ahead, and user_mbrtowc then decodes in the current type.
  held.user_locale = newlocale(LC_CTYPE_MASK, held.user.data(), static_cast<locale_t>(0));
  if (std::setlocale(LC_CTYPE, "C") == nullptr) {
    if (held.user_locale != static_cast<locale_t>(0)) freelocale(held.user_locale);
    held.user_locale = static_cast<locale_t>(0);
    return;
  }
  held.holding = true;
}

void release_c_character_type() {
  if (!held.holding) return;
  std::setlocale(LC_CTYPE, held.user.data());
  if (held.user_locale != static_cast<locale_t>(0)) freelocale(held.user_locale);
  held.user_locale = static_cast<locale_t>(0);
  held.holding = false;
}

std::size_t user_mbrtowc(wchar_t* wide, const char* text, std::size_t size, std::mbstate_t* state) {
  if (!held.holding || held.user_locale == static_cast<locale_t>(0))
    return std::mbrtowc(wide, text, size, state);
  // uselocale changes the calling thread only, so the process stays in "C" meanwhile.
  const locale_t before = uselocale(held.user_locale);
  const std::size_t length = std::mbrtowc(wide, text, size, state);
  uselocale(before);
  return length;
}
