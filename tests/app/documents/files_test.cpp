// Records in and out of the App: background loads (the newest wins), the offer over the open
// game and its question, a large record read whole, saves with their stamps
// (missed edits and analysis, Save As, a replaced document, failures, Save first), Save Without
// Analysis and the record of the command line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/core/test_util.h"
#include "app/files/record.h"
#include "app/harness/harness.h"
#include "app/panels/panels.h"
#include "app/tree_layout/layout.h"
#include "describe/describe_errors.h"
#include "sgf/parser.h"
#include "sgf/tree.h"
#include "support/big_records.h"

using namespace tavro;
using tavro::app::harness::Harness;
namespace fs = std::filesystem;
using tavro::testing::read_file;

namespace {

const tavro::app::core::Notice* last_notice(const app::core::Inside& a, std::string_view id) {
  const tavro::app::core::Notice* found = nullptr;
  for (const auto& n : a.view().notices().items()) {
    if (n.text.message == id) found = &n;
  }
  return found;
}

// An undoable edit of the game: a new comment on the current node.
void edit(app::core::Inside& a) {
  static int n = 0;
  a.set_comment_draft("edit " + std::to_string(++n));
  a.commit_pending_edits();
}

bool wait_for_notice(tavro::app::harness::Harness& h, std::string_view id, std::size_t count = 1) {
  return h.frames_until([&] { return h.app().view().notices().count(id) >= count; });
}

// A notice posted after `mark` (an earlier `next_id`); an equal notice posted again replaces the
// older one, so counting would not see it.
bool wait_for_notice_after(tavro::app::harness::Harness& h, std::string_view id,
                           std::uint64_t mark) {
  return h.frames_until([&] {
    for (const auto& n : h.app().view().notices().items())
      if (n.text.message == id && n.id >= mark) return true;
    return false;
  });
}

}  // namespace

TEST(AppFiles, OpeningRunsInTheBackgroundAndOnlyTheNewestLoadApplies) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  auto first = h.write_file("first.sgf", "(;SZ[9];B[aa])");
  auto second = h.write_file("second.sgf", "(;SZ[9];B[bb];W[cc])");
  a.open_path(first);
  a.open_path(second);
  EXPECT_FALSE(a.view().document().path);  // nothing applies before a frame handles the result
  ASSERT_TRUE(h.frames_until([&] { return a.view().document().path == second; }));
  // Let the first load's result arrive too: it is dropped, whenever it comes.
  for (int i = 0; i < 20; ++i) {
    h.frame();
    usleep(2000);
  }
  EXPECT_EQ(a.view().document().path, second);
  EXPECT_EQ(a.view().game().node_count(), 3U);
  const auto& recent = a.view().settings().ui.recent_files;
  EXPECT_EQ(std::count(recent.begin(), recent.end(), fs::absolute(first)), 0);
  ASSERT_FALSE(recent.empty());
  EXPECT_EQ(recent.front(), fs::absolute(second));
}

// A record read in the background wakes the window for a frame at once, not at the pace of the
// background jobs' wake-ups: the user who opened it waits for it.
TEST(AppFiles, ARecordReadInTheBackgroundAsksForAFrameAtOnce) {
  tavro::app::harness::Harness h;
  auto prompt = std::make_shared<std::atomic<int>>(0);
  h.services.repaint_now = [prompt] { ++*prompt; };
  auto& a = h.start();
  const auto record = h.write_file("a.sgf", "(;SZ[9];B[aa];W[bb])");
  const int before = prompt->load();
  a.open_path(record);
  // No frame is drawn meanwhile: the wake-up alone tells that the record is read.
  for (int i = 0; i < 2500 && prompt->load() == before; ++i) usleep(2000);
  EXPECT_EQ(prompt->load(), before + 1);
  h.frame();
  EXPECT_EQ(a.view().document().path, record);
}

// A record read in the background comes with its main line read: the session takes it as its
// line and the Tree area as its lit line, so installing it walks the line for neither, and the
// readings the chart, the findings and the Summary are handed are that reading, the record's main
// line. Moving onto a variation reads that line, once.
TEST(AppFiles, ARecordOpenedInTheBackgroundBringsItsMainLineRead) {
  Harness h;
  auto& a = h.start();
  const auto record = h.write_file("long.sgf", tavro::testing::many_variations_record(3, 6));
  a.apply(app::panels::RefreshTreeLayout{});
  const auto lit = a.view().panels().tree.lit_builds;
  a.open_path(record);
  ASSERT_TRUE(h.frames_until([&] { return a.view().document().path == record; }));
  const auto& s = a.view().session();
  const auto& g = a.view().game();
  const auto main = g.main_line();
  ASSERT_GT(main.size(), 4U);
  EXPECT_EQ(a.view().current_node(), main.back());
  EXPECT_EQ(s.line(), main);
  const auto& line = s.line_reading();
  ASSERT_EQ(line.nodes.size(), main.size());
  for (std::size_t i = 0; i < main.size(); ++i) EXPECT_EQ(line.nodes[i].node, main[i]);
  EXPECT_EQ(&s.main_line_reading(), &line);
  EXPECT_EQ(s.lines_read(), 0U);
  EXPECT_EQ(s.kept_line_place(main[3]), 3U);
  a.apply(app::panels::RefreshTreeLayout{});
  const auto& tree = a.view().panels().tree;
  EXPECT_EQ(tree.lit_builds, lit);
  EXPECT_EQ(tree.highlight.size(), main.size());
  EXPECT_TRUE(tree.highlight.contains(main.back()));

  // A variation's end: its line is read, once, and the Tree lights it.
  const auto& children = g.node(g.root()).children;
  ASSERT_GE(children.size(), 2U);
  const auto end = g.line_end(children[1]);
  a.select_node(end);
  const auto side = g.path_from_root(end);
  const auto read = s.lines_read();
  ASSERT_EQ(s.line_reading().nodes.size(), side.size());
  EXPECT_EQ(s.line_reading().nodes.back().node, end);
  (void)s.line_reading();
  EXPECT_LE(s.lines_read(), read + 1);
  EXPECT_EQ(&s.main_line_reading(), &line);
  a.apply(app::panels::RefreshTreeLayout{});
  EXPECT_EQ(a.view().panels().tree.lit_builds, lit + 1);
  EXPECT_TRUE(a.view().panels().tree.highlight.contains(end));
}

// A record read in the background comes with its tree laid out: installing it lays out nothing
// on the UI thread, and the layout is the one laying the game out gives (the old game's folds
// gone, the lit line found on the new game). A record that waits behind the question is laid out
// when it is shown.
TEST(AppFiles, ARecordOpenedInTheBackgroundBringsItsTreeLaidOut) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("open.sgf", "(;SZ[9];B[aa](;W[bb];B[cc])(;W[dd]))");
  auto& a = h.start();
  const auto kept = a.view().game().first_child(a.view().game().root());
  ASSERT_TRUE(kept);
  a.apply(app::panels::ToggleCollapse{*kept});
  a.apply(app::panels::RefreshTreeLayout{});
  const auto& before = a.view().panels().tree;
  ASSERT_FALSE(before.collapsed.empty());
  const auto built = before.builds;
  // The record named at start came laid out by its load job too.
  const auto adopted = before.adopted;
  EXPECT_EQ(adopted, 1U);

  const auto tree = h.write_file("tree.sgf",
                                 "(;SZ[9];B[aa](;W[bb];B[cc](;W[dd])(;W[ee];B[ff]))(;W[gg];B[hh])"
                                 "(;W[ii](;B[jj])(;B[ab];W[ac])))");
  a.open_path(tree);
  ASSERT_TRUE(h.frames_until([&] { return a.view().document().path == tree; }));
  a.apply(app::panels::RefreshTreeLayout{});
  const auto& s = a.view().panels().tree;
  EXPECT_EQ(s.builds, built);
  EXPECT_EQ(s.adopted, adopted + 1);
  EXPECT_TRUE(s.collapsed.empty());
  const auto fresh = app::tree_layout::tree_view(a.view().game(), {});
  ASSERT_TRUE(s.layout);
  EXPECT_EQ(s.layout->nodes, fresh.nodes);
  EXPECT_EQ(s.layout->edges, fresh.edges);
  EXPECT_EQ(s.layout->columns, fresh.columns);
  EXPECT_EQ(s.layout->rows, fresh.rows);
  for (const auto& n : fresh.nodes) {
    const auto* at = s.layout->at(n.column, n.row);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->key, n.key);
  }
  EXPECT_TRUE(s.highlight.contains(a.view().current_node()));
  EXPECT_EQ(s.highlight.size(), a.view().game().path_from_root(a.view().current_node()).size());

  // Folding a node of the new game lays it out again, as before.
  a.apply(app::panels::ToggleCollapse{*a.view().game().first_child(a.view().game().root())});
  a.apply(app::panels::RefreshTreeLayout{});
  EXPECT_EQ(a.view().panels().tree.builds, built + 1);

  // Behind the question: the record shown after Replace is laid out then.
  edit(a);
  const auto other = h.write_file("other.sgf", "(;SZ[9];B[aa](;W[bb])(;W[cc]))");
  a.open_path(other);
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }));
  a.documents().replace_pending(a.documents_needs());
  ASSERT_EQ(a.view().document().path, other);
  a.apply(app::panels::RefreshTreeLayout{});
  const auto& replaced = a.view().panels().tree;
  EXPECT_EQ(replaced.adopted, adopted + 1);
  EXPECT_EQ(replaced.builds, built + 2);
  EXPECT_EQ(replaced.layout->nodes, app::tree_layout::tree_view(a.view().game(), {}).nodes);
}

// A record read in the background brings the characters of its names and comments, the same as
// looking through the game read in the foreground gives; the game itself is the same too. A
// record of nothing but ASCII brings none, and one that waits behind the question brings none:
// the window looks through it when it is shown.
TEST(AppFiles, ARecordOpenedInTheBackgroundBringsItsCharacters) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  const std::string text =
      "(;SZ[9]PB[李昌鎬]PW[Cho];B[aa]C[좋은 수](;W[bb]N[変化]C[plain])(;W[cc]C[é 終]))";
  const auto wide = h.write_file("wide.sgf", text);
  a.open_path(wide);
  ASSERT_TRUE(h.frames_until([&] { return a.view().document().path == wide; }));
  auto foreground = app::files::read_record(text, "wide.sgf");
  ASSERT_TRUE(foreground);
  EXPECT_EQ(a.view().game().extract_subtree(a.view().game().root()),
            foreground->game.extract_subtree(foreground->game.root()));
  ASSERT_TRUE(a.view().document().record_characters);
  EXPECT_EQ(*a.view().document().record_characters,
            app::files::record_characters(foreground->game));
  EXPECT_EQ(*a.view().document().record_characters, "李昌鎬좋은수変化é終");

  const auto plain = h.write_file("plain.sgf", "(;SZ[9]PB[Ann];B[aa]C[just ASCII];W[bb]N[x])");
  a.open_path(plain);
  ASSERT_TRUE(h.frames_until([&] { return a.view().document().path == plain; }));
  EXPECT_EQ(a.view().document().record_characters, std::optional<std::string>(""));

  edit(a);
  a.open_path(wide);
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }));
  a.documents().replace_pending(a.documents_needs());
  ASSERT_EQ(a.view().document().path, wide);
  EXPECT_FALSE(a.view().document().record_characters);
}

// A large record (tens of thousands of nodes, a comment on each) reads as its parse has it.
TEST(AppFiles, LargeRecordReadsAsItsParse) {
  const std::string text = tavro::testing::commented_tree_record(80, 10, 10);
  auto read = app::files::read_record(text, "big.sgf");
  auto parsed = sgf::parse(text);
  ASSERT_TRUE(read && parsed);
  EXPECT_EQ(read->game.node_count(), sgf::count_nodes(parsed->games.front()));
  EXPECT_EQ(read->game.extract_subtree(read->game.root()), parsed->games.front());
}

// A process number that no process has now: a child that has been waited for.
pid_t gone_pid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// The temporaries a killed save of a record left beside it go when the record is opened, at start
// or later; those of other files and of writers still running stay.
TEST(AppFiles, OpeningARecordRemovesTheTemporariesAKilledSaveLeftBesideIt) {
  tavro::app::harness::Harness h;
  const std::string gone = std::to_string(gone_pid()), alive = std::to_string(::getppid());
  // Deeper than the sweep of the data folder at start reaches.
  const auto folder = h.data_dir / "records" / "club";
  fs::create_directories(folder);
  auto put = [&](const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
    return folder / name;
  };
  auto first = put("first.sgf", "(;SZ[9];B[aa])");
  auto second = put("second.sgf", "(;SZ[9];B[bb])");
  const std::vector<std::string> stale{"first.sgf." + gone + ".0.tmp",
                                       "second.sgf." + gone + ".4.tmp"};
  const std::vector<std::string> kept{"second.sgf." + alive + ".1.tmp",
                                      "other.sgf." + gone + ".2.tmp"};
  for (const auto& n : stale) put(n, std::string(1 << 20, 'x'));
  for (const auto& n : kept) put(n, "x");
  h.startup.sgf = first;
  auto& a = h.start();
  EXPECT_FALSE(fs::exists(folder / stale[0])) << "the record opened at start";
  EXPECT_TRUE(fs::exists(folder / stale[1]));
  a.open_path(second);
  ASSERT_TRUE(h.frames_until([&] { return a.view().document().path == second; }));
  EXPECT_FALSE(fs::exists(folder / stale[1])) << "the record opened later";
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(folder / n)) << n;
}

TEST(AppFiles, LoadFailuresAreErrorNoticesAndLeaveTheGameAlone) {
  struct Case {
    const char* name;
    std::string kind;
  };
  tavro::app::harness::Harness h;
  auto& a = h.start();
  auto kept = h.write_file("kept.sgf", "(;SZ[9];B[aa])");
  a.open_path(kept);
  ASSERT_TRUE(h.frames_until([&] { return a.view().document().path == kept; }));

  auto fifo = h.data_dir / "pipe.sgf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  h.write_file("text.sgf", "just some words");
  h.write_file("open.sgf", "(;SZ[9]\n;B[aa]\nC[never closed");
  const Case cases[] = {{"missing.sgf", "unreadable"},
                        {"pipe.sgf", "unreadable"},  // refused, never blocks on the pipe
                        {"text.sgf", "no-games"},
                        {"open.sgf", "unterminated"}};
  std::size_t n = 0;
  for (const auto& c : cases) {
    a.open_path(h.data_dir / c.name);
    ASSERT_TRUE(wait_for_notice(h, "files-load-failed", ++n)) << c.name;
    const auto* notice = last_notice(a, "files-load-failed");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->kind, tavro::app::core::NoticeKind::Error) << c.name;
    EXPECT_EQ(notice->arg("kind"), c.kind) << c.name;
    EXPECT_NE(notice->arg("path").find(c.name), std::string::npos) << c.name;
    EXPECT_EQ(a.view().document().path, kept) << c.name;
  }
}

TEST(AppFiles, AnArrivalOverUnsavedEditsOrAnalysisWaitsForTheReplaceQuestion) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("open.sgf", app::core::testing::SMALL_TREE);
  auto& a = h.start();
  auto one = h.write_file("one.sgf", "(;SZ[9];B[aa])");
  auto two = h.write_file("two.sgf", "(;SZ[9];B[bb])");

  // Only new analysis: it is unsaved work, as for the quit question, so the record waits too;
  // replacing opens it.
  a.poll_analysis(
      app::session::PolledAnalysis{{a.view().current_node()}, {}, {}, {}, {}, false, false});
  EXPECT_TRUE(a.view().document().unsaved_analysis());
  EXPECT_FALSE(a.view().document().modified);
  a.open_path(one);
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }));
  EXPECT_NE(a.view().document().path, one);
  a.documents().replace_pending(a.documents_needs());
  EXPECT_EQ(a.view().document().path, one);
  EXPECT_FALSE(a.view().files().pending_open);

  // With an edit, two opens in a row leave only the second waiting.
  edit(a);
  ASSERT_TRUE(a.view().document().modified);
  a.open_path(two);
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }));
  EXPECT_EQ(a.view().document().path, one);
  a.documents().cancel_pending();
  EXPECT_FALSE(a.view().files().pending_open);
  a.open_path(one);
  a.open_path(two);
  ASSERT_TRUE(h.frames_until([&] {
    const auto& p = a.view().files().pending_open;
    return p && std::get<app::files::incoming::File>(p->incoming).path == two;
  }));
  a.documents().replace_pending(a.documents_needs());
  EXPECT_FALSE(a.view().files().pending_open);
  EXPECT_EQ(a.view().document().path, two);
  EXPECT_FALSE(a.view().document().modified);
  EXPECT_FALSE(a.view().history().can_undo());
}

TEST(AppFiles, ImportsAndCollectionsAreNamedAsImportedAndSaveAsksForAPath) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  auto gib =
      h.write_file("games/x.gib",
                   "\\HS\n\\[GAMEINFOMAIN=GBKIND:3,GTYPE:0,GCDT:0,GTIME:0-0-0,GRLT:0,ZIPSU:0,"
                   "FIRSTPLAYER:0,GONGJE:65,GUSANG:0,TMODE:0,STONE:0,GAMEWHITEID:w,GAMEBLACKID:b]"
                   "\\\n\\HE\n\\GS\n2 1 0\n119 0 &4\nINI 0 1 0 &4\nSTO 0 2 1 3 3\n\\GE\n");
  a.open_path(gib);
  ASSERT_TRUE(h.frames_until([&] {
    return a.view().document().origin.has_value() || a.view().notices().count("files-load-failed");
  }));
  if (a.view().notices().count("files-load-failed") == 0) {
    EXPECT_FALSE(a.view().document().path);
    EXPECT_EQ(a.view().notices().count("files-imported"), 1U);
    EXPECT_EQ(a.view().files().dialog_start_folder, gib.parent_path());
    a.apply(app::documents::Save{});  // no path: Save As, proposing the imported file's name
    ASSERT_FALSE(h.dialogs->suggested.empty());
    EXPECT_EQ(h.dialogs->suggested.back(), "x.sgf");
  }

  // A file holding three games: the first opens, named as imported; saving writes the others back.
  auto three =
      h.write_file("three.sgf", "(;SZ[9]PB[A];B[aa])\n(;SZ[9]PB[B];B[bb])\n(;SZ[9]PB[C];B[cc])\n");
  a.open_path(three);
  ASSERT_TRUE(h.frames_until([&] {
    return a.view().document().origin &&
           std::holds_alternative<app::files::origin::Imported>(*a.view().document().origin) &&
           std::get<app::files::origin::Imported>(*a.view().document().origin).path == three;
  }));
  EXPECT_FALSE(a.view().document().path);
  EXPECT_EQ(a.view().notices().count("files-read-with-warnings"), 1U);  // "2 more games"
  auto target = h.data_dir / "saved-three.sgf";
  h.dialogs->next_save = target;
  a.apply(app::documents::Save{});
  ASSERT_TRUE(wait_for_notice(h, "files-saved"));
  auto written = read_file(target);
  EXPECT_NE(written.find("PB[B]"), std::string::npos);
  EXPECT_NE(written.find("PB[C]"), std::string::npos);
  EXPECT_EQ(a.view().document().path, target);  // Save As moves the path
  EXPECT_FALSE(a.view().document().origin);
}

TEST(AppFiles, SaveWritesTheFileAndTellsWhatTheFileMisses) {
  tavro::app::harness::Harness h;
  auto record = h.write_file("game.sgf", app::core::testing::SMALL_TREE);
  h.startup.sgf = record;
  auto& a = h.start();

  // A complete save: no dialog, the document is saved.
  edit(a);
  a.apply(app::documents::Save{});
  ASSERT_TRUE(wait_for_notice(h, "files-saved"));
  EXPECT_TRUE(h.dialogs->suggested.empty());
  EXPECT_FALSE(a.view().document().modified);
  EXPECT_EQ(a.view().document().path, record);

  // An edit while the file is written: the save missed it, Save Again is offered.
  edit(a);
  a.apply(app::documents::Save{});
  edit(a);
  ASSERT_TRUE(wait_for_notice(h, "files-saved-missed"));
  auto* missed = last_notice(a, "files-saved-missed");
  EXPECT_EQ(missed->arg("missed"), "edits");
  EXPECT_EQ(missed->arg("action"), "save");
  EXPECT_TRUE(a.view().document().modified);

  // Analysis that arrives while the file is written.
  auto mark = a.view().notices().next_id();
  a.apply(app::documents::Save{});
  ASSERT_TRUE(wait_for_notice_after(h, "files-saved", mark));
  a.apply(app::documents::Save{});
  a.poll_analysis(
      app::session::PolledAnalysis{{a.view().current_node()}, {}, {}, {}, {}, false, false});
  ASSERT_TRUE(wait_for_notice(h, "files-saved-missed", 2));
  EXPECT_EQ(last_notice(a, "files-saved-missed")->arg("missed"), "analysis");
  EXPECT_FALSE(a.view().document().modified);
  EXPECT_TRUE(a.view().document().unsaved_analysis());
}

TEST(AppFiles, SaveAsMovesThePathAndALateResultForAnotherGameOnlyNotifies) {
  tavro::app::harness::Harness h;
  auto record = h.write_file("a.sgf", app::core::testing::SMALL_TREE);
  h.startup.sgf = record;
  auto& a = h.start();
  h.startup.settings.ui.last_directory.reset();

  // Cancelled: nothing changes.
  EXPECT_FALSE(a.documents().save_as(a.documents_needs()));
  EXPECT_EQ(h.dialogs->suggested.back(), "a.sgf");

  auto moved = h.data_dir / "elsewhere" / "b.sgf";
  fs::create_directories(moved.parent_path());
  h.dialogs->next_save = moved;
  ASSERT_TRUE(a.documents().save_as(a.documents_needs()));
  EXPECT_EQ(a.view().settings().ui.last_directory, moved.parent_path());
  ASSERT_TRUE(wait_for_notice(h, "files-saved"));
  EXPECT_EQ(a.view().document().path, moved);
  EXPECT_EQ(read_file(moved).find("(;"), 0U);

  // A save whose result comes after another record replaced the game.
  auto other = h.write_file("other.sgf", "(;SZ[9];B[ee])");
  auto late = h.data_dir / "late.sgf";
  a.apply(app::documents::SaveTo{late});
  a.apply_opened(*app::documents::load_record_file(other), app::files::incoming::File{other});
  ASSERT_TRUE(wait_for_notice(h, "files-saved", 2));
  EXPECT_EQ(a.view().document().path, other);
  EXPECT_FALSE(a.view().document().modified);
  EXPECT_TRUE(fs::exists(late));
  const auto& recent = a.view().settings().ui.recent_files;
  EXPECT_NE(std::find(recent.begin(), recent.end(), fs::absolute(late)), recent.end());
}

TEST(AppFiles, AFailedSaveKeepsFileAndDocumentAndOffersSaveAs) {
  tavro::app::harness::Harness h;
  auto record = h.write_file("g.sgf", app::core::testing::SMALL_TREE);
  h.startup.sgf = record;
  auto& a = h.start();
  edit(a);
  // Save As into a "folder" that is a file: the write fails for every user.
  h.write_file("plain-file", "x");
  h.dialogs->next_save = h.data_dir / "plain-file" / "g.sgf";
  ASSERT_TRUE(a.documents().save_as(a.documents_needs()));
  ASSERT_TRUE(wait_for_notice(h, "files-save-failed"));
  const auto* n = last_notice(a, "files-save-failed");
  EXPECT_EQ(n->kind, tavro::app::core::NoticeKind::Error);
  EXPECT_EQ(n->arg("action"), "save_as");
  EXPECT_EQ(read_file(record), app::core::testing::SMALL_TREE);
  EXPECT_TRUE(a.view().document().modified);
  EXPECT_EQ(a.view().document().path, record);  // the failed Save As did not move the path

  if (::geteuid() == 0) return;  // permissions do not stop root
  auto folder = h.data_dir / "locked";
  fs::create_directories(folder);
  auto locked = folder / "l.sgf";
  std::ofstream(locked) << app::core::testing::SMALL_TREE;
  a.apply_opened(*app::documents::load_record_file(locked), app::files::incoming::File{locked});
  edit(a);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  a.apply(app::documents::Save{});
  ASSERT_TRUE(wait_for_notice(h, "files-save-failed", 2));
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(read_file(locked), app::core::testing::SMALL_TREE);
  EXPECT_TRUE(a.view().document().modified);
}

TEST(AppFiles, SaveFirstOpensTheWaitingRecordOnlyAfterACompleteSave) {
  tavro::app::harness::Harness h;
  auto record = h.write_file("g.sgf", app::core::testing::SMALL_TREE);
  h.startup.sgf = record;
  auto& a = h.start();
  auto next = h.write_file("next.sgf", "(;SZ[9];B[aa])");
  edit(a);
  a.open_path(next);
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }));
  ASSERT_TRUE(a.documents().save_first(a.documents_needs()));
  ASSERT_TRUE(h.frames_until([&] { return a.view().document().path == next; }));
  EXPECT_FALSE(a.view().files().pending_open);
  EXPECT_EQ(a.view().notices().count("files-saved"), 1U);
  EXPECT_NE(read_file(record), app::core::testing::SMALL_TREE);  // the edit reached the file

  // Without a path, a cancelled Save As leaves the record waiting.
  a.apply_opened(app::files::OpenedRecord{game::Game::create(9, 9, game::RuleSet{}, 6.5),
                                          {},
                                          {},
                                          0,
                                          sgf::RecordFormat::SGF,
                                          {},
                                          {}},
                 app::files::incoming::New{});
  edit(a);
  a.open_path(record);
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }));
  EXPECT_FALSE(a.documents().save_first(a.documents_needs()));
  EXPECT_TRUE(a.view().files().pending_open);
}

TEST(AppFiles, SaveWithoutAnalysisLeavesTheDocumentAlone) {
  tavro::app::harness::Harness h;
  auto record = h.write_file("g.sgf", "(;GM[1]SZ[9]PB[Ana]PW[Ben];B[aa]LZ[0.5 0.1 100];W[bb])");
  h.startup.sgf = record;
  auto& a = h.start();
  edit(a);
  auto copy = h.data_dir / "plain.sgf";
  h.dialogs->next_save = copy;
  a.perform(keymap::Action::SaveWithoutAnalysis);
  EXPECT_EQ(h.dialogs->suggested.back(), "g-no-analysis.sgf");
  ASSERT_TRUE(wait_for_notice(h, "files-saved-without-analysis"));
  EXPECT_EQ(a.view().document().path, record);
  EXPECT_TRUE(a.view().document().modified);
  auto text = read_file(copy);
  EXPECT_NE(text.find("PB[Ana]"), std::string::npos);
  EXPECT_EQ(text.find("LZ["), std::string::npos);
  EXPECT_EQ(text.find("TV["), std::string::npos);
}

TEST(AppFiles, TheCommandLineRecordGivesItsNoticesAtStart) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("three.sgf", "(;SZ[9];B[aa])(;SZ[9];B[bb])(;SZ[9];B[cc])");
  h.startup.warnings = {settings::warning::NoDirectory{}};
  auto& a = h.start();
  EXPECT_EQ(a.view().game().node_count(), 2U);
  ASSERT_TRUE(a.view().document().origin);
  EXPECT_TRUE(std::holds_alternative<app::files::origin::Imported>(*a.view().document().origin));
  // The settings' warning in a notice of the settings, then the record's in one of its own.
  ASSERT_EQ(a.view().notices().count("files-settings-problems"), 1U);
  EXPECT_EQ(last_notice(a, "files-settings-problems")->arg("warnings"),
            describe::settings_warning(settings::warning::NoDirectory{}));
  ASSERT_EQ(a.view().notices().count("files-read-with-warnings"), 1U);
  auto text = last_notice(a, "files-read-with-warnings")->arg("warnings");
  EXPECT_NE(text.find('2'), std::string::npos) << text;
  EXPECT_EQ(text.find("settings"), std::string::npos) << text;

  tavro::app::harness::Harness missing;
  missing.startup.sgf = missing.data_dir / "gone.sgf";
  auto& b = missing.start();
  EXPECT_EQ(b.view().game().node_count(), 1U);
  EXPECT_TRUE(b.view().document().untitled());
  ASSERT_EQ(b.view().notices().count("files-load-failed"), 1U);
  EXPECT_EQ(last_notice(b, "files-load-failed")->arg("kind"), "unreadable");
}
