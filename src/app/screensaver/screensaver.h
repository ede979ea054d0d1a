#pragma once
// app/screensaver/screensaver.h: the screensaver mode's pure parts: recognising a screensaver
// command line, the grid the games are laid out in, and the test that ends the screensaver at the
// first sign of a user. GUI-free: the window feeds its input in as plain events.
//
//   if (screensaver::mode_from_command_line(args, exe)) return 0;   // in main, before anything
//   else
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tavro::app::screensaver {

enum class ScreensaverMode : std::uint8_t { FullScreen = 0, Windowed = 1, NoWindow = 2 };

// Only the first argument counts, ASCII capitals folded: "--screensaver" is Windowed. With the
// Windows conventions on: no argument and an executable ending in ".scr" is NoWindow; "/s" or
// "-s" is FullScreen; "/p", "/c" and arguments of three or more characters starting "/p:" or
// "/c:" are NoWindow. Anything else: none.
std::optional<ScreensaverMode> mode_from_args(
    std::span<const std::string> args, const std::optional<std::filesystem::path>& executable,
    bool windows_conventions);

// What main asks, with the Windows conventions off: every recognised mode is reported as NoWindow
// (the program then ends at once with success), otherwise none.
std::optional<ScreensaverMode> mode_from_command_line(
    std::span<const std::string> args, const std::optional<std::filesystem::path>& executable);

inline constexpr float GRID_GAP = 24.0f;

struct GridLayout {
  std::size_t columns = 1;
  std::size_t rows = 1;
  float side = 0;  // of each board, at least 0
  bool operator==(const GridLayout&) const = default;
};

// For every column count from 1 to `games`, the board side is the smaller of the width share and
// the height share less the caption; the count giving the largest side wins, a larger count
// winning a tie. `games` must be at least 1.
GridLayout grid_layout(std::size_t games, float width, float height, float caption_height);

struct Point2 {
  float x = 0;
  float y = 0;
  bool operator==(const Point2&) const = default;
};

namespace input {
struct Focus {
  bool gained = false;
};
struct PointerMoved {
  Point2 at;
};
struct Text {};
struct KeyPressed {};
struct KeyReleased {};
struct ModifiersChanged {};
struct ButtonPressed {};
struct ButtonReleased {};
struct Wheel {};
struct Touch {};
}  // namespace input
using InputEvent = std::variant<input::Focus, input::PointerMoved, input::Text, input::KeyPressed,
                                input::KeyReleased, input::ModifiersChanged, input::ButtonPressed,
                                input::ButtonReleased, input::Wheel, input::Touch>;

// What the end test remembers between frames.
struct EndState {
  std::optional<Point2> first_pointer;
  bool had_focus = false;
};

// Whether the frame's input ends the screensaver: focus lost after it was had; the pointer more
// than 10 points from where it was first seen; any text, key press, modifier change, button press
// or wheel movement. Key and button releases and touch do not end it.
bool input_ends(EndState& state, std::span<const InputEvent> events);

}  // namespace tavro::app::screensaver
