// The engine status popover's content: the state line, the message with the engine's output and
// its buttons, the engine summary, the training row and the Configure link.
#include <algorithm>
#include <string>

#include "i18n/localizer.h"
#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::status::draw {

namespace {
// Builds the popover from top to bottom in one pass and gives back the StatusAction clicked in
// that frame, or none. popover_body draws the sections and lends its `choice` to action_buttons,
// which writes it only on a click; nothing is carried out here. The pushes of colour, font,
// padding and wrap position must stay paired with their pops, or the setting would spill into
// whatever is drawn next.
void coloured_text(gui::Color c, const std::string& text) {
  const auto v = gui::to_imgui_vec(c);
  gui::push_style_color(gui::StyleColor::Text, gui::Vec4(v[0], v[1], v[2], v[3]));
  gui::text_wrapped("%s", text.c_str());
  gui::pop_style_color();
}

// A link: hyperlink-coloured text that acts as a button.
bool link(gui::Context& ui, const std::string& text) {
  const auto v = gui::to_imgui_vec(gui::theme_colors(ui).hyperlink);
  gui::push_style_color(gui::StyleColor::Text, gui::Vec4(v[0], v[1], v[2], v[3]));
  // The explicit size keeps the clickable area to the words themselves; a selectable without one
  // stretches across the rest of the row.
  const bool clicked = gui::selectable(text.c_str(), false, gui::SelectableFlags::None,
                                       gui::calc_text_size(text.c_str()));
  gui::pop_style_color();
  gui::record_last_item(ui, gui::Role::Button, text, true, true);
  return clicked;
}
}  // namespace

void detail_lines(gui::Context& ui, const EngineBanner& banner) {
  gui::push_font(ui.font(gui::FontRole::Mono));
  for (const auto& line : banner.detail) {
    // Unchanged, bounded to what one label can show.
    const std::size_t shown = std::min<std::size_t>(line.size(), 4096);
    // Passed as a pointer range, so a percent sign in the engine's output is not read as a format.
    gui::text_unformatted(line.data(), line.data() + shown);
  }
  gui::pop_font();
}

void action_buttons(gui::Context& ui, const EngineBanner& banner,
                    std::optional<StatusAction>& choice) {
  const float right = gui::content_region_max().x;
  for (std::size_t i = 0; i < banner.actions.size(); ++i) {
    const std::string label = action_label(banner.actions[i]);
    if (i > 0) {
      // Left to right, onto a further line when the next button does not fit.
      const float width = gui::calc_text_size(label.c_str()).x + 2 * gui::style().frame_padding().x;
      // The cursor now stands where the button would start. At 210 with a width of 100 and a right
      // edge of 300 it would end at 310, so new_line drops it to the next line.
      gui::same_line();
      if (gui::cursor_pos_x() + width > right) gui::new_line();
    }
    if (gui::button(ui, label)) choice = banner.actions[i];
  }
}

void summary_grid(gui::Context& ui, const std::vector<analysis::engine_stats::StatsRow>& rows) {
  const auto accent = gui::theme_chrome(ui).accent;
  gui::push_style_var(gui::StyleVar::CellPadding, gui::Vec2(5.0F * ui.zoom(), 1.5F * ui.zoom()));
  if (gui::begin_table("engine_status_summary", 3, gui::TableFlags::SizingFixedFit)) {
    for (const auto& row : rows) sparkline(ui, row, accent);
    gui::end_table();
  }
  gui::pop_style_var();
}

// A null `summary` leaves out the grid and an empty `training` leaves out its row. The training
// byte is 2 for the set-up link, 1 for a ticked toggle and anything else for an unticked one.
std::optional<StatusAction> popover_body(
    gui::Context& ui, const EngineIndicator& indicator, const std::optional<EngineBanner>& banner,
    const std::vector<analysis::engine_stats::StatsRow>* summary,
    std::optional<std::uint8_t> training) {
  const float z = ui.zoom();
  std::optional<StatusAction> choice;
  gui::push_text_wrap_pos(gui::cursor_pos_x() + POPOVER_WIDTH * z);
  coloured_text(tone_color(ui, indicator.tone), line_of(indicator));
  gui::record_last_item(ui, gui::Role::Label, line_of(indicator), false, true);
  if (banner) {
    gui::dummy(gui::Vec2(0, 4 * z));
    gui::text_wrapped("%s", banner->message.c_str());
    gui::record_last_item(ui, gui::Role::Label, banner->message, false, true);
    if (!banner->detail.empty()) {
      // The text after ### alone makes the header's identity, so a change of language keeps it
      // open. The line count is part of it, so a detail of another length counts as a new header.
      const std::string header = i18n::tr("wizard-banner-detail") + "###engine_status_detail" +
                                 std::to_string(banner->detail.size());
      if (gui::collapsing_header(header.c_str())) detail_lines(ui, *banner);
    }
    if (!banner->actions.empty()) action_buttons(ui, *banner, choice);
  }
  if (summary != nullptr) {
    gui::dummy(gui::Vec2(0, 4 * z));
    summary_grid(ui, *summary);
  }
  gui::separator();
  if (training) {
    if (*training == 2) {
      if (link(ui, i18n::tr("training-set-up"))) choice = StatusAction::SetUpTraining;
    } else {
      // A local copy that the checkbox flips; the new value goes out as a request, and the next
      // frame again shows what `training` says.
      bool on = *training == 1;
      if (gui::checkbox(ui, i18n::tr("training-toggle"), on))
        choice = on ? StatusAction::TrainingOn : StatusAction::TrainingOff;
      if (gui::is_item_hovered())
        gui::set_tooltip("%s", i18n::tr("training-toggle.tooltip").c_str());
    }
  }
  if (link(ui, i18n::tr("wizard-indicator-configure"))) choice = StatusAction::Configure;
  gui::pop_text_wrap_pos();
  return choice;
}

}  // namespace tavro::status::draw
