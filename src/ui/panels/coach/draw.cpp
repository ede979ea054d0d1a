// The Coach area: Ask the coach and Automatically, then the teacher's words on the move that
// reached the position with the credit line and the fact sheet, how far the engine has read the
// positions, or why there is nothing to show. The App side plans, explores and asks.
#include "ui/panels/coach/draw.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "app/core/coach_panel_state.h"
#include "i18n/localizer.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/busy_line.h"

namespace tavro::dock_view {

namespace {
namespace sc = services::coach;

gui::Vec4 to_vec(gui::Color c) {
  const auto v = gui::to_imgui_vec(c);
  return {v[0], v[1], v[2], v[3]};
}

void spinner(gui::Context& ui) {
  const float size = gui::text_line_height();
  panels::widgets::spinner(size, 1.5F);
  ui.request_repaint_after(std::chrono::milliseconds(50));
}

void wrapped(gui::Context& ui, const std::string& text) {
  gui::push_text_wrap_pos(0.0F);
  gui::label(ui, text);
  gui::pop_text_wrap_pos();
}

void space(gui::Context& ui, float points) { gui::dummy({0, points * ui.zoom()}); }

struct Asked {
  bool ask = false;
  std::optional<bool> auto_ask;
};

Asked controls(gui::Context& ui, const sc::CoachView& v) {
  Asked out;
  const bool can_ask = v.has_move && v.visibility == sc::Visibility::Shown && !v.busy;
  out.ask = gui::button(ui, i18n::tr("coach-ask"), can_ask) && can_ask;
  if (gui::is_item_hovered(gui::HoveredFlags::AllowWhenDisabled))
    gui::set_tooltip("%s", i18n::tr("coach-ask.tooltip").c_str());
  gui::same_line();
  bool automatic = v.auto_ask;
  if (gui::checkbox(ui, i18n::tr("coach-auto"), automatic)) out.auto_ask = automatic;
  if (gui::is_item_hovered()) gui::set_tooltip("%s", i18n::tr("coach-auto.tooltip").c_str());
  if (v.asking) {
    gui::same_line();
    spinner(ui);
    gui::same_line();
    gui::weak_label(ui, i18n::tr("coach-asking"));
  }
  return out;
}

void fact_sheet(gui::Context& ui, const std::string& sheet) {
  if (gui::button(ui, i18n::tr("coach-copy"))) gui::set_clipboard_text(sheet.c_str());
  gui::Font* mono = ui.font_for_size(gui::FontRole::Mono, 11.0F * ui.zoom());
  if (mono != nullptr) gui::push_font(mono);
  wrapped(ui, sheet);
  if (mono != nullptr) gui::pop_font();
}

Asked show(gui::Context& ui, const sc::CoachView& v) {
  const Asked asked = controls(ui, v);
  if (v.visibility != sc::Visibility::Shown) {
    space(ui, 6);
    gui::weak_label(ui, i18n::tr(v.visibility == sc::Visibility::HiddenPlaying ? "coach-hidden-play"
                                                                               : "coach-hidden"));
    return asked;
  }
  if (!v.has_move) {
    space(ui, 6);
    gui::weak_label(ui, i18n::tr("coach-no-move"));
    return asked;
  }
  if (v.analyzed < v.positions) {
    gui::weak_label(
        ui, i18n::tr("coach-reading", {{"analyzed", v.analyzed}, {"positions", v.positions}}));
  }
  space(ui, 6);
  if (v.entry == nullptr) {
    if (!v.asking) wrapped(ui, i18n::tr("coach-empty"));
    return asked;
  }
  if (!v.entry->result) {
    gui::push_style_color(gui::StyleColor::Text, to_vec(gui::theme_colors(ui).error));
    wrapped(ui, i18n::tr("coach-failed", {{"error", v.entry->result.error().detail}}));
    gui::pop_style_color();
    return asked;
  }
  const sc::Reply& reply = *v.entry->result;
  wrapped(ui, reply.advice);
  std::string credit = i18n::tr("coach-model", {{"model", reply.model}});
  if (v.stale) credit += " · " + i18n::tr("coach-stale");
  gui::weak_label(ui, credit);
  if (reply.sheet) {
    space(ui, 8);
    const std::string title = i18n::tr("coach-sheet");
    const bool open = gui::collapsing_header((title + "###coach_sheet").c_str());
    gui::record_last_item(ui, gui::Role::Heading, title, true, true, open ? "open" : "closed");
    if (open) fact_sheet(ui, *reply.sheet);
  }
  return asked;
}

}  // namespace

void coach_body(BodyContext& body) {
  const app::View& app = body.app;
  // A preview only draws; the App side runs for the first coach area of the frame.
  const bool acts = !body.preview && body.first_of_kind;
  if (!body.preview) body.commands.push(app::command::PrepareCoach{});
  const auto frame = app::coach::frame_of(app);
  const auto view = app::coach::view_of(app, frame);
  if (view.busy) body.ui.request_repaint_after(std::chrono::milliseconds(100));
  const float pad = 8.0F * body.ui.zoom();
  gui::set_cursor_screen_pos({body.rect.min.x + pad, body.rect.min.y + pad});
  gui::push_id("coach_body");
  const unsigned menu = area_menu_id();
  gui::begin_child(
      "coach_area",
      {std::max(1.0F, body.rect.width() - 2 * pad), std::max(1.0F, body.rect.height() - 2 * pad)},
      false, gui::WindowFlags::NoBackground);
  const Asked asked = show(body.ui, view);
  open_area_menu_over(menu);
  gui::end_child();
  gui::pop_id();
  if (acts) body.commands.push(app::command::CoachAfterDraw{frame, asked.ask, asked.auto_ask});
}

}  // namespace tavro::dock_view
