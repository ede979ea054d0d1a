// The App's per-frame keyboard and paste handling: Escape's order, the text-focus and keyboard
// rules, a key taken behind a menu, the engine gate, Undo and Redo ahead of the editors, the
// region keys, pasted text as link, record or branch (with the paste request's expiry and the
// branch errors), Label text, the histories kept linear, and input that is large or many.
#include "app/core/frame_input.h"

#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/board/input_state.h"
#include "app/core/input_handler.h"
#include "app/core/paste_branches.h"
#include "app/harness/harness.h"

using namespace tavro;
using keymap::Action;
using tavro::app::harness::Harness;

namespace {

namespace fi = tavro::app::core::frame_input;

// A key press as the windowing layer reports it off Apple platforms: Ctrl sets `command` too.
fi::Key key(std::string_view chord) {
  auto c = keymap::parse_chord(chord);
  EXPECT_TRUE(c) << chord;
  if (!c) return {};
  // Either modifier ends up setting both, so "Ctrl+S" and a chord spelled with the command key
  // give the same press. A chord that does not parse has already failed the test and returns a
  // default key, since reading the empty optional would be undefined.
  if (c->ctrl || c->command) c->ctrl = c->command = true;
  return fi::Key{.chord = *c};
}

// Clipboard events carry no chord of their own, so a test that means "pasted with Ctrl+V" has to
// pass the modifiers beside the event. Both flags are set for the same reason as in key().
app::core::HeldModifiers ctrl() { return {.ctrl = true, .command = true}; }

// One frame's input, built step by step.
struct Input {
  // Events keep the order of the builder calls. The handler answers with indices into this list,
  // which is why the tests compare `consumed` and `taken` with {0} for the first event.
  app::core::FrameInput in;
  // Each builder returns a reference to the same object, so a chain may start from a temporary.
  // That reference lasts only to the end of the full expression, so store a copy of the chain, not
  // the reference.
  Input& press(std::string_view chord) {
    in.events.emplace_back(key(chord));
    return *this;
  }
  Input& release(std::string_view chord) {
    auto k = key(chord);
    k.pressed = false;
    in.events.emplace_back(k);
    return *this;
  }
  Input& paste(std::string text) {
    in.events.emplace_back(fi::Paste{std::move(text)});
    return *this;
  }
  Input& copy() {
    in.events.emplace_back(fi::Copy{});
    return *this;
  }
  Input& type(std::string text) {
    in.events.emplace_back(fi::Text{std::move(text)});
    return *this;
  }
  Input& held(app::core::HeldModifiers m) {
    in.modifiers = m;
    return *this;
  }
  Input& guards(app::core::FrameGuards g) {
    in.guards = g;
    return *this;
  }
  app::core::FrameInputResult send(app::core::Inside& a) {
    // The frame number is stamped here and not when the input is built, so an Input prepared
    // before other frames ran still counts as input of the App's current frame.
    in.frame = a.view().clock().frame;
    return a.handle_frame_input(in);
  }
};

// Four moves on a 9x9 board, so the main line has five nodes and depth() runs from 0 at the root
// to 4 at the end. The tests rely on these numbers, and on "ee" and "ff" being free for pasted
// moves.
constexpr std::string_view GAME = "(;GM[1]SZ[9];B[aa];W[bb];B[cc];W[dd])";

// Owns the whole App of one test. `a` points to what the harness started, so it is valid only as
// long as `h` lives.
struct Keys {
  Harness h;
  app::core::Inside* a = nullptr;
  explicit Keys(std::string_view record = GAME, bool engine = false) {
    // The engine and the record have to be in place before start(), which takes the record from
    // the startup options.
    if (engine) h.install_engine();
    h.startup.sgf = h.write_file("k.sgf", std::string(record));
    a = &h.start();
    // Opening the record may take several frames. Without this wait go_to() and depth() could act
    // on a game that is not the record yet.
    EXPECT_TRUE(h.frames_until([&] { return a->view().document().path.has_value(); }));
  }
  // The number of moves from the root to the current node.
  std::size_t depth() const {
    // Walks up through the parents until a node has none. The root itself gives 0, and the second
    // move of GAME gives 2.
    std::size_t d = 0;
    for (auto k = a->view().current_node(); a->view().game().parent(k);
         k = *a->view().game().parent(k))
      ++d;
    return d;
  }
  // Counts from the root, so the result does not depend on where the game stood before. The steps
  // follow the main line as long as nothing has branched.
  void go_to(std::size_t moves) {
    h.press(Action::GoStart);
    for (std::size_t i = 0; i < moves; ++i) h.press(Action::StepForward);
  }
  // True at once if such a notice is already there, so it proves a new notice only when none with
  // this id was posted earlier in the same App.
  bool wait_for(std::string_view id) {
    return h.frames_until([&] { return a->view().notices().count(id) >= 1; });
  }
  const tavro::app::core::Notice* last(std::string_view id) const {
    // Each match overwrites the one before, so the result is the last match in list order, or null
    // without one. It points at the notice itself, so read it before another frame can change the
    // list.
    const tavro::app::core::Notice* found = nullptr;
    for (const auto& n : a->view().notices().items())
      if (n.text.message == id) found = &n;
    return found;
  }
  const app::board::InputState& input() const { return a->view().board().states().input; }
};

// Used in failure messages: when an expected notice does not come, the ids that did come usually
// tell what happened instead.
std::string notice_ids(const app::core::Inside& a) {
  std::string ids;
  for (const auto& n : a.view().notices().items()) ids += n.text.message + " ";
  return ids;
}

}  // namespace

// ---- Escape -------------------------------------------------------------------------------------

TEST(FrameEscape, DoesOneThingAtATimeNearestFirstAndOnlyThenItsBinding) {
  Keys k(GAME, /*engine=*/true);
  auto& a = *k.a;
  // Everything Escape can undo at once: a stone drag, an error notice, the Move tool, a maximized
  // area and a running mode (Escape is bound to stop_all).
  a.board().states_mut().board_input.pending_interactions = 1;
  a.notice_board().list().post(tavro::app::core::NoticeKind::Error,
                               notices::message("files-save-failed", {}));
  k.h.press(Action::ToolMove);
  ASSERT_EQ(a.view().modes().active_tool, app::board::Tool::Move);
  auto& tree = a.windows().main_tree();
  // Any leaf would do. What the test needs is that zoomed() holds a value before the first Escape,
  // so that the fourth step has something to restore.
  tree.toggle_maximize(tree.leaves().front());
  ASSERT_TRUE(tree.zoomed());
  k.h.press(Action::Deeper);
  ASSERT_EQ(a.view().modes().mode, app::core::AnalysisMode::Deeper);

  // Counts errors only, so a notice of another kind posted along the way does not disturb the
  // steps.
  auto errors = [&] {
    std::size_t n = 0;
    for (const auto& item : a.view().notices().items())
      n += item.kind == tavro::app::core::NoticeKind::Error;
    return n;
  };
  // The flags describe the state after the key press, not before it. `consumed` tells whether
  // Escape was used up ahead of the keymap.
  struct Step {
    const char* what;
    bool drag, error, move_tool, maximized, running;
    bool consumed;
  };
  // All five things are on at the start and each row turns off exactly one more. A press that
  // undid two things, or undid them in another order, would fail at its own row.
  const Step steps[] = {
      {"the drag is cancelled", false, true, true, true, true, true},
      {"the error notice goes", false, false, true, true, true, true},
      {"the Play tool is back", false, false, false, true, true, true},
      {"the area is restored", false, false, false, false, true, true},
      {"the binding runs: stop_all", false, false, false, false, false, false},
  };
  // One App goes through all the rows, so each press starts from what the previous one left. The
  // rows cannot be reordered or run alone.
  for (const auto& s : steps) {
    auto out = Input{}.press("Escape").send(a);
    EXPECT_EQ(a.view().board().states().board_input.pending_interactions != 0, s.drag) << s.what;
    EXPECT_EQ(errors() != 0, s.error) << s.what;
    EXPECT_EQ(a.view().modes().active_tool == app::board::Tool::Move, s.move_tool) << s.what;
    EXPECT_EQ(a.windows().main_tree().zoomed().has_value(), s.maximized) << s.what;
    EXPECT_EQ(a.view().modes().mode == app::core::AnalysisMode::Deeper, s.running) << s.what;
    // The first four presses report event 0 as consumed. The fifth finds nothing nearer to undo,
    // goes on to the keymap and is therefore not listed here, though it does end the mode.
    EXPECT_EQ(out.consumed, s.consumed ? std::vector<std::size_t>{0} : std::vector<std::size_t>{})
        << s.what;
  }
}

TEST(FrameEscape, NeverReachesTheKeymapPastWhatHoldsTheKeyboard) {
  struct Case {
    const char* name;
    app::core::FrameGuards guards;
  };
  // Each case sets a single guard, so every one of them must hold Escape back by itself and not
  // only together with another.
  const Case cases[] = {
      {"an auxiliary window is open", {.aux_window_open = true}},
      {"an area gesture is under way", {.area_gesture = true}},
      {"a menu is open", {.popup_open = true}},
      {"the engine popover is open", {.engine_popover_open = true}},
      {"a modal is open", {.modal_open = true}},
      {"a field has the focus", {.text_focus = true}},
      {"the keyboard is held", {.keyboard_held = true}},
      {"the board's text box is open", {.board_text_box_open = true}},
      {"the help window holds the keyboard", {.help_holds_keyboard = true}},
  };
  for (const auto& c : cases) {
    // A new App for each case, with a mode running. Escape's binding would end that mode, so a
    // mode still on after the press shows that the keymap was not reached.
    Keys k(GAME, /*engine=*/true);
    k.h.press(Action::Deeper);
    ASSERT_EQ(k.a->view().modes().mode, app::core::AnalysisMode::Deeper) << c.name;
    Input{}.guards(c.guards).press("Escape").send(*k.a);
    EXPECT_EQ(k.a->view().modes().mode, app::core::AnalysisMode::Deeper) << c.name;
  }
}

TEST(FrameEscape, PutsThePlayToolBackFromAnyOther) {
  for (auto tool : {app::board::Tool::Score, app::board::Tool::Label, app::board::Tool::Triangle}) {
    Keys k;
    k.h.run(app::board::SelectTool{tool});
    auto out = Input{}.press("Escape").send(*k.a);
    // The Play tool counts as active both when it is set and when no tool is set at all, so the
    // check accepts either and refuses only another tool.
    EXPECT_FALSE(k.a->view().modes().active_tool.has_value() &&
                 *k.a->view().modes().active_tool != app::board::Tool::Play);
    EXPECT_EQ(out.consumed, std::vector<std::size_t>{0});
  }
}

TEST(FrameEscape, RestoringAMaximizedAreaIsOneWindowsChangeOfThatWindowOnly) {
  Keys k;
  auto& tree = k.a->windows().main_tree();
  tree.toggle_maximize(tree.leaves().front());
  // An unknown window id has to return false and leave the main window's area maximized. Without
  // an argument the call means the main window, and a second call returns false because nothing is
  // maximized any more.
  EXPECT_FALSE(k.a->layout().restore_maximized_area(7));  // no such pop-out
  EXPECT_TRUE(tree.zoomed());
  EXPECT_TRUE(k.a->layout().restore_maximized_area());
  EXPECT_FALSE(tree.zoomed());
  EXPECT_FALSE(k.a->layout().restore_maximized_area());
}

// ---- Keys and the keymap ------------------------------------------------------------------------

TEST(FrameKeys, FocusAndKeyboardRulesDecideWhichKeysReachTheKeymap) {
  // `depth` and `taken` are separate because a key can be taken without moving in the game: F1
  // runs another command, and behind an open menu Right is taken and runs nothing.
  struct Case {
    const char* name;
    app::core::FrameGuards guards;
    std::optional<std::uint64_t> popout;
    std::string_view chord;
    std::size_t depth;  // from move 2
    bool taken;
  };
  // Every case starts at move 2, so a depth of 3 means that the step ran and 2 that it did not. An
  // empty `popout` means that the input belongs to the main window.
  const Case cases[] = {
      {"Right steps forward", {}, {}, "Right", 3, true},
      {"X steps forward (katrain)", {}, {}, "X", 3, true},
      {"a field has the focus: Right moves its caret", {.text_focus = true}, {}, "Right", 2, false},
      {"a field has the focus: X is typed", {.text_focus = true}, {}, "X", 2, false},
      {"a field has the focus: Ctrl+Right is the field's too",
       {.text_focus = true},
       {},
       "Ctrl+Right",
       2,
       false},
      {"a field has the focus: F1 still goes", {.text_focus = true}, {}, "F1", 2, true},
      {"Logs holds the keyboard", {.keyboard_elsewhere = true}, {}, "Right", 2, false},
      {"a pop-out has no keyboard elsewhere", {.keyboard_elsewhere = true}, 3, "Right", 3, true},
      {"a menu is open: taken, runs nothing", {.popup_open = true}, {}, "Right", 2, true},
      {"the engine popover blocks nothing", {.engine_popover_open = true}, {}, "Right", 3, true},
      {"the browser list takes Down", {.browser_has_keyboard = true}, {}, "Down", 2, false},
      {"the browser list leaves Right to the game",
       {.browser_has_keyboard = true},
       {},
       "Right",
       3,
       true},
      {"the browser grid takes Right",
       {.browser_has_keyboard = true, .browser_grid_horizontal = true},
       {},
       "Right",
       2,
       false},
      {"the Shortcuts tab is recording", {.recording_keys = true}, {}, "Right", 2, false},
      {"an unbound key", {}, {}, "F9", 2, false},
  };
  for (const auto& c : cases) {
    Keys k;
    k.go_to(2);
    Input i;
    // Set directly on the input, as the builder has no call for it. With the same guard the main
    // window stays at move 2, while pop-out 3 steps to move 3.
    i.in.popout_id = c.popout;
    auto out = i.guards(c.guards).press(c.chord).send(*k.a);
    EXPECT_EQ(k.depth(), c.depth) << c.name;
    EXPECT_EQ(out.taken, c.taken ? std::vector<std::size_t>{0} : std::vector<std::size_t>{})
        << c.name;
  }
}

TEST(FrameKeys, CtrlSSavesWithAFieldFocusedAndNotBehindAModal) {
  for (bool modal : {false, true}) {
    Keys k;
    // The pass makes the document modified, so that the flag going back to false can serve as the
    // sign of a finished save.
    k.h.press(Action::Pass);
    ASSERT_TRUE(k.a->view().document().modified);
    Input{}.guards({.modal_open = modal, .text_focus = true}).press("Ctrl+S").send(*k.a);
    // Waiting ends as soon as the save is seen, so the long limit costs nothing when it works.
    // Behind a modal the full wait always passes, as nothing signals that no save will come, hence
    // the short limit.
    bool saved = k.h.frames_until([&] { return !k.a->view().document().modified; },
                                  std::chrono::milliseconds(modal ? 300 : 5000));
    EXPECT_EQ(saved, !modal) << (modal ? "behind a modal" : "a field focused");
  }
}

TEST(FrameKeys, AKeyTakenAsAShortcutIsNoLabelText) {
  // One press of a letter arrives as two events, the key and then its text. These cases check that
  // a letter used up as a key does not also become the label.
  struct Case {
    const char* name;
    app::core::FrameGuards guards;
    std::string_view chord;  // pressed before the text
    std::string text;
    std::string label;
  };
  const Case cases[] = {
      {"an unbound key types", {}, "C", "c", "C"},
      {"a bound key is a shortcut", {}, "X", "x", ""},
      {"a menu takes the key and the letter", {.popup_open = true}, "X", "x", ""},
  };
  for (const auto& c : cases) {
    Keys k;
    // Starts at move 1 so that X, when it runs as a shortcut, has a move to step to.
    k.go_to(1);
    k.h.press(Action::ToolLabel);
    Input{}.guards(c.guards).press(c.chord).type(c.text).send(*k.a);
    EXPECT_EQ(k.input().pending_label, c.label) << c.name;
    // The condition groups as (menu open or label "C") ? 1 : 2. Only in the middle case does X
    // run, going from move 1 to move 2. C is unbound, and the menu swallows X.
    EXPECT_EQ(k.depth(), c.guards.popup_open || c.label == "C" ? 1U : 2U) << c.name;
  }
}

TEST(FrameKeys, TheEngineGateEndsARunningModeButStartsNone) {
  Keys k(GAME, /*engine=*/true);
  k.h.press(Action::Deeper);
  ASSERT_EQ(k.a->view().modes().mode, app::core::AnalysisMode::Deeper);
  // A starting engine takes no work, yet the mode that was already running stays on. That
  // combination is what the following key presses need.
  k.h.engine->set_state(engine::state::Starting{});
  ASSERT_FALSE(k.a->view().engine().takes_work);
  // The key counts as taken although its command is refused, so it does not fall through to
  // anything else, and the refusal leaves the running mode alone.
  auto out = Input{}.press("S").send(*k.a);  // equalize: taken, not started
  EXPECT_EQ(out.taken, std::vector<std::size_t>{0});
  EXPECT_EQ(k.a->view().modes().mode, app::core::AnalysisMode::Deeper);
  Input{}.press("A").send(*k.a);  // deeper: on, so it can be turned off
  EXPECT_EQ(k.a->view().modes().mode, app::core::AnalysisMode::None);
  Input{}.press("Space").send(*k.a);  // deeper again: off now, so it cannot start
  EXPECT_EQ(k.a->view().modes().mode, app::core::AnalysisMode::None);
  // With the engine ready the same key starts the mode again, which shows that the engine's state
  // held it back and not something left over from the earlier presses.
  k.h.engine->set_state(engine::state::Ready{});
  Input{}.press("A").send(*k.a);
  EXPECT_EQ(k.a->view().modes().mode, app::core::AnalysisMode::Deeper);
}

TEST(FrameKeys, TenThousandKeysInOneFrameRunInOrder) {
  Keys k;
  Input i;
  // The last of these has n = 9998, which is even, so it is End and leaves the game at move 4.
  // Left then gives move 3, a result that depends on the order of the final keys.
  for (int n = 0; n < 9'999; ++n) i.press(n % 2 == 0 ? "End" : "Home");
  i.press("Left");  // the last End, then one back
  auto start = std::chrono::steady_clock::now();
  auto out = i.send(*k.a);
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(k.depth(), 3U);
  EXPECT_EQ(out.taken.size(), 10'000U);
  EXPECT_LT(took, std::chrono::seconds(2));
}

// ---- Undo and Redo ahead of the editors, and the linear histories -------------------------------

TEST(FrameUndo, AnUndoKeyReleasesTheEditorsAndDropsTheFieldsOwnUndo) {
  // `release` asks for the focus to leave the editors, and `drop` for the field's own undo to be
  // discarded. The second needs both an undo or redo key and a field that owns its undo; the last
  // case has the field but another key.
  struct Case {
    const char* name;
    app::core::FrameGuards guards;
    std::string_view chord;
    bool release, drop;
  };
  const Case cases[] = {
      {"Ctrl+Z", {}, "Ctrl+Z", true, false},
      {"Ctrl+Y in a field with its own undo",
       {.text_focus = true, .text_field_owns_undo = true},
       "Ctrl+Y",
       true,
       true},
      {"behind a modal",
       {.modal_open = true, .text_field_owns_undo = true},
       "Ctrl+Z",
       false,
       false},
      {"another key", {.text_field_owns_undo = true}, "Ctrl+S", false, false},
  };
  for (const auto& c : cases) {
    Keys k;
    auto out = Input{}.guards(c.guards).press(c.chord).send(*k.a);
    EXPECT_EQ(out.release_text_focus, c.release) << c.name;
    EXPECT_EQ(out.drop_undo_redo, c.drop) << c.name;
  }
}

TEST(FrameUndo, TheTypedCommentIsKeptWhenUndoTakesTheEditorsAway) {
  Keys k;
  k.go_to(2);
  // Only a draft so far, not yet a step in the history. If the undo ran before the draft was
  // committed, the typed text would be lost or an earlier step undone.
  k.a->set_comment_draft("typed");
  Input{}.guards({.text_focus = true}).press("Ctrl+Z").send(*k.a);
  // The comment was committed as its own step, and that step is what the key undid.
  EXPECT_FALSE(k.a->view().files().comment_draft);
  // One step to redo shows that the draft became a step and was then undone. Ctrl+Y can therefore
  // bring the text back, which the last check reads from the node.
  EXPECT_EQ(k.a->view().history().redo_steps().size(), 1U);
  Input{}.press("Ctrl+Y").send(*k.a);
  EXPECT_EQ(k.a->view().game().node(k.a->view().current_node()).comment(), "typed");
}

TEST(FrameUndo, ANewChangeInEitherHistoryDiscardsWhatBothCouldRedo) {
  Keys k;
  auto& a = *k.a;
  // A layout change undone, then a stone edit: the layout's redo is stale.
  auto before = docking::snapshot(a.windows());
  // The tree is changed directly, so the test records the change itself. The snapshot has to be
  // taken before the split, as it is the state that Undo goes back to.
  auto& tree = a.windows().main_tree();
  tree.split_leaf(tree.leaves().front(), docking::SplitDirection::horizontal, false, 0.5F);
  a.layout().record_change(std::move(before));
  k.h.press(Action::Undo);
  ASSERT_EQ(a.view().layout_history().redo_size(), 1U);
  k.h.press(Action::Pass);
  // An empty input runs the frame's handling without any key that could change a history by
  // itself. The same is done after the layout change below.
  Input{}.send(a);
  EXPECT_EQ(a.view().layout_history().redo_size(), 0U);

  // A stone edit undone, then a layout change: the document's redo is stale.
  k.h.press(Action::Undo);
  ASSERT_EQ(a.view().history().redo_steps().size(), 1U);
  // A fresh snapshot: the earlier one was moved into the history, and the layout has been put back
  // since.
  before = docking::snapshot(a.windows());
  tree.split_leaf(tree.leaves().front(), docking::SplitDirection::vertical, false, 0.5F);
  a.layout().record_change(std::move(before));
  Input{}.send(a);
  EXPECT_TRUE(a.view().history().redo_steps().empty());
  // Exactly one, the second split. The first had been undone and its redo was discarded, so it no
  // longer counts on either side.
  EXPECT_EQ(a.view().layout_history().undo_size(), 1U);
}

// ---- Region keys and the clipboard events -------------------------------------------------------

TEST(FrameRegion, TheMoveToolsRegionTakesItsKeysAndTheClipboardEvents) {
  using Op = app::board::RegionOp;
  // `region` means that a region is drawn and `stones` that the clipboard holds stones. `ops`
  // lists the operations expected in the queue, in the order of the keys.
  struct Case {
    const char* name;
    bool region, stones;
    Input input;
    std::vector<Op> ops;
  };
  std::vector<Case> cases;
  cases.push_back({"R turns the region", true, false, Input{}.press("R"), {Op::QuarterTurn}});
  cases.push_back({"H V D I",
                   true,
                   false,
                   Input{}.press("H").press("V").press("D").press("I"),
                   {Op::MirrorLeftRight, Op::MirrorTopBottom, Op::MirrorDiagonal, Op::SwapColors}});
  cases.push_back({"Backspace and Delete clear",
                   true,
                   false,
                   Input{}.press("Backspace").press("Delete"),
                   {Op::Clear, Op::Clear}});
  // The policy setting is checked as well, so Shift+R must neither turn the region nor act as
  // plain R does in the keymap.
  cases.push_back({"Shift+R is no region key", true, false, Input{}.press("Shift+R"), {}});
  cases.push_back({"no region: R is the keymap's", false, false, Input{}.press("R"), {}});
  cases.push_back(
      {"Ctrl+C copies the region", true, false, Input{}.held(ctrl()).copy(), {Op::Copy}});
  // No region is drawn here: stones on the clipboard are enough. The event's text "x" is not read
  // as a record or a link.
  cases.push_back(
      {"Ctrl+V puts the stones down", false, true, Input{}.held(ctrl()).paste("x"), {Op::Paste}});
  for (auto& c : cases) {
    Keys k;
    k.h.press(Action::ToolMove);
    {
      // The state is written directly instead of dragging on the board, and no frame runs between
      // this and the input that has to see it.
      app::board::BoardInputState& b = k.a->board().states_mut().board_input;
      b.region_drawn = c.region;
      b.clipboard_has_stones = c.stones;
    }
    // The point under the pointer has to travel with every queued operation, so each one is
    // compared with it below.
    c.input.in.board_point = game::Point{2, 3};
    // Read before the input is sent, because R toggles it through the keymap. Comparing it
    // afterwards shows which of the two readers got the key.
    bool policy = k.a->view().board_view().policy;
    c.input.send(*k.a);
    std::vector<Op> ops;
    for (const auto& q : k.a->view().board().states().board_input.region_ops) {
      ops.push_back(q.op);
      EXPECT_EQ(q.at, (game::Point{2, 3})) << c.name;
    }
    EXPECT_EQ(ops, c.ops) << c.name;
    // R is toggle_policy in katrain: it runs only when no region takes it.
    if (std::string(c.name) == "no region: R is the keymap's")
      EXPECT_NE(k.a->view().board_view().policy, policy) << c.name;
    else
      EXPECT_EQ(k.a->view().board_view().policy, policy) << c.name;
  }
}

TEST(FrameRegion, WithoutARegionCtrlCRunsTheCommandBoundToIt) {
  Keys k;
  // Move 2 is W[bb], so the copied subtree has to contain the move after it, B[cc].
  k.go_to(2);
  Input{}.held(ctrl()).copy().send(*k.a);  // copy_subtree
  ASSERT_TRUE(k.h.frames_until([&] { return !k.h.clipboard->texts().empty(); }));
  EXPECT_NE(k.h.clipboard->texts().back().find("B[cc]"), std::string::npos);
  // Copy in a focused field is the field's.
  Keys f;
  Input{}.guards({.text_focus = true}).held(ctrl()).copy().send(*f.a);
  // A copy may arrive some frames late, as the wait above allows for. These frames give a wrong
  // one the chance to show up before the clipboard is checked.
  for (int n = 0; n < 5; ++n) f.h.frame();
  EXPECT_TRUE(f.h.clipboard->texts().empty());
}

// ---- Pasted text --------------------------------------------------------------------------------

TEST(FramePaste, APastedTextIsALinkARecordOrABranch) {
  const std::string link = "https://pernavo.com/game/123";
  struct Case {
    const char* name;
    std::string text;
    app::core::HeldModifiers held;  // Ctrl: V is Paste Branch in katrain
    bool branch_requested;
    std::string notice;    // the notice it ends with; empty: none
    std::size_t children;  // of the current node (move 4) afterwards
    bool replaced;         // the game was replaced by the pasted one
  };
  // Holding Ctrl decides only the unclear case. "(;B[ee])" is a branch with it and a new game
  // without it, while a link and a whole record are read the same way in both cases. The spaces
  // and the line break around the first link have to be gone from the field.
  const std::vector<Case> cases = {
      {"a link", "  " + link + "\n", {}, false, "", 0, false},
      {"a link with Paste Branch's key", link, ctrl(), false, "", 0, false},
      {"a record", "(;GM[1]SZ[19];B[pd];W[dp])", {}, false, "files-pasted", 0, true},
      {"a record with Paste Branch's key", "(;GM[1]SZ[19];B[pd];W[dp])", ctrl(), false,
       "files-pasted", 0, true},
      {"a tree with Paste Branch's key", "(;B[ee])", ctrl(), false, "", 1, false},
      {"a tree without it", "(;B[ee])", {}, false, "files-pasted", 0, true},
      {"an address of no record",
       "ftp://example.org/game.sgf",
       {},
       false,
       "files-paste-link-unreadable",
       0,
       false},
  };
  for (const auto& c : cases) {
    Keys k;
    // Move 4 is the end of the record and has no children, so a fifth move can only come from the
    // paste.
    k.go_to(4);
    auto undo_steps = k.a->view().history().undo_steps().size();
    Input{}.held(c.held).paste(c.text).send(*k.a);
    if (!c.notice.empty()) {
      ASSERT_TRUE(k.wait_for(c.notice)) << c.name << ": " << notice_ids(*k.a);
    } else if (c.children > 0) {
      ASSERT_TRUE(k.h.frames_until([&] { return k.depth() == 5; })) << c.name;
    }
    // A pasted game has no file, so the path disappears exactly when the game was replaced.
    EXPECT_EQ(k.a->view().document().path.has_value(), !c.replaced) << c.name;
    // The links that can be used are checked without waiting for a frame: the window must be open
    // with the link in its field as soon as the input has been handled.
    if (c.text.find("://") != std::string::npos && c.notice.empty()) {
      EXPECT_EQ(k.a->view().files().open_from_url.link, link) << c.name;
      EXPECT_TRUE(k.a->view().files().open_from_url.open) << c.name;
    }
    if (c.children > 0) {
      EXPECT_EQ(k.a->view().history().undo_steps().size(), undo_steps + 1) << c.name;
      // Coordinates count from a = 0, so "ee" is point (4, 4). The check also shows that the
      // pasted move became the current node.
      EXPECT_EQ(k.a->view().game().node(k.a->view().current_node()).move->point,
                (game::Point{4, 4}));
    }
  }
  Keys k;
  Input{}.paste("ftp://example.org/game.sgf").send(*k.a);
  const auto* n = k.last("files-paste-link-unreadable");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->kind, tavro::app::core::NoticeKind::Warning);
  EXPECT_EQ(n->text.arg("link"), "ftp://example.org/game.sgf");
  EXPECT_EQ(n->text.arg("command"), keymap::label(Action::OpenFromUrl).name);
}

TEST(FramePaste, PasteBranchAddsEachTreeAsOneUndoStepUnderTheCurrentNode) {
  Keys k;
  k.go_to(2);
  // Kept because the paste moves the current node, while the children to count are those of the
  // node it was at.
  auto parent = k.a->view().current_node();
  auto steps = k.a->view().history().undo_steps().size();
  k.h.press(Action::PasteSubtree);  // from the menu
  // The answer is the number of paste requests it served. Exactly one must be waiting.
  ASSERT_EQ(k.h.clipboard->answer_paste("(;W[ee])(;W[ff];B[gg])"), 1);
  // The node already has B[cc] as its child, and the two pasted trees make three.
  ASSERT_TRUE(
      k.h.frames_until([&] { return k.a->view().game().node(parent).children.size() == 3; }));
  EXPECT_EQ(k.a->view().history().undo_steps().size(), steps + 2);
  EXPECT_EQ(k.a->view().game().parent(k.a->view().current_node()),
            parent);  // the first added is current
  // This is W[ee] from the first tree. Staying at the last one added would give W[ff] at (5, 5)
  // instead.
  EXPECT_EQ(k.a->view().game().node(k.a->view().current_node()).move->point, (game::Point{4, 4}));
  EXPECT_TRUE(k.a->view().document().modified);
  EXPECT_EQ(k.input().paste.kind, app::board::PasteRequest::Kind::Idle);
  // One undo takes back only the second tree, so two of the three children stay.
  Input{}.press("Ctrl+Z").send(*k.a);
  EXPECT_EQ(k.a->view().game().node(parent).children.size(), 2U);
}

TEST(FramePaste, PasteBranchFromAKeyStillOpensAWholeRecord) {
  for (std::string_view text : {"(;B[ee])", "(;GM[1]SZ[19];B[pd])"}) {
    Keys k;
    k.go_to(4);
    // Ctrl+V as a key press (where the toolkit does not make it a paste): Paste Branch in katrain.
    Input{}.press("Ctrl+V").send(*k.a);
    // The key press itself carries no text. It leaves a request that remembers it came from a key,
    // and the clipboard's later answer supplies the text.
    ASSERT_EQ(k.input().paste.kind, app::board::PasteRequest::Kind::ByKey);
    ASSERT_EQ(k.h.clipboard->answer_paste(std::string(text)), 1);
    if (text.find("GM[1]") != std::string_view::npos) {
      ASSERT_TRUE(k.wait_for("files-pasted")) << notice_ids(*k.a);
      EXPECT_FALSE(k.a->view().document().path);
    } else {
      ASSERT_TRUE(k.h.frames_until([&] { return k.depth() == 5; })) << notice_ids(*k.a);
      EXPECT_TRUE(k.a->view().document().path);
    }
  }
}

TEST(FramePaste, ARequestOlderThanTenFramesReadsAsLinkOrRecord) {
  // The two sides of the limit: after 10 frames the request still stands and the tree becomes a
  // branch, after 11 it has expired and the same text is read as a new game.
  for (std::uint64_t wait : {10U, 11U}) {
    Keys k;
    k.go_to(4);
    k.h.press(Action::PasteSubtree);
    for (std::uint64_t n = 0; n < wait; ++n) {
      k.h.frame();
      // Each frame also gets an empty input, so the age of the request is checked in every frame
      // and not just when the paste arrives.
      Input{}.send(*k.a);
    }
    EXPECT_EQ(k.input().paste.kind == app::board::PasteRequest::Kind::Idle, wait > 10) << wait;
    EXPECT_EQ(k.a->view().questions().requests().paste_frame.has_value(), wait <= 10) << wait;
    Input{}.paste("(;B[ee])").send(*k.a);
    if (wait > 10) {
      ASSERT_TRUE(k.wait_for("files-pasted")) << notice_ids(*k.a);  // read as a new game
    } else {
      ASSERT_TRUE(k.h.frames_until([&] { return k.depth() == 5; }));  // a branch
    }
  }
}

TEST(FramePaste, ABranchThatCannotBeReadSaysWhyAndChangesNothing) {
  struct Case {
    const char* name;
    std::string text;
    // Both are the arguments of the notice, as text. Lines count from 1, so a value opened after
    // two line breaks reports "3". A text without any game tree has no line to name and leaves it
    // empty.
    std::string kind, line;
  };
  const Case cases[] = {
      {"a tree left open", "(;B[ee]", "unterminated", "1"},
      {"a value left open", "(;B[ee", "unterminated", "1"},
      {"a value left open on line 3", "(;B[aa]\n;W[bb]\n;B[cc", "unterminated", "3"},
      {"no game tree", "just words", "no-games", ""},
      {"an empty clipboard", "", "no-games", ""},
  };
  for (const auto& c : cases) {
    Keys k;
    k.go_to(4);
    // An equal revision afterwards proves more than the modified flag alone: the document was not
    // changed and then changed back.
    auto revision = k.a->view().document().revision;
    k.h.press(Action::PasteSubtree);
    k.h.clipboard->answer_paste(c.text);
    ASSERT_TRUE(k.wait_for("board-notice-branch-paste-failed")) << c.name;
    const auto* n = k.last("board-notice-branch-paste-failed");
    EXPECT_EQ(n->kind, tavro::app::core::NoticeKind::Warning) << c.name;
    EXPECT_EQ(n->text.arg("kind"), c.kind) << c.name;
    EXPECT_EQ(n->text.arg("line"), c.line) << c.name;
    EXPECT_EQ(k.a->view().document().revision, revision) << c.name;
    EXPECT_FALSE(k.a->view().document().modified) << c.name;
    EXPECT_TRUE(k.h.logs->contains("the clipboard's branch could not be read: ")) << c.name;
  }
}

TEST(FramePaste, APastedRecordOverUnsavedEditsAsksFirst) {
  Keys k;
  k.h.press(Action::Pass);
  ASSERT_TRUE(k.a->view().document().modified);
  Input{}.paste("(;GM[1]SZ[19];B[pd];W[dp])").send(*k.a);
  // The pasted game waits here for the user's answer. Until then the old document stays open,
  // which the file name below confirms.
  ASSERT_TRUE(k.h.frames_until([&] { return k.a->view().files().pending_open.has_value(); }))
      << notice_ids(*k.a);
  EXPECT_EQ(k.a->view().document().path->filename(), "k.sgf");
}

TEST(FramePaste, NoPasteInAFieldOrBehindAModal) {
  for (app::core::FrameGuards g :
       {app::core::FrameGuards{.modal_open = true}, app::core::FrameGuards{.text_focus = true}}) {
    Keys k;
    Input{}.guards(g).paste("(;GM[1]SZ[19];B[pd])").send(*k.a);
    // A paste that was wrongly accepted would need some frames to show, so an immediate check
    // could pass by accident.
    for (int n = 0; n < 10; ++n) k.h.frame();
    EXPECT_TRUE(k.a->view().document().path);
    EXPECT_EQ(k.a->view().notices().count("files-pasted"), 0U) << notice_ids(*k.a);
    EXPECT_FALSE(k.a->view().files().pending_open);
  }
}

TEST(FramePaste, LargeBinaryOrInvalidTextNeverHoldsUpTheFrame) {
  std::string large_words(10 * 1024 * 1024, 'x');
  std::string large_record = "(;GM[1]SZ[19]C[" + std::string(10 * 1024 * 1024, 'c') + "];B[pd])";
  std::string binary;
  // As 7919 is odd, any 256 neighbouring bytes contain every value once, zero included: n = 0
  // gives 0 and n = 1 gives 239.
  for (std::size_t n = 0; n < 1024 * 1024; ++n) binary.push_back(static_cast<char>(n * 7919 % 256));
  // 0xFF, 0xFE and 0xC0 never occur in valid UTF-8, and 0x80 cannot start a character. Each 0xC3
  // promises a second byte that does not follow, so the error repeats 100,000 times.
  std::string invalid = "(;C[\xff\xfe\xc0\x80" + std::string(100'000, '\xc3') + "])";
  struct Case {
    const char* name;
    // A pointer, so that the table does not copy 10 MB for each case. The strings above outlive
    // the table.
    const std::string* text;
    app::core::HeldModifiers held;
    bool branch_requested;
  };
  const Case cases[] = {
      {"10 MB of words", &large_words, {}, false},
      {"10 MB of words with Paste Branch's key", &large_words, ctrl(), false},
      {"a 10 MB record under Paste Branch", &large_record, {}, true},
      {"a 10 MB record with Paste Branch's key", &large_record, ctrl(), false},
      {"binary as a record", &binary, {}, false},
      {"binary under Paste Branch", &binary, {}, true},
      {"invalid UTF-8 as a record", &invalid, {}, false},
      {"invalid UTF-8 under Paste Branch", &invalid, {}, true},
  };
  // Reading 10 MB takes seconds; copying it takes milliseconds. The interface thread's own time
  // tells the two apart whatever the machine's load; the wall time only catches a frame that waits.
  constexpr auto FRAME = std::chrono::seconds(1);
  constexpr auto WAITED = std::chrono::seconds(10);
  // Counts the processor time of the calling thread alone. Work on other threads does not show in
  // it, and neither does time spent blocked, so the wall clock is checked as well.
  const auto thread_cpu = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
  };
  for (const auto& c : cases) {
    Keys k;
    if (c.branch_requested) k.h.press(Action::PasteSubtree);
    // Both are read after the request, so a notice or change caused by the request itself is not
    // mistaken for the answer to the paste.
    auto notices = k.a->view().notices().items().size();
    auto revision = k.a->view().document().revision;
    Input pasting;
    // The large text is copied into the input here, before either clock starts, so the test's own
    // copy is not charged to the frame.
    pasting.held(c.held).paste(*c.text);
    auto start = std::chrono::steady_clock::now();
    auto cpu = thread_cpu();
    pasting.send(*k.a);
    EXPECT_LT(thread_cpu() - cpu, FRAME) << c.name;
    EXPECT_LT(std::chrono::steady_clock::now() - start, WAITED) << c.name;
    // The answer comes later, as a notice or a branch; the frames go on meanwhile.
    bool answered = false;
    while (!answered && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
      auto frame_start = std::chrono::steady_clock::now();
      cpu = thread_cpu();
      k.h.frame();
      Input{}.send(*k.a);
      EXPECT_LT(thread_cpu() - cpu, FRAME) << c.name;
      EXPECT_LT(std::chrono::steady_clock::now() - frame_start, WAITED) << c.name;
      // A record read with warnings waits behind a question instead.
      answered = k.a->view().notices().items().size() > notices ||
                 k.a->view().document().revision != revision || k.a->view().files().pending_open;
      // Leaves the processor to the work going on elsewhere. Both clocks are read anew at the top
      // of the loop, so the pause is not counted as part of a frame.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(answered) << c.name << ": " << notice_ids(*k.a);
  }
}

// ---- Label text ---------------------------------------------------------------------------------

TEST(FrameLabel, TypedTextBecomesThePendingLabelInTheLabelStyle) {
  struct Case {
    const char* name;
    settings::LabelSequence style;
    // Each entry becomes its own text event in the same frame. "a" followed by "b" gives "B", not
    // "AB", as the later event replaces the earlier one.
    std::vector<std::string> typed;
    std::string label;
    app::board::Tool tool = app::board::Tool::Label;
  };
  // A control character refuses the whole text instead of being cut out of it: "a" with 0x01 gives
  // no label, not "A". The bytes C2 85 are U+0085, a control character beyond ASCII. Spaces and
  // tabs are trimmed at both ends, and only blanks leave nothing.
  const Case cases[] = {
      {"ab in capitals", settings::LabelSequence::Upper, {"ab"}, "AB"},
      {"AB in small letters", settings::LabelSequence::Lower, {"AB"}, "ab"},
      {"trimmed", settings::LabelSequence::Upper, {"  x \t"}, "X"},
      {"the last text wins", settings::LabelSequence::Upper, {"a", "b"}, "B"},
      {"a control character", settings::LabelSequence::Upper, {"a\x01"}, ""},
      {"a C1 control character", settings::LabelSequence::Upper, {"a\xc2\x85z"}, ""},
      {"blank", settings::LabelSequence::Upper, {"   "}, ""},
      {"other letters stay", settings::LabelSequence::Upper, {"é3"}, "é3"},
      {"not the Label tool",
       settings::LabelSequence::Upper,
       {"ab"},
       "",
       app::board::Tool::Triangle},
  };
  for (const auto& c : cases) {
    Keys k;
    // The style has to be set before the text is sent, because the pending label is stored already
    // converted.
    k.a->change_settings([&](settings::Settings& s) { s.display.label_sequence = c.style; });
    k.h.run(app::board::SelectTool{c.tool});
    Input i;
    for (const auto& t : c.typed) i.type(t);
    i.send(*k.a);
    EXPECT_EQ(k.input().pending_label, c.label) << c.name;
  }
}

// ---- The branch reader --------------------------------------------------------------------------

TEST(ParseBranches, EachTreeIsABranchAndAnEmptyRootGivesItsChildren) {
  struct Case {
    const char* text;
    std::size_t branches;
  };
  // Two trees side by side give two branches, and so does one tree whose empty root has two
  // variations. A root with only the game's setup is no branch either, so the last text gives just
  // the move under it.
  const Case cases[] = {
      {"(;B[aa])", 1},
      {"(;B[aa])(;W[bb];B[cc])", 2},
      {"(;(;B[aa])(;B[bb]))", 2},
      {"(;GM[1]SZ[9];B[aa])", 1},
  };
  for (const auto& c : cases) {
    auto r = app::core::parse_branches(c.text);
    ASSERT_TRUE(r) << c.text;
    EXPECT_EQ(r->size(), c.branches) << c.text;
    // The board size belongs to the root of a game. A branch is added below an existing node, so
    // it must not bring a size of its own.
    for (const auto& b : *r) EXPECT_FALSE(b.has("SZ")) << c.text;
  }
}
