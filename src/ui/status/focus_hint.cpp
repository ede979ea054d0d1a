/*
 * Keeps the hint's timing in the caller's state, so `step` needs the same state every frame to
 * notice focus turning on.
 */
#include "ui/status/focus_hint.h"

#include <algorithm>

#include "i18n/localizer.h"

namespace tavro::ui::status::focus_hint {

std::optional<HintFrame> step(FocusHintState& state, Clock::time_point now, bool focus_on) {
  if (focus_on && !state.was_on) state.shown_since = now;
  state.was_on = focus_on;
  if (!focus_on || !state.shown_since) {
    state.shown_since.reset();
    return std::nullopt;
  }
  // A clock that stepped back counts as the hint's start.
  const auto t = std::max(Clock::duration::zero(), now - *state.shown_since);
  if (t >= GONE_AT) {
    // `was_on` stays true, so the hint stays gone until focus goes off and on again.
    state.shown_since.reset();
    return std::nullopt;
  }
  if (t <= OPAQUE_FOR) return HintFrame{1.0F, OPAQUE_FOR - t};
  const double seconds = std::chrono::duration<double>(t - OPAQUE_FOR).count();
  // At 2.75 s, 0.25 s into the fade, opacity is 1 - 2 * 0.25 = 0.5.
  return HintFrame{static_cast<float>(std::clamp(1.0 - 2.0 * seconds, 0.0, 1.0)),
                   std::chrono::nanoseconds{0}};
}

std::string hint_text(const std::optional<std::string>& key) {
  if (key && !key->empty()) return i18n::tr("areas-focus-hint", {{"key", *key}});
  return i18n::tr("areas-focus-hint-esc");
}

}  // namespace tavro::ui::status::focus_hint
