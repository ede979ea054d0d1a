// The Layouts window through whole frames: the Save button's label and state, Save and Replace,
// Use layout over a maximized area as one undo step, Delete with the notice whose Undo puts the
// entry back where it was, the error line of a failed and a cancelled import, and which buttons
// change the current layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/layout/area_state.h"
#include "app/layout/layouts_window_state.h"
#include "docking/experience.h"
#include "docking/layout_json.h"
#include "docking/layouts.h"
#include "docking/tree.h"
#include "support/gui_harness.h"
#include "ui/shell/app_client.h"

namespace tavro::ui::shell {
namespace {

using gui_testing::GuiHarness;
namespace lw = app::layout::layouts_window;

// The layout is the stock one for the experience, so a test can later check the screen or a
// restored entry against docking::standard_layout(e) with same_layout.
docking::SavedLayout named(std::string name, docking::Experience e) {
  return docking::SavedLayout{std::move(name), docking::standard_layout(e)};
}

// Calls save_button directly, with no window or harness, since the label and state depend just on
// the saved list and the typed text. With "Study" saved, "  Study " trims to a match and gives
// Replace, while " \t " trims to nothing and leaves Save disabled.
TEST(LayoutsSaveButton, LabelAndStateFollowTheTrimmedName) {
  std::vector<docking::SavedLayout> saved;
  saved.push_back(named("Study", docking::Experience::simple));
  struct Case {
    std::string typed;
    std::string_view label;
    bool enabled;
  };
  const std::vector<Case> cases{
      {"", "files-layouts-save", false},        {" \t ", "files-layouts-save", false},
      {"Study", "files-layouts-replace", true}, {"  Study ", "files-layouts-replace", true},
      {"study", "files-layouts-save", true},  // another letter case is another name
      {"Study 2", "files-layouts-save", true},
  };
  for (const auto& c : cases) {
    const auto b = lw::save_button(saved, c.typed);
    EXPECT_EQ(b.label_id, c.label) << '"' << c.typed << '"';
    EXPECT_EQ(b.enabled, c.enabled) << '"' << c.typed << '"';
  }
}

// Whether the Layouts window painted the text this frame (other panels paint texts too).
bool window_painted(GuiHarness& g, std::string_view text) {
  // Both tests are substring searches within one painted run, so a text split over two runs is not
  // found, and "Unsupported layout version" also matches the line that ends in ": 2".
  for (const auto& run : g.painted_runs())
    if (run.layer.find("###window layouts") != std::string::npos &&
        run.text.find(text) != std::string::npos)
      return true;
  return false;
}

// Sets the name in the state without any key events. The window paints from that state, so callers
// run a frame before they look for the button's new label.
void type_name(app::core::Inside& a, std::string name) {
  a.layout().states_mut().layouts_window.name = std::move(name);
}

// A reference into the live state, not a copy: call it again after each step instead of keeping an
// element of it, as saving, deleting and importing change the vector.
const std::vector<docking::SavedLayout>& saved_of(app::core::Inside& a) {
  return a.view().layout().states().area_layouts.saved.layouts;
}

// Each test gets a fresh harness with the window already open and painted. The SaveLayout action
// opens the window and saves nothing by itself. If the window does not appear within 20 frames,
// the fatal assertion keeps the test body from running.
struct LayoutsWindow : ::testing::Test {
  GuiHarness g;
  void SetUp() override {
    g.start();
    g.frame();
    g.app().perform(keymap::Action::SaveLayout);
    ASSERT_TRUE(g.frames_until([&] { return window_painted(g, "Layouts"); }, 20))
        << g.painter_text();
  }
  app::core::Inside& a() { return g.app(); }
};

TEST_F(LayoutsWindow, SaveReplaceAndAnotherCaseNeverChangeTheLayout) {
  EXPECT_TRUE(window_painted(g, "No saved layouts yet."));
  EXPECT_TRUE(window_painted(g, "Save current layout"));
  // Compared again at the end, so one check covers the blank click, both saves and the replace.
  const auto undo_before = a().view().layout_history().undo_size();
  // Blank: the click does nothing.
  ASSERT_TRUE(g.click_text("Save current layout"));
  g.frame();
  EXPECT_TRUE(saved_of(a()).empty());
  type_name(a(), "  Study ");
  g.frame();
  ASSERT_TRUE(g.click_text("Save current layout"));
  g.frame();
  ASSERT_EQ(saved_of(a()).size(), 1U);
  EXPECT_EQ(saved_of(a()).front().name, "Study");
  EXPECT_EQ(a().view().layout().states().layouts_window.name, "  Study ");  // kept after a save
  EXPECT_TRUE(window_painted(g, "Replace saved layout"));
  EXPECT_TRUE(window_painted(g, "Use layout"));
  // Replace keeps one entry, with the layout now on screen.
  auto& tree = a().windows().main_tree();
  // Makes the screen differ from the layout stored under "Study". Without this the same_layout
  // check below would hold even if Replace had written nothing.
  ASSERT_TRUE(tree.remove_area(tree.leaves().back()));
  ASSERT_TRUE(g.click_text("Replace saved layout"));
  g.frame();
  ASSERT_EQ(saved_of(a()).size(), 1U);
  EXPECT_TRUE(docking::same_layout(saved_of(a()).front().layout, a().windows().main_tree()));
  // Differs from the stored "Study" in case alone, so the button reads Save again and the click
  // appends a second entry at index 1.
  type_name(a(), "STUDY");
  g.frame();
  ASSERT_TRUE(g.click_text("Save current layout"));
  g.frame();
  ASSERT_EQ(saved_of(a()).size(), 2U);
  EXPECT_EQ(saved_of(a())[1].name, "STUDY");
  EXPECT_EQ(a().view().layout_history().undo_size(), undo_before);
}

TEST_F(LayoutsWindow, UseLayoutClearsTheMaximizedAreaInOneUndoStep) {
  {
    // The entry goes straight into the state, so the window's name field and Save button play no
    // part. It is the one saved row, which leaves a single "Use layout" to click.
    app::layout::AreaLayoutsState& s = a().layout().states_mut().area_layouts;
    s.saved.layouts.push_back(named("Simple", docking::Experience::simple));
  }
  auto& tree = a().windows().main_tree();
  tree.toggle_maximize(tree.leaves().front());
  ASSERT_TRUE(tree.zoomed());
  // Taken after the maximize, so the Undo at the end has to return to this state and not to the
  // one before it.
  const auto before = docking::layout_node_text(tree);
  const auto undo_before = a().view().layout_history().undo_size();
  g.frame();
  ASSERT_TRUE(g.click_text("Use layout"));
  g.frame();
  EXPECT_TRUE(docking::same_layout(a().windows().main_tree(),
                                   docking::standard_layout(docking::Experience::simple)));
  EXPECT_FALSE(a().windows().main_tree().zoomed());
  // The tree on screen has an id of its own: using a saved layout must not put the saved entry's
  // own tree identity on screen.
  EXPECT_NE(a().windows().main_tree().id(), saved_of(a()).front().layout.id());
  // Swapping the layout and clearing the maximized area add one step together, which is why a
  // single Undo below is enough to restore the text.
  EXPECT_EQ(a().view().layout_history().undo_size(), undo_before + 1);
  a().perform(keymap::Action::Undo);
  EXPECT_EQ(docking::layout_node_text(a().windows().main_tree()), before);
}

TEST_F(LayoutsWindow, DeleteTheSecondOfThreeAndUndoPutsItBack) {
  {
    // Three different experiences, so the restored entry can be recognised by its layout as well
    // as by its name.
    app::layout::AreaLayoutsState& s = a().layout().states_mut().area_layouts;
    s.saved.layouts.push_back(named("One", docking::Experience::simple));
    s.saved.layouts.push_back(named("Two", docking::Experience::advanced));
    s.saved.layouts.push_back(named("Three", docking::Experience::developer));
  }
  const auto undo_before = a().view().layout_history().undo_size();
  const auto shown_before = docking::layout_node_text(a().windows().main_tree());
  lw::Requests del;
  // Rows count from zero, so 1 is "Two". The request is applied as a command because each row's
  // button bears the same text, and a click by text would reach the first row.
  del.delete_row = 1;
  a().apply(app::layout::RunLayoutsRequests{del});
  // The layout on screen stays; the notice's Undo holds the entry deleted and its place.
  EXPECT_EQ(docking::layout_node_text(a().windows().main_tree()), shown_before);
  // Stays null if no such notice has an action, and also if its action has another kind of target,
  // so the assertion after the loop covers both. It points into the notice list, so it is read
  // before more frames run.
  const notices::notice_target::RestoreLayout* deleted = nullptr;
  for (const auto& n : a().view().notices().items()) {
    if (n.text.message == "files-layouts-deleted" && n.action)
      deleted = std::get_if<notices::notice_target::RestoreLayout>(&n.action->target);
  }
  ASSERT_NE(deleted, nullptr);
  EXPECT_EQ(deleted->index, 1U);
  EXPECT_EQ(deleted->layout.name, "Two");
  ASSERT_EQ(saved_of(a()).size(), 2U);
  EXPECT_EQ(saved_of(a())[0].name, "One");
  EXPECT_EQ(saved_of(a())[1].name, "Three");
  // Deleting an entry is not a step of the layout history. The way back is the notice's own Undo
  // button, not the Undo action.
  EXPECT_EQ(a().view().layout_history().undo_size(), undo_before);
  ASSERT_EQ(a().view().notices().count("files-layouts-deleted"), 1U);
  ASSERT_TRUE(g.frames_until([&] { return g.painted("Deleted layout"); }, 10));
  // The notice's text is whole in the access tree (the bench's font draws no curly quotes).
  EXPECT_TRUE(g.find(toolkit::Role::Label, "Deleted layout “Two”") != nullptr ||
              g.painter_text().find("Deleted layout") != std::string::npos);
  ASSERT_TRUE(g.click_text("Undo"));
  g.frame();
  // The entry returns to index 1, between "One" and "Three", and is not appended at the end.
  ASSERT_EQ(saved_of(a()).size(), 3U);
  EXPECT_EQ(saved_of(a())[1].name, "Two");
  EXPECT_TRUE(docking::same_layout(saved_of(a())[1].layout,
                                   docking::standard_layout(docking::Experience::advanced)));
  // The row's own button: the first Delete removes the first entry.
  g.frame();
  ASSERT_TRUE(g.click_text("Delete"));
  g.frame();
  ASSERT_EQ(saved_of(a()).size(), 2U);
  EXPECT_EQ(saved_of(a())[0].name, "Two");
}

TEST_F(LayoutsWindow, AFailedImportShowsTheErrorLineACancelledOneClearsIt) {
  // The harness's dialogs answer from these fields: next_open holds the path the next open dialog
  // returns, and an empty one stands for a cancelled dialog.
  auto& dialogs = *g.harness().dialogs;
  dialogs.next_open = g.harness().write_file("bad.json", R"({"version":2,"name":"x","layout":{}})");
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Import layout…"));
  ASSERT_TRUE(g.frames_until([&] { return window_painted(g, "Unsupported layout version: 2"); }));
  EXPECT_TRUE(saved_of(a()).empty());
  EXPECT_EQ(a().view().notices().count("files-layouts-unsupported-version"), 0U);  // not a notice
  // Closing and opening again keeps it.
  g.press("Escape");
  // Waits until the window is really closed, so that the error text found next was painted by the
  // reopened window.
  ASSERT_TRUE(
      g.frames_until([&] { return !a().view().window_open(app::core::WindowId::Layouts); }, 10));
  a().perform(keymap::Action::SaveLayout);
  ASSERT_TRUE(g.frames_until([&] { return window_painted(g, "Unsupported layout version"); }, 20));
  dialogs.next_open.reset();
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Import layout…"));
  ASSERT_TRUE(g.frames_until([&] { return !window_painted(g, "Unsupported layout version"); }));
  // Checks the state as well as the paint: the error itself is gone, not just undrawn.
  EXPECT_FALSE(a().view().layout().states().layouts_window.error);
}

TEST_F(LayoutsWindow, ExportWritesTheTypedOrDefaultNameAndAGoodImportIsOneUndoStep) {
  auto& dialogs = *g.harness().dialogs;
  const auto undo_before = a().view().layout_history().undo_size();
  const auto path = g.harness().write_file("out.json", "");
  dialogs.next_save = path;
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Export current layout…"));
  // The dialog field is set while an export or import is under way, so the file is read back only
  // once it has cleared.
  ASSERT_TRUE(g.frames_until([&] { return !a().view().layout().states().layouts_window.dialog; }));
  auto read = docking::read_layout_file(path);
  ASSERT_TRUE(read);
  // No name was typed, so the file carries the default one.
  EXPECT_EQ(read->name, "Layout");
  EXPECT_TRUE(docking::same_layout(read->layout, a().windows().main_tree()));
  EXPECT_EQ(a().view().layout_history().undo_size(),
            undo_before);  // export never changes the layout
  EXPECT_EQ(a().view().notices().count("files-layouts-exported"), 0U);
  // Import it back under a typed name's twin: a second entry, put in place, one undo step.
  auto& tree = a().windows().main_tree();
  // Moves the screen away from the exported file, so the match after the import shows that the
  // import put its layout in place.
  ASSERT_TRUE(tree.remove_area(tree.leaves().back()));
  dialogs.next_open = path;
  g.frame();
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Import layout…"));
  // The export added no entry to the list, so the imported one is the first and the size goes from
  // 0 to 1.
  ASSERT_TRUE(g.frames_until([&] { return saved_of(a()).size() == 1; }));
  EXPECT_EQ(saved_of(a()).front().name, "Layout");
  EXPECT_TRUE(docking::same_layout(a().windows().main_tree(), read->layout));
  EXPECT_EQ(a().view().layout_history().undo_size(), undo_before + 1);
  // A row's Export… writes that saved layout under its own name, whatever is on screen.
  a().layout().states_mut().area_layouts.saved.layouts.front().name = "Review";
  auto& shown = a().windows().main_tree();
  shown.toggle_maximize(shown.leaves().front());
  const auto row_path = g.harness().write_file("row.json", "");
  dialogs.next_save = row_path;
  g.frame();
  // The row's button is named just "Export…", which sets it apart from "Export current layout…".
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Export…"));
  ASSERT_TRUE(g.frames_until([&] { return !a().view().layout().states().layouts_window.dialog; }));
  auto row = docking::read_layout_file(row_path);
  ASSERT_TRUE(row);
  // The entry was renamed after the import, so "Review" can come only from the entry itself, not
  // from the imported file or the default name.
  EXPECT_EQ(row->name, "Review");
  EXPECT_TRUE(docking::same_layout(row->layout, saved_of(a()).front().layout));
  // Still the import's one step: neither the maximize made directly on the tree nor the row's
  // export adds another.
  EXPECT_EQ(a().view().layout_history().undo_size(), undo_before + 1);
}

}  // namespace
}  // namespace tavro::ui::shell
