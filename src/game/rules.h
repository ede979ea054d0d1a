#pragma once
// game/rules.h: the rule sets a game is played and counted under, the engine's rules object
// (`KataRules`) with its compact JSON text, and how a record's RU text becomes a rule set.
//   auto r = KataRules::from_record("Chinese");     // RuleSet{RuleSetKind::Chinese}
//   KataRules::sgf_name(r);                          // "Chinese"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace tavro::game {

enum class KoRule : std::uint8_t { Simple, Positional, Situational };
enum class Scoring : std::uint8_t { Area, Territory };
enum class Tax : std::uint8_t { None, Seki, All };
enum class HandicapBonus : std::uint8_t { Zero, N, NMinus1 };

// The JSON words: "SIMPLE", "AREA", "NONE", "0", "N", "N-1", ...
std::string_view to_string(KoRule v);
std::string_view to_string(Scoring v);
std::string_view to_string(Tax v);
std::string_view to_string(HandicapBonus v);

// Why a rules object text does not read.
struct RulesJsonError {
  enum class Kind : std::uint8_t {
    Malformed,     // not a JSON object, or not valid JSON
    MissingKey,    // detail: the first missing key in declaration order
    DuplicateKey,  // detail: the key
    BadValue,      // detail: the key whose value is outside its list or of the wrong type
    TrailingText,  // something other than white space after the object
  };
  Kind kind = Kind::Malformed;
  std::string detail;
  friend bool operator==(const RulesJsonError&, const RulesJsonError&) = default;
};
std::string to_string(const RulesJsonError& e);

struct RuleSet;

// The engine's rules object. Member order is the order of the JSON keys.
struct KataRules {
  KoRule ko = KoRule::Simple;
  Scoring scoring = Scoring::Territory;
  Tax tax = Tax::None;
  bool suicide = false;
  bool has_button = false;
  HandicapBonus white_handicap_bonus = HandicapBonus::Zero;
  bool friendly_pass_ok = true;

  friend bool operator==(const KataRules&, const KataRules&) = default;

  // The fixed object of the Ing rules.
  static KataRules ing();

  // {"ko":"SIMPLE","scoring":"AREA",...}: no spaces, keys in member order.
  static std::string to_json(const KataRules& rules);
  std::string to_json() const { return to_json(*this); }
  // Strict reader: one object, exact keys, friendlyPassOk optional (true), no duplicates,
  // unknown keys skipped whatever their value, nothing but white space after it.
  static std::expected<KataRules, RulesJsonError> from_json(std::string_view text);

  // A record's RU text as a rule set; never fails (see RulesReading for whether it was understood).
  static RuleSet from_record(std::string_view ru_text);
  // Text for RU and the settings: "Japanese", "AGA", ...; Custom writes its JSON object.
  static std::string sgf_name(const RuleSet& rules);
  // Text naming the rules to the engine: "japanese", "tromp-taylor", ...; Ing and Custom give
  // their JSON object.
  static std::string katago_name(const RuleSet& rules);
};

enum class RuleSetKind : std::uint8_t {
  Japanese,
  Chinese,
  Korean,
  Aga,
  TrompTaylor,
  NewZealand,
  StoneScoring,
  Ing,
  Custom,
};
// "Japanese", ..., "Custom", for logs.
std::string_view to_string(RuleSetKind kind);

// One of the named rule sets, or Custom carrying a KataRules object.
struct RuleSet {
  RuleSetKind kind = RuleSetKind::Japanese;
  KataRules custom{};  // meaningful only when kind is Custom

  constexpr RuleSet() = default;
  constexpr RuleSet(RuleSetKind k) : kind(k) {}  // NOLINT: a named set reads as its kind
  static RuleSet from_custom(const KataRules& rules) {
    RuleSet r{RuleSetKind::Custom};
    r.custom = rules;
    return r;
  }

  bool is_custom() const { return kind == RuleSetKind::Custom; }
  // The ko check of a move: the simple ko rule (a ko point may not be retaken at once).
  bool uses_simple_ko() const;
  // Repeated positions are refused (positional or situational superko); the line's position
  // hashes are tracked for these.
  bool uses_superko() const;
  // A move that leaves its own chain of two or more stones without liberties is allowed.
  bool allows_multi_stone_suicide() const;
  // Territory counting (else area counting).
  bool territory_scoring() const;
  // White's handicap bonus for `stones` handicap stones (0 below 2 stones).
  std::uint32_t white_handicap_bonus(std::uint32_t stones) const;
  // The komi a record without a readable KM gets under these rules (with no handicap).
  double default_komi() const;

  friend bool operator==(const RuleSet& a, const RuleSet& b) {
    return a.kind == b.kind && (a.kind != RuleSetKind::Custom || a.custom == b.custom);
  }
};

// A record's RU text as read: the rule set, and whether the text named one. A text that names
// none (an unknown name, a broken rules object) still gives Japanese, but `recognised` is false
// so that the reader can say so instead of silently changing the rules.
struct RulesReading {
  RuleSet rules;
  bool recognised = true;
};
// Trim; a text starting with '{' that reads as a rules object is Custom; otherwise ASCII letters
// and digits only, folded to lower case, matched against the known names (and, for names not
// in the list, against the longer names they begin with, such as "chinese-kgs").
RulesReading read_rules_record(std::string_view ru_text);

}  // namespace tavro::game
