/*
 * Prepares what the Training tab draws and takes its edits back. The values from shown_settings
 * must be kept as `before` for write_back, which compares the edit with them. LogTail carries its
 * place in the log from one update to the next; the other functions keep no state.
 */
#include "contribute/training_tab.h"

#include "base/utf8.h"
#include "contribute/lines.h"
#include "contribute/live_game.h"
#include "contribute/training.h"
#include "i18n/localizer.h"

namespace tavro::contribute::tab {

Shown shown_settings(const settings::ContributeSection& section) {
  return Shown{held_games(section.games), section.when, held_idle_minutes(section.idle_minutes)};
}

bool write_back(settings::ContributeSection& section, const Shown& before, const Shown& edited) {
  if (edited.games != before.games) section.games = held_games(edited.games);
  // Held to the range before the compare, so a stored 0 shown as 1 stays 0 while the edit still
  // holds to 1.
  const auto idle = held_idle_minutes(edited.idle_minutes);
  if (idle != before.idle_minutes) section.idle_minutes = idle;
  const bool when_changed = section.when != edited.when;
  section.when = edited.when;
  return when_changed || idle != before.idle_minutes;
}

bool can_sign_in(std::string_view name, std::string_view password) {
  return !password.empty() && !trim_unicode(name).empty();
}

void LogTail::update(const engine::EngineLog& log) {
  // A latest() below seen_ means the numbering began again, so reading restarts from 0.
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

namespace {
// One line of a name: control characters as spaces, cut on a character boundary.
std::string shown_name(std::string_view name) {
  std::string out;
  out.reserve(std::min(name.size(), MAX_NAME_SHOWN));
  for (char c : name) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would turn
    // into spaces.
    const auto u = static_cast<unsigned char>(c);
    out.push_back(u < 0x20 || u == 0x7f ? ' ' : c);
  }
  if (out.size() > MAX_NAME_SHOWN) {
    // The "…" comes on top of the limit: at most 80 bytes of name plus its 3 in UTF-8.
    out.resize(base::text::code_point_floor(out, MAX_NAME_SHOWN));
    out += "…";
  }
  return out;
}
}  // namespace

std::vector<GameRow> game_rows(const std::vector<LiveGame>& games) {
  std::vector<GameRow> rows;
  rows.reserve(games.size());
  for (const LiveGame& g : games) {
    GameRow r;
    r.id = g.id;
    r.players =
        i18n::tr("training-game", {{"black", shown_name(g.black)}, {"white", shown_name(g.white)}});
    r.moves = i18n::tr("training-move", {{"number", static_cast<std::int64_t>(g.moves_played())}});
    // A game with an sgf_path is marked ended even when stopped is set too.
    if (g.sgf_path)
      r.marks.push_back(i18n::tr("training-ended"));
    else if (g.stopped)
      r.marks.push_back(i18n::tr("training-abandoned"));
    if (g.rating) r.marks.push_back(i18n::tr("training-rating"));
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace tavro::contribute::tab
