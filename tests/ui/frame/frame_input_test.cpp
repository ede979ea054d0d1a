// What keeps a key from the shortcuts and which presses ImGui's widgets never get: the guards read
// from a headless window (menus, the engine status popover, modals, text fields, the keyboard
// held or owned by an auxiliary window), the table of withheld presses, a text field in front of
// the katrain keys, and the zoom keys of the welcome page.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "ui/frame/aux_window.h"
#include "ui/frame/frame_input_guards.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::frame {
namespace {

using keymap::Action;

constexpr toolkit::KeyCode LEFT = 0x40000050;
constexpr toolkit::KeyCode RIGHT = 0x4000004F;
constexpr toolkit::KeyCode F1 = 0x4000003A;
constexpr toolkit::KeyCode F12 = 0x40000045;

const keymap::Keymap& katrain() {
  static const auto map = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  return map;
}

toolkit::InputEvent press(toolkit::KeyCode key, toolkit::Modifiers mods = {}) {
  return toolkit::KeyEvent{.key = key, .pressed = true, .modifiers = mods};
}

TEST(WithheldFromWidgets, BoundPressesTheGuardsLetThrough) {
  const toolkit::Modifiers ctrl = toolkit::ctrl_only();
  const toolkit::Modifiers alt{.alt = true};
  const InputGuards free;
  const InputGuards field{.text_focus = true};
  const InputGuards elsewhere{.keyboard_elsewhere = true};
  const InputGuards menu{.popup_open = true};
  const InputGuards modal{.modal_open = true, .keyboard_elsewhere = true};
  const InputGuards popover{.engine_popover_open = true};
  const InputGuards held{.keyboard_held = true};
  struct Case {
    const char* name;
    InputGuards guards;
    toolkit::InputEvent event;
    bool withheld;
  };
  const Case cases[] = {
      {"left steps back", free, press(LEFT), true},
      {"right with the popover open", popover, press(RIGHT), true},
      {"a runs deeper", free, press('a'), true},
      {"ctrl s saves", free, press('s', ctrl), true},
      {"unbound ctrl j", free, press('j', ctrl), false},
      {"unbound f12", free, press(F12), false},
      {"a release", free, toolkit::KeyEvent{.key = LEFT, .pressed = false, .modifiers = {}}, false},
      {"typed text", free, toolkit::TextEvent{"a"}, false},
      {"a paste", free, toolkit::PasteEvent{"x", ctrl, 'v', 0}, false},
      {"left in a field moves the caret", field, press(LEFT), false},
      {"ctrl left in a field", field, press(LEFT, ctrl), false},
      {"a letter in a field", field, press('a'), false},
      {"ctrl s in a field still saves", field, press('s', ctrl), true},
      {"alt x in a field flips the view", field, press('x', alt), true},
      {"f1 in a field", field, press(F1), true},
      {"escape in a field", field, press(toolkit::keys::ESCAPE), false},
      {"escape held by a window", held, press(toolkit::keys::ESCAPE), false},
      {"escape with nothing up", free, press(toolkit::keys::ESCAPE), true},
      {"left while a window has the keyboard", elsewhere, press(LEFT), false},
      {"ctrl s while a window has the keyboard", elsewhere, press('s', ctrl), true},
      {"left in an open menu", menu, press(LEFT), false},
      {"ctrl s in an open menu", menu, press('s', ctrl), false},
      {"ctrl s under a modal", modal, press('s', ctrl), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(withheld_from_widgets(katrain(), c.guards, c.event), c.withheld) << c.name;
  }
}

TEST(ReadGuards, MenusThePopoverModalsFieldsAndTheHeldMark) {
  toolkit::Context ui;
  std::string text;
  int frame = 0;
  auto pass = [&](const std::function<void()>& body) {
    ui.begin_headless_frame({800, 600});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({300, 300});
    ImGui::Begin("main");
    body();
    ImGui::End();
    ui.end_headless_frame();
    ++frame;
  };
  pass([] {});
  EXPECT_EQ(read_guards(ui, true), InputGuards{});

  // The engine status popover counts apart from other popups.
  pass([&] {
    ImGui::OpenPopup("engine_status_popover");
    ui.memory().put(toolkit::id(ENGINE_POPOVER_ID), ImGui::GetID("engine_status_popover"));
    if (ImGui::BeginPopup("engine_status_popover")) ImGui::EndPopup();
  });
  auto g = read_guards(ui, true);
  EXPECT_TRUE(g.engine_popover_open);
  EXPECT_FALSE(g.popup_open);
  EXPECT_FALSE(g.blocked());
  // Any other popup (opening one closes the popover, its sibling) blocks.
  pass([&] {
    ImGui::OpenPopup("menu");
    if (ImGui::BeginPopup("menu")) ImGui::EndPopup();
  });
  g = read_guards(ui, true);
  EXPECT_FALSE(g.engine_popover_open);
  EXPECT_TRUE(g.popup_open);
  EXPECT_TRUE(g.blocked());
  pass([] { ImGui::CloseCurrentPopup(); });
  pass([] {});

  // A modal: blocked, and the keyboard is elsewhere.
  pass([] {
    ImGui::OpenPopup("Replace?");
    if (ImGui::BeginPopupModal("Replace?")) ImGui::EndPopup();
  });
  g = read_guards(ui, true);
  EXPECT_TRUE(g.modal_open);
  EXPECT_TRUE(g.keyboard_elsewhere);
  EXPECT_TRUE(g.blocked());
}

TEST(ReadGuards, AFieldBeingEditedAndTheKeyboardHeldByAWindow) {
  toolkit::Context ui;
  std::string text;
  auto pass = [&](bool focus) {
    ui.begin_headless_frame({800, 600});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::Begin("main");
    if (focus) ImGui::SetKeyboardFocusHere();
    toolkit::text_field(ui, "Name", text);
    ImGui::End();
    ui.end_headless_frame();
  };
  pass(true);
  pass(false);
  auto g = read_guards(ui, true);
  EXPECT_TRUE(g.text_focus);
  EXPECT_TRUE(g.blocked());
  EXPECT_FALSE(g.keyboard_elsewhere);

  toolkit::Context other;
  other.memory().put(toolkit::keyboard_held_id(other.window_id()), HeldMark{0, true});
  EXPECT_TRUE(read_guards(other, false).keyboard_held);
  *other.frame_counter() = 2;  // two frames on, the mark is stale
  EXPECT_FALSE(read_guards(other, false).keyboard_held);
}

// A field in front of the katrain keys: what the field gets and what it never sees.
TEST(WithheldFromWidgets, AFieldNeverSeesAShortcutNorTheTextItWouldType) {
  toolkit::Context ui;
  ui.set_withhold([](const toolkit::Context& c, const toolkit::InputEvent& e) {
    return withheld_from_widgets(katrain(), read_guards(c, true), e);
  });
  std::string text;
  bool focus = true;
  auto pass = [&] {
    ui.begin_headless_frame({800, 600});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::Begin("main");
    if (std::exchange(focus, false)) ImGui::SetKeyboardFocusHere();
    toolkit::text_field(ui, "Name", text);
    ImGui::End();
    ui.end_headless_frame();
  };
  pass();
  pass();
  ui.input().push(toolkit::TextEvent{"go"});
  pass();
  EXPECT_EQ(text, "go");
  // Alt+X flips the view; its "x" is not typed. Ctrl+S saves; the field does not see it.
  ui.input().push(press('x', {.alt = true}));
  ui.input().push(toolkit::TextEvent{"x"});
  ui.input().push(press('s', toolkit::ctrl_only()));
  pass();
  EXPECT_EQ(text, "go");
  EXPECT_EQ(ui.withheld().size(), 2U);
  // Left is the field's: the caret moves, so the next letter goes before the "o".
  ui.input().push(press(LEFT));
  pass();
  EXPECT_TRUE(ui.withheld().empty());
  ui.input().push(toolkit::TextEvent{"a"});
  pass();
  EXPECT_EQ(text, "gao");
}

TEST(ZoomKeyActions, OnlyTheZoomCommandsOfThisFramesPresses) {
  toolkit::Context ui;
  const toolkit::Modifiers ctrl = toolkit::ctrl_only();
  ui.input().push(press('s', ctrl));  // save: nothing
  ui.input().push(press('=', ctrl));  // zoom in
  ui.input().push(toolkit::KeyEvent{.key = '-', .pressed = false, .modifiers = ctrl});  // release
  ui.input().push(press('-', ctrl));                                                    // zoom out
  ui.input().push(press('=', {.ctrl = true, .shift = true, .command = true}));          // Ctrl+Plus
  ui.input().push(press('0', ctrl));  // actual size
  ui.input().push(press(LEFT));       // step back: nothing
  EXPECT_EQ(
      input::zoom_key_actions(ui, katrain()),
      (std::vector<Action>{Action::ZoomIn, Action::ZoomOut, Action::ZoomIn, Action::ActualSize}));
  // lizzie frees Cmd+0: no actual size there.
  const auto lizzie = keymap::Keymap::resolve(keymap::KeymapPreset::Lizzie, {});
  EXPECT_EQ(input::zoom_key_actions(ui, lizzie),
            (std::vector<Action>{Action::ZoomIn, Action::ZoomOut, Action::ZoomIn}));
}

}  // namespace
}  // namespace tavro::ui::frame
