/*
 * Passes an area's outcome on as a command, and keeps the previews that must be asked for again
 * each frame to survive. A frame runs begin, then the areas, then end; the set flags raised in
 * between tell end which previews to keep. The flash strength is computed from the layout's state
 * and the given time alone.
 */
#include "ui/dock/area_apply.h"

#include "app/layout/area_state.h"

namespace tavro::ui::dock {

void apply_area_outcome(const app::core::View& app, app::core::CommandSink& commands,
                        AreasFrameState& frame, ImageDialogState& images,
                        const docking::AreaRef& area, app::layout::AreaOutcome outcome) {
  // The window first: a pop-out that closed this frame drops the outcome before any tree is
  // touched.
  if (app.windows().tree_of(area.window) == nullptr) return;
  // Read before the push, since the outcome is moved into the command there.
  const bool pick_board_image = outcome.pick_board_image;
  const auto background_preview = outcome.background_preview;
  const auto hovered_editor = outcome.hovered_editor;
  commands.push(app::layout::ApplyAreaOutcome{area, std::move(outcome)});
  if (pick_board_image)
    ask_image(app, commands, images, app::settings_form::theme_preview::Surface::Board,
              "settings-background-pick-board-image");
  if (background_preview) {
    frame.background_preview = std::pair{area, *background_preview};
    frame.background_preview_set = true;
  }
  if (hovered_editor) {
    // A preview for the same area with no differing editor is left as stored, not written again;
    // the flag is still raised, or the end of the frame would drop it.
    if (!(frame.editor_preview && frame.editor_preview->first == area &&
          !app::layout::kinds_differ(frame.editor_preview->second, *hovered_editor)))
      frame.editor_preview = std::pair{area, *hovered_editor};
    frame.editor_preview_set = true;
  }
}

void begin_areas_frame(AreasFrameState& frame) { frame.kinds_drawn.reset(); }

bool first_of_kind(AreasFrameState& frame, docking::EditorKind kind) {
  const auto i = static_cast<std::size_t>(kind);
  const bool first = !frame.kinds_drawn.test(i);
  frame.kinds_drawn.set(i);
  return first;
}

void end_areas_frame(AreasFrameState& frame) {
  if (!frame.background_preview_set) frame.background_preview.reset();
  if (!frame.editor_preview_set) frame.editor_preview.reset();
  frame.background_preview_set = false;
  frame.editor_preview_set = false;
}

std::optional<float> flash_strength(const app::core::View& app, app::core::CommandSink& commands,
                                    std::chrono::steady_clock::time_point now) {
  const auto& flash = app.layout().states().area_frame.flash;
  if (!flash) return std::nullopt;
  const std::chrono::duration<float> since = now - flash->start;
  const float t =
      since.count() / std::chrono::duration<float>(app::layout::PANEL_FLASH_TIME).count();
  // The flash is ended through a command, not changed here. Before that, a quarter of the flash
  // time gives 0.75, and a time before the start counts as full strength.
  if (t >= 1.0F) {
    commands.push(app::layout::EndPanelFlash{});
    return std::nullopt;
  }
  return 1.0F - std::max(t, 0.0F);
}

}  // namespace tavro::ui::dock
