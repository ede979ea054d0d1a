/*
 * Turns one line of JSON from the engine into a typed `Response`, or into the error that stopped
 * the reading. `parse_response_line` sets up the reader, `read_response` walks the outer object,
 * and nested objects go to `read_root_info` and `read_move_info`. All of them advance the same
 * `JsonReader`, so each must consume exactly its own value before its caller asks for the next
 * key. An object reader marks a known key in its own `Seen`, reads or skips the value, and checks
 * the required keys after its loop, so keys may come in any order. A failure travels up as a
 * `JsonFailure`, which only `parse_response_line` catches; the other readers let it pass to their
 * caller.
 */
#include "engine/protocol.h"

#include <fmt/format.h>

namespace tavro::engine {

namespace {

using detail::key_code;
using detail::key_guess;
using detail::KeyCode;
using detail::KeyGuess;

// Seen-key bookkeeping: one bit per known key; a second sight is an error naming the key.
struct Seen {
  std::uint32_t bits = 0;
  void mark(JsonReader& r, int bit, std::string_view key) {
    // `bit` must stay below 32, since a wider shift of a 32-bit value is undefined. Callers mark
    // before they read, so a repeated key fails before its second value can replace the first:
    // with `visits` on bit 1, the first sight leaves bits = 2, and the second finds 2 & 2 set.
    std::uint32_t m = std::uint32_t{1} << bit;
    if (bits & m) r.fail(fmt::format("duplicate field `{}`", key));
    bits |= m;
  }
  [[nodiscard]] bool has(int bit) const { return (bits >> bit) & 1U; }
};

// The known keys' codes (see KeyCode): compared with the code of each key read. A code holds
// 24 bytes, so a longer known key would fail to build here.
consteval KeyCode known_key(std::string_view key) {
  // Reaching a `throw` during constant evaluation is a compile error, so this never throws at run
  // time.
  if (key.size() > 24) throw "a known key is longer than a key code holds";
  return key_code(key);
}
constexpr KeyCode KEY_ACTION = known_key("action");
constexpr KeyCode KEY_CURRENT_PLAYER = known_key("currentPlayer");
constexpr KeyCode KEY_ERROR = known_key("error");
constexpr KeyCode KEY_FIELD = known_key("field");
constexpr KeyCode KEY_GIT_HASH = known_key("git_hash");
constexpr KeyCode KEY_ID = known_key("id");
constexpr KeyCode KEY_IS_DURING_SEARCH = known_key("isDuringSearch");
constexpr KeyCode KEY_MOVE_INFOS = known_key("moveInfos");
constexpr KeyCode KEY_NO_RESULTS = known_key("noResults");
constexpr KeyCode KEY_OWNERSHIP = known_key("ownership");
constexpr KeyCode KEY_POLICY = known_key("policy");
constexpr KeyCode KEY_RAW_LEAD = known_key("rawLead");
constexpr KeyCode KEY_RAW_WINRATE = known_key("rawWinrate");
constexpr KeyCode KEY_ROOT_INFO = known_key("rootInfo");
constexpr KeyCode KEY_SCORE_LEAD = known_key("scoreLead");
constexpr KeyCode KEY_SCORE_SELFPLAY = known_key("scoreSelfplay");
constexpr KeyCode KEY_SCORE_STDEV = known_key("scoreStdev");
constexpr KeyCode KEY_SYM_HASH = known_key("symHash");
constexpr KeyCode KEY_TERMINATE_ID = known_key("terminateId");
constexpr KeyCode KEY_THIS_HASH = known_key("thisHash");
constexpr KeyCode KEY_TURN_NUMBER = known_key("turnNumber");
constexpr KeyCode KEY_UTILITY = known_key("utility");
constexpr KeyCode KEY_VERSION = known_key("version");
constexpr KeyCode KEY_VISITS = known_key("visits");
constexpr KeyCode KEY_WARNING = known_key("warning");
constexpr KeyCode KEY_WEIGHT = known_key("weight");
constexpr KeyCode KEY_WINRATE = known_key("winrate");

// A null is consumed here and `read` is not run; otherwise `read` must consume the value. An
// absent key and a null thus both end as an empty optional. Callers mark the key first, so a null
// still counts as a sight: `"weight":null` followed by `"weight":2` is a duplicate.
template <class T, class F>
std::optional<T> opt_or_null(JsonReader& r, F&& read) {
  if (r.take_null()) return std::nullopt;
  return read();
}

std::vector<std::string> read_string_list(JsonReader& r, std::string_view key) {
  std::vector<std::string> out;
  out.reserve(24);
  r.read_string_array_into(out, key);
  return out;
}

// Relies on `r.fail` not returning: coming back from a `[[noreturn]]` function would be undefined,
// and the callers go on as if the key were there.
[[noreturn]] void missing(JsonReader& r, std::string_view key) {
  r.fail(fmt::format("missing field `{}`", key));
}

}  // namespace

// The reservation is a starting capacity, not a limit: 19 * 19 + 1 = 362 values fit into 368
// without a reallocation, and a longer list makes the vector grow.
std::vector<float> read_f32_list(JsonReader& r, std::string_view key) {
  std::vector<float> out;
  out.reserve(368);  // a 19x19 board's points and the pass
  r.read_f32_array_into(out, key);
  return out;
}

std::vector<std::uint32_t> read_u32_list(JsonReader& r, std::string_view key) {
  std::vector<std::uint32_t> out;
  out.reserve(24);  // a variation's length
  r.read_u32_array_into(out, key);
  return out;
}

// Expects an object as the next value; a caller that accepts null has to take it first, as
// `read_response` does. The bit numbers have a meaning only within this function, but each must be
// used for one key, and the checks at the end refer to them.
RootInfo read_root_info(JsonReader& r) {
  RootInfo v;
  Seen seen;
  r.begin_object("struct RootInfo");
  std::string_view k;
  while (r.next_key(k)) {
    const KeyCode& kc = r.key_code();
    if (kc == KEY_CURRENT_PLAYER) {
      seen.mark(r, 0, k);
      v.current_player = opt_or_null<std::string>(r, [&] { return r.read_string(k); });
    } else if (kc == KEY_VISITS) {
      seen.mark(r, 1, k);
      v.visits = r.read_u32(k);
    } else if (kc == KEY_WINRATE) {
      seen.mark(r, 2, k);
      v.winrate = r.read_double(k);
    } else if (kc == KEY_SCORE_LEAD) {
      seen.mark(r, 3, k);
      v.score_lead = r.read_double(k);
    } else if (kc == KEY_SCORE_SELFPLAY) {
      seen.mark(r, 4, k);
      v.score_selfplay = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (kc == KEY_SCORE_STDEV) {
      seen.mark(r, 5, k);
      v.score_stdev = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (kc == KEY_UTILITY) {
      seen.mark(r, 6, k);
      v.utility = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (kc == KEY_THIS_HASH) {
      seen.mark(r, 7, k);
      v.this_hash = opt_or_null<std::string>(r, [&] { return r.read_string(k); });
    } else if (kc == KEY_SYM_HASH) {
      seen.mark(r, 8, k);
      v.sym_hash = opt_or_null<std::string>(r, [&] { return r.read_string(k); });
    } else if (kc == KEY_RAW_WINRATE) {
      seen.mark(r, 9, k);
      v.raw_winrate = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (kc == KEY_RAW_LEAD) {
      seen.mark(r, 10, k);
      v.raw_lead = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (kc == KEY_WEIGHT) {
      seen.mark(r, 11, k);
      v.weight = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else {
      // The value has to be consumed even though it is not wanted, or the next call of `next_key`
      // would start at a value. Unknown keys are not marked, so a repeated one is accepted.
      r.skip_value();
    }
  }
  // Only the first missing key is named: an object holding just `visits` fails with `winrate`,
  // although `scoreLead` is missing too.
  if (!seen.has(1)) missing(r, "visits");
  if (!seen.has(2)) missing(r, "winrate");
  if (!seen.has(3)) missing(r, "scoreLead");
  return v;
}

namespace {

// A candidate's keys, known and ignored, in the order the engine writes them (sorted), with the
// key that usually follows each. The reader guesses that follower first; a wrong guess costs
// one look-up in this table.
enum class MoveKey : std::uint8_t {
  // Each value doubles as the index of the key's row in `MOVE_KEYS`, so a new key goes to the same
  // position in both. `Other` must stay last: it has no row, and its value is the row count.
  EdgeVisits,
  EdgeWeight,
  IsSymmetryOf,
  Lcb,
  Move,
  Order,
  Ownership,
  PlaySelectionValue,
  Prior,
  Pv,
  PvEdgeVisits,
  PvVisits,
  ScoreLead,
  ScoreMean,
  ScoreSelfplay,
  ScoreStdev,
  Utility,
  UtilityLcb,
  Visits,
  Weight,
  Winrate,
  Other,  // any other key: skipped
};
struct MoveKeyEntry {
  KeyGuess guess;
  // Only a hint for speed: a poor choice here costs a look-up but does not change what is read.
  MoveKey next;
};
// This limit is tighter than the one of `known_key`; the longest key in the table,
// `playSelectionValue`, takes 18 of the 20 bytes.
consteval KeyGuess known_guess(std::string_view key) {
  if (key.size() > 20) throw "a known candidate key is longer than a guess holds";
  return key_guess(key);
}
// The follower is not always the next row, because some keys are often absent: after `edgeWeight`
// the guess is `lcb`, passing over `isSymmetryOf`, and after `order` it passes over `ownership`.
// `winrate` ends the chain, so nothing is guessed after it.
constexpr MoveKeyEntry MOVE_KEYS[] = {
    {known_guess("edgeVisits"), MoveKey::EdgeWeight},
    {known_guess("edgeWeight"), MoveKey::Lcb},
    {known_guess("isSymmetryOf"), MoveKey::Lcb},
    {known_guess("lcb"), MoveKey::Move},
    {known_guess("move"), MoveKey::Order},
    {known_guess("order"), MoveKey::PlaySelectionValue},
    {known_guess("ownership"), MoveKey::PlaySelectionValue},
    {known_guess("playSelectionValue"), MoveKey::Prior},
    {known_guess("prior"), MoveKey::Pv},
    {known_guess("pv"), MoveKey::PvEdgeVisits},
    {known_guess("pvEdgeVisits"), MoveKey::PvVisits},
    {known_guess("pvVisits"), MoveKey::ScoreLead},
    {known_guess("scoreLead"), MoveKey::ScoreMean},
    {known_guess("scoreMean"), MoveKey::ScoreSelfplay},
    {known_guess("scoreSelfplay"), MoveKey::ScoreStdev},
    {known_guess("scoreStdev"), MoveKey::Utility},
    {known_guess("utility"), MoveKey::UtilityLcb},
    {known_guess("utilityLcb"), MoveKey::Visits},
    {known_guess("visits"), MoveKey::Weight},
    {known_guess("weight"), MoveKey::Winrate},
    {known_guess("winrate"), MoveKey::Other},
};
// Compares the count only (21 rows, `Other` = 21); that rows and enumerators follow the same order
// has to be kept by hand.
static_assert(std::size(MOVE_KEYS) == static_cast<std::size_t>(MoveKey::Other));

MoveKey find_move_key(const KeyCode& code) {
  for (std::size_t i = 0; i < std::size(MOVE_KEYS); ++i) {
    // The cast from row index to key is what ties the table's order to the enum's.
    if (MOVE_KEYS[i].guess.code == code) return static_cast<MoveKey>(i);
  }
  return MoveKey::Other;
}

// The guess after a key the table does not hold: one that never matches.
constexpr KeyGuess NO_GUESS{};

}  // namespace

// Follows the engine's usual key order by guessing each key from the one before. After
// `edgeWeight` the guess is `lcb`; if `isSymmetryOf` comes instead, the look-up finds row 2, whose
// follower is again `lcb`, so the guessing is back on course at once. Keys in any other order give
// the same result, only with more look-ups.
MoveInfo read_move_info(JsonReader& r) {
  MoveInfo v;
  Seen seen;
  r.begin_object("struct MoveInfo");
  std::string_view k;
  MoveKey guess = MoveKey::EdgeVisits;
  while (true) {
    bool matched = false;
    // `Other` has no row, so indexing the table with it would read past its end.
    const KeyGuess& expected =
        guess == MoveKey::Other ? NO_GUESS : MOVE_KEYS[static_cast<std::size_t>(guess)].guess;
    if (!r.next_key(k, expected, matched)) break;
    const MoveKey key = matched ? guess : find_move_key(r.key_code());
    // An unknown key makes the next key a plain look-up; if that one is known, guessing resumes
    // from its row.
    guess = key == MoveKey::Other ? MoveKey::Other : MOVE_KEYS[static_cast<std::size_t>(key)].next;
    switch (key) {
      case MoveKey::Move:
        seen.mark(r, 0, k);
        r.read_string_into(v.move, k);
        break;
      case MoveKey::Visits:
        seen.mark(r, 1, k);
        v.visits = r.read_u32(k);
        break;
      case MoveKey::EdgeVisits:
        seen.mark(r, 2, k);
        v.edge_visits = opt_or_null<std::uint32_t>(r, [&] { return r.read_u32(k); });
        break;
      case MoveKey::Winrate:
        seen.mark(r, 3, k);
        v.winrate = r.read_double(k);
        break;
      case MoveKey::ScoreLead:
        seen.mark(r, 4, k);
        v.score_lead = r.read_double(k);
        break;
      case MoveKey::ScoreSelfplay:
        seen.mark(r, 5, k);
        v.score_selfplay = opt_or_null<double>(r, [&] { return r.read_double(k); });
        break;
      case MoveKey::ScoreStdev:
        seen.mark(r, 6, k);
        v.score_stdev = opt_or_null<double>(r, [&] { return r.read_double(k); });
        break;
      case MoveKey::Utility:
        seen.mark(r, 7, k);
        v.utility = opt_or_null<double>(r, [&] { return r.read_double(k); });
        break;
      case MoveKey::UtilityLcb:
        seen.mark(r, 8, k);
        v.utility_lcb = opt_or_null<double>(r, [&] { return r.read_double(k); });
        break;
      case MoveKey::Lcb:
        seen.mark(r, 9, k);
        v.lcb = opt_or_null<double>(r, [&] { return r.read_double(k); });
        break;
      case MoveKey::Prior:
        seen.mark(r, 10, k);
        v.prior = r.read_double(k);
        break;
      case MoveKey::Order:
        seen.mark(r, 11, k);
        v.order = r.read_u32(k);
        break;
      case MoveKey::Pv:
        seen.mark(r, 12, k);
        // A null leaves `v.pv` as it was initialised, the same result as an absent key.
        if (!r.take_null()) v.pv = read_string_list(r, k);
        break;
      case MoveKey::PvVisits:
        seen.mark(r, 13, k);
        v.pv_visits =
            opt_or_null<std::vector<std::uint32_t>>(r, [&] { return read_u32_list(r, k); });
        break;
      case MoveKey::Ownership:
        seen.mark(r, 14, k);
        v.ownership = opt_or_null<std::vector<float>>(r, [&] { return read_f32_list(r, k); });
        break;
      case MoveKey::Weight:
        seen.mark(r, 15, k);
        v.weight = opt_or_null<double>(r, [&] { return r.read_double(k); });
        break;
      case MoveKey::IsSymmetryOf:
        seen.mark(r, 16, k);
        v.is_symmetry_of = opt_or_null<std::string>(r, [&] { return r.read_string(k); });
        break;
      // These keys are in the table only to keep the chain of guesses unbroken. Their values are
      // dropped, and as they are not marked, a repeat is no error.
      case MoveKey::EdgeWeight:
      case MoveKey::PlaySelectionValue:
      case MoveKey::PvEdgeVisits:
      case MoveKey::ScoreMean:
      case MoveKey::Other:
        r.skip_value();
        break;
    }
  }
  static constexpr std::string_view REQUIRED[] = {"move",      "visits", "winrate",
                                                  "scoreLead", "prior",  "order"};
  // Runs parallel to `REQUIRED` and repeats the bits marked in the switch: `prior` is entry 4, and
  // BITS[4] = 10 is the bit its case marks. A new required key needs an entry in both arrays and a
  // higher loop bound.
  static constexpr int BITS[] = {0, 1, 3, 4, 10, 11};
  for (int i = 0; i < 6; ++i) {
    if (!seen.has(BITS[i])) missing(r, REQUIRED[i]);
  }
  return v;
}

namespace {

// The keys of the kinds other than an answer, read as texts (null as absent).
struct OtherKeys {
  std::optional<std::string> error;
  std::optional<std::string> warning;
  std::optional<std::string> field;
  std::optional<std::string> action;
  std::optional<std::string> version;
  std::optional<std::string> git_hash;
  std::optional<std::string> terminate_id;
};

// The line's kind, the first that fits (see Response).
Response classify(AnalysisResponse&& a, OtherKeys&& o) {
  // Tests whether the key had a text, not what the text says: an empty `error` string still makes
  // an error, while a null one does not.
  if (o.error) return ErrorResponse{std::move(a.id), std::move(*o.error), std::move(o.field)};
  if (o.warning) return WarningResponse{std::move(a.id), std::move(*o.warning), std::move(o.field)};
  if (a.no_results || a.root_info) return std::move(a);
  // Must be tested before `action`: a line with both keys becomes a `VersionResponse`, and its
  // action is dropped.
  if (o.version)
    return VersionResponse{std::move(a.id), std::move(*o.version), std::move(o.git_hash)};
  if (o.action)
    return ActionResponse{std::move(a.id), std::move(*o.action), std::move(o.terminate_id)};
  // A line with none of the deciding keys, such as one with only an id, still counts as an answer,
  // so an `AnalysisResponse` may come without `root_info` and with `no_results` unset.
  return std::move(a);
}

}  // namespace

// Needs a string member `id` in every alternative of `Response`. The spelled-out return type
// avoids a copy; the reference points into `r` and must not outlive it.
const std::string& response_id(const Response& r) {
  return std::visit([](const auto& v) -> const std::string& { return v.id; }, r);
}

// The kind is not known until the last key is read, so the answer's fields and the other kinds'
// texts are gathered side by side, and `classify` picks at the end.
Response read_response(JsonReader& r) {
  AnalysisResponse v;
  OtherKeys o;
  Seen seen;
  r.begin_object("struct Response");
  std::string_view k;
  auto opt_text = [&](std::optional<std::string>& field, int bit, std::string_view key) {
    seen.mark(r, bit, key);
    field = opt_or_null<std::string>(r, [&] { return r.read_string(key); });
  };
  while (r.next_key(k)) {
    const KeyCode& kc = r.key_code();
    if (kc == KEY_ID) {
      seen.mark(r, 0, k);
      r.read_string_into(v.id, k);
    } else if (kc == KEY_TURN_NUMBER) {
      seen.mark(r, 1, k);
      v.turn_number = opt_or_null<std::uint32_t>(r, [&] { return r.read_u32(k); });
    } else if (kc == KEY_IS_DURING_SEARCH) {
      seen.mark(r, 2, k);
      v.is_during_search = r.read_bool(k);
    } else if (kc == KEY_NO_RESULTS) {
      seen.mark(r, 3, k);
      v.no_results = r.read_bool(k);
    } else if (kc == KEY_ROOT_INFO) {
      seen.mark(r, 4, k);
      // After a null `root_info` stays empty, so `classify` does not take the line for an answer
      // on its account.
      if (!r.take_null()) v.root_info = read_root_info(r);
    } else if (kc == KEY_MOVE_INFOS) {
      seen.mark(r, 5, k);
      r.begin_array(k);
      v.move_infos.reserve(32);
      while (r.next_element()) v.move_infos.push_back(read_move_info(r));
    } else if (kc == KEY_OWNERSHIP) {
      seen.mark(r, 6, k);
      v.ownership = opt_or_null<std::vector<float>>(r, [&] { return read_f32_list(r, k); });
    } else if (kc == KEY_POLICY) {
      seen.mark(r, 7, k);
      v.policy = opt_or_null<std::vector<float>>(r, [&] { return read_f32_list(r, k); });
    } else if (kc == KEY_ERROR) {
      opt_text(o.error, 8, k);
    } else if (kc == KEY_WARNING) {
      opt_text(o.warning, 9, k);
    } else if (kc == KEY_FIELD) {
      opt_text(o.field, 10, k);
    } else if (kc == KEY_ACTION) {
      opt_text(o.action, 11, k);
    } else if (kc == KEY_VERSION) {
      opt_text(o.version, 12, k);
    } else if (kc == KEY_GIT_HASH) {
      opt_text(o.git_hash, 13, k);
    } else if (kc == KEY_TERMINATE_ID) {
      opt_text(o.terminate_id, 14, k);
    } else {
      r.skip_value();
    }
  }
  // The id is the one key required of every kind: even an error line without it is reported as
  // unreadable rather than as an `ErrorResponse`.
  if (!seen.has(0)) missing(r, "id");
  return classify(std::move(v), std::move(o));
}

std::expected<Response, JsonReadError> parse_response_line(std::string_view line) {
  try {
    JsonReader r(line);
    Response v = read_response(r);
    // Has to follow the complete read: it turns a line with something left after the object into a
    // failure, though the object itself was well formed.
    r.expect_end();
    return v;
  } catch (JsonFailure& f) {
    // Only reading failures become a return value; another exception, such as a failed allocation,
    // goes on to the caller.
    return std::unexpected(std::move(f.error));
  }
}

}  // namespace tavro::engine
