// Where the engine room looks for KataGo and its model: only absolute folders of the search path
// and regular executables, a named program either runnable or named as wrong with the reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/engine_room/engine_room.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace tavro::app::engine_room;

namespace {
void make_file(const fs::path& p, int mode) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << "#!/bin/sh\n";
  ::chmod(p.c_str(), mode);
}
}  // namespace

TEST(FindEngineProgram, SearchesOnlyAbsoluteFoldersForRegularExecutables) {
  const tavro::testing::TempDir dir("tavro-program-search");
  const fs::path root = dir.path();
  auto cwd = fs::current_path();
  fs::current_path(root);
  make_file(root / "katago", 0755);                 // in the current folder: "." and ""
  make_file(root / "rel" / "katago", 0755);         // a relative entry
  make_file(root / "plain" / "katago", 0644);       // not executable
  fs::create_directories(root / "dir" / "katago");  // a folder of that name
  make_file(root / "good" / "katago", 0755);
  auto data = root / "data";
  std::string path = ".::rel";
  for (const char* folder : {"plain", "dir", "good"})
    path.append(":").append((root / folder).string());
  auto found = find_engine_program(std::nullopt, data, path);
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, root / "good" / "katago");
  // Only the unsafe and unusable entries: nothing (unless the system has one of its own).
  auto none = find_engine_program(std::nullopt, data, ".::rel");
  if (none) {
    EXPECT_TRUE(none->is_absolute()) << *none;
    EXPECT_NE(none->parent_path(), root);
  }
  // A configured program wins when it is a regular executable, and is passed over when not.
  make_file(root / "mine", 0755);
  EXPECT_EQ(find_engine_program(root / "mine", data, path), root / "mine");
  EXPECT_EQ(find_engine_program(root / "plain" / "katago", data, path), root / "good" / "katago");
  fs::current_path(cwd);
}

// A program the user names is either runnable or named as wrong, with the reason the user can act
// on; the boot never falls back to another one for it.
TEST(ProgramProblem, NamesWhatKeepsANamedProgramFromRunning) {
  const tavro::testing::TempDir dir("tavro-program-problem");
  const fs::path root = dir.path();
  make_file(root / "katago", 0755);
  make_file(root / "plain", 0644);
  fs::create_directories(root / "folder");
  fs::create_symlink(root / "loop-a", root / "loop-b");
  fs::create_symlink(root / "loop-b", root / "loop-a");
  fs::create_symlink(root / "katago", root / "link");
  fs::create_symlink(root / "gone", root / "dangling");
  make_file(root / "caf\xe9" / "katago", 0755);  // a folder whose name is not UTF-8
  using P = ProgramProblem;
  const struct {
    fs::path path;
    std::optional<P> problem;
  } cases[] = {
      {root / "katago", std::nullopt},
      {root / "link", std::nullopt},                // a link to a program is the program
      {root / "caf\xe9" / "katago", std::nullopt},  // any bytes the system takes
      {root / "missing", P::Missing},
      {root / "katago" / "katago", P::Missing},  // a file on the way, not a folder
      {root / "dangling", P::Missing},
      {fs::path(std::string(4000, 'k')), P::Missing},  // longer than any name can be
      {fs::path("/" + std::string(4000, 'k')), P::Missing},
      {fs::path(), P::Missing},
      {root / "plain", P::NotRunnable},  // no execute permission
      {root / "folder", P::NotRunnable},
      {root / "loop-a", P::NotRunnable},
  };
  for (const auto& c : cases) {
    const auto got = program_problem(c.path);
    EXPECT_EQ(got.has_value(), c.problem.has_value()) << c.path.string().substr(0, 80);
    if (got && c.problem) {
      EXPECT_EQ(*got, *c.problem) << c.path.string().substr(0, 80);
    }
  }
  EXPECT_FALSE(model_missing(root / "plain"));
  EXPECT_TRUE(model_missing(root / "folder"));
  EXPECT_TRUE(model_missing(root / "loop-a"));
  EXPECT_TRUE(model_missing(fs::path()));
}
