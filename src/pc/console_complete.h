#pragma once
// File-name completion for the file prompts: what Tab adds to a typed
// name, and the names to list when the choice is not yet clear.
#include <string>
#include <string_view>
#include <vector>

struct file_completion {
  std::string insert;                   // text to add at the cursor
  std::vector<std::string> candidates;  // names to list when insert is empty and several fit
};

constexpr std::size_t completion_candidate_limit = 200;

// typed is the answer up to the cursor (leading spaces already dropped):
// one path whose last part is completed from the entries of its folder. A
// single match gets '/' after a folder; several matches give their common
// beginning. Hidden entries count only when the typed part starts with '.'.
// A path that starts with "~/" or "~user/" is read in that home folder.
file_completion complete_file_name(std::string_view typed);

// The name as a listing shows it, escaped as "ls -b" does in the C locale:
// backslash as \\, \a \b \t \n \v \f \r, every other byte that is not
// printable ASCII as three octal digits (ESC is \033). Spaces stay.
std::string escaped_name(std::string_view name);
