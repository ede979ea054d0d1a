/*
 * Draws the reset button and the find box inside an id scope hashed from the region's id, writing
 * straight into the caller's example and query.
 */
#include "ui/help_examples/kit/tree_toolbar.h"

#include "i18n/localizer.h"
#include "ui/help_examples/kit/tree.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::help_examples::panels::record {

kit::TreeFigureState fresh_tree_example() { return kit::tree_figure_from(demo::sample_game()); }

void tree_toolbar(Region& region, std::optional<kit::TreeFigureState>& example,
                  std::string& query) {
  toolkit::Context& ui = region.ui;
  toolkit::push_id(static_cast<int>(toolkit::id(region.id, "tree-toolbar")));
  if (toolkit::button(ui, i18n::tr("help-panels-tree-reset"))) {
    example.reset();
    example.emplace(fresh_tree_example());
  }
  toolkit::same_line();
  // Scaled by the region's zoom, so the box is 270 wide at zoom 1.5.
  toolkit::set_next_item_width(TREE_FIND_WIDTH * region.zoom);
  const std::string hint = i18n::tr("files-find-hint");
  (void)toolkit::input_text_with_hint("##find", hint.c_str(), &query);
  // Has to come right after the field, since it describes the last item drawn.
  toolkit::record_last_item(ui, toolkit::Role::TextField, hint, true, true, query);
  toolkit::pop_id();
}

}  // namespace tavro::ui::help_examples::panels::record
