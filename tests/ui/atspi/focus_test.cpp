// The keyboard focus of the main window as a reader follows it: Tab and Shift+Tab walk the panels'
// widgets in the order they are drawn, the focus is drawn round each and the reader hears each
// stop; Space and Enter then press the widget rather than run a shortcut, and Escape puts the
// focus away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "support/gui_harness.h"
#include "ui/atspi/bridge.h"
#include "ui/atspi/position.h"
#include "ui/atspi/tree.h"
#include "ui/toolkit/dialog_keys.h"

namespace tavro::ui::atspi {
namespace {
using gui_testing::GuiHarness;
using Kind = Change::Kind;

class Focus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(open_four_moves(g));
    g.ui().access().set_listening(true);
    g.settle();
    last = build(g.ui().window_id(), recorded_of(g.ui(), "Tavro.AI"));
  }
  // The names the reader is told the focus moved to over `n` frames.
  std::vector<std::string> heard(int n = 2) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      g.frame();
      Tree now = build(g.ui().window_id(), recorded_of(g.ui(), "Tavro.AI"));
      for (const Change& c : changes(&last, now)) {
        if (c.kind != Kind::Focus) continue;
        const Object* o = now.find(c.key);
        out.push_back(o != nullptr ? o->name : "?");
      }
      last = std::move(now);
    }
    return out;
  }
  std::vector<std::string> tab(std::string_view chord = "Tab") {
    g.press(chord);
    return heard();
  }
  [[nodiscard]] std::string focused() {
    const auto* n = g.access().find(g.ui().focused_widget());
    return n != nullptr ? n->name : std::string();
  }
  [[nodiscard]] std::uint32_t move_number() {
    return g.app().view().game().node(g.app().view().current_node()).move_number;
  }
  // Tabs until the focus is on the named widget; false after `limit` stops.
  bool tab_to(std::string_view name, int limit = 120) {
    for (int i = 0; i < limit; ++i) {
      if (focused() == name && toolkit::focus_drawn(g.ui())) return true;
      tab();
    }
    return false;
  }
  GuiHarness g;
  Tree last;
};

using Names = std::vector<std::string>;

TEST_F(Focus, TabWalksThePanelsInTheOrderTheyAreDrawnAndWraps) {
  // The first Tab starts at the tool bar's first button; each stop is said and drawn.
  EXPECT_EQ(tab(), Names{"Analyze Deeper"});
  EXPECT_TRUE(toolkit::focus_drawn(g.ui()));
  EXPECT_EQ(tab(), Names{"Find Alternatives"});
  EXPECT_EQ(tab("Shift+Tab"), Names{"Analyze Deeper"});
  // Back from the first stop wraps to the last, and on from there to the first again.
  const auto wrapped = tab("Shift+Tab");
  ASSERT_EQ(wrapped.size(), 1U);
  EXPECT_NE(wrapped[0], "Analyze Deeper");
  EXPECT_EQ(tab(), Names{"Analyze Deeper"});
  // A Tab pressed and released in one batch is one stop too.
  g.tap_key("Tab");
  g.settle();
  EXPECT_EQ(focused(), "Find Alternatives");

  // On through the areas: the tool shelf, the comment's fields and the move buttons lie on the
  // way, each said once.
  std::vector<std::string> walk;
  for (int i = 0; i < 150 && (walk.empty() || walk.back() != "Analyze Deeper"); ++i) {
    const auto stop = tab();
    walk.insert(walk.end(), stop.begin(), stop.end());
  }
  const auto at = [&](std::string_view name) {
    return std::find(walk.begin(), walk.end(), name) - walk.begin();
  };
  for (const char* name : {"Play", "Triangle", "Comment title", "Previous Move", "Next Move"})
    EXPECT_LT(at(name), static_cast<std::ptrdiff_t>(walk.size())) << name << " is reached";
  EXPECT_LT(at("Play"), at("Triangle"));
  EXPECT_LT(at("Previous Move"), at("Next Move"));
  EXPECT_EQ(walk.back(), "Analyze Deeper") << "the walk comes round";
}

TEST_F(Focus, SpaceAndEnterPressTheFocusedWidgetAndEscapePutsTheFocusAway) {
  ASSERT_TRUE(tab_to("Previous Move"));
  ASSERT_EQ(move_number(), 4U);
  // Space is a shortcut of the keymap (Analyze Deeper); with the focus drawn it presses the
  // button.
  g.press("Space");
  g.frames(3);
  EXPECT_EQ(move_number(), 3U);
  g.press("Enter");
  g.frames(3);
  EXPECT_EQ(move_number(), 2U);
  g.tap_key("Enter");
  g.settle();
  EXPECT_EQ(move_number(), 1U);
  EXPECT_EQ(focused(), "Previous Move");

  // A tool of the shelf, drawn by hand, is pressed the same way.
  ASSERT_TRUE(tab_to("Triangle"));
  g.press("Space");
  g.frames(3);
  EXPECT_EQ(g.app().view().modes().active_tool, app::board::Tool::Triangle);

  // Escape puts the focus away: no ring, and the keys are the shortcuts' again.
  g.press("Escape");
  g.frames(2);
  EXPECT_FALSE(toolkit::focus_drawn(g.ui()));
  g.press("Right");
  g.frames(3);
  EXPECT_EQ(move_number(), 2U);
}

TEST_F(Focus, TheBoardsCursorWalksThePointsAndPlaysWhereItStands) {
  // Tab comes to the board: the reader hears the point under the cursor, which starts on the
  // last move (White's D16).
  std::vector<std::string> walk;
  for (int i = 0; i < 150; ++i) {
    const auto stop = tab();
    walk.insert(walk.end(), stop.begin(), stop.end());
    if (!stop.empty() && stop.back() == "D16, white stone, the last move") break;
  }
  ASSERT_FALSE(walk.empty());
  ASSERT_EQ(walk.back(), "D16, white stone, the last move");
  const auto stop = std::find(walk.begin(), walk.end(), "Play");
  EXPECT_LT(stop - walk.begin(), static_cast<std::ptrdiff_t>(walk.size()))
      << "the tool shelf comes before the board";

  // The arrows move the cursor, not through the game; each point is said. (Quiet frames first:
  // they put the board's last drawing back without drawing it anew.)
  g.frames(10);
  const auto key = [&](std::string_view chord) {
    g.press(chord);
    return heard();
  };
  EXPECT_EQ(key("Right"), Names{"E16"});
  EXPECT_EQ(key("Up"), Names{"E17"});
  EXPECT_EQ(key("Down"), Names{"E16"});
  EXPECT_EQ(key("Left"), Names{"D16, white stone, the last move"});
  EXPECT_EQ(move_number(), 4U);
  // A key pressed and released in one batch moves it once.
  g.tap_key("Up");
  g.settle();
  EXPECT_EQ(key("Left"), Names{"C17"});
  // At the edge it stays, and nothing is said.
  EXPECT_EQ(key("Left"), Names{"B17"});
  EXPECT_EQ(key("Left"), Names{"A17"});
  EXPECT_TRUE(key("Left").empty());
  EXPECT_EQ(key("Right"), Names{"B17"});

  // Enter plays there with the tool in hand, Black being to play; the reader hears the move on
  // the status line and the point's new stone.
  g.press("Enter");
  g.frames(3);
  EXPECT_EQ(move_number(), 5U);
  const auto* status = g.access().find(toolkit::Role::Status, "Move 5: Black B17.");
  EXPECT_NE(status, nullptr);
  last = build(g.ui().window_id(), recorded_of(g.ui(), "Tavro.AI"));
  const Object* cell = last.focused ? &last.objects[*last.focused] : nullptr;
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->name, "B17, black stone, the last move");
  EXPECT_EQ(cell->role, role::TABLE_CELL);
  // Space plays too (White's turn now), and the keymap's Space runs nothing beside it.
  EXPECT_EQ(key("Right"), Names{"C17"});
  g.press("Space");
  g.frames(3);
  EXPECT_EQ(move_number(), 6U);
  EXPECT_NE(g.access().find(toolkit::Role::Status, "Move 6: White C17."), nullptr);

  // Escape gives the arrows back to the game.
  g.press("Escape");
  g.frames(2);
  EXPECT_FALSE(toolkit::focus_drawn(g.ui()));
  g.press("Left");
  g.frames(3);
  EXPECT_EQ(move_number(), 5U);
}

TEST_F(Focus, AFieldTellsTheReaderItsTextCaretAndSelection) {
  // Tab comes to the comment's title; typing goes into it.
  for (int i = 0; i < 150 && focused() != "Comment title"; ++i) tab();
  ASSERT_EQ(focused(), "Comment title");
  if (!g.ui().wants_text_input()) {
    g.press("Enter");
    g.frames(2);
  }
  ASSERT_TRUE(g.ui().wants_text_input());
  const auto told = [&](int frames) {
    std::vector<Change> out;
    for (int i = 0; i < frames; ++i) {
      g.frame();
      Tree now = build(g.ui().window_id(), recorded_of(g.ui(), "Tavro.AI"));
      for (const Change& c : changes(&last, now))
        if (c.kind == Kind::TextChanged || c.kind == Kind::TextCaretMoved ||
            c.kind == Kind::TextSelectionChanged)
          out.push_back(c);
      last = std::move(now);
    }
    return out;
  };
  // The field the reader is told has the focus.
  const auto field = [&]() -> const Object* {
    if (!last.focused) return nullptr;
    const Object& o = last.objects[*last.focused];
    return o.role == role::ENTRY ? &o : nullptr;
  };
  g.type("Ko");
  const auto typed = told(2);
  ASSERT_FALSE(typed.empty());
  EXPECT_EQ(typed[0].kind, Kind::TextChanged);
  EXPECT_TRUE(typed[0].on);
  EXPECT_EQ(typed[0].text, "Ko");
  EXPECT_EQ(typed.back().kind, Kind::TextCaretMoved);
  EXPECT_EQ(typed.back().index, 2U);
  ASSERT_NE(field(), nullptr);
  EXPECT_EQ(field()->text, "Ko");

  g.press("Left");
  const auto moved = told(2);
  ASSERT_EQ(moved.size(), 1U);
  EXPECT_EQ(moved[0].kind, Kind::TextCaretMoved);
  EXPECT_EQ(moved[0].index, 1U);

  // Shift+Left selects the first character; the caret stands at its start.
  g.press("Shift+Left");
  const auto selected = told(2);
  ASSERT_EQ(selected.size(), 2U);
  EXPECT_EQ(selected[0].kind, Kind::TextCaretMoved);
  EXPECT_EQ(selected[0].index, 0U);
  EXPECT_EQ(selected[1].kind, Kind::TextSelectionChanged);
  EXPECT_EQ(field()->selection_start, 0U);
  EXPECT_EQ(field()->selection_end, 1U);
  EXPECT_EQ(move_number(), 4U) << "the arrows stayed the field's";
}

}  // namespace
}  // namespace tavro::ui::atspi

namespace tavro::ui::atspi {
namespace {

// Tab stops below the edge of an area that scrolls: the area scrolls to show each whole (a
// 1280 by 820 window, where the tool shelf is taller than its area).
TEST(FocusInView, TabScrollsTheAreaToShowTheControlItLandsOn) {
  gui_testing::GuiOptions options;
  options.window = {1280, 820};
  GuiHarness g(options);
  ASSERT_TRUE(open_four_moves(g));
  g.settle();
  const auto* tools = g.access().find(toolkit::Role::Group, "Tools area");
  ASSERT_NE(tools, nullptr);
  const toolkit::Rect area = tools->bounds;
  const auto* last = g.access().find(toolkit::Role::Button, "Invert stone colors");
  ASSERT_NE(last, nullptr);
  ASSERT_GT(last->bounds.max.y, area.max.y) << "the shelf is taller than its area at first";

  const auto focused = [&]() -> const toolkit::AccessNode* {
    return g.access().find(g.ui().focused_widget());
  };
  const auto inside = [](const toolkit::Rect& r, const toolkit::Rect& in) {
    return r.min.x >= in.min.x - 0.5F && r.max.x <= in.max.x + 0.5F && r.min.y >= in.min.y - 0.5F &&
           r.max.y <= in.max.y + 0.5F;
  };
  // Tab after Tab from the tool bar: each of the shelf's stops is shown whole in its area.
  std::vector<std::string> shelf;
  for (int i = 0; i < 80 && (shelf.empty() || shelf.back() != "Invert stone colors"); ++i) {
    g.press("Tab");
    g.settle();
    const auto* n = focused();
    ASSERT_NE(n, nullptr);
    if (n->bounds.max.x > area.max.x) continue;  // the tool bar, before the shelf
    shelf.push_back(n->name);
    EXPECT_TRUE(inside(n->bounds, area))
        << n->name << " at y " << n->bounds.min.y << " to " << n->bounds.max.y << ", the area from "
        << area.min.y << " to " << area.max.y;
  }
  ASSERT_FALSE(shelf.empty());
  EXPECT_EQ(shelf.front(), "Play");
  EXPECT_EQ(shelf.back(), "Invert stone colors");
  EXPECT_GT(shelf.size(), 30U);

  // Back up the shelf, a press and its release in one batch each: the area scrolls back to show
  // the first of them.
  const toolkit::AccessNode* first = nullptr;
  for (int i = 0; i < 80 && (first == nullptr || first->name != "Play"); ++i) {
    g.tap_key("Shift+Tab");
    g.settle();
    first = focused();
    ASSERT_NE(first, nullptr);
  }
  EXPECT_EQ(first->name, "Play");
  EXPECT_TRUE(inside(first->bounds, area)) << "at y " << first->bounds.min.y;
}

}  // namespace
}  // namespace tavro::ui::atspi
