#pragma once
// ui/windows/find_bar/find_bar.h: the find bar at the top right of the areas, while it is open: the
// query box, which match the board is on, the previous and next buttons and the close button. Enter
// steps forward, Shift+Enter back; Escape closes the bar and keeps the query (the box never sees
// the Escape, which would put back the text it had when it took the keyboard). The search is the
// App's: the query goes to it as it is typed, the steps and the close as the frame's answer.
//
// Not here: the search and its matches (app/panels/find_bar.h, app/panels/find_state.h).
//
//   find_bar::draw(ui, app.view(), sink, states.find_bar);
#include <cstdint>
#include <vector>

#include "app/core/command.h"
#include "app/core/view.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::windows::find_bar {

// Letters typed with the key that opens the bar, or before its box takes the keyboard, held for
// the box in their order.
struct FindBarState {
  bool awaiting = false;
  std::uint64_t asked_at = 0;
  std::vector<toolkit::Wchar> letters;
};

void draw(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& commands,
          FindBarState& state);

}  // namespace tavro::ui::windows::find_bar
