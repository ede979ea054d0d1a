#include "ui/dock/area_apply.h"

#include "app/core/area_state.h"
#include "app/core/states.h"
#include "app/settings_form/candidate_text.h"
#include "ui/dock/image_dialog.h"

namespace tavro::dock_view {
namespace {
using app::AreaFrameState;

settings::Background to_settings(const docking::Background& b) {
  settings::Background out;
  out.color = b.color;
  if (b.image) out.image = settings::ImageSource{settings::Path(*b.image)};
  out.tile = b.tile;
  out.opacity = b.opacity;
  return out;
}

}  // namespace

docking::Background to_docking_background(const settings::Background& b) {
  docking::Background out;
  out.color = b.color;
  if (b.image) out.image = b.image->file.string();
  out.tile = b.tile;
  out.opacity = b.opacity;
  return out;
}

std::string_view help_page(const docking::Editor& editor) {
  using K = docking::EditorKind;
  switch (editor.kind) {
    case K::board:
      return "help-title-panel-board";
    case K::moves:
      return "help-title-panel-moves";
    case K::candidates:
      return "help-title-panel-candidates";
    case K::comment:
      return "help-title-panel-comment";
    case K::tree:
      return "help-title-panel-tree";
    case K::chart:
      return "help-title-panel-chart";
    case K::graph:
      return "help-title-panel-graph";
    case K::tools:
      return "help-title-panel-tools";
    case K::summary:
      return "help-title-panel-summary";
    case K::properties:
      return "help-title-panel-properties";
    case K::game_info:
      return "help-title-panel-game-info";
    case K::engine_stats:
      return "help-title-panel-engine-stats";
    case K::move_controls:
      return "help-title-panel-move-controls";
    case K::players:
      return "help-title-panel-players";
    case K::coach:
    case K::blank:
      break;
  }
  return "help-title-areas";
}

void apply_area_outcome(app::App& app, ImageDialogState& images, const docking::AreaRef& area,
                        AreaOutcome outcome) {
  docking::Windows& windows = app.windows();
  // The window first: a pop-out that closed this frame drops the outcome before any tree is
  // touched.
  docking::DockTree* tree = windows.tree_of(area.window);
  if (tree == nullptr) return;
  const docking::AreaView* shown = tree->leaf(area.key);

  if (outcome.open_help) {
    const docking::Editor editor = shown != nullptr ? shown->editor : docking::Editor{};
    app.states_mut().area_frame.help_page = std::string(help_page(editor));
    if (!app.view().window_open(app::WindowId::Help)) app.perform(keymap::Action::ShowHelp);
  }
  if (outcome.chosen_editor && shown != nullptr) {
    auto before = docking::snapshot(windows);
    tree->leaf(area.key)->editor = *outcome.chosen_editor;
    // Choosing the kind already shown leaves the two snapshots equal: no step is recorded.
    app.record_layout_change(std::move(before));
  }
  // Each leaf option only while the key still names a leaf.
  if (docking::AreaView* leaf = tree->leaf(area.key)) {
    if (outcome.board_view) leaf->view = *outcome.board_view;
    if (outcome.chart_view) leaf->chart = *outcome.chart_view;
    if (outcome.force_view) leaf->force = *outcome.force_view;
    if (outcome.tree_orientation) leaf->tree_orientation = *outcome.tree_orientation;
    if (outcome.tree_options.good_colors)
      leaf->tree.good_colors = *outcome.tree_options.good_colors;
    if (outcome.tree_options.mistake_colors)
      leaf->tree.mistake_colors = *outcome.tree_options.mistake_colors;
    if (outcome.moves_options) leaf->moves = *outcome.moves_options;
    if (outcome.candidates_options) leaf->candidates = *outcome.candidates_options;
    if (std::holds_alternative<BackgroundCleared>(outcome.area_background)) {
      leaf->background.reset();
    } else if (auto* b = std::get_if<docking::Background>(&outcome.area_background)) {
      leaf->background = *b;
    }
    if (outcome.picked_area_image) {
      docking::Background b =
          leaf->background ? *leaf->background
                           : to_docking_background(app.view().settings().display.panel_background);
      b.image = *outcome.picked_area_image;
      leaf->background = std::move(b);
    }
  }
  if (outcome.board_theme || outcome.stone_theme || outcome.last_move_mark ||
      outcome.board_background || outcome.picked_board_image) {
    app.change_settings([&](settings::Settings& s) {
      auto& d = s.display;
      if (outcome.board_theme && !board_theme_name(*outcome.board_theme).empty())
        d.board_theme = std::string(board_theme_name(*outcome.board_theme));
      if (outcome.stone_theme && !stone_theme_name(*outcome.stone_theme).empty())
        d.stone_theme = std::string(stone_theme_name(*outcome.stone_theme));
      if (outcome.last_move_mark && !last_move_mark_name(*outcome.last_move_mark).empty())
        d.last_move_mark = std::string(last_move_mark_name(*outcome.last_move_mark));
      if (outcome.board_background) d.board_background = to_settings(*outcome.board_background);
      if (outcome.picked_board_image)
        d.board_background.image =
            settings::ImageSource{settings::Path(*outcome.picked_board_image)};
    });
  }
  if (outcome.pick_board_image)
    ask_image(app, images, settings_window::theme_preview::Surface::Board,
              "settings-background-pick-board-image");
  if (outcome.candidate_slot && outcome.candidate_slot->first < settings_window::SLOT_COUNT &&
      outcome.candidate_slot->second < settings_window::FIELD_ORDER.size()) {
    app.change_settings([&](settings::Settings& s) {
      settings_window::slot(s.analysis.candidate_text, outcome.candidate_slot->first) =
          static_cast<settings::TextField>(outcome.candidate_slot->second);
    });
  }
  if (outcome.background_preview) {
    {
      AreaFrameState& s = app.states_mut().area_frame;
      s.background_preview = std::pair{area, *outcome.background_preview};
      s.background_preview_set = true;
    }
  }
  if (outcome.hovered_editor) {
    {
      AreaFrameState& s = app.states_mut().area_frame;
      if (!(s.editor_preview && s.editor_preview->first == area &&
            !kinds_differ(s.editor_preview->second, *outcome.hovered_editor)))
        s.editor_preview = std::pair{area, *outcome.hovered_editor};
      s.editor_preview_set = true;
    }
  }
  if (!outcome.actions.empty()) {
    windows.targeted = area;
    app.apply_area_actions(std::move(outcome.actions));
  }
}

void begin_areas_frame(app::App& app) { app.states_mut().area_frame.kinds_drawn.reset(); }

bool first_of_kind(app::App& app, docking::EditorKind kind) {
  bool first = false;
  {
    AreaFrameState& s = app.states_mut().area_frame;
    const auto i = static_cast<std::size_t>(kind);
    first = !s.kinds_drawn.test(i);
    s.kinds_drawn.set(i);
  }
  return first;
}

void end_areas_frame(app::App& app) {
  {
    AreaFrameState& s = app.states_mut().area_frame;
    if (!s.background_preview_set) s.background_preview.reset();
    if (!s.editor_preview_set) s.editor_preview.reset();
    s.background_preview_set = false;
    s.editor_preview_set = false;
  }
}

std::optional<float> flash_strength(app::App& app, std::chrono::steady_clock::time_point now) {
  const auto& flash = app.view().states().area_frame.flash;
  if (!flash) return std::nullopt;
  const std::chrono::duration<float> since = now - flash->start;
  const float t = since.count() / std::chrono::duration<float>(app::PANEL_FLASH_TIME).count();
  if (t >= 1.0F) {
    app.states_mut().area_frame.flash.reset();
    return std::nullopt;
  }
  return 1.0F - std::max(t, 0.0F);
}

}  // namespace tavro::dock_view
