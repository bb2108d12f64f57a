// Home folders from the environment and the password database.
#include "pc/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {

// The home folder of the user (the caller when user is empty), or nothing.
bool home_of(const std::string& user, std::string& home) {
  if (user.empty()) {
    const char* from_environment = std::getenv("HOME");
    if (from_environment != nullptr && from_environment[0] != '\0') {
      home = from_environment;
      return true;
    }
  }
  long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  int error = user.empty() ? getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)
                           : getpwnam_r(user.c_str(), &entry, buffer.data(), buffer.size(), &found);
  if (error != 0 || found == nullptr || found->pw_dir == nullptr) return false;
  home = found->pw_dir;
  return true;
}

}  // namespace

bool expand_home(std::string_view name, std::string& expanded) {
  if (name.empty() || name[0] != '~') return false;
  std::size_t slash = name.find('/');
  std::string_view user =
      name.substr(1, slash == std::string_view::npos ? name.size() - 1 : slash - 1);
  std::string home;
  if (!home_of(std::string(user), home)) return false;
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : name.substr(slash);
  // A home of "/" followed by "/rest" gives "/rest", as the shell gives it.
  if (home.size() > 1 && home.back() == '/' && !rest.empty()) home.pop_back();
  if (home == "/" && !rest.empty()) home.clear();
  expanded = home;
  expanded.append(rest.data(), rest.size());
  return true;
}
