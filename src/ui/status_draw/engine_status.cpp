// The engine status indicator at the right end of the menu bar, its caption and its popover. The
// indicator is followed every frame, Focus Mode included, so trouble that starts then still
// opens the popover once the bar is back.
#include <utility>

#include "app/analysis/engine_stats_text.h"
#include "ui/frame/queries.h"
#include "ui/status/app_status.h"
#include "ui/status/shown_engine.h"
#include "ui/status/status_state.h"
#include "ui/status_draw/overlays.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::status_draw {

namespace {

// The popover under the indicator: a floating window that leaves the rest of the window usable;
// a press outside it (and outside the icon) closes it, as does a chosen action.
void popover(const app::core::View& app, app::core::CommandSink& sink,
             status::StatusState& status_state, toolkit::Context& ui,
             const status::EngineState& state, const status::EngineIndicator& indicator,
             bool installing, const toolkit::Rect& icon, float bar_bottom) {
  const float z = ui.zoom();
  const auto banner =
      status::with_restart(status::banner_text(state, status::engine_lines_of(app), installing),
                           status::other_engine_chosen(app));
  toolkit::set_next_window_pos(toolkit::Vec2(icon.max.x, bar_bottom), toolkit::Cond::Always,
                               toolkit::Vec2(1, 0));
  toolkit::set_next_window_size(
      toolkit::Vec2(POPOVER_WIDTH * z + 2 * toolkit::style().window_padding().x, 0));
  const toolkit::WindowFlags flags =
      toolkit::WindowFlags::NoDecoration | toolkit::WindowFlags::NoMove |
      toolkit::WindowFlags::NoSavedSettings | toolkit::WindowFlags::AlwaysAutoResize |
      toolkit::WindowFlags::NoFocusOnAppearing;
  std::optional<app::engine_room::StatusAction> choice;
  bool outside = false;
  if (toolkit::begin_window("##engine_status_popover", nullptr, flags)) {
    std::optional<std::vector<app::analysis::engine_stats::StatsRow>> summary;
    if (!banner && std::holds_alternative<status::engine_state::Ready>(state)) {
      sink.push(app::engine_room::SampleEngineStats{});
      ui.request_repaint_after(std::chrono::milliseconds(250));
      app::analysis::engine_stats::StatsView view = app::core::engine_stats_view(app);
      // An engine shown in place of the App's (the documented scenes) names its own version
      // and network.
      if (status::shown_engine()) {
        const status::ShownEngineFacts& facts = status::shown_engine_facts();
        if (facts.version) {
          view.version = facts.version;
          view.build_hash.reset();
        }
        if (facts.network) view.model = facts.network;
      }
      summary = app::analysis::engine_stats::summary_rows(app.engine().stats.history(), view,
                                                          app.session().store().analyses.size());
    }
    choice = popover_body(ui, indicator, banner, summary ? &*summary : nullptr,
                          status::training_state_of(app));
    const toolkit::Vec2 a = toolkit::window_pos();
    const toolkit::Vec2 size = toolkit::window_size();
    const toolkit::Vec2 m = toolkit::io().mouse_pos();
    auto inside = [&](float x0, float y0, float x1, float y1) {
      return m.x >= x0 && m.x < x1 && m.y >= y0 && m.y < y1;
    };
    outside = toolkit::is_mouse_clicked(toolkit::MouseButton::Left) &&
              !inside(a.x, a.y, a.x + size.x, a.y + size.y) &&
              !inside(icon.min.x, icon.min.y, icon.max.x, icon.max.y);
  }
  toolkit::end_window();
  if (choice || outside) {
    status_state.popover_open = false;
  }
  if (choice) sink.push(app::engine_room::RunStatusAction{*choice});
}

}  // namespace

void engine_status_overlay(toolkit::Context& ui, const app::core::View& app,
                           app::core::CommandSink& sink, status::StatusState& status_state) {
  const status::EngineState state = status::engine_state_of(app);
  const auto install = status::install_step_of(app, status_state);
  if (status_state.tracker.changed(state) && status::opens_popover(state, install.has_value()))
    status_state.open_popover = true;
  // A ready engine with queries waiting is looked at again when its quiet spell would run out,
  // so that a silence shows without other input.
  if (std::holds_alternative<status::engine_state::Ready>(state)) {
    if (auto wait = status::until_silent(app))
      ui.request_repaint_after(*wait + std::chrono::milliseconds(1));
  }
  if (app.windows().main_tree().focus()) return;
  const auto bar = frame::menu_bar::stored_rect(ui);
  if (!bar) return;
  const status::EngineIndicator indicator = status::indicator_label(state, install);
  const float z = ui.zoom();
  const float side = INDICATOR_SIZE * z;
  toolkit::set_next_window_pos(
      toolkit::Vec2(bar->max.x - side - 6 * z,
                    bar->min.y + std::max(0.0F, (bar->max.y - bar->min.y - side) / 2)));
  toolkit::push_style_var(toolkit::StyleVar::WindowPadding, toolkit::Vec2(0, 0));
  const toolkit::WindowFlags flags =
      toolkit::WindowFlags::NoDecoration | toolkit::WindowFlags::NoMove |
      toolkit::WindowFlags::NoSavedSettings | toolkit::WindowFlags::AlwaysAutoResize |
      toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoFocusOnAppearing;
  const bool shown = toolkit::begin_window("##engine_status_bar", nullptr, flags);
  toolkit::pop_style_var();
  if (shown) {
    const auto r = status_indicator(ui, indicator);
    bool open = false;
    {
      status::StatusState& s = status_state;
      if (std::exchange(s.open_popover, false)) s.popover_open = true;
      if (r.clicked) s.popover_open = !s.popover_open;
      if (std::exchange(s.close_popover, false)) s.popover_open = false;
      open = s.popover_open;
    }
    if (!open) {
      engine_status_caption(ui, indicator.text, indicator.tone, r.rect, bar->max.y);
    }
    toolkit::end_window();
    if (open)
      popover(app, sink, status_state, ui, state, indicator, install.has_value(), r.rect,
              bar->max.y);
    return;
  }
  toolkit::end_window();
}

void take_popover_escape(toolkit::Context& ui, status::StatusState& status) {
  if (!status.popover_open || ui.modal_open() || ui.popup_open()) return;
  if (ui.input().consume_key(toolkit::keys::ESCAPE, {}) > 0) status.popover_open = false;
}

}  // namespace tavro::ui::status_draw
