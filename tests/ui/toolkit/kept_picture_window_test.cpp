// The window's kept picture in a real window (under a display; CI runs it under xvfb-run): a frame
// that draws only what changed shows exactly what a frame drawn whole shows (a picture uploaded
// again before each frame makes it whole), in the frame and on the screen.
#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/scripted_window.h"
#include "ui/toolkit/host.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/textures.h"
#include "ui/toolkit/widgets.h"

// Last: it brings Xlib, whose macros would rename words of the headers above.
#include "support/x_screen.h"

namespace {

using namespace tavro;
using gui_testing::rgb_of;
using gui_testing::Screen;

// The frames of a small window, each a change a real frame brings: a colour, a bar that grows,
// a text, a clipped region, a texture's pixels, nothing, something gone, a rectangle moved; some
// of them under an opaque board, a label in a clip of its own, and a dot moving along the strip
// at the bottom that only the window's clear colour lies under.
constexpr int FRAMES = 9;

void scene(tavro::ui::toolkit::Context& ui, int frame, tavro::ui::toolkit::TextureId picture) {
  tavro::ui::toolkit::DrawListPainter p(ImGui::GetWindowDrawList(), ui);
  p.rect_filled({{0, 0}, {420, 300}}, 0, tavro::ui::toolkit::hex(0x202020));
  p.circle_filled({30.0F + 40.0F * static_cast<float>(std::min(frame, 5)), 312.5F}, 5,
                  tavro::ui::toolkit::hex(0xe0e0e0));
  p.rect_filled({{10, 10}, {410, 60}}, 6, tavro::ui::toolkit::Color{60, 60, 60, 200});
  const float bar = 40.0F + 30.0F * static_cast<float>(std::min(frame, 4));
  p.rect_filled({{20, 20}, {20 + bar, 30}}, 2, tavro::ui::toolkit::hex(0x3080ff));
  for (int i = 0; i < 6; ++i) {
    const bool lit = frame >= 1 && i == 3;
    p.circle_filled({40.0F + 50 * i, 100}, 18,
                    lit ? tavro::ui::toolkit::hex(0xf0f0f0) : tavro::ui::toolkit::hex(0x101010));
  }
  p.text({20, 140}, tavro::ui::toolkit::FontRole::Body, 0, frame >= 3 ? "Black +3.5" : "White +1.2",
         tavro::ui::toolkit::WHITE);
  p.push_clip({{200, 130}, {300, 180}});
  p.circle_filled({250.0F + (frame >= 4 ? 20.0F : 0.0F), 155}, 40,
                  tavro::ui::toolkit::hex(0x40c040));
  p.pop_clip();
  p.image(picture, {{320, 130}, {400, 210}}, {{0, 0}, {1, 1}}, tavro::ui::toolkit::WHITE);
  // A label in a clip of its own that cuts none of it: a whole frame draws it with what follows in
  // one command.
  p.push_clip({{20, 160}, {190, 200}});
  p.text({24, 166}, tavro::ui::toolkit::FontRole::Body, 0, frame >= 2 ? "Komi 6.5" : "Komi 7.5",
         tavro::ui::toolkit::WHITE);
  p.pop_clip();
  if (frame < 8) p.line({20, 250}, {400, 290}, 3, tavro::ui::toolkit::hex(0xffd000));
  // One-colour rectangles without rounding, at fractional edges: a bar that grows at its end, and
  // a translucent one moving over the stones (only what the two frames' rectangles do not share
  // is drawn again).
  const float grow = 30.5F + 17.25F * static_cast<float>(std::min(frame, 5));
  p.rect_filled({{20.25F, 40}, {20.25F + grow, 48.5F}}, 0, tavro::ui::toolkit::hex(0xe04040));
  const float dx = 13.75F * static_cast<float>(std::min(frame, 5));
  p.rect_filled({{60 + dx, 85.5F}, {150.5F + dx, 120}}, 0,
                tavro::ui::toolkit::Color{255, 208, 0, 120});
  // An opaque panel with rounded corners over the last stones, the lit one among them, with a dot
  // moving inside it: what changes behind it is hidden, and a rectangle inside it is drawn from
  // the panel on.
  p.rect_filled({{170.5F, 75.25F}, {300.75F, 128.5F}}, 5, tavro::ui::toolkit::hex(0x303848));
  p.circle_filled({200.0F + 9.5F * static_cast<float>(std::min(frame, 6)), 101.5F}, 5,
                  tavro::ui::toolkit::hex(0xd0d0d0));
  // A board drawn last over the clipped disc, the picture and the line: a whole frame draws what
  // is under it only around it.
  p.rect_filled({{230.5F, 150.25F}, {405.75F, 305.5F}}, 6, tavro::ui::toolkit::hex(0x5cb3dc));
}

struct Frames {
  std::vector<tavro::ui::toolkit::Picture> shots;
  std::vector<int> off_screen;  // per frame, the pixels the screen shows otherwise
  std::vector<double> redrawn;  // the share each frame drew
};

// The pixels where two series of frames differ, the first few reported.
void expect_same_frames(const Frames& a, const Frames& b) {
  ASSERT_EQ(a.shots.size(), static_cast<std::size_t>(FRAMES));
  ASSERT_EQ(b.shots.size(), static_cast<std::size_t>(FRAMES));
  for (int f = 0; f < FRAMES; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    const auto& x = a.shots[static_cast<std::size_t>(f)];
    const auto& y = b.shots[static_cast<std::size_t>(f)];
    ASSERT_EQ(x.width, y.width);
    ASSERT_EQ(x.height, y.height);
    ASSERT_FALSE(x.rgba.empty());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < x.rgba.size(); ++i) {
      if (x.rgba[i] != y.rgba[i] && differ++ < 5) {
        ADD_FAILURE() << "pixel " << (i / 4) % x.width << "," << (i / 4) / x.width << " channel "
                      << i % 4 << ": " << int(x.rgba[i]) << " against " << int(y.rgba[i]);
      }
    }
    EXPECT_EQ(differ, 0u);
  }
}

// How the window shows its kept picture: its rectangles drawn again copied to the screen (under
// software rendering on X11; Rectangles), or the whole picture swapped in (Whole, as where the
// window system offers no such copy).
enum class Keeping { Rectangles, Whole };

// The test's window, "kept picture", keeping its picture as asked.
auto open_window(Keeping keeping) {
  tavro::ui::toolkit::WindowOptions o;
  o.title = "kept picture";
  o.width = 420;
  o.height = 320;
  o.copy_changes_only = keeping == Keeping::Rectangles;
  return tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
}

Frames run(Keeping keeping, bool whole) {
  auto opened = open_window(keeping);
  Frames out;
  if (!opened) {
    ADD_FAILURE() << opened.error();
    return out;
  }
  auto& host = **opened;
  auto picture = host.textures().upload(gui_testing::solid(8, 8, {200, 40, 40, 255}));
  if (!picture) {
    ADD_FAILURE() << "no texture";
    return out;
  }
  out.shots.resize(FRAMES);
  Screen screen;
  gui_testing::ScriptedWindow app;
  app.see_through = true;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    if (frame > 0 && frame <= FRAMES) {
      out.redrawn.push_back(host.last_redrawn_share());
      // What the last frame put on the screen (the X server may take a moment to show it).
      const tavro::ui::toolkit::Picture& last = out.shots[static_cast<std::size_t>(frame - 1)];
      const auto want = rgb_of(last);
      int differ = -1;
      for (int tries = 0; tries < 20 && differ != 0; ++tries) {
        if (tries > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto shown = screen.window("kept picture", static_cast<int>(last.width),
                                         static_cast<int>(last.height));
        if (!shown || shown->size() != want.size()) continue;
        differ = 0;
        for (std::size_t i = 0; i < want.size(); ++i) differ += (*shown)[i] != want[i];
      }
      out.off_screen.push_back(differ);
    }
    if (frame == 6 || (whole && frame > 6))
      (void)host.textures().update(*picture, gui_testing::solid(8, 8, {40, 40, 200, 255}));
    else if (whole)
      (void)host.textures().update(*picture, gui_testing::solid(8, 8, {200, 40, 40, 255}));
    if (frame < FRAMES) {
      scene(ui, frame, *picture);
      ui.push_command(
          tavro::ui::toolkit::command::Screenshot{[&out, frame](tavro::ui::toolkit::Picture s) {
            out.shots[static_cast<std::size_t>(frame)] = std::move(s);
          }});
    } else {
      ui.push_command(tavro::ui::toolkit::command::Close{});
    }
    ui.request_repaint();
  };
  host.run(app);
  return out;
}

TEST(KeptPicture, AFrameDrawnInPartsShowsWhatAWholeFrameShows) {
  for (Keeping keeping : {Keeping::Rectangles, Keeping::Whole}) {
    SCOPED_TRACE(keeping == Keeping::Rectangles ? "rectangles" : "whole picture");
    const Frames whole = run(keeping, true);
    ASSERT_EQ(whole.shots.size(), static_cast<std::size_t>(FRAMES));
    for (double share : whole.redrawn) EXPECT_DOUBLE_EQ(share, 1.0);
    const Frames parts = run(keeping, false);
    expect_same_frames(parts, whole);
    // The frames that changed little drew little; a texture's new pixels redraw everything; a
    // frame that changed nothing drew nothing.
    ASSERT_EQ(parts.redrawn.size(), static_cast<std::size_t>(FRAMES));
    EXPECT_DOUBLE_EQ(parts.redrawn[0], 1.0);
    for (int f : {1, 2, 3, 4, 8}) EXPECT_LT(parts.redrawn[static_cast<std::size_t>(f)], 0.25) << f;
    EXPECT_DOUBLE_EQ(parts.redrawn[6], 1.0);
    EXPECT_DOUBLE_EQ(parts.redrawn[7], 0.0);
    // And the screen shows each frame's picture.
    ASSERT_EQ(parts.off_screen.size(), static_cast<std::size_t>(FRAMES));
    for (int f = 0; f < FRAMES; ++f)
      EXPECT_EQ(parts.off_screen[static_cast<std::size_t>(f)], 0) << f;
  }
}

// A window that has drawn its picture, covered by another program's window and uncovered again,
// shows it once more, though nothing in it changed: with a second window of the program open, the
// software driver's back buffer does not keep it.
TEST(KeptPicture, AWindowUncoveredShowsItsPictureAgain) {
  for (Keeping keeping : {Keeping::Rectangles, Keeping::Whole}) {
    SCOPED_TRACE(keeping == Keeping::Rectangles ? "rectangles" : "whole picture");
    auto opened = open_window(keeping);
    ASSERT_TRUE(opened) << opened.error();
    auto& host = **opened;
    auto picture = host.textures().upload(gui_testing::solid(8, 8, {200, 40, 40, 255}));
    ASSERT_TRUE(picture);
    Screen screen;
    tavro::ui::toolkit::Picture drawn;
    bool placed = false;
    bool covered = false;
    int differ = -1;
    // Frame 0 is shot; at frame 3 another window comes and goes; the frames after draw the same
    // picture until the screen shows it again (or 40 frames have passed).
    constexpr int LAST = 40;
    gui_testing::ScriptedWindow app;
    app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
      if (frame == 1) placed = screen.put_beside("beside", "kept picture");
      if (frame == 3) covered = screen.cover("kept picture");
      if (frame > 4) {
        const auto want = rgb_of(drawn);
        const auto shown = screen.window("kept picture", static_cast<int>(drawn.width),
                                         static_cast<int>(drawn.height));
        if (shown && shown->size() == want.size()) {
          differ = 0;
          for (std::size_t i = 0; i < want.size(); ++i) differ += (*shown)[i] != want[i];
        }
        if (differ == 0 || frame >= LAST) {
          ui.push_command(tavro::ui::toolkit::command::Close{});
          return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      scene(ui, 5, *picture);
      // A second window of the program beside it, as a pop-out is.
      ui.show_native(tavro::ui::toolkit::id("beside"), "beside", {200, 150},
                     [&](tavro::ui::toolkit::Context& w, bool) {
                       tavro::ui::toolkit::begin_background(w);
                       tavro::ui::toolkit::DrawListPainter(ImGui::GetWindowDrawList(), w)
                           .rect_filled({{10, 10}, {190, 140}}, 4,
                                        tavro::ui::toolkit::hex(0x3080ff));
                       tavro::ui::toolkit::end_background();
                     });
      if (frame == 0) {
        ui.push_command(tavro::ui::toolkit::command::Screenshot{
            [&drawn](tavro::ui::toolkit::Picture s) { drawn = std::move(s); }});
      }
      ui.request_repaint();
    };
    host.run(app);
    EXPECT_TRUE(placed);
    EXPECT_TRUE(covered);
    ASSERT_FALSE(drawn.rgba.empty());
    EXPECT_EQ(differ, 0);
  }
}

}  // namespace
