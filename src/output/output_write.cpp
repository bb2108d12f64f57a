// Writing a whole table at the output's end, and cutting back a write that
// did not reach the disk whole.
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/velocity_writer.h"
#include "output/output_file.h"
#include "sys/ending_signals.h"

off_t output_length(std::FILE* out) {
  if (std::fflush(out) != 0) return -1;
  struct stat info {};
  if (fstat(fileno(out), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return info.st_size;
}

void cut_back_output(std::FILE* out, off_t length) {
  // Bytes still held in the stream's buffer would reach the file at the
  // next flush: drop them first.
  __fpurge(out);
  std::clearerr(out);
  if (length >= 0 && ftruncate(fileno(out), length) != 0) return;
  fseeko(out, 0, SEEK_END);
}

bool write_output_table(output_file& output, const function_table& table, int16_t count,
                        char format) {
  std::FILE* out = output.stream;
  if (out == nullptr) return false;
  // A signal that ends the program takes effect once the table is whole in
  // the file or cut back, never between two of its writes.
  const ending_signals_hold hold;
  std::clearerr(out);
  const off_t before = output_length(out);
  if (format == 'd') {
    write_define(out, table, count);
  } else {
    write_iso(out, table, count);
  }
  const bool flushed = std::fflush(out) == 0;
  const bool written = flushed && std::ferror(out) == 0;
  output.last_write_failed = !written;
  if (!written) cut_back_output(out, before);
  return written;
}
