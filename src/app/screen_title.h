#pragma once
// The program's title and the console's clear-screen sequence, shown at the
// top of both setup dialogs.
#include <string_view>

constexpr std::string_view program_title = "Tarnwick Pgm V0.2";
constexpr std::string_view clear_screen = "\x1b[2J";
