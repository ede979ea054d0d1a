// app/app/app_findings.cpp: the findings filter in force.
#include "app/app/app.h"
#include "app/app/findings_filter_state.h"

namespace tavro::app {

void App::apply_findings_filter(const review::FindingsFilter& filter) {
  update_state<FindingsFilterState>([&](FindingsFilterState& s) { s.filter = filter; });
}

}  // namespace tavro::app
