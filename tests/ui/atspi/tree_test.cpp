// The recorded tree as the accessibility bus reads it: roles, states, tables and their headers,
// keys that stay while their nodes do, text the bus can carry, and what a reader is told between
// two frames.
#include "ui/atspi/tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace tavro::ui::atspi {
namespace {
using toolkit::AccessNode;
using toolkit::make_node;
using toolkit::Role;

// Takes the node by value and returns the changed copy, so a call can wrap make_node in one
// expression. The parent is only an id: nothing here checks that such a node exists, which the
// test with parent 99 relies on.
AccessNode under(AccessNode n, toolkit::Id parent) {
  n.parent = parent;
  return n;
}

// A window with a button, a check box, a field and a candidates-like table.
Recorded window() {
  // The order of these nodes is part of the fixture. Tests reach into them by position: nodes[2]
  // is the check box, nodes[3] the Komi field, nodes[4] the first label, and the status line must
  // stay last because tests rename or drop it through back() and pop_back(). Put a new node in
  // front of these and those tests change the wrong one.
  Recorded r;
  r.title = "game.sgf - Tavro.AI";
  r.origin = {100, 50};
  r.nodes.push_back(make_node(1, Role::Window, "Tavro.AI", {}, {{0, 0}, {800, 600}}));
  r.nodes.push_back(under(make_node(2, Role::Button, "Pass", {}, {{10, 20}, {60, 40}}), 1));
  AccessNode check = make_node(3, Role::CheckBox, "Show the best move");
  check.checked = true;
  r.nodes.push_back(under(check, 1));
  r.nodes.push_back(under(make_node(4, Role::TextField, "Komi", "6.5"), 1));
  // Both labels carry id 0, so nothing but their place among the nodes and their names tells them
  // apart. They are here for the test that such nodes still get distinct, repeatable keys.
  r.nodes.push_back(under(make_node(0, Role::Label, "first label"), 1));
  r.nodes.push_back(under(make_node(0, Role::Label, "second label"), 1));
  r.nodes.push_back(make_node(10, Role::Grid, "Candidates"));
  // This row holds headings rather than labels, and that makes it the table's header: it is
  // reached through table.header and is not counted in table.rows.
  r.nodes.push_back(under(make_node(11, Role::Row, ""), 10));
  r.nodes.push_back(under(make_node(12, Role::Heading, "Move"), 11));
  r.nodes.push_back(under(make_node(13, Role::Heading, "Visits"), 11));
  for (toolkit::Id row = 0; row < 2; ++row) {
    // Gives rows 20 and 30 with cells 21, 22 and 31, 32. A test that takes the second row away
    // erases ids 30 to 32 together, so that no cell is left without its row.
    const toolkit::Id id = 20 + row * 10;
    r.nodes.push_back(under(make_node(id, Role::Row, row == 0 ? "D4" : "Q16"), 10));
    r.nodes.push_back(under(make_node(id + 1, Role::Label, row == 0 ? "D4" : "Q16"), id));
    r.nodes.push_back(under(make_node(id + 2, Role::Label, row == 0 ? "120" : "80"), id));
  }
  // A menu bar: buttons that open menus, one open with its rows.
  r.nodes.push_back(make_node(70, Role::Group, "Menu bar"));
  // Only 71 is expanded, and only it has a row beneath it. The closed 72 shows that a button can
  // have a popup without being in the expanded state.
  for (toolkit::Id m = 71; m <= 72; ++m) {
    AccessNode title = under(make_node(m, Role::Button, m == 71 ? "File" : "Edit"), 70);
    title.opens_list_popup = true;
    title.expanded = m == 71;
    r.nodes.push_back(title);
  }
  r.nodes.push_back(under(make_node(73, Role::MenuItem, "Open…", "Ctrl+O"), 71));
  // The status line is a live region by its role alone; live_polite is not set here, whereas the
  // notices built from groups in later tests do set it.
  AccessNode status = make_node(50, Role::Status, "Move 3: Black D4.");
  r.nodes.push_back(status);
  r.focused = 2;
  r.disabled = {4};
  return r;
}

TEST(AtspiTree, RolesStatesAndTables) {
  // The 7 is the window's id. The status bar of notifications takes its key from it, which is why
  // later tests ask for announcer_key(7).
  const Tree t = build(7, window());
  // One object a node, then the status bar of notifications: one with its label for the one
  // live region.
  ASSERT_EQ(t.objects.size(), window().nodes.size() + 3);
  struct Case {
    toolkit::Id id;
    std::uint32_t role;
  };
  // The role told depends on where a node stands as well as on its own role: heading 12 becomes a
  // column header inside the grid, and label 21 becomes a table cell because its row belongs to
  // the table.
  for (const Case& c :
       {Case{1, role::WINDOW}, Case{2, role::PUSH_BUTTON}, Case{3, role::CHECK_BOX},
        Case{4, role::ENTRY}, Case{10, role::TABLE}, Case{11, role::TABLE_ROW},
        Case{12, role::COLUMN_HEADER}, Case{21, role::TABLE_CELL}, Case{50, role::STATUS_BAR}}) {
    const Object* o = t.find(c.id);
    ASSERT_NE(o, nullptr) << c.id;
    EXPECT_EQ(o->role, c.role) << c.id;
  }
  const Object& button = *t.find(2);
  EXPECT_TRUE(button.has(state::FOCUSED));
  EXPECT_TRUE(button.has(state::FOCUSABLE));
  EXPECT_TRUE(button.has(state::ENABLED));
  EXPECT_TRUE(button.actionable());
  ASSERT_TRUE(t.focused);
  // t.focused holds an index into objects, not an id, hence the lookup before comparing. Parents,
  // children, top and header are indices in the same way.
  EXPECT_EQ(t.objects[*t.focused].id, 2U);
  EXPECT_TRUE(t.find(3)->has(state::CHECKABLE));
  EXPECT_TRUE(t.find(3)->has(state::CHECKED));
  // Id 4 is in the disabled set, which costs it ENABLED but leaves EDITABLE and its text. The name
  // comes from the node's name and the text from its value.
  const Object& field = *t.find(4);
  EXPECT_FALSE(field.has(state::ENABLED)) << "drawn disabled";
  EXPECT_TRUE(field.has(state::EDITABLE));
  EXPECT_EQ(field.text, "6.5");
  EXPECT_EQ(field.name, "Komi");
  EXPECT_FALSE(t.find(1)->actionable());

  // The table: two rows below a header row, two columns, each cell in its place.
  const Object& table = *t.find(10);
  EXPECT_EQ(table.rows.size(), 2U);
  EXPECT_EQ(table.columns, 2U);
  ASSERT_NE(table.header, NONE);
  EXPECT_EQ(t.objects[table.header].id, 11U);
  // Rows and columns count from 0 and leave the header out, so (1, 1) is the second candidate's
  // visits, node 32 with "80". Row 2 is past the end and gives no cell.
  const auto cell = t.cell(table, 1, 1);
  ASSERT_TRUE(cell);
  EXPECT_EQ(t.objects[*cell].name, "80");
  EXPECT_EQ(t.objects[*cell].row, 1);
  EXPECT_EQ(t.objects[*cell].column, 1);
  EXPECT_FALSE(t.cell(table, 2, 0));
  EXPECT_TRUE(t.find(30)->actionable()) << "a candidate's row is chosen as a click would";
  EXPECT_TRUE(t.find(50)->live);
  // The window's children: the nodes without a parent, in order, and the notifications' bar.
  ASSERT_EQ(t.top.size(), 5U);
  EXPECT_EQ(t.objects[t.top.back()].role, role::STATUS_BAR);
  EXPECT_TRUE(t.find(71)->has(state::EXPANDED));
  EXPECT_FALSE(t.find(72)->has(state::EXPANDED));
  EXPECT_TRUE(t.find(72)->has(state::HAS_POPUP));
  EXPECT_TRUE(t.find(72)->actionable());
  EXPECT_EQ(t.objects[t.top[1]].id, 10U);
}

TEST(AtspiTree, NodesWithoutAnIdKeepTheirKeysAndParentsThatLoopAreCut) {
  Recorded r = window();
  const Tree a = build(7, r);
  const Tree b = build(7, r);
  // Looks a label up by name, since nodes with id 0 can't be found by id. It gives 0 when no
  // object has the name, so the check against 0 must stand beside the comparison of the two trees:
  // two missing labels would compare equal.
  const auto label_key = [](const Tree& t, std::string_view name) {
    for (const Object& o : t.objects)
      if (o.name == name) return o.key;
    return std::uint64_t{0};
  };
  EXPECT_NE(label_key(a, "first label"), 0U);
  EXPECT_EQ(label_key(a, "first label"), label_key(b, "first label"));
  EXPECT_NE(label_key(a, "first label"), label_key(a, "second label"));

  // A node under its own child, and one under a node that is not there.
  Recorded loop;
  loop.nodes.push_back(under(make_node(1, Role::Group, "a"), 2));
  loop.nodes.push_back(under(make_node(2, Role::Group, "b"), 1));
  loop.nodes.push_back(under(make_node(3, Role::Button, "c"), 99));
  const Tree l = build(1, loop);
  // Nodes 1 and 2 name each other as parent, and neither they nor the orphan may be dropped: three
  // nodes give three objects. With no live region there are no notification objects to add to the
  // count.
  ASSERT_EQ(l.objects.size(), 3U);
  EXPECT_FALSE(l.top.empty());
  EXPECT_EQ(l.find(3)->parent, NONE);
}

TEST(AtspiTree, TextTheBusCanCarry) {
  struct Case {
    std::string in;
    std::string out;
  };
  // A lone \xE9 or \xFF is not valid UTF-8, and each such byte becomes one U+FFFD, the bytes EF BF
  // BD. A NUL is dropped rather than replaced; that case gives its length, 3, because a string
  // made from the bare literal would end at the NUL.
  for (const Case& c :
       {Case{"Black D4", "Black D4"}, Case{"caf\xE9 au lait", "caf\xEF\xBF\xBD au lait"},
        Case{std::string("a\0b", 3), "ab"}, Case{"\xFF", "\xEF\xBF\xBD"}, Case{"", ""}}) {
    EXPECT_EQ(bus_text(c.in), c.out) << c.in;
  }
  // A name of 100,000 characters is cut at a character's start.
  std::string long_name;
  // Each round adds one character of two bytes, 100,000 bytes in all. An even length after the cut
  // therefore means that no character was split.
  for (int i = 0; i < 50000; ++i) long_name += "\xC3\xA9";
  const std::string cut = bus_text(long_name);
  EXPECT_LE(cut.size(), MAX_TEXT);
  EXPECT_EQ(cut.size() % 2, 0U);
  // With a limit of 8 bytes, the "a" and three characters take 1 + 3 * 2 = 7. The eighth byte
  // would be half of the next character, so the text ends at 7.
  const std::string odd = bus_text("a" + long_name, 8);
  EXPECT_EQ(odd, "a\xC3\xA9\xC3\xA9\xC3\xA9");
}

TEST(AtspiTree, WhatAReaderIsToldBetweenTwoFrames) {
  const Recorded r = window();
  const Tree before = build(7, r);
  EXPECT_TRUE(changes(&before, build(7, r)).empty()) << "nothing changed, nothing told";
  EXPECT_TRUE(same(r, window()));

  // The focus moves, the status line changes, a row goes and a notice comes.
  Recorded next = window();
  next.focused = 3;
  // Must come before the notice is appended, while the status line is still the last node.
  next.nodes.back().name = "Move 4: White Q16.";
  std::erase_if(next.nodes, [](const AccessNode& n) { return n.id >= 30 && n.id <= 32; });
  AccessNode notice = make_node(60, Role::Group, "Saved.");
  // A group is no live region by itself; this flag makes it one. Being new, the notice is told
  // both as a child added and as a name changed, so its words are heard.
  notice.live_polite = true;
  next.nodes.push_back(notice);
  EXPECT_FALSE(same(r, next));
  const auto told = changes(&before, build(7, next));
  using Kind = Change::Kind;
  // Looks under both keys because a ChildAdded or ChildRemoved carries the parent in key and the
  // node that came or went in child_key. An empty text matches any text.
  auto has = [&](Kind kind, toolkit::Id key, std::string_view text = {}) {
    return std::any_of(told.begin(), told.end(), [&](const Change& c) {
      return c.kind == kind && (c.key == key || c.child_key == key) &&
             (text.empty() || c.text == text);
    });
  };
  // Ids serve directly as keys here: an object made from a node with an id is found under that id.
  EXPECT_TRUE(has(Kind::Unfocused, 2));
  EXPECT_TRUE(has(Kind::Focus, 3));
  EXPECT_TRUE(has(Kind::NameChanged, 50, "Move 4: White Q16."));
  EXPECT_TRUE(has(Kind::NameChanged, 60, "Saved."));
  EXPECT_TRUE(has(Kind::ChildRemoved, 30));
  EXPECT_TRUE(has(Kind::ChildAdded, 60));
  ASSERT_FALSE(told.empty());
  // The focus is told after the rest, and only then what the live regions say.
  const auto focus =
      std::find_if(told.begin(), told.end(), [](const Change& c) { return c.kind == Kind::Focus; });
  ASSERT_NE(focus, told.end());
  EXPECT_TRUE(
      std::all_of(told.begin(), focus, [](const Change& c) { return c.kind != Kind::Announced; }));
  EXPECT_TRUE(std::all_of(focus + 1, told.end(),
                          [](const Change& c) { return c.kind == Kind::Announced; }));
  // Counts Focus, then Announced for the status line and for the notice. Unfocused belongs to the
  // part before the focus.
  EXPECT_EQ(told.end() - focus, 3) << "the focus, then the two live regions";

  // A check box ticked off.
  Recorded unticked = window();
  unticked.nodes[2].checked = false;
  const auto ticked = changes(&before, build(7, unticked));
  ASSERT_EQ(ticked.size(), 1U);
  EXPECT_EQ(ticked[0].kind, Kind::StateChanged);
  EXPECT_EQ(ticked[0].state, state::CHECKED);
  EXPECT_FALSE(ticked[0].on);

  // A tree rebuilt whole says so a bounded number of times.
  Recorded many;
  for (toolkit::Id i = 1; i <= 1000; ++i) many.nodes.push_back(make_node(i, Role::Label, "x"));
  Recorded others;
  for (toolkit::Id i = 1001; i <= 2000; ++i) others.nodes.push_back(make_node(i, Role::Label, "y"));
  const Tree m = build(7, many);
  // A thousand nodes go and a thousand others come, far more than the limit of 256 given as the
  // third argument, which bounds the whole list.
  EXPECT_LE(changes(&m, build(7, others), 256).size(), 256U);
}

TEST(AtspiTree, LiveRegionsSpeakThroughNotificationsInAStatusBar) {
  const Tree t = build(7, window());
  const Object& bar = t.objects[t.top.back()];
  EXPECT_EQ(bar.key, announcer_key(7));
  EXPECT_EQ(bar.role, role::STATUS_BAR);
  EXPECT_EQ(bar.bounds.max.x - bar.bounds.min.x, 0.0F) << "it takes no room";
  EXPECT_EQ(bar.bounds.max.y - bar.bounds.min.y, 0.0F);
  ASSERT_EQ(bar.children.size(), 1U);
  const Object& notice = t.objects[bar.children[0]];
  EXPECT_EQ(notice.role, role::NOTIFICATION);
  // The notification and its label have keys derived from the region's id, 50. They stay the same
  // from frame to frame while the region does, so new words are not told as one notification going
  // and another coming.
  EXPECT_EQ(notice.key, notification_key(50));
  EXPECT_TRUE(notice.name.empty()) << "its label says the words, once";
  EXPECT_TRUE(notice.has(state::SHOWING));
  // announces leads from the notification back to the region it speaks for, again as an index into
  // objects.
  EXPECT_EQ(t.objects[notice.announces].id, 50U);
  ASSERT_EQ(notice.children.size(), 1U);
  const Object& words = t.objects[notice.children[0]];
  EXPECT_EQ(words.role, role::LABEL);
  EXPECT_EQ(words.key, notification_label_key(50));
  EXPECT_EQ(words.name, "Move 3: Black D4.");
  EXPECT_TRUE(words.has_text());
  EXPECT_EQ(words.parent, bar.children[0]);
  EXPECT_EQ(t.find(bar.key), &bar);
  EXPECT_EQ(t.find(notice.key), &notice);
  EXPECT_EQ(t.find(words.key), &words);
  // A window that appears says what its live regions say, and nothing else.
  const auto first = changes(nullptr, t);
  ASSERT_EQ(first.size(), 1U);
  EXPECT_EQ(first[0].kind, Change::Kind::Announced);
  EXPECT_EQ(first[0].key, notification_key(50));
  EXPECT_EQ(first[0].text, "Move 3: Black D4.");
  // A window without a live region has no such bar.
  Recorded plain = window();
  // Drops the status line, the only live region. The bar goes with it, leaving nodes 1, 10 and 70
  // at the top.
  plain.nodes.pop_back();
  const Tree p = build(7, plain);
  EXPECT_TRUE(changes(nullptr, p).empty());
  EXPECT_EQ(p.top.size(), 3U);
  EXPECT_EQ(p.find(announcer_key(7)), nullptr);

  using Kind = Change::Kind;
  auto live = [](toolkit::Id id, std::string name) {
    AccessNode n = make_node(id, Role::Group, std::move(name), {}, {{500, 500}, {700, 540}});
    n.live_polite = true;
    return n;
  };
  // Each case changes a fresh copy of the base window. What is said is listed by the
  // notification's key, not by the region's own id.
  struct Case {
    const char* what;
    std::function<void(Recorded&)> change;
    std::vector<std::pair<std::uint64_t, std::string>> said;
    std::vector<std::uint64_t> came, went;  // notifications added to and taken from the bar
  };
  const std::vector<Case> cases{
      {"nothing", [](Recorded&) {}, {}, {}, {}},
      {"the status line's words",
       [](Recorded& r) { r.nodes[r.nodes.size() - 2].name = "Move 4: White Q16."; },
       {{notification_key(50), "Move 4: White Q16."}},
       {},
       {}},
      {"a label that is no live region",
       [](Recorded& r) { r.nodes[4].name = "other"; },
       {},
       {},
       {}},
      {"the status line's place alone",
       [](Recorded& r) {
         r.nodes[r.nodes.size() - 2].bounds = {{0, 580}, {800, 600}};
       },
       {},
       {},
       {}},
      {"the focus alone", [](Recorded& r) { r.focused = 3; }, {}, {}, {}},
      {"a notice comes",
       [&](Recorded& r) { r.nodes.push_back(live(61, "Analysis finished.")); },
       {{notification_key(61), "Analysis finished."}},
       {notification_key(61)},
       {}},
      {"a notice without words", [&](Recorded& r) { r.nodes.push_back(live(61, "")); }, {}, {}, {}},
      {"a notice goes", [](Recorded& r) { r.nodes.pop_back(); }, {}, {}, {notification_key(60)}},
      {"a notice comes as another goes",
       [&](Recorded& r) { r.nodes.back() = live(61, "Analysis finished."); },
       {{notification_key(61), "Analysis finished."}},
       {notification_key(61)},
       {notification_key(60)}},
  };
  // The status line and a notice.
  auto base = [&] {
    Recorded r = window();
    // The notice goes last, which puts the status line at size() - 2. The cases count on both
    // places.
    r.nodes.push_back(live(60, "Saved."));
    return r;
  };
  const Tree before = build(7, base());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Recorded r = base();
    c.change(r);
    const auto told = changes(&before, build(7, r));
    std::vector<std::pair<std::uint64_t, std::string>> said;
    std::vector<std::uint64_t> came, went;
    for (const Change& ch : told) {
      if (ch.kind == Kind::Announced) said.emplace_back(ch.key, ch.text);
      // The filter on the bar's key matters: a notice's own node is also told as a child added or
      // removed, but under another parent.
      if (ch.kind == Kind::ChildAdded && ch.key == announcer_key(7)) came.push_back(ch.child_key);
      if (ch.kind == Kind::ChildRemoved && ch.key == announcer_key(7)) went.push_back(ch.child_key);
    }
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(came, c.came);
    EXPECT_EQ(went, c.went);
  }
}

TEST(AtspiTree, LiveRegionsThatChangeByThemselvesSpeakAtMostEveryFewSeconds) {
  using Clock = Pacer::Clock;
  using std::chrono::milliseconds;
  // An hour past the clock's epoch, because the epoch itself, a default time_point, stands for
  // "the user never acted". Starting at zero would make input at 0 ms look like no input.
  const Clock::time_point t0 = Clock::time_point{} + std::chrono::hours(1);
  const Clock::time_point never{};
  auto at = [&](int ms) { return t0 + milliseconds(ms); };
  const auto hold = static_cast<int>(std::chrono::duration_cast<milliseconds>(Pacer::HOLD).count());
  // One call to the pacer, in milliseconds from t0. Input lets words through early only if it is
  // recent and later than the last words shown: after a key at 300 and words at 500, words at 700
  // are held, as that key has been used up.
  struct Offer {
    int ms;      // when the words changed
    int input;   // when the user last acted (-1: never)
    bool shown;  // shown at once
  };
  struct Case {
    const char* what;
    std::vector<Offer> offers;
    std::vector<int> due;  // when held words are shown, checked 1 ms before and at the time
  };
  const std::vector<Case> cases{
      {"the first words", {{0, -1, true}}, {}},
      {"words again soon, by themselves", {{0, -1, true}, {500, -1, false}}, {hold}},
      {"words again soon after a key", {{0, -1, true}, {500, 300, true}}, {}},
      {"a key, then the words twice",
       {{0, -1, true}, {500, 300, true}, {700, 300, false}},
       {500 + hold}},
      {"a key before the words last spoke",
       {{0, -1, true}, {500, -1, false}, {800, 0, false}},
       {hold}},
      {"a key long before", {{0, -1, true}, {1500, 100, false}}, {hold}},
      {"words again after a while", {{0, -1, true}, {hold, -1, true}}, {}},
      {"many changes, one held",
       {{0, -1, true}, {300, -1, false}, {600, -1, false}, {900, -1, false}},
       {hold}},
      {"a key while words are held clears them",
       {{0, -1, true}, {300, -1, false}, {1000, 900, true}},
       {}},
      {"held, shown, then held again",
       {{0, -1, true}, {300, -1, false}, {hold + 100, -1, false}},
       {2 * hold}},
  };
  // Held words fall due one HOLD after the last words shown, however often they change meanwhile:
  // shown at 0 and changed at 300, 600 and 900, they are due once, at hold. Words offered exactly
  // at hold are shown at once.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pacer p;
    for (const Offer& o : c.offers) {
      // What is due is taken as time goes by, as the bridge's thread does.
      if (const auto next = p.next(); next && *next <= at(o.ms)) {
        EXPECT_EQ(p.due(*next).size(), 1U);
      }
      EXPECT_EQ(p.offer(5, at(o.ms), o.input < 0 ? never : at(o.input)), o.shown) << o.ms;
    }
    for (const int ms : c.due) {
      ASSERT_TRUE(p.next());
      EXPECT_EQ(*p.next(), at(ms));
      // Asking too early gives nothing and must not use up what is held, since the next line asks
      // for it again.
      EXPECT_TRUE(p.due(at(ms - 1)).empty());
      EXPECT_EQ(p.due(at(ms)), std::vector<std::uint64_t>{5});
    }
    // Also covers the cases with no due times: words shown at once after a key must clear those
    // still held, or stale words would be spoken later.
    EXPECT_FALSE(p.next()) << "nothing more is held";
  }
  // Two regions keep their own time.
  Pacer p;
  EXPECT_TRUE(p.offer(1, at(0), never));
  EXPECT_TRUE(p.offer(2, at(100), never));
  EXPECT_FALSE(p.offer(1, at(200), never));
  EXPECT_FALSE(p.offer(2, at(300), never));
  // Region 1 spoke at 0 and region 2 at 100, so at hold only the first is due; the second follows
  // 100 ms later.
  EXPECT_EQ(p.due(at(hold)), std::vector<std::uint64_t>{1});
  EXPECT_EQ(p.due(at(hold + 100)), std::vector<std::uint64_t>{2});
  // A region quiet for long enough speaks at once again.
  EXPECT_TRUE(p.due(at(4 * hold)).empty());
  EXPECT_TRUE(p.offer(1, at(4 * hold + 10), never));
}

TEST(AtspiTree, AFieldsTextCaretAndSelectionAsTheyChange) {
  using Kind = Change::Kind;
  // The state of the field after one step. What is told is measured against the step before, so
  // the steps form a chain, and moving or removing one changes what the next must tell.
  struct Step {
    const char* name;
    std::string value;
    std::optional<std::uint32_t> caret;
    std::uint32_t selection_start, selection_end;
    // What the reader is told: kind, character offset, text (insert or delete).
    std::vector<std::tuple<Kind, std::size_t, std::string, bool>> told;
  };
  const auto field = [](const Step& s) {
    Recorded r = window();
    r.nodes[3].value = s.value;  // the Komi field
    r.nodes[3].caret = s.caret;
    r.nodes[3].selection_start = s.selection_start;
    r.nodes[3].selection_end = s.selection_end;
    // The focus has to be on the field, as its text changes are told only while it has the focus.
    r.focused = 4;
    return r;
  };
  // A change of text is told as what lies between the common start and the common end. From "6.5"
  // to "6.75" that is "7" put in at 2; from "6.75" to "6.0" it is "75" deleted at 2, then "0" put
  // in there. An empty selection that merely moves with the caret is not told as a selection
  // change.
  const Step steps[] = {
      {"typing starts: the caret comes to the end",
       "6.5",
       3,
       3,
       3,
       {{Kind::TextCaretMoved, 3, "", false}}},
      {"one character typed",
       "6.75",
       4,
       4,
       4,
       {{Kind::TextChanged, 2, "7", true}, {Kind::TextCaretMoved, 4, "", false}}},
      {"the caret moves left", "6.75", 2, 2, 2, {{Kind::TextCaretMoved, 2, "", false}}},
      {"two characters selected",
       "6.75",
       4,
       2,
       4,
       {{Kind::TextCaretMoved, 4, "", false}, {Kind::TextSelectionChanged, 0, "", false}}},
      {"the selection typed over",
       "6.0",
       3,
       3,
       3,
       {{Kind::TextChanged, 2, "75", false},
        {Kind::TextChanged, 2, "0", true},
        {Kind::TextCaretMoved, 3, "", false},
        {Kind::TextSelectionChanged, 0, "", false}}},
      // Offsets count characters, not bytes.
      {"characters of three bytes",
       "碁石",
       2,
       2,
       2,
       {{Kind::TextChanged, 0, "6.0", false},
        {Kind::TextChanged, 0, "碁石", true},
        {Kind::TextCaretMoved, 2, "", false}}},
      {"one put between them", "碁盤石", 2, 2, 2, {{Kind::TextChanged, 1, "盤", true}}},
      {"nothing changes", "碁盤石", 2, 2, 2, {}},
      // A caret past the end (a text the bus cut) stands at the end.
      {"a caret past the end", "碁盤石", 40, 2, 2, {{Kind::TextCaretMoved, 3, "", false}}},
  };
  // Begins with no caret at all, so the first step tells the caret's arrival though the text is
  // the same.
  Tree last = build(7, field({"", "6.5", std::nullopt, 0, 0, {}}));
  for (const Step& s : steps) {
    const Tree now = build(7, field(s));
    std::vector<std::tuple<Kind, std::size_t, std::string, bool>> told;
    for (const Change& c : changes(&last, now)) {
      // Keeps only the text events and blanks the fields that a kind is not checked on, so that
      // they compare equal to the tuples in the table.
      if (c.kind == Kind::TextChanged)
        told.emplace_back(c.kind, c.index, c.text, c.on);
      else if (c.kind == Kind::TextCaretMoved)
        told.emplace_back(c.kind, c.index, "", false);
      else if (c.kind == Kind::TextSelectionChanged)
        told.emplace_back(c.kind, 0, "", false);
    }
    EXPECT_EQ(told, s.told) << s.name;
    const Object* o = now.find(4);
    ASSERT_NE(o, nullptr);
    EXPECT_LE(o->selection_start, o->selection_end) << s.name;
    last = now;
  }
  // A field that changes without the focus (the move number as the game is stepped) tells
  // nothing of its text.
  Recorded a = window();
  Recorded b = window();
  b.nodes[3].value = "7.5";
  const Tree unfocused = build(7, a);
  // The focus is on button 2 in both trees, so the move from "6.5" to "7.5" must give no
  // TextChanged. Other kinds of change are not checked.
  for (const Change& c : changes(&unfocused, build(7, b))) EXPECT_NE(c.kind, Kind::TextChanged);
}

}  // namespace
}  // namespace tavro::ui::atspi
