// The App's frame in a real window of the test process (CI runs this under xvfb-run), with real
// key events from the window system: a shortcut withheld from a focused field runs and never
// reaches the field, nor the letter it would type, while the field keeps its own keys.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "support/window_run.h"
#include "ui/frame/queries.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::frame {
namespace {

using namespace std::chrono_literals;

Uint32 window_id() { return SDL_GetWindowID(SDL_GL_GetCurrentWindow()); }

void push_key(bool down, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = window_id();
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

void push_text(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = window_id();
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  SDL_PushEvent(&e);
}

void chord(SDL_Keycode modifier, Uint16 mod, SDL_Keycode key) {
  push_key(true, modifier, mod);
  push_key(true, key, mod);
  push_key(false, key, mod);
  push_key(false, modifier);
}

TEST(FrameLive, AShortcutWithheldFromAFieldRunsAndTheFieldKeepsItsOwnKeys) {
  gui_testing::LiveWindow w;
  w.harness().startup.sgf = w.harness().write_file("live.sgf", "(;SZ[9];B[ee];W[cc];B[gg])");
  std::string text;
  game::NodeKey at_field{};
  bool mirrored_before = false;
  game::NodeKey node_now{};
  bool mirrored_now = false;
  int saved_at = -1;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        app::core::Inside& a = *w.app();
        ImGui::SetNextWindowPos({400, 200});
        ImGui::SetNextWindowSize({300, 120});
        ImGui::Begin("A field of the test");
        if (frame == 1) ImGui::SetKeyboardFocusHere();
        toolkit::text_field(ui, "Name", text);
        ImGui::End();
        ui.request_repaint();
        switch (frame) {
          case 2:
            a.perform(keymap::Action::Pass);  // an edit, for Ctrl+S to save
            at_field = a.view().current_node();
            mirrored_before = a.view().board_view().orientation.mirrored;
            break;
          case 4:
            chord(SDLK_LALT, KMOD_LALT, SDLK_x);  // flip the view, with the "x" it types
            push_text("x");
            break;
          case 7:
            chord(SDLK_LCTRL, KMOD_LCTRL, SDLK_s);  // save
            break;
          case 10:
            push_text("ok");
            break;
          case 13:  // the field's: the caret moves, the game stays
            push_key(true, SDLK_LEFT);
            push_key(false, SDLK_LEFT);
            break;
          case 16:
            push_text("-");
            break;
          default:
            break;
        }
        node_now = a.view().current_node();
        mirrored_now = a.view().board_view().orientation.mirrored;
        if (frame > 16 && saved_at < 0 && !a.view().document().modified) saved_at = frame;
        return frame < 20 || (saved_at < 0 && frame < 2000);
      },
      60s);
  ASSERT_TRUE(status.has_value()) << status.error();
  EXPECT_EQ(text, "o-k");
  EXPECT_GE(saved_at, 0) << "Ctrl+S did not save";
  EXPECT_NE(mirrored_now, mirrored_before) << "Alt+X did not flip the view";
  EXPECT_EQ(node_now, at_field);
}

// Typing into the Keyboard Shortcuts window with real key events (each letter's press, its text
// and its release, as the window system sends them) runs nothing behind it: with the KaTrain keys
// "count" would step to the next mistake (N) and show the ownership (T). Shift+F1, sent after the
// letters, closes it (so the letters have been read by then); a letter after it reaches the board.
TEST(FrameLive, TypingIntoTheShortcutsWindowRunsNothingBehindIt) {
  gui_testing::LiveWindow w;
  w.harness().startup.sgf =
      w.harness().write_file("live.sgf", "(;SZ[9];B[ee];W[cc];B[gg];W[dd];B[ff])");
  w.harness().startup.move = 2;
  game::NodeKey before{}, typed{}, after{};
  bool ownership_before = false, ownership_typed = false;
  enum class Step { Open, Type, Closing, Board, Done } step = Step::Open;
  int closed_at = -1;
  auto letter = [](char c) {
    push_key(true, static_cast<SDL_Keycode>(c));
    const char text[2] = {c, '\0'};
    push_text(text);
    push_key(false, static_cast<SDL_Keycode>(c));
  };
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        app::core::Inside& a = *w.app();
        ui.request_repaint();
        const bool open = a.view().window_open(app::core::WindowId::Shortcuts);
        switch (step) {
          case Step::Open:
            if (frame < 3) break;
            // The pointer away from where the window opens: the keys are the window's for holding
            // the keyboard, not for lying under the pointer.
            SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), 4, 200);
            before = a.view().current_node();
            ownership_before = a.key_board_view().ownership;
            chord(SDLK_LSHIFT, KMOD_LSHIFT, SDLK_F1);
            step = Step::Type;
            break;
          case Step::Type:
            if (!open) break;
            for (const char c : std::string_view("count")) letter(c);
            chord(SDLK_LSHIFT, KMOD_LSHIFT, SDLK_F1);
            step = Step::Closing;
            break;
          case Step::Closing:
            if (open) break;
            if (closed_at < 0) closed_at = frame;
            // The window's hold on the keyboard counts for the frame after its last one too.
            if (frame < closed_at + 2) break;
            typed = a.view().current_node();
            ownership_typed = a.key_board_view().ownership;
            letter('x');  // the next move
            step = Step::Board;
            break;
          case Step::Board:
            if (a.view().current_node() == typed) break;
            after = a.view().current_node();
            step = Step::Done;
            return false;
          case Step::Done:
            return false;
        }
        return frame < 3000;
      },
      60s);
  ASSERT_TRUE(status.has_value()) << status.error();
  ASSERT_EQ(step, Step::Done) << "stopped at step " << static_cast<int>(step);
  EXPECT_EQ(typed, before) << "a step ran behind the window";
  EXPECT_EQ(ownership_typed, ownership_before) << "the ownership was toggled behind the window";
  EXPECT_NE(after, before);
}

void push_button(bool down, toolkit::Vec2 at) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = window_id();
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(at.x);
  e.button.y = static_cast<Sint32>(at.y);
  SDL_PushEvent(&e);
}

// A press and its release between two frames (a quick click) on the File title, in a frame that
// is thrown away and drawn again: the menu opens all the same.
TEST(FrameLive, AQuickClickInAFrameDrawnAgainOpensTheMenu) {
  gui_testing::LiveWindow w;
  std::optional<toolkit::Vec2> target;
  int clicked_at = -1;
  bool discarded = false;
  bool pointer_placed = false;
  bool opened = false;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        ui.request_repaint();
        const ImVec2 m = ImGui::GetIO().MousePos;
        if (!target) {
          if (auto bar = menu_bar::stored_rect(ui)) {
            target = toolkit::Vec2{bar->min.x + 12, (bar->min.y + bar->max.y) / 2};
            SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), static_cast<int>(target->x),
                                  static_cast<int>(target->y));
          }
          return frame < 600;
        }
        if (!pointer_placed) {
          pointer_placed = std::abs(m.x - target->x) < 1.5F && std::abs(m.y - target->y) < 1.5F;
          if (pointer_placed) {
            push_button(true, *target);
            push_button(false, *target);
            clicked_at = frame;
          }
          return frame < 600;
        }
        if (!discarded && ImGui::GetIO().MouseClicked[0]) {
          discarded = true;
          ui.request_discard("a test");
          return true;
        }
        if (ui.popup_open()) opened = true;
        return !opened && frame < clicked_at + 30;
      },
      30s);
  ASSERT_TRUE(status.has_value()) << status.error();
  if (!pointer_placed) GTEST_SKIP() << "the window system did not move the pointer";
  EXPECT_TRUE(discarded);
  EXPECT_TRUE(opened) << "the quick click was lost";
}

}  // namespace
}  // namespace tavro::ui::frame
