#pragma once
// docking/layout_json.h: the saved form of a dock tree.
// A layout file is `{"version": 1, "name": ..., "layout": <node>}`, pretty-printed with two
// spaces and each node's keys sorted. The reader is strict where it matters for outside files: a
// key given twice, nesting of 128 levels or more and text after the object are refused without
// building anything unbounded; inside a node a doubled key or a value of the wrong type makes the
// node unreadable (`LayoutError::NotANode`). Counts of the option records are clamped to the
// ranges the menus offer.
//   auto saved = TRY(parse_layout_file(text));      // name and tree
//   std::string text = layout_file_text("Layout", tree);

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <variant>

#include "docking/tree.h"

namespace tavro::docking {

// Why a node could not become part of a tree.
struct LayoutError {
  struct Json {  // the JSON reader's description
    std::string detail;
  };
  struct UnknownSplit {
    std::string name;
  };
  struct Fraction {
    float value;
  };
  struct UnknownHalf {
    std::string name;
  };
  struct FixedSize {
    float value;
  };
  struct NotANode {};
  std::variant<Json, UnknownSplit, Fraction, UnknownHalf, FixedSize, NotANode> kind;

  // English text for logs ("unknown split diagonal").
  std::string message() const;
  // The message id of the on-screen text ("errors-layout-unknown-split").
  const char* message_id() const;
};

// A float in its shortest decimal form, as the error texts write it.
std::string shortest_float_text(float v);

// A named layout: the tree never has a maximized area and has an identity of its own.
struct SavedLayout {
  std::string name;
  DockTree layout;
};

// Why a layout file could not be read.
struct LayoutFileError {
  struct Unreadable {  // not a layout file at all: the reader's description (where and why)
    std::string detail;
  };
  struct UnsupportedVersion {
    std::uint32_t version;
  };
  std::variant<Unreadable, UnsupportedVersion, LayoutError> kind;
  std::string message() const;  // English, for logs
};

// Reads the text of a layout file: JSON object with `version` (unsigned 32-bit integer, must be
// 1), `name` (text) and `layout` (a node), nothing after it but white space.
std::expected<SavedLayout, LayoutFileError> parse_layout_file(std::string_view text);

// The text of a layout file for a tree (its zoom is not written); no line break at the end.
std::string layout_file_text(std::string_view name, const DockTree& tree);

// One node, standing alone (as the settings keep it): written compactly with keys in
// declaration order, and read with the same checks as a layout file's `layout`.
std::string layout_node_text(const DockTree& tree);
std::expected<DockTree, LayoutError> tree_from_node_text(std::string_view text);

// Whether two trees have equal saved forms: zoom, focus, identity and the records a leaf holds
// for other kinds do not count; floats compare exactly.
bool same_layout(const DockTree& a, const DockTree& b);

}  // namespace tavro::docking
