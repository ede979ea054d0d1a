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
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "review/findings_filter.h"
#include "review/report.h"

namespace tavro::review {

// One finding or none for each place of a line. A place without one costs four bytes, so a long
// line that is mostly unanswered (a record of a million moves) holds little more than its
// findings.
class PlaceFindingList {
 public:
  [[nodiscard]] std::size_t size() const { return slots_.size(); }
  // Places added are empty; places past `places` are dropped with their findings.
  void resize(std::size_t places);
  // `places` empty places.
  void clear_to(std::size_t places);
  // The place's finding, or null (also for a place past the end).
  [[nodiscard]] const Finding* at(std::size_t place) const;
  void set(std::size_t place, std::optional<Finding> finding);
  // Each finding in place order.
  template <class Visit>
  void each(Visit&& visit) const {
    for (const std::uint32_t slot : slots_)
      if (slot != NONE) visit(values_[slot]);
  }

 private:
  static constexpr std::uint32_t NONE = UINT32_MAX;
  void release(std::uint32_t& slot);
  std::vector<std::uint32_t> slots_;  // per place: its finding's index in values_, or NONE
  std::vector<Finding> values_;
  std::vector<std::uint32_t> free_;  // indices in values_ no place uses
};

struct FindingsByPlace {
  PlaceFindingList losses;
  PlaceFindingList lights;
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
