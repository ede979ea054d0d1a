/*
 * Splits a license expression into words and single parentheses and marks which of them are
 * identifiers with a page to link to.
 */
#include "servers/spdx.h"

#include <fmt/format.h>

namespace tavro::servers::cells {

namespace {
bool space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool identifier(std::string_view t) {
  if (t == "(" || t == ")" || t == "AND" || t == "OR" || t == "WITH" || t == "UNKNOWN")
    return false;
  if (t.size() > 10 && t.starts_with("LicenseRef-")) return false;
  return true;
}
}  // namespace

std::vector<LicenseToken> license_tokens(std::string_view expression) {
  std::vector<std::string_view> raw;
  std::size_t i = 0;
  while (i < expression.size()) {
    while (i < expression.size() && space(expression[i])) ++i;
    std::size_t start = i;
    while (i < expression.size() && !space(expression[i])) ++i;
    if (i == start) continue;
    std::string_view word = expression.substr(start, i - start);
    std::vector<std::string_view> tail;
    // Parentheses are peeled from both ends of a word, so "(MIT)" yields "(", "MIT" and ")". Those
    // at the back are collected from the outside in, hence the reverse walk that restores their
    // order.
    while (!word.empty() && (word.front() == '(' || word.front() == ')')) {
      raw.push_back(word.substr(0, 1));
      word.remove_prefix(1);
    }
    while (!word.empty() && (word.back() == '(' || word.back() == ')')) {
      tail.push_back(word.substr(word.size() - 1));
      word.remove_suffix(1);
    }
    if (!word.empty()) raw.push_back(word);
    for (auto it = tail.rbegin(); it != tail.rend(); ++it) raw.push_back(*it);
  }
  std::vector<LicenseToken> out;
  for (auto t : raw) out.push_back(LicenseToken{std::string(t), identifier(t)});
  return out;
}

std::string license_page(std::string_view id) {
  return fmt::format("{}/licenses/{}.html", SPDX_SITE, id);
}

}  // namespace tavro::servers::cells
