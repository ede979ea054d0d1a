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
#include <optional>
#include <string>
#include <vector>

#include "app/core/command.h"
#include "app/core/view.h"
#include "app/files/search.h"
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

// What the bar's row answered this frame.
struct RowAnswer {
  std::string query;        // the box's text after this frame's typing
  bool box_active = false;  // the box holds the keyboard (or let go of it with Enter)
  std::optional<int> step;  // +1 to the next match, -1 to the one before
  bool close = false;       // the close button, or Escape in the box
};
// The bar's row at the cursor over a search: the query box `box_width` wide, which match the
// board is on, the two arrows and the close button; `had_box`: the box held the keyboard the
// frame before (an Escape then still closes). A caller that wants the box focused asks for it
// just before. The manual's find figure runs the same row over a search of its own.
RowAnswer row(toolkit::Context& ui, const app::files::TreeSearch& search, float box_width,
              bool had_box);

void draw(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& commands,
          FindBarState& state);

}  // namespace tavro::ui::windows::find_bar
