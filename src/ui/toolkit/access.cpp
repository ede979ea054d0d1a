/*
 * Keeps one pass's nodes in a flat list in the order they were added, with a hash table from id to
 * position beside it. begin_pass empties both, add() appends a node or replaces the one with the
 * same id, and find() goes through the table. Nodes with id 0 stay out of the table and are found
 * by scanning. A pointer from find() holds only until the next add() or begin_pass(), since the
 * list may move.
 */
#include "ui/toolkit/access.h"

#include <algorithm>
#include <utility>

namespace tavro::ui::toolkit {

std::string_view to_string(Role role) {
  switch (role) {
    case Role::Window:
      return "window";
    case Role::Group:
      return "group";
    case Role::Button:
      return "button";
    case Role::CheckBox:
      return "check box";
    case Role::ComboBox:
      return "combo box";
    case Role::TextField:
      return "text field";
    case Role::Label:
      return "label";
    case Role::Heading:
      return "heading";
    case Role::Grid:
      return "grid";
    case Role::Row:
      return "row";
    case Role::Image:
      return "image";
    case Role::MenuItem:
      return "menu item";
    case Role::Cell:
      return "cell";
    case Role::Status:
      return "status";
  }
  return "group";
}

std::string access_value(std::string_view value) {
  if (value.size() <= ACCESS_VALUE_LIMIT) return std::string(value);
  constexpr std::string_view ELLIPSIS = "\u2026";
  // The ellipsis takes 3 bytes, so the cut starts at 16384 - 3 = 16381. If that byte continues a
  // two-byte character, the cut moves back to 16380 and the whole character is dropped.
  std::size_t end = ACCESS_VALUE_LIMIT - ELLIPSIS.size();
  // Back to the first byte of a character (a continuation byte is 10xxxxxx).
  while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0U) == 0x80U) --end;
  std::string out;
  out.reserve(end + ELLIPSIS.size());
  out.append(value.substr(0, end));
  out.append(ELLIPSIS);
  return out;
}

AccessNode make_node(Id id, Role role, std::string name, std::string value, Rect bounds) {
  AccessNode n;
  n.id = id;
  n.role = role;
  n.name = std::move(name);
  n.value = std::move(value);
  n.bounds = bounds;
  return n;
}

void AccessTree::begin_pass() {
  nodes_.clear();
  std::fill(index_.begin(), index_.end(), std::pair<Id, std::uint32_t>{0, 0});
  indexed_ = 0;
  parents_.clear();
  // Actions asked during a pass wait in asked_ until the next one begins. The clear is needed
  // because a moved-from vector has no promised content.
  now_ = std::move(asked_);
  asked_.clear();
  focus_.reset();
}

// Returns the slot holding the id, or the free slot where it would go. The table must not be
// empty, and the probing ends because add() keeps at least half of it free.
std::size_t AccessTree::slot_of(Id id) const {
  const std::size_t mask = index_.size() - 1;
  std::size_t slot = (id * std::size_t{0x9E3779B1}) & mask;
  while (index_[slot].second != 0 && index_[slot].first != id) slot = (slot + 1) & mask;
  return slot;
}

void AccessTree::grow_index() {
  std::vector<std::pair<Id, std::uint32_t>> old(std::max<std::size_t>(64, index_.size() * 2));
  old.swap(index_);
  // The mask changes with the size, so each used entry is placed anew.
  for (const auto& entry : old)
    if (entry.second != 0) index_[slot_of(entry.first)] = entry;
}

Id AccessTree::add(AccessNode node) {
  if (node.parent == 0 && !parents_.empty()) node.parent = parents_.back();
  const Id id = node.id;
  if (id != 0) {
    // In a table of 64, the 33rd id gives 66 > 64 and doubles it. Growing comes before the slot is
    // looked up, as it would invalidate the reference.
    if ((indexed_ + 1) * 2 > index_.size()) grow_index();
    auto& entry = index_[slot_of(id)];
    if (entry.second != 0) {
      // The replacement keeps the old position, so the other entries stay right.
      nodes_[entry.second - 1] = std::move(node);
      return id;
    }
    entry = {id, static_cast<std::uint32_t>(nodes_.size() + 1)};
    ++indexed_;
  }
  nodes_.push_back(std::move(node));
  return id;
}

AccessNode* AccessTree::find(Id id) {
  return const_cast<AccessNode*>(std::as_const(*this).find(id));
}

const AccessNode* AccessTree::find(Id id) const {
  if (id == 0) {
    auto it =
        std::find_if(nodes_.begin(), nodes_.end(), [](const AccessNode& n) { return n.id == 0; });
    return it == nodes_.end() ? nullptr : &*it;
  }
  if (index_.empty()) return nullptr;
  const auto& entry = index_[slot_of(id)];
  return entry.second == 0 ? nullptr : &nodes_[entry.second - 1];
}

const AccessNode* AccessTree::find(Role role, std::string_view name) const {
  auto it = std::find_if(nodes_.begin(), nodes_.end(),
                         [&](const AccessNode& n) { return n.role == role && n.name == name; });
  return it == nodes_.end() ? nullptr : &*it;
}

std::size_t AccessTree::count(Role role) const {
  return static_cast<std::size_t>(std::count_if(
      nodes_.begin(), nodes_.end(), [&](const AccessNode& n) { return n.role == role; }));
}

bool AccessTree::default_action_asked(Id id) const {
  return std::find(now_.begin(), now_.end(), id) != now_.end();
}

std::vector<Id> AccessTree::with_role(Role role) const {
  std::vector<Id> out;
  for (const auto& n : nodes_) {
    if (n.role == role) out.push_back(n.id);
  }
  return out;
}

}  // namespace tavro::ui::toolkit
