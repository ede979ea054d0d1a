#pragma once
// A folder of a test's own under the system's temporary folder, removed with everything in it
// when the test is done: for tests that write files, sockets or whole data folders and must not
// meet another test's. It is made empty with mode 0700 and a name that starts with the prefix
// given (which tests made it, for whoever finds one left behind); its path is canonical. Folders
// the test made read-only or unreadable are opened again before the removal.
#include <errno.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tavro::testing {

class TempDir {
 public:
  explicit TempDir(std::string_view prefix = "tavro-test") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path_ = std::filesystem::canonical(pattern);
  }
  ~TempDir() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    // Top down, so that a folder is opened before the walk enters it; links are left alone, as
    // their targets may lie outside.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory(ignored) && !it->is_symlink(ignored))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const {
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tavro::testing
