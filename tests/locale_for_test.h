#pragma once
// A character-type locale for the length of a test, as the program takes it
// from the environment at start; the "C" locale again afterwards.
#include <clocale>
#include <string>

class ctype_locale {
 public:
  explicit ctype_locale(const char* name = "C.UTF-8")
      : active_(std::setlocale(LC_CTYPE, name) != nullptr) {}
  ~ctype_locale() { std::setlocale(LC_CTYPE, "C"); }
  ctype_locale(const ctype_locale&) = delete;
  ctype_locale& operator=(const ctype_locale&) = delete;
  bool active() const { return active_; }

 private:
  bool active_;
};
