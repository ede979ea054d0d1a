#pragma once
// ui/windows/browser/file_browser_window.h: the in-app file browser window: a toolbar (back,
// forward, up, refresh, the path box, the search box, the view switch and format filter or the
// KataGo-only switch, the settings menu), the places panel at the left, the listing as a list or
// (records) as thumbnails, the details strip and the button row. In its save mode the row holds a
// name box and Save; an existing file needs a second press of Save.
//
// The window edits the browser's state in the App and reports at most one outcome per frame,
// which the window pass carries out (App::apply_browser_outcome). It never reads the disk while
// drawing: listings and facts arrive from the browser's own threads.
//
//   auto outcome = browser::file_browser_window(ui, *app.file_browser(), open);
#include <optional>
#include <string>

#include "app/core/file_browser_state.h"
#include "app/files/browser.h"
#include "ui/board/style.h"
#include "ui/frame/aux_window_rules.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/painter.h"

namespace tavro::stone_paint {
class StoneTextures;
}

namespace tavro::browser {

inline constexpr std::string_view WINDOW_KEY = "file_browser";

// How the tiles and the details strip draw a record's board: the board look of the settings.
struct BoardLook {
  board::BoardStyle style;
};

// The window through the auxiliary-window shell; `open` is cleared when the shell closed it.
std::optional<files::BrowserOutcome> file_browser_window(gui::Context& ui,
                                                         app::OpenFileBrowser& browser, bool& open,
                                                         shell::Placement placement,
                                                         const BoardLook& look = {});
// The window's title by purpose and mode.
std::string window_title(const app::OpenFileBrowser& browser);
// The content of one frame.
std::optional<files::BrowserOutcome> show(gui::Context& ui, app::OpenFileBrowser& browser,
                                          const BoardLook& look = {});

// The places panel's three sections; a click on a place sets Navigate.
void place_sections(gui::Context& ui, app::OpenFileBrowser& browser,
                    std::optional<files::BrowserOutcome>& outcome);
// One place: icon and label, selected when it is the current folder; true when clicked.
bool place_row(gui::Context& ui, const files::Place& place, bool selected);

// The list and thumbnail views: the frame's outcome of their clicks.
std::optional<files::BrowserOutcome> file_list(gui::Context& ui, app::OpenFileBrowser& browser,
                                               const std::vector<files::BrowserEntry>& visible);
std::optional<files::BrowserOutcome> file_grid(gui::Context& ui, app::OpenFileBrowser& browser,
                                               const std::vector<files::BrowserEntry>& visible,
                                               const BoardLook& look = {});

// A record's final position in a tile or the details strip: a plain board of the position's size
// centred in the square, with its last move marked; the record icon where no board fits.
void paint_position(gui::Painter& painter, const gui::Rect& square,
                    const sgf::FinalPosition& position, const BoardLook& look, gui::Color ink,
                    stone_paint::StoneTextures* stones = nullptr);

// A spinner of the toolkit's look (1.86 has none): an arc turning with the frame time.
void spinner(gui::Painter& painter, const gui::Rect& area, double time, gui::Color color);

}  // namespace tavro::browser
