/*
 * Decides what the file browser does with typed paths, clicks, keys and toolbar changes, working
 * on a `BrowserModel` without drawing or starting jobs. Input handlers change the model in place
 * and return an outcome when the caller must do more, such as list a folder, hand over a picked
 * file or start the reader. The caller then comes back through the history functions with a fresh
 * listing token, and these meet in `set_folder`, which resets what belonged to the old folder.
 * Selection is kept as a path, not an index, so it is looked up again in the listing or the
 * visible list whenever it is needed.
 */
#include "app/files/browser.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/files/document.h"
#include "app/files/text.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "i18n/units.h"

namespace tavro::app::files {

namespace {

// Paths compared component by component, so "a/b/" and "a/b" are the same folder.
bool same_path(const std::filesystem::path& a, const std::filesystem::path& b) {
  // The comparison is purely textual: links, "." and ".." are not resolved, so two spellings of
  // one folder through a link count as different.
  auto ia = a.begin(), ib = b.begin();
  auto skip_empty = [](std::filesystem::path::iterator& it, const std::filesystem::path& p) {
    while (it != p.end() && it->empty()) ++it;
  };
  for (;;) {
    // A trailing slash yields an empty last component. Skipping empties on both sides before the
    // end test lets "a/b/" and "a/b" finish together, while "a/b" against "a/b/c" stops with one
    // side left over and is false.
    skip_empty(ia, a);
    skip_empty(ib, b);
    if (ia == a.end() || ib == b.end()) return ia == a.end() && ib == b.end();
    if (*ia != *ib) return false;
    ++ia;
    ++ib;
  }
}

// Searches the whole loaded listing, including entries the filters or the search hide. Null also
// when the listing is not in its loaded state. The pointer goes into the listing's own vector, so
// it must not be kept across a change to the entries or a new listing.
const BrowserEntry* listed_entry(const BrowserModel& b, const std::filesystem::path& path) {
  const auto* loaded = std::get_if<listing::Loaded>(&b.listing);
  if (!loaded) return nullptr;
  for (const auto& e : loaded->entries) {
    if (same_path(e.path, path)) return &e;
  }
  return nullptr;
}

}  // namespace

BrowserModel open_browser(PickerKind kind, const std::filesystem::path& start_folder,
                          std::uint64_t token, const settings::BrowserPrefs& prefs) {
  BrowserModel b;
  b.purpose = kind;
  b.current_folder = start_folder;
  b.path_text = display_text(start_folder);
  b.listing_token = token;
  b.prefs = prefs;
  float s = prefs.thumb_size;
  // NaN is tested first because std::clamp compares with <, which is false for NaN, and would hand
  // it back unchanged. Ordinary values are limited: 40 becomes 64 and 300 becomes 256.
  b.prefs.thumb_size = std::isnan(s) ? 128.0F : std::clamp(s, 64.0F, 256.0F);
  const settings::Sort& sort = sort_of(b.prefs.sorts, kind);
  b.sort = static_cast<SortKey>(sort.key);
  b.ascending = sort.ascending;
  return b;
}

// Returns a reference into the caller's `sorts`, so writing through it changes those preferences.
// Record leaves the switch and shares the final return, which gives the function a result on every
// path.
settings::Sort& sort_of(settings::Sorts& sorts, PickerKind kind) {
  switch (kind) {
    case PickerKind::Executable:
      return sorts.executable;
    case PickerKind::Model:
      return sorts.model;
    case PickerKind::Record:
      break;
  }
  return sorts.record;
}

// The replacement can lose bytes, so the text is no substitute for the path itself; `set_folder`
// therefore stores the real path in `current_folder` beside the text.
std::string display_text(const std::filesystem::path& path) {
  return replace_invalid_utf8(path.native());
}

std::optional<std::filesystem::path> home_folder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return std::nullopt;
  return std::filesystem::path(home);
}

std::filesystem::path expand_home(std::string_view typed,
                                  const std::optional<std::filesystem::path>& home) {
  std::string_view t = base::text::trim_unicode(typed);
  if (home) {
    if (t == "~") return *home;
    // Both characters are cut off, not just the tilde: joining the home folder with "/x" would
    // drop the home folder, since an absolute right side replaces the left. With home "/home/u",
    // "~/games" gives "/home/u/games". A form like "~name" matches neither test and stays as
    // typed.
    if (t.starts_with("~/") || t.starts_with("~\\"))
      return *home / std::filesystem::path(std::string(t.substr(2)));
  }
  return std::filesystem::path(std::string(t));
}

// Tries the meanings in order: folder, then a file this picker accepts, then a refusal. A file
// that exists but is not accepted is told apart from a missing one by the stat at the end.
TypedPath resolve_typed_path(PickerKind kind, std::string_view typed, bool all_files,
                             const std::optional<std::filesystem::path>& home) {
  auto path = expand_home(typed, home);
  auto refuse = [](std::string id) {
    // The text is looked up before `id` is moved into the result; the other way round the lookup
    // would see a moved-from string.
    auto text = i18n::tr(id);
    return typed_path::Refused{std::move(id), std::move(text)};
  };
  if (path.empty()) return refuse("files-path-missing");
  std::error_code ec;
  // The error_code overload reports a failure as false instead of throwing, so a path that cannot
  // be examined goes on to the checks below.
  if (std::filesystem::is_directory(path, ec)) return typed_path::Folder{path};
  // A file needs both a folder part and a name, because the result carries the folder to show. A
  // bare "game.sgf" has no folder part and ends as missing, without the stat.
  bool has_parent = path.has_parent_path() && path.has_filename();
  if (has_parent) {
    if (auto e = classify_for_picker(path, kind, all_files); e && !e->folder) {
      return typed_path::File{path.parent_path(), path};
    }
  }
  struct stat st {};
  if (!has_parent || ::stat(path.c_str(), &st) != 0) return refuse("files-path-missing");
  return refuse("files-path-unusable");
}

// Off is not the same as Any: with the filter off this is false. The value goes into classifying a
// path, and a change of it calls for a new listing (`format_change_outcome`).
bool all_files(const BrowserModel& b) {
  return b.purpose == PickerKind::Record && b.format == FormatFilter::Any;
}

// A refusal leaves the folder, listing and selection as they were and sets the error text. For a
// folder the old error is left alone here, since `set_folder` clears it when the navigation is
// carried out.
std::optional<BrowserOutcome> submit_typed_path(BrowserModel& b,
                                                const std::optional<std::filesystem::path>& home) {
  auto resolved = resolve_typed_path(b.purpose, b.path_text, all_files(b), home);
  return std::visit(base::overloaded{
                        [&](typed_path::Folder& f) -> std::optional<BrowserOutcome> {
                          return outcome::Navigate{std::move(f.folder)};
                        },
                        [&](typed_path::Refused& r) -> std::optional<BrowserOutcome> {
                          b.path_error = std::move(r.text);
                          return std::nullopt;
                        },
                        [&](typed_path::File& f) -> std::optional<BrowserOutcome> {
                          b.path_error.reset();
                          if (b.purpose == PickerKind::Record)
                            return outcome::Pick{std::move(f.file)};
                          // In the folder already shown there is nothing to list, so the file is
                          // revealed directly. The reader is asked for when `reveal` queued work;
                          // otherwise the change is complete and there is no outcome.
                          if (same_path(f.folder, b.current_folder)) {
                            if (reveal(b, f.file)) return outcome::ReadQueued{};
                            return std::nullopt;
                          }
                          // Must be set before the navigation is carried out: `set_folder` keeps
                          // this path because its parent is the folder being entered, and would
                          // drop it for any other folder.
                          b.reveal_path = f.file;
                          return outcome::Navigate{std::move(f.folder)};
                        },
                    },
                    resolved);
}

// Takes the entry from the listing if it is there and otherwise classifies the path on disk. A
// path that cannot be classified returns false before anything changes. False therefore does not
// mean failure: it is also the result for an entry that was already listed.
bool reveal(BrowserModel& b, const std::filesystem::path& path) {
  std::optional<BrowserEntry> entry;
  if (const auto* listed = listed_entry(b, path))
    entry = *listed;
  else
    entry = classify_for_picker(path, b.purpose, all_files(b));
  if (!entry) return false;
  // Filters are loosened just when they would hide this entry, and the search is tested
  // separately, so a search that matches the entry survives.
  if (!passes_filters(b, *entry)) {
    if (b.purpose == PickerKind::Executable) b.katago_only = false;
    if (b.purpose == PickerKind::Record) b.format = FormatFilter::Off;
  }
  if (!matches_search(text::words(text::lower(b.search)), *entry, nullptr)) b.search.clear();
  bool queued = false;
  // Adding happens on a loaded listing alone. In any other state the selection is still set, but
  // there is no list to add to.
  if (auto* loaded = std::get_if<listing::Loaded>(&b.listing); loaded && !listed_entry(b, path)) {
    loaded->entries.push_back(*entry);
    // The visible list may have been built before this entry was added, so it is dropped to be
    // built again.
    b.drop_visible();
    if (b.purpose != PickerKind::Executable && !entry->folder) {
      b.queue->push(*entry);
      queued = true;
    }
  }
  b.selection = entry->path;
  b.reveal_request = true;
  b.path_error.reset();
  return queued;
}

// None also when a selection exists but the visible list does not contain it, for example because
// a filter hides it.
std::optional<std::size_t> selected_index(const BrowserModel& b,
                                          const std::vector<BrowserEntry>& visible) {
  if (!b.selection) return std::nullopt;
  for (std::size_t i = 0; i < visible.size(); ++i) {
    if (same_path(visible[i].path, *b.selection)) return i;
  }
  return std::nullopt;
}

void move_selection(BrowserModel& b, const std::vector<BrowserEntry>& visible, std::int64_t step) {
  if (visible.empty()) return;
  auto last = static_cast<std::int64_t>(visible.size()) - 1;
  std::int64_t next = 0;
  if (auto current = selected_index(b, visible)) {
    // The sum is signed so that moving up past the start goes negative and clamps to 0 instead of
    // wrapping. With 5 entries and index 3, a step of 10 gives 13, clamped to 4, and a step of -10
    // gives 0.
    next = std::clamp(static_cast<std::int64_t>(*current) + step, std::int64_t{0}, last);
  } else {
    next = step > 0 ? 0 : last;
  }
  b.selection = visible[static_cast<std::size_t>(next)].path;
  b.reveal_request = true;
}

// The selection is looked up in the full listing, not the visible list. Executables and records
// are pickable as soon as they are listed as files; a model must also have facts that show a model
// header, and until they arrive the reason says it is being read.
ModelCheck model_check(const BrowserModel& b, const FactsCache& cache) {
  if (!b.selection) return {};
  const BrowserEntry* e = listed_entry(b, *b.selection);
  if (!e || e->folder) return {};
  if (b.purpose == PickerKind::Model) {
    const EntryFacts* f = cache.get(*e);
    if (!f) return {std::nullopt, i18n::tr("files-browser-reading")};
    if (std::holds_alternative<facts::ErrorLine>(*f))
      return {std::nullopt, i18n::tr("files-browser-not-a-model")};
    // Anything but a model header (a record, a file too large) is no model either.
    if (!std::holds_alternative<facts::Model>(*f))
      return {std::nullopt, i18n::tr("files-browser-not-a-model")};
  }
  return {e->path, {}};
}

std::optional<BrowserOutcome> activate(BrowserModel& b, const BrowserEntry& entry,
                                       const FactsCache& cache) {
  if (entry.folder) return outcome::Navigate{entry.path};
  // The selection has to be set first, because `model_check` judges the selection and not `entry`.
  // When the check refuses, the file stays selected and its reason can be shown.
  b.selection = entry.path;
  if (auto check = model_check(b, cache); check.pickable)
    return outcome::Pick{std::move(*check.pickable)};
  return std::nullopt;
}

void EntryClicks::record(bool clicked_or_activated, bool double_clicked,
                         const BrowserEntry& entry) {
  // A double click also sets `clicked`, so selection and activation name the same entry. If
  // several rows report in one frame, the last one wins.
  if (clicked_or_activated || double_clicked) clicked = entry.path;
  // The whole entry is copied, so it can be applied later without relying on the list it was drawn
  // from.
  if (double_clicked) activated = entry;
}

std::optional<BrowserOutcome> apply_clicks(BrowserModel& b, const EntryClicks& clicks,
                                           const FactsCache& cache) {
  if (clicks.clicked) b.selection = *clicks.clicked;
  if (clicks.activated) return activate(b, *clicks.activated, cache);
  return std::nullopt;
}

bool thumbnails_shown(const BrowserModel& b) {
  return b.purpose == PickerKind::Record && b.prefs.view == settings::ViewMode::Thumbnails;
}

// Keys of one frame act one after another on the same selection: typed text first, then the moves,
// then Backspace or Enter. Down and Enter in one frame therefore activate the entry Down has just
// reached.
std::optional<BrowserOutcome> handle_keys(BrowserModel& b, const FactsCache& cache,
                                          const BrowserKeys& keys, double time) {
  if (keys.alt_left) return outcome::Back{};
  if (keys.alt_right) return outcome::Forward{};
  // Comes after the Alt keys, so those work with Ctrl held too, while the remaining keys are
  // ignored.
  if (keys.ctrl) return std::nullopt;
  const std::vector<BrowserEntry>& visible = b.visible(cache);
  if (!keys.typed.empty()) type_ahead(b, visible, keys.typed, time);
  auto row = static_cast<std::int64_t>(b.row_step);
  // At least 1, because a step of 0 would leave Page Up and Page Down without effect on an
  // existing selection.
  auto page = static_cast<std::int64_t>(std::max<std::uint32_t>(b.page_step, 1));
  if (keys.down) move_selection(b, visible, row);
  if (keys.up) move_selection(b, visible, -row);
  auto select_at = [&](std::size_t i) {
    b.selection = visible[i].path;
    b.reveal_request = true;
  };
  if (keys.home && !visible.empty()) select_at(0);
  if (keys.end && !visible.empty()) select_at(visible.size() - 1);
  if (keys.page_down) move_selection(b, visible, page);
  if (keys.page_up) move_selection(b, visible, -page);
  if (thumbnails_shown(b)) {
    if (keys.right) move_selection(b, visible, 1);
    if (keys.left) move_selection(b, visible, -1);
  }
  if (keys.backspace) {
    if (auto parent = parent_folder(b.current_folder)) return outcome::Navigate{*parent};
    // Backspace ends the handling even where there is no parent, so an Enter in the same frame is
    // not carried out.
    return std::nullopt;
  }
  if (keys.enter) {
    // Looked up in the visible list, so Enter does nothing for a selection that is hidden. The
    // entry is then copied, as `activate` changes the model that owns the list.
    if (auto i = selected_index(b, visible)) {
      BrowserEntry entry = visible[*i];
      return activate(b, entry, cache);
    }
  }
  return std::nullopt;
}

std::optional<BrowserOutcome> escape(BrowserModel& b, bool search_box_focused) {
  if (search_box_focused && !b.search.empty()) {
    b.search.clear();
    return std::nullopt;
  }
  return outcome::Cancel{};
}

void toggle_format(BrowserModel& b) {
  // Switching off leaves `remembered_format` alone, which is what lets the next toggle restore it:
  // Any, then Off, then Any again.
  b.format = b.format != FormatFilter::Off ? FormatFilter::Off : b.remembered_format;
}

void choose_format(BrowserModel& b, FormatFilter format) {
  // Off is never remembered here; otherwise the toggle could switch from Off to Off.
  if (format == FormatFilter::Off) return;
  b.format = format;
  b.remembered_format = format;
}

// `before` is the filter as it was ahead of the change, so the caller must save it first. Any to
// Off gives Refresh; a change between two filters that are both not Any gives none, and the loaded
// entries are kept.
std::optional<BrowserOutcome> format_change_outcome(const BrowserModel& b, FormatFilter before) {
  bool was = b.purpose == PickerKind::Record && before == FormatFilter::Any;
  if (was != all_files(b)) return outcome::Refresh{};
  return std::nullopt;
}

std::optional<BrowserOutcome> set_show_hidden(BrowserModel& b, bool show) {
  if (b.prefs.show_hidden == show) return std::nullopt;
  b.prefs.show_hidden = show;
  return outcome::Refresh{};
}

bool can_go_back(const BrowserModel& b) { return !b.back_stack.empty(); }
bool can_go_forward(const BrowserModel& b) { return !b.forward_stack.empty(); }

std::optional<std::filesystem::path> parent_folder(const std::filesystem::path& folder) {
  auto trimmed = folder;
  // "/a/b/" has an empty file name and its parent_path is "/a/b", so without trimming, Up would
  // lead to the same folder. The root is its own parent, and the test against it keeps the loop
  // from running forever.
  while (!trimmed.empty() && !trimmed.has_filename() && trimmed != trimmed.root_path())
    trimmed = trimmed.parent_path();
  // "/" and a single relative name such as "a" have no parent to offer; "/a" still gives "/".
  if (trimmed.empty() || trimmed == trimmed.root_path() || !trimmed.has_parent_path())
    return std::nullopt;
  return trimmed.parent_path();
}

float path_box_width(PickerKind kind, float row_width, float spacing,
                     float format_menu_button_width) {
  // Back and Forward, Up and Refresh: two pairs of icon buttons 1 point apart.
  constexpr float ICON = 22.0F;
  float used = 2 * (2 * ICON + 1) + 180.0F + ICON;
  int controls = 6;  // the two pairs, the path box, the search box and the settings button
  switch (kind) {
    case PickerKind::Executable:
      used += ICON + spacing;
      break;
    case PickerKind::Record:
      used += 44.0F + 1.0F + ICON + 1.0F + format_menu_button_width;
      controls += 2;
      break;
    case PickerKind::Model:
      break;
  }
  float left = row_width - used - static_cast<float>(controls - 1) * spacing;
  // The minimum wins over fitting the row: at a row width of 300 the fixed 292 points already
  // leave at most 8, so the box gets 120 and the row runs wider than it was given.
  return std::max(left, 120.0F);
}

std::string details_text(const BrowserModel& b, const std::vector<BrowserEntry>& visible,
                         const FactsCache& cache) {
  auto i = selected_index(b, visible);
  if (!i) return " ";
  const BrowserEntry& e = visible[*i];
  const EntryFacts* f = cache.get(e);
  // Facts arrive later than the listing, so until the cache has them the strip shows the name
  // alone.
  if (!f) return e.name;
  std::vector<std::string> parts{e.name};
  std::visit(
      base::overloaded{
          [&](const facts::Record& r) {
            const auto& s = r.summary;
            if (s.komi)
              parts.push_back(
                  i18n::tr("files-details-komi", {{"komi", i18n::units::points(*s.komi)}}));
            // Unlike komi, which is left out when the record has none, a missing handicap is shown
            // as 0.
            parts.push_back(
                i18n::tr("files-details-handicap",
                         {{"stones", static_cast<std::int64_t>(s.handicap.value_or(0))}}));
            parts.push_back(i18n::tr("files-details-size", {{"width", std::to_string(s.width)},
                                                            {"height", std::to_string(s.height)}}));
            parts.push_back(
                i18n::tr("units-moves", {{"count", static_cast<std::int64_t>(s.moves)}}));
          },
          [&](const facts::Model& m) {
            if (!m.name.empty()) parts.push_back(m.name);
            parts.push_back(i18n::tr("files-details-model-format",
                                     {{"version", static_cast<std::int64_t>(m.version)}}));
            if (m.info.prefix)
              parts.push_back(i18n::tr("files-details-model-run", {{"run", *m.info.prefix}}));
            if (m.info.network) parts.push_back(*m.info.network);
            if (m.info.steps) {
              // The number is passed twice, as plain digits and in the form `units::count` gives
              // it, so the message can use either.
              parts.push_back(i18n::tr("files-details-model-steps",
                                       {{"steps", std::to_string(*m.info.steps)},
                                        {"count", i18n::units::count(*m.info.steps)}}));
            }
            if (m.info.data_rows) {
              parts.push_back(i18n::tr("files-details-model-rows",
                                       {{"rows", std::to_string(*m.info.data_rows)},
                                        {"count", i18n::units::count(*m.info.data_rows)}}));
            }
            parts.push_back(i18n::units::size(e.size));
          },
          [&](const facts::ErrorLine& l) { parts.push_back(l.text); },
          [&](const facts::TooLarge&) {
            parts.push_back(
                i18n::tr("files-details-too-large", {{"size", i18n::units::size(e.size)}}));
          },
      },
      *f);
  return i18n::render::details(parts);
}

// The shared step of all folder changes; it does not touch the history stacks, so callers update
// those themselves. It overwrites `current_folder` and clears the selection, so whatever a caller
// still needs of them must be saved beforehand.
void set_folder(BrowserModel& b, const std::filesystem::path& folder, std::uint64_t token) {
  if (b.reveal_path && !same_path(b.reveal_path->parent_path(), folder)) b.reveal_path.reset();
  b.reselect_path.reset();
  b.path_text = display_text(folder);
  b.current_folder = folder;
  b.listing = listing::Loading{};
  b.selection.reset();
  b.path_error.reset();
  b.listing_token = token;
  // Reads still waiting belong to the folder being left, so they are discarded along with the
  // visible list.
  b.queue->clear();
  b.drop_visible();
}

void navigate_to(BrowserModel& b, const std::filesystem::path& folder, std::uint64_t token) {
  // Entering the folder already shown, even spelled with a trailing slash, lists it again but adds
  // no history step.
  if (!same_path(folder, b.current_folder)) {
    // Pushed before `set_folder` replaces `current_folder`. From A to B to C the back stack is A,
    // B; going back shows B with C ahead, and then entering D leaves A, B behind and nothing
    // ahead.
    b.back_stack.push_back(b.current_folder);
    b.forward_stack.clear();
  }
  set_folder(b, folder, token);
}

std::optional<std::filesystem::path> back(BrowserModel& b, std::uint64_t token) {
  if (b.back_stack.empty()) return std::nullopt;
  // Taken out before the pop, which destroys the stack's element. The folder being left goes onto
  // the opposite stack, so `forward` can undo this step.
  auto folder = std::move(b.back_stack.back());
  b.back_stack.pop_back();
  b.forward_stack.push_back(b.current_folder);
  set_folder(b, folder, token);
  return folder;
}

std::optional<std::filesystem::path> forward(BrowserModel& b, std::uint64_t token) {
  if (b.forward_stack.empty()) return std::nullopt;
  auto folder = std::move(b.forward_stack.back());
  b.forward_stack.pop_back();
  b.back_stack.push_back(b.current_folder);
  set_folder(b, folder, token);
  return folder;
}

std::filesystem::path refresh(BrowserModel& b, std::uint64_t token) {
  // The order matters twice: the selection is taken out before `set_folder` clears it, and
  // `reselect_path` is filled afterwards because `set_folder` resets that as well. Neither history
  // stack changes.
  auto selection = std::exchange(b.selection, std::nullopt);
  auto folder = b.current_folder;
  set_folder(b, folder, token);
  b.reselect_path = std::move(selection);
  return folder;
}

}  // namespace tavro::app::files
