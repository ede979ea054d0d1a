// The Focus Mode hint at the top centre of the window.
#include <algorithm>
#include <string>

#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::status_draw {

// Steps the hint's state with the frame's time and, while the step gives something to show, books
// the next repaint and draws the text at the step's opacity in a window that takes no input. The
// step comes before the early return, so the state also moves on in calls with Focus Mode off.
void focus_hint_ui(toolkit::Context& ui, status::focus_hint::FocusHintState& state, bool focus_on,
                   const std::optional<std::string>& key,
                   status::focus_hint::Clock::time_point now) {
  const auto shown = status::focus_hint::step(state, now, focus_on);
  if (!shown) return;
  // A wait is rounded up to whole milliseconds so the repaint doesn't come too early: 1.2 ms asks
  // for 2 ms.
  if (shown->wake_after > std::chrono::nanoseconds{0}) {
    ui.request_repaint_after(std::chrono::ceil<std::chrono::milliseconds>(shown->wake_after));
  } else {
    ui.request_repaint_after(status::focus_hint::FADE_FRAME);
  }
  const std::string text = status::focus_hint::hint_text(key);
  const toolkit::Viewport vp = toolkit::main_viewport();
  // The pivot (0.5, 0) places the window's top middle on this point, which centres it for a text
  // of whatever width.
  toolkit::set_next_window_pos(
      toolkit::Vec2(vp.pos.x + vp.size.x * 0.5F, vp.pos.y + 12.0F * ui.zoom()),
      toolkit::Cond::Always, toolkit::Vec2(0.5F, 0.0F));
  toolkit::push_style_var(toolkit::StyleVar::Alpha, std::clamp(shown->opacity, 0.0F, 1.0F));
  const toolkit::WindowFlags flags =
      toolkit::WindowFlags::NoDecoration | toolkit::WindowFlags::NoMove |
      toolkit::WindowFlags::NoSavedSettings | toolkit::WindowFlags::AlwaysAutoResize |
      toolkit::WindowFlags::NoInputs | toolkit::WindowFlags::NoFocusOnAppearing |
      toolkit::WindowFlags::NoNav;
  if (toolkit::begin_window("##focus hint", nullptr, flags)) {
    toolkit::text_unformatted(text.c_str());
    toolkit::record_last_item(ui, toolkit::Role::Label, text, false, true);
  }
  toolkit::end_window();
  toolkit::pop_style_var();
}

}  // namespace tavro::ui::status_draw
