// The Focus Mode hint at the top centre of the window.
#include <algorithm>
#include <string>

#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::status::draw {

void focus_hint_ui(gui::Context& ui, focus_hint::FocusHintState& state, bool focus_on,
                   const std::optional<std::string>& key, focus_hint::Clock::time_point now) {
  // Called even while Focus Mode is off, so that the state also sees it end.
  const auto shown = focus_hint::step(state, now, focus_on);
  if (!shown) return;
  if (shown->wake_after > std::chrono::nanoseconds{0}) {
    // Rounded up to whole milliseconds: 0.4 ms becomes 1 ms, so the repaint is not asked for
    // before the change is due.
    ui.request_repaint_after(std::chrono::ceil<std::chrono::milliseconds>(shown->wake_after));
  } else {
    ui.request_repaint_after(focus_hint::FADE_FRAME);
  }
  const std::string text = focus_hint::hint_text(key);
  const gui::Viewport vp = gui::main_viewport();
  // The pivot (0.5, 0) places the window's top centre at this point, which centres it whatever its
  // text width.
  gui::set_next_window_pos(gui::Vec2(vp.pos.x + vp.size.x * 0.5F, vp.pos.y + 12.0F * ui.zoom()),
                           gui::Cond::Always, gui::Vec2(0.5F, 0.0F));
  // Pushed before the window begins so that background and text fade together, and popped after it
  // ends.
  gui::push_style_var(gui::StyleVar::Alpha, std::clamp(shown->opacity, 0.0F, 1.0F));
  const gui::WindowFlags flags = gui::WindowFlags::NoDecoration | gui::WindowFlags::NoMove |
                                 gui::WindowFlags::NoSavedSettings |
                                 gui::WindowFlags::AlwaysAutoResize | gui::WindowFlags::NoInputs |
                                 gui::WindowFlags::NoFocusOnAppearing | gui::WindowFlags::NoNav;
  if (gui::begin_window("##focus hint", nullptr, flags)) {
    gui::text_unformatted(text.c_str());
    gui::record_last_item(ui, gui::Role::Label, text, false, true);
  }
  gui::end_window();
  gui::pop_style_var();
}

}  // namespace tavro::status::draw
