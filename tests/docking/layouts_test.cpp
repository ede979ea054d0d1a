/*
 * Exercises the list of saved layouts: picking free names, saving under a name, reading stored
 * text, and importing and exporting files. Stored text that can't be read gives the standard
 * advanced layout and an error, and the old text is written back for as long as that layout stays
 * unchanged. Import and export return a variant holding the result, a typed failure or
 * `Cancelled`, and they update the last used folder through a reference. The file tests run in a
 * temporary folder made anew for each test.
 */
#include "docking/layouts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "docking/experience.h"
#include "support/files.h"
#include "tree_text.h"

namespace tavro::docking {
namespace {

namespace fs = std::filesystem;
using tavro::testing::write_file;
using testing::nth_leaf;
using testing::tree_from_text;
using testing::tree_to_text;

// The wording comes from the caller: a name to use when none is given, and a function that joins a
// name and a number, as in "review (2)".
NameTexts english() {
  return NameTexts{"Imported layout",
                   [](const std::string& n, const std::string& k) { return n + " (" + k + ")"; }};
}

std::vector<SavedLayout> named(std::initializer_list<const char*> names) {
  std::vector<SavedLayout> out;
  for (const char* n : names) out.push_back(SavedLayout{n, tree_from_text("board")});
  return out;
}

TEST(UniqueName, TrimsAndNumbersFromTheFirstFreeNumber) {
  EXPECT_EQ(unique_name({}, "   ", english()), "Imported layout");
  // Blanks trim to nothing, so the fallback name is used and then numbered like another name. The
  // plain form and (2) are taken, which leaves (3).
  EXPECT_EQ(unique_name(named({"Imported layout", "Imported layout (2)"}), " ", english()),
            "Imported layout (3)");
  EXPECT_EQ(unique_name(named({"My layout", "My layout (2)"}), "My layout", english()),
            "My layout (3)");
  // Names are compared by exact case after trimming, so "review" does not block "Review" and no
  // number is added.
  EXPECT_EQ(unique_name(named({"review"}), " Review ", english()), "Review");
}

TEST(SaveLayout, ReplacesAnExactNameInPlaceOrAppends) {
  auto saved = named({"review"});
  // The star zooms the board. The saved copy must have neither this zoom nor the identity of the
  // live tree.
  DockTree current = tree_from_text("(v 0.5 board* chart)");
  save_layout(saved, current, "Review");
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_FALSE(saved[1].layout.zoomed());
  EXPECT_NE(saved[1].layout.id(), current.id());
  // Now "Review" exists exactly, so its layout is replaced in place at index 1 and "review" stays
  // as it was.
  save_layout(saved, tree_from_text("tree"), "Review");
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(tree_to_text(saved[1].layout), "tree");
  EXPECT_EQ(tree_to_text(saved[0].layout), "board");
}

TEST(StoredLayout, FallbackKeepsTheStoredTextUntilTheUserChangesTheLayout) {
  // Well-formed JSON with a split name the reader doesn't know, so it is refused as a layout and
  // not as broken text.
  const std::string bad =
      R"({"split":"diagonal","fraction":0.5,"first":{"editor":"board"},"second":{"editor":"chart"}})";
  StoredLayout read = read_stored_layout(bad);
  ASSERT_TRUE(read.error);
  EXPECT_EQ(read.error->message(), "unknown split diagonal");
  EXPECT_TRUE(same_layout(read.tree, standard_layout(Experience::advanced)));
  EXPECT_EQ(stored_layout_json(read, read.tree), bad);  // written back unchanged
  // An added area makes the tree differ from the fallback that was handed out, so from here the
  // user's layout is written in place of the kept text.
  DockTree changed = read.tree;
  changed.add_edge_area(Edge::left);
  EXPECT_NE(stored_layout_json(read, changed), bad);

  // Text that reads without error is not kept: the short form comes back written out in full, with
  // the chart's defaults.
  StoredLayout good = read_stored_layout(R"({"editor":"chart"})");
  EXPECT_FALSE(good.error);
  EXPECT_EQ(tree_to_text(good.tree), "chart");
  EXPECT_EQ(
      stored_layout_json(good, good.tree),
      R"({"editor":"chart","chart":{"plot":true,"phase_lines":true,"score_band":true,"findings":true,"x_axis":true,"y_axis":true,"x_labels":true,"y_labels":true,"measure":"points","measure_buttons":true,"legend":true,"eval":true,"hover_moves":true,"hover_position":false}})");
  // The text "null" stands for nothing stored. It gives the standard layout without an error,
  // whereas JSON that is cut off does report one.
  StoredLayout none = read_stored_layout("null");
  EXPECT_FALSE(none.error);
  EXPECT_TRUE(same_layout(none.tree, standard_layout(Experience::advanced)));
  EXPECT_TRUE(read_stored_layout("{\"editor\": ").error);
}

TEST(StoredSavedLayouts, RefusedEntriesKeepTheirNameAndStoredText) {
  const std::string bad1 =
      R"({"split":"diagonal","fraction":0.5,"first":{"editor":"board"},"second":{"editor":"chart"}})";
  const std::string bad2 = R"({"editor":"board","view":{"margin":"wide"}})";
  // The two "Twin" entries share a name but hold different refused texts, so a lookup by name
  // alone would mix them up.
  const std::vector<StoredNamedLayout> stored{
      {"Review", R"({"editor":"chart"})"}, {"Newer", bad1}, {"Twin", bad1}, {"Twin", bad2}};
  StoredSavedLayouts read = read_saved_layouts(stored);
  ASSERT_EQ(read.layouts.size(), 4u);
  EXPECT_EQ(read.layouts[1].name, "Newer");
  EXPECT_TRUE(same_layout(read.layouts[1].layout, standard_layout(Experience::advanced)));
  EXPECT_FALSE(read.reads[0].error);
  ASSERT_TRUE(read.reads[1].error);
  EXPECT_EQ(read.reads[1].error->message(), "unknown split diagonal");
  // A saved layout is a copy, never sharing the identity of what was read.
  EXPECT_NE(read.layouts[1].layout.id(), read.reads[1].tree.id());

  // Unchanged, every refused entry is written back as stored, each with its own text.
  std::vector<SavedLayout> current = read.layouts;
  EXPECT_EQ(saved_layout_json(read, 0, current[0]), layout_node_text(current[0].layout));
  EXPECT_EQ(saved_layout_json(read, 1, current[1]), bad1);
  // Both twins fell back to the same standard layout, so the index is what tells their texts
  // apart.
  EXPECT_EQ(saved_layout_json(read, 2, current[2]), bad1);
  EXPECT_EQ(saved_layout_json(read, 3, current[3]), bad2);
  // After the first entry is deleted the refused one is found by its name.
  current.erase(current.begin());
  // Index 0 now holds "Newer", while the first entry read was "Review". The names don't match, so
  // the position can't be relied on.
  EXPECT_EQ(saved_layout_json(read, 0, current[0]), bad1);
  // Replacing its layout under the same name writes the new layout.
  save_layout(current, tree_from_text("(h 0.5 board tree)"), "Newer");
  // The name still leads to the refused entry, but the layout is no longer the fallback, so the
  // kept text must not come back over the user's work.
  EXPECT_EQ(saved_layout_json(read, 0, current[0]), layout_node_text(current[0].layout));
  EXPECT_NE(saved_layout_json(read, 0, current[0]), bad1);
  // A new entry has nothing kept.
  const SavedLayout added{"Added", tree_from_text("board")};
  // Index 9 is past the four entries read and "Added" is not among their names; both must be
  // tolerated, and the layout itself is written.
  EXPECT_EQ(saved_layout_json(read, 9, added), layout_node_text(added.layout));
}

class LayoutFiles : public ::testing::Test {
 protected:
  // The process id and test name keep tests that run at the same time out of each other's folder.
  // Removing it first clears what an aborted run with the same id may have left.
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("tavro-docking-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// A valid layout file padded with spaces inside the name to exactly `size` bytes.
std::string padded_layout(std::size_t size, const std::string& tail_char = "") {
  // The fill is the letter a, repeated for whatever `size` leaves over after the other parts,
  // counted in bytes. `size` must be at least the sum of those parts, because the subtraction is
  // unsigned and would wrap to a huge length.
  std::string head = R"({"version": 1, "layout": {"editor": "board"}, "name": ")";
  std::string end = "\"}";
  std::string pad(size - head.size() - end.size() - tail_char.size(), 'a');
  return head + pad + tail_char + end;
}

TEST_F(LayoutFiles, SizeLimitIsExactlyOneMebibyte) {
  write_file(dir / "exact.json", padded_layout(LAYOUT_FILE_LIMIT));
  EXPECT_TRUE(read_layout_file(dir / "exact.json"));
  // One byte over the limit is refused, although the text is a valid layout apart from its length.
  write_file(dir / "over.json", padded_layout(LAYOUT_FILE_LIMIT + 1));
  auto over = read_layout_file(dir / "over.json");
  ASSERT_FALSE(over);
  EXPECT_STREQ(over.error().message_id(), "files-layouts-too-large");
  write_file(dir / "straddle.json", padded_layout(LAYOUT_FILE_LIMIT + 2, "\xC3\xA9"));
  auto straddle = read_layout_file(dir / "straddle.json");
  ASSERT_FALSE(straddle);
  EXPECT_STREQ(straddle.error().message_id(), "files-layouts-too-large");
}

TEST_F(LayoutFiles, ReadFailuresAreTyped) {
  // An error inside the layout keeps its own id, such as `errors-layout-fraction`, instead of
  // being folded into the general invalid-file one. Bytes that are not UTF-8 count as a failed
  // read here.
  struct Case {
    std::string text;
    const char* id;
    std::string argument;
  } cases[] = {
      {R"({"version": 1, "name": "a", "layout": {"editor": "board"}}x)", "files-layouts-invalid",
       ""},
      {R"({"version": 2, "name": "a", "layout": {"editor": "board"}})",
       "files-layouts-unsupported-version", "2"},
      {R"({"version": 1, "name": "a", "layout": {"split": "vertical", "fraction": 1.5, "first": 1, "second": 1}})",
       "errors-layout-fraction", "1.5"},
      {"{\"version\": 1, \"name\": \"\xff\", \"layout\": 1}", "files-layouts-read-failed", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    write_file(dir / "f.json", c.text);
    auto r = read_layout_file(dir / "f.json");
    ASSERT_FALSE(r);
    EXPECT_STREQ(r.error().message_id(), c.id);
    // An empty argument in the table means that it is not checked, not that it must be empty.
    if (!c.argument.empty()) {
      EXPECT_EQ(r.error().argument(), c.argument);
    }
  }
  auto missing = read_layout_file(dir / "missing.json");
  ASSERT_FALSE(missing);
  EXPECT_STREQ(missing.error().message_id(), "files-layouts-read-failed");
  // No one writes to this FIFO, so a plain blocking open for reading would never return and the
  // test run would hang.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  EXPECT_FALSE(read_layout_file(dir / "fifo"));  // refused, not waited on
}

TEST_F(LayoutFiles, ImportTakesAUniqueNameAndRemembersTheFolder) {
  auto saved = named({"review"});
  write_file(dir / "in.json", R"({"version": 1, "name": "review", "layout": {"editor": "chart"}})");
  std::optional<fs::path> last = fs::path("/start");
  auto asked = import_request("Layout JSON", last);
  ASSERT_EQ(asked.filters.size(), 1u);
  EXPECT_EQ(asked.filters[0].extensions, std::vector<std::string>{"json"});
  EXPECT_EQ(asked.start_folder, last);
  auto r = import_layout(saved, last, dir / "in.json", english());
  ASSERT_TRUE(std::holds_alternative<std::string>(r));
  EXPECT_EQ(std::get<std::string>(r), "review (2)");
  EXPECT_EQ(saved.size(), 2u);
  EXPECT_EQ(tree_to_text(saved.back().layout), "chart");
  EXPECT_EQ(last, dir);

  write_file(dir / "bad.json", "nonsense");
  // Cleared first, so the folder found after the failed import must have been set by that call.
  last.reset();
  r = import_layout(saved, last, dir / "bad.json", english());
  EXPECT_TRUE(std::holds_alternative<LayoutFileFailure>(r));
  EXPECT_EQ(saved.size(), 2u);
  EXPECT_EQ(last, dir);  // remembered even on failure

  // A missing path stands for a closed file dialog; in that case the remembered folder must stay
  // as it was.
  std::optional<fs::path> untouched = fs::path("/somewhere");
  EXPECT_TRUE(
      std::holds_alternative<Cancelled>(import_layout(saved, untouched, std::nullopt, english())));
  EXPECT_EQ(untouched, fs::path("/somewhere"));
}

TEST_F(LayoutFiles, ExportWritesTheFileStemAndReadsBackEqual) {
  DockTree current = tree_from_text("(v 0.5 board* chart)");
  std::optional<fs::path> last;
  auto asked = export_request("Layout JSON", last);
  EXPECT_EQ(asked.default_name, "layout.json");
  EXPECT_EQ(asked.filters.at(0).extensions, std::vector<std::string>{"json"});
  auto r = export_current(current, last, dir / "review.layout.json", "Layout");
  ASSERT_TRUE(std::holds_alternative<fs::path>(r));
  EXPECT_EQ(last, dir);
  auto back = read_layout_file(dir / "review.layout.json");
  ASSERT_TRUE(back);
  // The name is taken from the chosen path and drops just the last extension, so
  // "review.layout.json" becomes "review.layout". The "Layout" passed in is not needed here.
  EXPECT_EQ(back->name, "review.layout");
  EXPECT_TRUE(same_layout(back->layout, current));
  EXPECT_EQ(tree_to_text(back->layout), "(v 0.5 board chart)");  // the whole tree, no zoom

  // A leading dot doesn't start an extension, so ".json" is its own stem. A path ending in a slash
  // has no file name and takes the fallback, and a byte that is not UTF-8 becomes U+FFFD, written
  // EF BF BD.
  EXPECT_EQ(export_name_for(fs::path("/tmp/.json"), "Layout"), ".json");
  EXPECT_EQ(export_name_for(fs::path("/tmp/"), "Layout"), "Layout");
  EXPECT_EQ(export_name_for(fs::path("/tmp/a\xff.json"), "Layout"), "a\xEF\xBF\xBD");

  // The folder doesn't exist and is not created, so the export ends in a typed write failure.
  auto failed = export_current(current, last, dir / "no-such-folder" / "x.json", "Layout");
  ASSERT_TRUE(std::holds_alternative<LayoutFileFailure>(failed));
  EXPECT_STREQ(std::get<LayoutFileFailure>(failed).message_id(), "files-layouts-write-failed");
  EXPECT_TRUE(std::holds_alternative<Cancelled>(export_current(current, last, std::nullopt, "L")));
}

}  // namespace
}  // namespace tavro::docking
