// The blocked-build notice in the Engine tab's This computer section and the First Run prompt: a
// framed explanation of why a faster AMD build is not offered, the command that would allow it
// (only shown, never run), and Check again, which reads this computer's facts afresh so that a
// fix that applies at once lets the faster build be chosen.
#include "ui/install/blocked_notice.h"

#include <string>
#include <variant>

#include "app/core/view.h"
#include "app/engine_setup/blocked_notice.h"
#include "app/engine_setup/ranking.h"
#include "app/engine_window/engine_setup_state.h"
#include "i18n/localizer.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::install {

namespace {
void wrapped(toolkit::Context& ui, const std::string& text) { toolkit::label(ui, text); }
}  // namespace

bool blocked_build_notice(toolkit::Context& ui, const app::core::View& app) {
  const auto* engines = std::get_if<app::updates::catalogue_state::Loaded<provision::EngineAsset>>(
      &app.updates().catalogue().engines.state);
  const auto& facts = app.engine_window().engine_setup_window.facts;
  if (engines == nullptr || !facts) return false;
  const auto blocked = app::engine_setup::blocked_build(engines->rows, facts->machine, facts->amd);
  if (!blocked) return false;
  const auto* offered = app::engine_setup::best_build(engines->rows, facts->machine);
  const auto texts = app::engine_setup::blocked_notice_texts(
      *blocked, offered ? offered->version : std::string(),
      offered ? offered->backend : provision::Backend::Unknown);
  const auto colours = toolkit::theme_colors(ui);
  toolkit::push_id("blocked_build_notice");
  // A frame 6 points outside the content, outlined in the warning colour, without a fill.
  constexpr float MARGIN = 6.0F;
  const float width = toolkit::content_region_avail().x;
  const toolkit::Vec2 top_left = toolkit::cursor_screen_pos();
  toolkit::set_cursor_screen_pos({top_left.x + MARGIN, top_left.y + MARGIN});
  toolkit::begin_group();
  toolkit::push_text_wrap_pos(toolkit::cursor_pos_x() + width - 2 * MARGIN);
  toolkit::push_font(ui.font(toolkit::FontRole::Strong));
  wrapped(ui, texts.headline);
  toolkit::pop_font();
  wrapped(ui, texts.cause);
  if (texts.fix_intro && texts.fix_command) {
    wrapped(ui, *texts.fix_intro);
    std::string command = *texts.fix_command;
    toolkit::push_font(ui.font(toolkit::FontRole::Mono));
    toolkit::set_next_item_width(width - 2 * MARGIN);
    toolkit::input_text("##command", &command, toolkit::InputTextFlags::ReadOnly);
    toolkit::pop_font();
    toolkit::record_last_item(ui, toolkit::Role::TextField, *texts.fix_intro, true, true, command);
  }
  wrapped(ui, texts.closing);
  const bool again = toolkit::button(ui, i18n::tr("wizard-check-again"));
  toolkit::push_font(ui.font(toolkit::FontRole::Small));
  wrapped(ui, i18n::tr("wizard-check-again-note"));
  toolkit::pop_font();
  toolkit::pop_text_wrap_pos();
  toolkit::end_group();
  const toolkit::Vec2 bottom = toolkit::item_rect_max();
  toolkit::window_draw_list().add_rect(
      top_left, {top_left.x + width, bottom.y + MARGIN}, toolkit::to_imgui(colours.warning),
      toolkit::style().frame_rounding(), toolkit::DrawFlags::None, 1.0F);
  toolkit::set_cursor_screen_pos({top_left.x, bottom.y + MARGIN});
  toolkit::dummy({width, toolkit::style().item_spacing().y});
  toolkit::pop_id();
  return again;
}

}  // namespace tavro::ui::install
