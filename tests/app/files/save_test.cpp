/*
 * Checks how a game record is named, written to disk and reported on afterwards. The tests that
 * write records follow one path: load() turns SGF text into a record and a document,
 * SaveSnapshot::take pairs them, a write function stores the result, and the file is read back.
 * The tests of notices skip the disk and hand apply_save_result a made-up outcome together with
 * the text the document holds now. The last two tests cover the order of background file jobs and
 * a writer process killed midway.
 */
#include "app/files/save.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <thread>

#include "app/files/record.h"
#include "i18n/describe.h"
#include "runtime/runtime.h"
#include "support.h"

namespace tavro::app::files {
namespace {

using tavro::testing::read_file;
using tavro::testing::TempDir;
using tavro::testing::write_file;
using testing::English;

game::GameInfo info(std::optional<std::string> b, std::optional<std::string> w,
                    std::optional<std::string> dt) {
  game::GameInfo i;
  i.black = std::move(b);
  i.white = std::move(w);
  i.date = std::move(dt);
  return i;
}

// A path or an import gives its file name, losing only a known last extension in any case:
// "game.UGI" becomes "game", but "game.sgf.bak" stays whole. Without either, the name comes from
// the players and the date. A player name that cleans down to nothing, like " .-. ", yields plain
// "game", and the date 2020 is then dropped too.
TEST(SuggestedNames, Table) {
  using P = std::optional<std::filesystem::path>;
  struct Case {
    P path;
    DocumentSource source;
    game::GameInfo info;
    const char* expected;
  };
  const Case cases[] = {
      {P("/games/Ana-Ben.SGF"), {source::File{}}, {}, "Ana-Ben"},
      {P("/games/notes.txt"), {source::File{}}, {}, "notes.txt"},
      {P("/games/game.UGI"), {source::File{}}, {}, "game"},
      {P("/games/game.sgf.bak"), {source::File{}}, {}, "game.sgf.bak"},
      {std::nullopt, {source::Imported{"/g/x.gib"}}, {}, "x"},
      {std::nullopt,
       {source::Untitled{}},
       info("Ana", "Ben", "2024-05-01"),
       "Ana vs Ben 2024-05-01"},
      {std::nullopt, {source::Untitled{}}, info("a/b", std::nullopt, std::nullopt), "a-b"},
      {std::nullopt, {source::Untitled{}}, info(std::nullopt, "Ben", std::nullopt), "Ben"},
      {std::nullopt, {source::Pasted{}}, info("Ana", std::nullopt, "2020"), "Ana 2020"},
      {std::nullopt, {source::Untitled{}}, info(" .-. ", std::nullopt, "2020"), "game"},
      {std::nullopt, {source::Untitled{}}, info("A:B", ".Ana.", std::nullopt), "A-B vs Ana"},
      {std::nullopt, {source::Untitled{}}, {}, "game"},
      {std::nullopt, {source::Server{"Pernavo", "A", "B"}}, {}, "A vs B (Pernavo)"},
      {std::nullopt, {source::Server{"", "", ""}}, {}, "vs"},
      {std::nullopt, {source::Server{"Fox/Go", "A\nB", "C"}}, {}, "A-B vs C (Fox-Go)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(suggested_name(c.path, c.source, c.info), c.expected) << c.expected;
  // An empty title falls back to "game", and the brackets appear only when there is a server name.
  EXPECT_EQ(server_game_name("S", ""), "game (S)");
  EXPECT_EQ(server_game_name("", ""), "game");
  // The literal is split because a hex escape takes every hex digit after it: "\x7fb" would be
  // read as one escape. The bytes c2 85 are a single control character in UTF-8, so they become
  // one dash, not two.
  EXPECT_EQ(file_name_safe("a\x7f"
                           "b\xc2\x85"
                           "c"),
            "a-b-c");
}

struct Loaded {
  OpenedRecord record;
  Document document;
};

// Parses the text from memory; the path only supplies a name and the document's origin, so a test
// that needs an existing file must write it itself. The text has to parse, since the result is
// dereferenced even after a failed EXPECT.
Loaded load(const std::string& text, const std::filesystem::path& path) {
  auto r = read_record(text, path.filename().string());
  EXPECT_TRUE(r);
  // Must come before the return line, which moves the record out of r.
  auto applied = document_for(*r, incoming::File{path});
  return {std::move(*r), std::move(applied.document)};
}

class Saving : public testing::English {};

TEST_F(Saving, CollectionKeepsTheOtherGamesByteForByte) {
  TempDir dir;
  // The double space, the escaped bracket and the line break inside a game are there to show any
  // parsing and rewriting of these games.
  std::string others =
      "(;GM[1]SZ[9]PB[Second]\n;B[cc]C[kept \\] as is])\n(;GM[1]SZ[13]  ;W[dd]TVA[whatever])\n";
  auto path = dir / "three.sgf";
  std::string text = "(;GM[1]SZ[19]PB[First];B[pd])\n" + others;
  write_file(path, text);
  auto l = load(text, path);
  auto snap = SaveSnapshot::take(l.record.game, &l.record.analysis, l.document);
  ASSERT_TRUE(write_with_analysis(path, snap, review::payload::IncludeMaps::Yes));
  auto written = read_file(path);
  // The sizes are unsigned, so a shorter file would make the subtraction below wrap and substr
  // throw.
  ASSERT_GE(written.size(), others.size());
  EXPECT_EQ(written.substr(written.size() - others.size()), others);
  auto again = read_record(written, "three.sgf");
  ASSERT_TRUE(again);
  // Counts the games after the first, hence two for a collection of three.
  EXPECT_EQ(again->extra_games, 2u);
  EXPECT_EQ(again->game.info().black, "First");

  // This route takes no snapshot, so the rest of the collection has to be passed along by hand.
  ASSERT_TRUE(write_without_analysis(dir / "plain.sgf", l.record.game.prepare_for_save(),
                                     l.document.collection_rest));
  auto plain = read_file(dir / "plain.sgf");
  EXPECT_EQ(plain.substr(plain.size() - others.size()), others);
}

TEST_F(Saving, ForeignAndUnknownPropertiesSurvive) {
  TempDir dir;
  auto path = dir / "g.sgf";
  // ZZ carries two values, which must stay together under one property name. Nothing exists at the
  // path yet, so the write also has to create the file.
  std::string text = "(;GM[1]SZ[19]XX[private data]MULTIGOGM[1];B[pd]ZZ[a][b];W[dp])";
  auto l = load(text, path);
  auto snap = SaveSnapshot::take(l.record.game, &l.record.analysis, l.document);
  ASSERT_TRUE(write_with_analysis(path, snap, review::payload::IncludeMaps::Yes));
  auto written = read_file(path);
  EXPECT_NE(written.find("XX[private data]"), std::string::npos) << written;
  EXPECT_NE(written.find("MULTIGOGM[1]"), std::string::npos) << written;
  EXPECT_NE(written.find("ZZ[a][b]"), std::string::npos) << written;
}

TEST_F(Saving, HandicapWithoutStonesIsWrittenAsItIs) {
  TempDir dir;
  auto path = dir / "h.sgf";
  auto l = load("(;GM[1]SZ[19]HA[3];B[pd])", path);
  auto snap = SaveSnapshot::take(l.record.game, &l.record.analysis, l.document);
  ASSERT_TRUE(write_with_analysis(path, snap, review::payload::IncludeMaps::Yes));
  auto written = read_file(path);
  // AB would place handicap stones. The source names a handicap of 3 but sets none, and adding
  // them on save would change the position.
  EXPECT_EQ(written.find("AB["), std::string::npos) << written;
}

TEST_F(Saving, FailedWriteLeavesFileAndDocumentUntouched) {
  TempDir dir;
  auto folder = dir / "ro";
  std::filesystem::create_directory(folder);
  auto path = folder / "g.sgf";
  write_file(path, "old content");
  auto l = load("(;GM[1]SZ[19];B[pd])", path);
  // Set by hand so that the check after the failure can tell a kept flag from a cleared one.
  l.document.modified = true;
  auto snap = SaveSnapshot::take(l.record.game, &l.record.analysis, l.document);

  // A folder that cannot be written to; running as root, a file where the folder should be.
  std::filesystem::path target = path;
  // Root ignores permission bits, so mode 0500 would not stop the write. A path that runs through
  // a regular file fails for every user.
  if (::geteuid() == 0) {
    write_file(dir / "notafolder", "x");
    target = dir / "notafolder" / "g.sgf";
  } else {
    ::chmod(folder.c_str(), 0500);
  }
  auto r = write_with_analysis(target, snap, review::payload::IncludeMaps::Yes);
  ::chmod(folder.c_str(), 0700);
  // The folder's mode is restored before this first ASSERT, because an early return would
  // otherwise leave a folder whose entries cannot be deleted.
  ASSERT_FALSE(r);
  ASSERT_TRUE(std::holds_alternative<save_error::Write>(r.error()));
  EXPECT_EQ(save_error_text(r.error()),
            i18n::describe::io_error(std::get<save_error::Write>(r.error()).error));
  EXPECT_EQ(read_file(path), "old content");
  auto before = l.document;
  // Id, revision and text all match the document, so only the error can decide the outcome.
  SaveRequestInfo req{target, l.document.id, l.document.analysis_revision, snap.plain_text};
  auto outcome =
      apply_save_result(l.document, req, std::unexpected(SaveFailure{r.error()}), snap.plain_text);
  EXPECT_EQ(outcome.notice, SaveNotice::Failed);
  EXPECT_EQ(outcome.button, "Save As…");
  EXPECT_EQ(l.document.path, before.path);
  EXPECT_TRUE(l.document.modified);
  std::size_t left = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++left;
  EXPECT_EQ(left, 1u);  // the old file only, no temporary
}

TEST_F(Saving, ASnapshotOfAnotherGameIsRefusedWithBothCounts) {
  TempDir dir;
  auto path = dir / "g.sgf";
  auto l = load("(;GM[1]SZ[19];B[pd];W[dp])", path);
  auto snap = SaveSnapshot::take(l.record.game, &l.record.analysis, l.document);
  // The root and two moves make three nodes with one analysis entry each; dropping one leaves 2
  // against 3. The error holds the node count first.
  snap.analyses.pop_back();
  auto r = record_text(snap, review::payload::IncludeMaps::Yes);
  ASSERT_FALSE(r);
  const auto* mismatch = std::get_if<save_error::AnalysisMismatch>(&r.error());
  ASSERT_NE(mismatch, nullptr);
  EXPECT_EQ(*mismatch, (save_error::AnalysisMismatch{3, 2}));
  EXPECT_EQ(to_string(r.error()), "the game has 3 nodes but its analysis was taken from 2");
  EXPECT_EQ(save_error_text(r.error()), to_string(r.error()));
  // The mismatch is found before the disk is touched, so not even an empty file appears.
  EXPECT_FALSE(write_with_analysis(path, snap, review::payload::IncludeMaps::Yes));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(Saving, LinkTargetIsReplacedAndKeepsItsMode) {
  TempDir dir;
  auto real = dir / "real.sgf";
  write_file(real, "old");
  ::chmod(real.c_str(), 0600);
  auto link = dir / "link.sgf";
  // A relative link target is resolved from the link's own folder, not from the working directory.
  std::filesystem::create_symlink("real.sgf", link);
  ASSERT_TRUE(replace_file(link, "new"));
  // Renaming a new file over the link itself would have turned it into a regular file and left
  // real.sgf old.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(read_file(real), "new");
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  // The mask removes the file type bits that st_mode also holds.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Saving, ResultsUpdateTheDocument) {
  struct Case {
    const char* name;
    std::string current_text;
    std::uint64_t revision_now;
    bool other_document;
    SaveNotice notice;
    bool modified_after;
  };
  // Each request was taken at text "T" and revision 4. Text "T2" now means unsaved edits, so the
  // document stays modified; revision 5 only changes the notice. When another document is open,
  // its flag, path and origin are left alone.
  const Case cases[] = {
      {"unchanged", "T", 4, false, SaveNotice::Saved, false},
      {"edits meanwhile", "T2", 4, false, SaveNotice::SavedMissedEdits, true},
      {"analysis meanwhile", "T", 5, false, SaveNotice::SavedMissedAnalysis, false},
      {"another game open", "T", 4, true, SaveNotice::Saved, true},
  };
  for (const auto& c : cases) {
    Document d = Document::fresh();
    d.origin = origin::Imported{"/g/x.gib"};
    d.modified = true;
    d.analysis_revision = c.revision_now;
    SaveRequestInfo req{"/g/new.sgf", c.other_document ? d.id + 1000 : d.id, 4, "T"};
    auto out = apply_save_result(d, req, {}, c.current_text);
    EXPECT_EQ(out.notice, c.notice) << c.name;
    EXPECT_EQ(d.modified, c.modified_after) << c.name;
    EXPECT_EQ(out.document_changed, !c.other_document) << c.name;
    if (c.other_document) {
      EXPECT_EQ(d.origin, DocumentOrigin{origin::Imported{"/g/x.gib"}}) << c.name;
      EXPECT_FALSE(d.path);
    } else {
      EXPECT_EQ(d.path, std::filesystem::path("/g/new.sgf")) << c.name;  // Save As moves the path
      EXPECT_FALSE(d.origin) << c.name;
      // The revision recorded is the one the request carried, even in the row where the document
      // has already reached 5.
      EXPECT_EQ(d.saved_analysis_revision, 4u);
    }
  }
  Document d = Document::fresh();
  auto out = apply_save_result(d, {"/g/a.sgf", d.id, 0, "T"}, {}, "T2");
  EXPECT_EQ(out.text, "Saved /g/a.sgf, but changes made while saving are not in the file");
  EXPECT_EQ(out.button, "Save Again");
}

TEST_F(Saving, EachFailureIsWordedInTheNoticesThatShowIt) {
  struct Case {
    const char* name;
    SaveFailure failure;
    std::string reason;
  };
  // Each reason must read the same behind both prefixes. EACCES gets its own wording without the
  // operation, while EIO falls back to the operation plus the system's text. The detail of a
  // failed task, "disk on fire", stays out of the notice.
  const Case cases[] = {
      {"link target missing",
       {save_error::Path{std::make_error_code(std::errc::no_such_file_or_directory)}},
       "there is no such file or folder"},
      {"write refused",
       {save_error::Write{base::IoError::from_errno(EACCES, "create /g/.a.sgf.tmp")}},
       "permission was refused"},
      {"write failed otherwise",
       {save_error::Write{base::IoError::from_errno(EIO, "write /g/.a.sgf.tmp")}},
       "write /g/.a.sgf.tmp: Input/output error"},
      {"rebuild refused",
       {save_error::Rebuild{game::game_error::BoardTooLarge{}}},
       "board larger than 25x25"},
      {"analysis of another game",
       {save_error::AnalysisMismatch{3, 2}},
       "the game has 3 nodes but its analysis was taken from 2"},
      {"save job failed",
       {runtime::TaskFailure{"save", "disk on fire"}},
       "something went wrong inside Tavro.AI; Help \xe2\x80\xba Logs has the details"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(save_failure_text(c.failure), c.reason) << c.name;
    Document d = Document::fresh();
    const auto before = d;
    auto out = apply_save_result(d, {"/g/a.sgf", d.id, 0, "T"}, std::unexpected(c.failure), "T");
    EXPECT_EQ(out.notice, SaveNotice::Failed) << c.name;
    EXPECT_EQ(out.text, "Could not save /g/a.sgf: " + c.reason) << c.name;
    EXPECT_EQ(out.button, "Save As…") << c.name;
    EXPECT_FALSE(out.document_changed) << c.name;
    EXPECT_EQ(d.path, before.path) << c.name;
    EXPECT_EQ(save_without_analysis_notice("/g/a.sgf", std::unexpected(c.failure)),
              "Could not save without analysis: " + c.reason)
        << c.name;
  }
  EXPECT_EQ(save_without_analysis_notice("/g/a.sgf", {}), "Saved without analysis: /g/a.sgf");
}

TEST_F(Saving, FileJobsLandInStartOrder) {
  auto rt = runtime::build_background_runtime();
  ASSERT_TRUE(rt);
  std::mutex m;
  std::vector<std::string> order;
  // The label is captured by value because the job outlives this call; the mutex and the vector
  // are captured by reference and must outlive the jobs.
  auto job = [&](std::string label, int sleep_ms) {
    return (*rt)->spawn_file_job(label, [&, label, sleep_ms] {
      std::this_thread::sleep_for(std::chrono::milliseconds(sleep_ms));
      std::lock_guard g(m);
      order.push_back(label);
    });
  };
  // The first job is the slowest, so jobs running side by side would put "save A" last.
  job("save A", 60);
  job("recovery", 0);
  auto last = job("save B", 0);
  // Waiting for the last job is enough only because the earlier ones finish first; after that,
  // order can be read without the lock.
  last.wait();
  EXPECT_EQ(order, (std::vector<std::string>{"save A", "recovery", "save B"}));
}

// A process killed at any moment while it replaces a file leaves the old or the new file whole.
TEST(AtomicReplace, KilledWritersLeaveAWholeFile) {
  TempDir dir;
  auto path = dir / "g.sgf";
  // The two contents differ in both letter and length, so a cut or mixed file equals neither.
  const std::string a(200000, 'a'), b(300000, 'b');
  write_file(path, a);
  // The delay before the kill grows from 2000 to 18800 microseconds, which moves the kill to
  // different points of the replacement.
  for (int round = 0; round < 25; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot run on into the rest of the test. It starts
      // with b, as i is 0.
      for (int i = 0;; ++i) (void)replace_file(path, i % 2 ? a : b);
    }
    ::usleep(static_cast<useconds_t>(2000 + round * 700));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child has been reaped by now, so nothing is still writing. Either content is accepted,
    // since the kill may fall before or after a replacement.
    auto now = read_file(path);
    EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
  }
}

}  // namespace
}  // namespace tavro::app::files
