// A window's input log as the App's frame input: the events in order (keys as chords, copy, cut,
// paste, typed text; the rest left out), the modifiers held now, the frame, the guards; and the
// App's answer applied back: consumed presses and Undo/Redo leave the log, the field lets go.
#include "ui/shell/frame_input_build.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>

#include "ui/toolkit/widgets.h"

namespace tavro::ui::shell {
namespace {

namespace fi = app::core::frame_input;
using keymap::Key;

// Each test fills or draws a headless toolkit::Context and turns it into a snapshot with
// build_frame_input. The apply tests then hand that same snapshot, with a FrameInputResult, to
// apply_frame_input_result and read the context back. The two halves are tied by log_index, which
// gives each built event's place in the raw log, so a snapshot only fits the log it was built from
// and must be rebuilt once entries have been removed.
constexpr toolkit::KeyCode LEFT = 0x40000050;

toolkit::KeyEvent press(toolkit::KeyCode key, toolkit::Modifiers mods = {}) {
  return toolkit::KeyEvent{.key = key, .pressed = true, .modifiers = mods};
}

// Resolved on the first call and shared by the tests after that; being static, it outlives the
// returned reference.
const keymap::Keymap& katrain() {
  static const auto map = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  return map;
}

TEST(BuildFrameInput, TheEventsInOrderWithTheModifiersHeldNow) {
  toolkit::Context ui;
  *ui.frame_counter() = 41;
  // One value sets both ctrl and command, so the expected chord and held modifiers below name
  // both.
  const toolkit::Modifiers ctrl = toolkit::ctrl_only();
  auto& log = ui.input();
  log.push(press(LEFT));                                     // 0
  log.push(toolkit::PointerMoved{{3, 4}});                   // 1: not the App's
  log.push(toolkit::TextEvent{"ab"});                        // 2
  log.push(press(SDLK_CALCULATOR));                          // 3: no name in the keymap
  log.push(toolkit::PasteEvent{"(;B[aa])", ctrl, 'v', 25});  // 4
  log.push(toolkit::CopyEvent{ctrl, 'c', 6});                // 5
  log.push(toolkit::CutEvent{ctrl, 'x', 27});                // 6
  log.push(toolkit::TextEditing{"ka", 2});                   // 7: never the App's
  log.push(toolkit::KeyEvent{.key = 's', .pressed = false, .modifiers = ctrl});  // 8
  log.push(toolkit::TextDropped{"https://pernavo.com/game/1"});  // 9: the frame's drop step
  const auto built = build_frame_input(ui);
  const std::vector<fi::Event> want = {
      fi::Key{.chord = {.key = Key::Left}},
      fi::Text{"ab"},
      fi::Paste{"(;B[aa])"},
      fi::Copy{},
      fi::Cut{},
      fi::Key{.chord = {.key = Key::S, .ctrl = true, .command = true}, .pressed = false},
  };
  EXPECT_EQ(built.input.events, want);
  // Runs parallel to events: events[2], the paste, came from log entry 4. Entries 1, 3, 7 and 9
  // leave gaps.
  EXPECT_EQ(built.log_index, (std::vector<std::size_t>{0, 2, 4, 5, 6, 8}));
  EXPECT_EQ(built.input.frame, 41U);
  EXPECT_FALSE(built.input.popout_id.has_value());
  // The last key event said Ctrl was held.
  EXPECT_EQ(built.input.modifiers, (app::core::HeldModifiers{.ctrl = true, .command = true}));
  // No frame was drawn, so no field, popup or window can have raised a guard.
  const auto& g = built.input.guards;
  EXPECT_FALSE(g.modal_open || g.popup_open || g.engine_popover_open || g.text_focus ||
               g.keyboard_elsewhere || g.keyboard_held || g.aux_window_open);
}

TEST(BuildFrameInput, AFieldBeingEditedIsTextFocus) {
  toolkit::Context ui;
  std::string text;
  for (bool focus : {true, false}) {
    ui.begin_headless_frame({800, 600});
    ImGui::Begin("main");
    // Applies to the widget that follows, and ImGui grants it a frame later; the second pass
    // therefore draws the field again without asking.
    if (focus) ImGui::SetKeyboardFocusHere();
    toolkit::text_field(ui, "Name", text);
    ImGui::End();
    ui.end_headless_frame();
  }
  const auto built = build_frame_input(ui, 7);
  EXPECT_TRUE(built.input.guards.text_focus);
  EXPECT_EQ(built.input.popout_id, 7U);
  EXPECT_FALSE(built.input.guards.keyboard_elsewhere);
}

TEST(ApplyFrameInputResult, ConsumedPressesAndUndoRedoLeaveTheLog) {
  toolkit::Context ui;
  const toolkit::Modifiers ctrl = toolkit::ctrl_only();
  auto& log = ui.input();
  log.push(press(toolkit::keys::ESCAPE));                                // consumed by the App
  log.push(toolkit::PointerMoved{{1, 1}});                               // stays
  log.push(press('z', ctrl));                                            // undo
  log.push(toolkit::TextEvent{"q"});                                     // stays
  log.push(press('z', {.ctrl = true, .shift = true, .command = true}));  // redo
  log.push(press('y', ctrl));                                            // redo
  log.push(press('s', ctrl));                                            // save: stays
  const auto built = build_frame_input(ui);
  app::core::FrameInputResult result;
  result.consumed = {0};
  apply_frame_input_result(ui, katrain(), built, result);
  // Seven entries less Escape. The undo and redo presses are still here because drop_undo_redo was
  // not set.
  EXPECT_EQ(ui.input().events().size(), 6U);
  EXPECT_FALSE(ui.input().key_pressed(toolkit::keys::ESCAPE, {}));

  // Built afresh because removing entry 0 moved the others down by one, which leaves the first
  // log_index out of step.
  const auto again = build_frame_input(ui);
  // Clears the earlier consumed index, so drop_undo_redo alone accounts for what goes next.
  result = {};
  result.drop_undo_redo = true;
  apply_frame_input_result(ui, katrain(), again, result);
  // Six entries less Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y. The pointer move was never among the built
  // events, yet it must keep its place.
  const std::vector<toolkit::InputEvent> left = {toolkit::PointerMoved{{1, 1}},
                                                 toolkit::TextEvent{"q"}, press('s', ctrl)};
  EXPECT_EQ(ui.input().events(), left);
}

TEST(ApplyFrameInputResult, TheFieldLetsGoWhenTheDocumentIsAboutToChange) {
  toolkit::Context ui;
  std::string text;
  auto pass = [&](bool focus) {
    ui.begin_headless_frame({800, 600});
    ImGui::Begin("main");
    if (focus) ImGui::SetKeyboardFocusHere();
    toolkit::text_field(ui, "Name", text);
    ImGui::End();
    ui.end_headless_frame();
  };
  pass(true);
  pass(false);
  // Without focus gained first, the last check would pass without testing anything.
  ASSERT_TRUE(ui.wants_text_input());
  app::core::FrameInputResult result;
  result.release_text_focus = true;
  apply_frame_input_result(ui, katrain(), build_frame_input(ui), result);
  // Read straight after the call: the release may not wait for another frame.
  EXPECT_FALSE(ui.wants_text_input());
}

TEST(BuildFrameInput, TenThousandKeysInOneFrameKeepTheirOrder) {
  toolkit::Context ui;
  // Pair i sits at log places 2i (press) and 2i + 1 (release).
  for (int i = 0; i < 10'000; ++i) {
    ui.input().push(press('a' + i % 26));
    ui.input().push(toolkit::KeyEvent{.key = 'a' + i % 26, .pressed = false, .modifiers = {}});
  }
  // The time covers building, choosing and applying, not filling the log. Scanning all 20,000
  // entries for each of 10,000 consumed presses would take 200 million steps.
  const auto start = std::chrono::steady_clock::now();
  const auto built = build_frame_input(ui);
  app::core::FrameInputResult result;
  // Even places are the presses, so consumed is 0, 2, 4 and so on, in rising order.
  for (std::size_t i = 0; i < built.input.events.size(); i += 2) result.consumed.push_back(i);
  apply_frame_input_result(ui, katrain(), built, result);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  ASSERT_EQ(built.input.events.size(), 20'000U);
  for (std::size_t i = 0; i < built.input.events.size(); ++i) {
    const auto& k = std::get<fi::Key>(built.input.events[i]);
    // Needs the letters of Key to be consecutive. Event 54 belongs to pair 27, and 27 % 26 = 1
    // gives the key after A.
    ASSERT_EQ(std::to_underlying(k.chord.key), std::to_underlying(Key::A) + (i / 2) % 26) << i;
    ASSERT_EQ(k.pressed, i % 2 == 0) << i;
  }
  // The presses went, the releases stayed, in order.
  ASSERT_EQ(ui.input().events().size(), 10'000U);
  for (std::size_t i = 0; i < 10'000; ++i) {
    const auto& k = std::get<toolkit::KeyEvent>(ui.input().events()[i]);
    ASSERT_FALSE(k.pressed);
    // One entry per pair is left, so i is now the pair number itself and is not halved.
    ASSERT_EQ(k.key, static_cast<toolkit::KeyCode>('a' + i % 26));
  }
}

}  // namespace
}  // namespace tavro::ui::shell
