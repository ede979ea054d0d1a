// Frames drawn ahead in a real window (under a display; CI runs it under xvfb-run): the window
// shows a part's next frames by itself, and what it shows after them is what a frame laid out at
// the same moment shows; a part something is drawn over, or a window drawn whole, gets frames
// laid out at the offer's interval instead.
#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/scripted_window.h"
#include "ui/toolkit/ahead.h"
#include "ui/toolkit/host.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/widgets.h"

// Last: it brings Xlib, whose macros would rename words of the headers above.
#include "support/x_screen.h"

namespace {

using namespace tavro;
using namespace std::chrono_literals;
using gui_testing::rgb_of;

constexpr const char* TITLE = "drawn ahead";
constexpr int WIDTH = 420;
constexpr int HEIGHT = 300;

// The window's pixels on the screen, at its size; none when it is not found.
std::optional<std::vector<std::uint8_t>> on_screen() {
  gui_testing::Screen screen;
  const auto size = screen.size(TITLE);
  if (!size) return std::nullopt;
  return screen.window(TITLE, size->first, size->second);
}

// The two moving parts, side by side in one draw list.
const tavro::ui::toolkit::Rect LEFT{{20, 40}, {200, 180}};
const tavro::ui::toolkit::Rect RIGHT{{220, 40}, {400, 180}};

// A part at moment `t`: an opaque backdrop, a disc and a translucent bar that move, a text that
// changes, and lines that turn.
void part(tavro::ui::toolkit::Painter& p, const tavro::ui::toolkit::Rect& r, int t) {
  const float f = static_cast<float>(t);
  p.rect_filled(r, 4, tavro::ui::toolkit::hex(0x283040));
  p.circle_filled({r.min.x + 20 + 11.5F * f, r.min.y + 40}, 12, tavro::ui::toolkit::hex(0xe0e0e0));
  p.rect_filled({{r.min.x + 10, r.min.y + 70 + 3.25F * f}, {r.max.x - 10 - 7 * f, r.min.y + 90}}, 2,
                tavro::ui::toolkit::Color{255, 208, 0, 140});
  p.text({r.min.x + 10, r.min.y + 100}, tavro::ui::toolkit::FontRole::Body, 0,
         "step " + std::to_string(t * (t + 1)), tavro::ui::toolkit::WHITE);
  for (int i = 0; i <= t; ++i)
    p.line({r.min.x + 5, r.max.y - 5}, {r.min.x + 30 + 20 * i, r.min.y + 5 + 9 * f}, 1.5F,
           tavro::ui::toolkit::hex(0x60c060));
}

struct Marks {
  std::optional<tavro::ui::toolkit::ListMark> from, to;
};

// Draws a part at `t` between marks.
Marks marked_part(tavro::ui::toolkit::Painter& p, const tavro::ui::toolkit::Rect& r, int t) {
  Marks m;
  p.push_clip(r);
  m.from = p.list_mark();
  part(p, r, t);
  m.to = p.list_mark();
  p.pop_clip();
  return m;
}

struct Shown {
  std::uint64_t shown_ahead = 0;  // frames shown ahead before the second frame laid out
  bool offered = false;           // the window said it shows frames drawn ahead
  std::chrono::steady_clock::duration between{};    // from the first frame to the second
  std::optional<std::vector<std::uint8_t>> screen;  // before the second frame is drawn
  tavro::ui::toolkit::Picture second;               // the second frame as laid out
  std::size_t room = 0;  // the frames worth drawing ahead in the second frame
  // With `back`: the window on the screen before the frames ahead, and after the second frame.
  std::optional<std::vector<std::uint8_t>> before, after;
};

struct Run {
  int ahead = 4;
  bool over = false;           // a shape is drawn over the left part after it
  bool whole = false;          // the window draws whole frames
  bool other_repaint = false;  // another part asks for a frame sooner
  bool back = false;           // the second frame draws the parts at moment 0 again
};

// The window's pixels, tried a few times while the window appears.
std::optional<std::vector<std::uint8_t>> screen_now() {
  std::optional<std::vector<std::uint8_t>> out;
  for (int tries = 0; tries < 10 && !out; ++tries) {
    out = on_screen();
    if (!out) std::this_thread::sleep_for(20ms);
  }
  return out;
}

// The window draws both parts at moment 0 and offers `ahead` frames of each; the second frame
// draws them at moment `ahead` (where the last frame shown ahead left them), or at 0 with `back`.
Shown run(const Run& c) {
  const int ahead = c.ahead;
  if (c.whole) ::setenv("TAVRO_WHOLE_FRAMES", "1", 1);
  tavro::ui::toolkit::WindowOptions o;
  o.title = TITLE;
  o.width = WIDTH;
  o.height = HEIGHT;
  auto opened = tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
  ::unsetenv("TAVRO_WHOLE_FRAMES");
  Shown out;
  if (!opened) {
    ADD_FAILURE() << opened.error();
    return out;
  }
  auto& host = **opened;
  std::chrono::steady_clock::time_point first;
  gui_testing::ScriptedWindow app;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    tavro::ui::toolkit::DrawListPainter p(ImGui::GetWindowDrawList(), ui);
    p.rect_filled({{0, 0}, {static_cast<float>(WIDTH), static_cast<float>(HEIGHT)}}, 0,
                  tavro::ui::toolkit::hex(0x181818));
    p.text({20, 10}, tavro::ui::toolkit::FontRole::Body, 0, "Still above",
           tavro::ui::toolkit::WHITE);
    // Frames 0 to 2 settle the window; frame 3 offers, frame 4 follows the frames drawn ahead.
    const int t = frame <= 3 || c.back ? 0 : ahead;
    if (frame == 3 && c.back) out.before = screen_now();
    if (frame == 4) {
      out.between = std::chrono::steady_clock::now() - first;
      out.shown_ahead = host.frames_shown_ahead();
      out.room = ui.ahead_room();
      out.screen = screen_now();
    }
    if (frame == 5 && c.back) out.after = screen_now();
    const Marks left = marked_part(p, LEFT, t);
    const Marks right = marked_part(p, RIGHT, t);
    p.text({20, 200}, tavro::ui::toolkit::FontRole::Body, 0, "Still below",
           tavro::ui::toolkit::WHITE);
    if (c.over) p.rect_filled({{150, 150}, {250, 230}}, 0, tavro::ui::toolkit::hex(0x804020));
    if (frame < 3) {
      ui.request_repaint();
    } else if (frame == 3) {
      first = std::chrono::steady_clock::now();
      out.offered = ui.draws_ahead();
      bool taken = ui.draws_ahead();
      for (const Marks* m : {&left, &right}) {
        const tavro::ui::toolkit::Rect& r = m == &left ? LEFT : RIGHT;
        ASSERT_TRUE(m->from && m->to);
        tavro::ui::toolkit::AheadFrames frames(ui, *m->from, *m->to, 33ms);
        for (int k = 1; k <= ahead; ++k) part(frames.next_frame(), r, k);
        taken = ui.offer_ahead(std::move(frames)) && taken;
      }
      EXPECT_EQ(taken, out.offered);
      if (!taken) ui.request_repaint_after(33ms);
      // Another part of the window moving at its own pace.
      if (c.other_repaint) ui.request_repaint_after(10ms);
    } else if (frame == 4) {
      ui.push_command(tavro::ui::toolkit::command::Screenshot{
          [&out](tavro::ui::toolkit::Picture s) { out.second = std::move(s); }});
      ui.request_repaint();
    } else {
      ui.push_command(tavro::ui::toolkit::command::Close{});
    }
  };
  host.run(app);
  return out;
}

std::size_t differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a.size() != b.size()) return SIZE_MAX;
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST(DrawnAhead, TheWindowShowsAPartsFramesAndEndsWhereALaidOutFrameWould) {
  for (int ahead : {1, 4}) {
    SCOPED_TRACE("frames ahead: " + std::to_string(ahead));
    const Shown r = run({.ahead = ahead});
    ASSERT_TRUE(r.offered);
    EXPECT_EQ(r.shown_ahead, static_cast<std::uint64_t>(ahead));
    EXPECT_EQ(r.room, SIZE_MAX);
    // The frame laid out after them comes an interval after the last.
    EXPECT_GE(r.between, 33ms * (ahead + 1) - 5ms);
    ASSERT_TRUE(r.screen);
    ASSERT_FALSE(r.second.rgba.empty());
    EXPECT_EQ(differing(*r.screen, rgb_of(r.second)), 0u);
    // What the frames ahead left on the screen is what a window drawing whole frames shows at
    // that moment: the parts as drawn, over what lies under them.
    const Shown whole = run({.ahead = ahead, .whole = true});
    ASSERT_FALSE(whole.second.rgba.empty());
    EXPECT_EQ(differing(*r.screen, rgb_of(whole.second)), 0u);
  }
}

TEST(DrawnAhead, AFrameLaidOutAfterThemDrawsThePartsAgainWhereTheyChanged) {
  // The second frame draws the parts as they were before the frames ahead: the window shows
  // what it showed then, not the last frame drawn ahead.
  const Shown r = run({.ahead = 4, .back = true});
  EXPECT_EQ(r.shown_ahead, 4u);
  ASSERT_TRUE(r.screen && r.before && r.after);
  EXPECT_GT(differing(*r.screen, *r.before), 0u);  // the frames ahead moved the parts
  EXPECT_EQ(differing(*r.after, *r.before), 0u);
}

TEST(DrawnAhead, APartDrawnOverAWindowDrawnWholeOrARepaintSoonerGetsFramesLaidOut) {
  struct Case {
    const char* name;
    bool over, whole, other_repaint, offered;
  };
  for (const Case c : {Case{"drawn over", true, false, false, true},
                       Case{"drawn whole", false, true, false, false},
                       Case{"another repaint comes first", false, false, true, true}}) {
    SCOPED_TRACE(c.name);
    const Shown r =
        run({.ahead = 4, .over = c.over, .whole = c.whole, .other_repaint = c.other_repaint});
    EXPECT_EQ(r.offered, c.offered);
    EXPECT_EQ(r.shown_ahead, 0u);
    // An offer not taken, or cut short before any frame of it was shown, leaves room for one
    // frame ahead: frames laid out anyway draw few more.
    if (c.offered) {
      EXPECT_EQ(r.room, 1u);
    }
    // The next frame comes at the offer's interval, not after the frames it offered.
    EXPECT_LT(r.between, 33ms * 4);
  }
}

}  // namespace
