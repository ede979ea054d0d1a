#include "ui/panels/kit/line_builds.h"

#include <cstdint>

namespace tavro::ui::panels::kit {
namespace {
struct LineBuildTurn {
  std::uint64_t frame = ~0ULL;  // the frame whose long line's records were made
  toolkit::Id who = 0;          // by this area
};
}  // namespace

bool may_build_line(toolkit::Context& ui, toolkit::Id who, std::size_t length) {
  if (length < LONG_LINE) return true;
  auto& turn = ui.memory().get_or_insert<LineBuildTurn>(toolkit::id("long line build turn"));
  if (turn.frame != ui.frame_number()) {
    turn.frame = ui.frame_number();
    turn.who = who;
    return true;
  }
  if (turn.who == who) return true;
  ui.request_repaint();
  return false;
}

}  // namespace tavro::ui::panels::kit
