/*
 * Builds small engine, component and model folders under a temporary data root, then checks which
 * program or model file is chosen and what pruning and removal delete. The fixture gives a test
 * its own root; the test fills it through add and write_file, calls the install and manifest
 * functions, and looks at the returned value as well as at what is left on disk. An engine counts
 * as installed through its install.json record, so unfinished and broken installs are made by
 * leaving out the record or the program.
 */
#include "provision/choose.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/files.h"

namespace tavro::provision {
namespace {

namespace fs = std::filesystem;
using tavro::testing::write_file;

class ChooseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart and the counter keeps the tests of one
    // process apart. A process id can come round again, hence the removal below before use.
    dirs.root =
        fs::temp_directory_path() / fmt::format("tavro-choose-{}-{}", ::getpid(), counter++);
    fs::remove_all(dirs.root);
    // A fatal failure in SetUp keeps the test body from running on unresolved folders.
    ASSERT_TRUE(dirs.resolve());
  }
  void TearDown() override { fs::remove_all(dirs.root); }
  // Writes the record and, unless program is false, a stub program at the path the record names.
  // Component ids go into the record alone; a test that needs their folders writes them itself.
  InstalledEngine add(const std::string& id, std::uint64_t at, bool verified,
                      Backend b = Backend::Cuda, bool program = true,
                      std::vector<std::string> components = {}) {
    InstalledEngine e;
    e.id = id;
    e.version = "1.0.0";
    e.backend = b;
    e.executable = dirs.engines() / id / "katago";
    e.installed_at = at;
    e.verified = verified;
    e.components = std::move(components);
    write_file(dirs.engines() / id / "install.json", *e.serialize());
    if (program) write_file(e.executable, "#!");
    return e;
  }
  std::vector<std::string> left() {
    std::vector<std::string> out;
    for (const auto& e : install::installed_engines(dirs)) out.push_back(e.id);
    return out;
  }
  static inline int counter = 0;
  DataDirs dirs;
};

TEST_F(ChooseTest, ProgramChoice) {
  EXPECT_FALSE(install::installed_engine_program(dirs));
  // Unfinished install (no record): never chosen.
  write_file(dirs.engines() / "half" / "katago", "#!");
  EXPECT_FALSE(install::installed_engine_program(dirs));
  add("old-verified", 100, true);
  add("new-unverified", 200, false);
  // Verification outranks age: the verified engine from time 100 beats the unverified one from
  // time 200.
  EXPECT_EQ(install::installed_engine_program(dirs), dirs.engines() / "old-verified" / "katago");

  // A moved data folder: the records name the old place; a program named katago beside a record is
  // used.
  DataDirs moved{dirs.root.string() + "-moved"};
  // A rename cannot replace a folder that has content, so a leftover goes first.
  fs::remove_all(moved.root);
  fs::rename(dirs.root, moved.root);
  // The records hold full paths below the old root, which is gone after the rename, so no engine
  // is usable as recorded.
  EXPECT_TRUE(install::usable_engines(moved).empty());
  auto chosen = install::installed_engine_program(moved);
  ASSERT_TRUE(chosen);
  // Either recorded folder would do, but "half" has a program without a record and must stay out
  // even in this fallback.
  EXPECT_NE(chosen->parent_path().filename(), "half");
  // TearDown deletes dirs.root, so the tree has to be back under that name.
  fs::rename(moved.root, dirs.root);
}

TEST_F(ChooseTest, PruneScenarios) {
  struct Case {
    const char* name;
    bool newest_verified;
    std::set<std::string> protect;
    std::vector<std::string> removed;
  };
  // With A (400) unverified, B (300) is kept as the newest verified engine and C and D go. With A
  // verified, B is not needed either. Protecting C then leaves B and D to remove. The order of the
  // ids is compared too.
  const Case cases[] = {
      {"newest unverified keeps the one before", false, {}, {"C", "D"}},
      {"newest verified keeps only itself", true, {}, {"B", "C", "D"}},
      {"the build in use is kept", true, {"C"}, {"B", "D"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole table, so each row rebuilds the engines folder.
    fs::remove_all(dirs.engines());
    fs::create_directories(dirs.engines());
    add("A", 400, c.newest_verified);
    add("B", 300, true);
    add("C", 200, true);
    add("D", 100, false);
    // Oldest and unverified, it would be the first to go if back ends were pruned together.
    add("other-backend", 50, false, Backend::Eigen);
    auto r = install::prune_superseded(dirs, Backend::Cuda, c.protect);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, c.removed);
    for (const auto& id : c.removed) EXPECT_FALSE(fs::exists(dirs.engines() / id));
    EXPECT_TRUE(fs::exists(dirs.engines() / "other-backend"));
  }
}

TEST_F(ChooseTest, PruneWithMissingProgramsAndComponents) {
  add("new", 300, true, Backend::Cuda, true, {"cudnn"});
  add("broken", 200, false, Backend::Cuda, false, {"trt"});
  // It has no program, yet stays: its install time equals that of "new", and just the older
  // "broken" is superseded.
  add("tied", 300, false, Backend::Cuda, false);
  write_file(dirs.components() / "cudnn" / "component.json", "{}");
  write_file(dirs.components() / "trt" / "component.json", "{}");
  write_file(dirs.components() / "stale" / "component.json", "{}");
  write_file(dirs.components() / "plain-file", "x");
  write_file(dirs.root / "outside" / "keep", "x");
  // The link sits among the components but leads out of them; cleaning up must not delete through
  // it.
  fs::create_directory_symlink(dirs.root / "outside", dirs.components() / "link");
  auto r = install::prune_superseded(dirs, Backend::Cuda);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, std::vector<std::string>{"broken"});
  EXPECT_TRUE(fs::exists(dirs.engines() / "tied"));
  EXPECT_TRUE(fs::exists(dirs.components() / "cudnn"));
  // Its one user, "broken", has just been removed, whereas cudnn is still named by the record of
  // "new".
  EXPECT_FALSE(fs::exists(dirs.components() / "trt"));
  EXPECT_FALSE(fs::exists(dirs.components() / "stale"));
  EXPECT_TRUE(fs::exists(dirs.components() / "plain-file"));
  EXPECT_TRUE(fs::exists(dirs.root / "outside" / "keep"));

  // Nothing usable of a back end: nothing of it is deleted.
  add("eigen-broken", 10, false, Backend::Eigen, false);
  add("eigen-broken-2", 20, false, Backend::Eigen, false);
  auto none = install::prune_superseded(dirs, Backend::Eigen);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  EXPECT_TRUE(fs::exists(dirs.engines() / "eigen-broken"));
}

TEST_F(ChooseTest, ModelChoice) {
  EXPECT_FALSE(manifest::choose_model_file(std::nullopt, dirs));
  write_file(dirs.models() / "old.bin.gz", "o");
  // Set an hour back so that the order by time does not hang on the clock resolution of the file
  // system.
  fs::last_write_time(dirs.models() / "old.bin.gz",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  write_file(dirs.models() / "newer.txt.gz", "n");
  // A folder made last and named like a model; it must not be picked as the newest file.
  fs::create_directories(dirs.models() / "folder.bin.gz");
  EXPECT_EQ(manifest::choose_model_file(dirs.root / "missing", dirs),
            dirs.models() / "newer.txt.gz");

  write_file(dirs.models() / "rec.bin.gz", "r");
  // This makes rec.bin.gz the oldest of the three, so it can win below just by being recommended.
  fs::last_write_time(dirs.models() / "rec.bin.gz",
                      fs::file_time_type::clock::now() - std::chrono::hours(2));
  InstalledModel rec{"rec", dirs.models() / "rec.bin.gz", 1, "aa"};
  write_file(dirs.models() / "rec.json", *rec.serialize());
  write_file(
      dirs.model_catalogue(),
      R"({"manifest_version":1,"models":[{"id":"x","upload_time":"t","url":"u","sha256":"s","size":1},)"
      R"({"id":"rec","upload_time":"t","url":"u","sha256":"s","size":1,"recommended":true}]})");
  EXPECT_EQ(manifest::choose_model_file(std::nullopt, dirs), dirs.models() / "rec.bin.gz");
  // A given path that exists beats the recommended model; the missing path above fell through to
  // the newest file.
  EXPECT_EQ(manifest::choose_model_file(dirs.models() / "old.bin.gz", dirs),
            dirs.models() / "old.bin.gz");
}

TEST_F(ChooseTest, Removal) {
  add("k", 1, true);
  ASSERT_TRUE(install::remove_engine(dirs, "k"));
  EXPECT_FALSE(fs::exists(dirs.engines() / "k"));
  EXPECT_FALSE(install::remove_engine(dirs, "k"));
  // Joined to the engines folder, this id would name its parent, so it is refused before anything
  // is deleted.
  auto unsafe = install::remove_engine(dirs, "..");
  ASSERT_FALSE(unsafe);
  EXPECT_EQ(unsafe.error().message(), "unsafe engine id \"..\"");

  write_file(dirs.root / "elsewhere.bin.gz", "keep");
  // The record points outside the models folder: removing the model drops the record and leaves
  // the file.
  InstalledModel outside{"m", dirs.root / "elsewhere.bin.gz", 1, "aa"};
  write_file(dirs.models() / "m.json", *outside.serialize());
  ASSERT_TRUE(install::remove_model(dirs, "m"));
  EXPECT_TRUE(fs::exists(dirs.root / "elsewhere.bin.gz"));
  EXPECT_FALSE(fs::exists(dirs.models() / "m.json"));

  write_file(dirs.models() / "n.bin.gz", "n");
  InstalledModel inside{"n", dirs.models() / "n.bin.gz", 1, "aa"};
  write_file(dirs.models() / "n.json", *inside.serialize());
  ASSERT_TRUE(install::remove_model(dirs, "n"));
  EXPECT_FALSE(fs::exists(dirs.models() / "n.bin.gz"));
  EXPECT_FALSE(install::remove_model(dirs, "n"));
}

}  // namespace
}  // namespace tavro::provision
