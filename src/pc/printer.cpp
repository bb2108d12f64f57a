// The printer device and the print-screen service. The device is a stream
// in memory: what the program writes to it is kept as the header of the next
// job, and the print-screen service adds the screen's picture and sends the
// job off (or, in a test, keeps it).
#include "pc/printer.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "pc/graphics.h"
#include "pc/print_page.h"
#include "pc/print_spool.h"
#include "pc/test_hooks.h"

namespace {

struct printer_state {
  bool capture = false;           // a test keeps the jobs
  std::vector<printed_job> jobs;  // the kept jobs
  std::string header;             // written and closed since the last job
  std::FILE* device = nullptr;    // the open device, if any
  char* device_bytes = nullptr;   // its memory stream
  std::size_t device_size = 0;
};

printer_state& printer() {
  static printer_state state;
  return state;
}

void keep_job(const frame_view& frame, std::string header) {
  printed_job job;
  job.header = std::move(header);
  if (frame.pixels != nullptr && frame.width > 0 && frame.height > 0) {
    job.pixels.assign(frame.pixels, frame.pixels + static_cast<std::size_t>(frame.width) *
                                                       static_cast<std::size_t>(frame.height));
    job.width = frame.width;
    job.height = frame.height;
  }
  printer().jobs.push_back(std::move(job));
}

// The page goes to the printer when one is set up; otherwise, or when lp
// refuses it, it is saved so that the print is not lost.
void deliver_page(const std::string& page) {
  if (page.empty()) {
    std::fprintf(stderr, "Screen copy not printed: the page could not be made.\n");
    return;
  }
  if (system_printer_set_up() && send_to_system_printer(page)) return;
  std::string name;
  if (save_print_file(page, name))
    std::fprintf(stderr, "Screen copy saved as %s\n", name.c_str());
  else
    std::fprintf(stderr,
                 "Screen copy not saved: no file could be written in the working directory.\n");
}

}  // namespace

std::FILE* printer_open() {
  printer_state& state = printer();
  if (state.device != nullptr) return nullptr;  // one job's device at a time
  if (!state.capture && !system_printer_set_up() && !working_directory_writable()) return nullptr;
  state.device = open_memstream(&state.device_bytes, &state.device_size);
  return state.device;
}

void printer_close(std::FILE* device) {
  printer_state& state = printer();
  if (device == nullptr || device != state.device) return;
  std::fclose(device);
  state.header.append(state.device_bytes, state.device_size);
  std::free(state.device_bytes);
  state.device = nullptr;
  state.device_bytes = nullptr;
  state.device_size = 0;
}

void print_screen() {
  printer_state& state = printer();
  std::string header = std::move(state.header);
  state.header.clear();
  frame_view frame = current_frame();
  if (state.capture) {
    keep_job(frame, std::move(header));
    return;
  }
  deliver_page(render_print_page(header, frame));
}

void printer_install_capture() {
  printer_state& state = printer();
  state.capture = true;
  state.jobs.clear();
  state.header.clear();
}

void printer_install_system() {
  printer_state& state = printer();
  state.capture = false;
  state.jobs.clear();
  state.header.clear();
}

const std::vector<printed_job>& printer_captured_jobs() {
  return printer().jobs;
}
