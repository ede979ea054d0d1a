#pragma once
// describe/describe_layout.h: the words for a layout or layout file that could not be read (target
// tavro_i18n_describe_layout, which links the docking component).
//
//   if (auto tree = docking::tree_from_node_text(text); !tree)
//     notice(describe::layout_error(tree.error()));
//   if (auto* failure = std::get_if<docking::LayoutFileFailure>(&imported))
//     notice(describe::layout_file_failure(*failure));

#include <string>

#include "docking/layout_json.h"
#include "docking/layouts.h"

namespace tavro::describe {

// The whole on-screen text for a refused layout tree, from errors-layout-*. Numbers are written in
// the interface language; a name taken from the file is shown on one line and cut to 40
// characters with "…".
std::string layout_error(const docking::LayoutError& error);

// The whole on-screen text for a layout file that could not be read or written, from
// files-layouts-*; a refused tree inside a readable file is described by `layout_error`.
std::string layout_file_failure(const docking::LayoutFileFailure& failure);

}  // namespace tavro::describe
