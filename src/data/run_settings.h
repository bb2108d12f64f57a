#pragma once
// The run settings: the user's choices for the run (file names, output
// format, CDP range, time window, iso-line levels) and the figures the reader
// derives from the loaded data. Owned by the program entry, filled with the
// defaults once and never reset: every answer is the next default.
#include <cstdint>

#include "data/text_field.h"

constexpr int file_name_capacity = 80;
constexpr int cdp_capacity = 7;

struct run_settings {
  text_field<file_name_capacity> source_file{'e', 'x', 'i', 't', '\0'};
  text_field<file_name_capacity> output_file{'e', 'x', 'i', 't',
                                             '\0'};        // with extension, or "none"
  char output_format = 'i';                                // 'i' iso, 'd' define
  text_field<cdp_capacity> first_cdp{'1', '\0'};           // compared as an integer
  text_field<cdp_capacity> last_cdp{'5', '0', '0', '\0'};  // may receive a 7-character label
  float time_start = -1.0f;  // ms; above -1 used as is, else taken from the data
  float time_end = -1.0f;    // ms; same rule
  // Derived by the reader on every read:
  float window_time_start = 0.0f;
  float window_time_end = 0.0f;
  float window_velocity_min = 99999.0f;
  float window_velocity_max = 0.0f;
  int16_t iso_start = 0;
  int16_t iso_end = 20000;
  int16_t iso_increment = 1000;
  int16_t function_count = 0;  // entries of the function table in use (0 to 20)
};
