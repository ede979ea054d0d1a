// The in-app file browser through whole frames of the program: File › Open, typed paths, the
// listing's keys, the folder history and what a pick does per purpose, results that arrive late,
// listings that hang or fail, the views, the save mode, names that try to be more than names, and
// the fields reached by Tab or by a click with typing in one batch.
#include "ui/windows/browser/file_browser_window.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "app/files/in_app_dialogs.h"
#include "app/files/views.h"
#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "runtime/ui_event.h"
#include "support/files.h"
#include "support/gui_harness.h"
#include "support/gui_keys.h"
#include "ui/windows/browser/date_picker.h"

namespace tavro::ui::windows::browser {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using app::files::PickerKind;
using gui_testing::GuiHarness;
using tavro::testing::write_file;
namespace fo = app::files::outcome;
namespace fb = app::file_browser;
namespace be = app::file_browser::browser_edit;

// A whole game in one line: a 9x9 board, two named players, a result, a date and one black move.
// The move "ee" is column 4, row 4 counted from zero, the centre point. Later tests look for what
// the browser makes of it, such as "Alice (3d)" and "B+R" in the cells, so a change here changes
// what they must expect.
constexpr std::string_view RECORD =
    "(;GM[1]SZ[9]PB[Alice]BR[3d]PW[Bob]RE[B+R]DT[2024-05-06];B[ee])";

// Many tests find widgets by their English words ("Search", "Cancel", "Home"), so the language has
// to be fixed before anything is drawn.
void english() { i18n::set_languages({*i18n::LanguageId::parse("en")}); }

// A started program with a folder of records beside its data folder, HOME pointing at a home of
// its own.
struct Bench {
  // Declared first because root and home are worked out from its data folder. Members are
  // destroyed in reverse order, so the harness is still there while the destructor's body puts
  // HOME back.
  GuiHarness g;
  fs::path root, home;
  // Empty stands for a HOME that was not set, and the destructor then removes the variable again.
  std::string old_home;

  // The order matters: the language, the folders and HOME are in place before the program starts,
  // so nothing in it sees the real home folder. The one frame at the end gives each test a program
  // that has already drawn itself.
  explicit Bench(gui_testing::GuiOptions options = {}) : g(std::move(options)) {
    english();
    root = g.harness().data_dir / "browse";
    home = root / "home";
    fs::create_directories(home / "x");
    // The text is copied at once, because the pointer getenv returns may no longer hold the old
    // value after the setenv that follows.
    if (const char* h = std::getenv("HOME")) old_home = h;
    ::setenv("HOME", home.c_str(), 1);
    g.start();
    g.frame();
  }
  // HOME belongs to the whole process, so a value left behind would point later tests at a folder
  // of this bench.
  ~Bench() {
    if (old_home.empty()) {
      ::unsetenv("HOME");
    } else {
      ::setenv("HOME", old_home.c_str(), 1);
    }
  }
  app::core::Inside& app() { return g.app(); }
  const app::file_browser::FileBrowser& room() { return app().view().files().file_browser; }
  // Null while no browser is open. It is asked for anew on each use, since opening, picking and
  // cancelling all replace or remove the browser; a pointer kept across them would be stale.
  const app::file_browser::OpenFileBrowser* browser() { return room().open(); }
  // Dereferences without a check, so a test whose last step may have closed the browser asserts on
  // browser() first.
  const app::files::BrowserModel& model() { return browser()->model; }
  // What the window would hand the browser and report of it.
  void edit(be::Edit e) { app().apply(fb::EditBrowser{std::move(e)}); }
  // Hands the program an outcome directly, without a click or a key. The change to the model is
  // made before this returns, but a folder's entries arrive in a later frame, so tests wait for
  // loaded() before they read them.
  void outcome(app::files::BrowserOutcome o) { app().apply(fb::TakeOutcome{std::move(o)}); }
  void select(const fs::path& file) { edit(be::Clicks{{file, std::nullopt}}); }
  // False in three cases: no browser, a listing still loading, and a listing that failed. A wait
  // on this for a folder that cannot be read therefore ends in failure, not in a hang.
  bool loaded() {
    return browser() != nullptr &&
           std::holds_alternative<app::files::listing::Loaded>(browser()->model.listing);
  }
  // Opens the picker at a folder and waits for its listing (and the facts of its files).
  void open_at(PickerKind kind, const fs::path& folder, bool facts = true) {
    // The browser first opens at its own start folder and then navigates, so that start folder is
    // already in the back history when a test begins. Tests that count the history have to allow
    // for that one entry.
    app().apply(fb::OpenBrowser{kind});
    g.frame();
    go(folder, facts);
  }
  // An ASSERT leaves only the function it stands in. If the wait fails here the test is marked
  // failed, but its remaining lines still run.
  void go(const fs::path& folder, bool facts = true) {
    outcome(fo::Navigate{folder});
    ASSERT_TRUE(g.frames_until([&] { return loaded(); }));
    if (facts) {
      // An empty queue alone does not say the work is over, since the reader may still be busy
      // with what it took last; so its flag must be down too. loaded() is asked first because
      // model() needs an open browser.
      ASSERT_TRUE(g.frames_until([&] {
        return loaded() && model().queue->size() == 0 && !room().jobs().reading->load();
      }));
      g.frames(2);
    }
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    // The visible list is only as fresh as its last update. Without this step a test that has just
    // changed the search or the folder could read the names from before the change.
    edit(be::UpdateVisible{});
    for (const auto& e : model().last_visible()) out.push_back(e.name);
    return out;
  }
  // Types the path into the path box and presses Enter there.
  void submit_path(const std::string& text) {
    // The text is set in one edit and not letter by letter, which is what makes a path of a
    // megabyte practical. The click that follows gives the box the focus; without it Enter would
    // go to the listing.
    edit(be::SetPathText{text});
    ASSERT_TRUE(g.click(toolkit::Role::TextField, i18n::tr("files-browser-path")));
    g.press("Enter");
    g.frames(2);
  }
};

TEST(FileBrowserWindow, FileOpenShowsTheRecordBrowser) {
  Bench b;
  b.app().perform(keymap::Action::Open);
  b.g.frames(3);
  // An assertion and not an expectation: the next line reads through the browser and would crash
  // on null.
  ASSERT_NE(b.browser(), nullptr);
  EXPECT_EQ(b.model().purpose, PickerKind::Record);
  EXPECT_TRUE(b.app().view().window_open(app::core::WindowId::FileBrowser));
  EXPECT_TRUE(b.g.painted("Open Game Record"));
  EXPECT_TRUE(b.g.painted("Open"));
  // Kept to compare with the token after the second Open. The token grows with each new listing,
  // and that is how a result of the first one can be told from a result of the second.
  EXPECT_TRUE(b.g.painted("Cancel"));
  // A second Open replaces the browser: one browser, the first listing dropped.
  const auto token = b.model().listing_token;
  b.app().perform(keymap::Action::Open);
  b.g.frame();
  EXPECT_GT(b.model().listing_token, token);
  ASSERT_TRUE(b.g.click_text("Cancel"));
  b.g.frame();
  EXPECT_EQ(b.browser(), nullptr);
  EXPECT_FALSE(b.app().view().window_open(app::core::WindowId::FileBrowser));
}

// Each case gets a fresh bench with the browser already listing the root. Only then does its text
// function run, so a file it writes is not in the listing on screen and can be reached by its
// typed path alone. The last case types a slash and 1,048,576 letters, one name far longer than a
// file system takes, and must end in an ordinary path error.
TEST(FileBrowserWindow, TypedPaths) {
  struct Case {
    std::string what;
    PickerKind kind;
    // A function and not a string, because the path depends on the bench's own folder, which does
    // not exist until the case runs.
    std::function<std::string(Bench&)> text;
    std::function<void(Bench&)> check;
  };
  const std::vector<Case> cases = {
      {"~ lists the home folder", PickerKind::Record, [](Bench&) { return std::string("~"); },
       [](Bench& b) {
         // Typing a folder only starts its listing, so the result has to be waited for before the
         // folder is checked.
         ASSERT_TRUE(b.g.frames_until([&] { return b.loaded(); }));
         EXPECT_EQ(b.model().current_folder, b.home);
         EXPECT_FALSE(b.model().path_error);
       }},
      {"~/x lists a folder in it", PickerKind::Record, [](Bench&) { return std::string(" ~/x "); },
       [](Bench& b) { EXPECT_EQ(b.model().current_folder, b.home / "x"); }},
      {"a record opens and titles the window", PickerKind::Record,
       [](Bench& b) {
         write_file(b.root / "games" / "typed.sgf", RECORD);
         return (b.root / "games" / "typed.sgf").string();
       },
       [](Bench& b) {
         // A typed record closes the browser at once, while the document itself is loaded
         // afterwards; hence the wait for the document's path before the title is read.
         EXPECT_EQ(b.browser(), nullptr);
         ASSERT_TRUE(b.g.frames_until(
             [&] { return b.app().view().document().path == b.root / "games" / "typed.sgf"; }));
         b.g.frames(2);
         EXPECT_NE(b.g.titles().back().find("typed.sgf"), std::string::npos);
         // The remembered folder is the one the record lies in, "games", and not the root the
         // browser was showing when the path was typed.
         EXPECT_EQ(b.app().view().settings().ui.last_directory, b.root / "games");
       }},
      {"a model elsewhere: its folder, then selected", PickerKind::Model,
       [](Bench& b) {
         // The content is no real archive, which does not matter here: a typed model is only shown
         // and selected, and nothing in this case picks it.
         write_file(b.root / "models" / "kata-b6c96.bin.gz", "not really gzip");
         return (b.root / "models" / "kata-b6c96.bin.gz").string();
       },
       [](Bench& b) {
         ASSERT_TRUE(b.g.frames_until([&] { return b.loaded(); }));
         b.g.frame();
         EXPECT_EQ(b.model().current_folder, b.root / "models");
         // The selection can only be made once the model's folder is listed, so this holds after
         // the wait above and not right after Enter.
         EXPECT_EQ(b.model().selection, b.root / "models" / "kata-b6c96.bin.gz");
       }},
      {"missing", PickerKind::Record,
       [](Bench& b) { return (b.root / "no such thing.sgf").string(); },
       [](Bench& b) {
         // Asserted because the lines below dereference the optional message.
         ASSERT_TRUE(b.model().path_error);
         EXPECT_TRUE(b.g.painted(*b.model().path_error));
         EXPECT_EQ(*b.model().path_error, i18n::tr("files-path-missing"));
       }},
      {"a text file", PickerKind::Record,
       [](Bench& b) {
         write_file(b.root / "notes.txt", "hello");
         return (b.root / "notes.txt").string();
       },
       [](Bench& b) {
         ASSERT_TRUE(b.model().path_error);
         EXPECT_EQ(*b.model().path_error, i18n::tr("files-path-unusable"));
       }},
      {"a megabyte of path", PickerKind::Record,
       [](Bench&) { return "/" + std::string(1 << 20, 'a'); },
       [](Bench& b) { EXPECT_TRUE(b.model().path_error); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bench b;
    b.open_at(c.kind, b.root);
    b.submit_path(c.text(b));
    b.g.frames(2);
    c.check(b);
  }
}

TEST(FileBrowserWindow, ListingKeys) {
  struct Case {
    std::string what;
    std::function<void(Bench&)> set_up;
    std::string chord;
    std::function<void(Bench&)> check;
  };
  // The numbers have two digits so that the order by name is the order by number: without the
  // padding g10 would come before g2, and the checks that count rows from g00 would name the wrong
  // file.
  auto records = [](Bench& b, int n) {
    for (int i = 0; i < n; ++i) write_file(b.root / "keys" / fmt::format("g{:02}.sgf", i), RECORD);
    b.open_at(PickerKind::Record, b.root / "keys");
  };
  const std::vector<Case> cases = {
      {"Down without a selection selects the first", [&](Bench& b) { records(b, 5); }, "Down",
       [](Bench& b) { EXPECT_EQ(b.model().selection->filename(), "g00.sgf"); }},
      {"Up without a selection selects the last", [&](Bench& b) { records(b, 5); }, "Up",
       [](Bench& b) { EXPECT_EQ(b.model().selection->filename(), "g04.sgf"); }},
      {"Down in the thumbnails moves a row of tiles",
       [&](Bench& b) {
         // Twelve records at a small tile size give more than one tile to a row. With one tile per
         // row, a step of a whole row could not be told from a step of one file.
         records(b, 12);
         b.edit(be::SetView{tavro::settings::ViewMode::Thumbnails});
         b.edit(be::SetThumbSize{64});
         b.g.frames(2);
         b.select(b.root / "keys" / "g00.sgf");
       },
       "Down",
       [](Bench& b) {
         ASSERT_GT(b.model().row_step, 1U);
         // The expected file is worked out from the step the layout itself reported. With five
         // tiles in a row, Down from g00 has to land on g05; a fixed name would break whenever the
         // window's size or the spacing changed.
         EXPECT_EQ(b.model().selection->filename(), fmt::format("g{:02}.sgf", b.model().row_step));
       }},
      {"Page Down moves by the rows that fit",
       [&](Bench& b) {
         // Sixty files leave room for a full page below the first one. The check names the file at
         // index page_step, so that index has to exist.
         records(b, 60);
         b.select(b.root / "keys" / "g00.sgf");
       },
       "PageDown",
       [](Bench& b) {
         ASSERT_GT(b.model().page_step, 1U);
         EXPECT_EQ(b.model().selection->filename(), fmt::format("g{:02}.sgf", b.model().page_step));
       }},
      {"Backspace at the root does nothing",
       [](Bench& b) { b.open_at(PickerKind::Record, "/", false); }, "Backspace",
       [](Bench& b) {
         EXPECT_EQ(b.model().current_folder, fs::path("/"));
         EXPECT_EQ(b.model().back_stack.size(), 1U);  // only the start folder
         EXPECT_TRUE(b.loaded());
       }},
      {"Backspace goes up", [&](Bench& b) { records(b, 1); }, "Backspace",
       [](Bench& b) { EXPECT_EQ(b.model().current_folder, b.root); }},
      {"Alt+Left goes back",
       [&](Bench& b) {
         // After this the history holds "keys" and the browser shows "home". The parent of "home"
         // is the root, so arriving at "keys" proves that the chord went back and not up.
         records(b, 1);
         b.go(b.root / "home", false);
       },
       "Alt+Left", [](Bench& b) { EXPECT_EQ(b.model().current_folder, b.root / "keys"); }},
      {"Enter on an unread model only selects it",
       [](Bench& b) {
         write_file(b.root / "m" / "a.bin.gz", "x");
         // With the flag already up the program takes a reader to be at work and starts none, so
         // the model stays unread. The facts must then not be waited for, as the flag would never
         // come down; that is why open_at gets false.
         b.room().jobs().reading->store(true);  // no reader gets going
         b.open_at(PickerKind::Model, b.root / "m", false);
         b.select(b.root / "m" / "a.bin.gz");
       },
       "Enter",
       [](Bench& b) {
         ASSERT_NE(b.browser(), nullptr);
         EXPECT_EQ(b.model().selection, b.root / "m" / "a.bin.gz");
         // Enter must not add a model whose facts are not known yet: the browser stays open, the
         // settings stay as they were, and the reason given is that the file is still being read.
         EXPECT_TRUE(b.app().view().settings().engine.added_models.empty());
         EXPECT_EQ(app::files::model_check(b.model(), b.browser()->cache).reason,
                   i18n::tr("files-browser-reading"));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bench b;
    // The frames after the set-up let the new view and selection be laid out before the key
    // arrives, since the steps for Down and Page Down come from the layout. The frames after the
    // key let its effect be applied before the check.
    c.set_up(b);
    b.g.frames(2);
    b.g.press(c.chord);
    b.g.frames(3);
    c.check(b);
  }
}

// One key does two things, depending on whether there is search text. The browser is therefore
// checked between the two presses: still open with an empty search after the first, gone after the
// second.
TEST(FileBrowserWindow, EscapeClearsTheSearchThenCloses) {
  Bench b;
  write_file(b.root / "s" / "alpha.sgf", RECORD);
  write_file(b.root / "s" / "beta.sgf", RECORD);
  b.open_at(PickerKind::Record, b.root / "s");
  ASSERT_TRUE(b.g.click(toolkit::Role::TextField, "Search"));
  b.g.type("alp");
  b.g.frames(2);
  EXPECT_EQ(b.model().search, "alp");
  // Two files match the folder but only one the search, so a search that filtered nothing would
  // show up here.
  EXPECT_EQ(b.names(), (std::vector<std::string>{"alpha.sgf"}));
  b.g.press("Escape");
  b.g.frames(2);
  ASSERT_NE(b.browser(), nullptr);
  EXPECT_EQ(b.model().search, "");
  b.g.press("Escape");
  b.g.frames(2);
  EXPECT_EQ(b.browser(), nullptr);
}

// The details strip under the list: a record read whole shows its final position in a square
// three body lines high beside the facts, named for a screen reader; a record that could not be
// read, and a folder, show the facts alone.
TEST(FileBrowserWindow, TheDetailsStripShowsAReadRecordsBoardOnly) {
  Bench b;
  write_file(b.root / "d" / "good.sgf", RECORD);
  write_file(b.root / "d" / "broken.sgf", "no game record at all");
  // A 19x19 record beside the 9x9 ones, to show that the square's size follows the text and not
  // the number of lines on the board.
  write_file(b.root / "d" / "big.sgf", "(;GM[1]SZ[19];B[pd];W[dd])");
  fs::create_directories(b.root / "d" / "sub");
  b.open_at(PickerKind::Record, b.root / "d");
  struct Case {
    const char* entry;
    bool board;
  };
  const Case cases[] = {
      {"good.sgf", true}, {"broken.sgf", false}, {"sub", false}, {"big.sgf", true}};
  const float line = b.g.ui().text_pixels(toolkit::FontRole::Body);
  for (const auto& c : cases) {
    b.select(b.root / "d" / c.entry);
    b.g.frames(3);
    // The name contains the entry's own name, so a square left over from the record selected
    // before is not taken for this one's. That matters for "broken.sgf", which comes right after a
    // record with a board.
    const std::string name = i18n::tr("files-details-final-position", {{"name", c.entry}});
    const toolkit::AccessNode* square = b.g.find(toolkit::Role::Image, name);
    EXPECT_EQ(square != nullptr, c.board) << c.entry;
    if (square != nullptr) {
      // The same square whatever the board's size.
      EXPECT_NEAR(square->bounds.width(), 3 * line, 0.5F) << c.entry;
      EXPECT_NEAR(square->bounds.height(), 3 * line, 0.5F) << c.entry;
    }
  }
}

// Outside a text box Backspace goes up a folder and Down selects the first file. Here the same
// keys must only edit the search: Backspace turns "ab" into "a" with the folder unchanged, and
// Down selects nothing.
TEST(FileBrowserWindow, KeysAreInertWhileABoxHasTheFocus) {
  Bench b;
  write_file(b.root / "f" / "a.sgf", RECORD);
  b.open_at(PickerKind::Record, b.root / "f");
  const auto move = b.app().view().current_node();
  ASSERT_TRUE(b.g.click(toolkit::Role::TextField, "Search"));
  b.g.type("ab");
  b.g.frame();
  b.g.press("Backspace");
  b.g.frames(2);
  EXPECT_EQ(b.model().search, "a");
  EXPECT_EQ(b.model().current_folder, b.root / "f");
  b.g.press("Down");
  b.g.frames(2);
  EXPECT_FALSE(b.model().selection);
  // Nor do the listing's keys reach the main window's commands.
  EXPECT_EQ(b.app().view().current_node(), move);
}

// The places column is as wide as its edge was dragged, between 110 points and what leaves the
// listing room, and keeps that width when the browser opens again.
TEST(FileBrowserWindow, ThePlacesColumnIsResizedByDraggingItsEdge) {
  Bench b;
  write_file(b.root / "w" / "a.sgf", RECORD);
  b.open_at(PickerKind::Record, b.root / "w");
  // Measures the column by the "Home" row in it, looked up afresh each time because the nodes
  // belong to the last frame drawn. A missing row gives 0, so the comparison fails and the test
  // does not crash.
  auto width = [&] {
    const auto* home = b.g.find(toolkit::Role::Row, "Home");
    return home == nullptr ? 0.0F : home->bounds.max.x - home->bounds.min.x;
  };
  const auto* home = b.g.find(toolkit::Role::Row, "Home");
  ASSERT_NE(home, nullptr);
  const float y = (home->bounds.min.y + home->bounds.max.y) / 2;
  // The edge: the gap between the places column and the listing's first heading.
  const toolkit::AccessNode* heading = nullptr;
  for (const auto& n : b.g.access().nodes()) {
    // Compared by its beginning, as a heading's text may go on with the mark of the sort
    // direction.
    if (n.role == toolkit::Role::Heading && n.name.starts_with("Name")) heading = &n;
  }
  ASSERT_NE(heading, nullptr);
  const float edge = heading->bounds.min.x - 3;
  const float at_start = width();
  // Read out before the drag, while the node is still that of the current frame. If the drag had
  // caught the window and not the edge, the row's left side would have moved with it.
  const float left = home->bounds.min.x;
  b.g.drag({edge, y}, {edge + 60, y});
  b.g.frames(2);
  EXPECT_NEAR(width(), at_start + 60, 1.0F);
  ASSERT_NE(b.g.find(toolkit::Role::Row, "Home"), nullptr);
  EXPECT_FLOAT_EQ(b.g.find(toolkit::Role::Row, "Home")->bounds.min.x, left)
      << "the drag moved the window, not the edge";
  // Pulls 460 to the left, far more than the column can give, so it has to stop at its minimum.
  // The test compares differences, not full widths, because the row need not be exactly as wide as
  // the column that holds it.
  b.g.drag({edge + 60, y}, {edge - 400, y});
  b.g.frames(2);
  EXPECT_NEAR(width(), at_start - (app::files::PLACES_DEFAULT_WIDTH - app::files::PLACES_MIN_WIDTH),
              1.0F);
  // The edge now rests at the minimum, about 50 to the left of where it began, and the pointer has
  // to take hold of it there. From -50 the drag goes 80 to the right, which leaves the column 30
  // wider than at the start.
  b.g.drag({edge - 50, y}, {edge + 30, y});
  b.g.frames(2);
  EXPECT_NEAR(width(), at_start + 30, 1.0F);
  b.app().apply(fb::CloseBrowser{});
  b.g.frame();
  b.app().apply(fb::OpenBrowser{PickerKind::Record});
  b.g.frames(3);
  EXPECT_NEAR(width(), at_start + 30, 1.0F);
}

// The back history holds the folders behind the current one. After A, B and C it is start, A, B;
// two steps back leave the browser in A with B and C ahead. Going to D then drops both of those
// and puts A behind, so the history ends with A.
TEST(FileBrowserOutcomes, HistoryAThenBThenCBackTwiceThenD) {
  Bench b;
  for (auto f : {"A", "B", "C", "D"}) fs::create_directories(b.root / f);
  b.open_at(PickerKind::Record, b.root / "A", false);
  b.go(b.root / "B", false);
  b.go(b.root / "C", false);
  b.outcome(fo::Back{});
  b.outcome(fo::Back{});
  // Read without waiting for a listing: the current folder changes with the outcome itself, and
  // two steps back in a row must both count.
  EXPECT_EQ(b.model().current_folder, b.root / "A");
  EXPECT_EQ(b.model().forward_stack.size(), 2U);
  b.go(b.root / "D", false);
  EXPECT_TRUE(b.model().forward_stack.empty());
  ASSERT_FALSE(b.model().back_stack.empty());
  EXPECT_EQ(b.model().back_stack.back(), b.root / "A");
  // The same folder again does not grow the history; Back with nothing behind starts nothing.
  const auto depth = b.model().back_stack.size();
  b.go(b.root / "D", false);
  EXPECT_EQ(b.model().back_stack.size(), depth);
  // A browser opened again has only its start folder in its history.
  b.app().apply(fb::OpenBrowser{PickerKind::Record});
  ASSERT_FALSE(app::files::can_go_back(b.model()));
  const auto started = b.room().jobs().listings_started;
  b.outcome(fo::Back{});
  // Counting the listings shows that Back did nothing at all. A needless reload of the same folder
  // would leave the model looking right but raise this number.
  EXPECT_EQ(b.room().jobs().listings_started, started);
}

TEST(FileBrowserOutcomes, RefreshReselects) {
  Bench b;
  write_file(b.root / "r" / "a.sgf", RECORD);
  write_file(b.root / "r" / "b.sgf", RECORD);
  b.open_at(PickerKind::Record, b.root / "r");
  // The second file, so that a refresh that simply selected the first entry would not pass.
  b.select(b.root / "r" / "b.sgf");
  b.outcome(fo::Refresh{});
  // The selection is gone while the folder is being read and returns only with the new entries.
  EXPECT_FALSE(b.model().selection);
  ASSERT_TRUE(b.g.frames_until([&] { return b.loaded(); }));
  EXPECT_EQ(b.model().selection, b.root / "r" / "b.sgf");
}

TEST(FileBrowserOutcomes, PickPerPurpose) {
  {
    SCOPED_TRACE("a model is added once");
    Bench b;
    const auto model = b.root / "m" / "net.bin.gz";
    write_file(model, "x");
    // The same file is picked twice through two separate browsers. The settings must end with one
    // entry, not two, while its folder is at the front of the recent ones.
    for (int i = 0; i < 2; ++i) {
      b.open_at(PickerKind::Model, b.root / "m", false);
      b.outcome(fo::Pick{model});
      EXPECT_EQ(b.browser(), nullptr);
    }
    EXPECT_EQ(b.app().view().settings().engine.added_models, (std::vector<fs::path>{model}));
    EXPECT_EQ(b.app().view().settings().ui.recent_folders.model.front(), b.root / "m");
  }
  for (bool from_engine : {false, true}) {
    SCOPED_TRACE(from_engine ? "an executable from the engine window" : "an executable");
    Bench b;
    const auto program = b.root / "e" / "katago";
    write_file(program, "#!/bin/sh\n");
    // The execute permission has to be set by hand, since a newly written file does not normally
    // have it.
    fs::permissions(program, fs::perms::owner_all);
    // Taken before the pick, because the engine's start is what tells the two cases apart: picked
    // from the engine window, the program starts the engine again and the number changes; picked
    // elsewhere, only the setting changes.
    const auto boots = b.app().view().engine().boot_generation;
    b.app().apply(fb::OpenBrowser{PickerKind::Executable, from_engine});
    b.outcome(fo::Pick{program});
    EXPECT_EQ(b.app().view().settings().engine.executable, program);
    EXPECT_EQ(b.app().view().settings().engine.own_executable, program);
    EXPECT_EQ(b.app().view().engine().boot_generation != boots, from_engine);
  }
  {
    SCOPED_TRACE("a record path that is not UTF-8 opens but is not remembered");
    Bench b;
    // The byte 0xff occurs in no valid UTF-8 text, yet a Linux folder name may contain it. The
    // file must open by these bytes, while the settings keep neither the recent folder nor the
    // last directory.
    const auto folder = b.root / std::string("bad\xff");
    write_file(folder / "g.sgf", RECORD);
    b.app().apply(fb::OpenBrowser{PickerKind::Record});
    b.outcome(fo::Pick{folder / "g.sgf"});
    ASSERT_TRUE(
        b.g.frames_until([&] { return b.app().view().document().path == folder / "g.sgf"; }));
    EXPECT_TRUE(b.app().view().settings().ui.recent_folders.record.empty());
    EXPECT_NE(b.app().view().settings().ui.last_directory, folder);
  }
}

// The sort is changed by a click and the folded section by an edit, and both are looked for in the
// settings while the browser is still open. Closing it is therefore not needed to keep them.
TEST(FileBrowserOutcomes, PreferencesAreWrittenBack) {
  Bench b;
  write_file(b.root / "p" / "a.sgf", RECORD);
  b.open_at(PickerKind::Record, b.root / "p");
  ASSERT_TRUE(b.g.click(toolkit::Role::Heading, "Date"));
  b.g.frame();
  EXPECT_EQ(b.app().view().settings().ui.file_browser.sorts.record.key,
            tavro::settings::SortKey::Date);
  ASSERT_FALSE(b.model().prefs.system_collapsed);
  b.edit(be::FoldPlaces{be::PlaceSection::System});
  b.g.frame();
  EXPECT_TRUE(b.app().view().settings().ui.file_browser.system_collapsed);
  b.app().apply(fb::CloseBrowser{});
  b.app().apply(fb::OpenBrowser{PickerKind::Record});
  // This model belongs to a new browser, so the value can only have come from the settings.
  EXPECT_TRUE(b.model().prefs.system_collapsed);
}

TEST(FileBrowserOutcomes, LateResultsAreDropped) {
  Bench b;
  write_file(b.root / "l" / "a.sgf", RECORD);
  b.open_at(PickerKind::Record, b.root / "l");
  const auto token = b.model().listing_token;
  auto entries = std::make_shared<std::vector<app::files::BrowserEntry>>();
  // No such file is ever written, so its name could reach the browser only through the results
  // posted by hand below.
  entries->push_back({b.root / "l" / "ghost.sgf", "ghost.sgf", 1, 0, false});
  namespace ue = runtime::ui_event;
  // After Cancel: nothing to apply it to.
  b.outcome(fo::Cancel{});
  // Counted from here, the three late results must raise the number by three: one listing with no
  // browser open, then one listing and one set of facts with a newer browser's token in force.
  const auto dropped = b.room().jobs().dropped;
  b.g.harness().post(ue::FolderListed{token, entries});
  EXPECT_EQ(b.room().jobs().dropped, dropped + 1);
  // After reopening: the old token is not the new browser's.
  b.app().apply(fb::OpenBrowser{PickerKind::Record});
  b.g.harness().post(ue::FolderListed{token, entries});
  auto read = std::make_shared<app::files::FactsRead>(
      app::files::FactsRead{token, entries->front(), app::files::facts::ErrorLine{"late"}});
  b.g.harness().post(ue::PreviewLoaded{entries->front().path, read});
  EXPECT_EQ(b.room().jobs().dropped, dropped + 3);
  // Facts with an old token must not reach the new browser's cache either, or a later listing
  // could show them beside a file of the same path.
  EXPECT_EQ(b.browser()->cache.get(entries->front()), nullptr);
}

// The slow folder takes three seconds to read and twenty frames must be done within two. If a
// single frame waited for the listing, the limit would be passed.
TEST(FileBrowserThreads, ListingsThatHangOrFailHoldNoFrame) {
  Bench b;
  fs::create_directories(b.root / "slow");
  write_file(b.root / "quick" / "a.sgf", RECORD);
  b.open_at(PickerKind::Record, b.root / "quick");
  b.app().apply(fb::UseFolderReader{
      [](const fs::path& folder, PickerKind kind, bool hidden, bool all)
          -> std::expected<std::vector<app::files::BrowserEntry>, app::files::FolderError> {
        // Only the folder named "slow" sleeps; the way back to "quick" uses the same reader and is
        // not held up. The function captures nothing, so a sleep that outlasts the test's interest
        // refers to nothing of the bench.
        if (folder.filename() == "slow") std::this_thread::sleep_for(3s);
        return app::files::read_folder(folder, kind, hidden, all);
      }});
  b.outcome(fo::Navigate{b.root / "slow"});
  const auto start = std::chrono::steady_clock::now();
  b.g.frames(20);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  EXPECT_TRUE(std::holds_alternative<app::files::listing::Loading>(b.model().listing));
  b.outcome(fo::Back{});
  ASSERT_TRUE(b.g.frames_until([&] { return b.loaded(); }));
  // The abandoned listing may still be under way at this point, and the browser has already moved
  // on without it.
  EXPECT_EQ(b.model().current_folder, b.root / "quick");
  EXPECT_EQ(b.names(), (std::vector<std::string>{"a.sgf"}));

  // A folder that cannot be listed shows why; the window keeps working.
  b.app().apply(fb::UseFolderReader{nullptr});
  // This folder was never made, so reading it fails; going back afterwards shows that a failed
  // listing does not block the next one.
  b.outcome(fo::Navigate{b.root / "gone"});
  ASSERT_TRUE(b.g.frames_until(
      [&] { return std::holds_alternative<app::files::listing::Failed>(b.model().listing); }));
  b.g.frames(2);
  EXPECT_TRUE(b.g.painted("This folder could not be listed"));
  b.outcome(fo::Back{});
  ASSERT_TRUE(b.g.frames_until([&] { return b.loaded(); }));
}

// Every entry has the extension of a record, so the name alone would let it through. Opening a
// pipe to read waits until somebody writes to it, the device behind "zero" never comes to an end,
// and the two links lead only to each other. The browser has to look at what a file is before it
// opens it.
TEST(FileBrowserThreads, FifosDevicesAndLinkLoopsAreNeverOpened) {
  Bench b;
  const auto dir = b.root / "odd";
  fs::create_directories(dir);
  ASSERT_EQ(::mkfifo((dir / "game.sgf").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero.sgf");
  // A symbolic link may name a target that does not exist yet, so the first half of the loop can
  // be made before the second.
  fs::create_symlink(dir / "loop-b.sgf", dir / "loop-a.sgf");
  fs::create_symlink(dir / "loop-a.sgf", dir / "loop-b.sgf");
  write_file(dir / "real.sgf", RECORD);
  b.open_at(PickerKind::Record, dir);
  // open_at has also waited for the facts, so getting here shows that the reader was not caught by
  // one of the odd entries.
  EXPECT_EQ(b.names(), (std::vector<std::string>{"real.sgf"}));
  // Typed, they are refused at once.
  for (auto name : {"game.sgf", "zero.sgf", "loop-a.sgf"}) {
    SCOPED_TRACE(name);
    b.submit_path((dir / name).string());
    ASSERT_NE(b.browser(), nullptr);
    EXPECT_TRUE(b.model().path_error);
  }
}

TEST(FileBrowserViews, SortHeadingsAndCells) {
  gui_testing::GuiOptions fonts;
  fonts.real_fonts = true;  // "…", "▴" and "▾" have glyphs
  Bench b(fonts);
  write_file(b.root / "v" / "a.sgf", RECORD);
  write_file(b.root / "v" / "bb.sgf", std::string(RECORD) + "   ");
  // Keeps the cells in their unread state for as long as the test wants to look at them. The facts
  // are then read and posted by the test itself.
  b.room().jobs().reading->store(true);  // no reader gets going
  b.open_at(PickerKind::Record, b.root / "v", false);
  // Before the reader: "…" in the Black cell.
  b.g.frames(2);
  EXPECT_TRUE(b.g.painted("…"));
  EXPECT_FALSE(b.g.painted("Alice (3d)"));
  // Then the cells, as the reader would post them.
  b.edit(be::UpdateVisible{});
  // The posted facts must carry the token of the listing now shown; with any other they would be
  // dropped and the cells would stay at "…".
  const auto token = b.model().listing_token;
  for (const auto& e : b.model().last_visible()) {
    // The facts are moved out of the result, so they are used only inside this branch, where there
    // are some.
    if (auto f = app::files::read_facts(PickerKind::Record, e))
      b.g.harness().post(runtime::ui_event::PreviewLoaded{
          e.path,
          std::make_shared<app::files::FactsRead>(app::files::FactsRead{token, e, std::move(*f)})});
  }
  b.g.frames(2);
  EXPECT_TRUE(b.g.painted("Alice (3d)"));
  EXPECT_TRUE(b.g.painted("B+R"));
  // Clicking a column heading twice sorts descending and marks it; kept per picker kind.
  ASSERT_TRUE(b.g.click(toolkit::Role::Heading, "Date"));
  b.g.frame();
  // After the first click the heading's name includes its upward mark, so the second click has to
  // ask for it by the new text.
  ASSERT_TRUE(b.g.click(toolkit::Role::Heading, "Date ▴"));
  b.g.frame();
  EXPECT_TRUE(b.g.painted("Date ▾"));
  EXPECT_EQ(b.app().view().settings().ui.file_browser.sorts.record,
            (tavro::settings::Sort{tavro::settings::SortKey::Date, false}));
  // The sort is kept per kind of file: ordering the records by date must leave the order of the
  // models at its default.
  EXPECT_EQ(b.app().view().settings().ui.file_browser.sorts.model, tavro::settings::Sort{});
}

TEST(FileBrowserViews, OnlyRowsInViewAreLaidOutAndAFarSelectionIsCentred) {
  Bench b;
  // The smallest record there is, since only the number of files matters. open_at does not wait
  // for the facts of all 400.
  for (int i = 0; i < 400; ++i) write_file(b.root / "many" / fmt::format("g{:03}.sgf", i), "(;)");
  b.open_at(PickerKind::Record, b.root / "many", false);
  b.g.frames(2);
  // The count includes rows outside the listing, such as "Home" among the places. The limits are
  // therefore wide: far below 400, but more than nothing.
  const auto rows = b.g.access().with_role(toolkit::Role::Row).size();
  EXPECT_LT(rows, 100U);
  EXPECT_GT(rows, 3U);
  EXPECT_TRUE(b.g.painted("g000.sgf"));
  b.g.press("End");
  b.g.frames(3);
  EXPECT_EQ(b.model().selection->filename(), "g399.sgf");
  EXPECT_TRUE(b.g.painted("g399.sgf"));
  // The first row being gone shows that the listing has scrolled, and was not just drawn longer to
  // reach the last file.
  EXPECT_FALSE(b.g.painted("g000.sgf"));
  // The visible list was built once for all these frames.
  const auto rebuilds = b.model().visible_rebuilds();
  b.g.frames(5);
  EXPECT_EQ(b.model().visible_rebuilds(), rebuilds);
}

TEST(FileBrowserViews, ThumbnailsLayOutTilesAndANaNSizeIsTheDefault) {
  gui_testing::GuiOptions fonts;
  fonts.real_fonts = true;
  Bench b(fonts);
  for (int i = 0; i < 10; ++i) write_file(b.root / "t" / fmt::format("g{}.sgf", i), RECORD);
  // Changed before the browser opens, because it takes its preferences from the settings at that
  // moment. A NaN compares false with every limit, so a plain check against a smallest and a
  // largest size would let it through.
  b.app().change_settings([](tavro::settings::Settings& s) {
    s.ui.file_browser.thumb_size = std::nanf("");
    s.ui.file_browser.view = tavro::settings::ViewMode::Thumbnails;
  });
  b.open_at(PickerKind::Record, b.root / "t");
  EXPECT_FLOAT_EQ(b.model().prefs.thumb_size, 128.0F);
  b.g.frames(2);
  EXPECT_TRUE(app::files::thumbnails_shown(b.model()));
  // The layout divides the width into tiles, and the listing's keys move by this step; at zero,
  // Down would stand still.
  EXPECT_GE(b.model().row_step, 1U);
  EXPECT_TRUE(b.g.painted("g0.sgf"));
  EXPECT_NE(b.g.find(toolkit::Role::Image, "Final position of g0.sgf"), nullptr);
}

// A tile shows the record's final position as a plain board of its size: the board's colour, a
// grid line per row and column, the stone and the last-move mark; where no board fits, the
// record icon.
TEST(FileBrowserTiles, AFinalPositionIsDrawnAsAPlainBoard) {
  const BoardLook look{};
  sgf::FinalPosition position{game::Board(9, 9), game::Point{4, 4}};
  // with_stone returns a new board and leaves the old one as it was, so the result has to be
  // assigned back. Player 1 is the one drawn in the colour of the black stones.
  position.board = position.board.with_stone(1, game::Point{4, 4});
  // Recognises a board by its background: counts the filled rectangles in the board's own colour.
  // None means that no board was drawn.
  const auto board_fills = [&](const toolkit::RecordingPainter& p) {
    std::size_t n = 0;
    for (const auto& r : p.all<toolkit::paint::RectFilled>())
      n += r.fill == look.style.board ? 1 : 0;
    return n;
  };
  {
    toolkit::RecordingPainter p;
    paint_position(p, {{0, 0}, {90, 90}}, position, look, toolkit::hex(0xffffff));
    EXPECT_GE(board_fills(p), 1U);
    // "At least", since other parts of the drawing may use lines as well.
    EXPECT_GE(p.all<toolkit::paint::Line>().size(), 18U);  // 9 rows and 9 columns
    const auto discs = p.all<toolkit::paint::CircleFilled>();
    EXPECT_TRUE(std::any_of(discs.begin(), discs.end(), [&](const auto& d) {
      // Point 4 of 0 to 8 is the middle line, so in a square of 90 the stone belongs at 45, 45;
      // one point of tolerance allows for rounding to pixels.
      return d.fill == look.style.black_stone && std::abs(d.center.x - 45) < 1 &&
             std::abs(d.center.y - 45) < 1;
    })) << "the stone at the centre point";
  }
  {
    toolkit::RecordingPainter p;  // a 19x19 record in a 40-point tile: flat discs, still a board
    sgf::FinalPosition large{game::Board(19, 19), std::nullopt};
    paint_position(p, {{0, 0}, {40, 40}}, large, look, toolkit::hex(0xffffff));
    EXPECT_GE(board_fills(p), 1U);
  }
  {
    toolkit::RecordingPainter p;  // nothing to lay a board out in
    // Both corners are the same point, so the area is empty. The call must return without drawing
    // a board, and without dividing by a size of zero into nonsense coordinates.
    paint_position(p, {{10, 10}, {10, 10}}, position, look, toolkit::hex(0xffffff));
    EXPECT_EQ(board_fills(p), 0U);
  }
}

TEST(FileBrowserBadInput, NamesAreShownAsTheyAre) {
  gui_testing::GuiOptions fonts;
  fonts.real_fonts = true;  // the program's faces: "…" and Hebrew have glyphs
  Bench b(fonts);
  const auto dir = b.root / "names";
  // Names that cause trouble when treated as more than names: one that looks like an option, one a
  // shell would run, one with a line break, one in a right-to-left script and one that is not
  // valid UTF-8.
  const std::vector<std::string> names = {"-rf.sgf", "$(touch PWNED).sgf", "two\nlines.sgf",
                                          "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d.sgf",
                                          std::string("bad\xfe") + ".sgf"};
  for (const auto& n : names) write_file(dir / n, RECORD);
  // A name of 10 KB: the file system allows 255 bytes, so it is a player's.
  write_file(dir / "long.sgf", "(;GM[1]SZ[9]PB[" + std::string(10000, 'n') + "])");
  b.open_at(PickerKind::Record, dir);
  b.g.frames(2);
  EXPECT_TRUE(b.g.painted("-rf.sgf"));
  EXPECT_TRUE(b.g.painted("$(touch"));
  EXPECT_TRUE(b.g.painted("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d.sgf"));  // right to left, as it is
  EXPECT_TRUE(b.g.painted("…"));                                     // the long name is cut
  // Had a shell been given the second name, it would have made this file in the working folder or
  // in the listed one, so both are looked at.
  EXPECT_FALSE(fs::exists("PWNED"));
  EXPECT_FALSE(fs::exists(dir / "PWNED"));
  // One more than the list, for "long.sgf": no file is left out of the listing because of its
  // name.
  EXPECT_EQ(b.names().size(), names.size() + 1);
  // Picking the invalid UTF-8 one opens it by its real bytes.
  b.outcome(fo::Pick{dir / (std::string("bad\xfe") + ".sgf")});
  ASSERT_TRUE(b.g.frames_until(
      [&] { return b.app().view().document().path == dir / (std::string("bad\xfe") + ".sgf"); }));
}

TEST(FileBrowserSaveMode, SaveAsWritesTheFileCancelNothing) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancel" : "save");
    Bench b;
    const auto dir = b.root / "save";
    fs::create_directories(dir);
    // Two layers with different meanings. The outer one is empty until the dialog answers at all;
    // the inner one is empty when the answer is that no file was chosen. A single optional could
    // not tell Cancel from no answer.
    std::optional<std::optional<fs::path>> answered;
    b.app().apply(fb::OpenDialog{
        {app::files::InAppDialogMode::Save,
         {.title = {}, .filters = {}, .start_folder = dir, .default_name = "my game"},
         [&](std::optional<fs::path> p) { answered = p; }}});
    ASSERT_TRUE(b.g.frames_until([&] { return b.loaded(); }));
    b.g.frames(2);
    EXPECT_TRUE(b.g.painted("Save Game Record"));
    ASSERT_TRUE(b.g.click(toolkit::Role::Button, cancel ? "Cancel" : "Save"));
    b.g.frames(2);
    ASSERT_TRUE(answered);
    EXPECT_EQ(b.browser(), nullptr);
    if (cancel) {
      EXPECT_FALSE(*answered);
    } else {
      // The default name had no extension, and the answer has gained ".sgf".
      EXPECT_EQ(*answered, dir / "my game.sgf");
    }
  }
}

TEST(FileBrowserSaveMode, ReplacingAFileNeedsASecondPress) {
  Bench b;
  const auto dir = b.root / "over";
  write_file(dir / "kept.sgf", RECORD);
  std::optional<std::optional<fs::path>> answered;
  b.app().apply(
      fb::OpenDialog{{app::files::InAppDialogMode::Save,
                      {.title = {}, .filters = {}, .start_folder = dir, .default_name = "kept.sgf"},
                      [&](std::optional<fs::path> p) { answered = p; }}});
  ASSERT_TRUE(b.g.frames_until([&] { return b.loaded(); }));
  b.g.frames(2);
  ASSERT_TRUE(b.g.click(toolkit::Role::Button, "Save"));
  b.g.frames(2);
  // The first press only asks. No answer has been given yet, so the caller could not have
  // overwritten the file, and the button is still there for the second press.
  EXPECT_FALSE(answered);
  EXPECT_TRUE(b.g.painted("exists already"));
  ASSERT_TRUE(b.g.click(toolkit::Role::Button, "Save"));
  b.g.frames(2);
  ASSERT_TRUE(answered);
  // The name already ended in ".sgf", so the extension is not added a second time.
  EXPECT_EQ(*answered, dir / "kept.sgf");
}

TEST(FileBrowserSaveMode, TheDialogQueueOpensTheBrowserAndAReplacedOneAnswersNone) {
  Bench b;
  // A list, so that an answer given twice would be noticed as well as one that never came.
  std::vector<std::optional<fs::path>> answers;
  auto in_app = b.g.harness().services.in_app_dialogs;
  ASSERT_NE(in_app, nullptr);
  in_app->save_file({.title = {}, .filters = {}, .start_folder = {}, .default_name = "x.sgf"},
                    [&](auto p) { answers.push_back(p); });
  // save_file only queues the request; it is the frames that open the browser for it.
  b.g.frames(2);
  ASSERT_NE(b.browser(), nullptr);
  ASSERT_TRUE(b.browser()->dialog);
  // The plain browser takes the place of the one with the dialog. Whoever asked for a file must
  // still hear back, and does so at once, before another frame is drawn.
  b.app().apply(fb::OpenBrowser{PickerKind::Record});
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_FALSE(answers.front());
}

// Typing as a keyboard gives it: each letter's press, its text and its release (the text alone
// for a character without a key of its own here), then Return.
std::vector<toolkit::InputEvent> typing(std::string_view text) {
  std::vector<toolkit::InputEvent> out;
  for (const char c : text) {
    // Empty for a character that has no key of its own here; such a character is sent as text
    // only. The three letters of "pmc" give nine events, and Return adds a press and a release.
    const auto press = gui_testing::key_event(std::string(1, c));
    if (!press) {
      out.emplace_back(toolkit::TextEvent{std::string(1, c)});
      continue;
    }
    out.emplace_back(*press);
    out.emplace_back(toolkit::TextEvent{std::string(1, c)});
    // A copy of the press with only its state changed, so key and modifiers match and the program
    // sees the key let go.
    auto release = *press;
    release.pressed = false;
    out.emplace_back(release);
  }
  for (const bool pressed : {true, false}) {
    auto enter = *gui_testing::key_event("Return");
    enter.pressed = pressed;
    out.emplace_back(enter);
  }
  return out;
}

// A click into a field of the browser with what is typed after it in one batch, as a touchpad
// tap and quick typing give them: the text goes into the field (the Save name after Ctrl+A, the
// path) and Enter acts there (saves under that name, goes to that folder); no letter runs the
// single-key command it is bound to elsewhere.
TEST(FileBrowserFields, AClickAndTypingInOneBatchGoIntoTheField) {
  for (const bool save : {true, false}) {
    SCOPED_TRACE(save ? "the Save name" : "the path box");
    Bench b;
    const auto dir = b.root / "pm";
    fs::create_directories(dir / "cm");
    std::optional<std::optional<fs::path>> answered;
    if (save) {
      b.app().apply(fb::OpenDialog{
          {app::files::InAppDialogMode::Save,
           {.title = {}, .filters = {}, .start_folder = dir, .default_name = "my game"},
           [&](std::optional<fs::path> p) { answered = p; }}});
      ASSERT_TRUE(b.g.frames_until([&] { return b.loaded(); }));
    } else {
      b.open_at(PickerKind::Record, dir);
    }
    b.g.frames(2);
    const std::string field =
        save ? i18n::tr("files-browser-file-name") : i18n::tr("files-browser-path");
    const auto* node = b.g.find(toolkit::Role::TextField, field);
    ASSERT_NE(node, nullptr) << b.g.painter_text();
    // The position is copied out because the node belongs to the frame already drawn.
    const auto at = node->bounds.center();
    std::vector<toolkit::InputEvent> batch{
        toolkit::PointerMoved{at},
        toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, at, {}},
        toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, at, {}}};
    for (const bool pressed : {true, false}) {
      // Selects what the field holds, so the typed text replaces it. Without this the Save name
      // would become a mixture of "my game" and "pmc".
      auto all = *gui_testing::key_event("Ctrl+A");
      all.pressed = pressed;
      batch.emplace_back(all);
    }
    const std::string typed = save ? "pmc" : (dir / "cm").string();
    for (auto& e : typing(typed)) batch.push_back(std::move(e));
    // Both are kept to catch a letter that escaped the field: a view command would change the
    // display settings, and a pass would add a node to the game.
    const auto display_before = b.app().view().settings().display;
    const auto nodes_before = b.app().view().game().node_count();
    // All events arrive together, with no frame between the click and the first letter. The field
    // must therefore take the focus while the batch is being handled and not only when the next
    // frame is drawn.
    b.g.batch(std::move(batch));
    b.g.settle(200);
    if (save) {
      ASSERT_TRUE(answered) << "Enter did not save";
      EXPECT_EQ(*answered, dir / "pmc.sgf");
    } else {
      // Enter only starts the listing of the typed folder, while a Save is answered by the time
      // the frames have settled.
      ASSERT_TRUE(b.g.frames_until([&] {
        return b.loaded() && b.model().current_folder == dir / "cm";
      })) << b.model().current_folder;
    }
    EXPECT_TRUE(b.app().view().settings().display == display_before) << "a letter ran a command";
    EXPECT_EQ(b.app().view().game().node_count(), nodes_before) << "a pass was played";
  }
}

// Tab and Shift+Tab walk the browser's fields and buttons, Save's name and the path among them:
// each press moves the focus on, Shift+Tab steps back, and a field Tab reaches takes what is typed.
TEST(FileBrowserFields, TabWalksTheFieldsAndButtons) {
  // The default name is left empty for Save, so that typing one letter must give exactly that
  // letter.
  for (const bool save : {true, false}) {
    SCOPED_TRACE(save ? "Save" : "Open");
    Bench b;
    const auto dir = b.root / "tab";
    fs::create_directories(dir);
    if (save) {
      b.app().apply(
          fb::OpenDialog{{app::files::InAppDialogMode::Save,
                          {.title = {}, .filters = {}, .start_folder = dir, .default_name = ""},
                          [](std::optional<fs::path>) {}}});
      ASSERT_TRUE(b.g.frames_until([&] { return b.loaded(); }));
    } else {
      b.open_at(PickerKind::Record, dir);
    }
    b.g.frames(2);
    const std::string name =
        save ? i18n::tr("files-browser-file-name") : i18n::tr("files-browser-path");
    const auto* field = b.g.find(toolkit::Role::TextField, name);
    ASSERT_NE(field, nullptr);
    // The id is kept and not the node, because every Tab draws new frames and the id is what the
    // focus can be compared with afterwards.
    const toolkit::Id target = field->id;
    std::vector<toolkit::Id> seen;
    bool reached = false;
    // The limit ends the walk if the focus goes round and round without ever reaching the field.
    for (int i = 0; i < 40 && !reached; ++i) {
      b.g.tap_key("Tab");
      b.g.settle();
      seen.push_back(b.g.ui().focused_widget());
      reached = seen.back() == target;
    }
    // The first two stops are compared below, and the step back needs a stop before the last one.
    ASSERT_GE(seen.size(), 2U);
    EXPECT_NE(seen[0], 0U) << "Tab focused nothing";
    EXPECT_NE(seen[1], seen[0]);
    ASSERT_TRUE(reached) << "Tab never reached the field";
    EXPECT_TRUE(b.g.ui().wants_text_input()) << "the field Tab reached is not open for typing";
    // Text with no key press and no click, so it can only arrive if Tab alone has opened the field
    // for typing.
    b.g.batch({toolkit::TextEvent{"x"}});
    b.g.settle();
    if (save) {
      EXPECT_EQ(b.browser()->dialog->name, "x");
    } else {
      // Only the end is compared, as the box may still hold the current folder in front of the
      // typed letter.
      EXPECT_TRUE(b.model().path_text.ends_with("x")) << b.model().path_text;
    }
    b.g.tap_key("Shift+Tab");
    b.g.settle();
    // The last entry is the field itself, so the one before it is where a single step back must
    // lead.
    EXPECT_EQ(b.g.ui().focused_widget(), seen[seen.size() - 2]) << "Shift+Tab did not step back";
  }
}

// The typed text is trimmed and must be one plain name: anything with a slash, a line break or
// only dots gives no target. The extension is added unless it is there in any case, so "a.b"
// becomes "a.b.sgf" and "game.SGF" stays. A dot at the end is not doubled: "end." gives "end.sgf".
TEST(SaveTarget, NamesStayInTheFolder) {
  // The folder is not created here; the targets follow from the folder's path and the typed text.
  const fs::path dir = "/tmp/f";
  struct Case {
    std::string typed;
    std::optional<fs::path> target;
  } cases[] = {{"game", dir / "game.sgf"},
               {" game.SGF ", dir / "game.SGF"},
               {"a.b", dir / "a.b.sgf"},
               {"-rf", dir / "-rf.sgf"},
               {"$(touch x)", dir / "$(touch x).sgf"},
               {"", std::nullopt},
               {"  ", std::nullopt},
               {"../up", std::nullopt},
               {"a/b", std::nullopt},
               {"..", std::nullopt},
               {"two\nlines", std::nullopt},
               {"end.", dir / "end.sgf"}};
  for (const auto& c : cases) EXPECT_EQ(app::files::save_target(dir, c.typed), c.target) << c.typed;
}

}  // namespace
}  // namespace tavro::ui::windows::browser

namespace tavro::ui::windows::browser {
namespace {

// The picker is drawn alone in a window of its own, without the file browser around it. The box
// holds a year and a month only, and that is enough for the picker to open at that month.
TEST(DatePickerField, AMonthOpensWithItsDaysAndAPickWritesTheBox) {
  english();
  gui_testing::GuiHarness g;
  g.start();
  std::string text = "2024-02";
  // The function runs in every frame and works on the same string, so the pick made below can be
  // read from it afterwards.
  g.on_draw([&](toolkit::Context& ui) {
    ImGui::SetNextWindowPos({20, 40});
    ImGui::Begin("date field test");
    date_picker::show(ui, 200, text, "files-date-pick");
    ImGui::End();
  });
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Button, i18n::tr("files-date-pick")));
  g.frames(2);
  std::size_t days = 0;
  for (const auto& n : g.access().nodes()) {
    // The day buttons carry the full date in their names, so the year picks them out from the
    // other buttons.
    if (n.role == toolkit::Role::Button && n.name.find("2024") != std::string::npos) ++days;
  }
  // 2024 is a leap year, so its February has 29 days; a count of 28 would mean the year had been
  // ignored.
  EXPECT_EQ(days, 29U);
  ASSERT_TRUE(g.click_text("29"));
  g.frames(2);
  // The pick replaces the month by a full date in the same year-first form, with the month still
  // in two digits.
  EXPECT_EQ(text, "2024-02-29");
}

}  // namespace
}  // namespace tavro::ui::windows::browser
