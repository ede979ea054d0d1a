/*
 * Chooses between two undo lists by strict comparison of stamps: equal stamps, or an empty layout
 * list, favour the document.
 */
#include "app/actions/undo_order.h"

namespace tavro::app::actions {

bool undo_takes_layout(std::optional<std::uint64_t> layout, std::optional<std::uint64_t> document) {
  return layout && (!document || *document < *layout);
}

bool redo_takes_layout(std::optional<std::uint64_t> layout, std::optional<std::uint64_t> document) {
  return layout && (!document || *layout < *document);
}

}  // namespace tavro::app::actions
