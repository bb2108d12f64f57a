// The par file's lines, held until the cdp= list is whole.
#include "convert/su_writer.h"

#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

#include "data/reader_tokens.h"
#include "data/rounded_text.h"
#include "data/text_field.h"

namespace {

// Copies from's bytes from where sent ends; false on a read error.
bool copy_by_buffer(std::FILE* from, off_t sent, std::FILE* to) {
  if (std::fseek(from, sent, SEEK_SET) != 0) return false;
  std::array<char, 1 << 18> buffer;
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), from)) > 0) {
    std::fwrite(buffer.data(), 1, n, to);
  }
  return std::ferror(from) == 0;
}

// Copies the whole of from to the end of what to holds. The kernel copies
// the bytes (sendfile) where it can; where it cannot, or when writing to
// `to` fails, the rest goes through a buffer and the stream, so that a
// write error is left to to's error flag as for every other byte.
bool copy_stream(std::FILE* from, std::FILE* to) {
  if (std::fflush(from) != 0 || std::fflush(to) != 0) return false;
  struct stat info {};
  if (fstat(fileno(from), &info) != 0) return false;
  off_t sent = 0;
  while (sent < info.st_size) {
    const ssize_t n =
        sendfile(fileno(to), fileno(from), &sent, static_cast<std::size_t>(info.st_size - sent));
    if (n > 0) continue;
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  return copy_by_buffer(from, sent, to);
}

// The common case of whole, non-negative milliseconds in the 32-bit range,
// written straight from the number; the same bytes as the general way
// below. False for any other time, or for too small a capacity.
bool whole_seconds_text(float time_ms, char* text, int capacity, int& length) {
  if (capacity < 16 || !(time_ms >= 0.0f && time_ms < 2147483648.0f)) return false;
  const auto ms = static_cast<uint32_t>(time_ms);  // in range: truncation is defined
  if (static_cast<float>(ms) != time_ms) return false;
  char* at = std::to_chars(text, text + 12, ms / 1000).ptr;
  const auto fraction = static_cast<int>(ms % 1000);
  if (fraction != 0) {
    // All three digits are put down, and the end is moved past those kept.
    at[0] = '.';
    at[1] = static_cast<char>('0' + fraction / 100);
    at[2] = static_cast<char>('0' + fraction / 10 % 10);
    at[3] = static_cast<char>('0' + fraction % 10);
    at += 1 + (fraction % 100 == 0 ? 1 : (fraction % 10 == 0 ? 2 : 3));
  }
  *at = '\0';
  length = static_cast<int>(at - text);
  return true;
}

}  // namespace

int seconds_text(float time_ms, char* text, int capacity) {
  int whole_length = 0;
  if (whole_seconds_text(time_ms, text, capacity, whole_length)) return whole_length;
  char whole[rounded_text_capacity];
  const std::size_t length = rounded_text(without_negative_zero(time_ms), whole);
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

namespace {

// Room for one value of a tnmo= or vnmo= list and the comma before it.
constexpr std::size_t list_value_room = rounded_text_capacity + 16;

// Adds "name=" and the values of one list, each written by text_of_value
// into room of list_value_room bytes, then a line end.
template <typename value_text>
void put_list(text_buffer& block, std::string_view name, const velocity_function& function,
              value_text text_of_value) {
  char* at = text_buffer_room(block, name.size());
  std::memcpy(at, name.data(), name.size());
  block.size += name.size();
  for (int k = 0; k < pairs_in_use(function); ++k) {
    at = text_buffer_room(block, list_value_room);
    std::size_t n = 0;
    if (k > 0) at[n++] = ',';
    n += text_of_value(function.pairs[static_cast<std::size_t>(k)], at + n);
    block.size += n;
  }
  *text_buffer_room(block, 1) = '\n';
  ++block.size;
}

}  // namespace

void compose_su_cdp(const velocity_function& function, text_buffer& text) {
  char* at = text_buffer_room(text, 16);
  at[0] = ',';
  const int32_t cdp = text_integer_value(text_of(function.label));
  text.size += static_cast<std::size_t>(std::to_chars(at + 1, at + 16, cdp).ptr - at);
}

void add_su_cdps(su_writer& writer, std::string_view cdps, int64_t functions) {
  // The list's first CDP has no comma before it.
  if (writer.count == 0 && !cdps.empty()) cdps.remove_prefix(1);
  std::fwrite(cdps.data(), 1, cdps.size(), writer.cdps);
  writer.count += functions;
}

void compose_su_lists(const velocity_function& function, text_buffer& text) {
  put_list(text, "tnmo=", function, [](const velocity_pair& pair, char* value) {
    return static_cast<std::size_t>(seconds_text(pair.time, value, int{list_value_room - 1}));
  });
  put_list(text, "vnmo=", function, [](const velocity_pair& pair, char* value) {
    return rounded_text(without_negative_zero(pair.velocity), value);
  });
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
