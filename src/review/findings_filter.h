#pragma once
// review/findings_filter.h: the one findings filter of the program. The move controls' popover,
// the Navigate menu's Findings submenu, the chart's findings strip and the summary's class counts
// all edit this value; the Moves list, the chart marks and Next/Previous Finding read it. It lives
// for the run of the program and is never saved: every start begins with the default.
#include <cstdint>

#include "review/report.h"

namespace tavro::review {

enum class FindingsKindTag : std::uint8_t { Mistakes = 0, Highlights = 1, All = 2, Class = 3 };

struct FindingsKind {
  FindingsKindTag tag = FindingsKindTag::All;
  std::uint32_t class_index = 0;  // read only for Class

  friend bool operator==(const FindingsKind& a, const FindingsKind& b) {
    return a.tag == b.tag && (a.tag != FindingsKindTag::Class || a.class_index == b.class_index);
  }
};

struct FindingsFilter {
  std::uint8_t player = COLOUR_EITHER;  // COLOUR_BLACK, COLOUR_WHITE or COLOUR_EITHER
  FindingsKind kind;

  friend bool operator==(const FindingsFilter&, const FindingsFilter&) = default;
};

}  // namespace tavro::review
