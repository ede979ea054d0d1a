#pragma once
// ui/chart/card.h: the texts of the chart's hover card, of a findings mark's note, and the
// position figures the chart strip shows for the board's move (the same texts as the card).
//
// Not here: the card's drawing (ui/panels/chart/chart_draw.h), the series' values (series.h).
//
//   chart::HoverCard card = chart_render::hover_card(series, 42);   // "Move 42 · B Q16", ...
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "review/classes.h"
#include "ui/chart/series.h"

namespace tavro::ui::chart {

struct HoverCard {
  std::string title;
  std::string score;                                           // or "—"
  std::string winrate;                                         // or "—"
  std::string area;                                            // or "—"
  std::optional<std::pair<std::string, std::uint8_t>> change;  // text and class index
  std::optional<std::string> peak;
  bool operator==(const HoverCard&) const = default;
};

inline constexpr std::string_view NO_FIGURE = "\u2014";

// A lead with its deviation ("B+3.5 ±4.1"); the plain lead without a usable deviation.
std::string lead_with_stdev(double lead, std::optional<double> stdev);
// The key of a class for messages: the six standard keys, "custom" for a renamed one, "extra"
// past the sixth.
std::string class_key(const review::MoveClasses& classes, std::size_t index);

}  // namespace tavro::ui::chart

namespace tavro::ui::chart {
chart::HoverCard hover_card(const chart::ChartSeries& series, std::size_t position);
std::string strip_note(const chart::StripMark& mark, const review::MoveClasses& classes);
}  // namespace tavro::ui::chart
