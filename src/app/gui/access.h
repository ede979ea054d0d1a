#pragma once
// app/gui/access.h: the accessibility tree, kept as data.
//
// Dear ImGui 1.86 has no screen-reader bridge, so the program records what a reader would be told:
// every widget drawn through the program's widget helpers adds a node (role, name, value, bounds,
// states) during the pass. Tests read the tree after a frame; plug-ins run at the end of each pass
// (the combo-box states, live regions).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/gui/geometry.h"
#include "app/gui/ids.h"

namespace tavro::gui {

enum class Role : std::uint8_t {
  Window,
  Group,
  Button,
  CheckBox,
  ComboBox,
  TextField,
  Label,
  Heading,
  Grid,
  Row,
  Image,
  MenuItem,
};
std::string_view to_string(Role role);

struct AccessNode {
  Id id = 0;
  Role role = Role::Group;
  std::string name;
  std::string value;
  Rect bounds;
  Id parent = 0;
  std::optional<bool> expanded;  // combo boxes, foldable headings
  std::optional<bool> checked;
  bool live_polite = false;  // a live region announced without interrupting
  bool opens_list_popup = false;
};

// A node with the fields most widgets fill.
AccessNode make_node(Id id, Role role, std::string name, std::string value = {}, Rect bounds = {});

class AccessTree {
 public:
  // Empties the tree at the start of a pass.
  void begin_pass();
  // Adds a node under the innermost open group (or the root); returns its id.
  Id add(AccessNode node);
  void push_parent(Id parent) { parents_.push_back(parent); }
  void pop_parent() {
    if (!parents_.empty()) parents_.pop_back();
  }
  [[nodiscard]] AccessNode* find(Id id);
  [[nodiscard]] const AccessNode* find(Id id) const;
  // The first node with this role and name, for tests.
  [[nodiscard]] const AccessNode* find(Role role, std::string_view name) const;
  [[nodiscard]] std::vector<Id> with_role(Role role) const;
  [[nodiscard]] const std::vector<AccessNode>& nodes() const { return nodes_; }

 private:
  std::vector<AccessNode> nodes_;
  std::vector<Id> parents_;
};

}  // namespace tavro::gui
