// The App in a real window under a display (CI runs this under xvfb-run): Paste SGF reads the
// window system's clipboard through SDL and the text opens as a pasted game; Save As meets the
// save dialog of a build without native dialogs and the frames go on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/harness/harness.h"
#include "ui/frame/aux_window.h"
#include "ui/frame/frame.h"
#include "ui/frame/toolkit_services.h"
#include "ui/shell/app_client.h"
#include "ui/toolkit/host.h"

namespace tavro::ui::shell {
namespace {

using keymap::Action;

// Runs the window's frame and, after each logic step, the test's script; closes the window when
// the script says so or after a time limit.
class Scripted final : public toolkit::Application {
 public:
  Scripted(toolkit::Application& inner, std::function<bool(toolkit::Context&, int)> step)
      : inner_(inner),
        step_(std::move(step)),
        until_(std::chrono::steady_clock::now() + std::chrono::seconds(20)) {}
  void logic(toolkit::Context& ui) override {
    inner_.logic(ui);
    if (!closing_ && (step_(ui, frames_++) || std::chrono::steady_clock::now() > until_)) {
      closing_ = true;
      ui.push_command(toolkit::command::Close{});
    }
    ui.request_repaint();
  }
  void update(toolkit::Context& ui) override { inner_.update(ui); }
  void on_exit() override { inner_.on_exit(); }

 private:
  toolkit::Application& inner_;
  std::function<bool(toolkit::Context&, int)> step_;
  std::chrono::steady_clock::time_point until_;
  int frames_ = 0;
  bool closing_ = false;
};

struct WindowRun {
  app::harness::Harness h;
  std::unique_ptr<toolkit::Host> host;
  std::unique_ptr<frame::ToolkitServices> toolkit;
  std::unique_ptr<AppFrameClient> client;

  WindowRun() {
    toolkit::WindowOptions options;
    auto opened = toolkit::Host::open(options, toolkit::Renderer::OpenGl);
    EXPECT_TRUE(opened) << (opened ? "" : opened.error());
    if (!opened) return;
    host = std::move(*opened);
    toolkit = std::make_unique<frame::ToolkitServices>(host->waker());
    h.services.clipboard = toolkit->clipboard;
    h.services.dialogs = toolkit->dialogs;
    h.services.repaint = host->waker();
    auto built = AppFrameClient::create(h.startup, h.services, host.get());
    EXPECT_TRUE(built) << (built ? "" : built.error());
    if (built) client = std::move(*built);
  }
  void run(const std::function<bool(toolkit::Context&, int)>& step) {
    frame::Frame frame(*client, std::nullopt);
    frame::ToolkitFrame window(frame, *toolkit);
    Scripted scripted(window, step);
    host->run(scripted);
  }
};

TEST(ToolkitWindow, PasteSgfOpensTheWindowSystemsClipboardText) {
  WindowRun w;
  ASSERT_TRUE(w.client);
  auto a = app::harness::core_of(w.client->app());
  int asked_at = -1;
  w.run([&](toolkit::Context&, int frame) {
    if (frame == 1) {
      // Another program's copy, as the window system holds it.
      EXPECT_EQ(SDL_SetClipboardText("(;GM[1]FF[4]SZ[9]PB[Ann]PW[Ben];B[cc];W[gg];B[ee])"), 0)
          << SDL_GetError();
      a.perform(Action::PasteSgf);
      asked_at = frame;
    }
    return a.view().notices().count("files-pasted") == 1;
  });
  EXPECT_EQ(asked_at, 1);
  ASSERT_EQ(a.view().notices().count("files-pasted"), 1U);
  EXPECT_EQ(a.view().game().main_line().size(), 4U);
  EXPECT_EQ(a.view().game().info().black, "Ann");
}

TEST(ToolkitWindow, CopySgfThenPasteSgfRoundTripsThroughTheWindowSystem) {
  WindowRun w;
  ASSERT_TRUE(w.client);
  auto a = app::harness::core_of(w.client->app());
  bool pasted = false;
  w.run([&](toolkit::Context&, int frame) {
    if (frame == 1) a.perform(Action::CopySgf);  // written by a background job
    if (!pasted && a.view().notices().count("files-game-copied") == 1) {
      pasted = true;
      a.perform(Action::PasteSgf);
    }
    return a.view().notices().count("files-pasted") == 1;
  });
  EXPECT_EQ(a.view().notices().count("files-pasted"), 1U);
  char* held = SDL_GetClipboardText();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(std::string(held).rfind("(;", 0), 0U) << held;
  SDL_free(held);
}

TEST(ToolkitWindow, SaveAsIsCancelledWhileTheFramesGoOn) {
  WindowRun w;
  ASSERT_TRUE(w.client);
  auto a = app::harness::core_of(w.client->app());
  a.set_comment_draft("unsaved");
  a.commit_pending_edits();
  int shown_until = -1;
  w.run([&](toolkit::Context&, int frame) {
    if (frame == 1) {
      EXPECT_TRUE(a.documents().save_as(a.documents_needs()));
    }
    if (frame > 1 && shown_until < 0 && !a.view().files().save_dialog_shown) shown_until = frame;
    return shown_until >= 0 && frame > shown_until + 2;
  });
  EXPECT_EQ(shown_until, 2);  // answered on the next frame
  EXPECT_TRUE(a.view().document().modified);
  EXPECT_FALSE(a.view().document().path);
  EXPECT_EQ(a.view().notices().count("files-saved"), 0U);
}

// A probe window drawn after the frame: where it lands shows whether auxiliary windows are
// native windows of their own in this frame.
class SeparateProbe final : public toolkit::Application {
 public:
  SeparateProbe(toolkit::Application& inner, std::function<void(toolkit::Context&, int)> logic_step)
      : inner_(inner), logic_step_(std::move(logic_step)) {}
  void logic(toolkit::Context& ui) override {
    inner_.logic(ui);
    logic_step_(ui, frames_);
    if (frames_ == 12) ui.push_command(toolkit::command::Close{});
    ui.request_repaint();
  }
  void update(toolkit::Context& ui) override {
    inner_.update(ui);
    toolkit::Context* drawn_in = nullptr;
    frame::aux_window::show(ui, "probe", "Probe", {320, 200}, open_, std::nullopt,
                            [&](toolkit::Context& w) { drawn_in = &w; });
    native.push_back(drawn_in != nullptr && drawn_in != &ui);
    ++frames_;
  }
  void on_exit() override { inner_.on_exit(); }
  std::vector<bool> native;

 private:
  toolkit::Application& inner_;
  std::function<void(toolkit::Context&, int)> logic_step_;
  bool open_ = true;
  int frames_ = 0;
};

TEST(ToolkitWindow, SeparateWindowsMakeTheNextAuxiliaryWindowNative) {
  WindowRun w;
  ASSERT_TRUE(w.client);
  ASSERT_TRUE(w.host->main().can_open_windows());
  w.client->apply_at_start(w.host->main());
  frame::Frame frame(*w.client, std::nullopt);
  frame::ToolkitFrame window(frame, *w.toolkit);
  SeparateProbe probe(window, [&](toolkit::Context&, int f) {
    if (f == 3)
      app::harness::core_of(w.client->app()).change_settings([](auto& s) {
        s.display.separate_windows = true;
      });
  });
  w.host->run(probe);
  ASSERT_GE(probe.native.size(), 10U);
  // Embedded while the setting is off; the App's drawing of the frame that changes it ends by
  // applying it, so every auxiliary window drawn after that is native.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(probe.native[i]) << i;
  for (std::size_t i = 3; i < probe.native.size(); ++i) EXPECT_TRUE(probe.native[i]) << i;
}

}  // namespace
}  // namespace tavro::ui::shell
