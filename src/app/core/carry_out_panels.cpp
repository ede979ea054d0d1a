// The commands of the area panels, the board areas and the dock, carried out on the App.
#include <utility>

#include "app/core/area_outcome.h"
#include "app/core/board_input.h"
#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/image_surface.h"
#include "app/core/states.h"
#include "app/core/tree_cache.h"
#include "app/settings_form/backgrounds.h"

namespace tavro::app::core {

// ---- the board's pointer ----
template <>
void carry_out(Core& app, const command::BoardClick& c) {
  board_input::click(app, c.geometry, c.at, c.modifiers, c.held, c.double_click);
}
template <>
void carry_out(Core& app, const command::BoardDrag& c) {
  board_input::drag(app, c.geometry, c.event, c.held, c.text_at_press);
}
template <>
void carry_out(Core& app, const command::BoardSecondaryClick& c) {
  board_input::secondary_click(app, c.geometry, c.at);
}
template <>
void carry_out(Core& app, const command::EndUnseenBoardDrag& /*c*/) {
  board_input::drop_unseen_drag(app);
}

// ---- the board areas ----
template <>
void carry_out(Core& app, const command::SetKeyBoard& c) {
  app.states_mut().board.board_area.key_area = c.area;
}
template <>
void carry_out(Core& app, const command::UpdateTextBox& c) {
  app.states_mut().board.text_box.box = c.box;
}

// ---- the tool shelf ----
template <>
void carry_out(Core& app, const command::SetLabelText& c) {
  LabelToolText& t = app.states_mut().board.label_tool_text;
  t.next = c.text;
  t.shown = c.text;
}
template <>
void carry_out(Core& app, const command::SetCountButton& c) {
  app.states_mut().board.count_tool.button = c.box;
}
template <>
void carry_out(Core& app, const command::SetCountHover& c) {
  app.states_mut().board.count_tool.hover = c.text;
}
template <>
void carry_out(Core& app, const command::QueueRegionTransform& c) {
  app.states_mut().board.board_input.region_ops.push_back({c.transform, std::nullopt});
}
template <>
void carry_out(Core& app, const command::SetDrawColor& c) {
  app.states_mut().board.draw_color.color = c.color;
}

// ---- the panels' forms and the caches they read ----
template <>
void carry_out(Core& app, const command::SetCommentBoxes& c) {
  CommentEditorState& e = app.states_mut().panels.comment_editor;
  e.name = c.name;
  e.comment = c.comment;
  e.title_focused = c.title_focused;
  e.note_focused = c.note_focused;
}
template <>
void carry_out(Core& app, const command::FollowPropsNode& c) {
  PropsPanelState& s = app.states_mut().panels.props_panel;
  node_props::clear(s);
  s.node = c.node;
}
template <>
void carry_out(Core& app, const command::SetPropsPanel& c) {
  app.states_mut().panels.props_panel = c.state;
}
template <>
void carry_out(Core& app, const command::RefreshTreeLayout& /*c*/) {
  (void)tree_layout(app);
}
template <>
void carry_out(Core& app, const command::RefreshLineFindings& /*c*/) {
  (void)app.findings_.refresh(app.session(), app.document());
}

// ---- the dock ----
template <>
void carry_out(Core& app, const command::ApplyAreaOutcome& c) {
  apply_area_outcome(app, c.area, c.outcome);
}
template <>
void carry_out(Core& app, const command::StoreImage& c) {
  if (!settings_form::storable_image(c.chosen)) {
    app.post_notice(notices::NoticeKind::Warning, notices::message("settings-image-not-utf8"));
    return;
  }
  app.change_settings([&](settings::Settings& s) {
    image_surface::background(s.display, c.surface).image = settings::ImageSource{c.chosen};
    if (c.chosen.has_parent_path()) s.ui.last_directory = c.chosen.parent_path();
  });
}

}  // namespace tavro::app::core
