#pragma once
// ui/windows/browser/file_browser_window.h: the in-app file browser window: a toolbar (back,
// forward, up, refresh, the path box, the search box, the view switch and format filter or the
// KataGo-only switch, the settings menu), the places panel at the left, the listing as a list or
// (records) as thumbnails, the details strip and the button row. In its save mode the row holds a
// name box and Save; an existing file needs a second press of Save.
//
// The browser is the file browser room's: the window draws from the view's browser, hands each
// change to it as an edit (app/file_browser/browser_edit.h) and reports at most one outcome per
// frame, which the window pass hands to the room (`file_browser::TakeOutcome`). It never reads the
// disk while drawing: listings and facts arrive from the browser's own threads.
//
// Not here: what the edits and outcomes do (app/files/browser.h, the App), the date picker of the
// forms (date_picker.h).
//
//   auto result = browser::draw(call);   // nothing while no browser is open
#include <optional>
#include <string>

#include "app/core/command.h"
#include "app/core/windows_registry.h"
#include "app/file_browser/browser_edit.h"
#include "app/file_browser/file_browser.h"
#include "app/files/browser.h"
#include "ui/board/style.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/painter.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::board {
class StoneTextures;
}

namespace tavro::ui::windows::browser {

inline constexpr std::string_view WINDOW_KEY = "file_browser";

// How the tiles and the details strip draw a record's board: the board look of the settings.
struct BoardLook {
  board::BoardStyle style;
};

// What the window's parts draw from (the App's open browser, read again after each edit) and
// where their edits go.
struct BrowserCall {
  const app::file_browser::OpenFileBrowser& browser;
  app::core::CommandSink& commands;
  // Hands the edit to the App; the outcome it left, for the edits that have one.
  std::optional<app::files::BrowserOutcome> edit(app::file_browser::browser_edit::Edit e) const;
};

// The window of the open browser through the auxiliary-window shell: its frame's outcome (Cancel
// when the shell closed it) and whether its keys are its own.
app::core::WindowResult draw(window_kit::WindowCall& call);
// The window's title by purpose and mode.
std::string window_title(const app::file_browser::OpenFileBrowser& browser);
// The content of one frame.
std::optional<app::files::BrowserOutcome> show(toolkit::Context& ui, const BrowserCall& b,
                                               const BoardLook& look = {});

// The places panel's three sections; a click on a place sets Navigate.
void place_sections(toolkit::Context& ui, const BrowserCall& b,
                    std::optional<app::files::BrowserOutcome>& outcome);
// One place: icon and label, selected when it is the current folder; true when clicked.
bool place_row(toolkit::Context& ui, const app::files::Place& place, bool selected);

// The list and thumbnail views: the frame's outcome of their clicks.
std::optional<app::files::BrowserOutcome> file_list(
    toolkit::Context& ui, const BrowserCall& b,
    const std::vector<app::files::BrowserEntry>& visible);
std::optional<app::files::BrowserOutcome> file_grid(
    toolkit::Context& ui, const BrowserCall& b,
    const std::vector<app::files::BrowserEntry>& visible, const BoardLook& look = {});

// A record's final position in a tile or the details strip: a plain board of the position's size
// centred in the square, with its last move marked; the record icon where no board fits.
void paint_position(toolkit::Painter& painter, const toolkit::Rect& square,
                    const sgf::FinalPosition& position, const BoardLook& look, toolkit::Color ink,
                    board::StoneTextures* stones = nullptr);

// A spinner of the toolkit's look (1.86 has none): an arc turning with the frame time.
void spinner(toolkit::Painter& painter, const toolkit::Rect& area, double time,
             toolkit::Color color);

}  // namespace tavro::ui::windows::browser
