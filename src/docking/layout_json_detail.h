#pragma once
// docking/layout_json_detail.h: the JSON-value side of the saved layout, for code that already
// works with nlohmann values (the settings bridge, tests). Includes the full JSON header.

#include <expected>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "docking/layout_json.h"

namespace tavro::docking {

// Reads JSON text strictly: refuses nesting of 128 levels or more, and a key given twice in the
// top object when `refuse_top_duplicates`; any other object that repeats a key is replaced by a
// value that no record or node accepts. The error is the reader's description.
std::expected<nlohmann::json, std::string> strict_parse(std::string_view text,
                                                        bool refuse_top_duplicates = true);

// The node of `key` and everything under it, keys sorted (the layout-file form). The key must
// name a live slot.
nlohmann::json layout_node_to_json(const DockTree& tree, AreaKey key);
// The same with keys in declaration order (the form written into other documents).
nlohmann::ordered_json layout_node_to_ordered_json(const DockTree& tree, AreaKey key);

// Rebuilds a tree from a node value (a fresh identity; slots filled children first).
std::expected<DockTree, LayoutError> tree_from_json(const nlohmann::json& node);

}  // namespace tavro::docking
