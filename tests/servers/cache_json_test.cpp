// The direct reader of the cache's documents against the tree reader it replaced: both must accept
// the same texts with the same records, and refuse the same texts.

#include "servers/cache_json.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "servers/cache.h"
#include "servers/game_list.h"
#include "servers/packed_store.h"
#include "servers/records.h"
#include "support/files.h"

namespace tavro::servers {
namespace {

namespace fs = std::filesystem;
using tavro::testing::write_file;

// Agreement on one text; `what` names the case in failures. The tree reader took a NUL byte for the
// end of the text and accepted anything after it; a NUL is never part of a valid document, so the
// direct reader refuses it, and the tree reader is asked about the text before it instead.
template <class Direct, class Tree>
void expect_same(std::string_view text, const std::string& what, Direct direct_read,
                 Tree tree_read) {
  // The full text goes in first, NUL and all, because refusing the NUL is part of what is checked.
  // Without a NUL this first result is also the one compared with the tree reader.
  auto direct = direct_read(text);
  if (auto nul = text.find('\0'); nul != std::string_view::npos) {
    EXPECT_FALSE(direct) << what << ": a NUL byte is refused";
    // Both readers must see the same shortened view, so the direct result is read again here. For
    // "[]" followed by a NUL, the first read must fail, and then both readers are compared on
    // plain "[]".
    text = text.substr(0, nul);
    direct = direct_read(text);
  }
  auto tree = tree_read(text);
  // A fatal failure here leaves only this helper, not the test that called it, so long loops have
  // to ask HasFatalFailure themselves. The conditionals in the message keep error() from being
  // called on a result that holds a value.
  ASSERT_EQ(direct.has_value(), tree.has_value())
      << what << "\ndirect: " << (direct ? "accepted" : to_string(direct.error()))
      << "\ntree: " << (tree ? "accepted" : to_string(tree.error())) << "\ntext: " << text;
  // The assertion above has settled that both sides hold a value or neither does, so testing one
  // of them is enough before both are dereferenced.
  if (direct) {
    EXPECT_EQ(*direct, *tree) << what << "\ntext: " << text;
  }
}

// The packed reader of a cache load, its games turned back into records.
std::expected<std::vector<GameSummary>, ReadError> read_packed(std::string_view text) {
  // The PackedList built below holds raw pointers into this scratch. The records are made within
  // the return expression, while the scratch is still alive; handing out the GameList itself would
  // leave it pointing at destroyed storage.
  packed::Scratch out;
  // The packed reader reports the other way round from std::expected: a value in its result means
  // failure, an empty one means the scratch has been filled. Wrapping the error here gives both
  // readers the same shape to compare.
  if (auto e = cache_json::read_games_packed(text, out)) return std::unexpected(std::move(*e));
  return GameList(PackedList{out.games.data(), out.games.size(), out.text.data(), nullptr})
      .summaries();
}

// Checks three readers on one text: direct against tree through expect_same, then packed against
// direct. Direct and packed results are compared down to the error, while direct and tree are
// compared on acceptance and records.
void expect_same_games(std::string_view text, const std::string& what) {
  expect_same(
      text, what, [](std::string_view t) { return read_games(t); },
      [](std::string_view t) { return read_games_tree(t); });
  // The packed reader gives the same records, or the same error.
  auto direct = read_games(text);
  // Unlike expect_same, this part keeps the text whole when it has a NUL byte, so the packed
  // reader has to refuse that byte with the same error as the direct reader.
  auto packed = read_packed(text);
  ASSERT_EQ(packed.has_value(), direct.has_value())
      << what << "\npacked: " << (packed ? "accepted" : to_string(packed.error()))
      << "\ntext: " << text;
  if (direct) {
    EXPECT_EQ(*packed, *direct) << what << "\ntext: " << text;
  } else {
    // The whole error is compared, not just the fact of a refusal, so a change to what one of
    // these two readers reports has to be made in the other as well.
    EXPECT_EQ(packed.error(), direct.error()) << what << "\ntext: " << text;
  }
}

// Sources are compared between the direct and the tree reader; the packed reader used above takes
// game lists.
void expect_same_sources(std::string_view text, const std::string& what) {
  expect_same(
      text, what, [](std::string_view t) { return read_sources(t); },
      [](std::string_view t) { return read_sources_tree(t); });
}

// Random records with every kind of text and number the files may hold.
class Generator {
 public:
  // A fixed seed makes a failing round repeatable. Every draw advances the one engine, so adding,
  // removing or reordering a draw changes all the records and documents that follow in that test.
  explicit Generator(unsigned seed) : rng_(seed) {}

  // Joins zero to six pieces, so the empty string turns up as well. Each piece is a complete UTF-8
  // sequence, which keeps any joined text valid; Emitter::quoted relies on that when it takes
  // sequence lengths from lead bytes.
  std::string text() {
    // The NUL piece is built with an explicit length, since a plain "\0" literal would become an
    // empty string. The pieces also cover characters that JSON must escape and UTF-8 sequences of
    // two, three and four bytes, up to U+10FFFF.
    static const std::string pieces[] = {"a",
                                         "Z",
                                         "0",
                                         "-",
                                         "_",
                                         " ",
                                         ".",
                                         "\"",
                                         "\\",
                                         "/",
                                         "\n",
                                         "\t",
                                         "\r",
                                         "\b",
                                         "\f",
                                         "\x01",
                                         "\x1f",
                                         "\x7f",
                                         std::string(1, '\0'),
                                         "\xC3\xBC",
                                         "\xE6\xBC\xA2",
                                         "\xF0\x9F\x98\x80",
                                         "\xEF\xBF\xBF",
                                         "\xF4\x8F\xBF\xBF",
                                         "\xE2\x80\xA8",
                                         "game-12",
                                         "https://example.org/games/1.sgf"};
    std::string out;
    int n = pick(0, 6);
    for (int i = 0; i < n; ++i)
      out += pieces[static_cast<std::size_t>(pick(0, std::size(pieces) - 1))];
    return out;
  }
  // One draw in four gives no text. A text that is present can still be empty, so null and "" both
  // occur and must not be confused by a reader.
  std::optional<std::string> opt_text() {
    if (pick(0, 3) == 0) return std::nullopt;
    return text();
  }
  template <class T>
  T integer() {
    // The limits of the type and zero get a quarter of the draws each, as errors gather at range
    // ends. The last case may wrap on narrow types: 300 cast to an 8-bit unsigned value becomes
    // 44, which is still a legal value for the field.
    switch (pick(0, 3)) {
      case 0:
        return std::numeric_limits<T>::min();
      case 1:
        return std::numeric_limits<T>::max();
      case 2:
        return T{0};
      default:
        return static_cast<T>(pick(0, 100000));
    }
  }
  std::optional<float> komi() {
    // Holds both zeros, the smallest subnormal and normal floats, the largest finite ones and
    // fractions with no exact binary form. Infinity and NaN are left out: JSON has no number for
    // them, and a NaN would not compare equal to itself after a round trip.
    static const float values[] = {6.5f,          7.5f,           0.0f,        -0.0f,
                                   -6.5f,         0.1f,           1e-45f,      1.17549435e-38f,
                                   3.4028235e38f, -3.4028235e38f, 123456.789f, 2.0f / 3.0f};
    if (pick(0, 4) == 0) return std::nullopt;
    return values[static_cast<std::size_t>(pick(0, std::size(values) - 1))];
  }
  // Fills each field on its own, so empty, missing and extreme values meet in many combinations.
  // The braced initialisers draw their values from left to right, which keeps the name before the
  // rank in the random sequence.
  GameSummary game() {
    GameSummary g;
    g.id = text();
    if (pick(0, 2) != 0) g.ended = integer<std::int64_t>();
    g.black = Side{text(), opt_text()};
    g.white = Side{text(), opt_text()};
    g.result = opt_text();
    g.size = integer<std::uint8_t>();
    g.handicap = integer<std::uint8_t>();
    g.komi = komi();
    if (pick(0, 2) != 0) g.moves = integer<std::uint32_t>();
    g.locator = text();
    return g;
  }
  Source source() {
    Source s;
    // The index runs from 0 to 4 inclusive, so the table of server kinds needs at least five
    // entries. A kind added beyond those would not be drawn until the upper bound is raised.
    s.player = PlayerRef{ALL_SERVER_KINDS[pick(0, 4)], text(), text()};
    if (pick(0, 1) != 0) s.last_refreshed = integer<std::int64_t>();
    s.seen = opt_text();
    s.older = opt_text();
    s.complete = pick(0, 1) != 0;
    return s;
  }
  // Both ends are inclusive, hence the "size - 1" at the calls that index a table. The upper bound
  // must not be below the lower one, so a caller has to rule out an empty container before passing
  // its size less one.
  int pick(int lo, std::size_t hi) {
    return std::uniform_int_distribution<int>(lo, static_cast<int>(hi))(rng_);
  }
  // Hands out the engine by reference so that a shuffle advances the same sequence; a copy would
  // repeat numbers that are drawn again later.
  std::mt19937& rng() { return rng_; }

 private:
  std::mt19937 rng_;
};

// Writes records in the other forms the readers accept: arrays of values, members in any order,
// unknown members, escaped names and texts, other white space.
class Emitter {
 public:
  // Keeps a reference, so the generator must outlive the emitter. Records and their written form
  // draw from the same engine, which means the layout chosen for one document affects the records
  // generated after it.
  explicit Emitter(Generator& gen) : gen_(gen) {}

  std::string games(const std::vector<GameSummary>& list) {
    return document(list, [&](const GameSummary& g) { return game(g); });
  }
  std::string sources(const std::vector<Source>& list) {
    return document(list, [&](const Source& s) { return source(s); });
  }

 private:
  template <class T, class One>
  std::string document(const std::vector<T>& list, One&& one) {
    // One document in four starts with a byte-order mark. It has to come before any white space,
    // because a mark that follows a space is refused.
    std::string out = gen_.pick(0, 3) == 0 ? "\xEF\xBB\xBF" : "";
    out += space() + "[";
    // The comma goes in front of every element but the first, so an empty list becomes just
    // brackets and spaces, with no stray comma.
    for (std::size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + space() + one(list[i]);
    return out + space() + "]" + space();
  }
  // Offers nothing, or runs made of space, tab, line feed and carriage return, the four characters
  // JSON takes as white space. A form feed here would make valid documents fail.
  std::string space() {
    static const char* spaces[] = {"", " ", "\n  ", "\t", "\r\n", "        "};
    return spaces[gen_.pick(0, 5)];
  }
  std::string quoted(std::string_view s) {
    bool escape_all = gen_.pick(0, 3) == 0;
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
      auto c = static_cast<unsigned char>(s[i]);
      // The lead byte gives the length of the sequence, and its low bits start the code point. For
      // the bytes C3 BC the length is 2, the start is 3, and 3 shifted left by 6 joined with 3C
      // gives U+00FC.
      std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
      for (std::size_t k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      // Quote, backslash and the bytes below 0x20 may not stand raw inside a JSON string. DEL
      // (0x7F) may, so it is copied as it is unless the whole string is being escaped.
      if (c == '"' || c == '\\' || c < 0x20 || escape_all) {
        if (cp >= 0x10000) {
          char32_t v = cp - 0x10000;
          out += fmt::format("\\u{:04X}\\u{:04x}", 0xD800 + (v >> 10), 0xDC00 + (v & 0x3FF));
        } else if (c == '/' && gen_.pick(0, 1) == 0) {
          out += "\\/";
        } else {
          out += fmt::format("\\u{:04x}", static_cast<unsigned>(cp));
        }
      } else {
        // Copies the whole sequence at once; together with the step by the same length below, this
        // keeps the loop on character starts.
        out.append(s.substr(i, len));
      }
      i += len;
    }
    return out + "\"";
  }
  std::string opt(const std::optional<std::string>& s) { return s ? quoted(*s) : "null"; }
  template <class T>
  std::string opt_int(const std::optional<T>& v) {
    return v ? fmt::format("{}", *v) : "null";
  }
  std::string komi(const std::optional<float>& k) {
    if (!k) return "null";
    if (*k == static_cast<float>(static_cast<int>(*k)) && gen_.pick(0, 1) == 0)
      return fmt::format("{}", static_cast<int>(*k));  // an integer where a number is asked for
    char buf[32];
    // Without a precision, to_chars writes the fewest digits that read back as the same float, so
    // 6.5 becomes 6.5e+00 and no value is lost in the text. It adds no terminating NUL, which is
    // why the string is built up to r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, *k, std::chars_format::scientific);
    return std::string(buf, r.ptr);
  }
  // Values for a member the records do not have. A reader must skip them yet still walk them
  // correctly: nested brackets, an escape, 2^64, which fits no 64-bit integer, and a number too
  // small for a double.
  std::string unknown_value() {
    static const char* values[] = {
        "null", "true",        "[1, 2.5e3, \"x\"]",    "{\"a\": {\"b\": []}}",
        "-0",   "\"\\u00fc\"", "18446744073709551616", "1e-400"};
    return values[gen_.pick(0, 7)];
  }
  // One record: (name, value) pairs in declaration order; optional members may be left out of the
  // object form when none.
  std::string record(std::vector<std::pair<std::string, std::string>> members,
                     const std::vector<bool>& optional) {
    // The array form has no names, so a value is known by its position alone. All members are
    // therefore written in the given order, with null for those that are none; leaving one out
    // would shift the rest and make the length wrong.
    if (gen_.pick(0, 3) == 0) {
      std::string out = "[";
      for (std::size_t i = 0; i < members.size(); ++i)
        out += (i ? "," : "") + space() + members[i].second;
      return out + space() + "]";
    }
    // A member is dropped when it may be missing, its value is null and a coin toss says so. The
    // flags are matched to the members by index, so both lists must have the same length and
    // order.
    std::vector<std::pair<std::string, std::string>> kept;
    for (std::size_t i = 0; i < members.size(); ++i)
      if (!(optional[i] && members[i].second == "null" && gen_.pick(0, 1) == 0))
        kept.push_back(members[i]);
    // At most one unknown member is added, since a repeated name is refused even when the name is
    // unknown. It goes in before the shuffle so that it can land between known members and not
    // just at the end.
    if (gen_.pick(0, 2) == 0) kept.emplace_back("extra", unknown_value());
    if (gen_.pick(0, 1) == 0) std::shuffle(kept.begin(), kept.end(), gen_.rng());
    std::string out = "{";
    for (std::size_t i = 0; i < kept.size(); ++i) {
      std::string name = kept[i].first;
      std::string key =
          gen_.pick(0, 5) == 0
              ? fmt::format("\"\\u{:04x}{}\"", static_cast<unsigned>(name[0]), name.substr(1))
              : "\"" + name + "\"";
      out += (i ? "," : "") + space() + key + space() + ":" + space() + kept[i].second;
    }
    return out + space() + "}";
  }
  std::string side(const Side& s) {
    return record({{"name", quoted(s.name)}, {"rank", opt(s.rank)}}, {false, true});
  }
  // The order of the pairs is the order of the array form, and the flags below mark which members
  // an object may leave out: ended, result, komi and moves. A new field needs its pair and its
  // flag at the same place in both lists.
  std::string game(const GameSummary& g) {
    return record({{"id", quoted(g.id)},
                   {"ended", opt_int(g.ended)},
                   {"black", side(g.black)},
                   {"white", side(g.white)},
                   {"result", opt(g.result)},
                   {"size", fmt::format("{}", unsigned{g.size})},
                   {"handicap", fmt::format("{}", unsigned{g.handicap})},
                   {"komi", komi(g.komi)},
                   {"moves", opt_int(g.moves)},
                   {"locator", quoted(g.locator)}},
                  {false, true, false, false, true, false, false, true, true, false});
  }
  // The player is rendered first as a record of its own, so it may be an array inside an object or
  // the other way round. None of its three members may be left out.
  std::string source(const Source& s) {
    std::string player = record({{"server", quoted(to_string(s.player.server))},
                                 {"id", quoted(s.player.id)},
                                 {"name", quoted(s.player.name)}},
                                {false, false, false});
    return record({{"player", player},
                   {"last_refreshed", opt_int(s.last_refreshed)},
                   {"seen", opt(s.seen)},
                   {"older", opt(s.older)},
                   {"complete", s.complete ? "true" : "false"}},
                  {false, true, true, true, false});
  }

  Generator& gen_;
};

TEST(CacheJson, WrittenDocumentsReadBackAlike) {
  Generator gen(12);
  for (int round = 0; round < 60; ++round) {
    std::vector<GameSummary> games;
    std::vector<Source> sources;
    // Zero is among the counts, so the empty list is written and read back too.
    int n = gen.pick(0, 12);
    for (int i = 0; i < n; ++i) games.push_back(gen.game());
    for (int i = 0; i < n; ++i) sources.push_back(gen.source());
    auto games_text = write_games(games);
    auto sources_text = write_sources(sources);
    expect_same_games(games_text, fmt::format("round {}", round));
    expect_same_sources(sources_text, fmt::format("round {}", round));
    // Agreement between readers would not reveal a mistake they share or one made by the writer,
    // so the records are also compared with those that were written.
    auto back = read_games(games_text);
    ASSERT_TRUE(back) << to_string(back.error());
    EXPECT_EQ(*back, games) << "round " << round;
    auto back_sources = read_sources(sources_text);
    ASSERT_TRUE(back_sources) << to_string(back_sources.error());
    EXPECT_EQ(*back_sources, sources) << "round " << round;
  }
}

TEST(CacheJson, OtherFormsReadAlike) {
  Generator gen(34);
  Emitter emit(gen);
  for (int round = 0; round < 300; ++round) {
    std::vector<GameSummary> games;
    std::vector<Source> sources;
    int n = gen.pick(0, 4);
    for (int i = 0; i < n; ++i) games.push_back(gen.game());
    for (int i = 0; i < n; ++i) sources.push_back(gen.source());
    auto games_text = emit.games(games);
    auto sources_text = emit.sources(sources);
    expect_same_games(games_text, fmt::format("round {}", round));
    expect_same_sources(sources_text, fmt::format("round {}", round));
    auto back = read_games(games_text);
    // Every form the emitter makes is meant to be valid, so a refusal is a failure even when all
    // readers agree on it. The text is printed because the layout is random.
    ASSERT_TRUE(back) << to_string(back.error()) << "\n" << games_text;
    EXPECT_EQ(back->size(), games.size());
  }
}

// A valid game with one member's text replaced.
std::string game_with(std::string_view member, std::string_view value) {
  // The members of a valid game, in declaration order. An empty member name matches none of these,
  // so game_with("", "") gives the plain valid game.
  std::vector<std::pair<std::string, std::string>> members = {
      {"id", "\"1\""},
      {"ended", "null"},
      {"black", R"({"name":"a","rank":null})"},
      {"white", R"({"name":"b"})"},
      {"result", "\"B+R\""},
      {"size", "19"},
      {"handicap", "0"},
      {"komi", "6.5"},
      {"moves", "null"},
      {"locator", "\"1\""}};
  std::string out = "[{";
  bool first = true;
  for (auto& [name, text] : members) {
    std::string_view v = text;
    if (name == member) {
      // An empty value drops the member altogether, which differs from passing "null": a missing
      // size and a null size are two separate cases.
      if (value.empty()) continue;  // left out
      v = value;
    }
    // The comma depends on whether anything has been written yet, not on the index, so that
    // dropping the first member leaves no leading comma.
    out += fmt::format("{}\"{}\":{}", first ? "" : ",", name, v);
    first = false;
  }
  // The value is pasted in unchecked, so a case can carry more than one member. Passing
  // 1,"extra":2 produces the same unknown name twice.
  if (member == "extra") out += fmt::format(",\"extra\":{}", value);
  return out + "}]";
}

TEST(CacheJson, DamagedAndEdgeDocumentsAgree) {
  // The expected verdict is kept beside each text, so that a mistake shared by all readers still
  // shows up as a wrong verdict.
  struct Case {
    const char* what;
    std::string text;
    bool accepted;
  };
  // The outer list is level 1 and the game level 2, which leaves 62 brackets for the unknown
  // member before the limit of 64. One more pair must be refused.
  std::string deep_ok = std::string(62, '[') + std::string(62, ']');   // levels 3 to 64
  std::string deep_bad = std::string(63, '[') + std::string(63, ']');  // level 65
  // Each group pins both sides of a limit: size 255 and 256, moves 2^32-1 and 2^32. For komi the
  // limit is that of a double, so 1e39 is accepted though no finite float holds it, and 1e400 is
  // refused. The NUL case gives its length explicitly, as the literal would otherwise end at that
  // byte. The trailing comma case cuts the outer brackets off a valid list and wraps it again.
  const Case cases[] = {
      {"empty file", "", false},
      {"only white space", " \n\t\r", false},
      {"a lone bracket", "[", false},
      {"an object", "{}", false},
      {"a string", "\"games\"", false},
      {"text after the list", "[] x", false},
      {"a second list", "[][]", false},
      {"empty list with spaces", " [ ]\n\r\t", true},
      {"form feed is no white space", "[]\f", false},
      {"byte-order mark", "\xEF\xBB\xBF[]", true},
      {"broken byte-order mark", "\xEF\xBB[]", false},
      {"byte-order mark after space", " \xEF\xBB\xBF[]", false},
      {"NUL after the list", std::string("[]\0", 3), false},
      {"trailing comma", "[" + game_with("", "").substr(1, game_with("", "").size() - 2) + ",]",
       false},
      {"a valid game", game_with("", ""), true},
      {"no locator", game_with("locator", ""), false},
      {"no size", game_with("size", ""), false},
      {"no ended", game_with("ended", ""), true},
      {"size 255", game_with("size", "255"), true},
      {"size 256", game_with("size", "256"), false},
      {"size -0", game_with("size", "-0"), true},
      {"size -1", game_with("size", "-1"), false},
      {"size 19.0", game_with("size", "19.0"), false},
      {"size 1e1", game_with("size", "1e1"), false},
      {"size 019", game_with("size", "019"), false},
      {"size +19", game_with("size", "+19"), false},
      {"size as text", game_with("size", "\"19\""), false},
      {"size null", game_with("size", "null"), false},
      {"moves 2^32-1", game_with("moves", "4294967295"), true},
      {"moves 2^32", game_with("moves", "4294967296"), false},
      {"ended int64 min", game_with("ended", "-9223372036854775808"), true},
      {"ended int64 max + 1", game_with("ended", "9223372036854775808"), false},
      {"ended below int64", game_with("ended", "-9223372036854775809"), false},
      {"ended 2^64", game_with("ended", "18446744073709551616"), false},
      {"komi integer", game_with("komi", "7"), true},
      {"komi exponent", game_with("komi", "65E-1"), true},
      {"komi beyond 64 bits", game_with("komi", "123456789012345678901234567890"), true},
      {"komi too large for a double", game_with("komi", "1e400"), false},
      {"komi too small for a double", game_with("komi", "1e-400"), true},
      {"komi too large for a float", game_with("komi", "1e39"), true},
      {"komi 1.", game_with("komi", "1."), false},
      {"komi .5", game_with("komi", ".5"), false},
      {"komi -", game_with("komi", "-"), false},
      {"komi NaN", game_with("komi", "NaN"), false},
      {"komi true", game_with("komi", "true"), false},
      {"komi 1e", game_with("komi", "1e"), false},
      {"id as number", game_with("id", "1"), false},
      {"id null", game_with("id", "null"), false},
      {"result false", game_with("result", "false"), false},
      {"moves nul", game_with("moves", "nul"), false},
      {"moves nullx", game_with("moves", "nullx"), false},
      {"rank as number", game_with("black", R"({"name":"a","rank":3})"), false},
      {"side without name", game_with("black", R"({"rank":"3d"})"), false},
      {"side as array", game_with("black", R"(["a","3d"])"), true},
      {"side array too short", game_with("black", R"(["a"])"), false},
      {"side array too long", game_with("black", R"(["a",null,null])"), false},
      {"side empty array", game_with("black", "[]"), false},
      {"side as text", game_with("black", "\"a\""), false},
      {"game as array", R"([["1",null,["a",null],["b",null],null,19,0,null,null,"1"]])", true},
      {"game array with nine values", R"([["1",null,["a",null],["b",null],null,19,0,null,null]])",
       false},
      {"game as number", "[1]", false},
      {"duplicate known member",
       R"([{"id":"1","id":"2","black":{"name":"a"},"white":{"name":"b"},"size":19,"handicap":0,"locator":"1"}])",
       false},
      {"duplicate through an escape",
       R"([{"id":"1","\u0069d":"2","black":{"name":"a"},"white":{"name":"b"},"size":19,"handicap":0,"locator":"1"}])",
       false},
      {"escaped member name",
       R"([{"\u0069d":"1","black":{"name":"a"},"white":{"name":"b"},"size":19,"handicap":0,"locator":"1"}])",
       true},
      {"duplicate unknown member", game_with("extra", R"(1,"extra":2)"), false},
      {"duplicate inside an unknown member", game_with("extra", R"({"a":1,"a":2})"), false},
      {"duplicate in a side", game_with("black", R"({"name":"a","name":"b"})"), false},
      {"unknown member of any kind", game_with("extra", R"([{"a":[true,false,null]},-1.5e-3,""])"),
       true},
      {"unknown member nested to level 64", game_with("extra", deep_ok), true},
      {"unknown member nested to level 65", game_with("extra", deep_bad), false},
      {"unknown member with a bad number", game_with("extra", "1e400"), false},
      {"unknown member unterminated", game_with("extra", "[1,2"), false},
      {"string with a raw line feed", game_with("id", "\"a\nb\""), false},
      {"string with DEL", game_with("id", "\"a\x7f\""), true},
      {"escapes", game_with("id", R"("\"\\\/\b\f\n\r\t\u0000\u00FC\uD83D\ude00")"), true},
      {"unknown escape", game_with("id", R"("\x41")"), false},
      {"short \\u escape", game_with("id", R"("\u00f")"), false},
      {"lone high surrogate", game_with("id", R"("\uD83D")"), false},
      {"high surrogate then letter", game_with("id", R"("\uD83Dx")"), false},
      {"two high surrogates", game_with("id", R"("\uD83D\uD83D")"), false},
      {"lone low surrogate", game_with("id", R"("\uDE00")"), false},
      {"overlong UTF-8", game_with("id", "\"\xC0\x80\""), false},
      {"encoded surrogate", game_with("id", "\"\xED\xA0\x80\""), false},
      {"past U+10FFFF", game_with("id", "\"\xF4\x90\x80\x80\""), false},
      {"F5 byte", game_with("id", "\"\xF5\x80\x80\x80\""), false},
      {"truncated sequence", game_with("id", "\"\xE6\xBC\""), false},
      {"stray continuation byte", game_with("id", "\"\x80\""), false},
      {"highest code point", game_with("id", "\"\xF4\x8F\xBF\xBF\""), true},
      {"non-ASCII outside a string", game_with("size", "\xC3\xBC"), false},
      {"unterminated string", "[{\"id\":\"1", false},
      {"missing colon", R"([{"id" "1"}])", false},
      {"missing comma", R"([{"id":"1" "size":19}])", false},
      {"single quotes", R"([{'id':'1'}])", false},
      {"comment", "[/* no */]", false},
  };
  for (const auto& c : cases) {
    expect_same_games(c.text, c.what);
    EXPECT_EQ(read_games(c.text).has_value(), c.accepted) << c.what;
  }

  // The same kind of table for sources. The array form shows the expected order: player, last
  // refreshed, seen, older, complete. Server names are matched by case, and listing one player
  // twice is no error for the reader.
  const Case source_cases[] = {
      {"a valid source", R"([{"player":{"server":"kgs","id":"a b","name":""},"complete":true}])",
       true},
      {"player as array", R"([{"player":["fox","1","n"],"complete":false,"seen":"9"}])", true},
      {"source as array", R"([[["yike","1","n"],5,null,"c",false]])", true},
      {"unknown server", R"([{"player":{"server":"ogs","id":"1","name":"n"},"complete":false}])",
       false},
      {"server upper case", R"([{"player":{"server":"KGS","id":"1","name":"n"},"complete":false}])",
       false},
      {"no complete", R"([{"player":{"server":"pnr","id":"1","name":"n"}}])", false},
      {"complete as number", R"([{"player":{"server":"pnr","id":"1","name":"n"},"complete":0}])",
       false},
      {"no player name", R"([{"player":{"server":"pnr","id":"1"},"complete":false}])", false},
      {"last refreshed fraction",
       R"([{"player":{"server":"pnr","id":"1","name":"n"},"complete":false,"last_refreshed":1.5}])",
       false},
      {"duplicate in the player",
       R"([{"player":{"server":"pnr","id":"1","name":"n","id":"2"},"complete":false}])", false},
      {"the same source twice (kept, dropped by the cache)",
       R"([{"player":{"server":"pnr","id":"1","name":"a"},"complete":false},{"player":{"server":"pnr","id":"1","name":"b"},"complete":true}])",
       true},
  };
  for (const auto& c : source_cases) {
    expect_same_sources(c.text, c.what);
    EXPECT_EQ(read_sources(c.text).has_value(), c.accepted) << c.what;
  }
}

TEST(CacheJson, ErrorsNameTheProblem) {
  // The expected text is a fragment of the message, so the wording around it may change without
  // breaking the test. Nested problems name the element, then the side, then the member.
  struct Case {
    std::string text;
    const char* says;
  } cases[] = {
      {game_with("locator", ""), "element 0: missing field `locator`"},
      {game_with("size", "256"), "element 0: integer out of range at `size`"},
      {game_with("black", R"({"name":1})"), "element 0: black: invalid type at `name`"},
      {R"([{"player":{"server":"pnr","id":"1","name":"n","id":"2"},"complete":false}])",
       "duplicate field `id`"},
      {"[\n  {\n    \"id\": \"1\n", "line 3, column"},
      {game_with("extra", std::string(70, '[')), "nesting deeper than 64"},
  };
  for (const auto& c : cases) {
    // Every text goes through both readers, and the word "player" decides whose error counts, so a
    // game text added here must not contain that word.
    auto games = read_games(c.text);
    auto sources = read_sources(c.text);
    // An accepted text leaves the message empty. The fragment is then not found and the check
    // fails, so a wrong acceptance cannot slip through.
    std::string error = !games ? to_string(games.error()) : "";
    if (c.text.find("player") != std::string::npos)
      error = sources ? "" : to_string(sources.error());
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// The kind of a refusal and the records that hold it, the same from the direct, the packed and the
// tree reader.
TEST(CacheJson, ErrorsCarryTheirKind) {
  using K = ReadError::Kind;
  // The last field is the path to the record at fault, not to the member. Syntax and depth errors
  // expect an empty path, even where they arise inside element 0, and so does a document that is
  // not a list.
  struct Case {
    std::string text;
    K kind;
    const char* where;
  } cases[] = {
      {game_with("locator", ""), K::Missing, "element 0: "},
      {game_with("size", "256"), K::OutOfRange, "element 0: "},
      {game_with("black", R"({"name":1})"), K::WrongType, "element 0: black: "},
      {game_with("white", R"(["w", null, 3])"), K::WrongLength, "element 0: white: "},
      {"[\n  {\n    \"id\": \"1\n", K::Syntax, ""},
      {game_with("extra", std::string(70, '[')), K::TooDeep, ""},
      {"{}", K::WrongType, ""},
  };
  for (const auto& c : cases) {
    // Three readers are asked, and all must refuse before their errors are touched, since error()
    // may not be called on a result that holds a value.
    auto direct = read_games(c.text);
    auto tree = read_games_tree(c.text);
    auto packed = read_packed(c.text);
    ASSERT_FALSE(direct) << c.text;
    ASSERT_FALSE(tree) << c.text;
    ASSERT_FALSE(packed) << c.text;
    EXPECT_EQ(direct.error().kind, c.kind) << to_string(direct.error());
    EXPECT_EQ(tree.error().kind, c.kind) << to_string(tree.error());
    // The packed error must equal the direct one in full; for the tree reader, the kind and the
    // path are compared.
    EXPECT_EQ(packed.error(), direct.error());
    EXPECT_EQ(direct.error().where, c.where) << to_string(direct.error());
    EXPECT_EQ(tree.error().where, c.where) << to_string(tree.error());
  }
  const std::pair<const char*, K> source_cases[] = {
      {R"([{"player":{"server":"pnr","id":"1","name":"n","id":"2"},"complete":false}])",
       K::Duplicate},
      {R"([{"player":{"server":"ogs","id":"1","name":"n"},"complete":false}])", K::UnknownValue},
  };
  for (const auto& [text, kind] : source_cases) {
    auto direct = read_sources(text);
    auto tree = read_sources_tree(text);
    ASSERT_FALSE(direct) << text;
    ASSERT_FALSE(tree) << text;
    EXPECT_EQ(direct.error().kind, kind) << to_string(direct.error());
    EXPECT_EQ(tree.error().kind, kind) << to_string(tree.error());
  }
}

// Small valid documents with bytes changed, dropped, doubled or inserted: whatever comes out, the
// two readers agree.
TEST(CacheJson, MutatedDocumentsAgree) {
  Generator gen(56);
  Emitter emit(gen);
  // Pieces that disturb structure more than random bytes do: brackets, half-written numbers and
  // escapes, a lone lead or continuation byte, an encoded surrogate, and a second id that can turn
  // a game into one with a duplicate member.
  const std::string tokens[] = {
      "{", "}", "[",  "]", ",",    ":",    "\"", "\\",           "\\u",         "null",
      "-", "0", "1e", ".", "\xC3", "\xBC", " ",  "\"id\":\"2\"", "\xED\xA0\x80"};
  int accepted = 0, refused = 0;
  // Even rounds edit a list with one game and odd rounds a list with one source, 2000 of each. The
  // branch after the edits tests the round the same way, so the text goes to the matching readers.
  for (int round = 0; round < 4000; ++round) {
    std::string text = round % 2 == 0 ? emit.games({gen.game()}) : emit.sources({gen.source()});
    int edits = gen.pick(1, 3);
    // An erase can empty the text. The loop then stops, because the next position would be drawn
    // from an empty range.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      auto at = static_cast<std::size_t>(gen.pick(0, text.size() - 1));
      switch (gen.pick(0, 3)) {
        case 0:
          // Any byte value can be written, NUL included; expect_same then checks the refusal and
          // compares the readers on the part before it.
          text[at] = static_cast<char>(gen.pick(0, 255));
          break;
        case 1:
          text.erase(at, static_cast<std::size_t>(gen.pick(1, 4)));
          break;
        case 2:
          // substr makes its own copy before the insert, so doubling a piece of the text within
          // itself is well defined. Near the end the copy is simply shorter, as is the erase
          // above.
          text.insert(at, text.substr(at, static_cast<std::size_t>(gen.pick(1, 8))));
          break;
        default:
          text.insert(at, tokens[static_cast<std::size_t>(gen.pick(0, std::size(tokens) - 1))]);
      }
    }
    if (round % 2 == 0) {
      expect_same_games(text, fmt::format("round {}", round));
      ++(read_games(text) ? accepted : refused);
    } else {
      expect_same_sources(text, fmt::format("round {}", round));
      ++(read_sources(text) ? accepted : refused);
    }
    // The helpers' fatal failures do not end this test by themselves. Stopping here keeps the
    // first failing round in view instead of thousands more reports.
    if (::testing::Test::HasFatalFailure()) return;
  }
  // The edits must reach both outcomes often for the comparison to mean something.
  EXPECT_GT(accepted, 200);
  EXPECT_GT(refused, 2000);
}

// Lists in the exact layout the cache writes, which the packed reader takes by a path of its own,
// edited at every byte and with values made wrong in place: all readers agree, errors included.
TEST(CacheJson, WrittenLayoutEditsAgree) {
  // Size, handicap, result and locator are left at their defaults. The edits further down search
  // for "size": 19, "handicap": 0, a null result and an empty locator, so changing those defaults
  // means changing the edits too.
  GameSummary g;
  g.id = "7";
  g.black = Side{"b", "3d"};
  g.white = Side{"w", std::nullopt};
  g.ended = 5;
  g.komi = 6.5f;
  g.moves = 3;
  // Complements the first game: a result and a white rank where that one has none, and no black
  // rank where it has one. Its names add an escaped quote, a non-ASCII letter and an empty string.
  GameSummary other;
  other.id = "8";
  other.black = Side{"a\"\xC3\xA9", std::nullopt};
  other.white = Side{"", "1k"};
  other.result = "W+1.5";
  other.size = 9;
  other.locator = "x/8";
  const std::string text = write_games({g, other});
  // Each position gets one cut, four replacements and one deletion. The cut at 0 gives the empty
  // text. A replacement may put back the same character, in which case the document is unchanged
  // and must still be read alike.
  for (std::size_t at = 0; at < text.size(); ++at) {
    auto where = fmt::format("byte {}", at);
    expect_same_games(text.substr(0, at), "cut at " + where);
    for (char c : {'x', '"', ' ', '}'}) {
      std::string changed = text;
      changed[at] = c;
      expect_same_games(changed, fmt::format("{} made '{}'", where, c));
    }
    std::string dropped = text;
    dropped.erase(at, 1);
    expect_same_games(dropped, "dropped " + where);
    if (::testing::Test::HasFatalFailure()) return;
  }
  const std::string one = write_games({g});
  // Replacements that leave the rest of the layout as written, so that the fault lies in a single
  // value or in one extra member. The search texts include the space after the colon, as the
  // writer puts it.
  struct Edit {
    const char* from;
    const char* to;
  } edits[] = {
      {"\"size\": 19", "\"size\": 256"},
      {"\"size\": 19", "\"size\": 19.0"},
      {"\"handicap\": 0", "\"handicap\": -1"},
      {"\"moves\": 3", "\"moves\": 4294967296"},
      {"\"komi\": 6.5", "\"komi\": \"6.5\""},
      {"\"ended\": 5", "\"ended\": true"},
      {"\"rank\": \"3d\"", "\"rank\": 3"},
      {"\"name\": \"w\"", "\"name\": null"},
      {"\"result\": null", "\"result\": nul"},
      {"\"id\": \"7\"", "\"id\": \"\\u00e9\""},
      {"\"id\": \"7\"", "\"id\": \"\xC3\""},
      {"\"locator\": \"\"", "\"locator\": \"\", \"x\": 1"},
      {"\"id\": \"7\"", "\"id\": \"7\", \"id\": \"8\""},
  };
  for (const auto& e : edits) {
    std::string changed = one;
    auto at = changed.find(e.from);
    // If the writer's layout changes, the search finds nothing and the test stops here, instead of
    // comparing an unedited document and passing without having tested the edit.
    ASSERT_NE(at, std::string::npos) << e.from;
    changed.replace(at, std::strlen(e.from), e.to);
    expect_same_games(changed, e.to);
  }
}

// Decimals read by the short path and by the full one give what the tree reader gives.
TEST(CacheJson, DecimalsReadExactly) {
  GameSummary g;
  g.id = "1";
  g.black = Side{"b", std::nullopt};
  g.white = Side{"w", std::nullopt};
  // This value is only a marker: its text "6.5" is looked for below and replaced. The other fields
  // must not produce the same three characters earlier in the document.
  g.komi = 6.5f;
  const std::string text = write_games({g});
  // Ranges from short decimals to ones with 17 significant digits, with negative values, a
  // negative zero and exponents. 1e-50 lies below the smallest float, and 3.4028235e38 is the
  // largest finite one.
  for (const char* komi : {"0.5", "7.25", "-0.0", "0.1", "0.3", "2.675", "123456789012.345",
                           "999999999999999.0", "0.000000000000001", "0.30000000000000004",
                           "1234567890123456.5", "3.4028235e38", "1e-50", "-7.5", "10.0"}) {
    std::string changed = text;
    auto at = changed.find("6.5");
    changed.replace(at, 3, komi);
    expect_same_games(changed, komi);
  }
}

// Loading with several readers gives what one reader gives, damaged and odd files included.
class CacheLoad : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folders.
  // Whatever an earlier process with the same id left behind is cleared first, so a stale .bad
  // file cannot satisfy a check.
  void SetUp() override {
    root = fs::temp_directory_path() / fmt::format("tavro-cache-load-{}", ::getpid());
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(CacheLoad, ParallelReadersMatchOne) {
  Generator gen(78);
  std::vector<Source> sources;
  for (int i = 0; i < 12; ++i) {
    Source s;
    // The id also names the folder: player 3 on this server has its games in fox-3. The ids must
    // differ, or two sources would share one list.
    s.player = PlayerRef{ServerKind::Fox, std::to_string(i), fmt::format("p{}", i)};
    sources.push_back(s);
  }
  write_file(root / "sources.json", write_sources(sources));
  std::vector<std::vector<GameSummary>> lists;
  for (int i = 0; i < 12; ++i) {
    std::vector<GameSummary> list;
    // Generated ids may be empty or repeat within a list. The comparison at the end expects each
    // list exactly as written, so loading must not merge or reorder such games.
    for (int g = 0; g < 40; ++g) list.push_back(gen.game());
    lists.push_back(list);
    write_file(root / fmt::format("fox-{}", i) / "games.json", write_games(list));
  }
  auto dir = [&](int i) { return root / fmt::format("fox-{}", i); };
  write_file(dir(3) / "games.json", "[{\"id\":");  // damaged: moved aside
  fs::remove(dir(5) / "games.json");               // missing: an empty list
  fs::remove(dir(7) / "games.json");
  // A folder in the file's place cannot be read, but that does not show its content to be damaged.
  // So the list comes out empty and nothing is renamed, unlike the cut-off file of player 3.
  fs::create_directories(dir(7) / "games.json");  // a folder: unreadable, left alone
  fs::remove(dir(9) / "games.json");
  // Opening a pipe for reading normally blocks until a writer appears, and none does here. A load
  // that tried it would hang, so the test reaching its next line is part of the check.
  ASSERT_EQ(::mkfifo((dir(9) / "games.json").c_str(), 0600), 0);  // a pipe: never waited for

  auto many = ServerCache::load(root, 4);
  EXPECT_TRUE(fs::exists(dir(3) / "games.json.bad"));
  EXPECT_FALSE(fs::exists(dir(3) / "games.json"));
  EXPECT_TRUE(fs::is_directory(dir(7) / "games.json"));
  EXPECT_FALSE(fs::exists(dir(7) / "games.json.bad"));
  EXPECT_FALSE(fs::exists(dir(9) / "games.json.bad"));
  // The first load moved the damaged file aside, so it is written again; otherwise the second load
  // would meet a missing file instead of a damaged one. The .bad file from the first load is still
  // there at this point.
  write_file(dir(3) / "games.json", "[{\"id\":");
  auto one = ServerCache::load(root, 1);

  ASSERT_EQ(many.sources(), sources);
  ASSERT_EQ(one.sources(), sources);
  for (int i = 0; i < 12; ++i) {
    auto id = std::to_string(i);
    // Damaged, missing, unreadable and pipe all end as an empty list, and none of them affects the
    // neighbouring players.
    bool empty = i == 3 || i == 5 || i == 7 || i == 9;
    // The result with four readers is checked against the written records and the single reader
    // against that result, which ties both to the same expected lists.
    EXPECT_EQ(many.games(ServerKind::Fox, id), empty ? std::vector<GameSummary>{} : lists[i]) << i;
    EXPECT_EQ(one.games(ServerKind::Fox, id), many.games(ServerKind::Fox, id)) << i;
  }
}

// A cache of several megabytes is read into large shared blocks: every list as written, whatever
// the number of readers, and still there once the cache that read it is gone.
TEST_F(CacheLoad, LargeCacheReadsEveryList) {
  std::vector<Source> sources;
  std::vector<std::vector<GameSummary>> lists;
  std::uintmax_t total = 0;
  for (int i = 0; i < 3; ++i) {
    Source s;
    s.player = PlayerRef{ServerKind::Kgs, fmt::format("p{}", i), ""};
    sources.push_back(s);
    std::vector<GameSummary> list;
    // With 5000 games in each of three lists, the games must average about 280 bytes of text to
    // reach the 4 MiB asked for below. Shorter names or locators could take the fixture under that
    // size.
    for (int g = 0; g < 5000; ++g) {
      GameSummary game;
      game.id = fmt::format("{}-{}", i, g);
      game.black = Side{fmt::format("black player {}", g % 31), "3d"};
      game.white = Side{"w", g % 2 == 0 ? std::optional<std::string>() : "1k"};
      game.ended = 1'700'000'000 + g;
      game.komi = g % 3 == 0 ? std::optional<float>() : 6.5f;
      game.locator = fmt::format("https://files.example/{}/{}.sgf", i, g);
      list.push_back(std::move(game));
    }
    auto text = write_games(list);
    // Counts the text of the game lists alone; the small sources file is not part of the total.
    total += text.size();
    write_file(root / fmt::format("kgs-p{}", i) / "games.json", text);
    lists.push_back(std::move(list));
  }
  write_file(root / "sources.json", write_sources(sources));
  ASSERT_GE(total, 4u * 1024 * 1024) << "the fixture must be large enough for the large path";
  for (unsigned readers : {1u, 3u}) {
    std::optional<ServerCache> kept;
    {
      auto cache = ServerCache::load(root, readers);
      // The copy outlives the cache that did the loading, which is destroyed at the end of this
      // block. The lists read afterwards must therefore not depend on storage that belonged to the
      // first object alone.
      kept = cache;
    }
    for (int i = 0; i < 3; ++i) {
      auto list = kept->game_list(ServerKind::Kgs, fmt::format("p{}", i));
      // The size is asserted first, so a short or empty list ends the test with a plain number
      // instead of a printed comparison of thousands of records.
      ASSERT_EQ(list.size(), 5000u);
      EXPECT_EQ(list.summaries(), lists[static_cast<std::size_t>(i)]) << readers << " " << i;
    }
  }
}

}  // namespace
}  // namespace tavro::servers
