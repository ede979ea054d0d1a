#pragma once
// ui/toolkit/access.h: the accessibility tree, kept as data.
//
// Dear ImGui 1.86 has no screen-reader bridge, so the program records what a reader would be told:
// every widget drawn through the program's widget helpers adds a node (role, name, value, bounds,
// states) during the pass. Tests read the tree after a frame; plug-ins run at the end of each pass
// (the combo-box states, live regions). A board describes itself as a grid of rows and cells with
// a status line, but only while a reader listens; a reader asks a node for its default action,
// which the node's owner sees in the next pass.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/toolkit/geometry.h"
#include "ui/toolkit/ids.h"

namespace tavro::ui::toolkit {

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
  Cell,    // a grid's cell (a board's point)
  Status,  // a status line, read out when it changes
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
  std::string description;
  // A grid gives its size, a cell its place in it.
  std::optional<std::uint32_t> row_count, column_count;
  std::optional<std::uint32_t> row_index, column_index;
  // A text field being edited: the caret and the selection (start before end, equal when none),
  // in characters (code points) of its value.
  std::optional<std::uint32_t> caret;
  std::uint32_t selection_start = 0, selection_end = 0;
};

// A reader is told at most this many bytes of a widget's value: a comment of tens of megabytes
// in a text box is neither copied into the tree nor compared with the last frame's in every
// frame, and a reader that reads the field aloud has more than it would ever read out.
inline constexpr std::size_t ACCESS_VALUE_LIMIT = 16 * 1024;

// The value as the tree keeps it: whole up to ACCESS_VALUE_LIMIT, else cut there on a character's
// boundary and ended with "…".
std::string access_value(std::string_view value);

// A node with the fields most widgets fill.
AccessNode make_node(Id id, Role role, std::string name, std::string value = {}, Rect bounds = {});

class AccessTree {
 public:
  // Empties the tree at the start of a pass; the default actions asked since the last pass become
  // this pass's.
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
  [[nodiscard]] std::size_t count(Role role) const;
  [[nodiscard]] const std::vector<AccessNode>& nodes() const { return nodes_; }

  // Whether a screen reader listens; without one the nodes only a reader needs (a board's rows
  // and cells) are not built.
  void set_listening(bool listening) { listening_ = listening; }
  [[nodiscard]] bool listening() const { return listening_; }
  // A reader asks a node for its default action (a board cell's: the click); seen in the next
  // pass.
  void request_default_action(Id id) { asked_.push_back(id); }
  [[nodiscard]] bool default_action_asked(Id id) const;
  // The node a reader is told has the keyboard focus this pass, when it is not the focused
  // widget's own (a board's cell under its keyboard cursor); emptied with the pass.
  void set_focus(Id node) { focus_ = node; }
  [[nodiscard]] std::optional<Id> focus() const { return focus_; }
  // Whether a default action was asked for this pass.
  [[nodiscard]] bool default_actions_asked() const { return !now_.empty(); }

 private:
  // Where the node of an id is: an open-addressed table of (id, index + 1), a power of two long and
  // at most half full, emptied each pass without giving back its memory.
  [[nodiscard]] std::size_t slot_of(Id id) const;
  void grow_index();
  std::vector<AccessNode> nodes_;
  std::vector<std::pair<Id, std::uint32_t>> index_;
  std::size_t indexed_ = 0;
  std::vector<Id> parents_;
  bool listening_ = false;
  std::vector<Id> asked_;
  std::vector<Id> now_;
  std::optional<Id> focus_;
};

}  // namespace tavro::ui::toolkit
