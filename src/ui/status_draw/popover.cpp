// The engine status popover's content: the state line, the message with the engine's output and
// its buttons, the engine summary, the training row and the Configure link.
#include <algorithm>
#include <string>

#include "i18n/localizer.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::status_draw {

namespace {
// Builds the popover from top to bottom and returns the action chosen in this frame, or none.
// popover_body owns the choice: the banner's buttons write to it by reference, while the training
// row and the Configure link set it from their own clicks. Drawing carries nothing out, so the
// caller must act on the returned value. Style, font and wrap pushes are matched by pops within
// the same function, which keeps them from reaching later widgets.
void coloured_text(toolkit::Color c, const std::string& text) {
  const auto v = toolkit::to_imgui_vec(c);
  toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::Vec4(v[0], v[1], v[2], v[3]));
  toolkit::text_wrapped("%s", text.c_str());
  toolkit::pop_style_color();
}

// A link: hyperlink-coloured text that acts as a button.
bool link(toolkit::Context& ui, const std::string& text) {
  const auto v = toolkit::to_imgui_vec(toolkit::theme_colors(ui).hyperlink);
  toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::Vec4(v[0], v[1], v[2], v[3]));
  // The explicit size limits the clickable area to the text; with a zero width a Dear ImGui
  // selectable would stretch across the line.
  const bool clicked = toolkit::selectable(text.c_str(), false, toolkit::SelectableFlags::None,
                                           toolkit::calc_text_size(text.c_str()));
  toolkit::pop_style_color();
  toolkit::record_last_item(ui, toolkit::Role::Button, text, true, true);
  return clicked;
}
}  // namespace

void detail_lines(toolkit::Context& ui, const status::EngineBanner& banner) {
  toolkit::push_font(ui.font(toolkit::FontRole::Mono));
  for (const auto& line : banner.detail) {
    // Unchanged, bounded to what one label can show.
    const std::size_t shown = std::min<std::size_t>(line.size(), 4096);
    // The end pointer cuts the line without a copy: of 5000 bytes the first 4096 are drawn.
    toolkit::text_unformatted(line.data(), line.data() + shown);
  }
  toolkit::pop_font();
}

// Writes `choice` only on a click, so without one the caller's value stays as it was.
void action_buttons(toolkit::Context& ui, const status::EngineBanner& banner,
                    std::optional<app::engine_room::StatusAction>& choice) {
  const float right = toolkit::content_region_max().x;
  for (std::size_t i = 0; i < banner.actions.size(); ++i) {
    const std::string label = status::action_label(banner.actions[i]);
    if (i > 0) {
      // Left to right, onto a further line when the next button does not fit.
      const float width =
          toolkit::calc_text_size(label.c_str()).x + 2 * toolkit::style().frame_padding().x;
      // The cursor must first move beside the previous button to show where this one would start.
      // With a right edge of 320, a start at 250 and a width of 90 would end at 340, so the button
      // goes onto a new line.
      toolkit::same_line();
      if (toolkit::cursor_pos_x() + width > right) toolkit::new_line();
    }
    if (toolkit::button(ui, label)) choice = banner.actions[i];
  }
}

void summary_grid(toolkit::Context& ui,
                  const std::vector<app::analysis::engine_stats::StatsRow>& rows) {
  const auto accent = toolkit::theme_chrome(ui).accent;
  toolkit::push_style_var(toolkit::StyleVar::CellPadding,
                          toolkit::Vec2(5.0F * ui.zoom(), 1.5F * ui.zoom()));
  // end_table may only follow a begin_table that returned true, while the style pop below must run
  // either way.
  if (toolkit::begin_table("engine_status_summary", 3, toolkit::TableFlags::SizingFixedFit)) {
    for (const auto& row : rows) sparkline(ui, row, accent);
    toolkit::end_table();
  }
  toolkit::pop_style_var();
}

std::optional<app::engine_room::StatusAction> popover_body(
    toolkit::Context& ui, const status::EngineIndicator& indicator,
    const std::optional<status::EngineBanner>& banner,
    const std::vector<app::analysis::engine_stats::StatsRow>* summary,
    std::optional<std::uint8_t> training) {
  const float z = ui.zoom();
  std::optional<app::engine_room::StatusAction> choice;
  // The wrap position is counted from the window's left side, so the cursor's position is added to
  // the popover's width.
  toolkit::push_text_wrap_pos(toolkit::cursor_pos_x() + POPOVER_WIDTH * z);
  coloured_text(tone_color(ui, indicator.tone), status::line_of(indicator));
  toolkit::record_last_item(ui, toolkit::Role::Label, line_of(indicator), false, true);
  if (banner) {
    toolkit::dummy(toolkit::Vec2(0, 4 * z));
    toolkit::text_wrapped("%s", banner->message.c_str());
    toolkit::record_last_item(ui, toolkit::Role::Label, banner->message, false, true);
    if (!banner->detail.empty()) {
      // Dear ImGui takes the identity from "###" onwards, so a translated title doesn't affect
      // whether the header is open. The line count is part of it: going from 3 lines to 4 makes a
      // new header with its own open state.
      const std::string header = i18n::tr("wizard-banner-detail") + "###engine_status_detail" +
                                 std::to_string(banner->detail.size());
      if (toolkit::collapsing_header(header.c_str())) detail_lines(ui, *banner);
    }
    if (!banner->actions.empty()) action_buttons(ui, *banner, choice);
  }
  if (summary != nullptr) {
    toolkit::dummy(toolkit::Vec2(0, 4 * z));
    summary_grid(ui, *summary);
  }
  toolkit::separator();
  if (training) {
    // The value 2 offers the set-up link instead of a checkbox; 1 draws the box ticked, and other
    // values draw it clear. With no value the row is left out.
    if (*training == 2) {
      if (link(ui, i18n::tr("training-set-up")))
        choice = app::engine_room::StatusAction::SetUpTraining;
    } else {
      bool on = *training == 1;
      // The checkbox changes the local `on` when clicked, so the action names the state the user
      // wants: a click on a clear box gives TrainingOn.
      if (toolkit::checkbox(ui, i18n::tr("training-toggle"), on))
        choice = on ? app::engine_room::StatusAction::TrainingOn
                    : app::engine_room::StatusAction::TrainingOff;
      if (toolkit::is_item_hovered())
        toolkit::set_tooltip("%s", i18n::tr("training-toggle.tooltip").c_str());
    }
  }
  if (link(ui, i18n::tr("wizard-indicator-configure")))
    choice = app::engine_room::StatusAction::Configure;
  toolkit::pop_text_wrap_pos();
  return choice;
}

}  // namespace tavro::ui::status_draw
