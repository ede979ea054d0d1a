/*
 * Reads the bracketed text form into a dock tree and writes a tree back out. Reading descends
 * recursively with one shared cursor, inserting both children before their split so that the split
 * can hold their keys. A zoom mark met on the way is only remembered, and is applied once the root
 * is set. Writing walks down from a key and builds the same form.
 */
#include "tree_text.h"

#include <stdexcept>
#include <vector>

#include "docking/layout_json.h"

namespace tavro::docking::testing {

namespace {

struct Parser {
  std::string_view s;
  std::size_t i = 0;

  void skip() {
    while (i < s.size() && s[i] == ' ') ++i;
  }
  std::string word() {
    skip();
    std::size_t b = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '(' && s[i] != ')') ++i;
    // An empty word means that a bracket or the end of the text came where a name or number was
    // due; the cursor stays there and its offset goes into the message.
    if (b == i) throw std::runtime_error("expected a word at " + std::to_string(b));
    return std::string(s.substr(b, i - b));
  }
  AreaKey node(DockTree& t, std::optional<AreaKey>& zoomed) {
    skip();
    if (i < s.size() && s[i] == '(') {
      ++i;
      SplitNode sp;
      std::string d = word();
      sp.direction = d == "h" ? SplitDirection::horizontal : SplitDirection::vertical;
      sp.fraction = std::stof(word());
      skip();
      // A half with a fixed size is told from a child by its prefix: second:28 gives the second
      // half and the size 28.
      if (s.compare(i, 6, "first:") == 0 || s.compare(i, 7, "second:") == 0) {
        std::string f = word();
        auto colon = f.find(':');
        sp.fixed = FixedHalf{f.substr(0, colon) == "first" ? Half::first : Half::second,
                             std::stof(f.substr(colon + 1))};
      }
      sp.first = node(t, zoomed);
      sp.second = node(t, zoomed);
      skip();
      if (i >= s.size() || s[i] != ')') throw std::runtime_error("expected )");
      ++i;
      return t.insert_node(sp);
    }
    std::string id = word();
    // The mark is cut off before the lookup, so board* is looked up as board. If several leaves
    // are marked, the last one read wins.
    bool zoom = !id.empty() && id.back() == '*';
    if (zoom) id.pop_back();
    AreaView v;
    bool found = false;
    for (const Editor& e : all_editors())
      if (id == e.id()) {
        v.editor = e;
        found = true;
      }
    if (!found) throw std::runtime_error("unknown editor " + id);
    AreaKey k = t.insert_node(v);
    if (zoom) zoomed = k;
    return k;
  }
};

}  // namespace

DockTree tree_from_text(std::string_view text) {
  DockTree t = DockTree::empty_for_building();
  Parser p{text};
  std::optional<AreaKey> zoomed;
  t.set_root(p.node(t, zoomed));
  if (zoomed) t.toggle_maximize(*zoomed);
  return t;
}

std::string node_text(const DockTree& tree, AreaKey key) {
  if (const AreaView* a = tree.leaf(key)) {
    std::string s = a->editor.id();
    if (tree.zoomed() && *tree.zoomed() == key) s += '*';
    return s;
  }
  const SplitNode* sp = tree.split(key);
  // A key that is neither a leaf nor a split prints as a mark instead of failing.
  if (!sp) return "<stale>";
  std::string s = "(";
  s += sp->direction == SplitDirection::horizontal ? "h " : "v ";
  s += shortest_float_text(sp->fraction);
  if (sp->fixed) {
    s += ' ';
    s += to_string(sp->fixed->half);
    s += ':';
    s += shortest_float_text(sp->fixed->size);
  }
  s += ' ' + node_text(tree, sp->first) + ' ' + node_text(tree, sp->second) + ')';
  return s;
}

std::string tree_to_text(const DockTree& tree) { return node_text(tree, tree.root()); }

AreaKey nth_leaf(const DockTree& tree, std::size_t n) { return tree.leaves().at(n); }

}  // namespace tavro::docking::testing
