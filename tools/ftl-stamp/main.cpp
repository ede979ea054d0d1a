// ftl-stamp <english.ftl> <translated.ftl>...
// Rewrites the "@source" stamps of the translated files in place from the English file and lists
// the message ids the English file lacks. Exits 1 when any id is unknown or any file could not be
// read, parsed or written; 2 on wrong use.
#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "base/atomic_write.h"
#include "stamp.h"

namespace {

bool read_file(const char* path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return false;
  out = s.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tavro;
  if (argc < 3) {
    fmt::print(stderr, "usage: ftl-stamp <english.ftl> <translated.ftl>...\n");
    return 2;
  }
  std::string english_text;
  if (!read_file(argv[1], english_text)) {
    fmt::print(stderr, "ftl-stamp: cannot read {}\n", argv[1]);
    return 1;
  }
  auto english = ftl_stamp::english_fingerprints(english_text);
  if (!english) {
    fmt::print(stderr, "ftl-stamp: {} does not parse: {}\n", argv[1], english.error());
    return 1;
  }
  int status = 0;
  for (int i = 2; i < argc; ++i) {
    std::string text;
    if (!read_file(argv[i], text)) {
      fmt::print(stderr, "ftl-stamp: cannot read {}\n", argv[i]);
      status = 1;
      continue;
    }
    auto result = ftl_stamp::stamp_translation(text, *english);
    if (!result.parse_error.empty()) {
      fmt::print(stderr, "ftl-stamp: {} does not parse, left unchanged: {}\n", argv[i],
                 result.parse_error);
      status = 1;
      continue;
    }
    for (const auto& id : result.unknown_ids) {
      fmt::print(stderr, "{}: {} has no English message in {}\n", argv[i], id, argv[1]);
      status = 1;
    }
    if (result.changed) {
      if (auto written = base::write_atomically(argv[i], result.text); !written) {
        fmt::print(stderr, "ftl-stamp: cannot write {}: {}\n", argv[i], written.error().message());
        status = 1;
        continue;
      }
      fmt::print("{}: {} stamp(s) updated\n", argv[i], result.stamped);
    }
  }
  return status;
}
