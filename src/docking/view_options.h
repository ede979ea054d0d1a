#pragma once
// docking/view_options.h: the option records every area carries, with their defaults.
// A leaf holds one record of every kind whatever its editor, so an area that changes its editor
// and changes back finds its options as it left them. Records compare field by field; floats
// compare exactly.

#include <cstdint>
#include <optional>
#include <string>

namespace tavro::docking {

enum class MoveNumbers { Off, Last, All };
enum class ChartMeasure { points, winrate, territory };
enum class TreeOrientation { horizontal, vertical, automatic };

const char* to_string(MoveNumbers v);
const char* to_string(ChartMeasure v);
const char* to_string(TreeOrientation v);  // "horizontal", "vertical", "auto"

struct Orientation {
  std::uint8_t turns = 0;  // quarter turns; the board geometry uses it modulo 4
  bool mirrored = false;
  friend bool operator==(const Orientation&, const Orientation&) = default;
};

struct BoardView {
  bool buttons = true;
  bool next_move = true;
  bool hover_pv = false;
  bool candidates = true;
  bool eval_dots = false;
  bool ownership = false;
  bool policy = false;
  bool death_marks = false;
  bool coordinates = true;
  MoveNumbers numbers = MoveNumbers::Off;
  std::uint16_t numbers_last = 10;  // the menu offers 1 to 30
  bool variation_letters = true;
  std::uint8_t margin = 0;  // percent of each side; the menu offers 0 to 25
  Orientation orientation;
  friend bool operator==(const BoardView&, const BoardView&) = default;
};

struct ChartView {
  bool plot = true;
  bool phase_lines = true;
  bool score_band = true;
  bool findings = true;
  bool x_axis = true;
  bool y_axis = true;
  bool x_labels = true;
  bool y_labels = true;
  ChartMeasure measure = ChartMeasure::points;
  bool measure_buttons = true;
  bool legend = true;
  bool eval = true;
  bool hover_moves = true;
  bool hover_position = false;
  friend bool operator==(const ChartView&, const ChartView&) = default;
};

// The graph areas' options (one record serves the four arrangements).
struct ForceView {
  std::uint8_t first = 5;   // 1 to 10
  std::uint8_t second = 3;  // 0 to 5
  std::uint8_t third = 2;   // 0 to 5
  float loss = -1.2f;       // points, -10 to 0
  std::uint8_t line = 3;    // 3 to 5
  bool board_pull = false;
  bool board_stones = true;
  bool zoom_to_fit = true;
  friend bool operator==(const ForceView&, const ForceView&) = default;
};

struct TreeOptions {
  bool good_colors = false;
  bool mistake_colors = true;
  friend bool operator==(const TreeOptions&, const TreeOptions&) = default;
};

struct MovesOptions {
  bool shape_help = true;
  bool hover_moves = true;
  bool hover_position = false;
  friend bool operator==(const MovesOptions&, const MovesOptions&) = default;
};

struct CandidatesOptions {
  bool shape_help = true;
  bool hover_moves = true;
  friend bool operator==(const CandidatesOptions&, const CandidatesOptions&) = default;
};

// An area's own background. `color` is kept as text ("#RRGGBB" or "#RRGGBBAA"); text that does
// not parse means the theme's own shade, decided where it is drawn.
struct Background {
  std::optional<std::string> color;
  std::optional<std::string> image;  // path of a picture file
  bool tile = false;
  float opacity = 1.0f;
  friend bool operator==(const Background&, const Background&) = default;
};

// Menu ranges of the counts. Counts read from layouts are clamped to them, so that a crafted
// file cannot ask the graph for hundreds of lines per level or push the board off its area.
inline constexpr std::uint8_t FORCE_FIRST_MIN = 1, FORCE_FIRST_MAX = 10;
inline constexpr std::uint8_t FORCE_LEVEL_MAX = 5;
inline constexpr std::uint8_t FORCE_LINE_MIN = 3, FORCE_LINE_MAX = 5;
inline constexpr std::uint8_t MARGIN_MAX = 25;
inline constexpr std::uint16_t NUMBERS_LAST_MIN = 1, NUMBERS_LAST_MAX = 30;

}  // namespace tavro::docking
