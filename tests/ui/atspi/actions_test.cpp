// A reader's default actions through whole frames of the program, as the bridge hands them over:
// each reaches its node's owner in the next pass and takes the path a click takes.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

#include "keymap/menu.h"
#include "support/gui_harness.h"
#include "ui/atspi/position.h"
#include "ui/shell/interface_states.h"
#include "ui/toolkit/access_publisher.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::atspi {
namespace {
using gui_testing::GuiHarness;
using toolkit::Role;

// A reader that asks for the actions it is told to ask for, one at a time.
class Asking final : public toolkit::AccessPublisher {
 public:
  [[nodiscard]] bool listening() const override { return true; }
  [[nodiscard]] std::optional<toolkit::Id> take_action(toolkit::Id) override {
    if (asked_.empty()) return std::nullopt;
    const toolkit::Id id = asked_.front();
    asked_.pop_front();
    return id;
  }
  void publish(toolkit::Id, std::string_view, const toolkit::Context&) override { ++published_; }
  void closed(toolkit::Id) override {}
  void ask(toolkit::Id id) { asked_.push_back(id); }
  [[nodiscard]] int published() const { return published_; }

 private:
  std::deque<toolkit::Id> asked_;
  int published_ = 0;
};

class ReaderActions : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(open_four_moves(g));
    show_candidates(g);
    g.set_access_publisher(&reader);
    g.frames(2);
  }
  // Asks for the default action of the node of `role` named `name`; false when there is none.
  bool act(Role role, std::string_view name) {
    const auto* n = g.find(role, name);
    if (n == nullptr) return false;
    reader.ask(n->id);
    g.frames(2);
    return true;
  }
  GuiHarness g;
  Asking reader;
};

TEST_F(ReaderActions, AButtonIsPressed) {
  const auto line = g.app().session().line();
  ASSERT_EQ(g.app().view().current_node(), line.back());
  ASSERT_TRUE(act(Role::Button, "Previous Move"));
  EXPECT_EQ(g.app().view().current_node(), line[line.size() - 2]);
  EXPECT_GT(reader.published(), 0);
}

TEST_F(ReaderActions, AMenuOpensAndItsRowRuns) {
  ASSERT_FALSE(g.ui().popup_open());
  ASSERT_TRUE(act(Role::Button, keymap::menu_title(keymap::MenuId::Go)));
  ASSERT_TRUE(g.ui().popup_open());
  const auto* title = g.find(Role::Button, keymap::menu_title(keymap::MenuId::Go));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->expanded, true);
  // Its first move row: to the record's start.
  const auto line = g.app().session().line();
  ASSERT_TRUE(act(Role::MenuItem, keymap::label(keymap::Action::GoStart).name));
  EXPECT_EQ(g.app().view().current_node(), line.front());
  EXPECT_FALSE(g.ui().popup_open()) << "a row run closes its menu, as a click does";
}

TEST_F(ReaderActions, ACandidatesRowIsChosen) {
  const auto& focus = g.ui_states().dock.hints.candidate_focus;
  ASSERT_FALSE(focus.pinned);
  ASSERT_TRUE(act(Role::Row, "R9"));
  EXPECT_EQ(focus.pinned, review::Vertex::at(16, 10));
}

TEST_F(ReaderActions, ACheckBoxIsToggledAndAGoneNodeDoesNothing) {
  bool on = false;
  g.on_draw([&](toolkit::Context& ui) {
    toolkit::begin_window("Reader test");
    toolkit::checkbox(ui, "Show coordinates##reader", on);
    toolkit::end_window();
  });
  g.frames(2);
  ASSERT_TRUE(act(Role::CheckBox, "Show coordinates"));
  EXPECT_TRUE(on);
  ASSERT_TRUE(act(Role::CheckBox, "Show coordinates"));
  EXPECT_FALSE(on);
  // The window goes; its check box asked for afterwards is nobody's.
  const toolkit::Id gone = g.find(Role::CheckBox, "Show coordinates")->id;
  g.on_draw(nullptr);
  g.frames(2);
  const auto node = g.app().view().current_node();
  reader.ask(gone);
  g.frames(2);
  EXPECT_FALSE(on);
  EXPECT_EQ(g.app().view().current_node(), node);
}

}  // namespace
}  // namespace tavro::ui::atspi
