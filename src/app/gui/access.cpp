/*
 * Keeps one pass's accessibility nodes in a flat vector, in the order added, and searches it
 * linearly. After begin_pass, nodes reach add, often built by make_node, and a node without a
 * parent takes one from the parents_ stack. Single-node lookups return null when nothing matches.
 */
#include "app/gui/access.h"

#include <algorithm>

namespace tavro::gui {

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
  }
  return "group";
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
  // A parent left unpopped in the last pass would otherwise adopt this pass's top-level nodes.
  parents_.clear();
}

Id AccessTree::add(AccessNode node) {
  // A parent set by the caller wins. With 7 and then 9 pushed, a node without one gets 9; with
  // nothing pushed it stays 0.
  if (node.parent == 0 && !parents_.empty()) node.parent = parents_.back();
  const Id id = node.id;
  // A repeated id overwrites the whole earlier node in its old place; nodes with id 0 are all
  // kept.
  if (AccessNode* existing = find(id); existing != nullptr && id != 0) {
    *existing = std::move(node);
  } else {
    nodes_.push_back(std::move(node));
  }
  return id;
}

// The pointer reaches into nodes_, so a later add or begin_pass can leave it dangling.
AccessNode* AccessTree::find(Id id) {
  auto it =
      std::find_if(nodes_.begin(), nodes_.end(), [&](const AccessNode& n) { return n.id == id; });
  return it == nodes_.end() ? nullptr : &*it;
}

const AccessNode* AccessTree::find(Id id) const {
  auto it =
      std::find_if(nodes_.begin(), nodes_.end(), [&](const AccessNode& n) { return n.id == id; });
  return it == nodes_.end() ? nullptr : &*it;
}

const AccessNode* AccessTree::find(Role role, std::string_view name) const {
  auto it = std::find_if(nodes_.begin(), nodes_.end(),
                         [&](const AccessNode& n) { return n.role == role && n.name == name; });
  return it == nodes_.end() ? nullptr : &*it;
}

std::vector<Id> AccessTree::with_role(Role role) const {
  std::vector<Id> out;
  for (const auto& n : nodes_) {
    if (n.role == role) out.push_back(n.id);
  }
  return out;
}

}  // namespace tavro::gui
