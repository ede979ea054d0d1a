#pragma once
// app/i18n/describe_layout.h: the words for a layout that could not be read (target
// tavro_i18n_describe_layout, which links the docking component).
//
//   if (auto tree = docking::tree_from_node_text(text); !tree)
//   notice(describe::layout_error(tree.error()));

#include <string>

#include "docking/layout_json.h"

namespace tavro::i18n::describe {

// The whole on-screen text for a refused layout tree, from errors-layout-*. Numbers are written in
// the interface language; a name taken from the file is shown on one line and cut to 40
// characters with "…".
std::string layout_error(const docking::LayoutError& error);

}  // namespace tavro::i18n::describe
