// What a reader is told between whole frames of the program: the focus moving into a menu, the
// board's status line and the notices as live regions, windows and menus coming and going, and
// nothing while nothing changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "notices/notices.h"
#include "support/gui_harness.h"
#include "ui/atspi/bridge.h"
#include "ui/atspi/position.h"
#include "ui/atspi/tree.h"
#include "ui/toolkit/ids.h"

namespace tavro::ui::atspi {
namespace {
using gui_testing::GuiHarness;
using Kind = Change::Kind;

// Listens as the bridge does: one tree a frame, the changes from the last.
class Told : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(open_four_moves(g));
    g.ui().access().set_listening(true);
    show_candidates(g);
    g.settle();
    last = build(g.ui().window_id(), recorded_of(g.ui(), "Tavro.AI"));
  }
  // The changes over `n` frames, frame by frame.
  std::vector<Change> frames(int n) {
    std::vector<Change> out;
    for (int i = 0; i < n; ++i) {
      g.ui().access().set_listening(true);
      g.frame();
      Tree now = build(g.ui().window_id(), recorded_of(g.ui(), "Tavro.AI"));
      const auto cs = changes(&last, now);
      out.insert(out.end(), cs.begin(), cs.end());
      trees.push_back(std::move(last));
      last = std::move(now);
    }
    return out;
  }
  [[nodiscard]] const Object* object(std::uint64_t key) const {
    if (const Object* o = last.find(key)) return o;
    for (auto t = trees.rbegin(); t != trees.rend(); ++t)
      if (const Object* o = t->find(key)) return o;
    return nullptr;
  }
  [[nodiscard]] std::vector<std::string> said(const std::vector<Change>& cs) const {
    std::vector<std::string> out;
    for (const Change& c : cs)
      if (c.kind == Kind::NameChanged) out.push_back(c.text);
    return out;
  }
  // What the notifications that speak for the live regions were shown with.
  [[nodiscard]] std::vector<std::string> shown(const std::vector<Change>& cs) const {
    std::vector<std::string> out;
    for (const Change& c : cs) {
      if (c.kind != Kind::Announced) continue;
      const Object* o = object(c.key);
      EXPECT_TRUE(o != nullptr && o->role == role::NOTIFICATION) << c.text;
      out.push_back(c.text);
    }
    return out;
  }
  [[nodiscard]] std::vector<std::string> children(const std::vector<Change>& cs, Kind kind) const {
    std::vector<std::string> out;
    for (const Change& c : cs) {
      if (c.kind != kind) continue;
      const Object* o = object(c.child_key);
      out.push_back(o != nullptr ? o->name : "?");
    }
    return out;
  }
  GuiHarness g;
  Tree last;
  std::vector<Tree> trees;
};

TEST_F(Told, NothingWhileNothingChanges) {
  EXPECT_TRUE(frames(10).empty());
  EXPECT_TRUE(same(recorded_of(g.ui(), "Tavro.AI"), recorded_of(g.ui(), "Tavro.AI")));
}

TEST_F(Told, TheStatusLineTheEngineAndTheNoticesAreSaid) {
  // The engine's state under its indicator is a live region.
  const Object* engine = last.find(toolkit::id("engine-status-caption"));
  ASSERT_NE(engine, nullptr);
  EXPECT_TRUE(engine->live);
  EXPECT_TRUE(engine->name.starts_with("No engine")) << engine->name;

  g.press("Left");
  const auto stepped = frames(3);
  EXPECT_EQ(said(stepped), std::vector<std::string>{"Move 3: Black Q4."});
  EXPECT_EQ(shown(stepped), said(stepped));

  g.app().notice_board().list().warn(notices::words("The record was saved."));
  const auto saved = frames(3);
  EXPECT_EQ(said(saved), std::vector<std::string>{"The record was saved."});
  EXPECT_EQ(shown(saved), said(saved));
  g.app().notice_board().list().error(notices::words("The engine stopped."));
  const auto stopped = frames(3);
  EXPECT_EQ(said(stopped), std::vector<std::string>{"The engine stopped."})
      << "an error is said too, though it is no polite live region";
  EXPECT_EQ(shown(stopped), said(stopped));
  // Nothing more is shown while nothing changes.
  EXPECT_TRUE(shown(frames(5)).empty());
}

TEST_F(Told, TheFocusMovesIntoAMenuAndWindowsComeAndGo) {
  g.press("Alt+F");
  const auto opened = frames(3);
  const auto focus = std::find_if(opened.begin(), opened.end(),
                                  [](const Change& c) { return c.kind == Kind::Focus; });
  ASSERT_NE(focus, opened.end());
  const Object* row = object(focus->key);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->role, role::MENU_ITEM);
  EXPECT_FALSE(children(opened, Kind::ChildAdded).empty()) << "the menu's rows came";
  g.press("Escape");
  const auto closed = frames(3);
  EXPECT_FALSE(children(closed, Kind::ChildRemoved).empty()) << "the menu's rows went";

  g.press("F1");
  const auto help = children(frames(3), Kind::ChildAdded);
  EXPECT_NE(std::find(help.begin(), help.end(), "Tavro.AI Help"), help.end());
  g.press("F1");
  const auto gone = children(frames(3), Kind::ChildRemoved);
  EXPECT_NE(std::find(gone.begin(), gone.end(), "Tavro.AI Help"), gone.end());
}

}  // namespace
}  // namespace tavro::ui::atspi
