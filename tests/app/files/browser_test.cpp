/*
 * Checks the file browser's model through functions that change a BrowserModel in place and may
 * answer with an outcome, such as Navigate or Pick, for the caller to carry out. Typed paths, keys
 * and clicks all lead to such outcomes. Moving or refreshing gives the model a new listing token,
 * and apply_listing must bring the same token before it fills the model. Facts about files are
 * looked up in a FactsCache, which the tests fill by hand. The fixture makes a small folder tree
 * on disk; tests that need no real files use made-up paths.
 */
#include "app/files/browser.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <set>

#include "app/files/document.h"
#include "i18n/units.h"
#include "support.h"

namespace tavro::app::files {
namespace {

using tavro::testing::TempDir;
using tavro::testing::write_file;

BrowserEntry file_entry(const std::filesystem::path& p, std::uint64_t size = 10) {
  return BrowserEntry{p, p.filename().string(), size, 0, false};
}
BrowserEntry folder_entry(const std::filesystem::path& p) {
  return BrowserEntry{p, p.filename().string(), 0, 0, true};
}

// A browser over a loaded listing of the given entries.
BrowserModel loaded(PickerKind kind, const std::filesystem::path& folder,
                    std::vector<BrowserEntry> entries) {
  // The listing is set directly, without apply_listing, so no facts are queued and nothing is
  // selected when a test starts.
  auto b = open_browser(kind, folder, 1, settings::BrowserPrefs{});
  b.listing = listing::Loaded{std::move(entries)};
  return b;
}

class Browser : public testing::English {
 protected:
  void SetUp() override {
    // This override replaces English::SetUp(), so it has to be called here; the tests compare
    // English messages.
    English::SetUp();
    auto d = dir_.path();
    std::filesystem::create_directories(d / "home" / "games");
    std::filesystem::create_directories(d / "models");
    write_file(d / "home" / "games" / "a.sgf", "(;GM[1]SZ[9];B[aa])");
    write_file(d / "home" / "notes.txt", "hello");
    write_file(d / "models" / "net.bin.gz", "x");
    write_file(d / "tool", "#!/bin/sh\n");
    ::chmod((d / "tool").c_str(), 0755);
  }
  TempDir dir_;
};

// Blanks around the text are dropped, and ~ is replaced when it stands alone or before a slash of
// either kind. "~ana" is kept, as is "~/games" when no home is known.
TEST_F(Browser, ExpandHome) {
  std::filesystem::path home = "/home/ana";
  struct Case {
    std::string typed;
    std::optional<std::filesystem::path> home;
    std::filesystem::path expected;
  } cases[] = {
      {"~", home, "/home/ana"},
      {"  ~  ", home, "/home/ana"},
      {"~/games", home, "/home/ana/games"},
      {"~\\games", home, "/home/ana/games"},
      {"~ana", home, "~ana"},
      {"/tmp/x ", home, "/tmp/x"},
      {"~/games", std::nullopt, "~/games"},
  };
  for (const auto& c : cases) EXPECT_EQ(expand_home(c.typed, c.home), c.expected) << c.typed;
}

// A typed path resolves to one of three results: a folder to enter, a file with the folder it lies
// in, or a refusal with message id and text. Text left empty is refused as missing, not read as
// the current folder.
TEST_F(Browser, TypedPathsPerPicker) {
  auto d = dir_.path();
  auto home = d / "home";
  using R = typed_path::Refused;
  struct Case {
    PickerKind kind;
    std::string typed;
    // Stands for the All files choice: with it set, the Record picker takes notes.txt, which it
    // otherwise refuses as unusable.
    bool all;
    TypedPath expected;
  } cases[] = {
      {PickerKind::Record, "~", false, typed_path::Folder{home}},
      {PickerKind::Record, "~/games", false, typed_path::Folder{home / "games"}},
      {PickerKind::Record, "~/games/a.sgf", false,
       typed_path::File{home / "games", home / "games" / "a.sgf"}},
      {PickerKind::Record, "~/notes.txt", false,
       R{"files-path-unusable", "This file can't be opened here."}},
      {PickerKind::Record, "~/notes.txt", true, typed_path::File{home, home / "notes.txt"}},
      {PickerKind::Record, "~/nothing.sgf", false,
       R{"files-path-missing", "There is no file or folder at this path."}},
      {PickerKind::Record, "", false,
       R{"files-path-missing", "There is no file or folder at this path."}},
      {PickerKind::Model, (d / "models" / "net.bin.gz").string(), false,
       typed_path::File{d / "models", d / "models" / "net.bin.gz"}},
      {PickerKind::Model, "~/notes.txt", false,
       R{"files-path-unusable", "This file can't be opened here."}},
      {PickerKind::Executable, (d / "tool").string(), false, typed_path::File{d, d / "tool"}},
      {PickerKind::Executable, "~/notes.txt", false,
       R{"files-path-unusable", "This file can't be opened here."}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resolve_typed_path(c.kind, c.typed, c.all, home), c.expected) << c.typed;
  }
}

TEST_F(Browser, SubmittingATypedPath) {
  auto d = dir_.path();
  auto home = d / "home";
  // Record picker: a record is picked at once; a folder is entered; a refusal shows until later.
  auto b = loaded(PickerKind::Record, home, {});
  b.path_text = "~/games/a.sgf";
  EXPECT_EQ(submit_typed_path(b, home), BrowserOutcome{outcome::Pick{home / "games" / "a.sgf"}});
  b.path_text = "~/missing";
  EXPECT_EQ(submit_typed_path(b, home), std::nullopt);
  EXPECT_EQ(b.path_error, "There is no file or folder at this path.");
  b.path_text = "~/games";
  EXPECT_EQ(submit_typed_path(b, home), BrowserOutcome{outcome::Navigate{home / "games"}});

  // Model picker, another folder: navigate there and select the file once it is listed.
  auto m = loaded(PickerKind::Model, home, {});
  m.path_error = "old";
  m.path_text = (d / "models" / "net.bin.gz").string();
  EXPECT_EQ(submit_typed_path(m, home), BrowserOutcome{outcome::Navigate{d / "models"}});
  EXPECT_EQ(m.path_error, std::nullopt);
  // The test does the caller's part: the Navigate outcome moves nothing by itself, so the folder
  // is entered here under token 2 and its listing is applied with the same token.
  navigate_to(m, d / "models", 2);
  EXPECT_EQ(m.reveal_path, d / "models" / "net.bin.gz");  // kept: it lies in the new folder
  FactsCache cache;
  auto models = read_folder(d / "models", PickerKind::Model, false, false);
  ASSERT_TRUE(models);
  apply_listing(m, 2, std::move(*models), cache);
  // The kept reveal_path turns into the selection once the listing holds the file.
  EXPECT_EQ(m.selection, d / "models" / "net.bin.gz");

  // Model picker, the same folder: selected at once; not listed yet, so its facts are queued.
  auto same = loaded(PickerKind::Model, d / "models", {});
  same.path_text = (d / "models" / "net.bin.gz").string();
  EXPECT_EQ(submit_typed_path(same, home), BrowserOutcome{outcome::ReadQueued{}});
  EXPECT_EQ(same.selection, d / "models" / "net.bin.gz");
  EXPECT_TRUE(same.reveal_request);
  EXPECT_EQ(same.queue->size(), 1U);
}

TEST_F(Browser, RevealTurnsOffWhatWouldHideTheEntry) {
  auto d = dir_.path();
  write_file(d / "game.gib", "x");
  // The format filter on SGF and a search that does not match: both give way.
  auto r = loaded(PickerKind::Record, d, {file_entry(d / "game.gib")});
  r.format = FormatFilter::Sgf;
  r.search = "lee";
  // false means that nothing was queued, not that the reveal failed, so the tests look at
  // selection for the result.
  EXPECT_FALSE(reveal(r, d / "game.gib"));  // listed already: nothing to queue
  EXPECT_EQ(r.format, FormatFilter::Off);
  EXPECT_EQ(r.search, "");
  EXPECT_EQ(r.selection, d / "game.gib");
  FactsCache cache;
  EXPECT_EQ(r.visible(cache).size(), 1U);

  // A matching search stays.
  auto s = loaded(PickerKind::Record, d, {file_entry(d / "game.gib")});
  // Case is ignored in a search, so "GAME" matches game.gib and has no need to give way.
  s.search = "GAME";
  reveal(s, d / "game.gib");
  EXPECT_EQ(s.search, "GAME");

  // KataGo-only gives way to an executable whose name lacks "katago".
  auto e = loaded(PickerKind::Executable, d, {});
  e.path_error = "shown";
  EXPECT_FALSE(reveal(e, d / "tool"));  // executables have no facts to read
  EXPECT_FALSE(e.katago_only);
  EXPECT_EQ(e.selection, d / "tool");
  EXPECT_EQ(e.path_error, std::nullopt);
  ASSERT_EQ(std::get<listing::Loaded>(e.listing).entries.size(), 1U);  // appended to the listing

  // A path the picker can't use reveals nothing.
  auto n = loaded(PickerKind::Record, d, {});
  EXPECT_FALSE(reveal(n, d / "home" / "notes.txt"));
  EXPECT_EQ(n.selection, std::nullopt);
}

// With no selection, a positive step starts at the first entry and any other at the last, 0
// included. A selection that is not in the list counts as none. Steps stop at the ends: 10 from
// b.sgf gives c.sgf, and -1 from a.sgf stays.
TEST_F(Browser, SelectionMoves) {
  std::filesystem::path f = "/f";
  std::vector<BrowserEntry> v{file_entry(f / "a.sgf"), file_entry(f / "b.sgf"),
                              file_entry(f / "c.sgf")};
  struct Case {
    std::optional<std::string> from;
    std::int64_t step;
    std::string to;
  } cases[] = {
      {std::nullopt, 1, "a.sgf"}, {std::nullopt, -1, "c.sgf"}, {std::nullopt, 0, "c.sgf"},
      {"a.sgf", 1, "b.sgf"},      {"a.sgf", -1, "a.sgf"},      {"b.sgf", 10, "c.sgf"},
      {"c.sgf", -10, "a.sgf"},    {"gone.sgf", 1, "a.sgf"},    {"gone.sgf", -1, "c.sgf"},
  };
  for (const auto& c : cases) {
    BrowserModel b;
    if (c.from) b.selection = f / *c.from;
    move_selection(b, v, c.step);
    EXPECT_EQ(b.selection, f / c.to) << c.from.value_or("none") << " by " << c.step;
    EXPECT_TRUE(b.reveal_request);
  }
  BrowserModel empty;
  move_selection(empty, {}, 1);
  EXPECT_EQ(empty.selection, std::nullopt);
  EXPECT_FALSE(empty.reveal_request);
}

TEST_F(Browser, KeysOfTheListing) {
  // The folder has a parent so that Backspace has somewhere to go: /top.
  std::filesystem::path f = "/top/f";
  std::vector<BrowserEntry> entries;
  for (int i = 0; i < 10; ++i)
    entries.push_back(file_entry(f / ("g" + std::to_string(i) + ".sgf")));
  FactsCache cache;
  // Makes a new browser for each case, so neither a selection nor typed letters carry over. With
  // thumbnails a row holds 4 tiles, so Down from g1 reaches g5. In the list a page is 3 entries,
  // so Page Down from g2 reaches g5 and Page Up stops at g0.
  auto fresh = [&](settings::ViewMode view) {
    auto b = loaded(PickerKind::Record, f, entries);
    b.prefs.view = view;
    b.row_step = view == settings::ViewMode::Thumbnails ? 4 : 1;
    b.page_step = 3;
    return b;
  };
  auto name = [&](const BrowserModel& b) {
    return b.selection ? b.selection->filename().string() : "none";
  };
  struct Case {
    settings::ViewMode view;
    std::optional<int> from;
    BrowserKeys keys;
    std::string selected;
  } cases[] = {
      {settings::ViewMode::List, std::nullopt, {.down = true}, "g0.sgf"},
      {settings::ViewMode::List, std::nullopt, {.up = true}, "g9.sgf"},
      {settings::ViewMode::List, 2, {.down = true}, "g3.sgf"},
      {settings::ViewMode::List, 2, {.page_down = true}, "g5.sgf"},
      {settings::ViewMode::List, 2, {.page_up = true}, "g0.sgf"},
      {settings::ViewMode::List, 5, {.home = true}, "g0.sgf"},
      {settings::ViewMode::List, 5, {.end = true}, "g9.sgf"},
      {settings::ViewMode::List, 5, {.right = true}, "g5.sgf"},  // no tiles in the list
      {settings::ViewMode::Thumbnails, 1, {.down = true}, "g5.sgf"},
      {settings::ViewMode::Thumbnails, 1, {.right = true}, "g2.sgf"},
      {settings::ViewMode::Thumbnails, 1, {.left = true}, "g0.sgf"},
      {settings::ViewMode::List, 5, {.ctrl = true, .down = true}, "g5.sgf"},  // Ctrl held: not ours
      {settings::ViewMode::List, std::nullopt, {.typed = "g7"}, "g7.sgf"},
  };
  for (const auto& c : cases) {
    auto b = fresh(c.view);
    if (c.from) b.selection = entries[static_cast<std::size_t>(*c.from)].path;
    EXPECT_EQ(handle_keys(b, cache, c.keys, 10.0), std::nullopt);
    EXPECT_EQ(name(b), c.selected) << c.selected;
  }

  auto b = fresh(settings::ViewMode::List);
  // Alt+Left is handled before Down and ends the handling, so the selection that Down would have
  // made is missing.
  EXPECT_EQ(handle_keys(b, cache, {.alt_left = true, .down = true}, 0),
            BrowserOutcome{outcome::Back{}});
  EXPECT_EQ(b.selection, std::nullopt);  // handling stopped
  EXPECT_EQ(handle_keys(b, cache, {.alt_right = true}, 0), BrowserOutcome{outcome::Forward{}});
  EXPECT_EQ(handle_keys(b, cache, {.backspace = true}, 0),
            BrowserOutcome{outcome::Navigate{"/top"}});
  b.selection = entries[4].path;
  // A record is picked at once, with no facts in the cache; the model test below shows the
  // stricter rule for models.
  EXPECT_EQ(handle_keys(b, cache, {.enter = true}, 0),
            BrowserOutcome{outcome::Pick{entries[4].path}});

  // Backspace at the root does nothing; Home and End in an empty folder do nothing.
  auto root = loaded(PickerKind::Record, "/", {});
  EXPECT_EQ(handle_keys(root, cache, {.backspace = true}, 0), std::nullopt);
  EXPECT_EQ(handle_keys(root, cache, {.home = true, .end = true}, 0), std::nullopt);
  EXPECT_EQ(root.selection, std::nullopt);
}

TEST_F(Browser, ActivatingAndTheModelCheck) {
  std::filesystem::path f = "/m";
  auto model = file_entry(f / "net.bin.gz"), text = file_entry(f / "old.txt.gz"),
       sub = folder_entry(f / "sub");
  auto b = loaded(PickerKind::Model, f, {model, text, sub});
  FactsCache cache;

  EXPECT_EQ(model_check(b, cache).pickable, std::nullopt);  // nothing selected
  EXPECT_EQ(model_check(b, cache).reason, "");
  // A model whose facts are not read: only selected, and the button says why.
  EXPECT_EQ(activate(b, model, cache), std::nullopt);
  EXPECT_EQ(b.selection, model.path);
  EXPECT_EQ(model_check(b, cache).reason, "Reading the file…");
  // Facts are stored under the entry's path, size and modified time, so the test passes on the
  // entry's own values for the lookups to find them. The same activation that before just selected
  // the file now picks it.
  cache.insert(model.path, model.size, model.modified, facts::Model{18, 384});
  EXPECT_EQ(activate(b, model, cache), BrowserOutcome{outcome::Pick{model.path}});
  cache.insert(text.path, text.size, text.modified, facts::ErrorLine{"bad"});
  EXPECT_EQ(activate(b, text, cache), std::nullopt);
  EXPECT_EQ(model_check(b, cache).reason, "This file is not a KataGo model.");
  EXPECT_EQ(activate(b, sub, cache), BrowserOutcome{outcome::Navigate{sub.path}});
  b.selection = sub.path;
  EXPECT_EQ(model_check(b, cache).pickable, std::nullopt);
  b.selection = f / "unlisted.bin.gz";
  EXPECT_EQ(model_check(b, cache).pickable, std::nullopt);

  // Clicks: a click selects, a double click activates.
  auto r = loaded(PickerKind::Record, f, {file_entry(f / "a.sgf"), folder_entry(f / "sub")});
  EntryClicks clicks;
  clicks.record(true, false, file_entry(f / "a.sgf"));
  EXPECT_EQ(apply_clicks(r, clicks, cache), std::nullopt);
  EXPECT_EQ(r.selection, f / "a.sgf");
  EntryClicks twice;
  // A double click comes with the click flag set too; the activation wins, so the caller gets
  // Navigate.
  twice.record(true, true, folder_entry(f / "sub"));
  EXPECT_EQ(apply_clicks(r, twice, cache), BrowserOutcome{outcome::Navigate{f / "sub"}});
}

TEST_F(Browser, EscapeAndTheToolbar) {
  auto b = loaded(PickerKind::Record, "/", {});
  b.search = "lee";
  // With true, the first Escape clears the search and the next cancels; with false, Escape cancels
  // at once even though a search is typed.
  EXPECT_EQ(escape(b, true), std::nullopt);
  EXPECT_EQ(b.search, "");
  EXPECT_EQ(escape(b, true), BrowserOutcome{outcome::Cancel{}});
  b.search = "lee";
  EXPECT_EQ(escape(b, false), BrowserOutcome{outcome::Cancel{}});

  // The format filter: the toggle remembers the last chosen format; only All files relists.
  struct Step {
    enum { Toggle, Choose } what;
    FormatFilter chosen;
    FormatFilter after;
    bool refresh;
  } steps[] = {
      {Step::Toggle, {}, FormatFilter::Sgf, false},
      {Step::Choose, FormatFilter::Gib, FormatFilter::Gib, false},
      {Step::Toggle, {}, FormatFilter::Off, false},
      {Step::Toggle, {}, FormatFilter::Gib, false},
      {Step::Choose, FormatFilter::Any, FormatFilter::Any, true},
      {Step::Toggle, {}, FormatFilter::Off, true},
      {Step::Toggle, {}, FormatFilter::Any, true},
      {Step::Choose, FormatFilter::Ngf, FormatFilter::Ngf, true},
  };
  for (const auto& s : steps) {
    auto before = b.format;
    if (s.what == Step::Toggle)
      toggle_format(b);
    else
      choose_format(b, s.chosen);
    EXPECT_EQ(b.format, s.after);
    EXPECT_EQ(format_change_outcome(b, before).has_value(), s.refresh) << static_cast<int>(s.after);
  }

  EXPECT_EQ(set_show_hidden(b, true), BrowserOutcome{outcome::Refresh{}});
  EXPECT_EQ(set_show_hidden(b, true), std::nullopt);
  EXPECT_EQ(set_show_hidden(b, false), BrowserOutcome{outcome::Refresh{}});

  EXPECT_EQ(parent_folder("/"), std::nullopt);
  EXPECT_EQ(parent_folder("/a"), std::filesystem::path("/"));
  // A trailing slash must not count as a level: parent_path() of "/a/b/" is "/a/b", which would
  // leave the browser in the same folder.
  EXPECT_EQ(parent_folder("/a/b/"), std::filesystem::path("/a"));
  for (auto kind : {PickerKind::Executable, PickerKind::Model, PickerKind::Record}) {
    // 120 is the floor, used when the room is far too small; in a wide window the box grows past
    // 1000.
    EXPECT_EQ(path_box_width(kind, 10, 8, 30), 120.0F);
    EXPECT_GT(path_box_width(kind, 2000, 8, 30), 1000.0F);
  }
  EXPECT_LT(path_box_width(PickerKind::Record, 1000, 8, 30),
            path_box_width(PickerKind::Model, 1000, 8, 30));
}

TEST_F(Browser, OpeningTakesThePreferences) {
  settings::BrowserPrefs prefs;
  // Sorting is stored per picker. The model's is the one changed here, and a Model browser must
  // open with it: by size, descending.
  prefs.sorts.model = {settings::SortKey::Size, false};
  struct Case {
    float stored, clamped;
  } cases[] = {{128, 128}, {10, 64}, {1000, 256}, {std::nanf(""), 128}};
  // Sizes are held between 64 and 256: 10 becomes 64 and 1000 becomes 256. Not-a-number is neither
  // below nor above a bound, so a plain clamp would let it through; it becomes 128 instead.
  for (const auto& c : cases) {
    prefs.thumb_size = c.stored;
    auto b = open_browser(PickerKind::Model, "/data", 7, prefs);
    EXPECT_EQ(b.prefs.thumb_size, c.clamped);
    EXPECT_EQ(b.sort, SortKey::Size);
    EXPECT_FALSE(b.ascending);
    EXPECT_EQ(b.listing_token, 7U);
    EXPECT_EQ(b.path_text, "/data");
    EXPECT_TRUE(b.katago_only);
    EXPECT_EQ(b.format, FormatFilter::Off);
    EXPECT_EQ(b.remembered_format, FormatFilter::Sgf);
  }
}

TEST_F(Browser, History) {
  auto b = open_browser(PickerKind::Record, "/A", 1, {});
  navigate_to(b, "/B", 2);
  navigate_to(b, "/C", 3);
  // At /C the back stack is /A, /B, so two steps give /B and then /A. The third finds it empty and
  // must not use up its token: the listing stays at 5, or the result on its way for /A would be
  // ignored.
  EXPECT_EQ(back(b, 4), std::filesystem::path("/B"));
  EXPECT_EQ(back(b, 5), std::filesystem::path("/A"));
  EXPECT_EQ(back(b, 6), std::nullopt);  // empty: nothing changes
  EXPECT_EQ(b.listing_token, 5U);
  EXPECT_EQ(b.current_folder, "/A");
  EXPECT_EQ(forward(b, 7), std::filesystem::path("/B"));
  navigate_to(b, "/D", 8);
  // Forward to /B left /A behind it and /C ahead; moving to /D puts /B on the back stack and
  // forgets /C.
  EXPECT_EQ(b.back_stack, (std::vector<std::filesystem::path>{"/A", "/B"}));
  EXPECT_TRUE(b.forward_stack.empty());
  EXPECT_FALSE(can_go_forward(b));
  EXPECT_TRUE(can_go_back(b));
  // "/D/" is the same folder, so the history stays, but it is listed again under token 9 and the
  // text box takes the path as given.
  navigate_to(b, "/D/", 9);  // the folder already shown
  EXPECT_EQ(b.back_stack.size(), 2U);
  EXPECT_EQ(b.listing_token, 9U);
  EXPECT_EQ(b.path_text, "/D/");
  EXPECT_TRUE(std::holds_alternative<listing::Loading>(b.listing));

  // The edge case of the history: A → B → C, Back twice, then D.
  auto h = open_browser(PickerKind::Record, "/A", 1, {});
  navigate_to(h, "/B", 2);
  navigate_to(h, "/C", 3);
  back(h, 4);
  back(h, 5);
  navigate_to(h, "/D", 6);
  // After two steps back the browser is at /A with /B and /C ahead. Moving to /D drops both, so /A
  // is the whole back stack.
  EXPECT_EQ(h.back_stack, (std::vector<std::filesystem::path>{"/A"}));
  EXPECT_TRUE(h.forward_stack.empty());
}

TEST_F(Browser, SetFolderAndRefresh) {
  auto d = dir_.path();
  FactsCache cache;
  auto b = open_browser(PickerKind::Record, d / "home" / "games", 1, {});
  apply_listing(b, 1, *read_folder(d / "home" / "games", PickerKind::Record, false, false), cache);
  b.selection = d / "home" / "games" / "a.sgf";
  b.path_error = "refused";
  EXPECT_GT(b.queue->size(), 0U);

  EXPECT_EQ(refresh(b, 2), d / "home" / "games");
  EXPECT_EQ(b.selection, std::nullopt);
  // The selection is held here until the new listing arrives, since the file may be gone by then.
  EXPECT_EQ(b.reselect_path, d / "home" / "games" / "a.sgf");
  EXPECT_EQ(b.path_error, std::nullopt);
  EXPECT_EQ(b.queue->size(), 0U);
  EXPECT_EQ(b.back_stack.size(), 0U);
  // The stale listing of token 1 is ignored; the new one selects the file again.
  apply_listing(b, 1, std::vector<BrowserEntry>{}, cache);
  EXPECT_TRUE(std::holds_alternative<listing::Loading>(b.listing));
  apply_listing(b, 2, *read_folder(d / "home" / "games", PickerKind::Record, false, false), cache);
  EXPECT_EQ(b.selection, d / "home" / "games" / "a.sgf");

  // A reveal path is forgotten when the browser moves elsewhere.
  b.reveal_path = d / "home" / "games" / "a.sgf";
  navigate_to(b, d / "home", 3);
  // a.sgf lies in home/games, not directly in home. In the typed path test the reveal path was
  // kept because it lay in the new folder.
  EXPECT_EQ(b.reveal_path, std::nullopt);
}

TEST_F(Browser, DetailsText) {
  std::filesystem::path f = "/g";
  auto rec = file_entry(f / "a.sgf"), other = file_entry(f / "b.sgf", 20'000'000),
       bad = file_entry(f / "c.sgf");
  auto b = loaded(PickerKind::Record, f, {rec, other, bad});
  FactsCache cache;
  auto details = [&] { return details_text(b, b.visible(cache), cache); };
  // One blank, not an empty text, when there is no entry to describe; the same goes for a
  // selection that is not visible.
  EXPECT_EQ(details(), " ");
  b.selection = rec.path;
  EXPECT_EQ(details(), "a.sgf");

  sgf::RecordSummary s;
  s.width = 19;
  s.height = 19;
  s.moves = 211;
  cache.insert(rec.path, rec.size, rec.modified, facts::Record{s, std::nullopt});
  EXPECT_EQ(details(), "a.sgf · handicap 0 · 19×19 · 211 moves");  // no komi: no komi part
  s.komi = 6.5;
  s.handicap = 2;
  s.moves = 1;
  cache.insert(rec.path, rec.size, rec.modified, facts::Record{s, std::nullopt});
  EXPECT_EQ(details(), "a.sgf · komi 6.5 · handicap 2 · 19×19 · 1 move");

  cache.insert(other.path, other.size, other.modified, facts::TooLarge{});
  b.selection = other.path;
  EXPECT_EQ(details(), "b.sgf · too large to preview (" + i18n::units::size(other.size) + ")");
  cache.insert(bad.path, bad.size, bad.modified, facts::ErrorLine{"Not a regular file"});
  b.selection = bad.path;
  EXPECT_EQ(details(), "c.sgf · Not a regular file");
  b.selection = f / "hidden.sgf";  // not in the visible list
  EXPECT_EQ(details(), " ");

  auto net = file_entry(f / "kata1-b18c384nbt-s9996604416-d4316597426.bin.gz", 1000);
  auto m = loaded(PickerKind::Model, f, {net});
  m.selection = net.path;
  // 15 is the format shown in the text; run, steps and data rows come from the parsed name. Both
  // counts are above 4294967295, so they do not fit in 32 bits.
  facts::Model model{
      18, 384, "kata1-b18c384nbt-s9996604416-d4316597426", 15,
      engine::model_info::parse_model_name("kata1-b18c384nbt-s9996604416-d4316597426")};
  cache.insert(net.path, net.size, net.modified, model);
  auto text = details_text(m, m.visible(cache), cache);
  EXPECT_EQ(text,
            "kata1-b18c384nbt-s9996604416-d4316597426.bin.gz · "
            "kata1-b18c384nbt-s9996604416-d4316597426 · "
            "format 15 · run kata1 · b18c384nbt · " +
                i18n::units::count(9996604416) + " steps · " + i18n::units::count(4316597426) +
                " data rows · " + i18n::units::size(1000));
}

}  // namespace
}  // namespace tavro::app::files

namespace tavro::app::files {
namespace {

// The listing decides from the bare name which files the record picker lists; it must agree with
// the record test on paths for every odd name.
TEST(ListingNames, RecordNamesAgreeWithThePathTest) {
  tavro::testing::TempDir dir;
  // An extension is needed, in upper or lower case: ".sgf" is a bare name that starts with a dot
  // and has none, while "..sgf" has the stem "." and the extension ".sgf". "x.sgf.txt" goes by its
  // last part, and "trail." ends in a lone dot.
  const char* names[] = {".sgf",  "..sgf", "A.SGF", "x.sgf.txt", "trail.",
                         "b.Gib", "c.ugi", "d.ngf", "sgf",       "e.sg"};
  for (const char* n : names) tavro::testing::write_file(dir / n, "(;)");
  auto listed = read_folder(dir.path(), PickerKind::Record, true, false);
  ASSERT_TRUE(listed.has_value());
  std::set<std::string> got, want;
  for (const auto& e : *listed) got.insert(e.name);
  for (const char* n : names) {
    if (is_record_path(dir / n)) want.insert(n);
  }
  EXPECT_EQ(got, want);
  // Without a fixed count the test would also pass if both sides agreed on nothing.
  EXPECT_EQ(want.size(), 5U);  // ..sgf, A.SGF, b.Gib, c.ugi, d.ngf
}

}  // namespace
}  // namespace tavro::app::files
