#pragma once
// A leading "~" or "~user" of a file name, expanded as a shell expands it.
#include <string>
#include <string_view>

// When name is "~", "~/rest", "~user" or "~user/rest", expanded holds the
// home folder ($HOME for "~", else the password entry's) followed by the
// rest, and the result is true. Any other name, an unknown user, or "~"
// with neither $HOME nor a password entry gives false and leaves expanded
// as it was.
bool expand_home(std::string_view name, std::string& expanded);
