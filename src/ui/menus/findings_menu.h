#pragma once
// ui/menus/findings_menu.h: the Findings menu body, which sets the one findings filter: the
// player rows (Both, Black, White), the kind rows (Losses, Highlights, All) and one row per move
// class. Navigate › Findings, the move controls' filter popover and the chart's findings strip
// all draw it over the same filter; the caller hands a change to the App
// (findings::ApplyFindingsFilter).
//
// Not for the findings themselves or the walk over them (review/findings_filter.h, the App's).
//
//   auto filter = app.modes().findings.filter();
//   if (menus::findings_menu(ui, filter, classes))
//     sink.push(app::findings::ApplyFindingsFilter{filter});
#include <string>

#include "review/classes.h"
#include "review/findings_filter.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::menus {

// Draws the rows; true when one was clicked (the filter then holds the choice).
bool findings_menu(toolkit::Context& ui, review::FindingsFilter& filter,
                   const review::MoveClasses& classes);

// The kind's name: Losses, Highlights, All, or the class's configured name ("Class 7" past the
// configured classes).
std::string findings_kind_label(const review::FindingsKind& kind,
                                const review::MoveClasses& classes);

}  // namespace tavro::ui::menus
