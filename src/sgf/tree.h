#pragma once
// sgf/tree.h: the tree of a record as read from SGF (or converted from GIB, NGF, UGF).
// The record tree is the game model's own type (game/property.h), so a parsed record goes into
// a game and back out to the writer without conversion. A property is an id with its value
// texts in record order; a node owns its properties and its children, the first child
// continuing the main line. Copying, comparing and releasing never recurse.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/property.h"

namespace tavro::sgf {

using Property = game::Property;
using SgfNode = game::SgfNode;

// Adds `value` at the end of property `id`'s values, appending the property when absent.
void push_value(game::PropertyList& properties, std::string_view id, std::string value);

// Number of nodes in the tree under and including `root`.
[[nodiscard]] std::size_t count_nodes(SgfNode const& root);

}  // namespace tavro::sgf
