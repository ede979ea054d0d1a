/*
 * Finds the home directory and replaces it by "~" in text. redact_home searches for the path byte
 * by byte and asks word_char_at whether the character after a hit continues a longer name.
 */
#include "base/system_report.h"

#include <pwd.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>
#include <unistd.h>

#include <cstdlib>

namespace tavro::base::system_report {
namespace {

// Letters, digits (Unicode alphabetic or numeric) and '-', '.', '_' continue a name.
bool word_char_at(std::string_view text, size_t pos) {
  auto c = static_cast<unsigned char>(text[pos]);
  if (c < 0x80) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
  }
  int32_t i = static_cast<int32_t>(pos);
  UChar32 cp = 0;
  // U8_NEXT decodes one whole character, so a name going on with a non-ASCII letter is recognised;
  // it sets a negative value for ill-formed bytes, which end the name.
  U8_NEXT(text.data(), i, static_cast<int32_t>(text.size()), cp);
  if (cp < 0) return false;
  return u_isUAlphabetic(cp) || u_hasBinaryProperty(cp, UCHAR_ALPHABETIC) || u_isdigit(cp) ||
         u_getIntPropertyValue(cp, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

}  // namespace

std::string redact_home(std::string_view text, std::string_view home) {
  while (!home.empty() && (home.back() == '/' || home.back() == '\\')) home.remove_suffix(1);
  // A home of "/" is also empty by now. Searching for an empty string would match without
  // advancing and never finish.
  if (home.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    size_t hit = text.find(home, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    size_t after = hit + home.size();
    // With home /home/user, "/home/user/a" becomes "~/a", while "/home/userbel" is copied as it is
    // because 'b' continues the name.
    if (after >= text.size() || !word_char_at(text, after)) {
      out += '~';
    } else {
      out.append(home);
    }
    pos = after;
  }
  if (pos < text.size()) out.append(text.substr(pos));
  return out;
}

std::vector<std::string> redact_lines(const std::vector<std::string>& lines,
                                      std::string_view home) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const auto& line : lines) out.push_back(redact_home(line, home));
  return out;
}

std::string home_dir() {
  // An empty HOME counts as unset and falls through to the user database.
  if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0') return h;
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
    return pw->pw_dir;
  }
  return {};
}

}  // namespace tavro::base::system_report
