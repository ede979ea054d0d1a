/*
 * Serves the Credits window's data: two fixed tables of thanked projects and a library list that
 * is cut from text at run time. parse_libraries slices the text into views without copying, and
 * libraries() keeps its result for the built-in list after the first call. Licence expressions go
 * on to servers::cells, while a library's page comes from the private table or a Repology
 * fallback.
 */
#include "app/forms/credits.h"

#include <fmt/format.h>

#include <utility>

namespace tavro::app::forms::credits {

namespace {
#include "credits_libraries.inc"  // LIBRARY_LIST: the generated list

struct LibraryPage {
  std::string_view name;
  std::string_view page;  // {} stands for the version
};
// Names are matched exactly, capitals included. A row without {} gives the same page for every
// version.
constexpr LibraryPage PAGES[] = {
    {"Boost", "https://www.boost.org/users/history/version_{}.html"},
    {"Dear ImGui", "https://github.com/ocornut/imgui/releases/tag/v{}"},
    {"FreeType", "https://freetype.org/"},
    {"ICU", "https://github.com/unicode-org/icu/releases"},
    {"OpenSSL", "https://www.openssl.org/"},
    {"SDL", "https://github.com/libsdl-org/SDL/releases/tag/release-{}"},
    {"fmt", "https://github.com/fmtlib/fmt/releases/tag/{}"},
    {"libarchive", "https://www.libarchive.org/"},
    {"libcurl", "https://curl.se/"},
    {"libpng", "http://www.libpng.org/pub/png/libpng.html"},
    {"nlohmann/json", "https://github.com/nlohmann/json/releases/tag/v{}"},
    {"zlib", "https://zlib.net/"},
};
}  // namespace

const std::array<CreditProject, 2> ENGINE_PROJECTS{{
    {"KataGo", "https://github.com/lightvector/KataGo", "David J Wu (lightvector)", "MIT",
     "https://github.com/lightvector/KataGo/blob/master/LICENSE", "credits-katago", true},
    {"katagotraining.org", "https://katagotraining.org/", "David J Wu (lightvector)", "MIT",
     "https://katagotraining.org/network_license/", "credits-katago-networks", true},
}};

const std::array<CreditProject, 2> REFERENCE_PROJECTS{{
    {"goscorer", "https://github.com/lightvector/goscorer", "David J Wu (lightvector)", "MIT",
     "https://github.com/lightvector/goscorer/blob/main/LICENSE", "credits-goscorer", false},
    {"Sabaki", "https://github.com/SabakiHQ/Sabaki", "Yichuan Shen", "MIT",
     "https://github.com/SabakiHQ/Sabaki/blob/master/LICENSE.md", "credits-sabaki", true},
}};

// The views in the result point into `text`, which must outlive them. Fields may be empty: a line
// of two tabs alone gives a Library with three empty strings.
std::vector<Library> parse_libraries(std::string_view text) {
  std::vector<Library> out;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a last newline `end` is npos, and npos + 1 wraps to 0, so substr would return the
    // same text again and the loop would never end.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Done before the test for an empty line, so a blank line ending in CRLF is skipped and a
    // licence at the line's end doesn't keep the carriage return.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const auto tab1 = line.find('\t');
    if (tab1 == std::string_view::npos) continue;
    const auto tab2 = line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) continue;
    const auto tab3 = line.find('\t', tab2 + 1);
    // For "fmt", "11", "MIT" the tabs are at 3 and 6: the version is 2 characters from 4, the
    // licence everything from 7.
    out.push_back(
        Library{line.substr(0, tab1), line.substr(tab1 + 1, tab2 - tab1 - 1),
                line.substr(tab2 + 1, tab3 == std::string_view::npos ? std::string_view::npos
                                                                     : tab3 - tab2 - 1)});
  }
  return out;
}

std::string_view built_in_list() { return LIBRARY_LIST; }

std::string_view program_version() {
#ifdef TAVRO_VERSION
  return TAVRO_VERSION;
#else
  return "0.0.0";
#endif
}

const std::vector<Library>& libraries() {
  static const std::vector<Library> parsed = parse_libraries(built_in_list());
  return parsed;
}

std::vector<LicenseToken> licence_tokens(std::string_view expression) {
  return servers::cells::license_tokens(expression);
}

bool is_licence_id(std::string_view token) {
  if (token.empty() || token == "(" || token == ")" || token == "OR" || token == "AND" ||
      token == "WITH" || token == "UNKNOWN")
    return false;
  return !(token.size() > 10 && token.starts_with("LicenseRef-"));
}

std::string licence_page(std::string_view id) { return servers::cells::license_page(id); }

std::string library_page(std::string_view name, std::string_view version) {
  for (const auto& p : PAGES) {
    if (p.name != name) continue;
    std::string page(p.page);
    if (auto at = page.find("{}"); at != std::string::npos) {
      std::string v(version);
      // Boost's page names use underscores: 1.86.0 becomes 1_86_0 in the address.
      if (name == "Boost") {
        for (char& c : v) c = c == '.' ? '_' : c;
      }
      page.replace(at, 2, v);
    }
    return page;
  }
  return fmt::format("https://repology.org/project/{}/versions", name);
}

}  // namespace tavro::app::forms::credits
