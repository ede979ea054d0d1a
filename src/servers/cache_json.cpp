/*
 * Turns the JSON text of a list of sources or games into records, or into the kind, place and
 * message of the first problem. Each entry function at the end makes one Reader and gives
 * document() a function that fills one record; control then goes through record(), which hands
 * over a member's index, to the typed value functions and down to string() and number(). They all
 * move one shared position, p_, and a false result is passed straight up. Packed games are first
 * matched against one fixed layout and read again by the general path when they differ. The text
 * must outlive the Reader, which points into it.
 */
#include "servers/cache_json.h"

#include <fmt/format.h>
#include <locale.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "base/utf8.h"
#include "servers/packed_store.h"

namespace tavro::servers::cache_json {

namespace {

// The same bound as the tree reader's: the list is level 1, its records level 2.
constexpr std::size_t MAX_DEPTH = 64;

// Compares directly instead of calling isdigit, which is undefined for negative values, and a byte
// above 0x7F is negative where char is signed.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Bytes that a string holds as they are: printable ASCII but the quote and the backslash.
constexpr auto PLAIN = [] {
  // Indexed by the byte as unsigned. Entries from 0x80 up stay false, which sends those bytes to
  // the UTF-8 check; 0x7F counts as plain, since JSON allows it unescaped.
  std::array<bool, 256> table{};
  for (int c = 0x20; c < 0x80; ++c) table[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return table;
}();

// Only the value that kind names may be used: 5 is Unsigned with u = 5, -5 is Signed with i = -5,
// and 5.0 is Real with d = 5.0, even though it is whole.
struct Number {
  enum class Kind { Unsigned, Signed, Real };
  Kind kind = Kind::Unsigned;
  std::uint64_t u = 0;
  std::int64_t i = 0;
  double d = 0;

  // Lets a komi written as 7 be taken like 7.0. Whole numbers beyond 2^53 may be rounded here.
  double as_double() const {
    switch (kind) {
      case Kind::Unsigned:
        return static_cast<double>(u);
      case Kind::Signed:
        return static_cast<double>(i);
      case Kind::Real:
        break;
    }
    return d;
  }
};

// One pass over the text. Every reading function starts at the first byte of what it reads (white
// space already skipped), returns false on the first problem and leaves its description in error().
class Reader {
 public:
  explicit Reader(std::string_view text)
      : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

  // Meaningful only after a reading function has returned false. The path in where_ is either
  // empty or ends in ": ", so the message can follow it directly.
  ReadError error() const { return ReadError{kind_, where_, error_}; }

  // The whole document: one list of records, each read by `one` (at level 2).
  template <class List, class One>
  bool document(List& out, One&& one) {
    // Steps over a UTF-8 byte order mark, which is not white space to ws() and would otherwise be
    // refused as not being an array.
    if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
    ws();
    if (p_ == end_) return syntax("unexpected end of input; expected a value");
    if (*p_ != '[') return refuse("invalid type: expected an array");
    ++p_;
    ws();
    if (at(']')) {
      ++p_;
    } else {
      for (std::size_t i = 0;; ++i) {
        // The record is added before it is read, so after a failure the list still ends with a
        // partly filled one. Elements count from 0: a problem in the second record is placed under
        // "element 1". A comma before the closing bracket is refused, because a record is then
        // expected at the ']'.
        if (!one(next(out))) return context(fmt::format("element {}", i));
        ws();
        if (at(',')) {
          ++p_;
          ws();
          continue;
        }
        if (at(']')) {
          ++p_;
          break;
        }
        return syntax("expected ',' or ']'");
      }
    }
    ws();
    if (p_ != end_) return syntax("unexpected text after the end of the list");
    return true;
  }

  template <class T>
  static T& next(std::vector<T>& out) {
    // The reference lasts only until the list grows again, so the function that fills the record
    // must not add to the same list.
    return out.emplace_back();
  }
  static PackedGame& next(packed::Buffer<PackedGame>& out) {
    // Overwrites the new slot with a default PackedGame, so that members the record leaves out
    // have defined values.
    return out.push_back() = PackedGame{};
  }

  bool game(GameSummary& g, std::size_t level) {
    static constexpr std::array<std::string_view, 10> NAMES{
        "id", "ended", "black", "white", "result", "size", "handicap", "komi", "moves", "locator"};
    // id, black, white, size, handicap and locator must be given.
    constexpr unsigned REQUIRED = 0b10'0110'1101;
    unsigned given = 0;
    // The case numbers, the order of NAMES and the bits of REQUIRED describe the same members and
    // must change together. The order also fixes the form in which a record is given as a plain
    // array, so a new member in the middle would shift the meaning of such records.
    bool ok = record(level, NAMES, given, [&](std::size_t i) {
      switch (i) {
        case 0:
          return text(g.id, "id");
        case 1:
          return opt_integer(g.ended, "ended");
        case 2:
          // context() always returns false, so the || does not rescue a failure; it only adds the
          // member's name to the path.
          return side(g.black, level + 1) || context("black");
        case 3:
          return side(g.white, level + 1) || context("white");
        case 4:
          return opt_text(g.result, "result");
        case 5:
          return integer(g.size, "size");
        case 6:
          return integer(g.handicap, "handicap");
        case 7:
          return opt_float(g.komi, "komi");
        case 8:
          return opt_integer(g.moves, "moves");
        default:
          return text(g.locator, "locator");
      }
    });
    return ok && require(given, REQUIRED, NAMES);
  }

  // A packed game in exactly the layout the cache writes (a record at level 2 of a pretty-printed
  // list, every member in order): most files hold nothing else, and this path skips the member
  // names instead of reading them. Anything else, including a value that is wrong, leaves the
  // reader where it started (texts taken back) for packed_game to read it and name the problem.
  bool written_game(PackedGame& g, packed::Buffer<char>& texts) {
    const char* start = p_;
    std::size_t kept = texts.size();
    texts_ = &texts;
    if (written_members(g)) return true;
    // The failed try may have stored offsets of texts that are about to be cut off below; clearing
    // the record keeps them from surviving.
    g = PackedGame{};
    p_ = start;
    texts.resize(kept);
    error_.clear();
    where_.clear();
    // Left set by a syntax error of the failed try, this would keep context() from adding the path
    // to the problem that packed_game() then finds.
    in_text_ = false;
    return false;
  }

  // The same record packed: its texts go to `texts`.
  bool packed_game(PackedGame& g, packed::Buffer<char>& texts, std::size_t level) {
    static constexpr std::array<std::string_view, 10> NAMES{
        "id", "ended", "black", "white", "result", "size", "handicap", "komi", "moves", "locator"};
    // The same six members as in game(). The two masks must agree, or a file would be accepted in
    // one form and refused in the other.
    constexpr unsigned REQUIRED = 0b10'0110'1101;
    texts_ = &texts;
    unsigned given = 0;
    bool ok = record(level, NAMES, given, [&](std::size_t i) {
      switch (i) {
        case 0:
          return packed_text(g.id, "id");
        case 1: {
          std::optional<std::int64_t> ended;
          if (!opt_integer(ended, "ended")) return false;
          // A null is stored as 0 and told apart from a real 0 only by the flag, so a reader of
          // the record must look at HAS_ENDED first. Komi and moves work the same way.
          g.ended = ended.value_or(0);
          set_flag(g, PackedGame::HAS_ENDED, ended.has_value());
          return true;
        }
        case 2:
          return packed_side(g.black_name, g.black_rank, level + 1) || context("black");
        case 3:
          return packed_side(g.white_name, g.white_rank, level + 1) || context("white");
        case 4:
          return packed_opt_text(g.result, "result");
        case 5:
          return integer(g.size, "size");
        case 6:
          return integer(g.handicap, "handicap");
        case 7: {
          std::optional<float> komi;
          if (!opt_float(komi, "komi")) return false;
          g.komi = komi.value_or(0.0f);
          set_flag(g, PackedGame::HAS_KOMI, komi.has_value());
          return true;
        }
        case 8: {
          std::optional<std::uint32_t> moves;
          if (!opt_integer(moves, "moves")) return false;
          g.moves = moves.value_or(0);
          set_flag(g, PackedGame::HAS_MOVES, moves.has_value());
          return true;
        }
        default:
          return packed_text(g.locator, "locator");
      }
    });
    return ok && require(given, REQUIRED, NAMES);
  }

  bool source(Source& s, std::size_t level) {
    static constexpr std::array<std::string_view, 5> NAMES{"player", "last_refreshed", "seen",
                                                           "older", "complete"};
    // Bits 0 and 4: player and complete must be given; the three between them may be missing or
    // null.
    constexpr unsigned REQUIRED = 0b1'0001;
    unsigned given = 0;
    bool ok = record(level, NAMES, given, [&](std::size_t i) {
      switch (i) {
        case 0:
          return player(s.player, level + 1) || context("player");
        case 1:
          return opt_integer(s.last_refreshed, "last_refreshed");
        case 2:
          return opt_text(s.seen, "seen");
        case 3:
          return opt_text(s.older, "older");
        default:
          return flag(s.complete, "complete");
      }
    });
    return ok && require(given, REQUIRED, NAMES);
  }

 private:
  // Takes {"name": "A"}, {"name": "A", "rank": null} and ["A", null] as the same side. The array
  // ["A"] is refused, since the array form needs both values.
  bool side(Side& s, std::size_t level) {
    static constexpr std::array<std::string_view, 2> NAMES{"name", "rank"};
    unsigned given = 0;
    bool ok = record(level, NAMES, given, [&](std::size_t i) {
      return i == 0 ? text(s.name, "name") : opt_text(s.rank, "rank");
    });
    return ok && require(given, 0b01, NAMES);
  }

  // The bytes of a literal, compared at a length known when compiled.
  template <std::size_t N>
  bool expect(const char (&bytes)[N]) {
    // N counts the literal's closing zero byte, which is not in the text.
    constexpr std::size_t n = N - 1;
    if (static_cast<std::size_t>(end_ - p_) < n) return false;
    if constexpr (n < 8) {
      if (std::memcmp(p_, bytes, n) != 0) return false;
      p_ += n;
      return true;
    }
    // Word by word, the last word overlapping the one before it.
    std::uint64_t diff = 0;
    // Copies through memcpy because neither side need be aligned for a word. Differences are
    // gathered in one variable, so there is a single test at the end instead of one for each word.
    auto compare = [&](std::size_t at) {
      std::uint64_t a, b;
      std::memcpy(&a, p_ + at, 8);
      std::memcpy(&b, bytes + at, 8);
      diff |= a ^ b;
    };
    // For 20 bytes this compares those at 0 to 7 and 8 to 15, and the line below those at 12 to
    // 19. The overlap avoids a loop over the tail and never reads past the literal or the n bytes
    // checked above.
    for (std::size_t at = 0; at + 8 <= n; at += 8) compare(at);
    if (n % 8 != 0) compare(n - 8);
    if (diff != 0) return false;
    p_ += n;
    return true;
  }

  bool written_members(PackedGame& g) {
    std::optional<std::int64_t> ended;
    std::optional<float> komi;
    std::optional<std::uint32_t> moves;
    // Every space and line break here must match what is written to the file. If that layout
    // changes, records are still read, but by the slower general path. The values go through the
    // same functions as there, so types and ranges are checked just as strictly. A rank, ended,
    // komi or moves without a value must be present as null.
    bool ok =
        expect("{\n    \"id\": ") && packed_text(g.id, "id") && expect(",\n    \"ended\": ") &&
        opt_integer(ended, "ended") && expect(",\n    \"black\": {\n      \"name\": ") &&
        packed_text(g.black_name, "name") && expect(",\n      \"rank\": ") &&
        packed_opt_text(g.black_rank, "rank") &&
        expect("\n    },\n    \"white\": {\n      \"name\": ") &&
        packed_text(g.white_name, "name") && expect(",\n      \"rank\": ") &&
        packed_opt_text(g.white_rank, "rank") && expect("\n    },\n    \"result\": ") &&
        packed_opt_text(g.result, "result") && expect(",\n    \"size\": ") &&
        integer(g.size, "size") && expect(",\n    \"handicap\": ") &&
        integer(g.handicap, "handicap") && expect(",\n    \"komi\": ") && opt_float(komi, "komi") &&
        expect(",\n    \"moves\": ") && opt_integer(moves, "moves") &&
        expect(",\n    \"locator\": ") && packed_text(g.locator, "locator") && expect("\n  }");
    if (!ok) return false;
    // Reached only when the whole record matched. The optionals are needed until here to tell null
    // from 0 when the flags are put together.
    g.ended = ended.value_or(0);
    g.komi = komi.value_or(0.0f);
    g.moves = moves.value_or(0);
    g.flags = static_cast<std::uint8_t>((ended ? PackedGame::HAS_ENDED : 0) |
                                        (komi ? PackedGame::HAS_KOMI : 0) |
                                        (moves ? PackedGame::HAS_MOVES : 0));
    return true;
  }

  bool packed_side(PackedText& name, PackedText& rank, std::size_t level) {
    static constexpr std::array<std::string_view, 2> NAMES{"name", "rank"};
    unsigned given = 0;
    // A missing rank thus ends up the same as one given as null.
    rank = PackedText{};
    bool ok = record(level, NAMES, given, [&](std::size_t i) {
      return i == 0 ? packed_text(name, "name") : packed_opt_text(rank, "rank");
    });
    return ok && require(given, 0b01, NAMES);
  }

  static void set_flag(PackedGame& g, std::uint8_t flag, bool on) {
    // The bit operations work on int, hence the cast back. Only the given bit changes, so the
    // three flags can be set in any order.
    g.flags = static_cast<std::uint8_t>(on ? g.flags | flag : g.flags & ~flag);
  }

  bool player(PlayerRef& p, std::size_t level) {
    static constexpr std::array<std::string_view, 3> NAMES{"server", "id", "name"};
    unsigned given = 0;
    bool ok = record(level, NAMES, given, [&](std::size_t i) {
      switch (i) {
        case 0: {
          // string() skips its first byte unseen, taking it for the opening quote, so the quote
          // has to be tested before each call.
          if (!at('"')) return wrong_type("server", "a string");
          std::string_view name;
          if (!string(name)) return false;
          auto kind = server_kind_from(name);
          if (!kind)
            return refuse(fmt::format("unknown server `{}`", name), ReadError::Kind::UnknownValue);
          p.server = *kind;
          return true;
        }
        case 1:
          return text(p.id, "id");
        default:
          return text(p.name, "name");
      }
    });
    return ok && require(given, 0b111, NAMES);
  }

  // A record as an object (any order, unknown members skipped, none twice) or as an array of
  // exactly its values in order. `field(i)` reads the value of NAMES[i]; `given` tells which were.
  template <std::size_t N, class Field>
  bool record(std::size_t level, const std::array<std::string_view, N>& names, unsigned& given,
              Field&& field) {
    static_assert(N < 32);
    if (at('{')) {
      if (!enter(level)) return false;
      ++p_;
      ws();
      if (at('}')) {
        ++p_;
        return true;
      }
      std::vector<std::string> unknown;  // allocates only when there are unknown members
      for (;;) {
        // Also reached after a comma, so a comma before the closing brace is a syntax error.
        if (!at('"')) return syntax("expected a member name");
        std::string_view key;
        if (!string(key)) return false;
        std::size_t i = 0;
        while (i < N && names[i] != key) ++i;
        if (i == N) {
          for (const auto& k : unknown)
            if (k == key) return duplicate(key);
          // Stored as a copy: the key may be a view of scratch_, which the next string with an
          // escape overwrites.
          unknown.emplace_back(key);
        }
        ws();
        if (!at(':')) return syntax("expected ':' after a member name");
        ++p_;
        ws();
        if (i < N) {
          // The bit is set before the value is read and tested on each later occurrence, so a
          // member given twice is refused even when both values are equal or the first is null.
          if ((given & (1u << i)) != 0) return duplicate(names[i]);
          given |= 1u << i;
          if (!field(i)) return false;
        } else if (!skip_value(level + 1)) {
          return false;
        }
        ws();
        if (at(',')) {
          ++p_;
          ws();
          continue;
        }
        if (at('}')) {
          ++p_;
          return true;
        }
        return syntax("expected ',' or '}'");
      }
    }
    if (at('[')) {
      if (!enter(level)) return false;
      ++p_;
      ws();
      // With the two names of a side, ["A"] reads one value, meets ']' at i = 1 and is refused for
      // its length; ["A", null, 1] reads both and is refused at the second comma below.
      for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
          if (at(']')) return wrong_length(N);
          if (!at(',')) return syntax("expected ',' or ']'");
          ++p_;
          ws();
        }
        if (at(']')) return wrong_length(N);
        if (!field(i)) return false;
        ws();
      }
      if (!at(']')) return at(',') ? wrong_length(N) : syntax("expected ']'");
      ++p_;
      // Marks all values as given, so that require() passes: for 10 names this is 1023, ten bits
      // set. The bound on N keeps the shift within an unsigned.
      given = (1u << N) - 1;
      return true;
    }
    return refuse("invalid type: expected an object or an array");
  }

  template <std::size_t N>
  bool require(unsigned given, unsigned required, const std::array<std::string_view, N>& names) {
    // Names the first missing member in the order of NAMES. For a player with server and id, given
    // is 0b011 against 0b111 and the message names "name".
    for (std::size_t i = 0; i < N; ++i)
      if ((required & (1u << i)) != 0 && (given & (1u << i)) == 0)
        return refuse(fmt::format("missing field `{}`", names[i]), ReadError::Kind::Missing);
    return true;
  }

  // Values of the known members.

  bool text(std::string& out, std::string_view name) {
    if (!at('"')) return wrong_type(name, "a string");
    std::string_view v;
    if (!string(v)) return false;
    // Copied at once, because the view may point to the buffer that the next string reuses.
    out.assign(v.data(), v.size());
    return true;
  }

  bool opt_text(std::optional<std::string>& out, std::string_view name) {
    if (at('n')) {
      out.reset();
      return literal("null");
    }
    if (!at('"')) return wrong_type(name, "a string");
    std::string_view v;
    if (!string(v)) return false;
    out.emplace(v);
    return true;
  }

  bool packed_text(PackedText& out, std::string_view name) {
    if (!at('"')) return wrong_type(name, "a string");
    std::string_view v;
    if (!string(v)) return false;
    return keep(out, v);
  }

  bool packed_opt_text(PackedText& out, std::string_view name) {
    if (at('n')) {
      out = PackedText{};
      return literal("null");
    }
    return packed_text(out, name);
  }

  // Appends a text to the block; its offset and size must stay below PackedText::NONE.
  bool keep(PackedText& out, std::string_view v) {
    std::size_t at = texts_->size();
    // The first test keeps the subtraction in the second from wrapping. Together they ensure that
    // offset plus size stays below NONE, so both fit the 32-bit fields they are cast to.
    if (v.size() >= PackedText::NONE || at >= PackedText::NONE - v.size())
      return plain("the texts of the list are too large", ReadError::Kind::TooLarge);
    // A short text is copied as one word of 16 bytes when the bytes after it may be read.
    if (v.size() <= 16 && v.data() >= begin_ && end_ - v.data() >= 16) {
      texts_->append_short(v.data(), v.size());
    } else {
      // Also the way for a text that had escapes: it lies in scratch_, outside the input, so the
      // range test above fails for it.
      texts_->append(v.data(), v.size());
    }
    // Holds an offset rather than a pointer, so it stays right when the block moves as it grows.
    out = PackedText{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(v.size())};
    return true;
  }

  bool flag(bool& out, std::string_view name) {
    if (at('t')) {
      out = true;
      return literal("true");
    }
    if (at('f')) {
      out = false;
      return literal("false");
    }
    return wrong_type(name, "a boolean");
  }

  // A JSON integer (never a number with a fraction or an exponent) that fits T.
  template <class T>
  bool integer(T& out, std::string_view name) {
    if (!(at('-') || (p_ != end_ && is_digit(*p_)))) return wrong_type(name, "an integer");
    Number n;
    if (!number(n)) return false;
    // The limits of T are compared in the number's own kind. For moves, a 32-bit unsigned,
    // 4294967295 is taken, while 4294967296 and -1 are out of range.
    constexpr auto lo = static_cast<std::int64_t>(std::numeric_limits<T>::min());
    constexpr auto hi = static_cast<std::int64_t>(std::numeric_limits<T>::max());
    switch (n.kind) {
      case Number::Kind::Unsigned:
        if (n.u > static_cast<std::uint64_t>(hi)) return out_of_range(name);
        out = static_cast<T>(n.u);
        return true;
      case Number::Kind::Signed:
        if (n.i < lo || n.i > hi) return out_of_range(name);
        out = static_cast<T>(n.i);
        return true;
      case Number::Kind::Real:
        break;
    }
    // Reached by 7.0 and 7e0, and also by whole numbers too large for 64 bits, which number()
    // returns as Real. Those are told as a wrong type, not as out of range.
    return wrong_type(name, "an integer");
  }

  template <class T>
  bool opt_integer(std::optional<T>& out, std::string_view name) {
    if (at('n')) {
      out.reset();
      return literal("null");
    }
    T value{};
    if (!integer(value, name)) return false;
    out = value;
    return true;
  }

  bool opt_float(std::optional<float>& out, std::string_view name) {
    if (at('n')) {
      out.reset();
      return literal("null");
    }
    if (!(at('-') || (p_ != end_ && is_digit(*p_)))) return wrong_type(name, "a number");
    Number n;
    if (!number(n)) return false;
    out = static_cast<float>(n.as_double());
    return true;
  }

  // Syntax.

  void ws() {
    // Pretty-printed files are mostly indentation: step over runs of eight spaces at once.
    while (end_ - p_ >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p_, 8);
      if (word != 0x2020202020202020ull) break;
      p_ += 8;
    }
    while (p_ != end_) {
      char c = *p_;
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
      ++p_;
    }
  }

  // False at the end of the text, so callers can test for a character without checking the end
  // first.
  bool at(char c) const { return p_ != end_ && *p_ == c; }

  bool enter(std::size_t level) {
    // Called only for objects and arrays: a plain value just below level 64 is still accepted,
    // another bracket there is not. This also bounds the recursion of skip_value().
    if (level > MAX_DEPTH)
      return plain(fmt::format("nesting deeper than {}", MAX_DEPTH), ReadError::Kind::TooDeep);
    return true;
  }

  // Does not look at what follows the word: for "nullx" the null is read and the caller then stops
  // at the x, where it wants a comma or a closing bracket.
  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) >= word.size() &&
        std::memcmp(p_, word.data(), word.size()) == 0) {
      p_ += word.size();
      return true;
    }
    return syntax("invalid literal");
  }

  // At the opening quote. `out` is the decoded text: a view of the input when the string holds no
  // escape, else of a buffer that the next string reuses.
  bool string(std::string_view& out) {
    ++p_;
    const char* start = p_;
    for (;;) {
      // Eight bytes at a time up to the first that is not plain, then byte by byte.
      while (end_ - p_ >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p_, 8);
        constexpr std::uint64_t ONES = 0x0101010101010101ull, HIGH = 0x8080808080808080ull;
        // The XOR turns a wanted byte into zero, which the subtraction of ONES below then marks in
        // its high bit.
        std::uint64_t quote = w ^ (ONES * '"'), backslash = w ^ (ONES * '\\');
        // Marks bytes that are 0x80 or more, below 0x20, a quote or a backslash. The first byte in
        // the text is the lowest of the word on a little-endian machine, so counting trailing
        // zeros finds it: a quote at index 3 sets bit 31, and 31 / 8 = 3.
        std::uint64_t special = (w | ((w - ONES * 0x20) & ~w) | ((quote - ONES) & ~quote) |
                                 ((backslash - ONES) & ~backslash)) &
                                HIGH;
        if (special != 0) {
          // The lowest flagged byte is exact (borrows only reach the bytes above it).
          p_ += static_cast<unsigned>(__builtin_ctzll(special)) / 8;
          break;
        }
        p_ += 8;
      }
      while (p_ != end_ && PLAIN[static_cast<unsigned char>(*p_)]) ++p_;
      if (p_ == end_) return syntax("unterminated string");
      auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        out = std::string_view(start, static_cast<std::size_t>(p_ - start));
        ++p_;
        return true;
      }
      // From the first escape on, the text differs from the input, so the part read so far is
      // copied to scratch_ and the rest is added there piece by piece.
      if (c == '\\') break;
      if (c < 0x20) return syntax("control character in a string");
      if (!utf8()) return false;
    }
    scratch_.assign(start, p_);
    for (;;) {
      if (p_ == end_) return syntax("unterminated string");
      auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        out = scratch_;
        ++p_;
        return true;
      }
      if (c == '\\') {
        if (!escape()) return false;
      } else if (c < 0x20) {
        return syntax("control character in a string");
      } else if (c < 0x80) {
        scratch_.push_back(static_cast<char>(c));
        ++p_;
      } else {
        const char* s = p_;
        if (!utf8()) return false;
        scratch_.append(s, p_);
      }
    }
  }

  // One well-formed UTF-8 sequence of two to four bytes (no overlong form, no surrogate, nothing
  // past U+10FFFF).
  bool utf8() {
    // The remaining length is passed along, so a sequence cut off by the end of the text can be
    // recognised and refused.
    const std::size_t len =
        base::text::sequence_length(std::string_view(p_, static_cast<std::size_t>(end_ - p_)), 0);
    if (len == 0) return syntax("invalid UTF-8 in a string");
    p_ += len;
    return true;
  }

  bool hex4(char32_t& out) {
    if (end_ - p_ < 4) return syntax("incomplete \\u escape");
    char32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      char c = *p_;
      unsigned d;
      if (c >= '0' && c <= '9') {
        d = static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        d = static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        d = static_cast<unsigned>(c - 'A' + 10);
      } else {
        return syntax("invalid \\u escape");
      }
      // Each digit moves the earlier ones up by four bits: 00e9 gives 0, 0, 0xE and then 0xE9. On
      // a bad digit p_ stays on it, so the error's column points there.
      v = (v << 4) | d;
      ++p_;
    }
    out = v;
    return true;
  }

  // At the backslash; appends the escaped character to scratch_.
  bool escape() {
    ++p_;
    if (p_ == end_) return syntax("unterminated string");
    char c = *p_++;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        scratch_.push_back(c);
        return true;
      case 'b':
        scratch_.push_back('\b');
        return true;
      case 'f':
        scratch_.push_back('\f');
        return true;
      case 'n':
        scratch_.push_back('\n');
        return true;
      case 'r':
        scratch_.push_back('\r');
        return true;
      case 't':
        scratch_.push_back('\t');
        return true;
      case 'u':
        break;
      default:
        // Steps back so that the reported column is that of the unknown character, not the one
        // after it.
        --p_;
        return syntax("invalid escape in a string");
    }
    char32_t cp = 0;
    if (!hex4(cp)) return false;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
        return syntax("a high surrogate must be followed by a low surrogate");
      p_ += 2;
      char32_t low = 0;
      if (!hex4(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF)
        return syntax("a high surrogate must be followed by a low surrogate");
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      return syntax("a low surrogate without a high surrogate");
    }
    base::text::append_utf8(scratch_, cp);
    return true;
  }

  // A JSON number. Integers that fit 64 bits are kept exact (unsigned unless negative); others are
  // read as doubles, and one too large for a double is refused.
  bool number(Number& n) {
    const char* s = p_;
    if (at('-')) ++p_;
    if (p_ == end_ || !is_digit(*p_)) return syntax("invalid number");
    // The integer part is added up as it is scanned; up to 18 digits cannot overflow.
    std::uint64_t value = 0;
    const char* digits = p_;
    // A leading zero ends the integer part, as JSON demands. In 012 only the 0 is read, and the
    // caller then refuses the 1 as not being a comma or a closing bracket.
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && is_digit(*p_)) value = value * 10 + static_cast<unsigned>(*p_++ - '0');
    }
    bool real = false;
    const char* fraction = nullptr;
    if (at('.')) {
      ++p_;
      if (p_ == end_ || !is_digit(*p_)) return syntax("invalid number");
      fraction = p_;
      while (p_ != end_ && is_digit(*p_)) ++p_;
      real = true;
    }
    bool exponent = false;
    if (at('e') || at('E')) {
      exponent = true;
      ++p_;
      if (at('+') || at('-')) ++p_;
      if (p_ == end_ || !is_digit(*p_)) return syntax("invalid number");
      while (p_ != end_ && is_digit(*p_)) ++p_;
      real = true;
    }
    // The largest value here, eighteen nines, is below 2^63, so negating it as a signed number is
    // also exact.
    if (!real && p_ - digits <= 18) {
      if (*s == '-') {
        n.i = -static_cast<std::int64_t>(value);
        n.kind = Number::Kind::Signed;
      } else {
        n.u = value;
        n.kind = Number::Kind::Unsigned;
      }
      return true;
    }
    // Longer integers are parsed again from the text, since the sum above may have wrapped.
    // 18446744073709551615 still comes out as Unsigned; one more no longer fits and goes on as
    // Real.
    if (!real) {
      if (*s == '-') {
        auto r = std::from_chars(s, p_, n.i);
        if (r.ec == std::errc() && r.ptr == p_) {
          n.kind = Number::Kind::Signed;
          return true;
        }
      } else {
        auto r = std::from_chars(s, p_, n.u);
        if (r.ec == std::errc() && r.ptr == p_) {
          n.kind = Number::Kind::Unsigned;
          return true;
        }
      }
    }
    n.kind = Number::Kind::Real;
    // A short decimal (15 digits at most, no exponent) is its digits over a power of ten, both
    // exact as doubles, so that the one division rounds as reading the text would.
    if (fraction != nullptr && !exponent && (fraction - 1 - digits) + (p_ - fraction) <= 15) {
      static constexpr double POWERS[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
      // For 6.5, value is 6 and m becomes 65; with one digit after the point, 65 / 10 gives 6.5.
      // The digits are summed without the sign, which is put back afterwards, so -0.5 works
      // although its integer part is 0.
      std::uint64_t m = value;
      for (const char* q = fraction; q != p_; ++q) m = m * 10 + static_cast<unsigned>(*q - '0');
      n.d = static_cast<double>(m) / POWERS[p_ - fraction];
      if (*s == '-') n.d = -n.d;
      return true;
    }
    auto r = std::from_chars(s, p_, n.d);
    if (r.ec == std::errc() && r.ptr == p_) return true;
    // Out of a double's range: a tiny value reads as zero or a subnormal, a huge one is refused.
    std::string copy(s, p_);
    static const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // The C locale keeps the point as the decimal sign whatever the program's locale is, and the
    // copy gives the closing zero byte that strtod_l needs. 1e-400 reads as 0 and is accepted;
    // 1e400 becomes infinite and is refused.
    n.d = ::strtod_l(copy.c_str(), nullptr, c_locale);
    if (!std::isfinite(n.d)) return plain(fmt::format("number overflow parsing '{}'", copy));
    return true;
  }

  // Any value, checked like the records' (duplicate names, depth) and dropped.
  bool skip_value(std::size_t level) {
    if (p_ == end_) return syntax("unexpected end of input; expected a value");
    switch (*p_) {
      case '{': {
        if (!enter(level)) return false;
        ++p_;
        ws();
        if (at('}')) {
          ++p_;
          return true;
        }
        std::vector<std::string> keys;
        for (;;) {
          if (!at('"')) return syntax("expected a member name");
          std::string_view key;
          if (!string(key)) return false;
          for (const auto& k : keys)
            if (k == key) return duplicate(key);
          // Copied before the value is skipped, since strings inside that value may overwrite the
          // buffer the key points to.
          keys.emplace_back(key);
          ws();
          if (!at(':')) return syntax("expected ':' after a member name");
          ++p_;
          ws();
          if (!skip_value(level + 1)) return false;
          ws();
          if (at(',')) {
            ++p_;
            ws();
            continue;
          }
          if (at('}')) {
            ++p_;
            return true;
          }
          return syntax("expected ',' or '}'");
        }
      }
      case '[': {
        if (!enter(level)) return false;
        ++p_;
        ws();
        if (at(']')) {
          ++p_;
          return true;
        }
        for (;;) {
          if (!skip_value(level + 1)) return false;
          ws();
          if (at(',')) {
            ++p_;
            ws();
            continue;
          }
          if (at(']')) {
            ++p_;
            return true;
          }
          return syntax("expected ',' or ']'");
        }
      }
      case '"': {
        std::string_view ignored;
        return string(ignored);
      }
      case 't':
        return literal("true");
      case 'f':
        return literal("false");
      case 'n':
        return literal("null");
      default: {
        Number ignored;
        // Takes whatever starts none of the other kinds, so a stray character is told as an
        // invalid number.
        return number(ignored);
      }
    }
  }

  // Errors. Problems of the text itself (syntax, duplicates, depth) are told as they are; problems
  // of a record get the path of members and elements that leads to it.

  bool syntax(std::string_view what) {
    // Counted from the start of the text only when there is an error, so normal reading keeps no
    // line count. The column starts at 1 and counts bytes, so a non-ASCII character earlier in the
    // line counts more than once.
    std::size_t line = 1;
    const char* line_start = begin_;
    for (const char* q = begin_; q < p_; ++q)
      if (*q == '\n') {
        ++line;
        line_start = q + 1;
      }
    return plain(
        fmt::format("syntax error at line {}, column {}: {}", line, p_ - line_start + 1, what));
  }
  // An error of the text itself: no record names are put in front of it.
  bool plain(std::string message, ReadError::Kind kind = ReadError::Kind::Syntax) {
    error_ = std::move(message);
    kind_ = kind;
    in_text_ = true;
    return false;
  }
  bool refuse(std::string message, ReadError::Kind kind = ReadError::Kind::WrongType) {
    error_ = std::move(message);
    kind_ = kind;
    return false;
  }
  bool context(std::string_view where) {
    // Called from the innermost member outwards, hence the insertion at the front: a side without
    // a name adds "black: " and then the list adds "element 3: ", giving "element 3: black: ".
    // Errors that carry a line and column need no path.
    if (!in_text_) where_.insert(0, fmt::format("{}: ", where));
    return false;
  }
  bool duplicate(std::string_view name) {
    return plain(fmt::format("duplicate field `{}`", name), ReadError::Kind::Duplicate);
  }
  bool wrong_type(std::string_view name, std::string_view expected) {
    return refuse(fmt::format("invalid type at `{}`: expected {}", name, expected));
  }
  bool out_of_range(std::string_view name) {
    return refuse(fmt::format("integer out of range at `{}`", name), ReadError::Kind::OutOfRange);
  }
  bool wrong_length(std::size_t n) {
    return refuse(fmt::format("invalid length, expected {} elements", n),
                  ReadError::Kind::WrongLength);
  }

  const char* begin_;
  const char* p_;
  const char* end_;
  std::string scratch_;
  std::string error_;
  std::string where_;
  ReadError::Kind kind_ = ReadError::Kind::Syntax;
  packed::Buffer<char>* texts_ = nullptr;
  bool in_text_ = false;
};

}  // namespace

std::expected<std::vector<Source>, ReadError> read_sources(std::string_view text) {
  Reader reader(text);
  std::vector<Source> out;
  if (!reader.document(out, [&](Source& s) { return reader.source(s, 2); }))
    return std::unexpected(reader.error());
  return out;
}

// Adds to out without clearing it. After an error, out holds the records read so far and perhaps
// an unfinished one, so the caller must not take it as a whole list.
std::optional<ReadError> read_games_into(std::string_view text, std::vector<GameSummary>& out) {
  Reader reader(text);
  if (!reader.document(out, [&](GameSummary& g) { return reader.game(g, 2); }))
    return reader.error();
  return std::nullopt;
}

std::optional<ReadError> read_games_packed(std::string_view text, packed::Scratch& out) {
  Reader reader(text);
  auto one = [&](PackedGame& g) {
    // The choice is made for each record, so one record in another layout does not slow down the
    // others. The games hold offsets into out.text and are of use only together with it.
    return reader.written_game(g, out.text) || reader.packed_game(g, out.text, 2);
  };
  if (!reader.document(out.games, one)) return reader.error();
  return std::nullopt;
}

std::expected<std::vector<GameSummary>, ReadError> read_games(std::string_view text) {
  // Kept local, so that a failure returns only the error and the partly read list is dropped. The
  // estimate gives 11 places for 3000 bytes; the list still grows if there are more records.
  std::vector<GameSummary> out;
  // A pretty-printed game takes some 300 bytes or more: one allocation for most files.
  out.reserve(text.size() / 300 + 1);
  if (auto e = read_games_into(text, out)) return std::unexpected(std::move(*e));
  return out;
}

}  // namespace tavro::servers::cache_json
