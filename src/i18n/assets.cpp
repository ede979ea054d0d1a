/*
 * Looks up message files in the embedded array through a copy sorted by path. Exact lookups search
 * that copy by halves, while the language queries walk it and cut each path at its slash.
 * Releasing memory works on the embedded bytes themselves, which the sorted entries merely view.
 */
#include "i18n/assets.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "base/utf8.h"

namespace tavro::i18n::assets {

// Sorted once, on the first call; the reference stays valid for the rest of the run.
const std::vector<EmbeddedFile>& table() {
  static const std::vector<EmbeddedFile> sorted = [] {
    std::vector<EmbeddedFile> t(detail::EMBEDDED, detail::EMBEDDED + detail::EMBEDDED_COUNT);
    std::sort(t.begin(), t.end(),
              [](const EmbeddedFile& a, const EmbeddedFile& b) { return a.path < b.path; });
    return t;
  }();
  return sorted;
}

std::optional<std::string_view> get(std::string_view path) {
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  const auto& t = table();
  auto it =
      std::lower_bound(t.begin(), t.end(), p,
                       [](const EmbeddedFile& f, const std::string& key) { return f.path < key; });
  // The lower bound is the first path not less than the key, so a missing file lands on a
  // neighbour or the end.
  if (it == t.end() || it->path != p) return std::nullopt;
  return it->bytes;
}

std::vector<std::pair<std::string, std::string>> files_of_language(std::string_view tag) {
  std::vector<std::pair<std::string, std::string>> out;
  std::string prefix = std::string(tag) + "/";
  for (const EmbeddedFile& f : table()) {
    // The slash in the prefix keeps "zh" from matching "zh-Hans/menu.ftl", and the size test skips
    // a path with nothing after it.
    if (f.path.size() > prefix.size() && f.path.substr(0, prefix.size()) == prefix) {
      out.emplace_back(
          std::string(f.path.substr(prefix.size())),
          base::text::replace_invalid_utf8(f.bytes, base::text::Replacement::EachByte));
    }
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

std::vector<std::string> languages() {
  std::vector<std::string> out;
  for (const EmbeddedFile& f : table()) {
    std::size_t slash = f.path.find('/');
    if (slash == std::string_view::npos) continue;
    std::string tag(f.path.substr(0, slash));
    if (out.empty() || out.back() != tag) out.push_back(tag);
  }
  // Path order is not tag order: "en-XA/" sorts before "en/" because '-' is below '/', while "en"
  // sorts before "en-XA".
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void release_pages() {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  for (std::size_t i = 0; i < detail::EMBEDDED_COUNT; ++i) {
    const std::string_view bytes = detail::EMBEDDED[i].bytes;
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    // Start rounds up and end rounds down, so bytes of neighbouring data stay untouched. With
    // 4096-byte pages, 10000 bytes at 5000 give 8192 to 12288, one page; a small file may give
    // none.
    const auto from = (start + page - 1) / page * page;
    const auto to = (start + bytes.size()) / page * page;
    // The pages are the program's own read-only data: dropped, they are read again on use.
    if (to > from) (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
  }
}

}  // namespace tavro::i18n::assets
