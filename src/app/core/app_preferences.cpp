// app/core/app_preferences.cpp: the preferences room's side in the Core: what the room is handed
// when a change of the settings reaches the analysis (the budgets in force and the review report
// stay the Core's).
#include "app/core/core.h"

namespace tavro::app::core {

preferences::Needs Core::preferences_needs() {
  return preferences::Needs{
      .session = session(),
      .document = document(),
      .running_mode = modes_.running_mode(),
      .apply_budgets = [this] { apply_budgets(); },
      .mark_review_stale = [this] { review_stale_ = true; },
  };
}

}  // namespace tavro::app::core
