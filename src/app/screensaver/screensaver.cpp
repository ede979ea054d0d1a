/*
 * Recognises a screensaver start from the first argument, picks the grid that gives the largest
 * boards, and decides when user input ends the show. The functions don't call on shared globals;
 * only input_ends has memory, which the caller owns as EndState and must carry from frame to
 * frame.
 */
#include "app/screensaver/screensaver.h"

#include <cmath>

#include "base/overloaded.h"

namespace tavro::app::screensaver {

namespace {

// Folds only A to Z, so the result does not depend on the locale and other bytes pass through
// unchanged.
std::string ascii_lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

std::optional<ScreensaverMode> mode_from_args(
    std::span<const std::string> args, const std::optional<std::filesystem::path>& executable,
    bool windows_conventions) {
  const std::optional<std::string> first =
      args.empty() ? std::nullopt : std::optional(ascii_lower(args[0]));
  if (first == "--screensaver") return ScreensaverMode::Windowed;
  if (!windows_conventions) return std::nullopt;
  if (!first) {
    if (executable && ascii_lower(executable->extension().string()) == ".scr")
      return ScreensaverMode::NoWindow;
    return std::nullopt;
  }
  const std::string& a = *first;
  if (a == "/s" || a == "-s") return ScreensaverMode::FullScreen;
  if (a == "/p" || a == "/c") return ScreensaverMode::NoWindow;
  if (a.size() >= 3 && (a.starts_with("/p:") || a.starts_with("/c:")))
    return ScreensaverMode::NoWindow;
  return std::nullopt;
}

std::optional<ScreensaverMode> mode_from_command_line(
    std::span<const std::string> args, const std::optional<std::filesystem::path>& executable) {
  if (mode_from_args(args, executable, false)) return ScreensaverMode::NoWindow;
  return std::nullopt;
}

GridLayout grid_layout(std::size_t games, float width, float height, float caption_height) {
  GridLayout best;
  bool have = false;
  for (std::size_t c = 1; c <= games; ++c) {
    // Rounds up so that a partly filled last row counts: 5 games in 3 columns need 2 rows. At 1000
    // by 600 with a caption of 20, the side is then 268, against 164 for 2 columns and 232 for 4.
    const std::size_t r = (games + c - 1) / c;
    const float cf = static_cast<float>(c), rf = static_cast<float>(r);
    const float across = (width - (cf - 1) * GRID_GAP) / cf;
    const float down = (height - (rf - 1) * GRID_GAP) / rf - caption_height;
    float side = std::isnan(down) ? across : std::min(across, down);
    // The negated test catches NaN as well as negative sides. If no count leaves room, all tie at
    // 0 and the last one, a single row, wins.
    if (!(side > 0)) side = 0;
    if (!have || side >= best.side) {
      best = GridLayout{c, r, side};
      have = true;
    }
  }
  return best;
}

// Goes through the whole span even once the answer is known, so that state takes in each event.
bool input_ends(EndState& state, std::span<const InputEvent> events) {
  bool ends = false;
  for (const auto& e : events) {
    std::visit(base::overloaded{
                   [&](const input::Focus& f) {
                     if (f.gained) {
                       state.had_focus = true;
                     } else if (state.had_focus) {
                       ends = true;
                     }
                   },
                   [&](const input::PointerMoved& p) {
                     if (!state.first_pointer) {
                       // Set once and never moved, so slow drift adds up: from (100, 100) to (108,
                       // 107) is about 10.6 and ends it.
                       state.first_pointer = p.at;
                     } else if (std::hypot(p.at.x - state.first_pointer->x,
                                           p.at.y - state.first_pointer->y) > 10.0f) {
                       ends = true;
                     }
                   },
                   [&](const input::Text&) { ends = true; },
                   [&](const input::KeyPressed&) { ends = true; },
                   [](const input::KeyReleased&) {},
                   [&](const input::ModifiersChanged&) { ends = true; },
                   [&](const input::ButtonPressed&) { ends = true; },
                   [](const input::ButtonReleased&) {},
                   [&](const input::Wheel&) { ends = true; },
                   [](const input::Touch&) {},
               },
               e);
  }
  return ends;
}

}  // namespace tavro::app::screensaver
