#pragma once
// The emulated display adapters, their one graphics mode each, and the
// machine's adapter setting that detection reads.
#include <cstdint>
#include <string_view>

// The scale of aspect ratios: a ratio of 1 is aspect_scale / aspect_scale.
constexpr int16_t aspect_scale = 10000;

struct adapter_mode {
  int16_t driver = 0;
  int16_t mode = 0;
  int16_t width = 0;
  int16_t height = 0;
  int16_t max_colour = 0;           // colours - 1: every colour bit set
  int16_t aspect_cols = 1;          // a pixel is shown aspect_cols wide and
  int16_t aspect_rows = 1;          // aspect_rows tall (a 4:3 picture)
  int16_t aspect_x = aspect_scale;  // a pixel's width over its height on
                                    // a 4:3 screen, times aspect_scale
  const char* name = "";
};

constexpr int32_t adapter_max_pixels = 640 * 480;  // the largest mode

// The adapter of a driver number, or nullptr.
const adapter_mode* adapter_of_driver(int16_t driver);

// The environment variable holding the emulated machine's adapter.
constexpr const char* adapter_setting_name = "TARNWICK_VIDEO";

struct adapter_detection {
  const adapter_mode* adapter = nullptr;  // nullptr: the setting is not an adapter
  char reason[160] = {};                  // why, when adapter is nullptr
};

// Detection from the setting's value (nullptr or empty: VGA). Accepts cga,
// ega, vga and hercules in any letter case.
adapter_detection adapter_detect(const char* setting);

// The 16 colours of the PC's colour adapters, as 0xRRGGBB by index (taken
// modulo the palette's size).
constexpr int adapter_palette_size = 16;
uint32_t adapter_palette_rgb(uint8_t index);

// Colour of an index as 0xRRGGBB in a mode with max_colour.
uint32_t adapter_rgb(int16_t max_colour, uint8_t index);
