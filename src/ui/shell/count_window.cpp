// The Count window: while the Count tool is in hand and the position can be counted, the count's
// result beside the Count button. Its buttons' commands go to the App; closing it puts the tool
// down (the tool before Count comes back).
#include "ui/board_panels/count_window.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/core/count_score.h"
#include "app/core/count_state.h"
#include "app/core/states.h"
#include "app/files/document.h"
#include "i18n/localizer.h"
#include "ui/board_panels/count_rules.h"
#include "ui/frame/aux_window.h"
#include "ui/shell/passes.h"
#include "ui/toolkit/imm.h"

namespace tavro::shell::passes {

void count_window(FrameScope& scope) {
  app::App& app = scope.app;
  if (app.view().active_tool() != app::Tool::Score) return;
  const auto& game = app.view().game();
  const auto node = app.view().current_node();
  const auto& count = app.view().states().count_tool;
  const auto score = app::count_score(game, node, count.choice);
  if (!score) return;

  count_tool::StatusFacts facts;
  facts.anchor_set = count.anchor.has_value();
  facts.has_territory = game.has_territory(node);
  facts.counted =
      std::find(count.counted.begin(), count.counted.end(), node) != count.counted.end();
  facts.leaf_or_anchor = !game.first_child(node) || (count.anchor && *count.anchor == node);
  facts.pending = app.session().planner().scheduler().in_flight_count();
  if (count.last_guess && count.last_guess->node == node) {
    facts.guessed_here = true;
    facts.groups = count.last_guess->groups;
    facts.marks_are_guess =
        count_tool::same_points(game.territory_points(node), count.last_guess->points);
  }

  const game::GameInfo info = game.info();
  count_tool::CountView view;
  view.rules = files::rules_label(game.rules());
  view.status = count_tool::status_line(facts);
  view.record_result = info.result;
  view.score = &*score;
  view.game_territory = game.rules().territory_scoring();

  Placement placement;
  if (count.button) placement = Placement::at({count.button->max_x + 6.0F, count.button->min_y});
  app::CountChoice choice = count.choice;
  bool open = true;
  // 300 by 200 points would cut the buttons off: an embedded window first fits its content's
  // height (a height of 0), a native one is given room for it.
  const gui::Vec2 size{300.0F, frame::separate_windows(scope.ui) ? 340.0F : 0.0F};
  const auto actions = aux_window::show(
      scope.ui, "score", count_tool::count_title(*score), size, open, placement,
      [&](gui::Context& ui) {
        return count_tool::count_window(ui, view, choice, app.view().keymap().bindings);
      },
      false);
  if (choice != count.choice) app.states_mut().count_tool.choice = choice;
  if (!open) {
    app.run_command(app::command::SelectTool{app::Tool::Score});
    return;
  }
  if (actions && !actions->empty()) app.apply_area_actions(*actions);
}

}  // namespace tavro::shell::passes
