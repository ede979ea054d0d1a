#pragma once
// app/layout/layouts_window_state.h: the Layouts window (Layout › Layouts…): what it keeps between
// frames, the requests its buttons make, and what carrying them out changed.
//
// The window draws the name field, the save row, the actions and one row per saved layout; a
// click only records a request. The App carries the requests out after the window is drawn
// (`layout::RunLayoutsRequests`): Use layout and a successful import replace the main layout (one
// undo step), Delete removes the entry and posts a notice whose Undo puts it back. Import and
// export answer through the layout dialogs; their failures show on the window's error line, not
// as notices.
//
//   auto button = layouts_window::save_button(saved, state.name);   // label id, enabled
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "docking/layout_json.h"
#include "notices/notices.h"

namespace tavro::app::layout {

// A layout dialog the window asked for: an import, or an export of the layout given.
struct LayoutsWindowDialog {
  bool import = false;
  std::optional<docking::SavedLayout> layout;  // what an export writes, under its own name
};

struct LayoutsWindowState {
  std::string name;                           // the name field; kept after a save and a close
  std::optional<notices::NoticeText> error;   // the error line, until a good or cancelled import
  std::optional<LayoutsWindowDialog> dialog;  // the window's dialog that has not answered yet
};

namespace layouts_window {

struct SaveButton {
  std::string_view label_id;  // files-layouts-replace or files-layouts-save
  bool enabled = false;
};

// Replace when the trimmed name is the name of a saved layout byte for byte, else Save; enabled
// while the trimmed name is not empty.
inline SaveButton save_button(const std::vector<docking::SavedLayout>& saved,
                              std::string_view name) {
  const auto typed = tavro::base::text::trim(name);
  bool taken = false;
  for (const auto& s : saved) taken = taken || s.name == typed;
  return {taken ? "files-layouts-replace" : "files-layouts-save", !typed.empty()};
}

// What the window's buttons asked for in one frame; carried out in this order: save, import,
// export current, then the rows' export, use and delete.
struct Requests {
  bool save = false;
  bool import = false;
  bool export_current = false;
  std::optional<std::size_t> export_row;
  std::optional<std::size_t> use_row;
  std::optional<std::size_t> delete_row;

  [[nodiscard]] bool any() const {
    return save || import || export_current || export_row || use_row || delete_row;
  }
};

// What carrying out the requests changed.
struct Outcome {
  bool changed = false;  // the current layout was replaced (Use layout)
  std::optional<std::pair<std::size_t, docking::SavedLayout>> deleted;
};

}  // namespace layouts_window
}  // namespace tavro::app::layout
