/*
 * Classifies one line of engine output into a ContributeLine. contribute_line_parse trims the end,
 * then tests in a fixed order: a leading "{" goes to the JSON reader, whole-line searches look for
 * refusals, and only then is the timestamp cut and the message matched by its opening words in
 * message_line. Pattern helpers answer a mismatch with an empty optional, on which the caller
 * tries the next pattern or settles for Unrecognised. On the JSON path a JsonFailure is caught in
 * parse_selfplay_line and becomes an error value. No state is kept between lines.
 */
#include "contribute/lines.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cstring>

#include "base/overloaded.h"
#include "base/text.h"

namespace tavro::contribute {

std::string_view to_string(ContributeStage s) {
  switch (s) {
    case ContributeStage::Connecting:
      return "Connecting";
    case ContributeStage::CheckingGpu:
      return "CheckingGpu";
    case ContributeStage::TestingModel:
      return "TestingModel";
    case ContributeStage::Stopping:
      return "Stopping";
  }
  // Every enumerator returns inside the switch, so only a value outside the enumeration gets here.
  return "Connecting";
}

std::string to_string(const Refusal& r) {
  // std::visit needs a lambda for each alternative, so a Refusal alternative added without one
  // here does not compile.
  return std::visit(base::overloaded{
                        [](const refusal::Unsupported&) { return std::string("Unsupported"); },
                        [](const refusal::Email&) { return std::string("Email"); },
                        [](const refusal::Login&) { return std::string("Login"); },
                        [](const refusal::Server& s) {
                          return fmt::format("Server({}: {})", s.status, s.detail);
                        },
                        [](const refusal::Other& o) { return fmt::format("Other({})", o.message); },
                    },
                    r);
}

std::string_view kind_name(const ContributeLine& l) {
  // Indexed by the variant's alternative number, so the order has to follow ContributeLine;
  // alternative 6, Refused, reads "Refusal". Swapping alternatives there without swapping names
  // here still compiles.
  static constexpr std::array<std::string_view, 8> names{"Selfplay", "GameStarted", "GameFinished",
                                                         "Download", "Stage",       "Rate",
                                                         "Refusal",  "Unrecognised"};
  return names[l.index()];
}

namespace {

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool contains(std::string_view s, std::string_view p) {
  return s.find(p) != std::string_view::npos;
}

// Decimal digits with an optional leading "+", fitting the type.
template <class T>
std::optional<T> parse_unsigned(std::string_view s) {
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  // Checked before from_chars, which would stop quietly at the first character that is not a
  // digit. Since one "+" at most was cut, "++5" is refused here.
  for (char c : s)
    if (c < '0' || c > '9') return std::nullopt;
  T v{};
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Overflow is caught here: "70000" read as 16 bits gives an out-of-range error and so none, not
  // a wrapped number.
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<double> parse_float(std::string_view s) {
  // from_chars does not accept a leading "+", so it is cut first.
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text has to be consumed: "12.5" gives 12.5, while "12.5x" stops early and gives
  // none.
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// Changes only the bytes A to Z, whatever the locale, so multi-byte UTF-8 characters pass through
// unchanged.
std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Reads the status up to the first colon after the marker and takes the rest as detail: "Server
// returned error 500: Busy" gives Server with 500 and "Busy". Without a colon or a 16-bit status
// it gives none, and contribute_line_parse goes on to its later tests.
std::optional<Refusal> server_error(std::string_view line) {
  static constexpr std::string_view MARK = "Server returned error ";
  auto at = line.find(MARK);
  if (at == std::string_view::npos) return std::nullopt;
  auto rest = line.substr(at + MARK.size());
  auto colon = split_once(rest, ":");
  if (!colon) return std::nullopt;
  auto status = parse_unsigned<std::uint16_t>(trim_unicode(colon->first));
  if (!status) return std::nullopt;
  auto detail = colon->second;
  auto lower = ascii_lower(detail);
  // Tested before the login case, so a 401 whose text asks to verify the email is reported as
  // Email, not Login.
  if (contains(lower, "verify your email")) return refusal::Email{};
  if (*status == 401 || contains(lower, "invalid username") || contains(lower, "credentials"))
    return refusal::Login{};
  // Drops the closing question from the detail. This search runs on the original text and so minds
  // upper and lower case, unlike the tests above on the lowered copy.
  auto cut = detail.find("Did you verify");
  if (cut != std::string_view::npos) detail = detail.substr(0, cut);
  return refusal::Server{*status, std::string(trim_unicode(detail))};
}

std::string_view file_name_of(std::string_view path) {
  auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Finds the record's path after the upload words and takes the game's id from its file name. With
// "uploaded sgf /my games/ab.sgf (rating)" the path is "/my games/ab.sgf", the id "ab" and rating
// is true.
std::optional<line::GameFinished> finished_game(std::string_view message) {
  std::string_view rest;
  if (auto a = split_once(message, "uploaded sgf ")) {
    rest = a->second;
  } else if (auto b = split_once(message, "uploading sgf ")) {
    rest = b->second;
  } else {
    return std::nullopt;
  }
  // The path runs up to its last ".sgf" that ends a word, so that a folder holding blanks keeps its
  // whole name; a line without ".sgf" gives the text up to the first blank.
  std::string_view path = rest.substr(0, rest.find(' '));
  // For "/my games/ab.sgf (rating)" the text up to the first blank is just "/my"; the ".sgf" at
  // index 12 is followed by a blank, so the path grows to 16 characters. The size test comes first
  // because rest[at + 4] would lie past the end when ".sgf" closes the text.
  for (auto at = rest.find(".sgf"); at != std::string_view::npos; at = rest.find(".sgf", at + 1)) {
    if (at + 4 == rest.size() || rest[at + 4] == ' ') path = rest.substr(0, at + 4);
  }
  auto name = file_name_of(path);
  // A path ending in "/" has an empty last component, and "." and ".." name folders, so none of
  // these can give an id.
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  auto dot = name.rfind('.');
  // Only the last extension goes: "a.b.sgf" gives "a.b". A name whose only dot comes first, such
  // as ".sgf", is kept whole, as its stem would be empty.
  auto stem = (dot == std::string_view::npos || dot == 0) ? name : name.substr(0, dot);
  return line::GameFinished{std::string(stem), std::string(path), contains(message, "(rating)")};
}

std::optional<line::Download> downloaded(std::string_view rest, bool done) {
  auto parts = split_once(rest, " bytes for model: ");
  if (!parts) return std::nullopt;
  auto name = model_name(parts->second);
  if (!name) return std::nullopt;
  // A finished download prints one count, used for both fields so that received equals total: "10
  // bytes for model: x.bin.gz" gives x, 10, 10. A running one prints two: "5 / 10 bytes for model:
  // x.bin.gz" gives x, 5, 10.
  if (done) {
    auto n = parse_unsigned<std::uint64_t>(trim_unicode(parts->first));
    if (!n) return std::nullopt;
    return line::Download{*name, *n, *n};
  }
  auto counts = split_once(parts->first, " / ");
  if (!counts) return std::nullopt;
  auto received = parse_unsigned<std::uint64_t>(trim_unicode(counts->first));
  auto total = parse_unsigned<std::uint64_t>(trim_unicode(counts->second));
  if (!received || !total) return std::nullopt;
  return line::Download{*name, *received, *total};
}

// Expects the text without its timestamp. No two of the patterns can match the same message, so
// their order is free; a new pattern that is the beginning of another would change that. A known
// opening with an unreadable rest gives Unrecognised at once.
ContributeLine message_line(std::string_view m) {
  if (m == "Attempting to connect to server") return line::Stage{ContributeStage::Connecting};
  if (m == "Testing loaded net") return line::Stage{ContributeStage::TestingModel};
  if (starts_with(m, "Running tiny net")) return line::Stage{ContributeStage::CheckingGpu};
  if (starts_with(m, "Signal to stop")) return line::Stage{ContributeStage::Stopping};
  if (starts_with(m, "Starting game")) return line::GameStarted{contains(m, "(rating)")};
  if (starts_with(m, "Finished game")) {
    if (auto f = finished_game(m)) return *f;
    return line::Unrecognised{};
  }
  static constexpr std::string_view BEGIN = "Beginning download of model ";
  // This message carries no byte counts, so both stay 0.
  if (starts_with(m, BEGIN))
    return line::Download{std::string(trim_unicode(m.substr(BEGIN.size()))), 0, 0};
  static constexpr std::string_view GOT = "Downloaded ";
  if (starts_with(m, GOT)) {
    if (auto d = downloaded(m.substr(GOT.size()), false)) return *d;
    return line::Unrecognised{};
  }
  static constexpr std::string_view DONE = "Done downloading ";
  if (starts_with(m, DONE)) {
    if (auto d = downloaded(m.substr(DONE.size()), true)) return *d;
    return line::Unrecognised{};
  }
  if (starts_with(m, "Performance:")) {
    // The rate is the number between " nn evals (" and "/sec": "Performance: 1000 nn evals
    // (250.5/sec)" gives 250.5.
    auto evals = split_once(m, " nn evals (");
    if (!evals) return line::Unrecognised{};
    auto sec = split_once(evals->second, "/sec");
    if (!sec) return line::Unrecognised{};
    if (auto v = parse_float(trim_unicode(sec->first))) return line::Rate{*v};
    return line::Unrecognised{};
  }
  return line::Unrecognised{};
}

// Marks keys as seen; a second sighting of a known key makes the record invalid.
struct SeenKeys {
  // One bit for each known key, so an index has to stay below 32.
  std::uint32_t bits = 0;
  void mark(engine::JsonReader& r, int index, std::string_view key) {
    if (bits & (1U << index)) r.fail(fmt::format("duplicate field `{}`", key));
    bits |= 1U << index;
  }
  [[nodiscard]] bool has(int index) const { return (bits & (1U << index)) != 0; }
};

std::vector<engine::Stone> read_stones(engine::JsonReader& r, std::string_view key) {
  std::vector<engine::Stone> out;
  r.begin_array(key);
  while (r.next_element()) out.push_back(engine::Stone::deserialize(r));
  return out;
}

std::uint8_t read_u8(engine::JsonReader& r, std::string_view key) {
  // Taken before the number is read, so that a range error points to the value and not behind it.
  auto at = r.offset();
  auto v = r.read_u32(key);
  if (v > 255) r.fail_at(fmt::format("invalid value for `{}`: {} does not fit 8 bits", key, v), at);
  return static_cast<std::uint8_t>(v);
}

// Accepts the keys in any order. The number given to mark is the key's bit and has to agree with
// the REQUIRED table below.
SelfplayMove read_selfplay(engine::JsonReader& r) {
  SelfplayMove m;
  SeenKeys seen;
  r.begin_object("struct SelfplayMove");
  std::string_view k;
  while (r.next_key(k)) {
    if (k == "gameId") {
      seen.mark(r, 0, k);
      r.read_string_into(m.game_id, k);
    } else if (k == "blackPlayer") {
      seen.mark(r, 1, k);
      r.read_string_into(m.black_player, k);
    } else if (k == "whitePlayer") {
      seen.mark(r, 2, k);
      r.read_string_into(m.white_player, k);
    } else if (k == "boardXSize") {
      seen.mark(r, 3, k);
      m.board_x_size = read_u8(r, k);
    } else if (k == "boardYSize") {
      seen.mark(r, 4, k);
      m.board_y_size = read_u8(r, k);
    } else if (k == "rules") {
      seen.mark(r, 5, k);
      m.rules = engine::SelfplayRules::deserialize(r);
    } else if (k == "initialStones") {
      seen.mark(r, 6, k);
      m.initial_stones = read_stones(r, k);
    } else if (k == "initialPlayer") {
      seen.mark(r, 7, k);
      r.read_string_into(m.initial_player, k);
    } else if (k == "initialTurnNumber") {
      seen.mark(r, 8, k);
      m.initial_turn_number = r.read_u32(k);
    } else if (k == "moves") {
      seen.mark(r, 9, k);
      m.moves = read_stones(r, k);
    } else if (k == "turnNumber") {
      seen.mark(r, 10, k);
      m.turn_number = r.read_u32(k);
    } else if (k == "move") {
      seen.mark(r, 11, k);
      m.move = engine::Stone::deserialize(r);
    } else if (k == "rootInfo") {
      seen.mark(r, 12, k);
      m.root_info = engine::read_root_info(r);
    } else if (k == "moveInfos") {
      seen.mark(r, 13, k);
      r.begin_array(k);
      while (r.next_element()) m.move_infos.push_back(engine::read_move_info(r));
    } else if (k == "ownership") {
      seen.mark(r, 14, k);
      // A null counts as no map, the same as a missing key, but the key is already marked, so a
      // second "ownership" is still a duplicate.
      if (!r.take_null()) m.ownership = engine::read_f32_list(r, k);
    } else if (k == "policy") {
      seen.mark(r, 15, k);
      if (!r.take_null()) m.policy = engine::read_f32_list(r, k);
    } else {
      // The value has to be consumed even though it is unused, or the reader would not stand at
      // the next key.
      r.skip_value();
    }
  }
  // Bits 6, 8, 13, 14 and 15 are left out: without initialStones, initialTurnNumber, moveInfos,
  // ownership or policy the record is still valid and those members keep their defaults.
  static constexpr std::array<std::pair<int, std::string_view>, 10> REQUIRED{{
      {0, "gameId"},
      {1, "blackPlayer"},
      {2, "whitePlayer"},
      {3, "boardXSize"},
      {4, "boardYSize"},
      {5, "rules"},
      {7, "initialPlayer"},
      {9, "moves"},
      {10, "turnNumber"},
      {11, "move"},
  }};
  for (auto [index, key] : REQUIRED)
    if (!seen.has(index)) r.fail(fmt::format("missing field `{}`", key));
  if (!seen.has(12)) r.fail("missing field `rootInfo`");
  return m;
}

}  // namespace

// Both halves are views into `text` and live no longer than it does; the separator is in neither.
// Cutting "a: b: c" at ": " gives "a" and "b: c".
std::optional<std::pair<std::string_view, std::string_view>> split_once(
    std::string_view text, std::string_view separator) {
  auto at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  return std::pair{text.substr(0, at), text.substr(at + separator.size())};
}

// The colons inside a time have no blank after them, so in "2024-01-01 10:00:00+0000: Testing
// loaded net" the first ": " is the one before the message. Only the first character is checked to
// be a digit, not the form of the date.
std::optional<std::string_view> strip_timestamp(std::string_view line) {
  if (line.empty() || line[0] < '0' || line[0] > '9') return std::nullopt;
  auto parts = split_once(line, ": ");
  if (!parts) return std::nullopt;
  return parts->second;
}

std::optional<std::string> model_name(std::string_view text) {
  auto t = trim_unicode(text);
  t = file_name_of(t);
  for (std::string_view suffix : {".bin.gz", ".txt.gz"}) {
    // The size test keeps the subtraction from wrapping below zero for a text shorter than the
    // suffix.
    if (t.size() >= suffix.size() && t.substr(t.size() - suffix.size()) == suffix) {
      t.remove_suffix(suffix.size());
      // At most one suffix is cut, so "x.txt.gz.bin.gz" gives "x.txt.gz".
      break;
    }
  }
  // Reached by a text ending in "/" and by a bare suffix such as ".bin.gz".
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

std::expected<SelfplayMove, engine::JsonReadError> parse_selfplay_line(std::string_view text) {
  try {
    engine::JsonReader r(text);
    auto m = read_selfplay(r);
    // Called after the record is read, because read_selfplay stops at the closing brace and would
    // not notice text behind it.
    r.expect_end();
    return m;
  } catch (engine::JsonFailure& f) {
    return std::unexpected(std::move(f.error));
  }
}

ContributeLine contribute_line_parse(std::string_view raw) {
  const auto line = base::text::trim_unicode_end(raw);
  if (line.empty()) return line::Unrecognised{};
  // A line opening with "{" is decided here, good or bad, so words inside a record, such as a
  // player's name, are not searched for refusal messages.
  if (line[0] == '{') {
    auto m = parse_selfplay_line(line);
    if (m) return line::Selfplay{std::move(*m)};
    return line::Unrecognised{};
  }
  if (contains(line, "NOT compiled with support for distributed training"))
    return line::Refused{refusal::Unsupported{}};
  // Comes before the "ERROR: " test below, which would otherwise turn a timestamped login or email
  // refusal into a plain Other. It searches the whole line, so a timestamp is not needed.
  if (auto s = server_error(line)) return line::Refused{std::move(*s)};
  static constexpr std::string_view UNCAUGHT = "terminating due to uncaught exception of type ";
  if (auto at = line.find(UNCAUGHT); at != std::string_view::npos) {
    auto rest = line.substr(at + UNCAUGHT.size());
    // Cuts the exception's type name: "std::runtime_error: bad config" leaves "bad config", as the
    // "::" has no blank after it. Without ": " the whole rest is kept.
    if (auto colon = split_once(rest, ": ")) rest = colon->second;
    return line::Refused{refusal::Other{std::string(trim_unicode(rest))}};
  }
  auto message = strip_timestamp(line);
  // The 7 below is the length of "ERROR: " and has to change with it.
  if (message && starts_with(*message, "ERROR: "))
    return line::Refused{refusal::Other{std::string(trim_unicode(message->substr(7)))}};
  if (!message) return line::Unrecognised{};
  return message_line(*message);
}

}  // namespace tavro::contribute
