// The Move Controls area: the row of steps, the move box, the findings walk and the filter. The
// row only reports; this body carries its requests out after it has drawn.
#include "ui/panels/move_controls/draw.h"

#include "app/findings/findings.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/panels/move_controls/move_controls.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::panels::move_controls {

namespace {
// The node of move `n` on the game's own line (first children from the root).
game::NodeKey main_line_move(const game::Game& g, std::uint32_t n) {
  game::NodeKey at = g.root();
  while (g.node(at).move_number < n) {
    const auto& children = g.node(at).children;
    if (children.empty()) break;
    at = children.front();
  }
  return at;
}
}  // namespace

void move_controls_body(kit::BodyContext& body, move_controls::MainLineEndState& end) {
  const app::core::View& app = body.app;
  const auto& g = app.game();
  body.commands.push(app::findings::RefreshLineFindings{});
  const auto& found = app.modes().findings.line();
  const auto status = review::findings_status(found.line, found.current, found.nodes);

  move_controls::MoveControlsInput in;
  if (status.at) in.finding_at = static_cast<std::uint32_t>(*status.at);
  in.finding_total = static_cast<std::uint32_t>(status.total);
  in.findings_known = found.known;
  in.autoplay = app.modes().autoplay_on;
  in.move_number = g.node(app.current_node()).move_number;
  if (end.document != app.document().id || end.changes != g.change_count()) {
    // The session's reading of the main line, shared with the Summary: no walk of its own.
    const auto& main_line = app.session().main_line_reading().nodes;
    end.last_move_number = main_line.empty() ? 0 : main_line.back().move_number;
    end.document = app.document().id;
    end.changes = g.change_count();
    ++end.walks;
  }
  in.last_move_number = end.last_move_number;
  in.classes = &app.session().config().classes;

  auto filter = app.modes().findings.filter();
  const auto before = filter;
  move_controls::MoveControlsOutput out;

  const float remembered =
      body.ui.memory().copy<float>(move_controls::width_id(body.id)).value_or(0.0F);
  toolkit::set_cursor_screen_pos({body.rect.min.x, body.rect.min.y});
  const unsigned menu = kit::area_menu_id();
  toolkit::push_id("move_controls_body");
  toolkit::begin_child("move_controls_area",
                       {std::max(1.0F, body.rect.width()), std::max(1.0F, body.rect.height())},
                       false,
                       toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar |
                           toolkit::WindowFlags::NoScrollWithMouse);
  // Items centred vertically in the area.
  const float row_height = toolkit::frame_height();
  toolkit::set_cursor_pos_y(std::max(0.0F, (body.rect.height() - row_height) * 0.5F));
  move_controls::move_controls_ui(body.ui, toolkit::content_region_avail().x, remembered, in, out,
                                  filter, body.id, app.keymap().bindings);
  kit::open_area_menu_over(menu);
  toolkit::end_child();
  toolkit::pop_id();
  if (body.preview) return;

  if (!(filter == before)) body.commands.push(app::findings::ApplyFindingsFilter{filter});
  if (out.goto_move)
    body.commands.push(app::session::SelectNode{main_line_move(g, *out.goto_move)});
  if (out.goto_finding) body.commands.push(app::findings::GoToFinding{*out.goto_finding});
  for (auto a : out.actions) body.outcome.actions.push_back(a);
}

}  // namespace tavro::ui::panels::move_controls
