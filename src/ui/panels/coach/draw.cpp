// The Coach area: Ask the coach and Automatically, then the teacher's words on the move that
// reached the position with the credit line and the fact sheet, how far the engine has read the
// positions, or why there is nothing to show. The App side plans, explores and asks.
#include "ui/panels/coach/draw.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "app/panels/coach_panel.h"
#include "i18n/localizer.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/toolkit/form_keys.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/busy_line.h"

namespace tavro::ui::panels::coach {

namespace {
namespace sc = services::coach;

// The spinner moves only when a frame is drawn, so each call asks for the next frame within 50 ms,
// about twenty a second. The requests end once the spinner is no longer drawn.
void spinner(toolkit::Context& ui) {
  const float size = toolkit::text_line_height();
  widgets::widgets::spinner(size, 1.5F);
  ui.request_repaint_after(std::chrono::milliseconds(50));
}

// A wrap position of 0 wraps at the right edge of the window or child being drawn into. The push
// and the pop must stay paired, or the wrapping leaks into later widgets.
void wrapped(toolkit::Context& ui, const std::string& text) {
  toolkit::push_text_wrap_pos(0.0F);
  toolkit::label(ui, text);
  toolkit::pop_text_wrap_pos();
}

void space(toolkit::Context& ui, float points) { toolkit::dummy({0, points * ui.zoom()}); }

// What the user did in the controls this frame. An empty `auto_ask` means the checkbox was not
// touched, which differs from `false`, meaning it was just switched off.
struct Asked {
  bool ask = false;
  std::optional<bool> auto_ask;
};

Asked controls(toolkit::Context& ui, const sc::CoachView& v) {
  Asked out;
  const bool can_ask = v.has_move && v.visibility == sc::Visibility::Shown && !v.busy;
  // The second test of `can_ask` keeps a disabled button from ever yielding a request, whatever
  // the widget returns.
  out.ask = toolkit::button(ui, i18n::tr("coach-ask"), can_ask) && can_ask;
  // The tooltip also appears over the greyed button.
  if (toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled))
    toolkit::set_tooltip("%s", i18n::tr("coach-ask.tooltip").c_str());
  toolkit::same_line();
  // The view is const, so the checkbox edits a copy; a new value leaves only through
  // `out.auto_ask`.
  bool automatic = v.auto_ask;
  if (toolkit::checkbox(ui, i18n::tr("coach-auto"), automatic)) out.auto_ask = automatic;
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr("coach-auto.tooltip").c_str());
  if (v.asking) {
    toolkit::same_line();
    spinner(ui);
    toolkit::same_line();
    toolkit::weak_label(ui, i18n::tr("coach-asking"));
  }
  return out;
}

void fact_sheet(toolkit::Context& ui, const std::string& sheet) {
  if (toolkit::button(ui, i18n::tr("coach-copy"))) toolkit::set_clipboard_text(sheet.c_str());
  toolkit::Font* mono = ui.font_for_size(toolkit::FontRole::Mono, 11.0F * ui.zoom());
  // Without a mono font the sheet is drawn in the current one; the pop repeats the test so that
  // the font stack stays balanced.
  if (mono != nullptr) toolkit::push_font(mono);
  wrapped(ui, sheet);
  if (mono != nullptr) toolkit::pop_font();
}

// The controls come first and every early return hands back their answer, so Automatically can
// still be switched while the advice is hidden or there is no move.
Asked show(toolkit::Context& ui, const sc::CoachView& v) {
  const Asked asked = controls(ui, v);
  if (v.visibility != sc::Visibility::Shown) {
    space(ui, 6);
    toolkit::weak_label(ui,
                        i18n::tr(v.visibility == sc::Visibility::HiddenPlaying ? "coach-hidden-play"
                                                                               : "coach-hidden"));
    return asked;
  }
  if (!v.has_move) {
    space(ui, 6);
    toolkit::weak_label(ui, i18n::tr("coach-no-move"));
    return asked;
  }
  // This does not return: with 40 of 120 positions read, the count stands above whatever advice or
  // error follows.
  if (v.analyzed < v.positions) {
    toolkit::weak_label(
        ui, i18n::tr("coach-reading", {{"analyzed", v.analyzed}, {"positions", v.positions}}));
  }
  space(ui, 6);
  if (v.entry == nullptr) {
    // While a first answer is being asked for, the spinner beside the controls already says so,
    // and this stays blank.
    if (!v.asking) wrapped(ui, i18n::tr("coach-empty"));
    return asked;
  }
  if (!v.entry->result) {
    toolkit::push_style_color(toolkit::StyleColor::Text,
                              toolkit::style_vec(toolkit::theme_colors(ui).error));
    wrapped(ui, i18n::tr("coach-failed", {{"error", v.entry->result.error().detail}}));
    toolkit::pop_style_color();
    return asked;
  }
  // Reading the reply is valid only here, after the missing entry and the failed result have
  // returned.
  const sc::Reply& reply = *v.entry->result;
  wrapped(ui, reply.advice);
  std::string credit = i18n::tr("coach-model", {{"model", reply.model}});
  if (v.stale) credit += " · " + i18n::tr("coach-stale");
  toolkit::weak_label(ui, credit);
  if (reply.sheet) {
    space(ui, 8);
    const std::string title = i18n::tr("coach-sheet");
    // Only the part from ### on makes the widget's id, so the header keeps its open state when the
    // translated title changes.
    const bool open = toolkit::collapsing_header((title + "###coach_sheet").c_str());
    toolkit::record_last_item(ui, toolkit::Role::Heading, title, true, true,
                              open ? "open" : "closed");
    if (open) fact_sheet(ui, *reply.sheet);
  }
  return asked;
}

}  // namespace

void coach_body(kit::BodyContext& body) {
  const app::core::View& app = body.app;
  // A preview only draws; the App side runs for the first coach area of the frame.
  const bool acts = !body.preview && body.first_of_kind;
  if (!body.preview) body.commands.push(app::panels::PrepareCoach{});
  namespace ac = app::panels::coach;
  const auto& state = app.panels().coach_panel;
  const auto modes = app.modes();
  const auto frame = ac::frame_of(
      state,
      ac::Sight{.session = app.session(),
                .document = app.document().id,
                .visibility = ac::visibility(modes.vs_engine.color.has_value(), modes.guess_mode)});
  const auto view = ac::view_of(state, frame);
  // Keeps frames coming while work is under way, so progress shows without any input.
  if (view.busy) body.ui.request_repaint_after(std::chrono::milliseconds(100));
  const float pad = 8.0F * body.ui.zoom();
  toolkit::set_cursor_screen_pos({body.rect.min.x + pad, body.rect.min.y + pad});
  toolkit::push_id("coach_body");
  const unsigned menu = kit::area_menu_id();
  // The floor of 1 matters in a tiny area: at zoom 1 a width of 10 gives 10 - 16 = -6, and the
  // toolkit reads zero or negative sizes as relative to the space left.
  toolkit::begin_child(
      "coach_area",
      {std::max(1.0F, body.rect.width() - 2 * pad), std::max(1.0F, body.rect.height() - 2 * pad)},
      false, toolkit::WindowFlags::NoBackground);
  const Asked asked = show(body.ui, view);
  kit::open_area_menu_over(menu);
  toolkit::end_child();
  toolkit::pop_id();
  // Sends the same `frame` the view was built from, so a press is tied to what was on screen.
  if (acts) body.commands.push(app::panels::CoachAfterDraw{frame, asked.ask, asked.auto_ask});
}

}  // namespace tavro::ui::panels::coach
