/*
 * Turns Go rule sets into text and back, and answers what a rule set means for play and counting.
 * Reading starts at read_rules_record: text that opens with a brace goes through a SAX parser into
 * a KataRules, and anything else is folded to bare letters and digits and looked up in two name
 * tables. Writing goes the other way, to a plain name where one exists and to JSON otherwise. The
 * words written by the to_string functions, the word lists of the parser and the name tables must
 * stay in step, or a record written here will not read back. The RuleSet questions switch on the
 * kind and look at the custom rules only for Custom.
 */
#include "game/rules.h"

#include <array>
#include <cctype>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "game/text_util.h"

namespace tavro::game {

// The words for KoRule, Scoring, Tax and HandicapBonus are JSON values: to_json writes them and
// scalar_value matches them byte for byte, so a word changed here must change there too.
std::string_view to_string(KoRule v) {
  switch (v) {
    case KoRule::Simple:
      return "SIMPLE";
    case KoRule::Positional:
      return "POSITIONAL";
    case KoRule::Situational:
      return "SITUATIONAL";
  }
  // Reached only when the value is none of the enumerators, which a cast can produce. The other
  // switches below end in a fallback for the same reason.
  return "SIMPLE";
}
std::string_view to_string(Scoring v) { return v == Scoring::Area ? "AREA" : "TERRITORY"; }
std::string_view to_string(Tax v) {
  switch (v) {
    case Tax::None:
      return "NONE";
    case Tax::Seki:
      return "SEKI";
    case Tax::All:
      return "ALL";
  }
  return "NONE";
}
std::string_view to_string(HandicapBonus v) {
  switch (v) {
    case HandicapBonus::Zero:
      return "0";
    case HandicapBonus::N:
      return "N";
    case HandicapBonus::NMinus1:
      return "N-1";
  }
  return "0";
}

// Apart from "Custom", each name folds to a row of NAMES, so sgf_name can write it and
// read_rules_record finds the same kind again. "Custom" matches no row, which is why sgf_name
// writes JSON for that kind.
std::string_view to_string(RuleSetKind kind) {
  switch (kind) {
    case RuleSetKind::Japanese:
      return "Japanese";
    case RuleSetKind::Chinese:
      return "Chinese";
    case RuleSetKind::Korean:
      return "Korean";
    case RuleSetKind::Aga:
      return "AGA";
    case RuleSetKind::TrompTaylor:
      return "Tromp-Taylor";
    case RuleSetKind::NewZealand:
      return "New Zealand";
    case RuleSetKind::StoneScoring:
      return "Stone Scoring";
    case RuleSetKind::Ing:
      return "Ing";
    case RuleSetKind::Custom:
      return "Custom";
  }
  return "Japanese";
}

std::string to_string(const RulesJsonError& e) {
  switch (e.kind) {
    case RulesJsonError::Kind::Malformed:
      return "not a rules object: " + e.detail;
    case RulesJsonError::Kind::MissingKey:
      return "missing key " + e.detail;
    case RulesJsonError::Kind::DuplicateKey:
      return "duplicate key " + e.detail;
    case RulesJsonError::Kind::BadValue:
      return "bad value for " + e.detail;
    case RulesJsonError::Kind::TrailingText:
      return "text after the rules object";
  }
  return "bad rules object";
}

// The values are positional, so reordering the members of KataRules could swap the two
// neighbouring bools without a compile error. The Ing cases of the RuleSet methods answer from
// their own switches and must agree with these values.
KataRules KataRules::ing() {
  return KataRules{KoRule::Situational, Scoring::Area, Tax::None, true, false,
                   HandicapBonus::N,    true};
}

// The text is joined by hand without escaping, which holds because every inserted word is a fixed
// one from to_string or a bare true or false. Keys come in the order of KEYS.
std::string KataRules::to_json(const KataRules& r) {
  std::string out = "{\"ko\":\"";
  out += to_string(r.ko);
  out += "\",\"scoring\":\"";
  out += to_string(r.scoring);
  out += "\",\"tax\":\"";
  out += to_string(r.tax);
  out += "\",\"suicide\":";
  out += r.suicide ? "true" : "false";
  out += ",\"hasButton\":";
  out += r.has_button ? "true" : "false";
  // The bonus is quoted even when it is "0", since the parser accepts only a string for this key.
  out += ",\"whiteHandicapBonus\":\"";
  out += to_string(r.white_handicap_bonus);
  out += "\",\"friendlyPassOk\":";
  out += r.friendly_pass_ok ? "true" : "false";
  out += "}";
  return out;
}

namespace {

// The position of a key is its identity: it indexes `seen`, is stored in pending_key_index_ and
// selects the case in scalar_value. The optional key must stay last, because from_json requires
// the first six.
constexpr std::array<std::string_view, 7> KEYS{
    "ko", "scoring", "tax", "suicide", "hasButton", "whiteHandicapBonus", "friendlyPassOk"};

// A SAX pass over the text: it sees duplicate keys (which a DOM would merge) and reads only the
// top-level members of the object, skipping the values of unknown keys whatever they hold.
class RulesSax : public nlohmann::json_sax<nlohmann::json> {
 public:
  using json = nlohmann::json;

  KataRules rules;
  std::array<bool, 7> seen{};
  // The first failure found. A handler that returns false stops the parse, and from_json then
  // reports this.
  std::optional<RulesJsonError> error;

  bool null() override { return scalar_value(Value{}); }
  bool boolean(bool v) override { return scalar_value(Value{Value::Bool, v, {}}); }
  // Numbers lose their value here because no known key takes one: under a known key Other is a bad
  // value, under an unknown key it is skipped.
  bool number_integer(number_integer_t) override {
    return scalar_value(Value{Value::Other, false, {}});
  }
  bool number_unsigned(number_unsigned_t) override {
    return scalar_value(Value{Value::Other, false, {}});
  }
  bool number_float(number_float_t, const string_t&) override {
    return scalar_value(Value{Value::Other, false, {}});
  }
  bool string(string_t& v) override { return scalar_value(Value{Value::String, false, v}); }
  bool binary(binary_t&) override { return scalar_value(Value{Value::Other, false, {}}); }

  bool start_object(std::size_t) override {
    if (depth_ == 0 && started_)
      return fail(RulesJsonError::Kind::Malformed, "more than one value");
    if (depth_ == 0) started_ = true;
    if (depth_ == 1 && !begin_nested()) return false;
    ++depth_;
    return true;
  }
  bool end_object() override {
    --depth_;
    // Back among the top-level members: the nested value belonged to an unknown key, and that key
    // is now used up.
    if (depth_ == 1) pending_key_index_ = -1;
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 0) return fail(RulesJsonError::Kind::Malformed, "not an object");
    if (depth_ == 1 && !begin_nested()) return false;
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    if (depth_ == 1) pending_key_index_ = -1;
    return true;
  }
  bool key(string_t& k) override {
    // Keys inside nested values are not checked, so they may repeat or share a name with a known
    // key.
    if (depth_ != 1) return true;
    pending_key_index_ = -2;  // unknown key
    for (std::size_t i = 0; i < KEYS.size(); ++i) {
      if (k == KEYS[i]) {
        if (seen[i]) return fail(RulesJsonError::Kind::DuplicateKey, k);
        // For example "tax" marks seen[2] and leaves 2 pending, so the value that follows goes to
        // case 2 of scalar_value.
        seen[i] = true;
        pending_key_index_ = static_cast<int>(i);
      }
    }
    if (pending_key_index_ == -2) {
      // Unknown keys may still not repeat.
      for (const auto& u : unknown_) {
        if (u == k) return fail(RulesJsonError::Kind::DuplicateKey, k);
      }
      unknown_.push_back(k);
    }
    return true;
  }
  // Called by the parser for faulty syntax, and also for text left after the object because
  // from_json asks for a strict parse. Depth 0 after a start means the object had closed, which
  // tells the two apart.
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    if (!error) {
      std::string what = ex.what();
      // A complete object followed by more text is reported as trailing text.
      if (started_ && depth_ == 0)
        error = RulesJsonError{RulesJsonError::Kind::TrailingText, {}};
      else
        error = RulesJsonError{RulesJsonError::Kind::Malformed, what};
    }
    return false;
  }

 private:
  struct Value {
    enum Kind { Null, Bool, String, Other } kind = Null;
    bool b = false;
    std::string s;
  };

  bool begin_nested() {
    // A nested value at the top level: fine for unknown keys only.
    if (pending_key_index_ >= 0)
      return fail(RulesJsonError::Kind::BadValue, std::string(KEYS[pending_key_index_]));
    return true;
  }

  bool fail(RulesJsonError::Kind kind, std::string detail) {
    // An earlier error is kept, so the report names the first cause.
    if (!error) error = RulesJsonError{kind, std::move(detail)};
    return false;
  }

  // The index of the matching word is cast to the enum, so `words` must list the enumerators in
  // declaration order, counted from 0: "TERRITORY" at index 1 becomes the Scoring with value 1.
  // Case matters, and `out` is untouched on failure.
  template <class E, std::size_t N>
  bool pick(const Value& v, const std::array<std::string_view, N>& words, E& out, int key) {
    if (v.kind != Value::String)
      return fail(RulesJsonError::Kind::BadValue, std::string(KEYS[key]));
    for (std::size_t i = 0; i < N; ++i) {
      if (v.s == words[i]) {
        out = static_cast<E>(i);
        return true;
      }
    }
    return fail(RulesJsonError::Kind::BadValue, std::string(KEYS[key]));
  }

  bool flag(const Value& v, bool& out, int key) {
    if (v.kind != Value::Bool) return fail(RulesJsonError::Kind::BadValue, std::string(KEYS[key]));
    out = v.b;
    return true;
  }

  bool scalar_value(const Value& v) {
    if (depth_ == 0) return fail(RulesJsonError::Kind::Malformed, "not an object");
    // A scalar deeper than the top level is part of an unknown key's value. The pending key stays
    // until the enclosing value ends.
    if (depth_ != 1) return true;
    int key = pending_key_index_;
    pending_key_index_ = -1;
    switch (key) {
      case 0:
        return pick(v, std::array<std::string_view, 3>{"SIMPLE", "POSITIONAL", "SITUATIONAL"},
                    rules.ko, key);
      case 1:
        return pick(v, std::array<std::string_view, 2>{"AREA", "TERRITORY"}, rules.scoring, key);
      case 2:
        return pick(v, std::array<std::string_view, 3>{"NONE", "SEKI", "ALL"}, rules.tax, key);
      case 3:
        return flag(v, rules.suicide, key);
      case 4:
        return flag(v, rules.has_button, key);
      case 5:
        return pick(v, std::array<std::string_view, 3>{"0", "N", "N-1"}, rules.white_handicap_bonus,
                    key);
      case 6:
        return flag(v, rules.friendly_pass_ok, key);
      default:
        return true;
    }
  }

  // 0 outside the object, 1 among its members, 2 or more inside a nested value.
  int depth_ = 0;
  bool started_ = false;
  // An index into KEYS, -1 when no key waits for its value, or -2 for an unknown key.
  int pending_key_index_ = -1;
  std::vector<std::string> unknown_;
};

}  // namespace

std::expected<KataRules, RulesJsonError> KataRules::from_json(std::string_view text) {
  RulesSax sax;
  sax.rules.friendly_pass_ok = true;
  bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &sax,
                                      nlohmann::json::input_format_t::json, true);
  // Checked before `ok`, since a handler's failure also makes the parse return false and only
  // `error` says why.
  if (sax.error) return std::unexpected(*sax.error);
  if (!ok) return std::unexpected(RulesJsonError{RulesJsonError::Kind::Malformed, {}});
  // Reports the first absent key in KEYS order: {"ko":"SIMPLE"} gives a missing "scoring". The
  // seventh key, friendlyPassOk, may be absent and then counts as true.
  for (std::size_t i = 0; i < 6; ++i) {
    if (!sax.seen[i])
      return std::unexpected(
          RulesJsonError{RulesJsonError::Kind::MissingKey, std::string(KEYS[i])});
  }
  if (!sax.seen[6]) sax.rules.friendly_pass_ok = true;
  return sax.rules;
}

namespace {

struct NameRow {
  std::string_view folded;
  RuleSetKind kind;
};
// Rows are compared with folded text, so they may hold only lower-case ASCII letters and digits; a
// row with a hyphen or capital would never match.
constexpr std::array<NameRow, 20> NAMES{{
    {"jp", RuleSetKind::Japanese},
    {"japan", RuleSetKind::Japanese},
    {"japanese", RuleSetKind::Japanese},
    {"cn", RuleSetKind::Chinese},
    {"china", RuleSetKind::Chinese},
    {"chinese", RuleSetKind::Chinese},
    {"ko", RuleSetKind::Korean},
    {"korea", RuleSetKind::Korean},
    {"korean", RuleSetKind::Korean},
    {"aga", RuleSetKind::Aga},
    {"tt", RuleSetKind::TrompTaylor},
    {"tromptaylor", RuleSetKind::TrompTaylor},
    {"nz", RuleSetKind::NewZealand},
    {"newzealand", RuleSetKind::NewZealand},
    {"ancient", RuleSetKind::StoneScoring},
    {"stonescoring", RuleSetKind::StoneScoring},
    {"ancientchinese", RuleSetKind::StoneScoring},
    {"ing", RuleSetKind::Ing},
    {"sst", RuleSetKind::Ing},
    {"goe", RuleSetKind::Ing},
}};

// Longer names that variants of a rule set's name begin with ("chinese-kgs", "aga-button",
// "Japanese rules"). Longest first, so "ancientchinese..." is not read as "ancient".
constexpr std::array<NameRow, 8> PREFIXES{{
    {"ancientchinese", RuleSetKind::StoneScoring},
    {"stonescoring", RuleSetKind::StoneScoring},
    {"tromptaylor", RuleSetKind::TrompTaylor},
    {"newzealand", RuleSetKind::NewZealand},
    {"japanese", RuleSetKind::Japanese},
    {"chinese", RuleSetKind::Chinese},
    {"korean", RuleSetKind::Korean},
    {"aga", RuleSetKind::Aga},
}};

}  // namespace

// The bool in the result tells whether the text was understood. Rules come back either way, with
// Japanese as the fallback.
RulesReading read_rules_record(std::string_view ru_text) {
  std::string_view text = tavro::base::text::trim(ru_text);
  if (!text.empty() && text.front() == '{') {
    // JSON that fails to parse is not an error here; it falls through to the name lookup.
    // {"ko":"SIMPLE"} folds to "kosimple", matches nothing and ends as Japanese, not understood.
    if (auto r = KataRules::from_json(text)) return {RuleSet::from_custom(*r), true};
  }
  std::string folded;
  // Drops case, spaces, punctuation and non-ASCII bytes, so "Tromp-Taylor" and "tromp taylor" both
  // become "tromptaylor". The ranges are spelled out so the locale has no say.
  for (char c : text) {
    if (c >= 'A' && c <= 'Z')
      folded += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
      folded += c;
  }
  for (const auto& row : NAMES) {
    if (folded == row.folded) return {RuleSet{row.kind}, true};
  }
  // Tried only after the exact names: "chinese-kgs" folds to "chinesekgs" and is Chinese. Short
  // names such as "jp" or "ing" have no row here, so they must match whole.
  for (const auto& row : PREFIXES) {
    if (folded.starts_with(row.folded)) return {RuleSet{row.kind}, true};
  }
  // An absent or empty RU is simply the default; any other text is not understood.
  return {RuleSet{RuleSetKind::Japanese}, folded.empty() && text.empty()};
}

// Drops the understood flag, so unreadable text gives Japanese rules with no sign of it. Callers
// that need to know use read_rules_record.
RuleSet KataRules::from_record(std::string_view ru_text) {
  return read_rules_record(ru_text).rules;
}

std::string KataRules::sgf_name(const RuleSet& rules) {
  if (rules.kind == RuleSetKind::Custom) return to_json(rules.custom);
  return std::string(to_string(rules.kind));
}

std::string KataRules::katago_name(const RuleSet& rules) {
  switch (rules.kind) {
    case RuleSetKind::Japanese:
      return "japanese";
    case RuleSetKind::Chinese:
      return "chinese";
    case RuleSetKind::Korean:
      return "korean";
    case RuleSetKind::Aga:
      return "aga";
    case RuleSetKind::TrompTaylor:
      return "tromp-taylor";
    case RuleSetKind::NewZealand:
      return "new-zealand";
    case RuleSetKind::StoneScoring:
      return "stone-scoring";
    case RuleSetKind::Ing:
      // Ing is written out as its full rules rather than a name, so this string can be JSON even
      // when the kind is not Custom.
      return to_json(KataRules::ing());
    case RuleSetKind::Custom:
      return to_json(rules.custom);
  }
  return "japanese";
}

bool RuleSet::uses_simple_ko() const {
  switch (kind) {
    case RuleSetKind::Japanese:
    case RuleSetKind::Chinese:
    case RuleSetKind::Korean:
    case RuleSetKind::StoneScoring:
      return true;
    case RuleSetKind::Custom:
      return custom.ko == KoRule::Simple;
    // AGA, Tromp-Taylor, New Zealand and Ing land here, and uses_superko, the exact opposite, is
    // true for them. A new kind would join them unless given a case.
    default:
      return false;
  }
}

bool RuleSet::uses_superko() const { return !uses_simple_ko(); }

bool RuleSet::allows_multi_stone_suicide() const {
  switch (kind) {
    case RuleSetKind::TrompTaylor:
    case RuleSetKind::NewZealand:
    case RuleSetKind::Ing:
      return true;
    case RuleSetKind::Custom:
      return custom.suicide;
    default:
      return false;
  }
}

bool RuleSet::territory_scoring() const {
  switch (kind) {
    case RuleSetKind::Japanese:
    case RuleSetKind::Korean:
      return true;
    case RuleSetKind::Custom:
      return custom.scoring == Scoring::Territory;
    default:
      // Everything else counts as not territory, Stone Scoring included.
      return false;
  }
}

std::uint32_t RuleSet::white_handicap_bonus(std::uint32_t stones) const {
  // Fewer than two stones earn no bonus under any rules. The check also keeps `stones - 1` from
  // wrapping round to 4294967295 at zero. With 4 stones Chinese gives 4, AGA 3 and Tromp-Taylor 0.
  if (stones < 2) return 0;
  switch (kind) {
    case RuleSetKind::Chinese:
    case RuleSetKind::Ing:
      return stones;
    case RuleSetKind::Aga:
      return stones - 1;
    case RuleSetKind::Custom:
      switch (custom.white_handicap_bonus) {
        case HandicapBonus::Zero:
          return 0;
        case HandicapBonus::N:
          return stones;
        case HandicapBonus::NMinus1:
          return stones - 1;
      }
      return 0;
    default:
      return 0;
  }
}

double RuleSet::default_komi() const {
  switch (kind) {
    case RuleSetKind::Japanese:
    case RuleSetKind::Korean:
      return 6.5;
    case RuleSetKind::Chinese:
    case RuleSetKind::Aga:
    case RuleSetKind::TrompTaylor:
    case RuleSetKind::StoneScoring:
      return 7.5;
    case RuleSetKind::NewZealand:
      return 7.0;
    case RuleSetKind::Ing:
      return 8.0;
    case RuleSetKind::Custom:
      // Custom rules take the value of the named sets that score the same way: 6.5 as for
      // Japanese, 7.5 as for Chinese. The other custom settings, such as the button or tax, do not
      // change it.
      return custom.scoring == Scoring::Territory ? 6.5 : 7.5;
  }
  return 6.5;
}

}  // namespace tavro::game
