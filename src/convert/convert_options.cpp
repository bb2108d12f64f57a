// Options and operands of the command line.
#include "convert/convert_options.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "convert/convert_messages.h"

namespace {

// Reads the command line word by word into the options, then checks that they go together. Each
// word is an operand, a bare switch or an option with a value; the value is found first and then
// parsed as a format, a CDP range or an output name. Whichever step fails writes its own usage
// error, so callers just pass the failure on. Names and operands are kept as pointers into argv,
// not copied.
bool parse_integer(std::string_view text, int32_t& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  if (*first == '+') ++first;
  auto result = std::from_chars(first, text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool parse_cdp_range(std::string_view text, convert_options& options) {
  const std::size_t colon = text.find(':');
  // "100:400" splits at the first colon into 100 and 400; an empty side, as in "100:", is refused.
  if (colon == std::string_view::npos || !parse_integer(text.substr(0, colon), options.first_cdp) ||
      !parse_integer(text.substr(colon + 1), options.last_cdp)) {
    usage_error("--cdp takes FIRST:LAST, two whole numbers such as 100:400, not '%.*s'",
                static_cast<int>(text.size()), text.data());
    return false;
  }
  options.cdp_range = true;
  return true;
}

bool take_format(const char* option, const char* value, source_format& format) {
  format = format_named(value);
  // no_data stands for an unknown name here, which is why it cannot be asked for by name.
  if (format != source_format::no_data) return true;
  usage_error("%s takes iso, define, su or columns, not '%s'", option, value);
  return false;
}

// The value of an option that takes one: after '=' in the same word, or
// the next word.
const char* option_value(int argc, char** argv, int& i, std::string_view name) {
  std::string_view word = argv[i];
  // For "--from=su" the name has 6 characters, so the value starts at index 7; "--from=" gives an
  // empty value, not nullptr.
  if (word.size() > name.size() && word[name.size()] == '=') return argv[i] + name.size() + 1;
  if (name == "-o" && word.size() > 2) return argv[i] + 2;
  if (i + 1 >= argc) {
    usage_error("%.*s needs a value", static_cast<int>(name.size()), name.data());
    return nullptr;
  }
  // Moves the caller's index too, so that the value is not read again as an operand.
  return argv[++i];
}

bool is_option(std::string_view word, std::string_view name) {
  if (word == name) return true;
  if (name == "-o") return word.size() > 2 && word.substr(0, 2) == "-o";
  // The '=' is required, so a longer word such as "--format" is not taken for "--from".
  return word.size() > name.size() && word.substr(0, name.size()) == name &&
         word[name.size()] == '=';
}

bool check_combination(const convert_options& options) {
  if (options.action == convert_action::check) {
    // The output format has a default, so only to_given shows that --to was written.
    if (options.output != nullptr || options.to_given) {
      usage_error("--check writes no table: it takes no -o and no --to");
      return false;
    }
    return true;
  }
  if (options.inputs.size() > 1) {
    usage_error("a conversion reads one INPUT (several are for --check)");
    return false;
  }
  return true;
}

}  // namespace

source_format format_named(const char* name) {
  std::string_view n = name;
  if (n == "iso") return source_format::iso;
  if (n == "define") return source_format::define;
  if (n == "su") return source_format::su;
  if (n == "columns") return source_format::columns;
  return source_format::no_data;
}

bool parse_convert_options(int argc, char** argv, convert_options& options) {
  bool operands_only = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view word = argv[i];
    // A lone "-" is standard input and so an operand, as is everything after "--".
    if (operands_only || word == "-" || word.empty() || word[0] != '-') {
      options.inputs.push_back(argv[i]);
      continue;
    }
    if (word == "--") {
      operands_only = true;
    } else if (word == "--help") {
      options.action = convert_action::help;
      // Ends the parsing at once: later words and the combination are not checked.
      return true;
    } else if (word == "--version") {
      options.action = convert_action::version;
      return true;
    } else if (word == "--check") {
      options.action = convert_action::check;
    } else if (is_option(word, "--from") || is_option(word, "--to")) {
      const bool from = is_option(word, "--from");
      const char* value = option_value(argc, argv, i, from ? "--from" : "--to");
      if (value == nullptr) return false;
      if (!take_format(from ? "--from" : "--to", value, from ? options.from : options.to)) {
        return false;
      }
      if (!from) options.to_given = true;
    } else if (is_option(word, "--cdp")) {
      const char* value = option_value(argc, argv, i, "--cdp");
      if (value == nullptr || !parse_cdp_range(value, options)) return false;
    } else if (is_option(word, "-o") || is_option(word, "--output")) {
      const char* value =
          option_value(argc, argv, i, word.substr(0, 2) == "-o" ? "-o" : "--output");
      if (value == nullptr) return false;
      if (*value == '\0') {
        usage_error("-o needs a file name");
        return false;
      }
      options.output = value;
    } else {
      usage_error("unknown option '%s'", argv[i]);
      return false;
    }
  }
  // Checked after the last word, so the order of the options does not matter.
  return check_combination(options);
}
