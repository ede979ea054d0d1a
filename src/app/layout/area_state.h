#pragma once
// app/layout/area_state.h: what the layout room keeps of the areas between frames
// (view.layout().states().area_frame): the panel flash (an area outlined for 0.8 s after a menu
// brought it into view), the help page an area asked for, where each window's areas were last laid
// out, and the stored layouts as read at start.
//
// Not for the dock drawing's own memories (the previews a menu row asks for, the windows'
// rectangles, the kinds drawn this frame, a gap drag's starting layout): the dock keeps those
// (ui/dock/areas_frame_state.h).
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "docking/history.h"
#include "docking/layouts.h"
#include "docking/popout.h"
#include "settings/settings.h"

namespace tavro::app::layout {

struct PanelFlash {
  docking::AreaRef area;
  std::chrono::steady_clock::time_point start;
};
inline constexpr std::chrono::milliseconds PANEL_FLASH_TIME{800};

struct AreaFrameState {
  std::optional<PanelFlash> flash;
  // The help page an area asked for (the help window opens on it), taken by the help window.
  std::optional<std::string> help_page;
  // The rectangle each window's areas were last laid out in (Fixed Size measures the areas in it).
  std::vector<std::pair<docking::WindowRef, docking::Rect>> laid_out;
};

// The stored layouts as read at start, so that the ones that could not be read are written back
// as they were stored.
struct AreaLayoutsState {
  std::optional<docking::StoredLayout> main_read;
  docking::StoredSavedLayouts saved;
  // The values as stored, written back while their layout is the one they were read as.
  settings::JsonValue stored_main;
  std::vector<settings::SavedLayout> stored_saved;
  // The texts last written into the settings, so an unchanged layout costs no settings write.
  std::string written_main;
  std::string written_saved;
  std::string written_popouts;
};

}  // namespace tavro::app::layout
