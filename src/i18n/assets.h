#pragma once
// i18n/assets.h: the message files compiled into the program.
//
// Every file of the resources folder is embedded at build time under the path "<tag>/<file>.ftl"
// (en/menu.ftl, zh-Hant/board.ftl), so the program and its tests need no resource folder at run
// time.
//
//   for (auto& [name, text] : assets::files_of_language("de")) ...

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro::i18n::assets {

struct EmbeddedFile {
  std::string_view path;
  std::string_view bytes;
};

// The carried languages with their own names, in the order the settings window shows them.
struct CarriedLanguage {
  std::string_view tag;
  std::string_view own_name;
};
inline constexpr std::array<CarriedLanguage, 7> LANGUAGES{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"zh-Hans", "简体中文"},
    {"zh-Hant", "繁體中文"},
}};

// Every embedded file, sorted by path in byte order.
const std::vector<EmbeddedFile>& table();

// The file with exactly this path ("\" read as "/"), or nothing.
std::optional<std::string_view> get(std::string_view path);

// (file name, text) of every file of the language, sorted by file name. A tag that is not carried
// gives an empty list; so does a mere prefix of a carried tag ("zh").
std::vector<std::pair<std::string, std::string>> files_of_language(std::string_view tag);

// The tags of all embedded files, sorted, without duplicates.
std::vector<std::string> languages();

// Gives back to the system the memory pages of the embedded files that were read (those that lie
// wholly inside a file): start-up reads every file once, for its characters, and parses only the
// interface language's. A file read again later is read from the program's image as before.
void release_pages();

namespace detail {
extern const EmbeddedFile EMBEDDED[];
extern const std::size_t EMBEDDED_COUNT;
}  // namespace detail

}  // namespace tavro::i18n::assets
