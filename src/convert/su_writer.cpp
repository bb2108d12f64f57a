// The par file's lines, held until the cdp= list is whole.
#include "convert/su_writer.h"

#include <cstring>

#include "data/reader_tokens.h"
#include "data/text_field.h"

namespace {

double written_value(float value) {
  return value == 0.0f ? 0.0 : double{value};
}

bool copy_stream(std::FILE* from, std::FILE* to) {
  if (std::fflush(from) != 0 || std::fseek(from, 0, SEEK_SET) != 0) return false;
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, from)) > 0) std::fwrite(buffer, 1, n, to);
  return std::ferror(from) == 0;
}

}  // namespace

int seconds_text(float time_ms, char* text, int capacity) {
  char whole[64];
  int n = std::snprintf(whole, sizeof whole, "%.0f", written_value(time_ms));
  if (n <= 0 || n >= static_cast<int>(sizeof whole)) return 0;
  const char* digits = whole;
  std::string_view sign;
  if (*digits == '-') {
    sign = "-";
    ++digits;
  }
  std::string_view d(digits);
  char padded[72];
  std::size_t pad = d.size() < 4 ? 4 - d.size() : 0;
  std::memset(padded, '0', pad);
  std::memcpy(padded + pad, d.data(), d.size());
  const std::size_t total = pad + d.size();
  std::string_view integer(padded, total - 3);
  std::string_view fraction(padded + total - 3, 3);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  return std::snprintf(text, static_cast<std::size_t>(capacity), "%.*s%.*s%s%.*s",
                       static_cast<int>(sign.size()), sign.data(), static_cast<int>(integer.size()),
                       integer.data(), fraction.empty() ? "" : ".",
                       static_cast<int>(fraction.size()), fraction.data());
}

bool start_su_writer(su_writer& writer, std::FILE* out) {
  writer.out = out;
  writer.count = 0;
  writer.cdps = std::tmpfile();
  writer.lists = std::tmpfile();
  if (writer.cdps != nullptr && writer.lists != nullptr) return true;
  drop_su_writer(writer);
  return false;
}

void write_su_function(su_writer& writer, const velocity_function& function) {
  std::fprintf(writer.cdps, writer.count == 0 ? "%d" : ",%d",
               static_cast<int>(text_integer_value(text_of(function.label))));
  ++writer.count;
  char seconds[80];
  std::fputs("tnmo=", writer.lists);
  for (int k = 0; k < pairs_in_use(function); ++k) {
    seconds_text(function.pairs[static_cast<std::size_t>(k)].time, seconds, sizeof seconds);
    std::fprintf(writer.lists, k == 0 ? "%s" : ",%s", seconds);
  }
  std::fputs("\nvnmo=", writer.lists);
  for (int k = 0; k < pairs_in_use(function); ++k) {
    std::fprintf(writer.lists, k == 0 ? "%.0f" : ",%.0f",
                 written_value(function.pairs[static_cast<std::size_t>(k)].velocity));
  }
  std::fputs("\n", writer.lists);
}

bool finish_su_writer(su_writer& writer) {
  bool sound = std::ferror(writer.cdps) == 0 && std::ferror(writer.lists) == 0;
  if (sound && writer.count > 0) {
    std::fputs("cdp=", writer.out);
    sound = copy_stream(writer.cdps, writer.out);
    std::fputs("\n", writer.out);
    sound = sound && copy_stream(writer.lists, writer.out);
  }
  drop_su_writer(writer);
  return sound;
}

void drop_su_writer(su_writer& writer) {
  if (writer.cdps != nullptr) std::fclose(writer.cdps);
  if (writer.lists != nullptr) std::fclose(writer.lists);
  writer.cdps = nullptr;
  writer.lists = nullptr;
}
