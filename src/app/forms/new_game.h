#pragma once
// app/forms/new_game.h: the New Game window's form, its defaults and the root of the game it
// creates, without the GUI.
//
// The form starts from the remembered preferences (clamped: sides 2..25, the handicap below the
// board's points, the komi finite within ±150, the main time a positive finite number or 0).
// Komi and placement follow the rules and handicap until the user sets them.
//
//   auto form = dialogs::new_game::fill(settings.new_game, "2026-12-16");
//   form.handicap = 4;
//   dialogs::new_game::follow_defaults(form);            // komi 0.5, Fixed
//   std::optional<game::Game> game = dialogs::new_game::record(form);
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/property.h"
#include "game/rules.h"
#include "settings/settings.h"

namespace tavro::app::forms::new_game {

inline constexpr std::uint8_t MIN_SIDE = 2;
inline constexpr std::uint8_t MAX_SIDE = 25;
inline constexpr double MAX_MAIN_TIME = 525'600.0;  // minutes

// The eight rule sets of the lists, in list order.
inline constexpr std::array<game::RuleSetKind, 8> RULE_SETS{
    game::RuleSetKind::Japanese,     game::RuleSetKind::Chinese,     game::RuleSetKind::Korean,
    game::RuleSetKind::Aga,          game::RuleSetKind::TrompTaylor, game::RuleSetKind::NewZealand,
    game::RuleSetKind::StoneScoring, game::RuleSetKind::Ing};
// The square sizes of the size list.
inline constexpr std::array<std::uint8_t, 3> SIZES{9, 13, 19};

using settings::Placement;

struct NewGameForm {
  std::string black, black_rank, white, white_rank, game_name, event, date, other_rules, overtime;
  double komi = 6.5;
  double main_time = 0;  // minutes
  std::uint32_t handicap = 0;
  bool size_is_other = false;
  std::uint8_t size = 19;
  bool date_touched = false;
  bool handicap_is_other = false;
  Placement placement = Placement::Fixed;
  bool placement_chosen = false;
  bool komi_chosen = false;
  std::optional<game::RuleSetKind> rules = game::RuleSetKind::Japanese;  // none: Other…
  std::uint8_t other_width = 19, other_height = 19;
  bool operator==(const NewGameForm&) const = default;
};

// The form from the remembered preferences; `today` is the date the window opens on (YYYY-MM-DD).
NewGameForm fill(const settings::NewGamePrefs& prefs, std::string today);

[[nodiscard]] std::uint8_t width(const NewGameForm& f);
[[nodiscard]] std::uint8_t height(const NewGameForm& f);
[[nodiscard]] std::uint32_t points(const NewGameForm& f);
// The handicap, at most the points less one.
[[nodiscard]] std::uint32_t effective_handicap(const NewGameForm& f);
// The listed rule set, or what the typed name under Other… is analysed as.
[[nodiscard]] game::RuleSet effective_rules(const NewGameForm& f);
// The largest count of the handicap list: min(points − 1, 9).
[[nodiscard]] std::uint32_t handicap_list_max(const NewGameForm& f);

double default_komi(const game::RuleSet& rules, std::uint32_t handicap);
Placement default_placement(const game::RuleSet& rules);
// Fixed placement is offered: the board has star points for the effective handicap.
[[nodiscard]] bool fixed_available(const NewGameForm& f);
// The placement the drop-down shows: Free whenever Fixed is not offered.
[[nodiscard]] Placement shown_placement(const NewGameForm& f);

// After the rules row: a change of the effective rules lets komi and placement follow again.
void rules_changed(NewGameForm& f, const game::RuleSet& before);
// Picking Other… in the size list when another row was selected starts both boxes at 19.
void pick_size(NewGameForm& f, std::optional<std::uint8_t> square);
// Before the handicap row: the handicap is lowered to the points less one.
void lower_handicap(NewGameForm& f);
// After the grid: komi and placement not set by the user follow the rules and handicap.
void follow_defaults(NewGameForm& f);

// Create is allowed unless Other… has a blank name.
[[nodiscard]] bool is_valid(const NewGameForm& f);
settings::NewGamePrefs remembered_prefs(const NewGameForm& f);

// TM's text for a main time in minutes: whole seconds without a fraction, else the shortest
// decimal (1.01 minutes give "60.6"); none for 0 or less.
std::optional<std::string> main_time_text(double minutes);
// The root's properties in their fixed order.
game::PropertyList root_properties(const NewGameForm& f);
// The new game of one root node; none when the game model refuses the root.
std::optional<game::Game> record(const NewGameForm& f);

}  // namespace tavro::app::forms::new_game
