#pragma once
// ui/windows/settings/settings_pages.h: the pages of the Settings window under its tab strip, drawn
// over a working copy of the settings (settings_window.cpp hands the copy back), and what the
// review sheets start on them.
//
// Not for the window's frame and tab strip (settings_window.cpp), nor the rules of the pages
// without drawing (app/settings_form).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/settings_form/pages.h"
#include "keymap/action.h"
#include "settings/settings.h"
#include "ui/dock/image_dialog.h"
#include "ui/toolkit/context.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::settings {

struct RestoredTab {
  std::shared_ptr<const tavro::settings::Settings> previous;  // the record before the reset
  std::uint8_t tab = 0;
};

struct SettingsPageOutcome {
  std::optional<RestoredTab> restored;  // Restore defaults was pressed
  bool wants_keyboard = false;          // a field is being typed into
};

// The page of `tab` over `edited`; `layer`: the window's layer inside the main window, 0 for a
// native window of its own. `images`: the picture dialog the Theme page asks.
SettingsPageOutcome settings_page_body(toolkit::Context& ui, window_kit::WindowCall& call,
                                       dock::ImageDialogState& images, app::settings_form::Tab tab,
                                       tavro::settings::Settings& edited, toolkit::Id layer);

// A drag of the interface scale on the slider of the Settings window inside the main window, kept
// in the toolkit's memory under scale_drag_id() from the drag's first frame until the button is
// neither down nor just let go. Rectangles and positions in points (the toolkit's units divided by
// the zoom).
struct ScaleDrag {
  std::optional<toolkit::Rect> window;  // the window's rectangle as the drag began, when known
  bool pointer_known = false;           // whether last_pointer holds a position
  toolkit::Vec2 last_pointer;           // where the slider saw the pointer in the last frame
  float start_pixels_per_point = 1.0F;  // the pixels per point as the drag began
  toolkit::Id layer = 0;                // the window's layer
  std::uint64_t guarded = 0;            // the frame in which the window's guard last ran
};
toolkit::Id scale_drag_id();
// The pixels per point the interface is drawn at: the window's own (1 when unknown) times the
// zoom.
float pixels_per_point(const toolkit::Context& ui);

// The Theme and Shortcuts pages (files of their own).
void theme_page(toolkit::Context& ui, window_kit::WindowCall& call, dock::ImageDialogState& images,
                tavro::settings::Settings& edited);
void keys_page(toolkit::Context& ui, const app::core::View& app, tavro::settings::Settings& edited,
               bool& typing);

// The Analysis tab's two ownership rows (Ownership shown above, Ownership strength) as a grid of
// their own over the two values, with the tab's own fields and ranges; the manual's shading
// figure runs them on its private copy.
void ownership_rows(toolkit::Context& ui, const char* grid_id, float& threshold,
                    std::uint8_t& strength);

// The label column of the pages' two-column grids: as wide as the widest label the page drew in
// the frame before, so that the fields of every grid of a page start at one x. Called right after
// a grid's table begins; each label drawn in a grid is noted.
void form_columns(toolkit::Context& ui);
void note_label(toolkit::Context& ui, const std::string& label);

// For the review sheets: a recording of the command's keys begins, as a double click on its row
// starts one; and the Accent row's swatch opens its colour picker the next time it is drawn.
void begin_key_recording(toolkit::Context& ui, const app::core::View& app, keymap::Action action);
void open_accent_picker(toolkit::Context& ui);

}  // namespace tavro::ui::windows::settings
