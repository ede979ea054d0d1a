// The window's input on its way in: SDL events as the log keeps them (copy, cut and paste for the
// clipboard shortcuts, dropped text, the input method's composition), and ImGui fed from the log:
// withheld presses and the text they would type never reach a field, a composition shows at the
// caret and its commit types once, and a frame of 10,000 keys goes through in order.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>
#include <cstring>
#include <string>

#include "ui/toolkit/context.h"

namespace tavro::ui::toolkit {
namespace {

SDL_Event key_event(bool down, SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = scancode;
  e.key.keysym.mod = mod;
  return e;
}

TEST(Translate, ClipboardShortcutsBecomeCopyCutAndPaste) {
  int reads = 0;
  const ClipboardReader clipboard = [&] {
    ++reads;
    return std::string("(;B[aa])");
  };
  struct Case {
    const char* name;
    SDL_Event event;
    std::size_t kind;  // the variant's index
  };
  const Case cases[] = {
      {"ctrl c", key_event(true, SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL), 8},
      {"ctrl shift c", key_event(true, SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL | KMOD_LSHIFT), 8},
      {"ctrl x", key_event(true, SDLK_x, SDL_SCANCODE_X, KMOD_RCTRL), 9},
      {"ctrl v", key_event(true, SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL), 10},
      {"paste key", key_event(true, SDLK_PASTE, SDL_SCANCODE_PASTE, 0), 10},
      {"plain v", key_event(true, SDLK_v, SDL_SCANCODE_V, 0), 0},
      {"alt v", key_event(true, SDLK_v, SDL_SCANCODE_V, KMOD_LALT), 0},
      {"ctrl v released", key_event(false, SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL), 0},
  };
  for (const auto& c : cases) {
    auto ev = translate(c.event, 1.0F, clipboard);
    ASSERT_TRUE(ev.has_value()) << c.name;
    EXPECT_EQ(ev->index(), c.kind) << c.name;
  }
  EXPECT_EQ(reads, 2);  // only the pastes read the clipboard
  auto paste =
      translate(key_event(true, SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL | KMOD_LSHIFT), 1.0F, clipboard);
  const auto* p = std::get_if<PasteEvent>(&*paste);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->text, "(;B[aa])");
  EXPECT_TRUE(p->modifiers.shift && p->modifiers.ctrl && p->modifiers.command);
  EXPECT_EQ(p->scancode, SDL_SCANCODE_V);
}

TEST(Translate, DroppedTextAndTheCompositionAreKept) {
  std::string link = "https://pernavo.com/game/123";
  SDL_Event drop{};
  drop.type = SDL_DROPTEXT;
  drop.drop.file = link.data();
  auto d = translate(drop);
  ASSERT_TRUE(d && std::holds_alternative<TextDropped>(*d));
  EXPECT_EQ(std::get<TextDropped>(*d).text, link);

  SDL_Event edit{};
  edit.type = SDL_TEXTEDITING;
  std::strcpy(edit.edit.text, "にほ");
  edit.edit.start = 2;
  auto t = translate(edit);
  ASSERT_TRUE(t && std::holds_alternative<TextEditing>(*t));
  EXPECT_EQ(std::get<TextEditing>(*t), (TextEditing{"にほ", 2}));

  std::string longer(200, 'a');
  SDL_Event ext{};
  ext.type = SDL_TEXTEDITING_EXT;
  ext.editExt.text = longer.data();
  auto x = translate(ext);
  ASSERT_TRUE(x && std::holds_alternative<TextEditing>(*x));
  EXPECT_EQ(std::get<TextEditing>(*x).text.size(), 200U);
}

// A headless window with one text field; `frame` runs one pass and returns the field's text.
struct Field {
  Context ui;
  std::string text;
  bool focus_next = true;
  std::string frame() {
    ui.begin_headless_frame({640, 480});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::Begin("w");
    if (focus_next) ImGui::SetKeyboardFocusHere();
    focus_next = false;
    char buf[256];
    std::snprintf(buf, sizeof buf, "%s", text.c_str());
    if (ImGui::InputText("field", buf, sizeof buf)) text = buf;
    ImGui::End();
    ui.end_headless_frame();
    return text;
  }
};

KeyEvent press(KeyCode key, Modifiers mods = {}) {
  return KeyEvent{.key = key, .pressed = true, .modifiers = mods};
}

TEST(Feed, AWithheldPressAndItsTextNeverReachTheField) {
  Field f;
  // The program takes Alt+X and plain Right; nothing else.
  f.ui.set_withhold([](const Context&, const InputEvent& e) {
    const auto* k = std::get_if<KeyEvent>(&e);
    return k != nullptr && k->key == 'x' && k->modifiers.alt;
  });
  f.frame();
  f.frame();
  ASSERT_TRUE(f.ui.wants_text_input());
  f.ui.input().push(TextEvent{"ab"});
  EXPECT_EQ(f.frame(), "ab");
  f.ui.input().push(press('x', {.alt = true}));
  f.ui.input().push(TextEvent{"x"});
  EXPECT_EQ(f.frame(), "ab");
  ASSERT_EQ(f.ui.withheld().size(), 1U);
  EXPECT_EQ(f.ui.withheld()[0].key, 'x');
  // The field keeps its editing keys: Left moves the caret, so "c" goes before "b".
  f.ui.input().push(press(0x40000050));  // SDLK_LEFT
  f.frame();
  f.ui.input().push(TextEvent{"c"});
  EXPECT_EQ(f.frame(), "acb");
  EXPECT_TRUE(f.ui.withheld().empty());
}

TEST(Feed, CtrlVPastesIntoTheFieldAndTheEventStaysInTheLog) {
  Field f;
  f.frame();
  f.frame();
  f.ui.make_current();
  ImGui::SetClipboardText("pasted");
  f.ui.input().push(PasteEvent{"pasted", ctrl_only(), 'v', 0});
  f.ui.begin_headless_frame({640, 480});
  // The program sees the paste in this frame's log (it ignores it while a field is edited).
  EXPECT_EQ(f.ui.input().events().size(), 1U);
  ImGui::SetNextWindowPos({0, 0});
  ImGui::Begin("w");
  char buf[256] = "";
  if (ImGui::InputText("field", buf, sizeof buf)) f.text = buf;
  ImGui::End();
  f.ui.end_headless_frame();
  EXPECT_EQ(f.text, "pasted");
}

TEST(Feed, ACompositionShowsAtTheCaretAndItsCommitTypesOnce) {
  Field f;
  f.frame();
  f.frame();
  ASSERT_TRUE(f.ui.text_caret().has_value());
  const Rect empty_caret = *f.ui.text_caret();
  f.ui.input().push(TextEditing{"nihon", 5});
  EXPECT_EQ(f.frame(), "");
  EXPECT_EQ(f.ui.preedit(), "nihon");
  ASSERT_TRUE(f.ui.text_caret().has_value());
  EXPECT_EQ(f.ui.text_caret()->min.x, empty_caret.min.x);  // drawn at the caret, not typed
  // The composition is drawn on the foreground layer, at the caret.
  const ImDrawList* fg = ImGui::GetForegroundDrawList();
  EXPECT_GT(fg->VtxBuffer.Size, 0);

  f.ui.input().push(TextEvent{"nihon"});
  f.ui.input().push(TextEditing{"", 0});
  EXPECT_EQ(f.frame(), "nihon");
  EXPECT_EQ(f.ui.preedit(), "");
  EXPECT_EQ(f.frame(), "nihon");
  EXPECT_GT(f.ui.text_caret()->min.x, empty_caret.min.x);

  // Losing the field ends a composition in progress.
  f.ui.input().push(TextEditing{"ka", 2});
  f.frame();
  EXPECT_EQ(f.ui.preedit(), "ka");
  f.ui.release_text_focus();
  f.frame();
  EXPECT_EQ(f.ui.preedit(), "");
  EXPECT_FALSE(f.ui.text_caret().has_value());
}

TEST(Feed, TenThousandKeysInOneFrameGoThroughInOrder) {
  Field f;
  std::vector<KeyCode> asked;
  f.ui.set_withhold([&](const Context&, const InputEvent& e) {
    asked.push_back(std::get<KeyEvent>(e).key);
    return true;
  });
  f.frame();
  f.frame();
  for (int i = 0; i < 10'000; ++i) {
    f.ui.input().push(press('a' + i % 26, {.alt = true}));
    f.ui.input().push(TextEvent{std::string(1, static_cast<char>('a' + i % 26))});
  }
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(f.frame(), "");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  ASSERT_EQ(asked.size(), 10'000U);
  ASSERT_EQ(f.ui.withheld().size(), 10'000U);
  for (int i = 0; i < 10'000; ++i) {
    ASSERT_EQ(asked[static_cast<std::size_t>(i)], 'a' + i % 26) << i;
    ASSERT_EQ(f.ui.withheld()[static_cast<std::size_t>(i)].key, 'a' + i % 26) << i;
  }
}

}  // namespace
}  // namespace tavro::ui::toolkit
