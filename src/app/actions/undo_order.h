#pragma once
// app/actions/undo_order.h: which undo list the command table's Undo and Redo take their step
// from. The layout and the open game keep an undo list each, every step stamped from one clock;
// Undo takes the newer of the two lists' newest steps, Redo the older of their next ones, so that
// both lists unwind as one.
//
//   if (actions::undo_takes_layout(layout.newest_undo_stamp(), document_stamp)) ... the layout's
#include <cstdint>
#include <optional>

namespace tavro::app::actions {

// Undo: true when the layout's newest step (none: its list is empty) is newer than the document's.
bool undo_takes_layout(std::optional<std::uint64_t> layout, std::optional<std::uint64_t> document);
// Redo: true when the layout's next step to redo is older than the document's.
bool redo_takes_layout(std::optional<std::uint64_t> layout, std::optional<std::uint64_t> document);

}  // namespace tavro::app::actions
