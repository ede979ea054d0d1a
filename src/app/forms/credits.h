#pragma once
// app/forms/credits.h: what the Credits window lists, without the GUI: the thanked projects and
// the libraries the program is built from, read from the list made when the program is built.
//
// The list holds one library a line: name, tab, version, tab, licence expression. Empty lines,
// comments ("#") and lines with fewer than two tabs are skipped; a third tab ends the licence.
//
//   for (const auto& lib : dialogs::credits::libraries()) ... lib.name, lib.version, lib.licence
//   auto tokens = dialogs::credits::licence_tokens("MIT OR Apache-2.0");   // MIT, OR, Apache-2.0
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "servers/spdx.h"

namespace tavro::app::forms::credits {

struct CreditProject {
  std::string_view name;
  std::string_view page;
  std::string_view who;
  std::string_view licence;
  std::string_view licence_page;
  std::string_view description;  // message id
  bool and_contributors = false;
};

extern const std::array<CreditProject, 2> ENGINE_PROJECTS;
extern const std::array<CreditProject, 2> REFERENCE_PROJECTS;

struct Library {
  std::string_view name;
  std::string_view version;
  std::string_view licence;
  bool operator==(const Library&) const = default;
};

// The library lines of a list, in order (views into `text`).
std::vector<Library> parse_libraries(std::string_view text);
// The program's own version ("0.6.2").
std::string_view program_version();
// The list built into the program.
std::string_view built_in_list();
// The built-in list, read once.
const std::vector<Library>& libraries();

using LicenseToken = servers::cells::LicenseToken;
std::vector<LicenseToken> licence_tokens(std::string_view expression);
// A token names a licence unless it is a parenthesis, an operator, UNKNOWN or a LicenseRef-.
bool is_licence_id(std::string_view token);
// The licence's page on the SPDX licence list.
std::string licence_page(std::string_view id);
// The library's page at that version.
std::string library_page(std::string_view name, std::string_view version);

}  // namespace tavro::app::forms::credits
