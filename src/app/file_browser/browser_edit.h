#pragma once
// app/file_browser/browser_edit.h: what the in-app file browser's window asks of the open browser
// while it draws: a text typed into the path, search or name box, a toggle of the toolbar, a
// heading clicked, the rows in view to read first, the clicks and keys of the listing, Escape, Save
// pressed, the keyboard's owner. Each edit is carried out at once on the room's open browser
// (`file_browser::EditBrowser`, browser_edit.cpp); an edit that can end in an outcome (a folder to
// list, a file picked, the browser cancelled) leaves it in the browser's `last_outcome` for the
// window to report at the end of its frame.
//
// Not here: what the outcomes do (`file_browser::TakeOutcome`, file_browser.cpp), the rules the
// edits run (app/files/browser.h, app/files/listing.h), the drawing (ui/windows/browser).
//
//   sink.push(app::file_browser::EditBrowser{app::file_browser::browser_edit::SetSearch{text}});
//   if (const auto& o = view.files().file_browser.open()->last_outcome) out = *o;
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/files/browser.h"
#include "app/files/listing.h"
#include "settings/settings.h"

namespace tavro::app::file_browser::browser_edit {

// ---- the toolbar ----
struct ChooseFormat {  // a row of the format menu
  files::FormatFilter format = files::FormatFilter::Any;
};
struct ToggleFormat {};
struct ToggleKatagoOnly {};
struct SetView {
  settings::ViewMode view = settings::ViewMode::List;
};
struct SetShowHidden {  // an outcome: the listing again
  bool show = false;
};
struct SetThumbSize {  // already kept within 64…256
  float size = 128.0F;
};
struct SetPathText {
  std::string text;
};
struct SubmitPath {};  // Enter in the path box: an outcome
struct SetSearch {
  std::string text;
};

// ---- the places and the listing ----
// The visible list made up to date for the window to read (`BrowserModel::last_visible`); a
// selection it no longer holds is dropped.
struct UpdateVisible {};
enum class PlaceSection : std::uint8_t { Recent, System, Drives };
struct FoldPlaces {  // a section's heading clicked: folded or unfolded
  PlaceSection section = PlaceSection::Recent;
};
struct SortBy {  // a heading of the list clicked
  files::SortKey key = files::SortKey::Name;
};
struct SetSteps {  // entries per row and per page, as the view laid them out
  std::uint32_t row_step = 1;
  std::uint32_t page_step = 1;
};
struct ReadFirst {  // the entries in view: their facts are read before the others'
  std::vector<files::BrowserEntry> in_view;
};
struct Clicks {  // the frame's clicks on rows or tiles (a reveal asked is done): an outcome
  files::EntryClicks clicks;
};
struct Keys {  // the listing's keys of the frame at `time` seconds: an outcome
  files::BrowserKeys keys;
  double time = 0;
};
struct Escape {  // an outcome
  bool search_box_focused = false;
};
// What a pick means in the save and folder modes (the name box takes the name, a second press of
// Save is asked for an existing file): `outcome` again, another, or none.
struct DialogPick {
  files::BrowserOutcome outcome;
};

// ---- the save mode's row ----
struct SetSaveName {  // a confirmation asked for is dropped
  std::string name;
};
struct PressSave {  // an existing file asks for a second press first: an outcome
  std::filesystem::path target;
};

// For the next frame: whether the browser's keys are its own.
struct SetKeyboardOwner {
  bool owner = false;
};

using Edit = std::variant<ChooseFormat, ToggleFormat, ToggleKatagoOnly, SetView, SetShowHidden,
                          SetThumbSize, SetPathText, SubmitPath, SetSearch, FoldPlaces, SortBy,
                          UpdateVisible, SetSteps, ReadFirst, Clicks, Keys, Escape, DialogPick,
                          SetSaveName, PressSave, SetKeyboardOwner>;

}  // namespace tavro::app::file_browser::browser_edit
