#pragma once
// Small fixtures of the network services' tests: temporary folders, gzip tar archives written
// with libarchive, Ed25519 signatures made with a key created for the test.
#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/sha.h"
#include "support/temp_dir.h"

namespace tavro::services::testing {

using tavro::testing::read_file;
using tavro::testing::sha_hex;
using tavro::testing::TempDir;
using tavro::testing::write_file;

struct TarEntry {
  enum class Type { File, Dir, Symlink, Hardlink, Fifo };
  std::string name;
  std::string content;  // for a link: its target
  Type type = Type::File;
  unsigned mode = 0644;
};
// A gzip-compressed tar archive with the entries in order.
std::string make_tar_gz(const std::vector<TarEntry>& entries);

struct TestKey {
  TestKey();
  ~TestKey();
  TestKey(const TestKey&) = delete;
  TestKey& operator=(const TestKey&) = delete;
  // 64 hexadecimal digits of the public key.
  [[nodiscard]] std::string public_hex() const;
  // The detached signature in base64.
  [[nodiscard]] std::string sign(const std::string& bytes) const;

 private:
  void* key_ = nullptr;
};

}  // namespace tavro::services::testing
