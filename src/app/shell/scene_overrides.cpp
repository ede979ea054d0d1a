#include "app/shell/scene_overrides.h"

#include <array>

#include "app/shell/scenes.h"

namespace tavro::shell {

namespace {

void nothing(app::App& /*app*/) {}

void open_logs(app::App& app) {
  if (!app.window_open(app::WindowId::Logs)) app.perform(keymap::Action::ShowLogs);
}
void close_logs(app::App& app) {
  if (app.window_open(app::WindowId::Logs)) app.perform(keymap::Action::ShowLogs);
}

// One line per scene, in scene order.
constexpr std::array REGISTERED{
    SceneOverride{SCENE_MAIN, &nothing, &nothing},
    SceneOverride{SCENE_LOGS, &open_logs, &close_logs},
};

}  // namespace

std::span<const SceneOverride> scene_overrides() { return REGISTERED; }

const SceneOverride* scene_override(std::uint8_t scene) {
  for (const auto& row : REGISTERED) {
    if (row.scene == scene) return &row;
  }
  return nullptr;
}

}  // namespace tavro::shell
