#pragma once
// The character type (LC_CTYPE) of the process: the user's, taken from the
// environment at start, and "C" while the window is open (SDL's X text
// input must not run in a multibyte one). File names are decoded in the
// user's character type either way.
#include <clocale>
#include <cwchar>

// Sets the character type from the environment (LC_ALL, LC_CTYPE, LANG);
// every other category stays "C".
void take_user_character_type();

// Switches to the "C" character type, remembering the current one; does
// nothing when already held. release_c_character_type() goes back to it.
void hold_c_character_type();
void release_c_character_type();

// mbrtowc in the user's character type, also while "C" is held.
std::size_t user_mbrtowc(wchar_t* wide, const char* text, std::size_t size, std::mbstate_t* state);
