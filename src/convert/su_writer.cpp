// The par file's lines, held until the cdp= list is whole.
#include "convert/su_writer.h"

#include <cstring>

#include "data/reader_tokens.h"
#include "data/rounded_text.h"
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
  char whole[rounded_text_capacity];
  const std::size_t length = rounded_text(written_value(time_ms), whole);
  std::string_view digits(whole, length);
  std::size_t n = 0;
  const std::size_t room = static_cast<std::size_t>(capacity) - 1;
  const auto put = [&](char c) {
    if (n < room) text[n++] = c;
  };
  if (!digits.empty() && digits[0] == '-') {
    put('-');
    digits.remove_prefix(1);
  }
  // Whole milliseconds: the last three digits are the fraction of a second.
  const std::size_t split = digits.size() > 3 ? digits.size() - 3 : 0;
  if (split == 0) {
    put('0');
  } else {
    for (char c : digits.substr(0, split)) put(c);
  }
  char fraction[3] = {'0', '0', '0'};
  const std::string_view tail = digits.substr(split);
  for (std::size_t i = 0; i < tail.size(); ++i) fraction[3 - tail.size() + i] = tail[i];
  std::size_t kept = 3;
  while (kept > 0 && fraction[kept - 1] == '0') --kept;
  if (kept > 0) put('.');
  for (std::size_t i = 0; i < kept; ++i) put(fraction[i]);
  text[n] = '\0';
  return static_cast<int>(n);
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
  char text[rounded_text_capacity + 16];
  std::fputs("tnmo=", writer.lists);
  for (int k = 0; k < pairs_in_use(function); ++k) {
    if (k > 0) std::fputc(',', writer.lists);
    const int n = seconds_text(function.pairs[static_cast<std::size_t>(k)].time, text, sizeof text);
    std::fwrite(text, 1, static_cast<std::size_t>(n), writer.lists);
  }
  std::fputs("\nvnmo=", writer.lists);
  for (int k = 0; k < pairs_in_use(function); ++k) {
    if (k > 0) std::fputc(',', writer.lists);
    const std::size_t n =
        rounded_text(written_value(function.pairs[static_cast<std::size_t>(k)].velocity), text);
    std::fwrite(text, 1, n, writer.lists);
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
