// Keys, text and drops in a real window (CI runs these under xvfb-run): a shortcut withheld from a
// text field never reaches it, nor the letter it would type; the field's own keys do, even a press
// and its release that arrive within one frame; an input method's composition shows at the caret
// and its commit types once; a dropped text reaches the log.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstring>
#include <string>

#include "support/scripted_window.h"
#include "ui/frame/frame_input_guards.h"
#include "ui/toolkit/host.h"
#include "ui/toolkit/widgets.h"

namespace {

using namespace tavro;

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

void push_editing(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTEDITING;
  e.edit.windowID = window_id();
  std::strncpy(e.edit.text, text, sizeof e.edit.text - 1);
  e.edit.start = static_cast<Sint32>(std::strlen(text));
  SDL_PushEvent(&e);
}

TEST(InputWindow, ShortcutsNeverReachAFieldAndItsOwnKeysDo) {
  tavro::ui::toolkit::WindowOptions o;
  o.width = 800;
  o.height = 600;
  auto host = tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
  ASSERT_TRUE(host) << (host ? "" : host.error());
  const auto keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  (*host)->main().set_withhold([&](const tavro::ui::toolkit::Context& c,
                                   const tavro::ui::toolkit::InputEvent& e) {
    return tavro::ui::frame::withheld_from_widgets(keys, tavro::ui::frame::read_guards(c, true), e);
  });
  std::string text;
  std::string preedit_seen;
  bool caret_seen = false;
  std::vector<std::string> dropped;
  std::size_t withheld = 0;
  gui_testing::ScriptedWindow app;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    if (frame == 1) ImGui::SetKeyboardFocusHere();
    tavro::ui::toolkit::text_field(ui, "Name", text);
    for (auto& d : ui.input().dropped_texts()) dropped.push_back(d);
    withheld += ui.withheld().size();
    ui.request_repaint();
    switch (frame) {
      case 4:  // Alt+X flips the view: the field gets neither the key nor its "x"
        push_key(true, SDLK_LALT, KMOD_LALT);
        push_key(true, SDLK_x, KMOD_LALT);
        push_text("x");
        push_key(false, SDLK_x, KMOD_LALT);
        push_key(false, SDLK_LALT);
        push_key(true, SDLK_LCTRL, KMOD_LCTRL);
        push_key(true, SDLK_s, KMOD_LCTRL);  // Ctrl+S saves
        push_key(false, SDLK_s, KMOD_LCTRL);
        push_key(false, SDLK_LCTRL);
        break;
      case 7:
        push_text("ok");
        break;
      case 10:  // Left is the field's, pressed and released within one frame
        push_key(true, SDLK_LEFT);
        push_key(false, SDLK_LEFT);
        break;
      case 13:
        push_text("-");
        break;
      case 16:
        push_editing("ni");
        break;
      case 18:
        preedit_seen = ui.preedit();
        caret_seen = ui.text_caret().has_value();
        push_text("N");
        push_editing("");
        break;
      case 21: {
        SDL_Event e{};
        e.type = SDL_DROPTEXT;
        e.drop.windowID = window_id();
        e.drop.file = SDL_strdup("https://pernavo.com/game/123");
        SDL_PushEvent(&e);
        break;
      }
      case 24:
        ui.push_command(tavro::ui::toolkit::command::Close{});
        break;
      default:
        break;
    }
  };
  (*host)->run(app);
  EXPECT_EQ(text, "o-Nk");
  EXPECT_EQ(withheld, 2U);
  EXPECT_EQ(preedit_seen, "ni");
  EXPECT_TRUE(caret_seen);
  EXPECT_EQ(dropped, std::vector<std::string>{"https://pernavo.com/game/123"});
}

}  // namespace
