#pragma once
// figure_snap: one figure of the manual at a moment of its story, in a window of its own, written
// as a PNG. The figure is drawn the way the help window draws it (the same region, context and
// states, the user's default settings), its story clock brought to the moment by the frames'
// input time (never faster than a figure's clock moves), and the window's own screenshot cropped
// to the figure.
//
//   figure_snap 3:12 4.5 420 ja /tmp/stones-ja.png
#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "help/page.h"
#include "i18n/language.h"
#include "ui/toolkit/context.h"

namespace tavro::figure_snap {

inline constexpr std::string_view USAGE =
    "usage: figure_snap <chapter>:<number> <seconds> <width> <language> <out.png>\n"
    "  chapter 0..13 (3 board, 9 layout, 11 settings ...), or \"tree\" for the live Tree figure\n"
    "  (which the record panels' chapter shows), seconds into the figure's story,\n"
    "  the page column's width in points (40..4000), an interface language (en, ja, de ...)\n";

struct Request {
  help::FigureId figure;
  bool tree = false;  // the live Tree figure, 220 points high, in place of `figure`
  double seconds = 0;
  float width = 420;
  i18n::LanguageId language;
  std::filesystem::path out;
};

// The request of the command line's five arguments; the reason otherwise.
std::expected<Request, std::string> parse_request(std::span<const std::string> args);

// The input times of the frames that bring a fresh figure clock to `seconds`: 0 first, then steps
// no longer than a clock takes in one frame, the last exactly `seconds`.
std::vector<double> frame_times(double seconds);

// The part of a picture inside the rectangle (in points, at `pixels_per_point`), clamped to the
// picture; empty when they do not meet.
ui::toolkit::Picture crop(const ui::toolkit::Picture& picture, const ui::toolkit::Rect& r,
                          float pixels_per_point);

// Opens the window, draws the figure and writes the PNG. 0 when written; 1 with the reason on
// standard error.
int run(const Request& request);

}  // namespace tavro::figure_snap
