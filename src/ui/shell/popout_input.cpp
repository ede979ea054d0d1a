#include "ui/shell/popout_input.h"

#include <variant>

#include "app/layout/gesture_state.h"
#include "keymap/action.h"
#include "ui/frame/aux_window.h"
#include "ui/frame/frame_input_guards.h"
#include "ui/shell/frame_input_build.h"

namespace tavro::ui::shell {

namespace {

constexpr std::string_view WITHHOLD_SET = "popout keys withheld";
constexpr std::string_view LAST_AREA = "popout last targeted area";

bool any_key_pressed(const toolkit::Context& w) {
  for (const auto& e : w.input().events()) {
    if (const auto* k = std::get_if<toolkit::KeyEvent>(&e); k != nullptr && k->pressed) return true;
  }
  return false;
}

// The area of this window the keys act on: the targeted area when it lies here; else, once a key
// is pressed here, the area the pointer last rested on in this window, else its first area.
void target_own_area(toolkit::Context& w, app::core::App& app, std::uint64_t popout) {
  const docking::Windows& windows = app.view().windows();
  const auto self = docking::WindowRef::popout(popout);
  const docking::DockTree* tree = windows.tree_of(self);
  if (tree == nullptr) return;
  if (windows.targeted && windows.targeted->window == self) {
    w.memory().put(toolkit::id(LAST_AREA), windows.targeted->key);
    return;
  }
  if (!any_key_pressed(w)) return;
  if (const auto* last = w.memory().get<docking::AreaKey>(toolkit::id(LAST_AREA));
      last != nullptr && tree->is_leaf(*last)) {
    app.apply(app::layout::TargetArea{docking::AreaRef{self, *last}});
    return;
  }
  const auto leaves = tree->leaves();
  if (!leaves.empty()) app.apply(app::layout::TargetArea{docking::AreaRef{self, leaves.front()}});
}

}  // namespace

bool popout_frame_input(toolkit::Context& w, app::core::App& app, std::uint64_t popout) {
  // From the next frame on, ImGui's widgets here do not get the presses the program takes.
  if (w.memory().get<bool>(toolkit::id(WITHHOLD_SET)) == nullptr) {
    w.memory().put(toolkit::id(WITHHOLD_SET), true);
    app::core::App* a = &app;
    w.set_withhold([a](const toolkit::Context& c, const toolkit::InputEvent& e) {
      return frame::withheld_from_widgets(a->view().keymap(), frame::read_guards(c, false), e);
    });
  }
  target_own_area(w, app, popout);
  // A Close Window asked before this window's keys is the main window's; it is asked again after.
  const bool earlier_close = app.take_request(app::core::FrameRequest::CloseWindow);
  auto built = build_frame_input(w, popout);
  built.input.guards.area_gesture =
      app.view().layout().states().area_gesture.holds_escape(w.frame_number());
  apply_frame_input_result(w, app.view().keymap(), built, app.handle_frame_input(built.input));
  const bool close = app.take_request(app::core::FrameRequest::CloseWindow);
  if (earlier_close) app.apply(app::core::command::Perform{keymap::Action::CloseWindow});
  // Whether a widget of this window holds the keyboard, for the guards of the next frame.
  w.memory().put(toolkit::keyboard_held_id(w.window_id()),
                 frame::HeldMark{w.frame_number(), w.wants_text_input()});
  return close;
}

}  // namespace tavro::ui::shell
