// The Tools area: the tool shelf. Its buttons come back as commands for the area's outcome; a
// transform is queued for the board, the label box writes the Label tool's text.
#include "ui/panels/tools/draw.h"

#include <vector>

#include "app/board/board_tools.h"
#include "app/board/count_state.h"
#include "app/board/draw_drag_steps.h"
#include "app/board/input_state.h"
#include "app/board/label_text.h"
#include "app/board/tool_hand.h"
#include "ui/panels/tools/rules.h"
#include "ui/panels/tools/shelf.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::panels::tools {
namespace {

// The command that takes up a tool (the tool commands follow the tools' order).
keymap::Action tool_action(app::board::Tool tool) {
  return static_cast<keymap::Action>(static_cast<int>(keymap::Action::ToolPlay) +
                                     static_cast<int>(tool));
}

}  // namespace

void tools_body(kit::BodyContext& body) {
  const app::core::View& app = body.app;
  tools::ShelfInput in;
  in.in_hand = app.modes().active_tool.value_or(app::board::Tool::Play);
  in.interaction = app.modes().interaction;
  in.sequence = app.settings().display.label_sequence;
  in.bindings = app.keymap().bindings;
  in.region_drawn = app.board().states().board_input.region_drawn;
  std::string label = app.board().states().label_tool_text.next;
  std::vector<game::Rgb> palette, recent;
  for (const auto& c : settings::drawing_palette(app.settings().display))
    palette.push_back({c.r, c.g, c.b});
  for (const auto& text : app.settings().display.recent_drawing_colors)
    if (const auto c = settings::parse_hex_color(text)) recent.push_back({c->r, c->g, c->b});
  in.palette = palette;
  in.recent = recent;
  in.color = app::board::draw_drag::color_in_force(app.board().states(), app.settings());

  // The shelf scrolls when the area is shorter than it.
  toolkit::set_cursor_screen_pos({body.rect.min.x, body.rect.min.y});
  toolkit::push_id("tools_body");
  toolkit::push_style_var(toolkit::StyleVar::WindowPadding, {4.0F, 0.0F});
  toolkit::begin_child(
      "##shelf_scroll", {body.rect.width(), body.rect.height()}, false,
      toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::AlwaysUseWindowPadding);
  toolkit::pop_style_var();
  const auto out =
      tools::shelf_body(body.ui, in, label, tools::column_count(body.rect.width() - 4.0F));
  toolkit::end_child();
  toolkit::pop_id();
  if (body.preview) return;

  if (out.label_edited) body.commands.push(app::board::SetLabelText{label});
  if (!body.area.window.popout_id && out.count_button) {
    body.commands.push(app::board::SetCountButton{
        app::board::CountToolState::Box{out.count_button->min.x, out.count_button->min.y,
                                        out.count_button->max.x, out.count_button->max.y}});
  }
  if (out.transform) body.commands.push(app::board::QueueRegionTransform{*out.transform});
  for (auto a : out.actions) body.outcome.actions.push_back(a);
  // The colour lists and the label sequence are settings: the lists as "#rrggbb" texts, only
  // when they changed (an entry the settings hold but cannot read stays until then).
  if (out.palette || out.recent || out.sequence) {
    settings::Settings next = app.settings();
    auto texts = [](const std::vector<game::Rgb>& list) {
      std::vector<std::string> t;
      t.reserve(list.size());
      for (const auto c : list) t.push_back(tools::hex_text(c));
      return t;
    };
    if (out.palette) next.display.drawing_colors = texts(*out.palette);
    if (out.recent) next.display.recent_drawing_colors = texts(*out.recent);
    if (out.sequence) next.display.label_sequence = *out.sequence;
    body.commands.push(app::preferences::ReplaceSettings{std::move(next)});
  }
  // Another sequence starts the Label tool on its first label, in hand.
  if (out.sequence) {
    body.commands.push(app::board::SetLabelText{std::string(settings::first_label(*out.sequence))});
    if (in.in_hand != app::board::Tool::Label)
      body.outcome.actions.push_back(tool_action(app::board::Tool::Label));
  }
  if (out.color) {
    // A colour chosen with another tool in hand takes up the drawing tool last held.
    body.commands.push(app::board::SetDrawColor{*out.color});
    if (!app::board::board_tools::is_drawing_tool(in.in_hand))
      body.outcome.actions.push_back(tool_action(app.board().states().tool_hand.last_drawing));
  }
}

}  // namespace tavro::ui::panels::tools
