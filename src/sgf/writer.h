#pragma once
// sgf/writer.h: writes record trees back to SGF text (always UTF-8, so the root's CA says so).
// Every node starts a line and each parenthesis of a variation stands on a line of its own.
//   std::string text = sgf::to_string(root);
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sgf/tree.h"

namespace tavro::sgf {

[[nodiscard]] std::string to_string(SgfNode const& root);
// All trees one after the other, nothing between them: keeps every game of a collection.
[[nodiscard]] std::string collection_to_string(std::span<SgfNode const> roots);
void write_tree(SgfNode const& root, std::string& out);
void write_node(std::span<Property const> properties, std::string& out);
// A backslash before every backslash and every closing bracket; nothing else changes.
[[nodiscard]] std::string escape_value(std::string_view value);

}  // namespace tavro::sgf
