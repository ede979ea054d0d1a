/*
 * Draws the row above an example tree: a button that starts the example afresh and a find field
 * that edits the caller's query in place.
 */
#include "ui/help/examples/kit/tree_toolbar.h"

#include "i18n/localizer.h"
#include "ui/help/examples/kit/tree.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::help::examples::panels::record {

kit::TreeFigureState fresh_tree_example() { return kit::tree_figure_from(demo::sample_game()); }

void tree_toolbar(Region& region, std::optional<kit::TreeFigureState>& example,
                  std::string& query) {
  gui::Context& ui = region.ui;
  gui::push_id(static_cast<int>(gui::id(region.id, "tree-toolbar")));
  if (gui::button(ui, i18n::tr("help-panels-tree-reset"))) {
    // The old state is destroyed before the new one is built, so references into it must not be
    // held across this call.
    example.reset();
    example.emplace(fresh_tree_example());
  }
  gui::same_line();
  gui::set_next_item_width(TREE_FIND_WIDTH * region.zoom);
  const std::string hint = i18n::tr("files-find-hint");
  (void)gui::input_text_with_hint("##find", hint.c_str(), &query);
  gui::record_last_item(ui, gui::Role::TextField, hint, true, true, query);
  gui::pop_id();
}

}  // namespace tavro::help::examples::panels::record
