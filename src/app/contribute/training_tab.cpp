/*
 * Carries contribute settings to and from an editable copy, and mirrors the newest engine log
 * lines. The numbers go through the held_ functions when shown and when stored, so write_back
 * needs the Shown from before the edit to tell what changed. LogTail keeps its position between
 * updates.
 */
#include "app/contribute/training_tab.h"

#include "app/contribute/lines.h"
#include "app/contribute/training.h"

namespace tavro::contribute::tab {

Shown shown_settings(const settings::ContributeSection& section) {
  return Shown{held_games(section.games), section.when, held_idle_minutes(section.idle_minutes)};
}

bool write_back(settings::ContributeSection& section, const Shown& before, const Shown& edited) {
  if (edited.games != before.games) section.games = held_games(edited.games);
  const auto idle = held_idle_minutes(edited.idle_minutes);
  if (idle != before.idle_minutes) section.idle_minutes = idle;
  const bool when_changed = section.when != edited.when;
  section.when = edited.when;
  // A change to games alone is stored but returns false.
  return when_changed || idle != before.idle_minutes;
}

bool can_sign_in(std::string_view name, std::string_view password) {
  return !password.empty() && !trim_unicode(name).empty();
}

void LogTail::update(const engine::EngineLog& log) {
  // Having seen 40, a log now at 3 has restarted, so reading begins again from 0.
  if (log_ != &log || log.latest() < seen_) {
    log_ = &log;
    seen_ = 0;
    lines_.clear();
  }
  if (log.latest() == seen_) return;
  auto since = log.since(seen_);
  if (since.reset) lines_.clear();
  for (auto& line : since.lines) {
    lines_.push_back(std::move(line));
    if (lines_.size() > LOG_LINES_SHOWN) lines_.pop_front();
  }
  seen_ = since.latest;
}

}  // namespace tavro::contribute::tab
