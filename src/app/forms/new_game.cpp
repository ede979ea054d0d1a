/*
 * Builds a new game from the window's form. fill turns remembered preferences into a form, the
 * small functions keep size, handicap, rules, komi and placement consistent while the user edits,
 * and record turns the result into a root node and a game. The raw fields may hold values the
 * board can't take, so the code reads them through width, height, effective_handicap and
 * effective_rules. The chosen flags separate the user's own komi and placement from defaults, both
 * while editing and in remembered_prefs.
 */
#include "app/forms/new_game.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/files/text.h"
#include "app/forms/komi.h"
#include "game/point.h"
#include "sgf/game_from_record.h"
#include "sgf/tree.h"

namespace tavro::app::forms::new_game {

namespace {
std::uint8_t clamp_side(std::uint8_t side) { return std::clamp(side, MIN_SIDE, MAX_SIDE); }
bool listed_square(std::uint8_t side) {
  return std::find(SIZES.begin(), SIZES.end(), side) != SIZES.end();
}
}  // namespace

NewGameForm fill(const settings::NewGamePrefs& prefs, std::string today) {
  NewGameForm f;
  const std::uint8_t w = clamp_side(prefs.width);
  const std::uint8_t h = clamp_side(prefs.height);
  // A square such as 13x13 selects its list row; 19x13 or 15x15 goes to Other…. Both sets of
  // fields are filled either way.
  f.size_is_other = !(w == h && listed_square(w));
  f.size = w;
  f.other_width = w;
  f.other_height = h;
  f.rules.reset();
  for (auto kind : RULE_SETS) {
    if (prefs.rules == game::to_string(kind)) f.rules = kind;
  }
  if (!f.rules) {
    // A name that isn't exactly one of the listed ones is kept as typed text under Other…, apart
    // from outer spaces.
    auto name = std::string(files::text::trim_unicode(prefs.rules));
    if (name.empty()) {
      f.rules = game::RuleSetKind::Japanese;
    } else {
      f.other_rules = std::move(name);
    }
  }
  auto date = std::string(files::text::trim_unicode(prefs.date));
  f.date_touched = !date.empty();
  f.date = date.empty() ? std::move(today) : std::move(date);
  f.event = prefs.event;
  f.overtime = prefs.overtime;
  // Needs the size fields set above. The smallest board has 4 points, so the subtraction can't
  // wrap; on 9x9 the limit is 80.
  f.handicap = std::min<std::uint32_t>(prefs.handicap, points(f) - 1);
  // Tests the remembered count, not the lowered one.
  f.handicap_is_other = prefs.handicap > 9;
  if (prefs.komi && std::isfinite(*prefs.komi)) {
    f.komi = komi::clamp(*prefs.komi);
    f.komi_chosen = true;
  } else {
    // Depends on rules and handicap, so both are settled first.
    f.komi = default_komi(effective_rules(f), effective_handicap(f));
  }
  f.main_time = std::isfinite(prefs.main_time) && prefs.main_time > 0
                    ? std::min(prefs.main_time, MAX_MAIN_TIME)
                    : 0.0;
  if (prefs.placement) {
    f.placement = *prefs.placement;
    f.placement_chosen = true;
  } else {
    f.placement = default_placement(effective_rules(f));
  }
  return f;
}

std::uint8_t width(const NewGameForm& f) {
  return f.size_is_other ? clamp_side(f.other_width) : clamp_side(f.size);
}
std::uint8_t height(const NewGameForm& f) {
  return f.size_is_other ? clamp_side(f.other_height) : clamp_side(f.size);
}
std::uint32_t points(const NewGameForm& f) {
  return static_cast<std::uint32_t>(width(f)) * height(f);
}
std::uint32_t effective_handicap(const NewGameForm& f) {
  return std::min(f.handicap, points(f) - 1);
}
game::RuleSet effective_rules(const NewGameForm& f) {
  if (f.rules) return game::RuleSet{*f.rules};
  return game::KataRules::from_record(files::text::trim_unicode(f.other_rules));
}
std::uint32_t handicap_list_max(const NewGameForm& f) {
  return std::min<std::uint32_t>(points(f) - 1, 9);
}

double default_komi(const game::RuleSet& rules, std::uint32_t handicap) {
  using K = game::RuleSetKind;
  // A handicap of 1 already switches to the low komi.
  const bool handicapped = handicap >= 1;
  switch (rules.kind) {
    case K::Japanese:
    case K::Korean:
      return handicapped ? 0.5 : 6.5;
    case K::Chinese:
    case K::Aga:
    case K::TrompTaylor:
    case K::StoneScoring:
      return handicapped ? 0.5 : 7.5;
    case K::NewZealand:
      return handicapped ? 0.0 : 7.0;
    case K::Ing:
      return handicapped ? 0.0 : 8.0;
    case K::Custom:
      return handicapped ? 0.5 : (rules.territory_scoring() ? 6.5 : 7.5);
  }
  return 6.5;
}

Placement default_placement(const game::RuleSet& rules) {
  using K = game::RuleSetKind;
  switch (rules.kind) {
    case K::Japanese:
    case K::Korean:
    case K::Aga:
      return Placement::Fixed;
    case K::Custom:
      return rules.territory_scoring() ? Placement::Fixed : Placement::Free;
    default:
      return Placement::Free;
  }
}

bool fixed_available(const NewGameForm& f) {
  return !game::hoshi_points(width(f), height(f), effective_handicap(f)).empty();
}

Placement shown_placement(const NewGameForm& f) {
  // The form's own choice is left alone, so Fixed comes back once the board has star points for
  // the handicap again.
  return fixed_available(f) ? f.placement : Placement::Free;
}

void rules_changed(NewGameForm& f, const game::RuleSet& before) {
  // Two typed names that are analysed as the same rules leave the user's komi and placement alone.
  if (effective_rules(f) == before) return;
  f.komi_chosen = false;
  f.placement_chosen = false;
}

void pick_size(NewGameForm& f, std::optional<std::uint8_t> square) {
  if (square) {
    f.size_is_other = false;
    f.size = *square;
    return;
  }
  // Picking Other… again while it is already selected keeps the sizes in the boxes.
  if (!f.size_is_other) {
    f.other_width = 19;
    f.other_height = 19;
  }
  f.size_is_other = true;
}

void lower_handicap(NewGameForm& f) { f.handicap = effective_handicap(f); }

void follow_defaults(NewGameForm& f) {
  // A chosen komi that isn't finite is replaced by the rules' komi without handicap, and one out
  // of range is clamped; komi_chosen stays set.
  f.komi = f.komi_chosen ? komi::clamp(f.komi, default_komi(effective_rules(f), 0))
                         : default_komi(effective_rules(f), effective_handicap(f));
  if (!f.placement_chosen) f.placement = default_placement(effective_rules(f));
}

bool is_valid(const NewGameForm& f) {
  return f.rules.has_value() || !files::text::trim_unicode(f.other_rules).empty();
}

settings::NewGamePrefs remembered_prefs(const NewGameForm& f) {
  settings::NewGamePrefs p;
  p.event = std::string(files::text::trim_unicode(f.event));
  // An untouched date is saved as empty, so the next fill starts from that day's date instead of
  // this one.
  p.date = f.date_touched ? std::string(files::text::trim_unicode(f.date)) : std::string();
  p.width = width(f);
  p.height = height(f);
  p.handicap = effective_handicap(f);
  if (f.placement_chosen) p.placement = f.placement;
  if (f.rules) {
    p.rules = std::string(game::to_string(*f.rules));
  } else {
    auto name = std::string(files::text::trim_unicode(f.other_rules));
    // A blank name is accepted here, though is_valid refuses it, and is remembered as Japanese.
    p.rules = name.empty() ? std::string("Japanese") : std::move(name);
  }
  if (f.komi_chosen) p.komi = komi::clamp(f.komi);
  p.main_time = std::isfinite(f.main_time) && f.main_time > 0 ? f.main_time : 0.0;
  p.overtime = std::string(files::text::trim_unicode(f.overtime));
  return p;
}

std::optional<std::string> main_time_text(double minutes) {
  if (!std::isfinite(minutes) || minutes <= 0) return std::nullopt;
  minutes = std::min(minutes, MAX_MAIN_TIME);
  const double seconds = std::round(minutes * 60 * 100) / 100;
  // Rounding to hundredths can give 0: 0.00005 minutes is 0.003 seconds, which gets no TM.
  if (seconds <= 0) return std::nullopt;
  if (seconds == std::floor(seconds)) return fmt::format("{}", static_cast<std::int64_t>(seconds));
  return fmt::format("{}", seconds);
}

game::PropertyList root_properties(const NewGameForm& f) {
  game::PropertyList list;
  auto add = [&](std::string_view id, std::string value) {
    sgf::push_value(list, id, std::move(value));
  };
  add("GM", "1");
  add("FF", "4");
  add("CA", "UTF-8");
  const auto w = width(f);
  const auto h = height(f);
  // A square board gives one number such as 19, another gives width then height such as 19:13.
  add("SZ", w == h ? std::to_string(w) : fmt::format("{}:{}", w, h));
  add("KM", game::format_komi(komi::clamp(f.komi)));
  if (f.rules) {
    add("RU", std::string(game::to_string(*f.rules)));
  } else {
    add("RU", std::string(files::text::trim_unicode(f.other_rules)));
  }
  const auto handicap = effective_handicap(f);
  if (handicap != 0) add("HA", std::to_string(handicap));
  if (auto tm = main_time_text(f.main_time)) add("TM", *tm);
  const std::pair<std::string_view, const std::string*> texts[] = {
      {"PB", &f.black},     {"BR", &f.black_rank}, {"PW", &f.white}, {"WR", &f.white_rank},
      {"GN", &f.game_name}, {"EV", &f.event},      {"DT", &f.date},  {"OT", &f.overtime}};
  for (const auto& [id, text] : texts) {
    auto value = std::string(files::text::trim_unicode(*text));
    if (!value.empty()) add(id, std::move(value));
  }
  // f.placement may still be Fixed where shown_placement gives Free; hoshi_points is then empty
  // and no AB is added.
  if (f.placement == Placement::Fixed) {
    for (const auto& p : game::hoshi_points(w, h, handicap)) add("AB", p.to_sgf());
  }
  return list;
}

std::optional<game::Game> record(const NewGameForm& f) {
  game::SgfNode root(root_properties(f));
  auto built = sgf::game_from_record::from_sgf_as_is(root);
  if (!built) return std::nullopt;
  return std::move(*built);
}

}  // namespace tavro::app::forms::new_game
