// File-name completion from the entries of one folder.
#include "pc/console_complete.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "pc/home_folder.h"

namespace {

// Splits a typed path at its last slash, scans that folder once and works out what can be added to
// the name without a choice. Sorted names are returned only when several entries match and share
// nothing beyond the typed part. A separate function turns a name into printable ASCII for such a
// listing.
struct folder_closer {
  DIR* dir;
  ~folder_closer() {
    if (dir != nullptr) closedir(dir);
  }
};

// stat follows symbolic links, so a link to a folder counts as a folder; a path it cannot examine
// does not.
bool is_folder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::size_t shared_length(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

file_completion complete_file_name(std::string_view typed) {
  file_completion result;
  std::size_t slash = typed.rfind('/');
  // The slash stays with the folder so that an entry name can be appended directly: "src/ma" gives
  // "src/" and "ma".
  std::string folder =
      slash == std::string_view::npos ? std::string() : std::string(typed.substr(0, slash + 1));
  std::string_view part = slash == std::string_view::npos ? typed : typed.substr(slash + 1);
  // A folder typed as "~/" or "~user/" is read where the shell would read it;
  // the typed text stays as it is.
  std::string expanded;
  if (expand_home(folder, expanded)) folder = expanded;
  folder_closer open{opendir(folder.empty() ? "." : folder.c_str())};
  if (open.dir == nullptr) return result;
  // Every match counts for the common beginning; only the first ones are kept
  // for the list.
  std::vector<std::string> matches;
  std::string common;
  std::size_t match_count = 0;
  bool hidden = !part.empty() && part[0] == '.';
  while (const dirent* entry = readdir(open.dir)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == ".." || (name[0] == '.' && !hidden)) continue;
    if (name.substr(0, part.size()) != part) continue;
    // The first match seeds common and later ones only shorten it: after "re", "report" and
    // "readme" leave "re", so insert is empty. Every match begins with part, so common never gets
    // shorter than part and the substr below stays in range.
    if (match_count++ == 0) common = name;
    common.resize(shared_length(common, name));
    if (matches.size() < completion_candidate_limit) matches.emplace_back(name);
  }
  if (match_count == 0) return result;
  std::sort(matches.begin(), matches.end());
  result.insert = common.substr(part.size());
  if (match_count == 1) {
    if (is_folder(folder + matches.front())) result.insert += '/';
  } else if (result.insert.empty()) {
    result.candidates = std::move(matches);
  }
  return result;
}

std::string escaped_name(std::string_view name) {
  constexpr std::string_view named = "\a\b\t\n\v\f\r";
  constexpr std::string_view letters = "abtnvfr";
  std::string shown;
  shown.reserve(name.size());
  for (char c : name) {
    auto byte = static_cast<unsigned char>(c);
    std::size_t known = named.find(c);
    if (c == '\\') {
      shown += "\\\\";
    } else if (byte >= ' ' && byte <= '~') {
      shown += c;
    } else if (known != std::string_view::npos) {
      shown += '\\';
      shown += letters[known];
    } else {
      shown += '\\';
      // Two bits, then three and three: byte 200 gives 3, 1, 0.
      shown += static_cast<char>('0' + (byte >> 6));
      shown += static_cast<char>('0' + ((byte >> 3) & 7));
      shown += static_cast<char>('0' + (byte & 7));
    }
  }
  return shown;
}
