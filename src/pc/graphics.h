#pragma once
// The graphics platform: one program-wide graphics state behind free
// functions, in the manner of the PC's graphics library.
// Coordinates are pixels relative to the current viewport unless a function
// sets the viewport. Drawing goes into a framebuffer of colour indices; the
// framebuffer reaches the window (or stays off screen) when the program
// waits for a key.
//
// Index: start and stop | modes and colours | viewport | lines and shapes |
// images | text | framebuffer access.
#include <cstdint>

// ---- Drivers, modes, results ---------------------------------------------

constexpr int16_t detect = 0;           // driver request: detect the adapter
constexpr int16_t driver_cga = 1;       // 640 x 200, 2 colours
constexpr int16_t driver_egavga = 9;    // 640 x 480, 16 colours
constexpr int16_t driver_hercules = 7;  // 720 x 348, 2 colours
constexpr int16_t mode_cga_hi = 4;      // "640 x 200 CGA"
constexpr int16_t mode_vga_hi = 2;      // "640 x 480 VGA"
constexpr int16_t mode_herc_hi = 0;     // "720 x 348 HERCULES"

constexpr int16_t gr_ok = 0;
constexpr int16_t gr_no_init = -1;       // graphics not started
constexpr int16_t gr_not_detected = -2;  // no adapter / no screen to draw on
constexpr int16_t gr_invalid_driver = -4;
constexpr int16_t gr_invalid_mode = -10;  // the mode is not one of the driver's
constexpr int16_t gr_invalid_font = -13;

// Linked images of the drivers and the small stroked font, registered by
// their address.
extern const unsigned char hercules_driver_image[];
extern const unsigned char cga_driver_image[];
extern const unsigned char egavga_driver_image[];
extern const unsigned char small_font_image[];

// Registers a linked driver image; returns its driver number, or a value
// below 0 on failure.
int16_t registerfarbgidriver(const void* image);
// Registers a linked font image; returns its font number, or below 0.
int16_t registerfarbgifont(const void* image);

// Starts graphics. *driver == detect detects the adapter (the emulated
// machine's setting, VGA by default) and writes the driver and mode back.
// The result is in graphresult(): gr_ok, or gr_not_detected when there is no
// screen to draw on (no display while standard input is a terminal).
void initgraph(int16_t* driver, int16_t* mode, const char* path);
void closegraph();
int16_t graphresult();  // result of the last initgraph; reading it resets it
const char* grapherrormsg(int16_t result);
bool graphics_running();

int16_t getgraphmode();
const char* getmodename(int16_t mode);

// ---- Colours ---------------------------------------------------------------

int16_t getmaxx();
int16_t getmaxy();
int16_t getmaxcolor();
int16_t getcolor();    // after start: the highest colour (all bits set)
int16_t getbkcolor();  // after start: 0
void setcolor(int16_t colour);

// ---- Viewport --------------------------------------------------------------

struct viewporttype {
  int16_t left = 0, top = 0, right = 0, bottom = 0;  // absolute screen pixels
  int16_t clip = 1;
};

void setviewport(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t clip);
void getviewsettings(viewporttype* view);
void clearviewport();  // fills the viewport with the background colour, moves to (0, 0)

// ---- Lines and shapes -------------------------------------------------------

constexpr int16_t solid_line = 0;
constexpr int16_t dotted_line = 1;
constexpr int16_t userbit_line = 4;  // the pattern of setlinestyle, bit 15 first
constexpr int16_t norm_width = 1;
constexpr int16_t thick_width = 3;

struct linesettingstype {
  int16_t linestyle = solid_line;
  uint16_t upattern = 0;
  int16_t thickness = norm_width;
};

void getlinesettings(linesettingstype* settings);
void setlinestyle(int16_t style, uint16_t pattern, int16_t thickness);

void moveto(int16_t x, int16_t y);
void line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);  // both end points drawn
void rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom);
// The aspect ratio that keeps circles round on the screen: a pixel's width
// over its height is xasp / yasp, with yasp 10000 after start (xasp: CGA
// 4167, Hercules 6444, EGA/VGA 10000). setaspectratio ignores values below 1.
void getaspectratio(int16_t* xasp, int16_t* yasp);
void setaspectratio(int16_t xasp, int16_t yasp);
// Midpoint circle drawn round through the aspect ratio: x radius the radius,
// y radius radius * xasp / yasp rounded to the nearest pixel (at most
// 32767), so it lies in the box x-r..x+r, y-ry..y+ry. Takes the line
// thickness but not the line style.
void circle(int16_t x, int16_t y, int16_t radius);

// ---- Images -----------------------------------------------------------------

constexpr int16_t copy_put = 0;
constexpr int16_t xor_put = 1;
constexpr int16_t or_put = 2;
constexpr int16_t and_put = 3;
constexpr int16_t not_put = 4;

// Bytes needed to hold the image of the rectangle (inclusive corners).
uint32_t imagesize(int16_t left, int16_t top, int16_t right, int16_t bottom);
// Copies the rectangle (viewport-relative) into buffer; pixels off the
// screen read as 0.
void getimage(int16_t left, int16_t top, int16_t right, int16_t bottom, void* buffer);
// Combines buffer with the screen at (left, top) with the operation; clipped
// to the viewport when clipping is on.
void putimage(int16_t left, int16_t top, const void* buffer, int16_t operation);

// ---- Text -------------------------------------------------------------------

constexpr int16_t small_font = 2;
constexpr int16_t horiz_dir = 0;
constexpr int16_t vert_dir = 1;  // a quarter turn, reading upwards
constexpr int16_t left_text = 0;
constexpr int16_t center_text = 1;
constexpr int16_t right_text = 2;
constexpr int16_t bottom_text = 0;
constexpr int16_t top_text = 2;

void settextstyle(int16_t font, int16_t direction, int16_t size);
void settextjustify(int16_t horizontal, int16_t vertical);
void outtextxy(int16_t x, int16_t y, const char* text);
int16_t textwidth(const char* text);   // the font's own advance, scaled
int16_t textheight(const char* text);  // textheight("Z") is 8

// ---- Framebuffer access (presenters, printer, tests) -----------------------

struct frame_view {
  const uint8_t* pixels = nullptr;  // colour indices, row by row
  int16_t width = 0;
  int16_t height = 0;
  int16_t max_colour = 0;
  int16_t aspect_rows = 1;  // each row is shown this many times (CGA: 2)
  int16_t aspect_cols = 1;  // each column this many times (Hercules: 2, rows 3)
};

// The current framebuffer (valid until the next initgraph: after closegraph
// it still holds the last picture).
frame_view current_frame();
uint8_t getpixel(int16_t x, int16_t y);  // viewport-relative; 0 off the screen
