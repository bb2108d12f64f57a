// File-name completion from the entries of one folder.
#include "pc/console_complete.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

struct folder_closer {
  DIR* dir;
  ~folder_closer() {
    if (dir != nullptr) closedir(dir);
  }
};

bool is_folder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::size_t common_length(const std::vector<std::string>& names) {
  std::size_t n = names.front().size();
  for (const std::string& name : names) {
    std::size_t i = 0;
    while (i < n && i < name.size() && name[i] == names.front()[i]) ++i;
    n = i;
  }
  return n;
}

}  // namespace

file_completion complete_file_name(std::string_view typed) {
  file_completion result;
  std::size_t slash = typed.rfind('/');
  std::string folder =
      slash == std::string_view::npos ? std::string() : std::string(typed.substr(0, slash + 1));
  std::string_view part = slash == std::string_view::npos ? typed : typed.substr(slash + 1);
  folder_closer open{opendir(folder.empty() ? "." : folder.c_str())};
  if (open.dir == nullptr) return result;
  std::vector<std::string> matches;
  bool hidden = !part.empty() && part[0] == '.';
  while (const dirent* entry = readdir(open.dir)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == ".." || (name[0] == '.' && !hidden)) continue;
    if (name.substr(0, part.size()) != part) continue;
    matches.emplace_back(name);
    if (matches.size() >= completion_candidate_limit) break;
  }
  if (matches.empty()) return result;
  std::sort(matches.begin(), matches.end());
  std::size_t common = common_length(matches);
  result.insert = matches.front().substr(part.size(), common - part.size());
  if (matches.size() == 1) {
    if (is_folder(folder + matches.front())) result.insert += '/';
  } else if (result.insert.empty()) {
    result.candidates = std::move(matches);
  }
  return result;
}
