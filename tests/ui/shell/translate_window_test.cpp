// Help Translate through whole frames and its decisions over a model: the window opens on the
// interface's language; a row click selects it and closes only the Reset question; the box turns
// two-row for "{" or a line break; Save waits for a change and a saved edit is in the menu bar the
// next frame; Revert only for edited rows; Reset without a file succeeds; Submit is off for
// English; the Submit question closes once nothing is left; a body of 1,000,000 bytes is sent and
// one more byte refused; a refusal reaches the status line and a success marks the edits once.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/feedback/feedback.h"
#include "app/feedback/translate_state.h"
#include "app/harness/harness.h"
#include "keymap/action.h"
#include "local_server.h"
#include "support/files.h"
#include "support/gui_harness.h"
#include "ui/shell/app_client.h"
#include "ui/shell/interface_states.h"
#include "ui/windows/translate/translate_split.h"

namespace tavro::ui::shell {
namespace {

namespace tr = services::translate;
namespace tl = app::feedback::translate_logic;
namespace te = app::feedback::translate_edit;
namespace ue = runtime::ui_event;
using gui_testing::GuiHarness;

tr::TranslateModel& model_of(GuiHarness& g) { return *g.app().view().feedback().translate().model; }
const app::feedback::TranslateWindowState& window_of(GuiHarness& g) {
  return g.app().view().feedback().translate().window;
}
// A change to the window's share, as the window asks it.
void edit(GuiHarness& g, te::Edit e) {
  g.app().apply(app::feedback::EditTranslation{std::move(e)});
}
// Help › Help Translate…, as the menu runs it.
void toggle(GuiHarness& g) { g.app().perform(keymap::Action::ShowTranslate); }

// Types the translation into the editor's box as the window does.
void type_value(tr::TranslateModel& m, std::string text) {
  tr::EditDraft draft = m.draft();
  draft.value = std::move(text);
  m.set_draft(std::move(draft));
}

std::size_t row_of(const tr::TranslateModel& m, std::string_view id) {
  for (std::size_t i = 0; i < m.rows().size(); ++i)
    if (m.rows()[i].id == id) return i;
  ADD_FAILURE() << "no row " << id;
  return 0;
}

void open(GuiHarness& g) {
  g.start();
  g.frames(2);
  toggle(g);
  g.frames(2);
  ASSERT_TRUE(g.app().view().window_open(app::core::WindowId::Translate));
}

TEST(TranslateWindow, ASavedEditIsInTheMenuBarTheNextFrameAndRevertTakesItBack) {
  GuiHarness g;
  open(g);
  tr::TranslateModel& m = model_of(g);
  EXPECT_EQ(m.language(), "en");
  m.set_search("menu-title-help");
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Row, "Help")) << g.painter_text();
  g.frame();
  ASSERT_EQ(m.selection(), row_of(m, "menu-title-help"));
  EXPECT_FALSE(m.draft_changed()) << "Save waits for a change";
  EXPECT_FALSE(tl::can_revert(m.rows()[*m.selection()].status));
  ASSERT_TRUE(g.click(toolkit::Role::TextField, "English"));
  g.press("End");
  g.type(" Desk");
  g.frames(2);
  EXPECT_EQ(m.draft().value, "Help Desk");
  EXPECT_TRUE(m.draft_changed());
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Save"));
  g.frame();
  EXPECT_TRUE(g.painted("Help Desk")) << g.painter_text();
  EXPECT_FALSE(m.draft_changed());
  EXPECT_TRUE(tl::can_revert(m.rows()[*m.selection()].status));
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Revert to bundled"));
  g.frames(2);
  EXPECT_FALSE(g.painted("Help Desk")) << g.painter_text();
}

TEST(TranslateWindow, ABadNewCodeStaysWithTheErrorAndAGoodOneSwitches) {
  GuiHarness g;
  open(g);
  tr::TranslateModel& m = model_of(g);
  auto& w = window_of(g);
  struct Case {
    std::string code;
    bool switches;
  } cases[] = {
      {"../x", false}, {std::string(1024, 'a'), false}, {"not a tag", false}, {"pt-BR", true}};
  for (const auto& c : cases) {
    edit(g, te::BeginNewLanguage{});
    edit(g, te::SetNewLanguage{c.code});
    g.frame();
    ASSERT_TRUE(g.click(toolkit::Role::Button, "Start")) << g.painter_text();
    g.frame();
    if (c.switches) {
      EXPECT_FALSE(w.new_language);
      EXPECT_EQ(m.language(), "pt-BR");
    } else {
      EXPECT_TRUE(w.tag_error) << c.code;
      EXPECT_EQ(w.new_language, c.code) << "the typed code stays";
      EXPECT_TRUE(g.painted("That is not a language code.")) << c.code;
      EXPECT_EQ(m.language(), "en");
    }
  }
  EXPECT_FALSE(std::filesystem::exists(g.harness().data_dir / "x.ftl"));
}

TEST(TranslateWindow, RowClicksAndTheQuestions) {
  GuiHarness g;
  open(g);
  tr::TranslateModel& m = model_of(g);
  auto& w = window_of(g);
  EXPECT_FALSE(tl::can_submit(m, w, 1'800'000'000)) << "English is never submitted";
  edit(g, te::ChooseLanguage{"de"});
  ASSERT_EQ(m.language(), "de");
  // Reset without a file succeeds.
  edit(g, te::OpenReset{});
  ASSERT_TRUE(w.reset_open);
  edit(g, te::ConfirmReset{});
  EXPECT_FALSE(w.reset_open);
  EXPECT_EQ(m.language(), "de") << "the reset reloads the same language";
  // A row click closes the Reset question, not the Submit one.
  m.set_search("menu-title-help");
  edit(g, te::OpenReset{});
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Row, "Help")) << g.painter_text();
  EXPECT_FALSE(w.reset_open);
  type_value(m, "Hilfe!");
  ASSERT_TRUE(m.save_selected());
  ASSERT_TRUE(tl::can_submit(m, w, 1'800'000'000));
  edit(g, te::OpenSubmit{});
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Row, "Help"));
  EXPECT_TRUE(w.submit_open);
  // Nothing left to send: the question closes by itself.
  ASSERT_TRUE(m.revert_selected());
  g.frames(2);
  EXPECT_FALSE(w.submit_open);
}

// Enter runs each question's default button: Reset's Cancel (the edits stay), Submit's Submit.
TEST(TranslateWindow, EnterRunsTheDefaultButtonOfTheQuestions) {
  GuiHarness g;
  open(g);
  tr::TranslateModel& m = model_of(g);
  auto& w = window_of(g);
  edit(g, te::ChooseLanguage{"de"});
  ASSERT_EQ(m.language(), "de");
  m.set_search("menu-title-help");
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Row, "Help")) << g.painter_text();
  type_value(m, "Hilfe!");
  ASSERT_TRUE(m.save_selected());
  edit(g, te::OpenReset{});
  g.frames(2);
  g.tap_key("Return");
  g.settle();
  EXPECT_FALSE(w.reset_open) << "Enter left the Reset question open";
  EXPECT_TRUE(tl::can_submit(m, w, 1'800'000'000)) << "Enter reset the edits";
  edit(g, te::OpenSubmit{});
  g.frames(2);
  g.tap_key("Return");
  g.settle();
  EXPECT_FALSE(w.submit_open) << "Enter did not submit";
  EXPECT_TRUE(w.submission.under_way || w.submission.status_line.has_value());
}

// The editor panel's height: half the room at first, 120 points at least, and always 100 points
// left to the list (unless that would take the editor under 120).
TEST(TranslateSplit, RangeAndDrags) {
  namespace ts = windows::translate::translate_split;
  struct Case {
    const char* name;
    float left;
    std::optional<float> stored;
    float expected;
  };
  const Case cases[] = {
      {"half of the room", 500, std::nullopt, 250},
      {"half would be under 120", 200, std::nullopt, 120},
      {"too little room: 120 anyway", 150, std::nullopt, 120},
      {"a dragged height is kept", 500, 300, 300},
      {"dragged over the list's share", 500, 450, 400},
      {"dragged under the least", 500, 30, 120},
      {"a smaller window squeezes it", 260, 300, 160},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    windows::translate::TranslateSplit split;
    split.editor_height = c.stored;
    EXPECT_FLOAT_EQ(ts::editor_height(split, c.left), c.expected);
  }
  windows::translate::TranslateSplit split;
  ts::drag(split, 500, 250, -60);  // the bar 60 points up: the editor grows by as much
  EXPECT_FLOAT_EQ(*split.editor_height, 310);
  ts::drag(split, 500, 250, 1000);
  EXPECT_FLOAT_EQ(*split.editor_height, 120);
  ts::drag(split, 500, 250, -1000);
  EXPECT_FLOAT_EQ(*split.editor_height, 400);
}

// Dragging the bar between the list and the editor through whole frames: the editor grows by what
// the bar moved up, stops at its least height going down, and keeps its height when the window is
// closed and opened again.
TEST(TranslateWindow, TheEditorPanelKeepsTheHeightItsBarWasDraggedTo) {
  GuiHarness g;
  open(g);
  auto bar = [&]() -> std::optional<toolkit::Rect> {
    const auto* n = g.find(toolkit::Role::Group, "translate editor split");
    if (n == nullptr) return std::nullopt;
    return n->bounds;
  };
  const auto before = bar();
  ASSERT_TRUE(before);
  EXPECT_FALSE(g.ui_states().windows.translate.editor_height);
  const float x = (before->min.x + before->max.x) / 2;
  const float y = (before->min.y + before->max.y) / 2;
  g.drag({x, y}, {x, y - 60});
  g.frames(2);
  const auto after = bar();
  ASSERT_TRUE(after);
  const auto grown = g.ui_states().windows.translate.editor_height;
  ASSERT_TRUE(grown);
  EXPECT_NEAR(after->min.y, before->min.y - 60, 1.0F);
  EXPECT_FALSE(g.ui_states().windows.translate.drag_start) << "the press has ended";

  g.drag({x, y - 60}, {x, y + 2000});
  g.frames(2);
  EXPECT_FLOAT_EQ(*g.ui_states().windows.translate.editor_height,
                  windows::translate::translate_split::EDITOR_MIN);
  const auto lowest = bar();
  ASSERT_TRUE(lowest);
  EXPECT_GT(lowest->min.y, before->min.y);

  toggle(g);
  g.frames(2);
  EXPECT_FALSE(bar().has_value());
  toggle(g);
  g.frames(2);
  const auto again = bar();
  ASSERT_TRUE(again);
  EXPECT_NEAR(again->min.y, lowest->min.y, 1.0F) << "the dragged height outlives the window";
}

TEST(TranslateLogic, BoxesLinesAndDots) {
  struct Case {
    const char* text;
    bool multi;
    const char* first;
  } cases[] = {{"plain", false, "plain"},
               {"{ $count } moves", true, "{ $count } moves"},
               {"two\r\nlines", true, "two"},
               {"", false, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(tl::multi_line_box(c.text), c.multi) << c.text;
    EXPECT_EQ(tl::first_line(c.text), c.first) << c.text;
  }
  EXPECT_EQ(tl::dot_of(tr::RowStatus::Edited), tl::Dot::Edited);
  EXPECT_EQ(tl::dot_of(tr::RowStatus::Submitted), tl::Dot::Edited);
  EXPECT_EQ(tl::dot_of(tr::RowStatus::Stale), tl::Dot::Stale);
  EXPECT_EQ(tl::dot_of(tr::RowStatus::BuiltIn), tl::Dot::None);
  EXPECT_EQ(tl::dot_of(tr::RowStatus::Missing), tl::Dot::None);
}

TEST(TranslateWindow, SubmissionSizeRefusalAndMarks) {
  services::testing::LocalServer server([](const services::testing::RecordedRequest& r) {
    return services::testing::reply(r.body.find("refuse-me") != std::string::npos ? 500 : 200,
                                    "{}");
  });
  GuiHarness g;
  g.harness().startup.settings.translate.submit_url = server.url("/submit");
  open(g);
  tr::TranslateModel& m = model_of(g);
  auto& w = window_of(g);
  edit(g, te::ChooseLanguage{"de"});
  ASSERT_EQ(m.language(), "de");
  m.select(row_of(m, "menu-title-help"));
  type_value(m, "Hilfe");
  ASSERT_TRUE(m.save_selected());
  // A name that makes the body too large is refused before anything is sent.
  const auto body_now = [&] { return m.submission(1'800'000'000)->to_json().size(); };
  m.name = std::string(tr::MAX_SUBMISSION_BYTES - body_now() + 1, 'n');
  ASSERT_EQ(body_now(), tr::MAX_SUBMISSION_BYTES + 1);
  edit(g, te::ConfirmSubmit{});
  g.frames(2);
  EXPECT_EQ(w.submission.status_line, "This submission is too large to send.");
  EXPECT_TRUE(server.requests().empty());
  m.name.resize(m.name.size() - 1);
  EXPECT_TRUE(tr::fits(m.submission(1'800'000'000)->to_json()));
  m.name = "refuse-me";
  edit(g, te::ConfirmSubmit{});
  g.frame();
  ASSERT_TRUE(g.frames_until([&] { return !w.submission.under_way; }));
  g.frame();
  EXPECT_EQ(w.submission.status_line, "Could not send: 500");
  EXPECT_EQ(m.unsubmitted_count(), 1U);
  m.name = "Ann";
  edit(g, te::ConfirmSubmit{});
  g.frame();
  ASSERT_TRUE(g.frames_until([&] { return !w.submission.under_way; }));
  EXPECT_EQ(m.unsubmitted_count(), 0U);
  EXPECT_FALSE(w.submission.status_line);
  const std::string text = tavro::testing::read_file(m.language_folder() / "de.ftl");
  std::size_t marks = 0;
  for (auto at = text.find("@submitted"); at != std::string::npos;
       at = text.find("@submitted", at + 1))
    ++marks;
  EXPECT_EQ(marks, 1U) << text;
  EXPECT_EQ(server.requests().size(), 2U);
}

}  // namespace
}  // namespace tavro::ui::shell
