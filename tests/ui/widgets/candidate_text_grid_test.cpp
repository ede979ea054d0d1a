// The candidate text slots as a grid: seven labelled boxes showing each slot's figure; a pick of
// another figure stores it in that slot alone, a pick of the current one changes nothing, and a
// new language relabels the rows with their boxes closed.
#include "ui/widgets/candidate_text_grid.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

#include "i18n/localizer.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::widgets {
namespace {

// Draws the slot table in whole headless frames and checks it from outside, by the accessibility
// nodes it leaves and the settings it changes. GridRun keeps one context and one settings value
// across frames; frame() queues its input before the frame begins, draws, and records whether that
// frame reported a change. Tests draw two frames before they look up a box, then find the open
// list's entries in the node tree of the latest frame. The fixture sets the language to English
// around each test, because boxes and entries are found by their visible text.
struct GridRun {
  toolkit::Context ui;
  settings::CandidateText text;
  bool changed = false;
  void frame(const std::function<void()>& input = {}) {
    if (input) input();
    ui.begin_headless_frame({640, 480});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({500, 400});
    ImGui::Begin("Grid");
    // Cleared in each frame, so a table that ImGui declines to draw reads as no change instead of
    // repeating the previous answer.
    changed = false;
    if (ImGui::BeginTable("slots", 2)) {
      changed = candidate_text_slots(ui, text);
      ImGui::EndTable();
    }
    ImGui::End();
    ui.end_headless_frame();
  }
  // Press and release fall in separate frames, and changed ends up with the release frame's answer
  // alone. Where a pick's report matters, the test pushes both halves itself and reads changed
  // after each.
  void click(toolkit::Vec2 at) {
    frame([&] {
      ui.input().push(toolkit::PointerMoved{at});
      ui.input().push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, at, {}});
    });
    frame([&] {
      ui.input().push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, at, {}});
    });
  }
  const toolkit::AccessNode* box(std::string_view label) {
    return ui.access().find(toolkit::Role::ComboBox, label);
  }
  // The entry of an open box's list with this text, by the toolkit's own item rectangles.
  std::optional<toolkit::Vec2> entry(std::string_view text) {
    // Returns the point by value, so it can be used in later frames; an empty result also serves
    // as the sign that the list is closed.
    if (const toolkit::AccessNode* n = ui.access().find(toolkit::Role::MenuItem, text))
      return n->bounds.center();
    return std::nullopt;
  }
};

class CandidateTextGrid : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  // Runs even when an ASSERT leaves the test early, so the switch to Japanese in the last test
  // cannot reach another one.
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

TEST_F(CandidateTextGrid, SevenLabelledBoxesShowTheirSlotsFigures) {
  GridRun run;
  run.text.top_right = settings::TextField::Prior;
  run.frame();
  run.frame();
  const std::vector<std::pair<std::string, std::string>> rows{
      {"Line 1", "Score delta"}, {"Line 2", "Visits"},          {"Line 3", "None"},
      {"Top Left", "None"},      {"Top Right", "Policy prior"}, {"Bottom Left", "None"},
      {"Bottom Right", "None"}};
  for (const auto& [label, value] : rows) {
    const toolkit::AccessNode* b = run.box(label);
    ASSERT_NE(b, nullptr) << label;
    EXPECT_EQ(b->value, value) << label;
    EXPECT_NEAR(b->bounds.width(), 140.0F, 1.0F) << label;
  }
}

TEST_F(CandidateTextGrid, APickStoresOnlyThatSlotAndTheCurrentFigureChangesNothing) {
  GridRun run;
  run.frame();
  run.frame();
  const toolkit::AccessNode* line3 = run.box("Line 3");
  ASSERT_NE(line3, nullptr);
  run.click(line3->bounds.center());
  run.frame();
  const auto win_rate = run.entry("Win rate");
  ASSERT_TRUE(win_rate.has_value()) << "the list did not open";
  run.frame([&] { run.ui.input().push(toolkit::PointerMoved{*win_rate}); });
  run.frame([&] {
    run.ui.input().push(
        toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, *win_rate, {}});
  });
  // The test leaves open whether the press or the release reports the pick; since frame()
  // overwrites changed, both answers are gathered.
  bool seen = run.changed;
  run.frame([&] {
    run.ui.input().push(
        toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, *win_rate, {}});
  });
  seen = seen || run.changed;
  EXPECT_TRUE(seen);
  settings::CandidateText expected;
  expected.line3 = settings::TextField::Winrate;
  EXPECT_EQ(run.text, expected);

  // The same figure may stand in two slots; picking the one already there reports no change.
  run.frame();
  const toolkit::AccessNode* line1 = run.box("Line 1");
  ASSERT_NE(line1, nullptr);
  run.click(line1->bounds.center());
  run.frame();
  // The box itself shows this text too, but entry() asks for menu items and so finds the one in
  // the list.
  const auto current = run.entry("Score delta");
  ASSERT_TRUE(current.has_value());
  bool changed = false;
  run.frame([&] { run.ui.input().push(toolkit::PointerMoved{*current}); });
  run.frame([&] {
    run.ui.input().push(
        toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, *current, {}});
  });
  changed = changed || run.changed;
  run.frame([&] {
    run.ui.input().push(
        toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, *current, {}});
  });
  changed = changed || run.changed;
  EXPECT_FALSE(changed);
  EXPECT_EQ(run.text, expected);
}

TEST_F(CandidateTextGrid, ANewLanguageRelabelsTheRowsWithTheirBoxesClosed) {
  GridRun run;
  run.frame();
  run.frame();
  const toolkit::AccessNode* line1 = run.box("Line 1");
  ASSERT_NE(line1, nullptr);
  run.click(line1->bounds.center());
  run.frame();
  // Without proof that the list was open, the closing check at the end would pass for nothing.
  ASSERT_TRUE(run.entry("Win rate").has_value());
  i18n::set_languages({*i18n::LanguageId::parse("ja")});
  run.frame();
  run.frame();
  EXPECT_EQ(run.box("Line 1"), nullptr);
  const toolkit::AccessNode* ja = run.box(i18n::tr("settings-board-slot-line-1"));
  ASSERT_NE(ja, nullptr);
  EXPECT_EQ(ja->value, i18n::tr("settings-board-field-score-delta"));
  EXPECT_FALSE(run.entry(i18n::tr("settings-board-field-winrate")).has_value());
}

}  // namespace
}  // namespace tavro::ui::widgets
