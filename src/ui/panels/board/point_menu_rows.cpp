/*
 * Draws the board-specific rows of the right-click menu and turns what the user picks into
 * commands. Results leave by three ways: the returned choice, which carry_out turns into a
 * command; settings commands pushed while the sliders are drawn; and the area outcome for the
 * numbering. Slider positions are worked out afresh from the stored values in each call, so no
 * slider state is held here.
 */
#include "ui/panels/board/point_menu_rows.h"

#include <string>

#include "app/board/board_state.h"
#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "ui/board_area/marked_candidates.h"
#include "ui/panels/board/draw.h"
#include "ui/panels/board/point_menu.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/toolkit/format_literal.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::panels::board {

namespace {

// One slider row: the slider, then its label with the tooltip. True when the stop changed.
bool slider_row(toolkit::Context& ui, const char* id, std::string_view label, int& stop, int first,
                int last, const std::string& shown) {
  toolkit::set_next_item_width(140.0F * ui.zoom());
  // The shown text goes in as the slider's format string, so a percent sign in it has to pass
  // through format_literal first or it would be read as a conversion.
  const std::string format = toolkit::format_literal(shown);
  const bool changed = toolkit::slider_int(id, &stop, first, last, format.c_str(),
                                           toolkit::SliderFlags::AlwaysClamp);
  const std::string tooltip = std::string(label) + ".tooltip";
  // The hover test refers to the item drawn last, so it is asked once after the slider and again
  // after the label to give both the same tooltip.
  if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", i18n::tr(tooltip).c_str());
  toolkit::same_line();
  toolkit::text_unformatted(i18n::tr(label).c_str());
  if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", i18n::tr(tooltip).c_str());
  return changed;
}

std::string vertex_text(const game::Game& game, std::uint32_t x, std::uint32_t y) {
  return i18n::coordinates::vertex_name(i18n::coordinates::label_script(), x, y, game.height());
}

}  // namespace

PointMenuChoice point_menu_rows(toolkit::Context& ui, const app::core::View& app,
                                app::core::CommandSink& commands, const docking::AreaView& view,
                                app::layout::AreaOutcome& outcome) {
  PointMenuChoice choice;
  const game::Game& game = app.game();
  const game::NodeKey node = app.current_node();
  const app::board::BoardPointRecord at = app.board().states().board_area.right_click_point;

  // The candidate this board marks on the point, from the list its markers are drawn from.
  const board_area::BoardCandidate* candidate = nullptr;
  // Declared outside the block below because `candidate` points into this list until its line is
  // copied into the choice.
  std::vector<board_area::BoardCandidate> candidates;
  if (at.on_board) {
    candidates = board_area::candidates_for_node(app, node, view.view);
    for (const auto& c : candidates) {
      // A pass is ruled out before the coordinates are compared, as it has no point on the board.
      if (!c.move.is_pass() && c.move.x == at.point.x && c.move.y == at.point.y) {
        candidate = &c;
        break;
      }
    }
  }
  if (candidate != nullptr) {
    const std::string vertex = vertex_text(game, candidate->move.x, candidate->move.y);
    const std::string text =
        i18n::tr("board-menu-add-variation-of", {{"is_pass", "no"}, {"vertex", vertex}});
    // The line is copied into the choice, since the list it comes from ends with this function.
    if (toolkit::menu_item(text.c_str())) choice = AddVariation{candidate->line};
  } else {
    toolkit::begin_disabled();
    toolkit::menu_item(i18n::tr("board-menu-add-variation").c_str());
    toolkit::end_disabled();
    // A disabled item does not normally report hovering; the flag lets the tooltip appear on the
    // greyed row.
    if (toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled))
      toolkit::set_tooltip("%s", i18n::tr("board-menu-add-variation.tooltip").c_str());
  }
  if (at.on_board) {
    // The row is left out altogether when no move accounts for the stone, such as on an empty
    // point.
    if (const auto placed = point_menu::placing_node(game, node, at.point)) {
      const std::string number = std::to_string(game.node(*placed).move_number);
      const std::string vertex = vertex_text(game, at.point.x, at.point.y);
      const std::string text =
          i18n::tr("board-menu-go-to-move", {{"move", number}, {"vertex", vertex}});
      if (toolkit::menu_item(text.c_str())) choice = *placed;
    }
  }
  toolkit::separator();
  kit::candidate_text_rows(ui, app.settings().analysis.candidate_text, outcome);

  const settings::DisplaySection& d = app.settings().display;
  // A stored 50 gives stop 21 with the text "50". Nothing is pushed until the slider reports a
  // change, so opening the menu leaves the 50 in place.
  int count = point_menu::count_stop(d.candidate_count);
  if (slider_row(ui, "##candidate_count", "board-menu-candidate-count", count, 1,
                 point_menu::COUNT_LAST, point_menu::count_text(count, d.candidate_count))) {
    // The command replaces the settings as a whole, so a full copy is taken and one field is
    // changed in it.
    settings::Settings s = app.settings();
    s.display.candidate_count = point_menu::count_of_stop(count);
    commands.push(app::preferences::ReplaceSettings{std::move(s)});
  }
  int threshold = point_menu::threshold_stop(d.candidate_threshold);
  // The text argument is built before the slider runs and therefore belongs to the stop the slider
  // had at the start of the call, not to the one it may be dragged to.
  if (slider_row(ui, "##threshold", "board-menu-candidate-threshold", threshold, 0,
                 point_menu::THRESHOLD_LAST,
                 point_menu::threshold_text(threshold, d.candidate_threshold))) {
    settings::Settings s = app.settings();
    s.display.candidate_threshold = point_menu::threshold_of_stop(threshold);
    commands.push(app::preferences::ReplaceSettings{std::move(s)});
  }
  int visits = point_menu::visits_stop(d.candidate_min_visits);
  if (slider_row(ui, "##min_visits", "board-menu-candidate-min-visits", visits, 0,
                 point_menu::VISITS_LAST,
                 point_menu::visits_text(visits, d.candidate_min_visits))) {
    settings::Settings s = app.settings();
    // No reverse mapping is needed: stops 0 to 20 are the stored percentages.
    s.display.candidate_min_visits = static_cast<std::uint32_t>(visits);
    commands.push(app::preferences::ReplaceSettings{std::move(s)});
  }
  // Starts from a view already placed in the outcome, if there is one, so that changes made to it
  // earlier are kept rather than overwritten by the area's old view.
  const docking::BoardView& working = outcome.board_view ? *outcome.board_view : view.view;
  int numbers = point_menu::numbers_stop(working);
  if (slider_row(ui, "##numbers", "board-menu-numbers", numbers, 0, point_menu::NUMBERS_LAST,
                 point_menu::numbers_text(numbers, working))) {
    // `working` may refer to the very object assigned here; with_numbers_stop takes its view by
    // value, so the result is complete before the old one is replaced.
    outcome.board_view = point_menu::with_numbers_stop(working, numbers);
  }
  toolkit::separator();
  return choice;
}

// The rows are drawn while the arguments are evaluated. The sliders push to `call.commands` during
// that drawing, whereas the returned choice goes to `call.after_menu`.
void board_menu_rows(kit::MenuCall& call) {
  // A chosen row is carried out once the whole menu is drawn.
  carry_out(call.app, call.after_menu,
            point_menu_rows(call.ui, call.app, call.commands, call.view, call.outcome));
}

void carry_out(const app::core::View& app, app::core::CommandSink& commands,
               const PointMenuChoice& choice) {
  // An empty choice matches neither branch and pushes nothing. The variation is attached to the
  // node that is current when this runs; the choice itself carries just the line.
  if (const auto* key = std::get_if<game::NodeKey>(&choice)) {
    commands.push(app::session::SelectNode{*key});
  } else if (const auto* add = std::get_if<AddVariation>(&choice)) {
    commands.push(app::session::AddLineAsVariation{app.current_node(), add->line});
  }
}

}  // namespace tavro::ui::panels::board
