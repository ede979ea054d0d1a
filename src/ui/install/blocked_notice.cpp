// The blocked-build notice in the Engine tab's This computer section and the First Run prompt: a
// framed explanation of why a faster AMD build is not offered, the command that would allow it
// (only shown, never run), and Check again, which reads this computer's facts afresh so that a
// fix that applies at once lets the faster build be chosen.
#include "ui/install/blocked_notice.h"

#include <string>
#include <variant>

#include "app/core/engine_setup_state.h"
#include "app/core/states.h"
#include "app/core/view.h"
#include "app/engine_setup/blocked_notice.h"
#include "app/engine_setup/ranking.h"
#include "i18n/localizer.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::install_ui {

namespace {
void wrapped(gui::Context& ui, const std::string& text) { gui::label(ui, text); }
}  // namespace

bool blocked_build_notice(gui::Context& ui, const app::View& app) {
  const auto* engines = std::get_if<app::catalogue_state::Loaded<provision::EngineAsset>>(
      &app.catalogue().engines.state);
  const auto& facts = app.states().engine_setup_window.facts;
  if (engines == nullptr || !facts) return false;
  const auto blocked = engine_setup::blocked_build(engines->rows, facts->machine, facts->amd);
  if (!blocked) return false;
  const auto* offered = engine_setup::best_build(engines->rows, facts->machine);
  const auto texts =
      engine_setup::blocked_notice_texts(*blocked, offered ? offered->version : std::string(),
                                         offered ? offered->backend : provision::Backend::Unknown);
  const auto colours = gui::theme_colors(ui);
  gui::push_id("blocked_build_notice");
  // A frame 6 points outside the content, outlined in the warning colour, without a fill.
  constexpr float MARGIN = 6.0F;
  const float width = gui::content_region_avail().x;
  const gui::Vec2 top_left = gui::cursor_screen_pos();
  gui::set_cursor_screen_pos({top_left.x + MARGIN, top_left.y + MARGIN});
  gui::begin_group();
  gui::push_text_wrap_pos(gui::cursor_pos_x() + width - 2 * MARGIN);
  gui::push_font(ui.font(gui::FontRole::Strong));
  wrapped(ui, texts.headline);
  gui::pop_font();
  wrapped(ui, texts.cause);
  if (texts.fix_intro && texts.fix_command) {
    wrapped(ui, *texts.fix_intro);
    std::string command = *texts.fix_command;
    gui::push_font(ui.font(gui::FontRole::Mono));
    gui::set_next_item_width(width - 2 * MARGIN);
    gui::input_text("##command", &command, gui::InputTextFlags::ReadOnly);
    gui::pop_font();
    gui::record_last_item(ui, gui::Role::TextField, *texts.fix_intro, true, true, command);
  }
  wrapped(ui, texts.closing);
  const bool again = gui::button(ui, i18n::tr("wizard-check-again"));
  gui::push_font(ui.font(gui::FontRole::Small));
  wrapped(ui, i18n::tr("wizard-check-again-note"));
  gui::pop_font();
  gui::pop_text_wrap_pos();
  gui::end_group();
  const gui::Vec2 bottom = gui::item_rect_max();
  gui::window_draw_list().add_rect(top_left, {top_left.x + width, bottom.y + MARGIN},
                                   gui::to_imgui(colours.warning), gui::style().frame_rounding(),
                                   gui::DrawFlags::None, 1.0F);
  gui::set_cursor_screen_pos({top_left.x, bottom.y + MARGIN});
  gui::dummy({width, gui::style().item_spacing().y});
  gui::pop_id();
  return again;
}

}  // namespace tavro::install_ui
