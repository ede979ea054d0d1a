#include "ui/fields/number_box.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "i18n/localizer.h"
#include "i18n/numbers.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::fields::number_box {

namespace {

struct StepCall {
  const Spec* spec = nullptr;
  double value = 0;
  bool stepped = false;
};

double bounded(const Spec& spec, double v, double fallback) {
  if (!std::isfinite(v)) return fallback;
  return std::clamp(v, spec.min, spec.max);
}

int on_history(toolkit::InputTextCallbackData* data) {
  auto* call = static_cast<StepCall*>(data->user_data());
  if (data->event_flag() != toolkit::InputTextFlags::CallbackHistory) return 0;
  const bool up = data->event_key() == toolkit::NamedKey::UpArrow;
  const auto lang = i18n::current_language();
  double before = call->value;
  if (auto typed =
          i18n::numbers::parse_decimal(lang, std::string_view(data->buf(), data->buf_text_len())))
    before = bounded(*call->spec, *typed, call->value);
  const double after = call->spec->step ? call->spec->step(before, up) : before + (up ? 1.0 : -1.0);
  call->value = bounded(*call->spec, after, before);
  call->stepped = true;
  const std::string text = text_of(call->value, call->spec->decimals);
  data->delete_chars(0, data->buf_text_len());
  data->insert_chars(0, text.c_str(), text.c_str() + text.size());
  return 0;
}

// A drag under way on a box: the box, its value and the pointer's x where the press was.
struct Drag {
  toolkit::Id box = 0;
  double start = 0;
  float x = 0;
};
toolkit::Id drag_id() { return toolkit::id("number_box drag"); }

double dragged_value(const Spec& spec, const Drag& drag, float x) {
  const double raw = drag.start + static_cast<double>(x - drag.x) * spec.drag_speed;
  const double factor = std::pow(10.0, spec.decimals);
  const double v = bounded(spec, std::round(raw * factor) / factor, drag.start);
  return spec.land ? bounded(spec, spec.land(drag.start, v), drag.start) : v;
}

// The drag on the box just drawn: it starts once a press on the box has moved past the toolkit's
// drag distance (the box then lets go of its typing) and follows the pointer while the button is
// held. True while it gives the value.
bool follow_drag(toolkit::Context& ui, const Spec& spec, double before, double& value) {
  if (!(spec.drag_speed > 0)) return false;
  const toolkit::Id box = toolkit::last_item_id();
  if (const Drag* drag = ui.memory().get<Drag>(drag_id()); drag != nullptr && drag->box == box) {
    if (!toolkit::is_mouse_down(toolkit::MouseButton::Left)) {
      ui.memory().remove(drag_id());
      return false;
    }
    toolkit::set_mouse_cursor(toolkit::MouseCursor::ResizeEW);
    value = dragged_value(spec, *drag, toolkit::mouse_pos().x);
    return true;
  }
  if (!toolkit::is_item_active() || !toolkit::is_mouse_dragging(toolkit::MouseButton::Left))
    return false;
  const float pressed_at =
      toolkit::mouse_pos().x - toolkit::mouse_drag_delta(toolkit::MouseButton::Left).x;
  const Drag started{box, before, pressed_at};
  ui.memory().put(drag_id(), started);
  // What the press began in the box's text is dropped: it shows the dragged value from now on.
  toolkit::clear_active_item();
  ui.request_repaint();
  value = dragged_value(spec, started, toolkit::mouse_pos().x);
  return true;
}

}  // namespace

std::string text_of(double value, int decimals) {
  const std::string ascii = i18n::numbers::drag_value_text(value, 0, decimals);
  return i18n::numbers::localize(i18n::current_language(), ascii, false).value_or(ascii);
}

bool show(toolkit::Context& ui, std::string_view id, std::string_view label, double& value,
          const Spec& spec, app::forms::komi::Change* how) {
  const double before = bounded(spec, value, spec.min);
  std::string text = text_of(before, spec.decimals);
  StepCall call{&spec, before, false};
  toolkit::set_next_item_width(spec.width);
  const std::string name(id);
  const bool entered = toolkit::input_text(
      name.c_str(), &text,
      toolkit::InputTextFlags::CallbackHistory | toolkit::InputTextFlags::EnterReturnsTrue,
      &on_history, &call);
  toolkit::record_last_item(ui, toolkit::Role::TextField, label, true, true, text);
  if (double dragged = before; follow_drag(ui, spec, before, dragged)) {
    value = dragged;
    if (how != nullptr) *how = app::forms::komi::Change::Dragged;
    return value != before;
  }
  if (call.stepped) {
    value = call.value;
    if (how != nullptr) *how = app::forms::komi::Change::Stepped;
    return value != before;
  }
  if (entered || toolkit::is_item_deactivated_after_edit()) {
    auto typed = i18n::numbers::parse_decimal(i18n::current_language(), text);
    if (!typed || !std::isfinite(*typed)) return false;  // not a number: the old value stays
    const double factor = std::pow(10.0, spec.decimals);
    value = bounded(spec, std::round(*typed * factor) / factor, before);
    if (how != nullptr) *how = app::forms::komi::Change::Typed;
    return value != before;
  }
  return false;
}

}  // namespace tavro::ui::fields::number_box
