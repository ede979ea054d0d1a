// The in-app file browser's edits (browser_edit.h), carried out on the room's open browser as its
// window draws.
#include "app/file_browser/browser_edit.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <variant>

#include "app/file_browser/file_browser.h"
#include "app/files/browser.h"
#include "app/files/views.h"
#include "base/overloaded.h"

namespace tavro::app::file_browser {

namespace {

namespace fs = std::filesystem;
namespace be = browser_edit;
using Outcome = std::optional<files::BrowserOutcome>;

// Compares element by element without touching the disk: "a//b" equals "a/b", but "a/../b" differs
// from "b", and a link differs from its target.
bool same_path(const fs::path& a, const fs::path& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool* folded(settings::BrowserPrefs& prefs, be::PlaceSection section) {
  switch (section) {
    case be::PlaceSection::Recent:
      return &prefs.recent_collapsed;
    case be::PlaceSection::System:
      return &prefs.system_collapsed;
    case be::PlaceSection::Drives:
      return &prefs.drives_collapsed;
  }
  // Reached only by a value outside the enumerators. The result is thus never null, which
  // FoldPlaces relies on when it dereferences it unchecked.
  return &prefs.recent_collapsed;
}

// A pick in the save mode takes the file's name into the box and asks for a second press of Save
// on it; the folder mode only enters folders.
Outcome dialog_pick(OpenFileBrowser& browser, files::BrowserOutcome out) {
  if (!browser.dialog) return out;
  const auto* pick = std::get_if<files::outcome::Pick>(&out);
  // Outcomes other than a pick, such as entering a folder or cancelling, mean the same in a dialog
  // and pass through.
  if (pick == nullptr) return out;
  if (browser.dialog->mode == files::InAppDialogMode::Folder) return std::nullopt;
  if (browser.dialog->mode == files::InAppDialogMode::Save) {
    auto& dialog = *browser.dialog;
    dialog.name = files::display_text(pick->file.filename());
    if (dialog.confirm_replace && same_path(*dialog.confirm_replace, pick->file)) return out;
    // press_save reads the same field, so a file picked in the listing counts as asked about: one
    // press of Save on that path then returns it. Picking another file moves the question to that
    // one.
    dialog.confirm_replace = pick->file;
    return std::nullopt;
  }
  return out;
}

// Save: a file that exists is replaced only on a second press on the same name; a folder is not
// picked.
Outcome press_save(OpenFileBrowser& browser, const fs::path& target) {
  if (!browser.dialog) return std::nullopt;
  auto& dialog = *browser.dialog;
  std::error_code ec;
  // The error_code overloads report a failing file system through `ec` instead of throwing while
  // the window draws.
  const bool exists = fs::exists(target, ec);
  // For an existing a.sgf the first press stores the path and returns nothing; the second finds
  // the same path stored and goes on to the pick. A new name is picked on the first press. An
  // existing folder is stored in the same way, and its second press ends at the is_directory test
  // with no outcome.
  if (exists && !(dialog.confirm_replace && same_path(*dialog.confirm_replace, target))) {
    dialog.confirm_replace = target;
  } else if (!fs::is_directory(target, ec)) {
    return files::outcome::Pick{target};
  }
  return std::nullopt;
}

}  // namespace

// One lambda per alternative of Edit: a new alternative without a lambda here does not compile.
// std::visit needs the same return type from all of them, so those that end in std::nullopt must
// spell out `-> Outcome`.
Outcome edit(OpenFileBrowser& browser, const be::Edit& e) {
  auto& m = browser.model;
  return std::visit(
      base::overloaded{
          [&](const be::ChooseFormat& c) -> Outcome {
            files::choose_format(m, c.format);
            return std::nullopt;
          },
          [&](const be::ToggleFormat&) -> Outcome {
            files::toggle_format(m);
            return std::nullopt;
          },
          [&](const be::ToggleKatagoOnly&) -> Outcome {
            m.katago_only = !m.katago_only;
            return std::nullopt;
          },
          [&](const be::SetView& v) -> Outcome {
            // Changes only the browser's own copy of the preferences; FileBrowser::take_outcome
            // carries them over to the settings.
            m.prefs.view = v.view;
            return std::nullopt;
          },
          [&](const be::SetShowHidden& h) { return files::set_show_hidden(m, h.show); },
          [&](const be::SetThumbSize& s) -> Outcome {
            m.prefs.thumb_size = s.size;
            return std::nullopt;
          },
          [&](const be::SetPathText& t) -> Outcome {
            m.path_text = t.text;
            return std::nullopt;
          },
          [&](const be::SubmitPath&) { return files::submit_typed_path(m, files::home_folder()); },
          [&](const be::SetSearch& s) -> Outcome {
            m.search = s.text;
            return std::nullopt;
          },
          [&](const be::FoldPlaces& f) -> Outcome {
            bool* fold = folded(m.prefs, f.section);
            *fold = !*fold;
            return std::nullopt;
          },
          [&](const be::SortBy& s) -> Outcome {
            files::apply_heading(m, s.key);
            return std::nullopt;
          },
          [&](const be::UpdateVisible&) -> Outcome {
            (void)m.visible(browser.cache);
            // Called for its effect on the model; the returned value is not needed here.
            return std::nullopt;
          },
          [&](const be::SetSteps& s) -> Outcome {
            m.row_step = s.row_step;
            m.page_step = s.page_step;
            return std::nullopt;
          },
          [&](const be::ReadFirst& r) -> Outcome {
            // This is the queue the entry reader's thread takes from, so the new order also
            // reaches a reader already running.
            files::prioritise_visible(*m.queue, browser.cache, r.in_view);
            return std::nullopt;
          },
          [&](const be::Clicks& c) {
            // Cleared before the clicks are applied, so that a reveal requested while handling
            // them would not be lost.
            m.reveal_request = false;
            return files::apply_clicks(m, c.clicks, browser.cache);
          },
          [&](const be::Keys& k) { return files::handle_keys(m, browser.cache, k.keys, k.time); },
          [&](const be::Escape& esc) { return files::escape(m, esc.search_box_focused); },
          [&](const be::DialogPick& p) { return dialog_pick(browser, p.outcome); },
          [&](const be::SetSaveName& n) -> Outcome {
            if (browser.dialog) {
              browser.dialog->name = n.name;
              // The stored path belonged to the earlier name. Dropping it makes the next Save on
              // an existing file ask again, even if the old name is typed back.
              browser.dialog->confirm_replace.reset();
            }
            return std::nullopt;
          },
          [&](const be::PressSave& s) { return press_save(browser, s.target); },
          [&](const be::SetKeyboardOwner& k) -> Outcome {
            m.keyboard_owner = k.owner;
            return std::nullopt;
          },
      },
      e);
}

}  // namespace tavro::app::file_browser
