/*
 * Combines what several sources ask of one area into a single outcome, and maps stored theme and
 * mark numbers to their names. On a merge the value already held wins, actions are appended in
 * order and the yes-or-no requests are joined, so the order of merges decides conflicts.
 */
#include "ui/dock/area_outcome.h"

#include <array>
#include <string_view>

namespace tavro::dock_view {
namespace {
// Fills a gap only: 1 merged with 2 stays 1, while nothing merged with 2 becomes 2.
template <class T>
void take(std::optional<T>& mine, std::optional<T>& theirs) {
  if (!mine && theirs) mine = std::move(theirs);
}
}  // namespace

void AreaOutcome::merge(AreaOutcome source) {
  for (auto a : source.actions) actions.push_back(a);
  take(board_background, source.board_background);
  take(background_preview, source.background_preview);
  // A variant, not an optional: monostate stands for no request, so it needs its own test for the
  // same rule.
  if (std::holds_alternative<std::monostate>(area_background))
    area_background = std::move(source.area_background);
  take(board_view, source.board_view);
  take(force_view, source.force_view);
  take(chart_view, source.chart_view);
  // Merged one by one, so the good colours may come from one outcome and the mistake colours from
  // another.
  take(tree_options.good_colors, source.tree_options.good_colors);
  take(tree_options.mistake_colors, source.tree_options.mistake_colors);
  take(candidates_options, source.candidates_options);
  take(moves_options, source.moves_options);
  take(tree_orientation, source.tree_orientation);
  take(stone_theme, source.stone_theme);
  take(last_move_mark, source.last_move_mark);
  take(board_theme, source.board_theme);
  take(chosen_editor, source.chosen_editor);
  take(hovered_editor, source.hovered_editor);
  pick_area_background_image |= source.pick_area_background_image;
  pick_board_image |= source.pick_board_image;
  open_help |= source.open_help;
  take(picked_area_image, source.picked_area_image);
  take(picked_board_image, source.picked_board_image);
  take(candidate_slot, source.candidate_slot);
}

// Compares with a default outcome, so a field whose default is not its idle state would make a
// fresh outcome count as empty all the same.
bool AreaOutcome::empty() const { return *this == AreaOutcome{}; }

std::string_view stone_theme_name(std::uint8_t value) {
  // The position is the stored number, so reordering the names changes what existing numbers mean.
  // Numbers from 4 up give an empty name.
  static constexpr std::array<std::string_view, 4> names{"flat", "worn", "glossy", "night"};
  return value < names.size() ? names[value] : std::string_view{};
}

std::string_view last_move_mark_name(std::uint8_t value) {
  static constexpr std::array<std::string_view, 4> names{"ring", "corner_flag", "number", "none"};
  return value < names.size() ? names[value] : std::string_view{};
}

std::string_view board_theme_name(std::uint8_t value) {
  static constexpr std::array<std::string_view, 6> names{"kaya",  "light_wood", "walnut",
                                                         "slate", "paper",      "night"};
  return value < names.size() ? names[value] : std::string_view{};
}

// Compares the whole editors through their equality, not just a kind tag.
bool kinds_differ(const docking::Editor& a, const docking::Editor& b) { return !(a == b); }

}  // namespace tavro::dock_view
