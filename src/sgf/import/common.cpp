/*
 * Turns values read from GIB, NGF and UGF text into parts of an SGF tree, and words the refusals.
 * A reader starts from new_root, gathers its moves in a flat list while it scans, and hangs them
 * below the root with append_moves at the end. The helpers keep no state: warnings go into the
 * caller's vector, and unreadable input gives an empty optional or list.
 */
#include "sgf/import/common.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "base/overloaded.h"
#include "sgf/text.h"

namespace tavro::sgf {

SourceField SourceField::make(std::string_view key, std::string_view value, std::size_t line) {
  return SourceField{std::string(key), {std::string(value)}, line};
}

std::string to_string(Malformed const& m) {
  return std::visit(
      base::overloaded{
          [](malformed::Empty const& e) {
            return fmt::format("{}: no header and no moves", to_string(e.format));
          },
          [](malformed::TooFewLines const& e) {
            return fmt::format("NGF: expected at least {} header lines, found {}", e.needed,
                               e.found);
          },
          [](malformed::NoGame const&) -> std::string { return "no game in the file"; },
      },
      m);
}

namespace import {

SgfNode new_root(std::uint8_t size) {
  SgfNode root;
  root.properties = {
      {"GM", {"1"}}, {"FF", {"4"}}, {"CA", {"UTF-8"}}, {"SZ", {std::to_string(size)}}};
  return root;
}

// A key the schema lacks passes without a warning; a bad value is reported but left for the caller
// to use.
void check_field(std::vector<Warning>& warnings, Schema const& schema, std::string_view key,
                 std::string_view value, std::size_t line) {
  auto const* e = find_property(schema, key);
  if (e == nullptr) return;
  if (auto bad = check_value(*e, value))
    warnings.push_back(
        Warning{FieldNotOfType{std::string(key), std::string(value), std::move(*bad)}, line});
}

// Exponents are not read: "1e5" gives 1, "+.5" gives 0.5 and "5." gives 5. A number too large for
// a double becomes infinity, so callers must bound the result before casting it to an integer.
std::optional<double> leading_number(std::string_view t) {
  t = base::text::trim_unicode_start(t);
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  std::size_t const start = i;
  std::size_t int_digits = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++int_digits;
  std::size_t end = i;
  std::size_t frac_digits = 0;
  if (i < t.size() && t[i] == '.') {
    std::size_t j = i + 1;
    while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j, ++frac_digits;
    if (frac_digits > 0 || int_digits > 0) end = (frac_digits > 0) ? j : i;
  }
  if (int_digits == 0 && frac_digits == 0) return std::nullopt;
  std::string norm = negative ? "-" : "";
  if (int_digits == 0) norm += "0";
  norm.append(t.substr(start, end - start));
  double v = 0;
  auto r = std::from_chars(norm.data(), norm.data() + norm.size(), v);
  if (r.ec == std::errc::result_out_of_range)
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  if (r.ec != std::errc{}) return std::nullopt;
  return v;
}

std::vector<std::pair<std::uint8_t, std::uint8_t>> handicap_points(std::uint8_t size,
                                                                   std::uint32_t count) {
  std::vector<std::pair<std::uint8_t, std::uint8_t>> pts;
  if (size < 7 || count < 2 || count > 9) return pts;
  // On 19x19 e is 3, f is 15 and m is 9, so two stones go to (3,15) and (15,3).
  auto const e = static_cast<std::uint8_t>(size < 13 ? 2 : 3);
  auto const f = static_cast<std::uint8_t>(size - 1 - e);
  auto const m = static_cast<std::uint8_t>((size - 1) / 2);
  pts = {{e, f}, {f, e}, {e, e}, {f, f}};
  // Even sizes and 7 have just the four corners, so a count of 9 yields 4 points there. Elsewhere
  // the centre comes fifth for 5, seventh for 7 and last for 9; for 6 and 8 the cut below removes
  // it.
  if (size % 2 == 1 && size != 7) {
    if (count == 5) pts.emplace_back(m, m);
    pts.emplace_back(e, m);
    pts.emplace_back(f, m);
    if (count == 7) pts.emplace_back(m, m);
    pts.emplace_back(m, e);
    pts.emplace_back(m, f);
    pts.emplace_back(m, m);
  }
  if (pts.size() > count) pts.resize(count);
  return pts;
}

void append_moves(SgfNode& root, std::vector<ImportMove> const& moves) {
  SgfNode* at = &root;
  for (auto const& [color, point] : moves) {
    SgfNode n;
    n.properties.push_back(Property{color, {point}});
    at->children.push_back(std::move(n));
    // The pointer stays valid because the vector holding this node does not grow again; later
    // moves go into the node's own children.
    at = &at->children.back();
  }
}

// There is no range check, so callers must bound both numbers first; (15,3) gives "pd".
std::string point_text(std::uint8_t column, std::uint8_t row) {
  std::string s;
  s.push_back(static_cast<char>('a' + column));
  s.push_back(static_cast<char>('a' + row));
  return s;
}

std::string decimal_text(double v) { return text::shortest_decimal(v); }

}  // namespace import
}  // namespace tavro::sgf
