// The framebuffer as a PNG picture, at the adapter's aspect or pixel for
// pixel.
#include <cairo.h>
#include <unistd.h>

#include <string>

#include "graphics_support.h"
#include "pc/frame_png.h"

namespace {

// Draws a few pixels, saves the frame as a PNG file, reads it back through cairo and compares its
// size and single colours. Pixels are read by the surface's stride, which may exceed the width,
// and without their top byte, which carries no colour. The tests that read a picture free the
// surface and remove the file at their end.
uint32_t rgb_at(cairo_surface_t* surface, int x, int y) {
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
}

// The process id keeps test processes running side by side apart. Within one process the name is
// the same for each call.
std::string temporary_png() {
  return ::testing::TempDir() + "frame_" + std::to_string(getpid()) + ".png";
}

TEST(graphics_png, cga_picture_at_its_aspect_doubles_every_row) {
  start_off_screen(driver_cga);
  line(10, 5, 20, 5);
  const std::string path = temporary_png();
  ASSERT_TRUE(save_frame_png(path.c_str(), true));
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 640);
  EXPECT_EQ(cairo_image_surface_get_height(png), 400);
  // Screen row 5 becomes picture rows 10 and 11; rows 9 and 12 belong to the empty screen rows 4
  // and 6.
  EXPECT_EQ(rgb_at(png, 15, 10), 0xFFFFFFu);
  EXPECT_EQ(rgb_at(png, 15, 11), 0xFFFFFFu);
  EXPECT_EQ(rgb_at(png, 15, 9), 0u);
  EXPECT_EQ(rgb_at(png, 15, 12), 0u);
  EXPECT_EQ(rgb_at(png, 21, 10), 0u);
  cairo_surface_destroy(png);
  unlink(path.c_str());
}

TEST(graphics_png, vga_picture_pixel_for_pixel_in_the_adapter_colours) {
  start_off_screen(driver_egavga);
  setcolor(4);
  // A line from a point to itself inks one pixel. Marking opposite corners in different colours
  // would reveal a flipped or shifted picture.
  line(0, 0, 0, 0);
  setcolor(9);
  line(639, 479, 639, 479);
  const std::string path = temporary_png();
  ASSERT_TRUE(save_frame_png(path.c_str(), false));
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 640);
  EXPECT_EQ(cairo_image_surface_get_height(png), 480);
  EXPECT_EQ(rgb_at(png, 0, 0), 0xAA0000u);      // red
  EXPECT_EQ(rgb_at(png, 639, 479), 0x5555FFu);  // light blue
  EXPECT_EQ(rgb_at(png, 1, 0), 0u);
  cairo_surface_destroy(png);
  unlink(path.c_str());
}

TEST(graphics_png, unwritable_path_reports_failure) {
  start_off_screen(driver_egavga);
  // Here the write itself fails, while the null path below returns before a surface is created.
  EXPECT_FALSE(save_frame_png("/nonexistent-directory/frame.png", false));
  EXPECT_FALSE(save_frame_png(nullptr, false));
}

}  // namespace
