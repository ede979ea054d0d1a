// The file browser room's side in the Core: what the room is handed at each call, its commands,
// and what a pick for a picker does (the record opened, the engine's program or a model taken).
#include <algorithm>
#include <filesystem>

#include "app/core/core.h"
#include "app/core/core_access.h"

namespace tavro::app::core {

namespace fs = std::filesystem;

file_browser::Needs Core::file_browser_needs() {
  return file_browser::Needs{
      .sender = sender_,
      .settings = settings(),
      .data_root = data_root_,
      .document_path = document().path,
      .repaint = [this] { repaint(); },
  };
}

void Core::apply_file_browser(const file_browser::Command& command) {
  if (auto picked = file_browser_.apply(command, file_browser_needs())) take_browser_pick(*picked);
}

void Core::take_browser_pick(const file_browser::Picked& picked) {
  switch (picked.purpose) {
    case files::PickerKind::Record:
      open_path(picked.file);
      break;
    case files::PickerKind::Executable:
      settings().engine.own_executable = picked.file;
      settings().engine.executable = picked.file;
      settings().engine.backend = settings::BackendChoice::Auto;
      if (picked.from_engine_setup) restart_engine();
      break;
    case files::PickerKind::Model: {
      auto& added = settings().engine.added_models;
      const bool known = std::any_of(added.begin(), added.end(), [&](const fs::path& p) {
        return std::equal(p.begin(), p.end(), picked.file.begin(), picked.file.end());
      });
      if (!known) added.push_back(picked.file);
      // With no model to run, the one added is the one used, at once.
      if (!engine_room_.model_file()) {
        settings().engine.model = picked.file;
        restart_engine();
      }
      break;
    }
  }
}

}  // namespace tavro::app::core
