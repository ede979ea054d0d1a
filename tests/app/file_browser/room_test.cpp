// The file browser room without an App: a browser opened at its start folder, the listing its
// thread posts taken (and a result for a folder left behind dropped), the facts its reader posts,
// and what the window's outcomes do: the folder history, the preferences written back, a pick
// handed back for the Core to carry out, a dialog answered exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/file_browser/file_browser.h"
#include "runtime/runtime.h"
#include "support/files.h"
#include "support/temp_dir.h"

using namespace tavro;
using app::file_browser::FileBrowser;
using app::files::PickerKind;
namespace fb = app::file_browser;
namespace fo = app::files::outcome;
namespace fs = std::filesystem;
namespace ue = runtime::ui_event;

namespace {

// A 9×9 game with two players and one move, enough for the reader to find facts in.
constexpr std::string_view RECORD = "(;GM[1]SZ[9]PB[Alice]PW[Bob];B[ee])";

// What the Core would hand the room: the event channel (read here as the Core's frame would),
// settings of its own, a data folder and the open game's file; the repaints counted.
struct Fixture {
  tavro::testing::TempDir dir;
  fs::path games = dir.path() / "games";
  std::pair<runtime::UiEventSender, runtime::Receiver<runtime::UiEvent>> channel =
      runtime::ui_channel([] {});
  settings::Settings settings;
  fs::path data_root = dir.path() / "data";
  std::optional<fs::path> document_path;
  int repaints = 0;

  // Lays out two records and an empty folder, then names a.sgf as the open game, which is why a
  // Record browser starts in games.
  Fixture() {
    tavro::testing::write_file(games / "a.sgf", RECORD);
    tavro::testing::write_file(games / "b.sgf", RECORD);
    fs::create_directories(games / "sub");
    fs::create_directories(data_root);
    document_path = games / "a.sgf";
  }
  fb::Needs needs() {
    return fb::Needs{
        .sender = channel.first,
        .settings = settings,
        .data_root = data_root,
        .document_path = document_path,
        .repaint = [this] { ++repaints; },
    };
  }
  // The next event the room's threads post (30 s at most: a thread that never posts fails here).
  template <class Event>
  std::optional<Event> next() {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < give_up) {
      // Waits in steps of one second so that the 30-second limit is looked at even while nothing
      // is posted.
      auto event = channel.second.receive_for(std::chrono::seconds(1));
      if (!event) continue;
      // An event of another type is read and thrown away, so a test has to ask for events in the
      // order it needs them: waiting for a listing loses facts posted before it.
      if (auto* e = std::get_if<Event>(&*event)) return std::move(*e);
    }
    return std::nullopt;
  }
  // Takes the listing the room asked last into it (one its thread posted for a folder left
  // behind meanwhile is dropped on the way).
  void take_listing(FileBrowser& room) {
    for (;;) {
      auto listed = next<ue::FolderListed>();
      // The assertion returns from this helper, not from the test, which goes on with the failure
      // recorded.
      ASSERT_TRUE(listed);
      if (room.folder_listed(*listed, needs())) return;
    }
  }
};

// Gives the listed names in sorted order, so the tests do not depend on the browser's sort. An
// unloaded listing and an empty folder both give an empty list; a browser must be open.
std::vector<std::string> names(const FileBrowser& room) {
  std::vector<std::string> out;
  const auto* loaded = std::get_if<app::files::listing::Loaded>(&room.open()->model.listing);
  if (loaded == nullptr) return out;
  for (const auto& e : loaded->entries) out.push_back(e.name);
  std::sort(out.begin(), out.end());
  return out;
}

TEST(FileBrowserRoom, AListingAskedIsTakenAndItsFilesFactsFollow) {
  Fixture f;
  FileBrowser room;
  EXPECT_EQ(room.apply(fb::OpenBrowser{PickerKind::Record}, f.needs()), std::nullopt);
  ASSERT_NE(room.open(), nullptr);
  EXPECT_EQ(room.open()->model.current_folder, f.games) << "the open game's folder";
  EXPECT_TRUE(std::holds_alternative<app::files::listing::Loading>(room.open()->model.listing));
  EXPECT_EQ(room.jobs().listings_started, 1U);

  f.take_listing(room);
  EXPECT_EQ(names(room), (std::vector<std::string>{"a.sgf", "b.sgf", "sub"}));
  EXPECT_EQ(room.jobs().listings_applied, 1U);
  EXPECT_EQ(f.repaints, 1);
  EXPECT_EQ(room.jobs().readers_started, 1U) << "the records' facts are read next";
  // The reference points into the open listing, so it holds while no other listing is taken, as is
  // the case to the end of this test.
  const auto& entries = std::get<app::files::listing::Loaded>(room.open()->model.listing).entries;
  // Folders have no facts to wait for, so sub counts as done; a.sgf and b.sgf are done once the
  // cache has them.
  const auto records_read = [&] {
    return std::all_of(entries.begin(), entries.end(), [&](const auto& e) {
      return e.folder || room.open()->cache.get(e) != nullptr;
    });
  };
  // How many events bring the facts is left open, so the loop runs on the cache's content rather
  // than on a count.
  while (!records_read()) {
    auto loaded = f.next<ue::PreviewLoaded>();
    ASSERT_TRUE(loaded) << "a record's facts never came";
    EXPECT_TRUE(room.preview_loaded(*loaded, f.needs()));
  }
  EXPECT_GE(room.jobs().facts_applied, 2U);
  // One repaint for the listing and one for each set of facts taken; with facts_applied at 2, that
  // makes 3.
  EXPECT_EQ(f.repaints, 1 + static_cast<int>(room.jobs().facts_applied));
  EXPECT_EQ(room.jobs().dropped, 0U);
}

TEST(FileBrowserRoom, AResultForAFolderLeftBehindIsDropped) {
  Fixture f;
  FileBrowser room;
  (void)room.apply(fb::OpenBrowser{PickerKind::Record}, f.needs());
  // The token of the first listing, kept before Navigate replaces it, lets the test make up a
  // result for the folder it has left.
  const auto first = room.open()->model.listing_token;
  (void)room.apply(fb::TakeOutcome{fo::Navigate{f.games / "sub"}}, f.needs());
  EXPECT_EQ(room.jobs().listings_started, 2U);
  ue::FolderListed stale{first, std::make_shared<std::vector<app::files::BrowserEntry>>()};
  EXPECT_FALSE(room.folder_listed(stale, f.needs()));
  // Exactly 1, because the channel has not been read yet: the first thread's own late listing may
  // still wait there and is dropped later by take_listing.
  EXPECT_EQ(room.jobs().dropped, 1U);
  EXPECT_EQ(f.repaints, 0);
  // The listing of the folder moved to arrives.
  f.take_listing(room);
  EXPECT_EQ(room.open()->model.current_folder, f.games / "sub");
  EXPECT_TRUE(names(room).empty());
  // Back returns to the first folder; Back with nothing behind starts nothing.
  (void)room.apply(fb::TakeOutcome{fo::Back{}}, f.needs());
  EXPECT_EQ(room.open()->model.current_folder, f.games);
  // Read after the first Back, which starts a listing of its own, so the second Back must leave
  // the number as it is.
  const auto started = room.jobs().listings_started;
  (void)room.apply(fb::TakeOutcome{fo::Back{}}, f.needs());
  EXPECT_EQ(room.jobs().listings_started, started);
  // Closed, the browser's results are dropped.
  f.take_listing(room);
  const auto token = room.open()->model.listing_token;
  (void)room.apply(fb::CloseBrowser{}, f.needs());
  EXPECT_EQ(room.open(), nullptr);
  // Taken as a starting point because the number so far depends on timing; the late result must
  // add exactly one.
  const auto dropped = room.jobs().dropped;
  ue::FolderListed late{token, std::make_shared<std::vector<app::files::BrowserEntry>>()};
  EXPECT_FALSE(room.folder_listed(late, f.needs()));
  EXPECT_EQ(room.jobs().dropped, dropped + 1);
}

TEST(FileBrowserRoom, APickIsHandedBackWithItsFolderRemembered) {
  struct Case {
    const char* name;
    PickerKind purpose;
    bool from_engine_setup;
    std::string file;
    bool handed_back;
    bool remembered;
  } cases[] = {
      {"a record", PickerKind::Record, false, "a.sgf", true, true},
      {"a record whose path is not UTF-8 is opened", PickerKind::Record, false, "bad\xff.sgf", true,
       false},
      {"the engine's program from the engine window", PickerKind::Executable, true, "katago", true,
       true},
      {"a model", PickerKind::Model, false, "net.bin.gz", true, true},
      {"a program whose path is not UTF-8 is not kept", PickerKind::Executable, false, "kata\xfe",
       false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    FileBrowser room;
    (void)room.apply(fb::OpenBrowser{c.purpose, c.from_engine_setup}, f.needs());
    // The table's files other than a.sgf are not on disk; a pick works on the path alone. The
    // bytes \xff and \xfe never occur in UTF-8, which is what makes those two paths invalid text.
    const auto file = f.games / c.file;
    const auto picked = room.apply(fb::TakeOutcome{fo::Pick{file}}, f.needs());
    EXPECT_EQ(room.open(), nullptr) << "a pick closes the browser";
    ASSERT_EQ(picked.has_value(), c.handed_back);
    if (picked) {
      EXPECT_EQ(picked->purpose, c.purpose);
      EXPECT_EQ(picked->file, file);
      EXPECT_EQ(picked->from_engine_setup, c.from_engine_setup);
    }
    const auto& recent = f.settings.ui.recent_folders;
    const auto& list = c.purpose == PickerKind::Record       ? recent.record
                       : c.purpose == PickerKind::Executable ? recent.executable
                                                             : recent.model;
    // The record with the bad name is handed back but its folder is not remembered, although it is
    // the same folder as in the first case: the picked path as a whole decides.
    EXPECT_EQ(!list.empty() && list.front() == f.games, c.remembered);
    if (c.purpose == PickerKind::Record) {
      EXPECT_EQ(f.settings.ui.last_directory == f.games, c.remembered);
    }
    EXPECT_EQ(f.settings.engine.executable, settings::Settings{}.engine.executable)
        << "the engine's settings are the Core's to change";
  }
}

TEST(FileBrowserRoom, TheWindowsPreferencesAreWrittenBackWithItsOutcome) {
  Fixture f;
  FileBrowser room;
  (void)room.apply(fb::OpenBrowser{PickerKind::Record}, f.needs());
  namespace be = fb::browser_edit;
  (void)room.apply(fb::EditBrowser{be::FoldPlaces{be::PlaceSection::Drives}}, f.needs());
  (void)room.apply(fb::EditBrowser{be::SetView{settings::ViewMode::Thumbnails}}, f.needs());
  EXPECT_FALSE(f.settings.ui.file_browser.drives_collapsed) << "only with the frame's outcome";
  // An outcome of nullopt is a frame in which nothing was chosen; it still copies the browser's
  // preferences into the settings.
  EXPECT_EQ(room.apply(fb::TakeOutcome{std::nullopt}, f.needs()), std::nullopt);
  EXPECT_TRUE(f.settings.ui.file_browser.drives_collapsed);
  EXPECT_EQ(f.settings.ui.file_browser.view, settings::ViewMode::Thumbnails);
  // A browser opened again starts from them; an edit of a closed browser does nothing.
  (void)room.apply(fb::CloseBrowser{}, f.needs());
  (void)room.apply(fb::EditBrowser{be::SetSearch{"x"}}, f.needs());
  (void)room.apply(fb::OpenBrowser{PickerKind::Record}, f.needs());
  EXPECT_TRUE(room.open()->model.prefs.drives_collapsed);
  // The search was typed while no browser was open, so it must not turn up in the next one.
  EXPECT_EQ(room.open()->model.search, "");
}

TEST(FileBrowserRoom, ADialogIsAnsweredExactlyOnce) {
  struct Case {
    const char* name;
    std::function<void(FileBrowser&, Fixture&)> end;
    std::optional<fs::path> answer;
  } cases[] = {
      {"a pick",
       [](FileBrowser& room, Fixture& f) {
         EXPECT_EQ(room.apply(fb::TakeOutcome{fo::Pick{f.games / "b.sgf"}}, f.needs()),
                   std::nullopt)
             << "nothing for the Core: the dialog's answer is the pick";
       },
       fs::path("b.sgf")},
      {"Cancel",
       [](FileBrowser& room, Fixture& f) {
         (void)room.apply(fb::TakeOutcome{fo::Cancel{}}, f.needs());
       },
       std::nullopt},
      {"another browser in its place",
       [](FileBrowser& room, Fixture& f) {
         (void)room.apply(fb::OpenBrowser{PickerKind::Record}, f.needs());
       },
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    FileBrowser room;
    // Collects every call, so both a missing answer and a second one show in the size. An empty
    // optional is an answer as well: the one for a dialog that ended without a pick.
    std::vector<std::optional<fs::path>> answers;
    app::files::InAppDialogRequest request{
        app::files::InAppDialogMode::Open,
        {.title = {}, .filters = {}, .start_folder = f.games / "sub", .default_name = {}},
        [&](std::optional<fs::path> p) { answers.push_back(std::move(p)); }};
    (void)room.apply(fb::OpenDialog{request}, f.needs());
    ASSERT_NE(room.open(), nullptr);
    ASSERT_TRUE(room.open()->dialog);
    EXPECT_EQ(room.open()->model.current_folder, f.games / "sub") << "the request's folder";
    // The case ends the dialog, and a close then follows each time. After a pick or Cancel nothing
    // is left open, and in the third case the close ends the plain browser, so no second answer
    // may come.
    c.end(room, f);
    (void)room.apply(fb::CloseBrowser{}, f.needs());
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0], c.answer ? std::optional(f.games / *c.answer) : std::nullopt);
    EXPECT_TRUE(f.settings.ui.recent_folders.record.empty()) << "a dialog's pick is not kept";
  }
}

}  // namespace
