#pragma once
// The window's title as a live readout: "Tarnwick - <mode name>", followed
// by " - <detail>" while a view shows one.
#include <cstddef>

constexpr std::size_t window_caption_capacity = 240;

// Composes the title into out (at most size bytes, always terminated); a
// null or empty detail gives the base title alone.
void compose_window_caption(const char* mode_name, const char* detail, char* out, std::size_t size);

// Sets the title of the graphics window with the current mode's name and
// detail. Does nothing when graphics are off screen or not running.
void set_window_caption(const char* detail);
