/*
 * Gives settings tests a temporary folder of their own and helpers that write and read whole files
 * byte for byte.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace tavro::settings::testing {

// A fresh folder under the system's temporary folder, removed with the fixture.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    // Two random numbers in the name keep test runs going on at the same time out of each other's
    // folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("tavro-settings-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
  }
  ~TempDir() {
    std::error_code ec;
    // Gives the owner back any rights a test took from the folder, which could otherwise block its
    // removal. Errors go to `ec`, so the destructor does not throw.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  // A copy would remove the same folder a second time, while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return dir_; }
  std::filesystem::path operator/(std::string_view name) const { return dir_ / name; }

 private:
  std::filesystem::path dir_;
};

inline void write_file(const std::filesystem::path& p, std::string_view bytes) {
  // Binary mode keeps line endings as given on every platform.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tavro::settings::testing
