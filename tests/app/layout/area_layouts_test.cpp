/*
 * Checks how window layouts travel between the stored settings and the running windows.
 * read_at_start turns the stored JSON into windows, fills a state that remembers what was read,
 * and lists problems; write_back later compares windows and state and changes the settings only if
 * something differs. The two calls must share one state, since that is how an entry that could not
 * be read survives untouched. The last test runs the same path through the whole App, where the
 * problem becomes a notice.
 */
#include "app/layout/area_layouts.h"

#include <gtest/gtest.h>

#include "app/harness/harness.h"
#include "docking/experience.h"
#include "docking/layout_json.h"

namespace tavro::app::layout {
namespace {
using docking::Editor;
using docking::EditorKind;

// The result is dereferenced without a check, so the text must be valid JSON. It may still be no
// valid layout, which is what several tests need.
settings::JsonValue json(std::string_view text) { return *settings::JsonValue::parse(text); }

// Each level puts another split in the first child, and the second halves are closed afterwards
// from the inside out. nested(0) is a single board; nested(2) is a split holding a split, with
// three areas in all.
std::string nested(int levels) {
  std::string s;
  for (int i = 0; i < levels; ++i) s += R"({"split":"vertical","fraction":0.5,"first":)";
  s += R"({"editor":"board"})";
  for (int i = 0; i < levels; ++i) s += R"(,"second":{"editor":"chart"}})";
  return s;
}

// Each row goes through a whole life: read, write back unchanged, change, write back, read again.
// An unreadable layout must be neither lost by the first write nor in the way of the second.
TEST(LayoutsAtStart, StoredLayoutShownOrKeptAsItWas) {
  struct Case {
    const char* name;
    std::string stored;                   // empty: JSON null
    std::optional<bool> readable;         // none: either, as long as nothing breaks
    std::optional<EditorKind> root_kind;  // a single-area layout's kind
  } cases[] = {
      {"none stored", "", true, std::nullopt},
      {"a single chart", R"({"editor":"chart"})", true, EditorKind::chart},
      {"an unknown split", R"({"split":"diagonal","first":{"editor":"board"},"second":{}})", false,
       std::nullopt},
      {"not a node", "[1,2,3]", false, std::nullopt},
      {"a text", R"("garbage")", false, std::nullopt},
      {"a fraction out of range",
       R"({"split":"vertical","fraction":7,"first":{"editor":"board"},"second":{"editor":"tree"}})",
       false, std::nullopt},
      {"deeply nested", nested(100), std::nullopt, std::nullopt},
  };
  // The settings reader already refuses 128 levels of nesting.
  EXPECT_FALSE(settings::JsonValue::parse(nested(128)));
  for (const auto& c : cases) {
    settings::UiSection ui;
    if (!c.stored.empty()) {
      auto parsed = settings::JsonValue::parse(c.stored);
      ASSERT_TRUE(parsed) << c.name;
      ui.layout = *parsed;
    }
    // The copy is taken before anything is read, so that the later comparison is with the user's
    // own value and not with one already rewritten.
    const settings::JsonValue stored = ui.layout;
    AreaLayoutsState state;
    std::vector<std::string> problems;
    auto windows = area_layouts::read_at_start(ui, state, problems);
    ASSERT_TRUE(windows) << c.name;
    if (c.readable) {
      // Readable and problem-free are the same thing here: a layout that was refused has to leave
      // an entry in the list. A missing layout is no problem.
      EXPECT_EQ(problems.empty(), *c.readable) << c.name;
    }
    if (c.root_kind) {
      EXPECT_EQ(windows->main_tree().leaf(windows->main_tree().root())->editor,
                Editor::of(*c.root_kind))
          << c.name;
    } else if (c.readable == false || c.stored.empty()) {
      // Nothing stored and something unreadable both end in the advanced standard layout, so the
      // main window always has a tree to show.
      EXPECT_TRUE(docking::same_layout(windows->main_tree(),
                                       docking::standard_layout(docking::Experience::advanced)))
          << c.name;
    }
    // Unchanged, nothing is written: an unreadable value stays exactly as stored.
    EXPECT_FALSE(area_layouts::write_back(*windows, state, ui)) << c.name;
    // The dumped text is compared, so a rewrite in another form would be noticed even if it meant
    // the same layout.
    EXPECT_EQ(ui.layout.dump(), stored.dump()) << c.name;
    // Once the user changes the layout, the new one is stored.
    windows->main_tree().add_edge_area(docking::Edge::right);
    EXPECT_TRUE(area_layouts::write_back(*windows, state, ui)) << c.name;
    auto back = docking::read_stored_layout(ui.layout.dump());
    EXPECT_FALSE(back.error) << c.name;
    EXPECT_TRUE(docking::same_layout(back.tree, windows->main_tree())) << c.name;
    // The write before has also updated the remembered state. Without that, the same layout would
    // count as changed at each call and the settings would be saved again and again.
    EXPECT_FALSE(area_layouts::write_back(*windows, state, ui)) << c.name;
  }
}

// The second entry names a split that does not exist. It is reported once but keeps its name and
// its place in the list, because dropping it would delete the user's layout at the next write.
TEST(LayoutsAtStart, SavedLayoutsKeepAnUnreadableEntry) {
  settings::UiSection ui;
  ui.saved_layouts = {{"Mine", json(R"({"editor":"tree"})")},
                      {"Future", json(R"({"split":"spiral","first":{},"second":{}})")}};
  const auto stored = ui.saved_layouts;
  AreaLayoutsState state;
  std::vector<std::string> problems;
  auto windows = area_layouts::read_at_start(ui, state, problems);
  EXPECT_EQ(problems.size(), 1U);
  ASSERT_EQ(state.saved.layouts.size(), 2U);
  EXPECT_EQ(state.saved.layouts[1].name, "Future");
  EXPECT_FALSE(area_layouts::write_back(*windows, state, ui));
  EXPECT_EQ(ui.saved_layouts, stored);
  EXPECT_EQ(ui.saved_layouts[1].layout.dump(), stored[1].layout.dump());
}

// Undo of a deleted saved layout: back at its place, or at the end of a shorter list, and written
// back into the settings with the unreadable entry beside it still kept as stored.
TEST(SavedLayouts, ADeletedLayoutComesBackAtItsPlace) {
  settings::UiSection ui;
  ui.saved_layouts = {{"Mine", json(R"({"editor":"tree"})")},
                      {"Future", json(R"({"split":"spiral","first":{},"second":{}})")},
                      {"Last", json(R"({"editor":"chart"})")}};
  const auto stored = ui.saved_layouts;
  AreaLayoutsState state;
  std::vector<std::string> problems;
  auto windows = area_layouts::read_at_start(ui, state, problems);
  ASSERT_EQ(state.saved.layouts.size(), 3U);
  // The entry is moved out before its slot is erased, as an undo step would hold it. Erasing
  // shifts "Future" to index 0, and its raw JSON has to move along with it.
  auto deleted = std::move(state.saved.layouts[0]);
  state.saved.layouts.erase(state.saved.layouts.begin());
  EXPECT_TRUE(area_layouts::write_back(*windows, state, ui));
  ASSERT_EQ(ui.saved_layouts.size(), 2U);
  EXPECT_EQ(ui.saved_layouts[0].layout.dump(), stored[1].layout.dump()) << "kept as stored";
  // Index 0 is where the entry stood before. "Future" goes back to index 1, still with its stored
  // text.
  area_layouts::restore_saved(state, std::move(deleted), 0);
  EXPECT_TRUE(area_layouts::write_back(*windows, state, ui));
  ASSERT_EQ(ui.saved_layouts.size(), 3U);
  EXPECT_EQ(ui.saved_layouts[0].name, "Mine");
  EXPECT_EQ(ui.saved_layouts[1].layout.dump(), stored[1].layout.dump());
  // An index past the end of the list puts it last.
  auto last = std::move(state.saved.layouts[2]);
  // The higher index goes first, since erasing index 0 would move "Last" down to 1. Just "Future"
  // is left, so the index 5 is past the end and the entry lands at 1.
  state.saved.layouts.erase(state.saved.layouts.begin() + 2);
  state.saved.layouts.erase(state.saved.layouts.begin());
  area_layouts::restore_saved(state, std::move(last), 5);
  ASSERT_EQ(state.saved.layouts.size(), 2U);
  EXPECT_EQ(state.saved.layouts[1].name, "Last");
}

TEST(LayoutsAtStart, PopoutsReadBackSkippingGarbageAndRenumberingDuplicates) {
  settings::UiSection ui;
  settings::PopoutRecord a;
  // The duplicate is copied from this record and shares the key 4. Two windows with one id could
  // not be told apart by popout or close_popout, so the second gets 5.
  a.key = 4;
  a.layout = json(R"({"editor":"chart"})");
  a.x = 10;
  settings::PopoutRecord dup = a;
  dup.layout = json(R"({"editor":"tree"})");
  // The missing position must stay missing on the way back, rather than turn into 0 or take over
  // the 10 of its twin.
  dup.x.reset();
  settings::PopoutRecord bad;
  bad.key = 9;
  bad.layout = json(R"({"split":"nowhere"})");
  ui.windows = {a, dup, bad};
  AreaLayoutsState state;
  std::vector<std::string> problems;
  auto windows = area_layouts::read_at_start(ui, state, problems);
  ASSERT_EQ(windows->popouts().size(), 2U);
  EXPECT_EQ(windows->popouts()[0].id, 4U);
  EXPECT_EQ(windows->popouts()[1].id, 5U);
  // Written back as read: the unreadable one is gone, the duplicate has its new key.
  EXPECT_TRUE(area_layouts::write_back(*windows, state, ui));
  ASSERT_EQ(ui.windows.size(), 2U);
  EXPECT_EQ(ui.windows[1].key, 5U);
  EXPECT_EQ(ui.windows[0].x, 10.0F);
  EXPECT_FALSE(ui.windows[1].x);
  EXPECT_FALSE(area_layouts::write_back(*windows, state, ui));
  // Closing them all stores none.
  windows->close_popout(4);
  windows->close_popout(5);
  EXPECT_TRUE(area_layouts::write_back(*windows, state, ui));
  EXPECT_TRUE(ui.windows.empty());
}

TEST(LayoutsAtStart, TheAppShowsTheStoredLayoutAndANoticeForAnUnreadableOne) {
  {
    harness::Harness h;
    // The settings have to be in place before start, because the stored layout is read there.
    h.startup.settings.ui.layout = json(R"({"editor":"players"})");
    h.start();
    EXPECT_TRUE(h.app().windows().main_tree().find_editor(Editor::of(EditorKind::players)));
    EXPECT_EQ(h.app().windows().main_tree().leaf_count(), 1U);
  }
  harness::Harness h;
  h.startup.settings.ui.layout = json(R"({"split":"diagonal"})");
  h.start();
  EXPECT_TRUE(docking::same_layout(h.app().windows().main_tree(),
                                   docking::standard_layout(docking::Experience::advanced)));
  // The notices are searched for the word "layout", not for a whole sentence, so the wording can
  // change without breaking the test.
  bool noticed = false;
  for (const auto& n : h.app().view().notices().items())
    noticed |= n.text.words.find("layout") != std::string::npos;
  EXPECT_TRUE(noticed);
}

}  // namespace
}  // namespace tavro::app::layout
