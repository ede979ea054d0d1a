#pragma once
// ui/screensaver/window.h: the screensaver's own window: a dark view of the running copy's
// training games, redrawn once a second from the poller's snapshot. In full-screen mode the first
// sign of a user closes it; windowed, only closing the window ends it.
//
//   return screensaver::run(screensaver::ScreensaverMode::Windowed);
#include <memory>
#include <span>
#include <vector>

#include "app/screensaver/screensaver.h"
#include "ui/screensaver/view.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/host.h"

namespace tavro::ui::screensaver {

// The window's input of a frame as the end test reads it. The window learns of focus only when
// it goes: a frame without a focus loss counts as focus had.
std::vector<app::screensaver::InputEvent> input_of(std::span<const toolkit::InputEvent> events);

class ScreensaverApp final : public toolkit::Application {
 public:
  ScreensaverApp(std::shared_ptr<SharedSnapshot> shared, bool full_screen);
  void logic(toolkit::Context& ui) override { (void)ui; }
  void update(toolkit::Context& ui) override;
  [[nodiscard]] bool ended() const { return ended_; }

 private:
  std::shared_ptr<SharedSnapshot> shared_;
  app::screensaver::EndState end_;
  bool quit_on_input_ = false;
  bool ended_ = false;
};

// Opens the window (title "Tavro.AI", 1280 × 800 points, full screen in FullScreen mode), starts
// the poller and runs until the window closes. NoWindow returns 0 at once; 1 when no window could
// be opened.
int run(app::screensaver::ScreensaverMode mode);

}  // namespace tavro::ui::screensaver
