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
