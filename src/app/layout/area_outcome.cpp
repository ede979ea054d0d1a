// An area's outcome as the layout room carries it out (the leaf's options, the board look, the
// candidate text, the help page and the queued commands), the Count window's commands on the
// targeted area, and a picture the image dialog answered with.
#include "app/layout/area_outcome.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/layout/image_surface.h"
#include "app/layout/layout.h"
#include "app/settings_form/backgrounds.h"
#include "app/settings_form/candidate_text.h"
#include "docking/panel_kinds.h"

namespace tavro::app::layout {
namespace {
template <class T>
void take(std::optional<T>& mine, std::optional<T>& theirs) {
  if (!mine && theirs) mine = std::move(theirs);
}
}  // namespace

void AreaOutcome::merge(AreaOutcome source) {
  for (auto a : source.actions) actions.push_back(a);
  take(board_background, source.board_background);
  take(background_preview, source.background_preview);
  if (std::holds_alternative<std::monostate>(area_background))
    area_background = std::move(source.area_background);
  take(board_view, source.board_view);
  take(force_view, source.force_view);
  take(chart_view, source.chart_view);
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

bool AreaOutcome::empty() const { return *this == AreaOutcome{}; }

std::string_view stone_theme_name(std::uint8_t value) {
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

bool kinds_differ(const docking::Editor& a, const docking::Editor& b) { return !(a == b); }

docking::Background to_docking_background(const settings::Background& b) {
  docking::Background out;
  out.color = b.color;
  if (b.image) out.image = b.image->file.string();
  out.tile = b.tile;
  out.opacity = b.opacity;
  return out;
}

std::string_view help_page(const docking::Editor& editor) {
  return docking::panel_kind(editor).help_page;
}

namespace {

settings::Background to_settings(const docking::Background& b) {
  settings::Background out;
  out.color = b.color;
  if (b.image) out.image = settings::ImageSource{settings::Path(*b.image)};
  out.tile = b.tile;
  out.opacity = b.opacity;
  return out;
}

// The leaf's own options, each only while the key still names a leaf; a picked image starts from
// the panels' background when the area has none of its own.
void apply_leaf_options(const settings::Background& panel_background, docking::AreaView& leaf,
                        const AreaOutcome& outcome) {
  if (outcome.board_view) leaf.view = *outcome.board_view;
  if (outcome.chart_view) leaf.chart = *outcome.chart_view;
  if (outcome.force_view) leaf.force = *outcome.force_view;
  if (outcome.tree_orientation) leaf.tree_orientation = *outcome.tree_orientation;
  if (outcome.tree_options.good_colors) leaf.tree.good_colors = *outcome.tree_options.good_colors;
  if (outcome.tree_options.mistake_colors)
    leaf.tree.mistake_colors = *outcome.tree_options.mistake_colors;
  if (outcome.moves_options) leaf.moves = *outcome.moves_options;
  if (outcome.candidates_options) leaf.candidates = *outcome.candidates_options;
  if (std::holds_alternative<BackgroundCleared>(outcome.area_background)) {
    leaf.background.reset();
  } else if (const auto* b = std::get_if<docking::Background>(&outcome.area_background)) {
    leaf.background = *b;
  }
  if (outcome.picked_area_image) {
    docking::Background b =
        leaf.background ? *leaf.background : to_docking_background(panel_background);
    b.image = *outcome.picked_area_image;
    leaf.background = std::move(b);
  }
}

// The board look and the board's background in the settings.
void apply_board_look(const Needs& needs, const AreaOutcome& outcome) {
  if (!(outcome.board_theme || outcome.stone_theme || outcome.last_move_mark ||
        outcome.board_background || outcome.picked_board_image))
    return;
  needs.change_settings([&](settings::Settings& s) {
    auto& d = s.display;
    if (outcome.board_theme && !board_theme_name(*outcome.board_theme).empty())
      d.board_theme = std::string(board_theme_name(*outcome.board_theme));
    if (outcome.stone_theme && !stone_theme_name(*outcome.stone_theme).empty())
      d.stone_theme = std::string(stone_theme_name(*outcome.stone_theme));
    if (outcome.last_move_mark && !last_move_mark_name(*outcome.last_move_mark).empty())
      d.last_move_mark = std::string(last_move_mark_name(*outcome.last_move_mark));
    if (outcome.board_background) d.board_background = to_settings(*outcome.board_background);
    if (outcome.picked_board_image)
      d.board_background.image = settings::ImageSource{settings::Path(*outcome.picked_board_image)};
  });
}

}  // namespace

void Layout::apply_area_outcome(const docking::AreaRef& area, AreaOutcome outcome,
                                const Needs& needs) {
  docking::Windows& windows = *windows_;
  // The window first: a pop-out that closed this frame drops the outcome before any tree is
  // touched.
  docking::DockTree* tree = windows.tree_of(area.window);
  if (tree == nullptr) return;
  const docking::AreaView* shown = tree->leaf(area.key);

  if (outcome.open_help) {
    const docking::Editor editor = shown != nullptr ? shown->editor : docking::Editor{};
    // The frame number after the page's message tells a new request from the one already shown.
    states_.area_frame.help_page =
        std::string(help_page(editor)) + "#" + std::to_string(needs.frame);
    needs.show_help();
  }
  if (outcome.chosen_editor && shown != nullptr) {
    auto before = docking::snapshot(windows);
    tree->leaf(area.key)->editor = *outcome.chosen_editor;
    // Choosing the kind already shown leaves the two snapshots equal: no step is recorded.
    record_change(std::move(before));
  }
  if (docking::AreaView* leaf = tree->leaf(area.key))
    apply_leaf_options(needs.settings.display.panel_background, *leaf, outcome);
  apply_board_look(needs, outcome);
  if (outcome.candidate_slot && outcome.candidate_slot->first < settings_form::SLOT_COUNT &&
      outcome.candidate_slot->second < settings_form::FIELD_ORDER.size()) {
    needs.change_settings([&](settings::Settings& s) {
      settings_form::slot(s.analysis.candidate_text, outcome.candidate_slot->first) =
          static_cast<settings::TextField>(outcome.candidate_slot->second);
    });
  }
  if (!outcome.actions.empty()) {
    windows.targeted = area;
    apply_area_actions(std::move(outcome.actions), needs);
  }
}

void Layout::apply_area_actions(std::vector<keymap::Action> actions, const Needs& needs) {
  if (actions.empty()) return;
  const bool undoing = std::ranges::any_of(actions, [](keymap::Action a) {
    return a == keymap::Action::Undo || a == keymap::Action::Redo;
  });
  // Undo acts on a settled document: what is being typed is committed first.
  if (undoing) needs.commit_pending_edits();
  needs.keep_undo_linear();
  for (keymap::Action action : actions) {
    // A mode can be switched off while the engine is not ready, but none switched on.
    if (!needs.engine_allows(action)) continue;
    needs.perform(action);
  }
}

void Layout::store_image(const StoreImage& image, const Needs& needs) {
  if (!settings_form::storable_image(image.chosen)) {
    needs.notices.post(notices::NoticeKind::Warning, notices::message("settings-image-not-utf8"));
    return;
  }
  needs.change_settings([&](settings::Settings& s) {
    image_surface::background(s.display, image.surface).image = settings::ImageSource{image.chosen};
    if (image.chosen.has_parent_path()) s.ui.last_directory = image.chosen.parent_path();
  });
}

}  // namespace tavro::app::layout
