#pragma once
// review/findings_by_place.h: the findings each move of a line could make, place by place, for
// either colour: its loss and its highlight. A move's findings read its own position's analysis
// and its parent's, so after answers only the places of the changed positions and of the moves
// played from them are read again; the filter's selection is then made over the places and lists
// what filtered_findings (findings_list.h) lists over the line.
//   FindingsByPlace places = findings_by_place(line, analyses, classes, settings);
//   ...answers for some positions...
//   refind_places(places, line, analyses, classes, settings, places_to_read);
//   auto kept = filtered_findings(places, classes, settings, filter);
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "review/findings_filter.h"
#include "review/report.h"

namespace tavro::review {

struct FindingsByPlace {
  std::vector<std::optional<Finding>> losses;
  std::vector<std::optional<Finding>> lights;
};

[[nodiscard]] FindingsByPlace findings_by_place(const GameLine& line, const Analyses& analyses,
                                                const MoveClasses& classes,
                                                const FindingSettings& settings);
// Reads again the given places (those whose position's or parent's analysis changed), over
// places made for the same line; a place past the line is left alone.
void refind_places(FindingsByPlace& places, const GameLine& line, const Analyses& analyses,
                   const MoveClasses& classes, const FindingSettings& settings,
                   std::span<const std::size_t> changed);
// The findings the filter keeps, as filtered_findings lists them over the places' line.
[[nodiscard]] std::vector<Finding> filtered_findings(const FindingsByPlace& places,
                                                     const MoveClasses& classes,
                                                     const FindingSettings& settings,
                                                     const FindingsFilter& filter);

}  // namespace tavro::review
