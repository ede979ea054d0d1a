/*
 * Exercises the recovery copies of unsaved games from the description's text to the moment a copy
 * is due. A RecoveryStore writes three files under one name: the record, its JSON description and
 * a lock, which it holds until it is released or its process dies. A scan of the folder offers the
 * copies whose lock is free and clears away leftovers without a record. RecoverySchedule touches
 * no files: it is told the time and the state of the document, answers what to do, and must be
 * told when a copy was written.
 */
#include "app/files/recovery.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/files/record.h"
#include "support.h"

namespace tavro::app::files {
namespace {

using tavro::testing::read_file;
using tavro::testing::TempDir;
using tavro::testing::write_file;
using testing::English;
using namespace std::chrono_literals;

TEST(RecoveryMeta, GoldenText) {
  // The text is compared byte for byte: source before written, two spaces of indent and no line
  // end after the last brace.
  auto text = write_meta(Meta{DocumentSource{source::Untitled{}}, 1700000000});
  ASSERT_TRUE(text);
  EXPECT_EQ(*text,
            "{\n  \"source\": {\n    \"kind\": \"untitled\"\n  },\n  \"written\": 1700000000\n}");
  auto server = write_meta(Meta{DocumentSource{source::Server{"S", "B", "W"}}, 5});
  EXPECT_EQ(*server,
            "{\n  \"source\": {\n    \"kind\": \"server\",\n    \"server\": \"S\",\n    \"black\": "
            "\"B\",\n"
            "    \"white\": \"W\"\n  },\n  \"written\": 5\n}");
  // The byte fe occurs nowhere in UTF-8, so this path has no JSON form and the whole description
  // is refused.
  EXPECT_FALSE(write_meta(Meta{DocumentSource{source::File{std::string("/\xfe")}}, 1}));
}

TEST(RecoveryMeta, ReadingRules) {
  using K = Error::Kind;
  struct Case {
    const char* text;
    bool ok;
    K kind = K::Malformed;
    const char* why = "";
  };
  // The order of fields is free, an unknown field is passed over and blanks may follow the object,
  // but nothing else may. A repeated field is refused at both levels instead of one value winning
  // silently. Text that is not JSON gets the kind NotJson; JSON of the wrong shape gets Malformed
  // with the field named where there is one.
  const Case cases[] = {
      {R"({"written": 3, "source": {"kind": "pasted"}})", true},
      {"{\"source\": {\"kind\": \"pasted\"}, \"written\": 3, \"later\": [1]}  \n\t", true},
      {R"({"source": {"kind": "pasted"}})", false, K::Malformed, "missing field `written`"},
      {R"({"written": 3})", false, K::Malformed, "missing field `source`"},
      {R"({"source": {"kind": "pasted"}, "written": 3} x)", false, K::NotJson,
       "the description is not JSON"},
      {R"({"source": {"kind": "pasted"}, "written": -3})", false, K::Malformed,
       "invalid type for `written`: expected u64"},
      {R"({"source": {"kind": "pasted"}, "written": 3.5})", false, K::Malformed,
       "invalid type for `written`: expected u64"},
      {R"({"source": {"kind": "pasted"}, "written": 3, "written": 4})", false, K::Malformed,
       "duplicate field `written`"},
      {R"({"source": {"kind": "file", "path": "/a", "path": "/b"}, "written": 3})", false,
       K::Malformed, "duplicate field `path`"},
      {R"({"source": {"kind": "file"}, "written": 3})", false, K::Malformed,
       "missing field `path`"},
      {R"([1, 2])", false, K::Malformed, "invalid type: expected an object"},
      {"", false, K::NotJson, "the description is not JSON"},
  };
  for (const auto& c : cases) {
    auto r = read_meta(c.text);
    EXPECT_EQ(r.has_value(), c.ok) << c.text;
    // error() may be read only from a refusal, and an outcome other than the expected one has been
    // reported by the line above.
    if (r || c.ok) continue;
    EXPECT_EQ(r.error().kind, c.kind) << c.text;
    EXPECT_EQ(to_string(r.error()), c.why) << c.text;
  }
  auto m = read_meta(R"({"written": 3, "source": {"path": "/g/a.sgf", "kind": "file"}})");
  ASSERT_TRUE(m);
  EXPECT_EQ(*m, (Meta{DocumentSource{source::File{"/g/a.sgf"}}, 3}));
}

TEST(RecoveryStore, NamesAndClockBeforeTheEpoch) {
  // Five seconds before 1970 would wrap to a huge number in an unsigned count, so the time is held
  // at 0, both in the name and in unix_seconds.
  auto before = std::chrono::system_clock::time_point(-5s);
  auto s = RecoveryStore::create("/r", before);
  EXPECT_EQ(s.name(), std::to_string(::getpid()) + "-0");
  EXPECT_EQ(unix_seconds(before), 0u);
  auto p = RecoveryStore::paths("/r", "7-9");
  EXPECT_EQ(p.sgf, "/r/7-9.sgf");
  EXPECT_EQ(p.json, "/r/7-9.json");
  EXPECT_EQ(p.lock, "/r/7-9.lock");
}

struct Game {
  OpenedRecord record;
  Document document;
};
Game a_game(const char* text = "(;GM[1]SZ[19]PB[Ana];B[pd];W[dp])") {
  auto r = read_record(text, "a.sgf");
  EXPECT_TRUE(r);
  Document d = Document::fresh();
  d.modified = true;
  // The document is marked as modified, as a game with unsaved edits would be. Callers keep the
  // result in a local because the snapshot is taken with a pointer to its analysis.
  return {std::move(*r), d};
}

class Recovery : public testing::English {};

TEST_F(Recovery, WriteCreatesPrivateFilesAndKeepsTheLock) {
  TempDir dir;
  auto folder = dir / "data" / "recovery";
  // Neither data nor recovery exists yet, so write_copy has to make both folders before it can
  // take the lock.
  auto store = RecoveryStore::with_name(folder, "1-2");
  auto g = a_game();
  auto snap = SaveSnapshot::take(g.record.game, &g.record.analysis, g.document);
  ASSERT_TRUE(store.write_copy(snap, Meta{DocumentSource{source::Pasted{}}, 10},
                               review::payload::IncludeMaps::No));
  auto p = store.paths();
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  for (const auto& f : {p.sgf, p.json, p.lock}) {
    ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << f;
  }
  EXPECT_TRUE(recovery::lock_held(folder, "1-2"));
  EXPECT_NE(read_file(p.sgf).find("PB[Ana]"), std::string::npos);
  EXPECT_EQ(read_meta(read_file(p.json))->source, DocumentSource{source::Pasted{}});

  // A second copy replaces the record and the description, the lock stays.
  ASSERT_TRUE(store.write_copy(snap, Meta{DocumentSource{source::Pasted{}}, 20},
                               review::payload::IncludeMaps::No));
  EXPECT_EQ(read_meta(read_file(p.json))->written, 20u);

  // Removing a copy takes the record and the description but leaves the lock, which belongs to the
  // running store and goes with release().
  RecoveryStore::remove_copy(folder, "1-2");
  EXPECT_FALSE(std::filesystem::exists(p.sgf));
  EXPECT_FALSE(std::filesystem::exists(p.json));
  EXPECT_TRUE(std::filesystem::exists(p.lock));
  store.release();
  EXPECT_FALSE(std::filesystem::exists(p.lock));
  EXPECT_FALSE(store.holds_lock());
}

TEST_F(Recovery, FailedWritesReportTheReasonAndLeaveNothing) {
  TempDir dir;
  // A plain file in the place of a folder makes creating the path fail for every user, root
  // included, which a folder without write permission would not.
  write_file(dir / "data", "a file where the data folder should be");
  auto store = RecoveryStore::with_name(dir / "data" / "recovery", "1-2");
  auto g = a_game();
  auto snap = SaveSnapshot::take(g.record.game, &g.record.analysis, g.document);
  auto r = store.write_copy(snap, Meta{}, review::payload::IncludeMaps::No);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, Error::Kind::Io);
  EXPECT_FALSE(to_string(r.error()).empty());
  auto ok = RecoveryStore::with_name(dir / "r", "1-2");
  // The path cannot be stored as JSON, and losing the game over that would be worse than losing
  // its path.
  auto bad_path = ok.write_copy(snap, Meta{DocumentSource{source::File{std::string("/\xff")}}, 1},
                                review::payload::IncludeMaps::No);
  ASSERT_TRUE(bad_path);  // the game is still protected, as an untitled copy
  EXPECT_EQ(read_meta(read_file(ok.paths().json))->source, DocumentSource{source::Untitled{}});

  RecoveryFailureNotice notice;
  // The notice answers true once, so a disk that stays full does not bring up the same message at
  // each attempt.
  EXPECT_TRUE(notice.first_failure());
  EXPECT_FALSE(notice.first_failure());
  EXPECT_NE(recovery::write_failed_text("disk full").find("disk full"), std::string::npos);
}

// Another process's copy is never offered while it runs; once it is killed, it is.
TEST_F(Recovery, AKilledChildsLockIsFreed) {
  TempDir dir;
  auto folder = dir / "recovery";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = RecoveryStore::with_name(folder, "4711-1");
    auto g = a_game();
    auto snap = SaveSnapshot::take(g.record.game, &g.record.analysis, g.document);
    bool ok = store
                  .write_copy(snap, Meta{DocumentSource{source::Untitled{}}, 7},
                              review::payload::IncludeMaps::No)
                  .has_value();
    // One byte through the pipe tells the parent that the copy is on disk and locked; looking at
    // the folder earlier would be a race.
    char c = ok ? 'y' : 'n';
    (void)::write(ready[1], &c, 1);
    // The child must neither return into the test runner nor give up its lock, so it sleeps until
    // SIGKILL ends it. That signal cannot be handled, so no destructor or release() runs, just as
    // in a crash.
    for (;;) ::pause();
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  EXPECT_TRUE(recovery::lock_held(folder, "4711-1"));
  EXPECT_TRUE(recovery::scan(folder).empty());
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // The child has been waited for, so the system has closed its files and dropped the lock. The
  // lock file may still lie there: what counts is whether a process holds it.
  EXPECT_FALSE(recovery::lock_held(folder, "4711-1"));
  auto found = recovery::scan(folder);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "4711-1");
  EXPECT_EQ(found[0].meta.written, 7u);
  EXPECT_FALSE(found[0].damaged_meta);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(Recovery, ScanOffersNewestFirstAndNeverDeletesAGameUnasked) {
  TempDir dir;
  auto f = dir.path();
  // These copies are written by hand without a lock, as if the instances that made them were gone.
  auto copy = [&](const std::string& name, std::uint64_t written) {
    write_file(f / (name + ".sgf"), "(;GM[1]SZ[9];B[aa])");
    write_file(f / (name + ".json"), *write_meta(Meta{DocumentSource{source::Pasted{}}, written}));
  };
  copy("1-1", 100);
  copy("2-2", 300);
  copy("3-3", 200);
  write_file(f / "4-4.sgf", "(;GM[1]SZ[9];B[bb])");
  write_file(f / "4-4.json", "{ damaged");
  write_file(f / "5-5.sgf", "(;GM[1]SZ[9];B[cc])");  // its description was never written
  write_file(f / "6-6.json", *write_meta(Meta{DocumentSource{source::Pasted{}}, 1}));  // no record
  write_file(f / "7-7.lock", "");                  // orphaned and free
  auto held = RecoveryStore::with_name(f, "8-8");  // orphaned but held by a living instance
  auto g = a_game();
  ASSERT_TRUE(held.write_copy(SaveSnapshot::take(g.record.game, nullptr, g.document), Meta{},
                              review::payload::IncludeMaps::No));
  // Leaves 8-8 with nothing but its lock, which the store above still holds.
  RecoveryStore::remove_copy(f, "8-8");

  auto found = recovery::scan(f);
  std::vector<std::string> names;
  for (const auto& c : found) names.push_back(c.name);
  // Five have a record: 1-1 to 5-5. A missing or damaged description does not hide a game, while
  // 6-6 to 8-8 have no game to offer.
  ASSERT_EQ(names.size(), 5u);
  std::vector<std::string> intact;
  // The places of 4-4 and 5-5 depend on file times of this run, so they are taken out before the
  // order is compared. The others sort by their written values: 300, 200, 100.
  for (const auto& n : names) {
    if (n != "4-4" && n != "5-5") intact.push_back(n);
  }
  EXPECT_EQ(intact, (std::vector<std::string>{"2-2", "3-3",
                                              "1-1"}));  // the damaged ones by their record's time
  for (const auto& c : found) {
    if (c.name == "4-4" || c.name == "5-5") {
      EXPECT_TRUE(c.damaged_meta);
      EXPECT_EQ(c.meta.source, DocumentSource{source::Untitled{}});
    }
  }
  EXPECT_TRUE(std::filesystem::exists(f / "4-4.sgf"));
  // Only leftovers without a record are cleared: the lone description and the free lock go, the
  // lock in use stays.
  EXPECT_FALSE(std::filesystem::exists(f / "6-6.json"));
  EXPECT_FALSE(std::filesystem::exists(f / "7-7.lock"));
  EXPECT_TRUE(std::filesystem::exists(f / "8-8.lock"));
  EXPECT_TRUE(recovery::scan(dir / "missing").empty());
}

TEST_F(Recovery, RestoredCopyComesBackUnderItsOldName) {
  TempDir dir;
  auto store = RecoveryStore::with_name(dir.path(), "9-9");
  auto g = a_game();
  ASSERT_TRUE(store.write_copy(SaveSnapshot::take(g.record.game, &g.record.analysis, g.document),
                               Meta{DocumentSource{source::File{"/g/Game.sgf"}}, 3},
                               review::payload::IncludeMaps::No));
  // Frees the name, so that the second store can take the same lock.
  store.release();
  // Simulate the crash: write again without releasing.
  auto crashed = RecoveryStore::with_name(dir.path(), "9-9");
  ASSERT_TRUE(crashed.write_copy(SaveSnapshot::take(g.record.game, &g.record.analysis, g.document),
                                 Meta{DocumentSource{source::File{"/g/Game.sgf"}}, 3},
                                 review::payload::IncludeMaps::No));
  auto found = RecoveryStore::paths(dir.path(), "9-9");
  // The record is read by its path and not through a scan, which would leave it out while the
  // store above holds the lock.
  auto bytes = read_record_file(found.sgf);
  ASSERT_TRUE(bytes);
  auto record = read_record(*bytes, "recovery.sgf");
  ASSERT_TRUE(record);
  auto applied =
      document_for(*record, incoming::Recovery{"9-9", DocumentSource{source::File{"/g/Game.sgf"}}});
  // The restored game counts as modified, since its edits are in the copy and not in /g/Game.sgf.
  // It does get that path back, unlike an imported game.
  EXPECT_TRUE(applied.document.modified);
  EXPECT_EQ(applied.document.path, std::filesystem::path("/g/Game.sgf"));
  EXPECT_EQ(document_name(applied.document), "Game.sgf");
  RecoveryStore::remove_all(dir.path(), "9-9");
  EXPECT_FALSE(std::filesystem::exists(found.sgf));
}

TEST(RecoverySchedule, WritesOneMinuteAfterTheFirstChange) {
  using C = RecoverySchedule::Clock;
  RecoverySchedule s;
  // Time is passed in as a value, so the minutes below pass without waiting.
  C::time_point t0{};
  RecoveryStamp clean{};
  clean.document_id = 1;
  EXPECT_FALSE(s.tick(false, clean, t0).write_now);

  RecoveryStamp edit1 = clean;
  edit1.edits[0] = 1;
  // The first tick that sees a change starts the minute: due at t0 + 60s.
  auto d = s.tick(true, edit1, t0);
  EXPECT_FALSE(d.write_now);
  EXPECT_EQ(d.repaint_after, C::duration(60s));
  // Further edits do not postpone the write.
  RecoveryStamp edit2 = edit1;
  edit2.edits[0] = 5;
  EXPECT_FALSE(s.tick(true, edit2, t0 + 30s).write_now);
  // The due time still counts from the first edit: 60 - 30 leaves 30 seconds, although the stamp
  // has changed since.
  EXPECT_EQ(s.tick(true, edit2, t0 + 30s).repaint_after, C::duration(30s));
  EXPECT_TRUE(s.tick(true, edit2, t0 + 60s).write_now);
  // Records which state is on disk. Later ticks compare their stamp with this one, so the same
  // stamp at 200s asks for nothing even though the document is still modified.
  s.written(edit2);
  EXPECT_FALSE(s.due());

  // Back to the copied state: nothing due.
  EXPECT_FALSE(s.tick(true, edit2, t0 + 200s).write_now);
  EXPECT_FALSE(s.due());

  // Analysis arriving after the copy gets a copy of its own.
  RecoveryStamp analysed = edit2;
  analysed.analysis_revision = 9;
  // A new stamp starts a new minute at this tick, not at the last write: 201 + 60 = 261.
  EXPECT_FALSE(s.tick(true, analysed, t0 + 201s).write_now);
  EXPECT_TRUE(s.tick(true, analysed, t0 + 261s).write_now);
  s.written(analysed);

  // Saved: the own copy goes, nothing is written.
  auto saved = s.tick(false, analysed, t0 + 300s);
  EXPECT_TRUE(saved.remove_own_copy);
  EXPECT_FALSE(saved.write_now);
  // The tick that asks for the removal also forgets the copy, so the caller has to act on that
  // answer.
  EXPECT_FALSE(s.has_copy());

  // Another game opened while a copy exists: removed, and the new game becomes due.
  s.written(analysed);
  RecoveryStamp other = analysed;
  other.document_id = 2;
  // One tick answers for both games: the old copy goes, and the new document's minute starts at
  // 400s.
  auto replaced = s.tick(true, other, t0 + 400s);
  EXPECT_TRUE(replaced.remove_own_copy);
  EXPECT_EQ(replaced.repaint_after, C::duration(60s));
}

}  // namespace
}  // namespace tavro::app::files
