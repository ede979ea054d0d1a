/*
 * Maps stored display settings to whole-number slider stops and back, writes the figure each
 * slider shows, finds the move behind a stone and reads typed numbers. A stored value goes through
 * a stop function to place the slider, and a moved slider goes back through the reverse function;
 * visits have no reverse, since there the stop is the value itself. The text functions take both
 * the stop and the stored value, because several stored values can share an end stop. Nothing is
 * kept between calls, but the texts and the parsing depend on the current interface language.
 */
#include "ui/panels/board/point_menu.h"

#include <algorithm>
#include <cmath>

#include "i18n/localizer.h"
#include "i18n/numbers.h"
#include "i18n/units.h"

namespace tavro::ui::panels::board::point_menu {

// Both 0 and anything above 20 land on the last stop, so a round trip loses large counts: 25
// becomes stop 21, and stop 21 goes back as 0.
int count_stop(std::uint32_t count) {
  return count >= 1 && count <= 20 ? static_cast<int>(count) : COUNT_LAST;
}

std::uint32_t count_of_stop(int stop) {
  if (stop >= COUNT_LAST || stop < 1) return 0;
  return static_cast<std::uint32_t>(stop);
}

std::string count_text(int stop, std::uint32_t stored) {
  if (stop < COUNT_LAST) return std::to_string(std::max(stop, 1));
  if (stored > 20) return std::to_string(stored);
  return i18n::tr("board-menu-candidate-count-all");
}

int threshold_stop(std::optional<float> threshold) {
  // NaN has to be caught here: it would pass through the clamp unchanged, and converting it to int
  // is undefined.
  if (!threshold || !std::isfinite(*threshold)) return THRESHOLD_LAST;
  // Rounding matters because 0.7F is stored slightly below 0.7, and cutting off 6.9999999 would
  // give stop 6 instead of 7. The clamp comes before the conversion, so a huge threshold cannot
  // overflow int.
  const double tenths = std::round(10.0 * static_cast<double>(*threshold));
  return static_cast<int>(std::clamp(tenths, 0.0, static_cast<double>(THRESHOLD_LAST)));
}

std::optional<float> threshold_of_stop(int stop) {
  if (stop >= THRESHOLD_LAST) return std::nullopt;
  return static_cast<float>(std::max(stop, 0)) / 10.0F;
}

std::string threshold_text(int stop, std::optional<float> stored) {
  std::optional<double> top_value;
  if (stored && std::isfinite(*stored)) top_value = static_cast<double>(*stored);
  return i18n::units::tenths_text(stop, THRESHOLD_LAST, i18n::tr("board-menu-candidate-count-all"),
                                  top_value);
}

int visits_stop(std::uint32_t visits) {
  return static_cast<int>(std::min<std::uint32_t>(visits, VISITS_LAST));
}

std::string visits_text(int stop, std::uint32_t stored) {
  return i18n::units::percent_up_to_20(stop, stored);
}

int numbers_stop(const docking::BoardView& view) {
  switch (view.numbers) {
    case docking::MoveNumbers::Off:
      return 0;
    case docking::MoveNumbers::All:
      return NUMBERS_LAST;
    default:
      // A count outside the slider's range rests at the nearer end: 0 gives stop 1, 200 gives stop
      // 30.
      return std::clamp<int>(view.numbers_last, 1, 30);
  }
}

docking::BoardView with_numbers_stop(docking::BoardView view, int stop) {
  if (stop <= 0) {
    view.numbers = docking::MoveNumbers::Off;
  } else if (stop >= NUMBERS_LAST) {
    view.numbers = docking::MoveNumbers::All;
  } else {
    // The count is written in this branch alone, so switching to Off or All keeps the last count
    // in the view.
    view.numbers = docking::MoveNumbers::Last;
    view.numbers_last = static_cast<std::uint16_t>(stop);
  }
  return view;
}

std::string numbers_text(int stop, const docking::BoardView& stored) {
  if (stop >= NUMBERS_LAST) return i18n::tr("board-menu-candidate-count-all");
  // Stop 30 is where larger counts rest, so a stored 50 shows as "50" here.
  if (stop == 30 && stored.numbers == docking::MoveNumbers::Last)
    return std::to_string(std::max<std::uint16_t>(stored.numbers_last, 1));
  return std::to_string(std::max(stop, 0));
}

std::optional<game::NodeKey> placing_node(const game::Game& game, game::NodeKey node,
                                          game::Point point) {
  if (!game.is_attached(node)) return std::nullopt;
  const auto board = game.board_at(node);
  if (!board || point.x >= board->width() || point.y >= board->height()) return std::nullopt;
  const std::optional<game::Color> stone = board->color_at(point);
  if (!stone) return std::nullopt;
  // The walk starts at the node itself, so its own move counts. The first move met on the point
  // settles the answer; an older move of the right colour is not looked for.
  for (std::optional<game::NodeKey> at = node; at; at = game.parent(*at)) {
    const auto& move = game.node_move(*at);
    if (!move || move->point != point) continue;
    if (move->color == *stone) return *at;
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<double> parse_typed_number(std::string_view typed) {
  const i18n::LanguageId language = i18n::current_language();
  auto finite = [](std::optional<double> v) -> std::optional<double> {
    if (v && std::isfinite(*v)) return *v;
    return std::nullopt;
  };
  // The text is tried unchanged first, so separators are removed only from a text that could not
  // be read as it stands.
  if (auto v = finite(i18n::numbers::parse_decimal(language, typed))) return v;
  // The language's grouping separator: what stands between the 1 and the 000 of a thousand.
  const auto thousand = i18n::numbers::localize(language, "1000", true);
  // Something must stand between the 1 and the zeros. An empty group would match at each position
  // below without advancing, and the loop would not end.
  if (!thousand || thousand->size() <= 4 || !thousand->starts_with('1') ||
      !thousand->ends_with("000"))
    return std::nullopt;
  // Sizes are in bytes: "1.000" has five, which leaves a group of one, and a three-byte space
  // gives seven and a group of three.
  const std::string group = thousand->substr(1, thousand->size() - 4);
  std::string plain;
  plain.reserve(typed.size());
  for (std::size_t i = 0; i < typed.size();) {
    if (typed.substr(i, group.size()) == group) {
      i += group.size();
    } else {
      plain.push_back(typed[i++]);
    }
  }
  return finite(i18n::numbers::parse_decimal(language, plain));
}

}  // namespace tavro::ui::panels::board::point_menu
