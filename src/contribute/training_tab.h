#pragma once
// contribute/training_tab.h: the rules of the Training tab that need no drawing: the three
// contribution settings as the tab shows them and what of an edit goes back to the settings,
// whether Sign in can be pressed, the tab's outcome, and the tail of the run's output it shows.
//
//   auto shown = contribute::tab::shown_settings(settings.contribute);  // a stored 0 shows as 1
//   ... the tab edits `edited` ...
//   if (contribute::tab::write_back(settings.contribute, shown, edited)) training.update_run(app);
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "settings/settings.h"

namespace tavro::contribute {
class LiveGame;
}

namespace tavro::contribute::tab {

// What a frame of the tab asked for.
enum class Outcome : std::uint8_t { SignIn = 0, SignOut = 1, UseAsScreensaver = 2, Nothing = 255 };

// The settings as the tab shows and edits them: held to their ranges.
struct Shown {
  std::uint32_t games = 1;
  settings::ContributeWhen when = settings::ContributeWhen::Always;
  std::uint32_t idle_minutes = 1;
  bool operator==(const Shown&) const = default;
};
Shown shown_settings(const settings::ContributeSection& section);

// Writes the tab's edit back: games and idle minutes only when the tab changed the held value
// (a stored value outside the range stays until the user moves its control), `when` always. True
// when the run must be re-decided now: the when choice or the held idle minutes changed (games at
// once take effect at the next start).
bool write_back(settings::ContributeSection& section, const Shown& before, const Shown& edited);

// Sign in can be pressed: the name holds more than white space and the password is not empty.
bool can_sign_in(std::string_view name, std::string_view password);

// The newest lines of the run's output, kept up to date a frame at a time from what arrived since
// the last look (the log itself keeps thousands; the tab draws these).
inline constexpr std::size_t LOG_LINES_SHOWN = 200;
class LogTail {
 public:
  // Catches up with the log; a different log (a new run) or one that was cleared starts afresh.
  void update(const engine::EngineLog& log);
  [[nodiscard]] const std::deque<engine::EngineLogLine>& lines() const { return lines_; }

 private:
  const engine::EngineLog* log_ = nullptr;
  std::uint64_t seen_ = 0;
  std::deque<engine::EngineLogLine> lines_;
};

// One line of the tab's list of the run's games: the players, the moves played, and whether it
// ended, was abandoned or is a rating game. Names are shown as one line: control characters
// become spaces and a name is cut at MAX_NAME_SHOWN bytes (on a character boundary).
inline constexpr std::size_t MAX_NAME_SHOWN = 80;
struct GameRow {
  std::string id;
  std::string players;
  std::string moves;
  std::vector<std::string> marks;  // "Ended" or "Abandoned", then "Rating game"
  bool operator==(const GameRow&) const = default;
};
std::vector<GameRow> game_rows(const std::vector<LiveGame>& games);

}  // namespace tavro::contribute::tab
