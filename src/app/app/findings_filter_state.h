#pragma once
// app/app/findings_filter_state.h: the findings filter in force, kept in the App's state set
// (app.state<FindingsFilterState>()). Changed only through App::apply_findings_filter.
#include "review/findings_filter.h"

namespace tavro::app {

struct FindingsFilterState {
  review::FindingsFilter filter;
};

}  // namespace tavro::app
