// The App's keys through the frame's input: a bound key steps the game, a text field keeps its
// own keys and its Ctrl+V, and the shortcuts the App takes never reach the field.
#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/harness/harness.h"
#include "ui/shell/app_client.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::shell {
namespace {

constexpr toolkit::KeyCode LEFT = 0x40000050;
constexpr toolkit::KeyCode RIGHT = 0x4000004F;
constexpr toolkit::KeyCode HOME = 0x4000004A;

toolkit::KeyEvent press(toolkit::KeyCode key, toolkit::Modifiers mods = {}) {
  return toolkit::KeyEvent{.key = key, .pressed = true, .modifiers = mods};
}

struct Window {
  app::harness::Harness h;
  std::unique_ptr<AppFrameClient> client;
  toolkit::Context ui;
  std::string text;
  bool field = false;
  bool focus = false;
  Window() {
    h.startup.sgf = h.write_file("g.sgf", "(;SZ[9];B[ee];W[cc];B[gg])");
    auto built = AppFrameClient::create(h.startup, h.services, nullptr);
    EXPECT_TRUE(built.has_value());
    client = std::move(*built);
    ui.set_withhold([this](const toolkit::Context& c, const toolkit::InputEvent& e) {
      return client->withholds(c, e);
    });
    // The record is read on a worker: the keys step it once it is in (ten seconds at most).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
      client->logic_step(ui, std::chrono::steady_clock::now());
      if (client->app().view().game().main_line().size() == 4) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(client->app().view().game().main_line().size(), 4U);
  }
  void frame() {
    ui.begin_headless_frame({800, 600});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::Begin("main");
    if (field) {
      if (std::exchange(focus, false)) ImGui::SetKeyboardFocusHere();
      toolkit::text_field(ui, "Name", text);
    }
    ImGui::End();
    client->frame_input(ui);
    ui.end_headless_frame();
  }
  game::NodeKey current() const { return client->app().view().current_node(); }
};

TEST(FrameKeys, ABoundKeyStepsTheGameAndAFieldKeepsItsKeys) {
  Window w;
  w.ui.input().push(press(HOME));
  w.frame();
  const auto root = w.client->app().view().game().root();
  EXPECT_EQ(w.current(), root);
  w.ui.input().push(press(RIGHT));
  w.frame();
  const auto first = w.current();
  EXPECT_NE(first, root);

  // With a field being edited, Left moves its caret and the game stays.
  w.field = true;
  w.focus = true;
  w.frame();
  w.frame();
  ASSERT_TRUE(w.ui.wants_text_input());
  w.ui.input().push(toolkit::TextEvent{"ab"});
  w.frame();
  w.ui.input().push(press(LEFT));
  w.frame();
  w.ui.input().push(toolkit::TextEvent{"c"});
  w.frame();
  EXPECT_EQ(w.text, "acb");
  EXPECT_EQ(w.current(), first);

  // Ctrl+V pastes into the field, not into the game.
  w.ui.make_current();
  ImGui::SetClipboardText("(;SZ[9];B[aa])");
  const auto id = w.client->app().view().document().id;
  w.ui.input().push(toolkit::PasteEvent{"(;SZ[9];B[aa])", toolkit::ctrl_only(), 'v', 0});
  w.frame();
  EXPECT_EQ(w.text, "ac(;SZ[9];B[aa])b");
  for (int i = 0; i < 50; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
    w.client->logic_step(w.ui, std::chrono::steady_clock::now());
  }
  EXPECT_EQ(w.client->app().view().document().id, id);
  EXPECT_EQ(w.client->app().view().notices().count("files-pasted"), 0U);
}

}  // namespace
}  // namespace tavro::ui::shell
