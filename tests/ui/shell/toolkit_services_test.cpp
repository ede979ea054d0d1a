// The toolkit's clipboard and save dialog behind the App in the window, without a window: a paste
// asked by Paste SGF reads the toolkit's clipboard text on a later frame and opens as a pasted
// game, text a background job copies lands on the toolkit's clipboard on the interface thread,
// and Save As runs through the App's dialog path to a cancel that changes nothing.
#include "ui/frame/toolkit_services.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/harness/harness.h"
#include "ui/shell/app_client.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::frame {
namespace {

using keymap::Action;

struct ToolkitHarness {
  toolkit::Context ui;  // a toolkit context of its own, so its clipboard is the test's
  app::harness::Harness h;
  std::shared_ptr<std::atomic<int>> wakes = std::make_shared<std::atomic<int>>(0);
  ToolkitServices toolkit{[w = wakes] { ++*w; }};
  std::unique_ptr<shell::AppFrameClient> client;

  ToolkitHarness() {
    ui.make_current();
    h.services.clipboard = toolkit.clipboard;
    h.services.dialogs = toolkit.dialogs;
    auto built = shell::AppFrameClient::create(h.startup, h.services, nullptr);
    EXPECT_TRUE(built.has_value()) << (built ? std::string() : built.error());
    if (built) client = std::move(*built);
  }
  app::core::Inside app() { return app::harness::core_of(client->app()); }
  // One frame of the window: the toolkit's services first, then the App's logic step.
  void frame() {
    toolkit.pump();
    client->logic_step(ui, std::chrono::steady_clock::now());
  }
  bool frames_until(const std::function<bool()>& done) {
    for (int i = 0; i < 2500; ++i) {
      frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
};

TEST(ToolkitServices, PasteSgfOpensTheToolkitClipboardTextOnALaterFrame) {
  ToolkitHarness t;
  auto a = t.app();
  ImGui::SetClipboardText("(;GM[1]FF[4]SZ[9]PB[Ann]PW[Ben];B[aa];W[bb])");
  const int wakes = *t.wakes;
  a.perform(Action::PasteSgf);
  EXPECT_GT(*t.wakes, wakes);  // the window is woken for the frame that reads the clipboard
  // The App's own steps never read the clipboard: only the frame's pump does.
  for (int i = 0; i < 5; ++i) t.client->logic_step(t.ui, std::chrono::steady_clock::now());
  EXPECT_EQ(a.view().notices().count("files-pasted"), 0U);
  ASSERT_TRUE(t.frames_until([&] { return a.view().notices().count("files-pasted") == 1; }));
  EXPECT_EQ(a.view().game().main_line().size(), 3U);
  EXPECT_EQ(a.view().game().info().black, "Ann");
  EXPECT_FALSE(a.view().document().path);
}

TEST(ToolkitServices, EachAskedPasteGetsTheTextOnceAndAnEmptyClipboardGivesEmptyText) {
  toolkit::Context ui;
  ui.make_current();
  ToolkitClipboard clipboard;
  std::vector<std::string> got;
  clipboard.request_paste([&](std::string text) { got.push_back(std::move(text)); });
  clipboard.request_paste([&](std::string text) { got.push_back(std::move(text)); });
  EXPECT_TRUE(got.empty());
  clipboard.pump();
  EXPECT_EQ(got, (std::vector<std::string>{"", ""}));
  clipboard.pump();
  EXPECT_EQ(got.size(), 2U);
}

TEST(ToolkitServices, TextFromABackgroundThreadIsSetOnTheInterfaceThreadInOrder) {
  toolkit::Context ui;
  ui.make_current();
  std::atomic<int> wakes = 0;
  ToolkitClipboard clipboard([&] { ++wakes; });

  clipboard.set_text("from the interface");  // set at once
  EXPECT_STREQ(ImGui::GetClipboardText(), "from the interface");
  EXPECT_EQ(wakes, 0);

  std::thread([&] { clipboard.set_text("from a job"); }).join();
  EXPECT_STREQ(ImGui::GetClipboardText(),
               "from the interface");  // the job never touches the toolkit
  EXPECT_EQ(wakes, 1);
  // A paste asked meanwhile reads what the job copied.
  std::string pasted;
  clipboard.request_paste([&](std::string text) { pasted = std::move(text); });
  clipboard.pump();
  EXPECT_STREQ(ImGui::GetClipboardText(), "from a job");
  EXPECT_EQ(pasted, "from a job");

  // A later copy on the interface thread wins over an older one still queued from a job.
  std::thread([&] { clipboard.set_text("older"); }).join();
  clipboard.set_text("newer");
  clipboard.pump();
  EXPECT_STREQ(ImGui::GetClipboardText(), "newer");
}

TEST(ToolkitServices, CopySgfFromTheAppReachesTheToolkitClipboard) {
  ToolkitHarness t;
  auto a = t.app();
  a.perform(Action::CopySgf);
  ASSERT_TRUE(t.frames_until([&] { return a.view().notices().count("files-game-copied") == 1; }));
  t.frame();
  EXPECT_EQ(std::string(ImGui::GetClipboardText()).rfind("(;", 0), 0U) << ImGui::GetClipboardText();
}

TEST(ToolkitServices, SaveAsIsAnsweredAsCancelledOnTheNextFrame) {
  struct Case {
    const char* name;
    Action action;
  };
  const Case cases[] = {
      {"Save on an untitled game", Action::Save},
      {"Save As", Action::SaveAs},
      {"Save Without Analysis", Action::SaveWithoutAnalysis},
  };
  for (const auto& c : cases) {
    ToolkitHarness t;
    auto a = t.app();
    a.set_comment_draft("unsaved");
    a.commit_pending_edits();
    a.perform(c.action);
    EXPECT_TRUE(a.view().files().save_dialog_shown) << c.name;
    t.client->logic_step(t.ui, std::chrono::steady_clock::now());
    EXPECT_TRUE(a.view().files().save_dialog_shown) << c.name;  // no answer within the asking frame
    t.frame();
    EXPECT_FALSE(a.view().files().save_dialog_shown) << c.name;
    EXPECT_TRUE(a.view().document().modified) << c.name;
    EXPECT_FALSE(a.view().document().path) << c.name;
    EXPECT_EQ(a.view().notices().count("files-saved"), 0U) << c.name;
    EXPECT_TRUE(t.h.logs->contains("answered as cancelled")) << c.name;
    // The dialog can be asked again.
    a.perform(c.action);
    EXPECT_TRUE(a.view().files().save_dialog_shown) << c.name;
  }
}

}  // namespace
}  // namespace tavro::ui::frame
