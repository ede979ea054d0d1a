/*
 * Decides whether a property's text values read as the kind its schema entry asks for, and holds
 * the schemas of the four record formats. type_property applies the rules on how many values are
 * allowed, check_value adds the corner-pair form for point lists, and parse_typed_value hands the
 * rest to reads_as, which walks the kind tree down to one small reader per leaf. These checks
 * answer yes or no and convert nothing for the caller; parse_real alone returns a number. The
 * schemas are built on first use and shared as constants afterwards.
 */
#include "sgf/value.h"

#include <charconv>
#include <mutex>

#include "sgf/text.h"

namespace tavro::sgf {

// The operands live on the heap because a kind cannot contain itself by value; the new kind owns
// both.
ValueKind ValueKind::compose(ValueKind left, ValueKind right) {
  ValueKind k(KindTag::Compose);
  k.m_left = std::make_unique<ValueKind>(std::move(left));
  k.m_right = std::make_unique<ValueKind>(std::move(right));
  return k;
}

// Either has the same shape as Compose, two owned operands, so it is built as one and retagged.
// operator== relies on both operands being set for these two tags.
ValueKind ValueKind::either(ValueKind left, ValueKind right) {
  ValueKind k = compose(std::move(left), std::move(right));
  k.m_tag = KindTag::Either;
  return k;
}

// Copies the whole operand tree, since unique_ptr cannot be copied. Leaf kinds have no operands
// and keep both pointers null.
ValueKind::ValueKind(ValueKind const& other) : m_tag(other.m_tag) {
  if (other.m_left) m_left = std::make_unique<ValueKind>(*other.m_left);
  if (other.m_right) m_right = std::make_unique<ValueKind>(*other.m_right);
}

ValueKind& ValueKind::operator=(ValueKind const& other) {
  if (this != &other) {
    // The copy is complete before this object changes, so an allocation that throws leaves the old
    // value intact.
    ValueKind copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool operator==(ValueKind const& a, ValueKind const& b) {
  if (a.m_tag != b.m_tag) return false;
  // Leaf kinds are equal by tag alone and must return here, before the null operand pointers are
  // dereferenced. For the other two the order of operands counts: "flag or number" differs from
  // "number or flag".
  if (a.m_tag != KindTag::Compose && a.m_tag != KindTag::Either) return true;
  return *a.m_left == *b.m_left && *a.m_right == *b.m_right;
}

std::string_view to_string(RecordFormat format) {
  switch (format) {
    case RecordFormat::SGF:
      return "SGF";
    case RecordFormat::GIB:
      return "GIB";
    case RecordFormat::NGF:
      return "NGF";
    case RecordFormat::UGF:
      return "UGF";
  }
  return "?";
}

namespace {

using K = KindTag;
using A = Arity;
using T = PropertyType;

// sgf_id is the SGF property that a field of another format corresponds to, such as PB for
// GAMEBLACKNAME. It stays empty for fields given no counterpart and for the entries of the SGF
// table itself.
SchemaEntry entry(std::string id, ValueKind kind, A arity, T type,
                  std::optional<std::string> sgf_id = std::nullopt) {
  return SchemaEntry{std::move(id), std::move(kind), std::move(sgf_id), arity, type};
}

// Kinds follow the field's own text, not the SGF id beside it: GONGJE must read as a whole number,
// although KM is Real in the SGF table.
Schema build_gib() {
  Schema s;
  s.push_back(entry("GIBOKIND", K::Text, A::Single, T::Root));
  s.push_back(entry("GAMEBLACKNAME", K::Text, A::Single, T::GameInfo, "PB"));
  s.push_back(entry("GAMEWHITENAME", K::Text, A::Single, T::GameInfo, "PW"));
  s.push_back(entry("GAMEPLACE", K::Text, A::Single, T::GameInfo));
  s.push_back(entry("GAMEDATE", K::Text, A::Single, T::GameInfo));
  s.push_back(entry("GAMEINFOMAIN", K::Text, A::Single, T::GameInfo));
  s.push_back(entry("GAMETAG", K::Text, A::Single, T::GameInfo));
  s.push_back(entry("GAMECOMMENT", K::TextBlock, A::Single, T::GameInfo));
  s.push_back(entry("GAMERESULT", K::Text, A::Single, T::GameInfo));
  s.push_back(entry("INI", K::Text, A::Single, T::GameInfo, "HA"));
  s.push_back(entry("STO", K::Text, A::Single, T::Move));
  s.push_back(entry("GRLT", K::Number, A::Single, T::GameInfo));
  s.push_back(entry("ZIPSU", K::Number, A::Single, T::GameInfo));
  s.push_back(entry("GONGJE", K::Number, A::Single, T::GameInfo, "KM"));
  return s;
}

// The id PM is a Text move here but an inherited Number in the SGF table, so an id has to be
// looked up in the schema of the record's own format.
Schema build_ngf() {
  Schema s;
  s.push_back(entry("size", K::Number, A::Single, T::GameInfo, "SZ"));
  s.push_back(entry("white", K::Text, A::Single, T::GameInfo, "PW"));
  s.push_back(entry("black", K::Text, A::Single, T::GameInfo, "PB"));
  s.push_back(entry("handicap", K::Number, A::Single, T::GameInfo, "HA"));
  s.push_back(entry("komi", K::Real, A::Single, T::GameInfo, "KM"));
  s.push_back(entry("date", K::Text, A::Single, T::GameInfo, "DT"));
  s.push_back(entry("result", K::Text, A::Single, T::GameInfo, "RE"));
  s.push_back(entry("PM", K::Text, A::Single, T::Move));
  return s;
}

// Ids are matched with exact case by find_property: "Size" is found here, while the NGF table has
// "size".
Schema build_ugf() {
  Schema s;
  s.push_back(entry("Size", K::Number, A::Single, T::Root, "SZ"));
  s.push_back(entry("Hdcp", K::Text, A::Single, T::GameInfo, "HA"));
  s.push_back(entry("Winner", K::Text, A::Single, T::GameInfo, "RE"));
  s.push_back(entry("Komi", K::Real, A::Single, T::GameInfo, "KM"));
  s.push_back(entry("PlayerB", K::Text, A::Single, T::GameInfo, "PB"));
  s.push_back(entry("PlayerW", K::Text, A::Single, T::GameInfo, "PW"));
  s.push_back(entry("Date", K::Text, A::Single, T::GameInfo, "DT"));
  s.push_back(entry("Place", K::Text, A::Single, T::GameInfo));
  s.push_back(entry("Title", K::Text, A::Single, T::GameInfo));
  s.push_back(entry("Rule", K::Text, A::Single, T::GameInfo));
  s.push_back(entry("Copyright", K::Text, A::Single, T::GameInfo, "CP"));
  s.push_back(entry("vertex", K::Text, A::Single, T::Move));
  s.push_back(entry("color", K::Text, A::Single, T::Move));
  s.push_back(entry("node", K::Number, A::Single, T::Move));
  s.push_back(entry("time", K::Text, A::Single, T::Move));
  s.push_back(entry("comment", K::TextBlock, A::Single, T::NoType, "C"));
  return s;
}

}  // namespace

Schema build_property_table() {
  Schema s;
  // The calls below add exactly 77 entries, so the vector does not reallocate while it fills.
  // Update the number when adding an entry; a stale one costs only a reallocation.
  s.reserve(77);
  auto add = [&](char const* id, ValueKind kind, A arity, T type) {
    s.push_back(entry(id, std::move(kind), arity, type));
  };
  add("B", K::Move, A::Single, T::Move);
  add("W", K::Move, A::Single, T::Move);
  add("KO", K::Flag, A::Single, T::Move);
  add("MN", K::Number, A::Single, T::Move);
  add("AB", K::Stone, A::List, T::Setup);
  add("AW", K::Stone, A::List, T::Setup);
  add("AE", K::Point, A::List, T::Setup);
  add("PL", K::Color, A::Single, T::Setup);
  add("C", K::TextBlock, A::Single, T::NoType);
  add("N", K::Text, A::Single, T::NoType);
  add("V", K::Real, A::Single, T::NoType);
  // A label such as "dd:A" reads as a point and a text. The split is at the first colon, so in
  // "dd:A:B" the text is "A:B".
  add("LB", ValueKind::compose(K::Point, K::Text), A::List, T::NoType);
  add("L", K::Point, A::List, T::NoType);
  add("AR", ValueKind::compose(K::Point, K::Point), A::List, T::NoType);
  add("LN", ValueKind::compose(K::Point, K::Point), A::List, T::NoType);
  // A square board reads through the left side, as "19"; "19:13" fails there because of the colon
  // and reads as the pair.
  add("SZ", ValueKind::either(K::Number, ValueKind::compose(K::Number, K::Number)), A::Single,
      T::Root);
  // An empty value reads as the flag; anything else needs a number, a colon and a text, which may
  // be empty.
  add("FG", ValueKind::either(K::Flag, ValueKind::compose(K::Number, K::Text)), A::Single,
      T::NoType);
  add("AP", ValueKind::compose(K::Text, K::Text), A::Single, T::Root);
  add("DT", K::Date, A::Single, T::GameInfo);
  add("RE", K::Result, A::Single, T::GameInfo);
  add("GC", K::TextBlock, A::Single, T::GameInfo);
  // EList differs from List in type_property: a lone empty value is accepted as an empty list
  // instead of being tested as a point.
  add("DD", K::Point, A::EList, T::Inherit);
  add("VW", K::Point, A::EList, T::Inherit);
  add("TVD", K::Text, A::List, T::NoType);
  add("TVA", K::Text, A::Single, T::NoType);
  add("TVN", K::Text, A::List, T::Root);
  add("SBKV", K::Real, A::Single, T::NoType);
  add("SBKS", K::Real, A::Single, T::NoType);
  add("KT", K::Text, A::List, T::NoType);
  add("KTV", K::Text, A::Single, T::Root);
  add("LZ", K::TextBlock, A::Single, T::NoType);
  add("LZOP", K::TextBlock, A::Single, T::NoType);
  for (auto const* id : {"CR", "MA", "SL", "SQ", "TR"}) add(id, K::Point, A::List, T::NoType);
  for (auto const* id : {"DM", "GB", "GW", "HO", "UC", "BM", "TE"})
    add(id, K::Emphasis, A::Single, T::NoType);
  add("DO", K::Flag, A::Single, T::NoType);
  add("IT", K::Flag, A::Single, T::NoType);
  add("FF", K::Number, A::Single, T::Root);
  add("GM", K::Number, A::Single, T::Root);
  add("ST", K::Number, A::Single, T::Root);
  add("CA", K::Text, A::Single, T::Root);
  add("PM", K::Number, A::Single, T::Inherit);
  add("OB", K::Number, A::Single, T::Move);
  add("OW", K::Number, A::Single, T::Move);
  add("BL", K::Real, A::Single, T::Move);
  add("WL", K::Real, A::Single, T::Move);
  add("TM", K::Real, A::Single, T::GameInfo);
  add("KM", K::Real, A::Single, T::GameInfo);
  add("HA", K::Number, A::Single, T::GameInfo);
  add("TB", K::Point, A::EList, T::NoType);
  add("TW", K::Point, A::EList, T::NoType);
  for (auto const* id : {"AN", "BR", "BT", "CP", "EV", "GN", "ON", "OT", "PB", "PC", "PW", "RO",
                         "RU", "SO", "US", "WR", "WT"})
    add(id, K::Text, A::Single, T::GameInfo);
  return s;
}

Schema const& property_table() {
  static Schema const table = build_property_table();  // thread-safe one-time initialisation
  return table;
}

Schema const& property_table_for(RecordFormat format) {
  switch (format) {
    case RecordFormat::SGF:
      return property_table();
    case RecordFormat::GIB: {
      static Schema const s = build_gib();
      return s;
    }
    case RecordFormat::NGF: {
      static Schema const s = build_ngf();
      return s;
    }
    case RecordFormat::UGF: {
      static Schema const s = build_ugf();
      return s;
    }
  }
  // Reached only by a value that matches no enumerator; the SGF table is the fallback.
  return property_table();
}

// Linear search, null when the id is unknown. The pointer refers into `schema` and is valid only
// while that schema lives and is not modified.
SchemaEntry const* find_property(Schema const& schema, std::string_view id) {
  for (auto const& e : schema)
    if (e.id == id) return &e;
  return nullptr;
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool reads_number(std::string_view v) {
  v = base::text::trim_unicode(v);
  // from_chars does not accept a leading plus sign, so it is dropped before the digits are tested.
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  if (v.empty()) return false;
  std::string_view digits = v.front() == '-' ? v.substr(1) : v;
  if (digits.empty()) return false;
  for (char c : digits)
    if (!is_digit(c)) return false;
  // The digits are already checked, so this conversion is there for the range: 9223372036854775807
  // reads, one more overflows 64 bits and does not.
  std::int64_t out;
  auto r = std::from_chars(v.data(), v.data() + v.size(), out);
  return r.ec == std::errc{} && r.ptr == v.data() + v.size();
}

// Tests the form only: two ASCII letters in either case. The board size is not known here, so "zz"
// reads whatever the board.
bool reads_point(std::string_view v) {
  return v.size() == 2 && is_ascii_letter(v[0]) && is_ascii_letter(v[1]);
}

// One date part's components, tested by their position (0 year, 1 month, 2 day).
bool component_ok(std::string_view c, std::size_t position) {
  if (position == 0)
    return c.size() == 4 && is_digit(c[0]) && is_digit(c[1]) && is_digit(c[2]) && is_digit(c[3]);
  if (c.size() != 2 || !is_digit(c[0]) || !is_digit(c[1])) return false;
  int v = (c[0] - '0') * 10 + (c[1] - '0');
  return v >= 1 && v <= (position == 1 ? 12 : 31);
}

// Accepts comma-separated dates in which a later part may leave out what it shares with the one
// before. In "1996-12-27,28" the first part sets previous to 3, so "28" starts at 3 - 1 = 2 and is
// tested as a day. In "1996-05,06" previous is 2, so "06" starts at 1 and is tested as a month.
bool reads_date(std::string_view v) {
  if (v.empty()) return true;
  std::optional<std::size_t> previous;  // components of the date so far
  for (auto part : text::split(v, ',')) {
    auto comps = text::split(part, '-');
    if (comps.size() > 3) return false;
    for (auto c : comps)
      if (c.empty()) return false;
    std::size_t start;
    if (comps[0].size() == 4) {
      start = 0;
    } else {
      // A shortened part needs an earlier date to lean on, so the first part must begin with a
      // four-character year.
      if (!previous) return false;
      // A part with as many components as the date before it, or more, starts at the year. After a
      // bare "1996", "05" is therefore tested as a year and fails.
      start = *previous > comps.size() ? *previous - comps.size() : 0;
    }
    if (start + comps.size() > 3) return false;
    for (std::size_t k = 0; k < comps.size(); ++k)
      if (!component_ok(comps[k], start + k)) return false;
    previous = start + comps.size();
  }
  return true;
}

bool reads_result(std::string_view v) {
  // The words are compared exactly, so "draw" does not read. The empty value is accepted.
  if (v.empty() || v == "0" || v == "?" || v == "Draw" || v == "Void") return true;
  auto plus = v.find('+');
  if (plus == std::string_view::npos) return false;
  auto who = v.substr(0, plus);
  if (who != "B" && who != "W") return false;
  auto rest = v.substr(plus + 1);
  // "B+" without a score reads as a win of unstated size; text other than these words must be a
  // real number, as in "W+2.5".
  if (rest.empty() || rest == "F" || rest == "R" || rest == "T" || rest == "Time" ||
      rest == "Resign" || rest == "Forfeit")
    return true;
  return parse_real(rest).has_value();
}

}  // namespace

// Scans the grammar by hand first: optional sign, digits with at most one dot, optional exponent.
// Words such as "inf" and "nan", which from_chars would accept, are thus refused for having no
// digits.
std::optional<double> parse_real(std::string_view v) {
  v = base::text::trim_unicode(v);
  std::size_t i = 0;
  bool negative = false;
  if (i < v.size() && (v[i] == '+' || v[i] == '-')) negative = v[i++] == '-';
  std::size_t const mantissa_start = i;
  std::size_t digits = 0, int_digits = 0;
  bool dot = false;
  std::size_t leading_zero_int =
      0;  // leading zeros before the first significant digit (integer part)
  bool significant = false;
  for (; i < v.size(); ++i) {
    if (is_digit(v[i])) {
      ++digits;
      if (!dot) {
        ++int_digits;
        if (!significant && v[i] == '0') ++leading_zero_int;
      }
      if (v[i] != '0') significant = true;
    } else if (v[i] == '.' && !dot) {
      dot = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  std::size_t const mantissa_end = i;
  long long exponent = 0;
  if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
    ++i;
    bool eneg = false;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) eneg = v[i++] == '-';
    std::size_t estart = i;
    while (i < v.size() && is_digit(v[i])) {
      // Digits stop accumulating once the exponent reaches 100000000, so it stays below 1000000000
      // and cannot overflow however many digits follow.
      if (exponent < 100000000) exponent = exponent * 10 + (v[i] - '0');
      ++i;
    }
    // An exponent mark needs at least one digit: "1e" and "1e+" do not read.
    if (i == estart) return std::nullopt;
    if (eneg) exponent = -exponent;
  }
  if (i != v.size()) return std::nullopt;
  // from_chars takes neither "+" nor a mantissa of the form "5." followed by an exponent in
  // every library; hand it a normalised copy.
  std::string norm;
  norm.reserve(v.size() + 2);
  if (negative) norm.push_back('-');
  auto mant = v.substr(mantissa_start, mantissa_end - mantissa_start);
  // Zeros are supplied around a bare dot: "+.5" becomes "0.5" and "5.e3" becomes "5.0e3".
  if (mant.front() == '.') norm.push_back('0');
  norm.append(mant);
  if (norm.back() == '.') norm.push_back('0');
  norm.append(v.substr(mantissa_end));
  double out = 0;
  auto r = std::from_chars(norm.data(), norm.data() + norm.size(), out);
  if (r.ec == std::errc::result_out_of_range) {
    // A mantissa of zeros is zero whatever its exponent. Without this line "0e999" could reach the
    // test below with 1 - 1 + 999 = 999 and be refused as too large.
    if (!significant) return negative ? -0.0 : 0.0;
    // Too small to represent reads as zero; too large does not read.
    long long magnitude = static_cast<long long>(int_digits - leading_zero_int) + exponent;
    // The library reports the same error for both ends of the range, so the decimal position tells
    // them apart: "1e400" gives 1 - 0 + 400 = 401 and is refused, "1e-400" gives -399 and reads as
    // zero.
    if (magnitude > 0) return std::nullopt;
    return negative ? -0.0 : 0.0;
  }
  if (r.ec != std::errc{} || r.ptr != norm.data() + norm.size()) return std::nullopt;
  return out;
}

namespace {

// Whether a trimmed Real value reads. A plain decimal without exponent is finite when its
// whole part has at most 308 significant digits, so only other forms are converted.
bool reads_real(std::string_view v) {
  std::string_view t = v;
  // White space in UTF-8 begins and ends with a byte up to the space character or from 0x80 on, so
  // other values skip the Unicode trim.
  if (!t.empty() && (static_cast<unsigned char>(t.front()) <= ' ' ||
                     static_cast<unsigned char>(t.back()) <= ' ' ||
                     static_cast<unsigned char>(t.front()) >= 0x80 ||
                     static_cast<unsigned char>(t.back()) >= 0x80))
    t = base::text::trim_unicode(t);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0, whole = 0;
  bool dot = false, significant = false;
  for (; i < t.size(); ++i) {
    char const c = t[i];
    if (is_digit(c)) {
      ++digits;
      if (c != '0') significant = true;
      // Leading zeros are not counted: "007.5" has one whole digit.
      if (!dot && significant) ++whole;
    } else if (c == '.' && !dot) {
      dot = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  // The largest double is about 1.8e308, and a whole part of 308 digits stays below 1e308.
  if (i == t.size()) return whole <= 308;
  return parse_real(v).has_value();
}

}  // namespace

// Recurses through composed kinds. Number, Real and Color ignore surrounding white space, while
// Flag, Emphasis, Date and the point kinds take the text as it stands: " 19" reads as Number, " 1"
// does not read as Emphasis.
bool reads_as(ValueKind const& kind, std::string_view v) {
  switch (kind.tag()) {
    case K::Flag:
      return v.empty();
    case K::Number:
      return reads_number(v);
    case K::Real:
      return reads_real(v);
    case K::Emphasis:
      return v == "1" || v == "2";
    case K::Color: {
      auto t = base::text::trim_unicode(v);
      return t == "B" || t == "W" || t == "b" || t == "w";
    }
    case K::Text:
    case K::TextBlock:
      return true;
    case K::Date:
      return reads_date(v);
    case K::Result:
      return reads_result(v);
    case K::Point:
    case K::Stone:
      return reads_point(v);
    case K::Move:
      // An empty move is a pass in SGF, which is what separates Move from Point and Stone.
      return v.empty() || reads_point(v);
    case K::Compose: {
      auto colon = v.find(':');
      if (colon == std::string_view::npos) return false;
      return reads_as(kind.left(), v.substr(0, colon)) &&
             reads_as(kind.right(), v.substr(colon + 1));
    }
    case K::Either:
      return reads_as(kind.left(), v) || reads_as(kind.right(), v);
  }
  return false;
}

// The result is inverted: empty means the value reads, and a kind means failure and names what was
// expected. For Either that is the whole kind, not just the side that failed last.
std::optional<ValueKind> parse_typed_value(ValueKind const& kind, std::string_view value) {
  if (reads_as(kind, value)) return std::nullopt;
  return kind;
}

std::optional<ValueKind> check_value(SchemaEntry const& e, std::string_view value) {
  // Lists of points and stones may give a rectangle by two corners: "aa:cc" is accepted for AB
  // although its kind is a single Stone. Both halves must read as the entry's kind; their order is
  // not tested.
  if ((e.arity == A::List || e.arity == A::EList) &&
      (e.kind.tag() == K::Point || e.kind.tag() == K::Stone)) {
    auto colon = value.find(':');
    if (colon != std::string_view::npos && reads_as(e.kind, value.substr(0, colon)) &&
        reads_as(e.kind, value.substr(colon + 1)))
      return std::nullopt;
  }
  return parse_typed_value(e.kind, value);
}

// Issues come in value order, at most one NotOfKind per value, each with the value's index. An
// empty span gives none, so a property without values has to be noticed by the caller.
std::vector<PropertyIssue> type_property(SchemaEntry const& e,
                                         std::span<std::string const> values) {
  std::vector<PropertyIssue> issues;
  if (values.empty()) return issues;
  // One issue at index 0 stands for the surplus as a whole. Checking still goes on: B with "dd"
  // and "5" gives this issue and a NotOfKind at index 1.
  if (e.arity == A::Single && values.size() >= 2)
    issues.push_back(PropertyIssue{e.id, 0, TooManyValues{}});
  // Only a lone empty value means the empty list; beside other values, an empty one is checked
  // like the rest and fails as a point.
  if (e.arity == A::EList && values.size() == 1 && values[0].empty()) return issues;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (auto bad = check_value(e, values[i]))
      issues.push_back(PropertyIssue{e.id, i, NotOfKind{std::move(*bad)}});
  return issues;
}

// Builds composed names from their operands, so the kind of SZ reads "number or number:number".
std::string kind_text(ValueKind const& kind) {
  switch (kind.tag()) {
    case K::Flag:
      return "flag";
    case K::Number:
      return "number";
    case K::Real:
      return "real";
    case K::Emphasis:
      return "emphasis";
    case K::Color:
      return "color";
    case K::Text:
      return "text";
    case K::TextBlock:
      return "text block";
    case K::Date:
      return "date";
    case K::Result:
      return "result";
    case K::Point:
      return "point";
    case K::Move:
      return "move";
    case K::Stone:
      return "stone";
    case K::Compose:
      return kind_text(kind.left()) + ":" + kind_text(kind.right());
    case K::Either:
      return kind_text(kind.left()) + " or " + kind_text(kind.right());
  }
  return "?";
}

}  // namespace tavro::sgf
