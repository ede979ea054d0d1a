// The SGF Properties panel's rows, value texts, key list and edits, without the toolkit.
#include "app/panels/node_props.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/files/record.h"
#include "game/game.h"
#include "game/history.h"
#include "review/sgf/tavro.h"
#include "sgf/game_from_record.h"
#include "sgf/parser.h"
#include "sgf/writer.h"

namespace tavro::app::panels::node_props {
namespace {

// The record must parse and hold at least one game. The checks are EXPECT because ASSERT cannot
// leave a function that returns a value. The as-is reading matters to the row tests, which need
// odd values such as KM[+6.5] and HA[x] to reach the node unchanged.
game::Game game_of(std::string_view record) {
  auto parsed = sgf::parse(record);
  EXPECT_TRUE(parsed);
  auto g = sgf::game_from_record::from_sgf_as_is(parsed->games.front());
  EXPECT_TRUE(g);
  return std::move(*g);
}

// The result points into the vector given, so that vector must outlive it; a temporary would leave
// the pointer dangling. A key without a row gives null.
const PropRow* row_of(const std::vector<PropRow>& rows, std::string_view key) {
  for (const auto& r : rows)
    if (r.key == key) return &r;
  return nullptr;
}

TEST(NodePropsRows, KindsReadOnlyListsAndProblemsComeFromTheTable) {
  // Each root property brings out one trait: HA[x] is no number, XY is an unknown key, MN has two
  // values where one is allowed, TVA is read-only and TR is a list. The move sits on the child, so
  // B must not turn up among the root's keys.
  auto g = game_of("(;SZ[19]KM[+6.5]HA[x]XY[free]MN[1][2]TVA[abc]TR[aa][bb];B[dp])");
  const auto rows = rows_from_node(g.node(g.root()));
  // In the order the node stores them.
  std::vector<std::string> keys;
  for (const auto& r : rows) keys.push_back(r.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"SZ", "KM", "HA", "XY", "MN", "TVA", "TR"}));
  struct Case {
    const char* key;
    bool known, read_only, list;
    RowProblem problem;
    bool value_problem;
  };
  // Problems exist on two levels. MN[1][2] is faulted as a row for its count while its first value
  // is fine by itself; HA[x] has a sound row with a bad value. TR also has two values, but as a
  // list it may.
  for (const auto& c : std::vector<Case>{
           {"SZ", true, false, false, RowProblem::none, false},
           {"KM", true, false, false, RowProblem::none, false},
           {"HA", true, false, false, RowProblem::none, true},
           {"XY", false, false, false, RowProblem::none, false},
           {"MN", true, false, false, RowProblem::too_many, false},
           {"TVA", true, true, false, RowProblem::none, false},
           {"TR", true, false, true, RowProblem::none, false},
       }) {
    SCOPED_TRACE(c.key);
    const auto* r = row_of(rows, c.key);
    // Stops the test here when the row is missing, since the checks below dereference the pointer.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind.has_value(), c.known);
    EXPECT_EQ(r->read_only, c.read_only);
    EXPECT_EQ(r->list, c.list);
    EXPECT_EQ(r->problem, c.problem);
    EXPECT_EQ(r->values.front().problem.has_value(), c.value_problem);
  }
  const auto move = rows_from_node(g.node(g.node(g.root()).children[0]));
  ASSERT_EQ(move.size(), 1U);
  EXPECT_TRUE(move[0].read_only);
  EXPECT_EQ(move[0].values[0].text, "dp");
  EXPECT_EQ(row_of(rows, "KM")->values[0].text, "+6.5") << "kept as stored";
}

// A pending row is one the user has added but the node does not hold yet. It starts with exactly
// one value, even for a list or an unknown key, so there is one box to type in.
TEST(NodePropsRows, PendingRowsHoldTheKindsDefault) {
  struct Case {
    const char* key;
    const char* value;
    bool list;
  };
  for (const auto& c : std::vector<Case>{{"KM", "0", false},
                                         {"HA", "0", false},
                                         {"DM", "1", false},
                                         {"PL", "B", false},
                                         {"KO", "", false},
                                         {"TR", "", true},
                                         {"ZZ", "", false}}) {
    SCOPED_TRACE(c.key);
    const auto r = pending_row(c.key);
    EXPECT_TRUE(r.pending);
    EXPECT_FALSE(r.read_only);
    ASSERT_EQ(r.values.size(), 1U);
    EXPECT_EQ(r.values[0].text, c.value);
    EXPECT_EQ(r.list, c.list);
  }
  EXPECT_FALSE(pending_row("ZZ").kind);
  EXPECT_FALSE(pending_row("TVA").read_only) << "read-only only once written";
}

TEST(NodePropsRows, TypeNamesOfTheTablesKinds) {
  const auto& table = sgf::property_table();
  // The lookup is dereferenced unchecked, so the keys named here must be in the table.
  const auto name = [&](const char* key) {
    return std::string(value_type_name(sgf::find_property(table, key)->kind));
  };
  EXPECT_EQ(name("KM"), "real");
  EXPECT_EQ(name("SZ"), "number-or-size");
  EXPECT_EQ(name("FG"), "flag-or-number-text");
  EXPECT_EQ(name("LB"), "point-text");
  EXPECT_EQ(name("AR"), "point-point");
  EXPECT_EQ(name("AP"), "text-text");
  EXPECT_EQ(name("C"), "text-block");
  EXPECT_EQ(name("B"), "move");
  EXPECT_EQ(name("AB"), "stone");
  EXPECT_EQ(name("DM"), "emphasis");
  EXPECT_EQ(name("PL"), "color");
}

TEST(NodePropsKeys, CandidatesInTableOrderAndValidKeys) {
  // A lower-case prefix matches the upper-case keys, and surrounding spaces are ignored. The order
  // is the table's, not the alphabet's: GC comes before GB. Empty text offers nothing rather than
  // the whole table.
  EXPECT_EQ(key_candidates("g"), (std::vector<std::string>{"GC", "GB", "GW", "GM", "GN"}));
  EXPECT_EQ(key_candidates(" km "), (std::vector<std::string>{"KM"}));
  EXPECT_TRUE(key_candidates("").empty());
  EXPECT_TRUE(key_candidates("QQ").empty());
  // Validity is about form alone: spaces around the key are trimmed and a key unknown to the table
  // may pass. Lower case is refused here, although the candidate search accepts it.
  EXPECT_TRUE(valid_key("KM"));
  EXPECT_TRUE(valid_key(" ABCDEFGHIJ "));
  for (const char* bad : {"", " ", "km", "K1", "K-M", "KM!"}) EXPECT_FALSE(valid_key(bad)) << bad;
}

TEST(NodePropsKeys, TheListWrapsHidesOnEscapeAndStartsAfreshOnNewText) {
  CompletionList list;
  // The first frame shows "g": the list was not open before, so no key acts.
  EXPECT_FALSE(step_list(list, "g", {.down = 1}));
  EXPECT_EQ(list.highlight, 0U);
  // Keys act only on a list that was already open, and the test sets that flag by hand between
  // steps.
  list.open = true;
  // There are five candidates for "g", so Up from 0 wraps to 4 and Down from 4 wraps back to 0.
  EXPECT_FALSE(step_list(list, "g", {.up = 1}));
  EXPECT_EQ(list.highlight, 4U) << "Up on the first is the last";
  EXPECT_FALSE(step_list(list, "g", {.down = 1}));
  EXPECT_EQ(list.highlight, 0U) << "Down on the last is the first";
  // Two presses in one step move the highlight from 0 to 2, and the third of GC, GB, GW, GM, GN is
  // what the pick returns.
  EXPECT_FALSE(step_list(list, "g", {.down = 2}));
  EXPECT_EQ(step_list(list, "g", {.pick = true}), "GW");
  // Escape hides the list until the text changes; the text stays.
  EXPECT_FALSE(step_list(list, "k", {.dismiss = true}));
  EXPECT_TRUE(shown_candidates(list, "k").empty());
  EXPECT_FALSE(step_list(list, "k", {.pick = true})) << "a hidden list picks nothing";
  // No key is pressed: the change of text from "k" to "km" is enough to bring the dismissed list
  // back.
  EXPECT_FALSE(step_list(list, "km", {}));
  EXPECT_EQ(shown_candidates(list, "km"), (std::vector<std::string>{"KM"}));
  // The highlight stood at 2 while the text was "g". With KM as the sole candidate it has to be
  // back in range for this pick to find anything.
  EXPECT_EQ(step_list(list, "km", {.pick = true}), "KM");
}

TEST(NodePropsValues, NumbersAndRealsReadAndWrite) {
  struct N {
    const char* text;
    std::int64_t value;
  };
  // Text that is not wholly an integer reads as 0, so "1.5" gives 0 and not 1. Overflow is not
  // clamped either: one past the largest 64-bit value gives 0, while both ends of the range read
  // exactly. A result of 0 therefore does not show whether the text was valid.
  for (const auto& c : std::vector<N>{{"+12", 12},
                                      {" -3 ", -3},
                                      {"0", 0},
                                      {"1.5", 0},
                                      {"x", 0},
                                      {"", 0},
                                      {"9223372036854775807", 9223372036854775807},
                                      {"9223372036854775808", 0},
                                      {"-9223372036854775808", INT64_MIN}})
    EXPECT_EQ(read_number(c.text), c.value) << c.text;
  struct R {
    double value;
    const char* text;
  };
  // The text is the shortest that reads back as the same double: 0.1 stays "0.1", but
  // 0.30000000000000004 needs all its digits. Whole numbers get no ".0", and 1e20 is written out
  // without an exponent.
  for (const auto& c : std::vector<R>{{7.0, "7"},
                                      {6.5, "6.5"},
                                      {-0.5, "-0.5"},
                                      {0.1, "0.1"},
                                      {0.0, "0"},
                                      {1e20, "100000000000000000000"},
                                      {0.30000000000000004, "0.30000000000000004"}})
    EXPECT_EQ(real_text(c.value), c.text) << c.value;
  EXPECT_EQ(read_real("+6.5"), 6.5);
  // A number too large for a double becomes 0 rather than infinity, and "nan" becomes 0 too, so
  // neither reaches a caller as a non-finite value.
  EXPECT_EQ(read_real("1e400"), 0.0);
  EXPECT_EQ(read_real("nan"), 0.0);
  // The first letter is the column and the second the row, both from 0: d is 3 and p is 15. On a
  // side of 19 the last letter is s, 18, so "tt" is off the board. Capitals continue after z,
  // which makes A 26.
  EXPECT_EQ(point_of("dp", 19, 19), (std::pair<std::uint32_t, std::uint32_t>{3, 15}));
  EXPECT_FALSE(point_of("tt", 19, 19));
  EXPECT_FALSE(point_of("d", 19, 19));
  EXPECT_EQ(point_of("Aa", 52, 52), (std::pair<std::uint32_t, std::uint32_t>{26, 0}));
}

// GoogleTest builds a new fixture for each test, so every one starts with this game and an empty
// history. The root is initialised from the game and must stay declared after it.
class NodePropsEdits : public ::testing::Test {
 protected:
  game::Game game = game_of("(;SZ[19]KM[6.5]PL[B];B[dd];W[pp])");
  game::History history;
  game::NodeKey root = game.root();

  std::expected<Applied, Refusal> edit(const PropEdit& e) {
    return apply_edit(game, history, root, e);
  }
};

TEST_F(NodePropsEdits, AChangeIsOneStepAndAnEqualOneNone) {
  // Setting the value already stored and removing a key the node lacks both succeed as "nothing".
  // Neither may add an undo step, or the user would have to undo edits with no visible effect.
  EXPECT_EQ(edit(PropEdit::set("PL", {"B"})), Applied::nothing);
  EXPECT_EQ(edit(PropEdit::remove("GC")), Applied::nothing);
  EXPECT_TRUE(history.undo_steps().empty());
  EXPECT_EQ(edit(PropEdit::set("KM", {"7"})), Applied::changed);
  EXPECT_EQ(history.undo_steps().size(), 1U);
  EXPECT_EQ(game.node(root).first_value("KM"), "7");
  EXPECT_EQ(edit(PropEdit::remove("KM")), Applied::changed);
  EXPECT_FALSE(game.node(root).has("KM"));
  EXPECT_EQ(history.undo_steps().size(), 2U);
  // A node gone from the game: nothing, silently.
  EXPECT_EQ(apply_edit(game, history, game::NodeKey{9999, 1}, PropEdit::set("C", {"x"})),
            Applied::nothing);
}

TEST_F(NodePropsEdits, ValuesTheBoardCannotHoldAreRefusedAndChangeNothing) {
  struct Case {
    const char* key;
    const char* value;
  };
  // The komi cases lie just outside 150 either way, or are not finite numbers. The sizes 1 and 26
  // lie just outside 2 to 25. For points, every part that names one is checked: "aa:zz" fails on
  // its second end alone, and "tt:x" on the point before the label.
  for (const auto& c : std::vector<Case>{{"KM", "nan"},
                                         {"KM", "1e400"},
                                         {"KM", "inf"},
                                         {"KM", "151"},
                                         {"KM", "-150.5"},
                                         {"KM", "seven"},
                                         {"V", "nan"},
                                         {"SZ", "0"},
                                         {"SZ", "19:0"},
                                         {"SZ", "26"},
                                         {"SZ", "1"},
                                         {"SZ", "x"},
                                         {"TR", "zz"},
                                         {"LB", "tt:x"},
                                         {"AR", "aa:zz"},
                                         {"SL", "aa:ZZ"}}) {
    SCOPED_TRACE(std::string(c.key) + "[" + c.value + "]");
    // This is a copy, not a reference, so it still holds the old properties when compared after
    // the edit.
    const auto before = game.node(root).properties;
    const auto r = edit(PropEdit::set(c.key, {c.value}));
    ASSERT_FALSE(r);
    // std::get throws if the refusal is of another kind, so this also checks that the value itself
    // was faulted. The error carries the key and the text as given.
    EXPECT_EQ(std::get<BadValue>(r.error()), (BadValue{c.key, c.value}));
    EXPECT_EQ(game.node(root).properties, before);
  }
  EXPECT_TRUE(history.undo_steps().empty());
  // Within the limits they go through.
  EXPECT_EQ(edit(PropEdit::set("KM", {"-150"})), Applied::changed);
  // The point ss is column 18 and row 18, the last one on this board, so it is the accepted
  // neighbour of the refused "tt".
  EXPECT_EQ(edit(PropEdit::set("LB", {"ss:x", "aa:y"})), Applied::changed);
  EXPECT_EQ(edit(PropEdit::set("KM", {""})), Applied::changed) << "an empty value is kept";
}

TEST_F(NodePropsEdits, ANewBoardSizeOnAGameWithMovesIsRefusedByTheGame) {
  // 13 is a valid size, so it passes the value check and is turned down by the game command
  // because moves exist. The error is therefore a CommandError and not a BadValue.
  const auto r = edit(PropEdit::set("SZ", {"13"}));
  ASSERT_FALSE(r);
  EXPECT_TRUE(std::holds_alternative<game::command_error::HasMoves>(
      std::get<game::CommandError>(r.error())));
  EXPECT_EQ(game.node(root).first_value("SZ"), "19");
  EXPECT_TRUE(history.undo_steps().empty());
}

TEST_F(NodePropsEdits, PendingEditsAreWhatTheBoxesHoldAndTheNodeDoesNot) {
  PropsPanelState state;
  state.node = root;
  // A buffer is found by key and value index. It holds the typed text and then the text the box
  // was loaded with. KM counts as an edit because its loaded 6.5 is still what the node stores; SZ
  // was loaded as 9 while the node holds 19, so its typed 13 is dropped instead of overwriting a
  // newer value.
  state.buffers[{"KM", 0}] = {"7.5", "6.5"};  // typed over the stored value
  state.buffers[{"PL", 0}] = {"W", "B"};      // typed
  state.buffers[{"C", 0}] = {"lost", "old"};  // the key is gone from the node
  state.buffers[{"SZ", 0}] = {"13", "9"};     // stale: the node holds 19
  state.buffers[{"GN", 0}] = {"Final", ""};   // a pending row's box
  state.buffers[{"HA", 0}] = {"", "0"};       // a pending row left empty
  // GN is pending in two entries but must give one edit. C has typed text too, but with neither a
  // stored value nor a pending row it gives none.
  state.entries[1].pending_key = "GN";
  state.entries[2].pending_key = "HA";
  state.entries[3].pending_key = "GN";
  // The stored rows' edits come first and the pending row's last. HA yields nothing, though its
  // empty text differs from the default "0".
  EXPECT_EQ(pending_edits(state, game),
            (std::vector<PropEdit>{PropEdit::set("KM", {"7.5"}), PropEdit::set("PL", {"W"}),
                                   PropEdit::set("GN", {"Final"})}));
  state.node = game::NodeKey{9999, 1};
  EXPECT_TRUE(pending_edits(state, game).empty());
}

TEST(NodePropsQueue, DedupeDropsEveryEarlierEditOfTheKey) {
  std::vector<PropEdit> q{PropEdit::set("TR", {"aa"}), PropEdit::set("C", {"x"}),
                          PropEdit::remove("TR")};
  // Both the set and the removal of TR go, whatever their place in the queue, and the edit of the
  // other key stays.
  dedupe(q, "TR");
  EXPECT_EQ(q, (std::vector<PropEdit>{PropEdit::set("C", {"x"})}));
}

// A comment and labels written by the panel, saved as a record and read back byte for byte.
TEST(NodePropsRoundTrip, ACommentAndLabelsComeBackByteExact) {
  auto game = game_of("(;SZ[19];B[dd])");
  game::History history;
  const auto node = game.node(game.root()).children[0];
  // The text itself is a]b\c:d. The bracket and the backslash must be escaped in the record, while
  // the colon is written as it is, so each of these could be damaged by a faulty round trip.
  const std::string comment = "a]b\\c:d";
  ASSERT_EQ(apply_edit(game, history, node, PropEdit::set("C", {comment})), Applied::changed);
  ASSERT_EQ(apply_edit(game, history, node, PropEdit::set("LB", {"dd:x:y", "pp:]"})),
            Applied::changed);
  const std::string text =
      sgf::to_string(review::document::to_writer_tree(game.extract_subtree(game.root())));
  EXPECT_NE(text.find("C[a\\]b\\\\c:d]"), std::string::npos) << text;
  EXPECT_NE(text.find("LB[dd:x:y][pp:\\]]"), std::string::npos) << text;
  auto back = game_of(text);
  const auto& read = back.node(back.node(back.root()).children[0]);
  EXPECT_EQ(read.first_value("C"), comment);
  ASSERT_NE(read.get("LB"), nullptr);
  EXPECT_EQ(std::vector<std::string>(read.get("LB")->begin(), read.get("LB")->end()),
            (std::vector<std::string>{"dd:x:y", "pp:]"}));
  // And the rows show them as stored.
  const auto rows = rows_from_node(read);
  // Only the first colon separates the point from its label: dd:x:y is the label "x:y" on dd,
  // which is why the value shows no problem.
  EXPECT_EQ(row_of(rows, "LB")->values[0].text, "dd:x:y");
  EXPECT_FALSE(row_of(rows, "LB")->values[0].problem);
}

}  // namespace
}  // namespace tavro::app::panels::node_props

namespace tavro::app::panels::node_props {
namespace {

// Lines from 0: the header fields on 1 to 4, the handicap line on 7, the moves on 8 and 9.
constexpr std::string_view GIB =
    "\\HS\n"
    "\\[GAMEBLACKNAME=kim (2D)\\]\n"
    "\\[GAMEWHITENAME=lee (3D)\\]\n"
    "\\[GAMEPLACE=Seoul\\]\n"
    "\\[GAMEINFOMAIN=GRLT:0,ZIPSU:35,GONGJE:65\\]\n"
    "\\HE\n"
    "\\GS\n"
    "INI 0 1 0 &4\n"
    "STO 0 2 1 15 3\n"
    "STO 0 3 2 3 15\n"
    "\\GE\n";

// Packs a row into one string for comparison: the key, "@" and the line, then ">" and the SGF
// property if it stands for one, as in "GAMEBLACKNAME@2>PB".
std::vector<std::string> keys_and_lines(const std::vector<SourceRow>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows)
    out.push_back(r.key + "@" + r.line + (r.sgf_id ? ">" + *r.sgf_id : ""));
  return out;
}

TEST(NodePropsSource, AMoveListsItsOwnFieldsFirstAndEveryNodeTheHeader) {
  auto opened = files::read_record(GIB, "game.gib");
  ASSERT_TRUE(opened);
  ASSERT_EQ(opened->source.format, sgf::RecordFormat::GIB);
  auto& game = opened->game;
  const auto line = game.main_line();
  // The root and the two moves, so line[1] and line[2] are the first and second move.
  ASSERT_EQ(line.size(), 3U);
  // A variation beside the second move: off the main line at the depth of a move with fields.
  const auto variation = game.add_child(line[1], 1, game::PropertyList{});
  const auto beside_first = game.add_child(line[0], 1, game::PropertyList{});
  // Rows show lines counted from 1. GAMEBLACKNAME is at index 1 of the record and appears as 2;
  // INI at index 7 appears as 8. GAMEPLACE and GAMEINFOMAIN have no SGF counterpart in their rows.
  const std::vector<std::string> header{"GAMEBLACKNAME@2>PB", "GAMEWHITENAME@3>PW", "GAMEPLACE@4",
                                        "GAMEINFOMAIN@5", "INI@8>HA"};
  const auto with = [&](std::string first) {
    std::vector<std::string> out{std::move(first)};
    out.insert(out.end(), header.begin(), header.end());
    return out;
  };
  struct Case {
    const char* what;
    game::NodeKey node;
    std::vector<std::string> rows;
  };
  // The variations lie at the same depths as the two moves, so a lookup by depth alone would
  // wrongly give them STO lines. Move fields belong to main-line nodes, and the variations get
  // just the header.
  for (const auto& c : std::vector<Case>{
           {"root", line[0], header},
           {"first move", line[1], with("STO@9")},
           {"second move", line[2], with("STO@10")},
           {"variation at depth 2", variation, header},
           {"variation at depth 1", beside_first, header},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(keys_and_lines(source_rows(opened->source, game, c.node)), c.rows);
  }
  // The move's own row comes first and keeps the whole STO line as its value; the header starts at
  // the next row.
  const auto first = source_rows(opened->source, game, line[1]);
  EXPECT_EQ(first.front().values, "STO 0 2 1 15 3");
  EXPECT_EQ(first[1].values, "kim (2D)");
  // An SGF record, or a node no longer in the game, lists nothing.
  EXPECT_TRUE(source_rows(files::SourceRecord{}, game, line[1]).empty());
  auto sgf = files::read_record("(;SZ[19];B[pd])", "a.sgf");
  ASSERT_TRUE(sgf);
  // An SGF record leaves the source format unset and the header empty, which is how it comes to
  // list no rows.
  EXPECT_FALSE(sgf->source.format);
  EXPECT_TRUE(sgf->source.header.empty());
  EXPECT_TRUE(source_rows(opened->source, game, game::NodeKey{}).empty());
}

TEST(NodePropsSource, SeveralValuesAreJoinedAndAMoveBeyondTheGroupsHasNone) {
  files::SourceRecord source;
  source.format = sgf::RecordFormat::UGF;
  source.header = {{"Title", {"a", "b"}, 0}};
  source.moves = {};  // a record whose moves carried no fields of their own
  auto opened = files::read_record("(;SZ[9];B[aa];W[bb])", "a.sgf");
  ASSERT_TRUE(opened);
  const auto line = opened->game.main_line();
  // line[2] is the second move, but the source has no move groups at all. The lookup must notice
  // that the index is past the end and fall back to the header row.
  const auto rows = source_rows(source, opened->game, line[2]);
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows[0].values, "a, b");
  EXPECT_EQ(rows[0].line, "1");
  EXPECT_FALSE(rows[0].sgf_id) << "Title stands for no SGF property";
  EXPECT_EQ(source_format_name(sgf::RecordFormat::NGF), "NGF");
}

}  // namespace
}  // namespace tavro::app::panels::node_props
