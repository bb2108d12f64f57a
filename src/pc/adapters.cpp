// Adapter table, detection from the machine setting, colours, and the
// linked driver and font images with their registration.
#include "pc/adapters.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "pc/graphics.h"

namespace {

// Aspect ratios: rows over columns of the mode times 4 / 3, to four places
// (CGA 200 / 480, Hercules 348 * 4 / 2160).
constexpr std::array<adapter_mode, 3> adapters{{
    {driver_cga, mode_cga_hi, 640, 200, 1, 1, 2, 4167, "640 x 200 CGA"},
    {driver_egavga, mode_vga_hi, 640, 480, 15, 1, 1, 10000, "640 x 480 VGA"},
    {driver_hercules, mode_herc_hi, 720, 348, 1, 2, 3, 6444, "720 x 348 HERCULES"},
}};

// The classic 16 colours of the PC's colour adapters.
constexpr std::array<uint32_t, 16> palette16{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

bool same_word(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    const char lower = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a - 'A' + 'a') : *a;
    if (lower != *b) return false;  // ASCII case only, whatever the locale
  }
  return *a == *b;
}

// Image layout: the tag "TWGI", a kind byte ('D' driver, 'F' font), the
// number it registers as, and a terminating zero.
constexpr unsigned char image_tag[4] = {'T', 'W', 'G', 'I'};

int16_t image_number(const void* image, unsigned char kind) {
  if (image == nullptr) return -1;
  const auto* bytes = static_cast<const unsigned char*>(image);
  if (std::memcmp(bytes, image_tag, sizeof image_tag) != 0 || bytes[4] != kind) return -1;
  return bytes[5];
}

}  // namespace

const unsigned char hercules_driver_image[] = {'T', 'W', 'G', 'I', 'D', driver_hercules, 0};
const unsigned char cga_driver_image[] = {'T', 'W', 'G', 'I', 'D', driver_cga, 0};
const unsigned char egavga_driver_image[] = {'T', 'W', 'G', 'I', 'D', driver_egavga, 0};
const unsigned char small_font_image[] = {'T', 'W', 'G', 'I', 'F', small_font, 0};

const adapter_mode* adapter_of_driver(int16_t driver) {
  for (const adapter_mode& adapter : adapters) {
    if (adapter.driver == driver) return &adapter;
  }
  return nullptr;
}

adapter_detection adapter_detect(const char* setting) {
  adapter_detection result;
  if (setting == nullptr || *setting == '\0' || same_word(setting, "vga") ||
      same_word(setting, "ega")) {
    result.adapter = adapter_of_driver(driver_egavga);
  } else if (same_word(setting, "cga")) {
    result.adapter = adapter_of_driver(driver_cga);
  } else if (same_word(setting, "hercules")) {
    result.adapter = adapter_of_driver(driver_hercules);
  } else {
    std::snprintf(result.reason, sizeof result.reason,
                  "%s=%.40s is not a display adapter: use cga, ega, vga or hercules",
                  adapter_setting_name, setting);
  }
  return result;
}

uint32_t adapter_palette_rgb(uint8_t index) {
  return palette16[index % adapter_palette_size];
}

uint32_t adapter_rgb(int16_t max_colour, uint8_t index) {
  if (max_colour <= 1) return (index & 1) ? 0xFFFFFF : 0x000000;
  return adapter_palette_rgb(index);
}

int16_t registerfarbgidriver(const void* image) {
  const int16_t number = image_number(image, 'D');
  return adapter_of_driver(number) != nullptr ? number : gr_invalid_driver;
}

int16_t registerfarbgifont(const void* image) {
  return image_number(image, 'F') == small_font ? small_font : gr_invalid_font;
}
