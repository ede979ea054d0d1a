/*
 * Turns what one window's pass recorded into a tree of objects, and two such trees into the list
 * of events a reader is told. build() lays the nodes out in the recorded order, links them to
 * their parents, gives each a key, then fills in roles, states and table places, and last appends
 * the notifications that speak for the live regions. changes() matches the objects of two trees by
 * key alone, so an object must get the same key from one tree to the next for its events to make
 * sense. Pacer stands apart from the trees and keeps only times: it decides when a notification's
 * new words are spoken.
 */
#include "ui/atspi/tree.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "base/utf8.h"

namespace tavro::ui::atspi {
namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// The characters (code points) of well-formed UTF-8.
std::size_t characters(std::string_view s) {
  // Each character has exactly one byte that is not a continuation byte, so counting those counts
  // characters: "é" is the bytes C3 A9 and counts as 1. Ill-formed text would be miscounted, which
  // is why callers pass text that went through bus_text().
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return !continuation(c); }));
}

// What a reader is told of a field between two trees: the text deleted and inserted where the
// two differ, then the caret and the selection.
void text_changes(const Object& was, const Object& now, std::vector<Change>& out) {
  using Kind = Change::Kind;
  const std::string& a = was.text;
  const std::string& b = now.text;
  if (a != b) {
    // The common start and end, each ending on a character's edge.
    std::size_t p = 0;
    while (p < a.size() && p < b.size() && a[p] == b[p]) ++p;
    // Two characters can share their first bytes: from "é" (C3 A9) to "è" (C3 A8) the common start
    // is 1 byte, inside the character. Stepping back to 0 reports the whole "é" deleted and the
    // whole "è" inserted, not a stray byte of each.
    while (p > 0 && ((p < a.size() && continuation(a[p])) || (p < b.size() && continuation(b[p]))))
      --p;
    // The common end may use only bytes that the common start left over, or the two would overlap.
    // From "aa" to "aaa" the start takes 2 bytes, nothing of the old text is left, so the end is 0
    // and one "a" is inserted at 2. An end that begins inside a character is shortened in the same
    // way; looking at the old text is enough, since the bytes of the end are equal in both.
    std::size_t s = 0;
    while (s < a.size() - p && s < b.size() - p && a[a.size() - 1 - s] == b[b.size() - 1 - s]) ++s;
    while (s > 0 && continuation(a[a.size() - s])) --s;
    // Byte positions become character positions here, as the bus counts text in characters. The
    // start is common to both texts, so one offset serves the deletion and the insertion.
    const auto offset = characters(std::string_view(a).substr(0, p));
    const std::string deleted = a.substr(p, a.size() - s - p);
    const std::string inserted = b.substr(p, b.size() - s - p);
    // The deletion goes out before the insertion: a replaced word is first taken away at the
    // offset, then the new one is put in at the same place.
    if (!deleted.empty())
      out.push_back({.kind = Kind::TextChanged,
                     .key = now.key,
                     .child_key = 0,
                     .index = offset,
                     .state = 0,
                     .on = false,
                     .text = deleted});
    if (!inserted.empty())
      out.push_back({.kind = Kind::TextChanged,
                     .key = now.key,
                     .child_key = 0,
                     .index = offset,
                     .state = 0,
                     .on = true,
                     .text = inserted});
  }
  if (was.caret != now.caret)
    out.push_back({.kind = Kind::TextCaretMoved,
                   .key = now.key,
                   .child_key = 0,
                   .index = now.caret,
                   .state = 0,
                   .on = false,
                   .text = {}});
  // Two empty selections are the same none, wherever they stood.
  const bool selected =
      was.selection_end > was.selection_start || now.selection_end > now.selection_start;
  // A selection that collapses is still reported, because one of the two was not empty; a caret
  // that merely moves with an empty selection is not.
  if (selected &&
      (was.selection_start != now.selection_start || was.selection_end != now.selection_end))
    out.push_back({.kind = Kind::TextSelectionChanged,
                   .key = now.key,
                   .child_key = 0,
                   .index = 0,
                   .state = 0,
                   .on = false,
                   .text = {}});
}

using toolkit::AccessNode;
using toolkit::Role;

// Compares what a reader can be told of a node, field by field. A field left out here can change
// without same() seeing a difference, so one added to the recorded node and used by build()
// belongs here too.
bool same_node(const AccessNode& a, const AccessNode& b) {
  return a.id == b.id && a.role == b.role && a.parent == b.parent && a.name == b.name &&
         a.value == b.value && a.description == b.description && a.bounds.min.x == b.bounds.min.x &&
         a.bounds.min.y == b.bounds.min.y && a.bounds.max.x == b.bounds.max.x &&
         a.bounds.max.y == b.bounds.max.y && a.expanded == b.expanded && a.checked == b.checked &&
         a.live_polite == b.live_polite && a.opens_list_popup == b.opens_list_popup &&
         a.row_count == b.row_count && a.column_count == b.column_count &&
         a.row_index == b.row_index && a.column_index == b.column_index && a.caret == b.caret &&
         a.selection_start == b.selection_start && a.selection_end == b.selection_end;
}

// A key for a node recorded without an id: its parent's key and its place among its parent's
// nodes without one.
std::uint64_t anonymous_key(std::uint64_t parent, std::uint64_t ordinal) {
  // The key depends on nothing but the parent's key and the ordinal, so a node that keeps its
  // place gets the same key in the next tree. The shifts and the multiplication spread
  // neighbouring ordinals over all 64 bits, to keep such keys apart from each other and from the
  // ids used as keys.
  std::uint64_t h = parent ^ (0x9E3779B97F4A7C15ULL + (ordinal << 6) + (ordinal >> 2));
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  // Key 0 means the window in a Change and "no focus" in changes(), so no object may have it.
  return h == 0 ? 1 : h;
}

// The same recorded role reads differently inside a table: a label in a grid's row is a cell and a
// heading there is a column header. build() may still replace the result with a menu bar or a
// menu.
std::uint32_t bus_role(Role kind, bool in_table_row) {
  switch (kind) {
    case Role::Window:
      return role::WINDOW;
    case Role::Group:
      return role::PANEL;
    case Role::Button:
      return role::PUSH_BUTTON;
    case Role::CheckBox:
      return role::CHECK_BOX;
    case Role::ComboBox:
      return role::COMBO_BOX;
    case Role::TextField:
      return role::ENTRY;
    case Role::Label:
      return in_table_row ? role::TABLE_CELL : role::LABEL;
    case Role::Heading:
      return in_table_row ? role::COLUMN_HEADER : role::HEADING;
    case Role::Grid:
      return role::TABLE;
    case Role::Row:
      return role::TABLE_ROW;
    case Role::Image:
      return role::IMAGE;
    case Role::MenuItem:
      return role::MENU_ITEM;
    case Role::Cell:
      return role::TABLE_CELL;
    case Role::Status:
      return role::STATUS_BAR;
  }
  return role::PANEL;
}

// The shift is done in 64 bits because state numbers go past 31: CHECKABLE is 41 and HAS_POPUP is
// 42.
std::uint64_t bit(std::uint32_t s) { return std::uint64_t{1} << s; }

// Tells by role alone; build() also asks for an id, since focus is recorded by id and a node
// without one could not receive it.
bool focusable(Role kind) {
  switch (kind) {
    case Role::Button:
    case Role::CheckBox:
    case Role::ComboBox:
    case Role::TextField:
    case Role::MenuItem:
    case Role::Row:
    case Role::Cell:
      return true;
    default:
      return false;
  }
}

// The status bar after the window's other children, with a notification for each of the first
// `count` objects that is a live region with words, and in each a label with those words.
void add_announcer(Tree& tree, std::size_t count) {
  std::vector<std::size_t> live;
  for (std::size_t i = 0; i < count; ++i) {
    const Object& o = tree.objects[i];
    if (o.live && !o.name.empty()) live.push_back(i);
  }
  if (live.empty()) return;
  // Exactly the room needed: one status bar, and a notification and a label for each region. With
  // it no push_back below moves the objects, so the references held across add(), such as the
  // children list that receives the label's index, stay valid. Whatever is added per region must
  // be counted here.
  tree.objects.reserve(tree.objects.size() + 1 + 2 * live.size());
  const std::uint64_t shown =
      bit(state::VISIBLE) | bit(state::SHOWING) | bit(state::ENABLED) | bit(state::SENSITIVE);
  auto add = [&](Object o) {
    tree.objects.push_back(std::move(o));
    const std::size_t at = tree.objects.size() - 1;
    tree.by_key.emplace(tree.objects[at].key, at);
    return at;
  };
  Object status;
  status.key = announcer_key(tree.window);
  status.role = role::STATUS_BAR;
  status.states = shown;
  status.index_in_parent = tree.top.size();
  const std::size_t bar = add(std::move(status));
  tree.top.push_back(bar);
  for (const std::size_t i : live) {
    const Object& region = tree.objects[i];
    Object n;
    // Derived from the region's key, so the notification stays the same object while its words
    // change, and changes() can name it without searching the tree.
    n.key = notification_key(region.key);
    n.role = role::NOTIFICATION;
    n.bounds = region.bounds;
    n.states = shown;
    n.parent = bar;
    n.index_in_parent = tree.objects[bar].children.size();
    // Lets changes() find the region's words when a window appears and there is no earlier tree to
    // compare with.
    n.announces = i;
    Object words;
    words.key = notification_label_key(region.key);
    words.kind = Role::Label;
    words.role = role::LABEL;
    words.name = region.name;
    words.text = region.name;
    words.bounds = region.bounds;
    words.states = shown;
    const std::size_t at = add(std::move(n));
    tree.objects[bar].children.push_back(at);
    words.parent = at;
    tree.objects[at].children.push_back(add(std::move(words)));
  }
  // The bar takes no room: what lies under a point is what is drawn there, not the words said of
  // it (a reader's mouse review, a magnifier), and a point at its first region's corner keeps
  // within the window's rectangle.
  const toolkit::Vec2 corner = tree.objects[live.front()].bounds.min;
  tree.objects[bar].bounds = {corner, corner};
}

}  // namespace

std::uint64_t notification_key(std::uint64_t key) {
  // The ordinal lies far beyond any real count of siblings, so it does not coincide with the
  // ordinal of a child without an id under the same parent.
  return anonymous_key(key, 0x6E6F74696365ULL);  // "notice"
}
std::uint64_t notification_label_key(std::uint64_t key) {
  return anonymous_key(notification_key(key), 0);
}
std::uint64_t announcer_key(toolkit::Id window) {
  return anonymous_key(window, 0x616E6E6F756E6365ULL);  // "announce"
}

// Text that is already good takes the short way and is copied only as far as needed. Otherwise it
// is repaired whole and cut afterwards, since a replaced byte grows to the three bytes of U+FFFD
// and the length is known only then.
std::string bus_text(std::string_view text, std::size_t limit) {
  std::string out;
  if (base::text::is_valid_utf8(text) && text.find('\0') == std::string_view::npos) {
    // One byte more than the limit is taken, both to show that the text was too long and to see
    // whether the cut falls inside a character. With a limit of 4, "abcé" is 5 bytes; the byte at
    // 4 continues the "é", so the cut moves back to 3 and "abc" remains.
    out.assign(text.substr(0, std::min(limit + 1, text.size())));
  } else {
    out = base::text::replace_invalid_utf8(text);
    std::erase(out, '\0');
  }
  if (out.size() > limit) {
    std::size_t cut = limit;
    while (cut > 0 && base::text::is_continuation_byte(out[cut])) --cut;
    out.resize(cut);
  }
  return out;
}

// The time of the last input is left out on purpose: it changes nothing a reader sees. Nodes and
// disabled widgets are compared in order, and the sizes must be compared before std::equal, which
// takes the second list's length on trust.
bool same(const Recorded& a, const Recorded& b) {
  return a.title == b.title && a.origin.x == b.origin.x && a.origin.y == b.origin.y &&
         a.focused == b.focused && a.disabled == b.disabled && a.nodes.size() == b.nodes.size() &&
         std::equal(a.nodes.begin(), a.nodes.end(), b.nodes.begin(), same_node);
}

bool Object::actionable() const {
  switch (kind) {
    case Role::Button:
    case Role::CheckBox:
    case Role::ComboBox:
    case Role::MenuItem:
    case Role::Cell:
      return id != 0;
    // A row acts only once build() has tied it to a table; a row that stands elsewhere is plain
    // structure.
    case Role::Row:
      return id != 0 && table != NONE;
    default:
      return false;
  }
}

bool Object::has_text() const {
  return kind == Role::TextField || kind == Role::ComboBox || kind == Role::Label ||
         kind == Role::Status || kind == Role::Heading;
}

const Object* Tree::find(std::uint64_t key) const {
  const auto at = index_of(key);
  return at ? &objects[*at] : nullptr;
}

std::optional<std::size_t> Tree::index_of(std::uint64_t key) const {
  const auto it = by_key.find(key);
  if (it == by_key.end()) return std::nullopt;
  return it->second;
}

// Finds a cell by its position in the tree: rows holds no header row, so row 0 is the first row
// after it, and the column is the place among the row's children. Positions outside the table give
// nullopt.
std::optional<std::size_t> Tree::cell(const Object& table, std::size_t row,
                                      std::size_t column) const {
  if (row >= table.rows.size()) return std::nullopt;
  const Object& r = objects[table.rows[row]];
  if (r.kind != Role::Row) return std::nullopt;
  if (column >= r.children.size()) return std::nullopt;
  return r.children[column];
}

Tree build(toolkit::Id window, const Recorded& recorded) {
  Tree tree;
  tree.window = window;
  tree.title = bus_text(recorded.title);
  tree.origin = recorded.origin;
  const auto& nodes = recorded.nodes;
  // Object i is made from node i, and the loops below index both lists with the same number.
  // Objects without a node may therefore be added only after the last of these loops.
  tree.objects.resize(nodes.size());
  tree.by_key.reserve(nodes.size() * 2);
  // Nodes by id, for their parents.
  std::unordered_map<toolkit::Id, std::size_t> by_id;
  by_id.reserve(nodes.size() * 2);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // emplace keeps the first of two nodes with the same id, so children attach to that one;
    // by_key below does the same for find().
    if (nodes[i].id != 0) by_id.emplace(nodes[i].id, i);
  }
  const std::unordered_set<toolkit::Id> disabled(recorded.disabled.begin(),
                                                 recorded.disabled.end());
  // Parents first come first in the recording only mostly: keys of nodes without an id are made
  // once their parents' are known, so in two sweeps.
  std::unordered_map<std::size_t, std::uint64_t> anonymous_count;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const AccessNode& n = nodes[i];
    Object& o = tree.objects[i];
    o.id = n.id;
    o.kind = n.role;
    if (n.parent != 0) {
      const auto p = by_id.find(n.parent);
      // A parent id that was not recorded, or a node named as its own parent, leaves NONE, and the
      // node becomes a child of the window and is not lost.
      if (p != by_id.end() && p->second != i) o.parent = p->second;
    }
  }
  // A parent chain that loops (a node under its own child) is cut where it closes.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    std::size_t at = tree.objects[i].parent;
    for (std::size_t steps = 0; at != NONE; ++steps) {
      // The chain of a sound tree ends within nodes.size() steps. If A lies under B and B under A,
      // the walk from A comes back to A and A moves to the window, which leaves B properly under
      // it. The step count catches a walk that enters a loop its own start is not part of. Without
      // the cut, the nodes of a loop would never be reached from the top and would get no key.
      if (at == i || steps > nodes.size()) {
        tree.objects[i].parent = NONE;
        break;
      }
      at = tree.objects[at].parent;
    }
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Object& o = tree.objects[i];
    if (o.parent == NONE) {
      o.index_in_parent = tree.top.size();
      tree.top.push_back(i);
    } else {
      Object& p = tree.objects[o.parent];
      o.index_in_parent = p.children.size();
      p.children.push_back(i);
    }
  }
  // Keys, from the top down.
  std::vector<std::size_t> order(tree.top.rbegin(), tree.top.rend());
  std::size_t top_anonymous = 0;
  // The list is a stack, filled in reverse so that nodes come off in tree order. A child is pushed
  // only after its parent's key is set, which the child's own key may need.
  while (!order.empty()) {
    const std::size_t i = order.back();
    order.pop_back();
    Object& o = tree.objects[i];
    if (o.id != 0) {
      o.key = o.id;
    } else if (o.parent == NONE) {
      o.key = anonymous_key(window, top_anonymous++);
    } else {
      // Only siblings without an id are counted. Among children with the ids 5, none, 9, none, the
      // two unnamed ones get the ordinals 0 and 1, and another child with an id does not disturb
      // their keys.
      o.key = anonymous_key(tree.objects[o.parent].key, anonymous_count[o.parent]++);
    }
    for (auto c = o.children.rbegin(); c != o.children.rend(); ++c) order.push_back(*c);
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) tree.by_key.emplace(tree.objects[i].key, i);

  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const AccessNode& n = nodes[i];
    Object& o = tree.objects[i];
    const Object* parent = o.parent == NONE ? nullptr : &tree.objects[o.parent];
    const Object* grand =
        parent == nullptr || parent->parent == NONE ? nullptr : &tree.objects[parent->parent];
    // The kinds of parent and grandparent were set for all nodes in the first loop, so this holds
    // even when a parent was recorded after its child.
    const bool in_table_row = parent != nullptr && parent->kind == Role::Row && grand != nullptr &&
                              grand->kind == Role::Grid;
    o.role = bus_role(n.role, in_table_row);
    // A group of buttons that each open a menu is a menu bar, and each of them a menu.
    auto opens_menu = [](const AccessNode& a) {
      return (a.role == Role::Button || a.role == Role::MenuItem) && a.opens_list_popup &&
             a.expanded.has_value();
    };
    auto menu_bar = [&](std::size_t g) {
      const Object& b = tree.objects[g];
      return nodes[g].role == Role::Group && !b.children.empty() &&
             std::all_of(b.children.begin(), b.children.end(),
                         [&](std::size_t c) { return opens_menu(nodes[c]); });
    };
    if (menu_bar(i)) o.role = role::MENU_BAR;
    // Checked from the child's side, so the bar and its children always agree: one child that
    // opens no menu turns the whole group back into a panel with buttons.
    if (o.parent != NONE && menu_bar(o.parent)) o.role = role::MENU;
    o.name = bus_text(n.name);
    o.description = bus_text(n.description);
    o.text = n.role == Role::TextField || n.role == Role::ComboBox ? bus_text(n.value) : o.name;
    // A value on an object that carries no text would otherwise be lost, so it serves as the
    // description when none was recorded.
    if (o.description.empty() && !n.value.empty() && !o.has_text())
      o.description = bus_text(n.value);
    o.bounds = n.bounds;
    if (n.role == Role::TextField) {
      // Within the text the bus carries (it may have been cut).
      const auto length = static_cast<std::uint32_t>(characters(o.text));
      // Counted in characters, after the cut: a caret at 10 in a text of 4 characters becomes 4. A
      // selection whose end lies before its start, say 6 to 2, gets the end 6 and so is empty.
      o.caret = std::min(n.caret.value_or(0), length);
      o.selection_start = std::min(n.selection_start, length);
      o.selection_end = std::min(std::max(n.selection_end, n.selection_start), length);
    }
    o.live = n.live_polite || n.role == Role::Status;
    std::uint64_t s = bit(state::VISIBLE) | bit(state::SHOWING);
    if (!disabled.contains(n.id)) s |= bit(state::ENABLED) | bit(state::SENSITIVE);
    if (focusable(n.role) && n.id != 0) s |= bit(state::FOCUSABLE);
    // Id 0 stands for no focus, and nodes without an id have it too, so without the first test
    // every such node would appear focused.
    if (n.id != 0 && n.id == recorded.focused) {
      s |= bit(state::FOCUSED);
      tree.focused = i;
    }
    if (n.role == Role::CheckBox) s |= bit(state::CHECKABLE);
    if (n.checked.value_or(false)) s |= bit(state::CHECKED);
    if (n.expanded) s |= bit(state::EXPANDABLE);
    if (n.expanded.value_or(false)) s |= bit(state::EXPANDED);
    if (n.opens_list_popup) s |= bit(state::HAS_POPUP);
    if (n.role == Role::TextField) s |= bit(state::EDITABLE) | bit(state::SINGLE_LINE);
    o.states = s;
    if (in_table_row) {
      o.table = parent->parent;
      o.column = static_cast<int>(o.index_in_parent);
    }
    // A cell states its own row and column where they were recorded, and these replace its place
    // among the drawn children; a missing column falls back to that place, a missing row to 0.
    if (n.role == Role::Cell && parent != nullptr && parent->kind == Role::Row &&
        parent->parent != NONE) {
      o.table = parent->parent;
      o.row = static_cast<int>(n.row_index.value_or(0));
      o.column = static_cast<int>(n.column_index.value_or(o.index_in_parent));
    }
  }
  // Tables: their rows, their header row, their width.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Object& t = tree.objects[i];
    if (t.kind != Role::Grid) continue;
    for (const std::size_t c : t.children) {
      const Object& r = tree.objects[c];
      if (r.kind != Role::Row) continue;
      // An empty row must be ruled out first, as all_of is true of no children. Only the first row
      // made of headings alone becomes the header; a later one counts among the rows.
      const bool header = !r.children.empty() &&
                          std::all_of(r.children.begin(), r.children.end(), [&](std::size_t k) {
                            return tree.objects[k].kind == Role::Heading;
                          });
      if (header && t.header == NONE) {
        t.header = c;
      } else {
        t.rows.push_back(c);
      }
      t.columns = std::max(t.columns, static_cast<std::uint32_t>(r.children.size()));
    }
    // The recorded count can only widen the table beyond its widest row, never narrow it.
    if (nodes[i].column_count) t.columns = std::max(t.columns, *nodes[i].column_count);
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Object& o = tree.objects[i];
    if (o.table == NONE) continue;
    if (o.kind == Role::Row) continue;
    const Object& t = tree.objects[o.table];
    const auto at = std::find(t.rows.begin(), t.rows.end(), o.parent);
    // Cells keep the row set above. For the others it is the place of their parent among the rows:
    // with a header and two rows, a label in the last row gets 1, and a heading in the header,
    // which is not in rows, gets -1.
    if (o.row < 0 || o.kind != Role::Cell)
      o.row = at == t.rows.end() ? -1 : static_cast<int>(at - t.rows.begin());
  }
  // A table's rows act (a candidate's row is chosen as a click would).
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Object& o = tree.objects[i];
    if (o.kind == Role::Row && o.parent != NONE && tree.objects[o.parent].kind == Role::Grid)
      o.table = o.parent;
  }
  // Last, because the loops above expect a node for every object, and because it copies names and
  // bounds that must be final.
  add_announcer(tree, nodes.size());
  return tree;
}

std::vector<Change> changes(const Tree* before, const Tree& after, std::size_t limit) {
  std::vector<Change> out;
  using Kind = Change::Kind;
  if (before == nullptr) {
    // A window that appears says what its live regions say (the move of a record opened).
    for (const Object& o : after.objects) {
      if (o.announces == NONE) continue;
      const Object& region = after.objects[o.announces];
      out.push_back({.kind = Kind::Announced,
                     .key = o.key,
                     .child_key = 0,
                     .index = 0,
                     .state = state::SHOWING,
                     .on = true,
                     .text = region.name});
    }
    return out;
  }
  // Children, object by object (the window first).
  std::size_t structural = 0;
  // Compares by key, since the same object can have different indexes in the two trees. Only
  // children that came or went are told; children that merely changed places give no event.
  auto compare_children = [&](std::uint64_t key, const std::vector<std::size_t>& was,
                              const std::vector<std::size_t>& now) {
    if (was.size() == now.size() &&
        std::equal(was.begin(), was.end(), now.begin(), [&](std::size_t a, std::size_t b) {
          return before->objects[a].key == after.objects[b].key;
        }))
      return;
    std::unordered_set<std::uint64_t> now_keys, was_keys;
    for (const std::size_t c : now) now_keys.insert(after.objects[c].key);
    for (const std::size_t c : was) was_keys.insert(before->objects[c].key);
    // From the last to the first, so that each index still holds when a reader removes the
    // children one by one: when A, B, C loses A and C, C goes from 2 and then A from 0.
    for (std::size_t i = was.size(); i-- > 0;) {
      const Object& c = before->objects[was[i]];
      if (now_keys.contains(c.key)) continue;
      if (structural++ < limit)
        out.push_back({.kind = Kind::ChildRemoved,
                       .key = key,
                       .child_key = c.key,
                       .index = i,
                       .state = 0,
                       .on = false,
                       .text = {}});
    }
    // From the first to the last, with indexes in the new list: when B becomes X, B, Y, X enters
    // at 0 and then Y at 2, each where it finally stands.
    for (std::size_t i = 0; i < now.size(); ++i) {
      const Object& c = after.objects[now[i]];
      if (was_keys.contains(c.key)) continue;
      // The count runs over all objects of the window together and goes on past the limit. Text,
      // state, focus and announcements are not limited by it.
      if (structural++ < limit)
        out.push_back({.kind = Kind::ChildAdded,
                       .key = key,
                       .child_key = c.key,
                       .index = i,
                       .state = 0,
                       .on = false,
                       .text = {}});
    }
  };
  compare_children(0, before->top, after.top);
  for (std::size_t i = 0; i < after.objects.size(); ++i) {
    const Object& o = after.objects[i];
    const Object* was = before->find(o.key);
    // An object new to the tree does not list its children: it came with them, and its parent's
    // event covers them all.
    if (was == nullptr) continue;
    compare_children(o.key, was->children, o.children);
  }
  // Live regions and states.
  std::vector<const Object*> announced;
  for (const Object& o : after.objects) {
    const Object* was = before->find(o.key);
    // The test for a live region with words is the one add_announcer() uses, so the notification
    // announced below exists in the new tree. A region whose words vanish announces nothing.
    if (o.live && !o.name.empty() && (was == nullptr || was->name != o.name)) {
      announced.push_back(&o);
      out.push_back({.kind = Kind::NameChanged,
                     .key = o.key,
                     .child_key = 0,
                     .index = 0,
                     .state = 0,
                     .on = false,
                     .text = o.name});
    }
    if (was == nullptr) continue;
    // The field being edited: a reader follows the typing there, and a field that changes
    // elsewhere (the move number as the game is stepped) does not draw it away.
    if (o.role == role::ENTRY && (o.has(state::FOCUSED) || was->has(state::FOCUSED)))
      text_changes(*was, o, out);
    // SENSITIVE is set and cleared together with ENABLED and is not told separately; focus has its
    // own events below.
    for (const std::uint32_t s : {state::CHECKED, state::EXPANDED, state::ENABLED}) {
      if (was->has(s) != o.has(s))
        out.push_back({.kind = Kind::StateChanged,
                       .key = o.key,
                       .child_key = 0,
                       .index = 0,
                       .state = s,
                       .on = o.has(s),
                       .text = {}});
    }
  }
  // Focus after the rest: a reader reads the focused object as it is now.
  const std::uint64_t was_focused = before->focused ? before->objects[*before->focused].key : 0;
  const std::uint64_t now_focused = after.focused ? after.objects[*after.focused].key : 0;
  if (was_focused != now_focused) {
    // An object that left the tree gets no event for losing the focus, since a reader could no
    // longer look it up.
    if (was_focused != 0 && after.find(was_focused) != nullptr)
      out.push_back({.kind = Kind::Unfocused,
                     .key = was_focused,
                     .child_key = 0,
                     .index = 0,
                     .state = state::FOCUSED,
                     .on = false,
                     .text = {}});
    if (now_focused != 0)
      out.push_back({.kind = Kind::Focus,
                     .key = now_focused,
                     .child_key = 0,
                     .index = 0,
                     .state = state::FOCUSED,
                     .on = true,
                     .text = {}});
  }
  // Then what the live regions say, after where the focus went.
  for (const Object* o : announced)
    out.push_back({.kind = Kind::Announced,
                   .key = notification_key(o->key),
                   .child_key = 0,
                   .index = 0,
                   .state = state::SHOWING,
                   .on = true,
                   .text = o->name});
  return out;
}

// With HOLD at 2 s, a region that spoke at 0 and changes by itself at 0.5 is held. Had the user
// acted at 0.4, the words at 0.5 would be spoken at once, but further words at 0.6 are held: that
// input is older than the region's last words and has had its answer. A default input_at means no
// input yet.
bool Pacer::offer(std::uint64_t key, Clock::time_point now, Clock::time_point input_at) {
  const auto at = regions_.find(key);
  // The user acted since the region last spoke: the first words that follow are the answer.
  const bool acted = input_at != Clock::time_point{} && now >= input_at &&
                     now - input_at <= AFTER_INPUT &&
                     (at == regions_.end() || input_at > at->second.spoken);
  if (acted || at == regions_.end() || now - at->second.spoken >= HOLD) {
    // This also clears an earlier hold, so that the words just shown are not shown again by due().
    regions_[key] = {.spoken = now, .held = false};
    return true;
  }
  // Only the fact is kept, not the words: whoever shows the notification later takes the words as
  // they are then.
  at->second.held = true;
  return false;
}

// A held region that is due starts a new HOLD, so one that keeps changing speaks at a steady pace.
// A region with nothing held is forgotten, which keeps the map from growing; offer() treats an
// unknown region like one whose HOLD has passed.
std::vector<std::uint64_t> Pacer::due(Clock::time_point now) {
  std::vector<std::uint64_t> out;
  for (auto it = regions_.begin(); it != regions_.end();) {
    Region& r = it->second;
    if (now - r.spoken < HOLD) {
      ++it;
    } else if (r.held) {
      r = {.spoken = now, .held = false};
      out.push_back(it->first);
      ++it;
    } else {
      // Quiet for long enough: its next words are spoken at once, as those of a region never
      // heard.
      it = regions_.erase(it);
    }
  }
  return out;
}

// Only held regions count, so there is nothing to wait for while all are quiet. At the very time
// returned, due() already gives the region out, as it waits only while less than HOLD has passed;
// a caller that wakes then does not have to wait again.
std::optional<Pacer::Clock::time_point> Pacer::next() const {
  std::optional<Clock::time_point> out;
  for (const auto& [key, r] : regions_) {
    if (r.held && (!out || r.spoken + HOLD < *out)) out = r.spoken + HOLD;
  }
  return out;
}

}  // namespace tavro::ui::atspi
