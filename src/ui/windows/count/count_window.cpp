// The Count window: while the Count tool is in hand and the position can be counted, the count's
// result beside the Count button. Its buttons' commands go to the App; closing it puts the tool
// down (the tool before Count comes back).
#include "ui/windows/count/count_window.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/board/count_score.h"
#include "app/board/count_state.h"
#include "app/files/document.h"
#include "i18n/localizer.h"
#include "ui/board_panels/count_rules.h"
#include "ui/board_panels/count_window.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::windows::count {

void draw(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& commands) {
  if (app.modes().active_tool != app::board::Tool::Score) return;
  const auto& game = app.game();
  const auto node = app.current_node();
  const auto& count = app.board().states().count_tool;
  const auto score = app::board::count_score(game, node, count.choice);
  if (!score) return;

  board_panels::StatusFacts facts;
  facts.anchor_set = count.anchor.has_value();
  facts.has_territory = game.has_territory(node);
  facts.counted =
      std::find(count.counted.begin(), count.counted.end(), node) != count.counted.end();
  facts.leaf_or_anchor = !game.first_child(node) || (count.anchor && *count.anchor == node);
  facts.pending = app.session().in_flight_count();
  if (count.last_guess && count.last_guess->node == node) {
    facts.guessed_here = true;
    facts.groups = count.last_guess->groups;
    facts.marks_are_guess =
        board_panels::same_points(game.territory_points(node), count.last_guess->points);
  }

  const game::GameInfo info = game.info();
  board_panels::CountView view;
  view.rules = app::files::rules_label(game.rules());
  view.status = board_panels::status_line(facts);
  view.record_result = info.result;
  view.score = &*score;
  view.game_territory = game.rules().territory_scoring();
  view.hover = count.hover;

  frame::Placement placement;
  if (count.button)
    placement = frame::Placement::at({count.button->max_x + 6.0F, count.button->min_y});
  app::board::CountChoice choice = count.choice;
  bool open = true;
  // 300 by 200 points would cut the buttons off: an embedded window first fits its content's
  // height (a height of 0), a native one is given room for it.
  const toolkit::Vec2 size{300.0F, frame::frame::separate_windows(ui) ? 340.0F : 0.0F};
  const auto actions = frame::aux_window::show(
      ui, "score", board_panels::count_title(*score), size, open, placement,
      [&](toolkit::Context& w) {
        return board_panels::count_window(w, view, choice, app.keymap().bindings);
      },
      false);
  if (choice != count.choice) commands.push(app::board::SetCountChoice{choice});
  if (!open) {
    commands.push(app::board::SelectTool{app::board::Tool::Score});
    return;
  }
  if (actions && !actions->empty()) commands.push(app::layout::ApplyAreaActions{*actions});
}

}  // namespace tavro::ui::windows::count
