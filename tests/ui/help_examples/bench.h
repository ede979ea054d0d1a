#pragma once
// A headless window that draws figures: one frame at a time at an injected input time, with the
// pointer where the test puts it and everything painted kept by a recording painter.
#include <imgui.h>

#include <functional>
#include <vector>

#include "ui/help_examples/figure.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::help_examples::testing {

// The user's world a figure is drawn in: default settings, the KaTrain keys, the default move
// classes and the board theme of those settings.
struct FigureWorld {
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  FigureContext context() const { return {theme, classes, keys, user, false}; }
};

struct FigureBench {
  toolkit::Context ui;
  toolkit::RecordingPainter painter;
  toolkit::Vec2 pointer{-100, -100};
  toolkit::Vec2 display{1000, 800};
  float width = 420;
  toolkit::Rect clip{{0, 0}, {1000, 800}};
  double now = 0;
  toolkit::Id id = 4242;  // the region's id
  // The repaint the last frame's figures asked for, as the delay they asked; none when none.
  std::optional<std::chrono::milliseconds> repaint;
  // Figures paint into the page's draw list rather than the recording painter, as the window
  // does.
  bool draw_list = false;
  // The interface zoom the frames are drawn at (points to pixels), the help window's with it.
  float zoom = 1.0F;

  // One frame at now (then now += step): `body` draws into a region at (20, 20).
  void frame(const std::function<void(Region&)>& body, double step = 1.0 / 60.0) {
    ui.input().push(toolkit::PointerMoved{pointer});
    ui.set_zoom(zoom);
    ui.begin_headless_frame(display, static_cast<float>(step));
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({display.x, display.y});
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    painter.clear();
    toolkit::DrawListPainter on_list(ImGui::GetWindowDrawList(), ui);
    Region region = make_region(ui, draw_list ? static_cast<toolkit::Painter&>(on_list) : painter,
                                id, {20, 20}, width, clip, now, zoom);
    (void)ui.take_repaint();
    body(region);
    repaint = ui.asked_repaint_delay();
    (void)ui.take_repaint();
    ImGui::End();
    ui.end_headless_frame();
    now += step;
  }
  // A click at the point: the press in one frame, the release in the next, as the window's
  // input queue hands a tap to the frames.
  void tap(toolkit::Vec2 at, const std::function<void(Region&)>& body) {
    pointer = at;
    ui.input().push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, at, {}});
    frame(body);
    ui.input().push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, at, {}});
    frame(body);
  }
};

}  // namespace tavro::ui::help_examples::testing
