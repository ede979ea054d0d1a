/*
 * Looks up files built into the program by path and lists them by language, the first folder of
 * the path. All lookups go through one table sorted by path, which the binary search in get()
 * depends on. File bytes come back raw from get() but as repaired UTF-8 from files_of_language().
 */
#include "app/i18n/assets.h"

#include <algorithm>

namespace tavro::i18n::assets {
namespace {

// Bytes as UTF-8 text; an invalid sequence becomes U+FFFD.
std::string utf8_text(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  auto cont = [&](std::size_t k) {
    return k < bytes.size() && (static_cast<unsigned char>(bytes[k]) & 0xC0) == 0x80;
  };
  while (i < bytes.size()) {
    auto c = static_cast<unsigned char>(bytes[i]);
    // Zero marks a byte that cannot start a sequence: a continuation byte, C0 or C1, or anything
    // above F4.
    std::size_t len = c < 0x80                   ? 1
                      : (c >= 0xC2 && c <= 0xDF) ? 2
                      : (c >= 0xE0 && c <= 0xEF) ? 3
                      : (c >= 0xF0 && c <= 0xF4) ? 4
                                                 : 0;
    bool ok = len > 0;
    for (std::size_t k = 1; ok && k < len; ++k) ok = cont(i + k);
    if (ok && len == 3) {
      auto c1 = static_cast<unsigned char>(bytes[i + 1]);
      // Refuses overlong forms after E0 and surrogates after ED.
      ok = !(c == 0xE0 && c1 < 0xA0) && !(c == 0xED && c1 >= 0xA0);
    }
    if (ok && len == 4) {
      auto c1 = static_cast<unsigned char>(bytes[i + 1]);
      ok = !(c == 0xF0 && c1 < 0x90) && !(c == 0xF4 && c1 >= 0x90);
    }
    if (ok) {
      out.append(bytes.substr(i, len));
      i += len;
    } else {
      out += "\xEF\xBF\xBD";
      // Only one byte is skipped, so valid text after a broken start survives: E2 82 41 gives two
      // U+FFFD and then "A".
      ++i;
    }
  }
  return out;
}

}  // namespace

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
  if (it == t.end() || it->path != p) return std::nullopt;
  return it->bytes;
}

std::vector<std::pair<std::string, std::string>> files_of_language(std::string_view tag) {
  std::vector<std::pair<std::string, std::string>> out;
  std::string prefix = std::string(tag) + "/";
  for (const EmbeddedFile& f : table()) {
    // The slash in the prefix keeps "pt" from matching "pt-BR/".
    if (f.path.size() > prefix.size() && f.path.substr(0, prefix.size()) == prefix) {
      out.emplace_back(std::string(f.path.substr(prefix.size())), utf8_text(f.bytes));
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
  // Path order is not tag order: "pt-BR/" sorts before "pt/", but "pt" before "pt-BR".
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace tavro::i18n::assets
