// A fuzz target of whole tool scripts on the board, through the headless window: each input is a
// run of tool choices, clicks and drags (with or without Shift, on and off the board) over a 9×9
// setup record. Whatever the script does, the game stays valid, every edit is an undo step, and
// undoing them all gives back the board and the marks the record opened with; anything else aborts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "app/board/board_state.h"
#include "app/harness/harness.h"
#include "support/gui_harness.h"
#include "ui/shell/interface_states.h"

namespace {

using tavro::app::board::Tool;

constexpr tavro::ui::toolkit::KeyCode LEFT_SHIFT = 0x400000E1;
constexpr Tool TOOLS[] = {
    Tool::Play,   Tool::Move,   Tool::SetupBlack, Tool::SetupWhite, Tool::Erase, Tool::Triangle,
    Tool::Square, Tool::Circle, Tool::Cross,      Tool::Label,      Tool::Pen,   Tool::Line,
    Tool::Arrow,  Tool::Rect,   Tool::Shade,      Tool::Text,       Tool::Score};

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "tool script: %s\n", what);
  std::abort();
}

struct Board {
  tavro::gui_testing::GuiHarness g;
  tavro::game::Board start;
  tavro::game::Markup start_markup;

  Board() {
    g.harness().startup.sgf =
        g.harness().write_file("g.sgf", "(;GM[1]FF[4]SZ[9]AB[aa][bb]AW[ba][ca]LB[gi:A][hi:B])");
    g.start();
    check(g.frames_until([&] { return app().view().game().width() == 9; }, 500),
          "the record opened");
    g.frames(2);
    start = *app().view().game().board_at(app().view().current_node());
    start_markup = app().view().game().node(app().view().current_node()).markup();
  }
  tavro::app::core::Inside& app() { return g.app(); }
  // A point of the board in screen space, from a position in points (-1 to 10: off the board too).
  tavro::ui::toolkit::Vec2 at(float x, float y) {
    const auto& geometry = *g.ui_states().dock.board_pointer.key_geometry;
    const auto a = geometry.to_screen(0, 0);
    const auto b = geometry.to_screen(1, 1);
    return {a.x + (b.x - a.x) * x, a.y + (b.y - a.y) * y};
  }
  void shift(bool down) {
    g.key(tavro::ui::toolkit::KeyEvent{LEFT_SHIFT, down, false, {.shift = down}});
    g.frame();
  }
  std::size_t steps() { return app().view().history().undo_steps().size(); }
};

float place(FuzzedDataProvider& in) {
  return static_cast<float>(in.ConsumeIntegralInRange<int>(-10, 100)) / 10.0F;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Board* board = new Board;  // one window for every input; each input undoes its edits
  Board& b = *board;
  FuzzedDataProvider in(data, size);
  const std::size_t begin = b.steps();
  for (int step = 0; step < 40 && in.remaining_bytes() > 0; ++step) {
    b.app().run_command(tavro::app::board::SelectTool{
        TOOLS[in.ConsumeIntegralInRange<std::size_t>(0, std::size(TOOLS) - 1)]});
    b.g.frames(1);
    const bool with_shift = in.ConsumeBool();
    if (with_shift) b.shift(true);
    const auto from = b.at(place(in), place(in));
    if (in.ConsumeBool()) {
      b.g.click_at(from);
    } else {
      b.g.drag(from, b.at(place(in), place(in)), in.ConsumeIntegralInRange<int>(1, 4));
    }
    if (with_shift) b.shift(false);
    check(b.app().view().game().is_attached(b.app().view().current_node()),
          "the current node is in the game");
    check(b.app().view().game().board_at(b.app().view().current_node()) != nullptr,
          "the position is legal");
  }
  b.app().run_command(tavro::app::board::SelectTool{Tool::Play});
  b.g.frames(1);
  b.app().commit_pending_edits();
  // Undo takes back the newest step, of the record or of the layout (a drag from a corner may
  // have changed the areas): undo until the record's steps are all gone.
  for (int guard = 0; b.steps() > begin && guard < 1000; ++guard) {
    b.app().perform(tavro::keymap::Action::Undo);
    b.g.frames(1);
  }
  check(b.steps() == begin, "every edit was undone");
  check(*b.app().view().game().board_at(b.app().view().current_node()) == b.start,
        "the board is back");
  check(b.app().view().game().node(b.app().view().current_node()).markup() == b.start_markup,
        "the marks are back");
  return 0;
}
