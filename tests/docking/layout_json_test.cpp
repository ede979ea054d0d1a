/*
 * Pins down the JSON form of dock trees from both sides: the exact text written, the input that is
 * accepted, and the error given for the rest. Two readers are covered, one for a whole file with
 * version, name and layout, and one for a bare node. Trees are built from a short text notation,
 * and `same_layout` decides whether two of them would be saved alike. Tables of bad input drive
 * the error tests, and `random_tree` feeds a round trip through both writers and both readers.
 */
#include "docking/layout_json.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "docking/layout_json_detail.h"
#include "tree_text.h"

namespace tavro::docking {
namespace {

using testing::nth_leaf;
using testing::tree_from_text;
using testing::tree_to_text;

// Keys are in alphabetical order with an indent of two spaces, and there is no line break at the
// end. The comment area has no record of its own, while the board spells out its whole view. The
// fraction is 0.7 stored as a float and widened to a double, hence 0.699999988079071.
const char* const WORKED_EXAMPLE = R"({
  "version": 1,
  "name": "Layout",
  "layout": {
    "first": {
      "editor": "board",
      "view": {
        "buttons": true,
        "candidates": true,
        "coordinates": true,
        "death_marks": false,
        "eval_dots": false,
        "hover_pv": false,
        "margin": 0,
        "next_move": true,
        "numbers": "Off",
        "numbers_last": 10,
        "orientation": {
          "mirrored": false,
          "turns": 0
        },
        "ownership": false,
        "policy": false,
        "variation_letters": true
      }
    },
    "fraction": 0.699999988079071,
    "second": {
      "editor": "comment"
    },
    "split": "vertical"
  }
})";

TEST(LayoutFileWriter, WorkedExampleByteForByte) {
  DockTree t = tree_from_text("(v 0.7 board comment)");
  EXPECT_EQ(layout_file_text("Layout", t), WORKED_EXAMPLE);
}

TEST(LayoutFileReader, ShortFormReadsToTheSameLayout) {
  // Key order is free and the board's missing view is filled with defaults, so writing the result
  // gives the full example again, byte for byte.
  auto saved = parse_layout_file(
      R"({"layout": {"split": "vertical", "fraction": 0.7, "first": {"editor": "board"},
          "second": {"editor": "comment"}}, "name": "Layout", "version": 1})");
  ASSERT_TRUE(saved) << saved.error().message();
  EXPECT_EQ(saved->name, "Layout");
  EXPECT_EQ(layout_file_text(saved->name, saved->layout), WORKED_EXAMPLE);
}

TEST(LayoutFileWriter, FloatsAreTheShortestTextOfTheWidenedDouble) {
  // 0.05 has no exact float, so widening shows its error as 0.05000000074505806. 0.25 is exact and
  // stays short, and the whole number 32 keeps its ".0".
  DockTree t = tree_from_text("(h 0.05 first:32 board (v 0.25 second:70 chart tree))");
  std::string text = layout_file_text("x", t);
  EXPECT_NE(text.find("\"fraction\": 0.05000000074505806"), std::string::npos);
  EXPECT_NE(text.find("\"size\": 32.0"), std::string::npos);
  EXPECT_NE(text.find("\"fraction\": 0.25"), std::string::npos);
}

// Folds a result into one string, either "ok" or the message id, a space and the message, so that
// a table row can hold the expected outcome as plain text.
std::string node_error(const std::string& node) {
  auto r = tree_from_node_text(node);
  if (r) return "ok";
  return std::string(r.error().message_id()) + " " + r.error().message();
}

TEST(LayoutNodeReader, ErrorTable) {
  const std::string A = R"({"editor": "board"})";
  // Both halves are valid boards, so whatever error comes back is due to `rest`. The split's own
  // keys follow its children here, which the reader must accept.
  auto split = [&](const std::string& rest) {
    return R"({"first": )" + A + R"(, "second": )" + A + ", " + rest + "}";
  };
  // Numbers are judged after narrowing to float. 1e-50 becomes 0 and is refused as a fraction,
  // 1e39 becomes inf and is refused as a size, but 1e-45 rounds to the smallest positive float and
  // passes. A wrong type or a repeated key makes the whole node "not an area or a split", while
  // unknown keys are ignored and a null record counts as absent.
  struct Case {
    std::string node;
    std::string expected;
  } cases[] = {
      {"{}", "errors-layout-not-a-node not an area or a split"},
      {"5", "errors-layout-not-a-node not an area or a split"},
      {"\"board\"", "errors-layout-not-a-node not an area or a split"},
      {"[]", "errors-layout-not-a-node not an area or a split"},
      {split(R"("split": "vertical", "fraction": 1)"),
       "errors-layout-fraction fraction 1 is not inside (0, 1)"},
      {split(R"("split": "vertical", "fraction": 0)"),
       "errors-layout-fraction fraction 0 is not inside (0, 1)"},
      {split(R"("split": "vertical", "fraction": -0.5)"),
       "errors-layout-fraction fraction -0.5 is not inside (0, 1)"},
      {split(R"("split": "vertical", "fraction": 1e-50)"),
       "errors-layout-fraction fraction 0 is not inside (0, 1)"},
      {split(R"("split": "vertical", "fraction": "0.5")"),
       "errors-layout-not-a-node not an area or a split"},
      {split(R"("split": "Horizontal", "fraction": 0.5)"),
       "errors-layout-unknown-split unknown split Horizontal"},
      {split(R"("split": "vertical", "fraction": 0.5, "fixed": {"half": "middle", "size": 3})"),
       "errors-layout-unknown-half unknown half middle"},
      {split(R"("split": "vertical", "fraction": 0.5, "fixed": {"half": "first", "size": 0})"),
       "errors-layout-fixed-size fixed size 0 is not a positive length"},
      {split(R"("split": "vertical", "fraction": 0.5, "fixed": {"half": "first", "size": -2})"),
       "errors-layout-fixed-size fixed size -2 is not a positive length"},
      {split(R"("split": "vertical", "fraction": 0.5, "fixed": {"half": "first", "size": 1e39})"),
       "errors-layout-fixed-size fixed size inf is not a positive length"},
      {split(R"("split": "vertical", "fraction": 0.5, "fixed": {"half": "first", "size": 1e-45})"),
       "ok"},
      {split(R"("split": "vertical", "fraction": 0.5, "fixed": null)"), "ok"},
      {split(R"("split": "vertical", "fraction": 0.5, "fixed": {"half": "first"})"),
       "errors-layout-not-a-node not an area or a split"},
      {split(R"("split": "vertical", "fraction": 0.5, "editor": "board")"), "ok"},
      {split(R"("split": "vertical", "split": "vertical", "fraction": 0.5)"),
       "errors-layout-not-a-node not an area or a split"},
      {R"({"editor": "board", "view": {"buttons": 1}})",
       "errors-layout-not-a-node not an area or a split"},
      {R"({"editor": "board", "view": {"numbers": "last"}})",
       "errors-layout-not-a-node not an area or a split"},
      {R"({"editor": "board", "view": {"margin": 300}})",
       "errors-layout-not-a-node not an area or a split"},
      {R"({"editor": "board", "view": {"margin": -1}})",
       "errors-layout-not-a-node not an area or a split"},
      {R"({"editor": "board", "view": {"margin": 2.5}})",
       "errors-layout-not-a-node not an area or a split"},
      {R"({"editor": "chart", "chart": {"measure": "Points"}})",
       "errors-layout-not-a-node not an area or a split"},
      {R"({"editor": "board", "background": {"image": "file"}})",
       "errors-layout-not-a-node not an area or a split"},
      {R"({"editor": "board", "view": {"buttons": true, "buttons": true}})",
       "errors-layout-not-a-node not an area or a split"},
      {R"({"editor": "board", "unknown": [1, 2], "view": null})", "ok"},
      {"{\"editor\": \"board\"", "errors-layout-json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    std::string got = node_error(c.node);
    // Compares just the start, as long as the expected text. The row with broken JSON can then
    // name the message id and leave the parser's wording open.
    EXPECT_EQ(got.substr(0, c.expected.size()), c.expected);
  }
}

TEST(LayoutNodeReader, FirstErrorInPreOrderIsReported) {
  // Both halves are faulty: the first has an unknown split, and the second is the number 7. The
  // error from the first half must win.
  const std::string bad_first =
      R"({"split": "vertical", "fraction": 0.5, "first": {"split": "diagonal", "fraction": 0.5, "first": 1, "second": 2}, "second": 7})";
  EXPECT_EQ(node_error(bad_first), "errors-layout-unknown-split unknown split diagonal");
  // The children 1 and 2 are no nodes either, yet the parent's fraction is reported, so a split
  // checks its own values before going down.
  const std::string bad_parent = R"({"split": "vertical", "fraction": 2, "first": 1, "second": 2})";
  EXPECT_EQ(node_error(bad_parent), "errors-layout-fraction fraction 2 is not inside (0, 1)");
}

TEST(LayoutNodeReader, UnknownEditorsComeBackBlank) {
  // An unknown editor is not an error, so a layout naming one still opens, with a blank area in
  // that place. Ids are case-sensitive: "Coach" turns blank while "coach" is known.
  for (const char* id : {"graph", "Board", "Coach"}) {
    auto t = tree_from_node_text(std::string(R"({"editor": ")") + id + "\"}");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->leaf(t->root())->editor.kind, EditorKind::blank);
  }
  auto coach = tree_from_node_text(R"({"editor": "coach"})");
  ASSERT_TRUE(coach);
  EXPECT_EQ(coach->leaf(coach->root())->editor.kind, EditorKind::coach);
}

TEST(LayoutNodeReader, RecordsDefaultAndCountsAreClampedToTheMenuRanges) {
  // Counts outside the menu range are pulled to its nearest end: margin 40 becomes 25, `first` 20
  // becomes 10 and `line` 1 becomes 3. This holds for numbers that fit the field; a margin of 300
  // is refused in the error table. The missing `numbers_last` gets its default of 10, and the loss
  // of -3 is kept as it is.
  auto t = tree_from_node_text(
      R"({"editor": "graph_board", "view": {"numbers": "Last", "margin": 40},
          "force": {"first": 20, "second": 9, "third": 255, "line": 1, "loss": -3}})");
  ASSERT_TRUE(t);
  const AreaView& a = *t->leaf(t->root());
  EXPECT_EQ(a.editor, Editor::graph_of(GraphKind::board));
  EXPECT_EQ(a.view.numbers, MoveNumbers::Last);
  EXPECT_EQ(a.view.numbers_last, 10);
  EXPECT_EQ(a.view.margin, 25);
  EXPECT_EQ(a.force.first, 10);
  EXPECT_EQ(a.force.second, 5);
  EXPECT_EQ(a.force.third, 5);
  EXPECT_EQ(a.force.line, 3);
  EXPECT_EQ(a.force.loss, -3.0f);
  EXPECT_FALSE(a.background);

  // An empty object differs from a missing key: it gives a background with default values, where
  // the area above has none.
  auto empty_bg = tree_from_node_text(R"({"editor": "board", "background": {}})");
  ASSERT_TRUE(empty_bg);
  EXPECT_EQ(empty_bg->leaf(empty_bg->root())->background, Background{});
  auto tree = tree_from_node_text(R"({"editor": "tree"})");
  EXPECT_EQ(tree->leaf(tree->root())->tree_orientation, TreeOrientation::automatic);
  EXPECT_TRUE(tree->leaf(tree->root())->tree.mistake_colors);
}

// Gives `levels` arrays inside one another, "[[]]" for 2. The file's outer object adds one more
// level, so 127 reaches the refused depth of 128, while 126 gets through the parser and fails
// later as a node.
std::string nested(int levels) {
  std::string s;
  for (int i = 0; i < levels; ++i) s += '[';
  for (int i = 0; i < levels; ++i) s += ']';
  return s;
}

TEST(LayoutFileReader, FileErrors) {
  // Several rows carry a second fault, which shows the order of the checks: a bad version or name
  // is reported although the layout is the number 1. The version must be an integer that fits 32
  // bits, so 1.0 and 4294967296 are invalid, while 2 is well formed but unsupported.
  struct Case {
    std::string text;
    std::string starts_with;
  } cases[] = {
      {R"({"version": 1, "name": "a", "layout": {"editor": "board"}} x)", "Invalid layout file: "},
      {R"({"version": 2, "name": "a", "layout": {"editor": "board"}})",
       "Unsupported layout version: 2"},
      {R"({"version": 1, "version": 1, "name": "a", "layout": {"editor": "board"}})",
       "Invalid layout file: duplicate key \"version\""},
      {R"({"version": 1, "name": "a"})", "Invalid layout file: missing field `layout`"},
      {R"({"version": 1.0, "name": "a", "layout": 1})", "Invalid layout file: `version`"},
      {R"({"version": 4294967296, "name": "a", "layout": 1})", "Invalid layout file: `version`"},
      {R"({"version": 1, "name": 5, "layout": 1})", "Invalid layout file: `name`"},
      {R"({"version": 1, "name": "a", "layout": {"split": "vertical", "fraction": 1.5, "first": 1, "second": 1}})",
       "fraction 1.5 is not inside (0, 1)"},
      {R"({"version": 1, "name": "a", "layout": {"editor": "board", "editor": "chart"}})",
       "not an area or a split"},
      {R"({"version": 1, "name": "a", "layout": )" + nested(127) + "}",
       "Invalid layout file: nesting of 128"},
      {R"({"version": 1, "name": "a", "layout": )" + nested(126) + "}", "not an area or a split"},
      {"{\"version\": 1, \"name\": \"\xff\", \"layout\": 1}", "Invalid layout file: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    auto r = parse_layout_file(c.text);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message().substr(0, c.starts_with.size()), c.starts_with);
  }
  // White space after the closing brace is fine, unlike the stray x in the first row, and an
  // unknown top-level key is skipped.
  EXPECT_TRUE(parse_layout_file(
      R"({"version": 1, "name": "a", "layout": {"editor": "board"}, "extra": [1]} )"
      "\r\n\t"));
}

TEST(SameLayout, IgnoresZoomIdentityAndOtherKindsRecords) {
  DockTree a = tree_from_text("(v 0.5 chart board)");
  // The star marks the zoomed leaf. Zoom, tree identity and the chart's unused board options are
  // all left out of the saved text, so they must not count here.
  DockTree b = tree_from_text("(v 0.5 chart board*)");
  b.leaf(nth_leaf(b, 0))->view.coordinates = false;  // a chart's board record is not written
  EXPECT_TRUE(same_layout(a, b));
  // The same option on the board leaf is part of the saved text, so now the trees differ.
  b.leaf(nth_leaf(b, 1))->view.coordinates = false;
  EXPECT_FALSE(same_layout(a, b));
  // Fractions are compared without tolerance: 0.50001 is not 0.5.
  EXPECT_FALSE(same_layout(a, tree_from_text("(v 0.50001 chart board)")));
  EXPECT_FALSE(same_layout(a, tree_from_text("(v 0.5 first:100 chart board)")));
  DockTree bg = a;
  // A background with default values is not the same as none, in line with how the reader treats
  // an empty object.
  bg.leaf(nth_leaf(bg, 0))->background = Background{};
  EXPECT_FALSE(same_layout(a, bg));
  auto read_back = tree_from_node_text(layout_node_text(a));
  ASSERT_TRUE(read_back);
  EXPECT_TRUE(same_layout(a, *read_back));
}

// A random tree with random option values within the ranges the reader keeps.
DockTree random_tree(std::mt19937& rng, int areas) {
  // The tree starts with one area and each pass adds one by splitting, so the loop begins at 1 and
  // ends with `areas` leaves.
  DockTree t = DockTree::make(AreaView::of(all_editors()[rng() % all_editors().size()]));
  auto flip = [&] { return rng() % 2 == 0; };
  for (int i = 1; i < areas; ++i) {
    auto leaves = t.leaves();
    AreaKey at = leaves[rng() % leaves.size()];
    // Gives 0.001 to 0.999, strictly between 0 and 1, because the reader refuses both ends.
    float fraction = static_cast<float>(rng() % 999 + 1) / 1000.0f;
    AreaKey k = *t.split_leaf(at, flip() ? SplitDirection::vertical : SplitDirection::horizontal,
                              flip(), fraction);
    AreaView& v = *t.leaf(k);
    v.editor = all_editors()[rng() % all_editors().size()];
    if (v.editor.kind == EditorKind::coach) v.editor = Editor::of(EditorKind::blank);
    v.view.coordinates = flip();
    v.view.numbers = static_cast<MoveNumbers>(rng() % 3);
    // The counts stay inside the ranges the reader clamps to, such as margin 0 to 25 and `first` 1
    // to 10. A value outside would come back changed and break the round trip.
    v.view.numbers_last = static_cast<std::uint16_t>(rng() % 30 + 1);
    v.view.margin = static_cast<std::uint8_t>(rng() % 26);
    v.view.orientation.turns = static_cast<std::uint8_t>(rng() % 256);
    v.chart.measure = static_cast<ChartMeasure>(rng() % 3);
    v.chart.x_axis = flip();
    v.force.first = static_cast<std::uint8_t>(rng() % 10 + 1);
    // Dividing by 97 gives values with no short decimal form, such as -100 / 97 = -1.0309...,
    // which must survive being written as text and read again.
    v.force.loss = -static_cast<float>(rng() % 1000) / 97.0f;
    v.tree_orientation = static_cast<TreeOrientation>(rng() % 3);
    v.moves.hover_position = flip();
    v.candidates.shape_help = flip();
    if (flip())
      v.background = Background{flip() ? std::optional<std::string>("#1e1e1e") : std::nullopt,
                                flip() ? std::optional<std::string>("/tmp/é.png") : std::nullopt,
                                flip(), static_cast<float>(rng() % 101) / 100.0f};
    // About one new area in five gets a fixed size, from 0.5 up to roughly 714.6. The added 0.5
    // keeps it above zero, which the reader would refuse.
    if (rng() % 5 == 0) t.set_fixed(k, static_cast<float>(rng() % 5000) / 7.0f + 0.5f);
  }
  // The first leaf is the root only in a tree of one area. The loop did not run for it, so a coach
  // drawn at the start is turned blank here.
  if (t.leaves()[0].index == t.root().index)
    t.leaf(t.root())->editor.kind = t.leaf(t.root())->editor.kind == EditorKind::coach
                                        ? EditorKind::blank
                                        : t.leaf(t.root())->editor.kind;
  return t;
}

TEST(LayoutRoundTrip, RandomTreesReadBackEqual) {
  // A fixed seed makes each run build the same 300 trees, so a failure can be repeated.
  std::mt19937 rng(20261215);
  for (int i = 0; i < 300; ++i) {
    DockTree t = random_tree(rng, static_cast<int>(rng() % 12) + 1);
    // `random_tree` replaces coach in added areas and in a lone root, but the starting area may
    // still hold it once the tree has been split, so the leaves are gone through again.
    for (AreaKey k : t.leaves())
      if (t.leaf(k)->editor.kind == EditorKind::coach) t.leaf(k)->editor.kind = EditorKind::blank;
    // The name holds quotes and a non-ASCII letter, so escaping is tested along with the tree.
    std::string text = layout_file_text("name \"quoted\" ü", t);
    auto back = parse_layout_file(text);
    ASSERT_TRUE(back) << back.error().message() << "\n" << text;
    EXPECT_EQ(back->name, "name \"quoted\" ü");
    EXPECT_TRUE(same_layout(t, back->layout)) << text;
    // Writing the read tree again must give the same bytes, which would show a value that compares
    // equal but prints differently.
    EXPECT_EQ(layout_file_text("name \"quoted\" ü", back->layout), text);
    EXPECT_EQ(tree_to_text(back->layout), tree_to_text(t));
    auto node_back = tree_from_node_text(layout_node_text(t));
    ASSERT_TRUE(node_back);
    EXPECT_TRUE(same_layout(t, *node_back));
  }
}

TEST(LayoutNodeText, DeclarationOrderForOtherDocuments) {
  // This text is compact, with keys in a set order (split, fraction, fixed, first, second) where
  // the file form sorts them. A reordered key would fail here even though the reader would accept
  // it.
  DockTree t = tree_from_text("(v 0.5 second:28 tree comment)");
  EXPECT_EQ(
      layout_node_text(t),
      R"({"split":"vertical","fraction":0.5,"fixed":{"half":"second","size":28.0},)"
      R"("first":{"editor":"tree","tree_orientation":"auto","tree":{"good_colors":false,"mistake_colors":true}},)"
      R"("second":{"editor":"comment"}})");
}

}  // namespace
}  // namespace tavro::docking
