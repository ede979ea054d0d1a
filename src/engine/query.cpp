/*
 * Turns an analysis request and its parts into JSON value trees, and reads stones and rules
 * objects back from JSON. Writing is a chain of serialize calls: the query builds the outer object
 * and asks its stones, rules, restrictions and settings for their own trees. Reading goes through
 * a JsonReader whose failures travel as a JsonFailure exception; the parse functions catch it and
 * return its error, while the deserialize functions let it pass to their caller. The rule
 * spellings written here are the ones the reader accepts, so both sides have to change together.
 */
#include "engine/query.h"

#include <fmt/format.h>

namespace tavro::engine {

namespace {
// The spellings must match the KO table in read_rules_keys, or a written object would be refused
// on reading. The return after the switch covers a value outside the enumerators.
const char* ko_text(game::KoRule v) {
  switch (v) {
    case game::KoRule::Simple:
      return "SIMPLE";
    case game::KoRule::Positional:
      return "POSITIONAL";
    case game::KoRule::Situational:
      return "SITUATIONAL";
  }
  return "SIMPLE";
}
const char* scoring_text(game::Scoring v) {
  return v == game::Scoring::Area ? "AREA" : "TERRITORY";
}
const char* tax_text(game::Tax v) {
  switch (v) {
    case game::Tax::None:
      return "NONE";
    case game::Tax::Seki:
      return "SEKI";
    case game::Tax::All:
      return "ALL";
  }
  return "NONE";
}
// The bonus travels as a string even for zero, since "N" and "N-1" share the key; read_rules_keys
// reads it as a string too.
const char* bonus_text(game::HandicapBonus v) {
  switch (v) {
    case game::HandicapBonus::Zero:
      return "0";
    case game::HandicapBonus::N:
      return "N";
    case game::HandicapBonus::NMinus1:
      return "N-1";
  }
  return "0";
}

JsonArray stones_json(const std::vector<Stone>& stones) {
  JsonArray a;
  a.reserve(stones.size());
  for (const auto& s : stones) a.push_back(s.serialize());
  return a;
}

// Compares text with the names exactly, case included, and returns the value at the same index. N
// is deduced from both arrays, so tables of different lengths do not compile.
template <class E, std::size_t N>
E pick(JsonReader& r, std::string_view key, const std::string& text, const char* const (&names)[N],
       const E (&values)[N], std::string_view allowed) {
  for (std::size_t i = 0; i < N; ++i) {
    if (text == names[i]) return values[i];
  }
  // No return follows, so fail must leave by throwing. `allowed` serves the message alone and is
  // kept in line with the names by hand.
  r.fail(fmt::format("unknown variant `{}` for `{}`, expected one of {}", text, key, allowed));
}
}  // namespace

// fmt prints the uint8_t sides as numbers, not as characters. Whatever is not BoardTooLarge gets
// the last text, so a third alternative of QueryError needs its own branch.
std::string to_string(const QueryError& e) {
  if (const auto* big = std::get_if<BoardTooLarge>(&e)) {
    return fmt::format("board {}x{} exceeds what KataGo coordinates can name", big->width,
                       big->height);
  }
  return "node is not in the game";
}

JsonValue Stone::serialize() const { return JsonArray{JsonValue(player), JsonValue(vertex)}; }

// Asks for an element three times: the first two calls must find one, the third must not. ["B"]
// fails at the second call, ["B","D4","x"] at the third.
Stone Stone::deserialize(JsonReader& r) {
  Stone s;
  r.begin_array("tuple struct Stone with 2 elements");
  if (!r.next_element()) r.fail("invalid length 0, expected tuple struct Stone with 2 elements");
  s.player = r.read_string("");
  if (!r.next_element()) r.fail("invalid length 1, expected tuple struct Stone with 2 elements");
  s.vertex = r.read_string("");
  if (r.next_element()) r.fail("trailing characters: expected tuple struct Stone with 2 elements");
  return s;
}

JsonValue MoveRestriction::serialize() const {
  JsonArray mv;
  mv.reserve(moves.size());
  for (const auto& m : moves) mv.emplace_back(m);
  JsonObject o;
  o.emplace("player", player);
  o.emplace("moves", std::move(mv));
  o.emplace("untilDepth", static_cast<std::uint64_t>(until_depth));
  return o;
}

// Mirrors serialize, so a named field added there needs a line here. "maxTime" counts as held when
// extra has it, even with max_time unset.
bool OverrideSettings::holds(std::string_view key) const {
  if (extra.find(key) != extra.end()) return true;
  if (key == "reportAnalysisWinratesAs") return report_analysis_winrates_as.has_value();
  if (key == "maxTime") return max_time.has_value();
  if (key == "wideRootNoise") return wide_root_noise.has_value();
  if (key == "playoutDoublingAdvantage") return playout_doubling_advantage.has_value();
  if (key == "rootPolicyTemperature") return root_policy_temperature.has_value();
  return false;
}

// Assigns with operator[] so that the loop over extra, which must stay last, can overwrite: with
// max_time 5 and an extra maxTime of 10, the object holds 10.
JsonValue OverrideSettings::serialize() const {
  JsonObject o;
  if (report_analysis_winrates_as) o["reportAnalysisWinratesAs"] = *report_analysis_winrates_as;
  if (max_time) o["maxTime"] = *max_time;
  if (wide_root_noise) o["wideRootNoise"] = *wide_root_noise;
  if (playout_doubling_advantage) o["playoutDoublingAdvantage"] = *playout_doubling_advantage;
  if (root_policy_temperature) o["rootPolicyTemperature"] = *root_policy_temperature;
  for (const auto& [k, v] : extra) o[k] = v;  // replaces a named key of the same name
  return o;
}

// Writes all seven keys whatever their values, so the result passes the reader's check for missing
// fields.
JsonValue serialize_kata_rules(const game::KataRules& rules) {
  JsonObject o;
  o.emplace("ko", ko_text(rules.ko));
  o.emplace("scoring", scoring_text(rules.scoring));
  o.emplace("tax", tax_text(rules.tax));
  o.emplace("suicide", rules.suicide);
  o.emplace("hasButton", rules.has_button);
  o.emplace("whiteHandicapBonus", bonus_text(rules.white_handicap_bonus));
  o.emplace("friendlyPassOk", rules.friendly_pass_ok);
  return o;
}

namespace {
// Reads the rules keys of an object already opened; `komi` is read too when given.
game::KataRules read_rules_keys(JsonReader& r, double* komi) {
  // Each name table is paired by index with the value table after it: "SITUATIONAL" is found at 2
  // and gives KO_V[2]. An entry moved in one must move in the other.
  static const char* const KO[] = {"SIMPLE", "POSITIONAL", "SITUATIONAL"};
  static const game::KoRule KO_V[] = {game::KoRule::Simple, game::KoRule::Positional,
                                      game::KoRule::Situational};
  static const char* const SC[] = {"AREA", "TERRITORY"};
  static const game::Scoring SC_V[] = {game::Scoring::Area, game::Scoring::Territory};
  static const char* const TX[] = {"NONE", "SEKI", "ALL"};
  static const game::Tax TX_V[] = {game::Tax::None, game::Tax::Seki, game::Tax::All};
  static const char* const HB[] = {"0", "N", "N-1"};
  static const game::HandicapBonus HB_V[] = {game::HandicapBonus::Zero, game::HandicapBonus::N,
                                             game::HandicapBonus::NMinus1};
  game::KataRules k;
  // One bit for each known key: 0 to 5 follow ORDER below, 6 is friendlyPassOk and 7 is komi.
  std::uint32_t seen = 0;
  auto mark = [&](int bit, std::string_view key) {
    // Runs before the value is read, so a repeated key fails instead of replacing the first value:
    // a second "tax" finds bit 2 already set.
    if (seen & (1U << bit)) r.fail(fmt::format("duplicate field `{}`", key));
    seen |= 1U << bit;
  };
  std::string_view key;
  std::string text;
  while (r.next_key(key)) {
    // Without a komi pointer this key falls to the last branch and is skipped like an unknown one.
    if (komi && key == "komi") {
      mark(7, key);
      *komi = r.read_double(key);
    } else if (key == "ko") {
      mark(0, key);
      r.read_string_into(text, key);
      k.ko = pick(r, "ko", text, KO, KO_V, "`SIMPLE`, `POSITIONAL`, `SITUATIONAL`");
    } else if (key == "scoring") {
      mark(1, key);
      r.read_string_into(text, key);
      k.scoring = pick(r, "scoring", text, SC, SC_V, "`AREA`, `TERRITORY`");
    } else if (key == "tax") {
      mark(2, key);
      r.read_string_into(text, key);
      k.tax = pick(r, "tax", text, TX, TX_V, "`NONE`, `SEKI`, `ALL`");
    } else if (key == "suicide") {
      mark(3, key);
      k.suicide = r.read_bool(key);
    } else if (key == "hasButton") {
      mark(4, key);
      k.has_button = r.read_bool(key);
    } else if (key == "whiteHandicapBonus") {
      mark(5, key);
      r.read_string_into(text, key);
      k.white_handicap_bonus = pick(r, "whiteHandicapBonus", text, HB, HB_V, "`0`, `N`, `N-1`");
    } else if (key == "friendlyPassOk") {
      mark(6, key);
      k.friendly_pass_ok = r.read_bool(key);
    } else {
      // The value still has to be consumed before next_key can find the following key. Unknown
      // keys set no bit, so repeating one is no error.
      r.skip_value();
    }
  }
  if (komi && !(seen & (1U << 7))) r.fail("missing field `komi`");
  static const char* const ORDER[] = {"ko",      "scoring",   "tax",
                                      "suicide", "hasButton", "whiteHandicapBonus"};
  // The index into ORDER is the bit number, and the first gap is the one reported: with only ko
  // and tax read, seen is 5 and i = 1 fails for `scoring`.
  for (int i = 0; i < 6; ++i) {
    if (!(seen & (1U << i))) r.fail(fmt::format("missing field `{}`", ORDER[i]));
  }
  if (!(seen & (1U << 6))) k.friendly_pass_ok = true;
  return k;
}
}  // namespace

game::KataRules deserialize_kata_rules(JsonReader& r) {
  r.begin_object("struct KataRules");
  return read_rules_keys(r, nullptr);
}

// Komi sits in the same object as the rules keys, so one pass reads both, in whatever order they
// come; here komi is required.
SelfplayRules SelfplayRules::deserialize(JsonReader& r) {
  SelfplayRules s;
  r.begin_object("struct SelfplayRules");
  s.rules = read_rules_keys(r, &s.komi);
  return s;
}

std::expected<SelfplayRules, JsonReadError> parse_selfplay_rules(std::string_view text) {
  try {
    JsonReader r(text);
    auto v = SelfplayRules::deserialize(r);
    // Checked after the record is read, so that text left behind the object is an error. An
    // exception other than JsonFailure goes through to the caller.
    r.expect_end();
    return v;
  } catch (JsonFailure& f) {
    return std::unexpected(std::move(f.error));
  }
}

std::expected<Stone, JsonReadError> parse_stone(std::string_view text) {
  try {
    JsonReader r(text);
    auto v = Stone::deserialize(r);
    r.expect_end();
    return v;
  } catch (JsonFailure& f) {
    return std::unexpected(std::move(f.error));
  }
}

// An unset optional leaves no key, while one set to false is written as false. Empty moves and
// analyzeTurns are still written; empty initialStones, avoidMoves and allowMoves are left out.
JsonValue Query::serialize() const {
  JsonObject o;
  o.emplace("id", id);
  o.emplace("moves", stones_json(moves));
  if (!initial_stones.empty()) o.emplace("initialStones", stones_json(initial_stones));
  if (initial_player) o.emplace("initialPlayer", *initial_player);
  if (const auto* name = std::get_if<std::string>(&rules)) {
    o.emplace("rules", *name);
  } else {
    // With two alternatives in RulesValue, ruling out the string leaves KataRules; a third would
    // make this std::get throw.
    o.emplace("rules", serialize_kata_rules(std::get<game::KataRules>(rules)));
  }
  o.emplace("komi", komi);
  o.emplace("boardXSize", static_cast<std::uint64_t>(board_x_size));
  o.emplace("boardYSize", static_cast<std::uint64_t>(board_y_size));
  JsonArray turns;
  for (auto t : analyze_turns) turns.emplace_back(static_cast<std::uint64_t>(t));
  o.emplace("analyzeTurns", std::move(turns));
  if (max_visits) o.emplace("maxVisits", static_cast<std::uint64_t>(*max_visits));
  if (priority) o.emplace("priority", *priority);
  if (report_during_search_every) o.emplace("reportDuringSearchEvery", *report_during_search_every);
  if (include_ownership) o.emplace("includeOwnership", *include_ownership);
  if (include_moves_ownership) o.emplace("includeMovesOwnership", *include_moves_ownership);
  if (include_policy) o.emplace("includePolicy", *include_policy);
  if (include_pv_visits) o.emplace("includePVVisits", *include_pv_visits);
  auto restrictions = [](const std::vector<MoveRestriction>& list) {
    JsonArray a;
    for (const auto& m : list) a.push_back(m.serialize());
    return a;
  };
  if (!avoid_moves.empty()) o.emplace("avoidMoves", restrictions(avoid_moves));
  if (!allow_moves.empty()) o.emplace("allowMoves", restrictions(allow_moves));
  // The test is on the optional, not its content: settings with nothing set are written as an
  // empty object.
  if (override_settings) o.emplace("overrideSettings", override_settings->serialize());
  return o;
}

}  // namespace tavro::engine
