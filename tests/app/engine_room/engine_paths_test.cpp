// A KataGo or model the user names is used or named as wrong, never swapped for another one found
// elsewhere; a path handed over from the Engine tab starts the engine with it at once; without an
// engine the commands that need one do not take work.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/engine_room/engine_room.h"
#include "app/engine_setup/window_rules.h"
#include "app/harness/harness.h"
#include "base/utf8.h"

using namespace tavro;
using tavro::app::harness::Harness;
namespace fs = std::filesystem;

namespace {

void make_program(const fs::path& p, int mode = 0755) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << "#!/bin/sh\nexit 0\n";
  ::chmod(p.c_str(), mode);
}

const app::core::engine_status::Failed* failed(tavro::app::harness::Harness& h) {
  return std::get_if<app::core::engine_status::Failed>(&h.app().view().engine().status);
}

}  // namespace

TEST(EnginePaths, AWrongProgramIsNamedWithItsPathAndNoOtherRuns) {
  const struct {
    const char* name;
    void (*make)(const fs::path& at);
    const char* expected;  // with {path} for the path
  } cases[] = {
      {"missing", [](const fs::path&) {}, "There is no program at {path}"},
      {"folder", [](const fs::path& at) { fs::create_directories(at); },
       "{path} is not a program that can be run"},
      {"not-executable", [](const fs::path& at) { make_program(at, 0644); },
       "{path} is not a program that can be run"},
      {"loop",
       [](const fs::path& at) {
         fs::create_symlink(at.string() + "-other", at);
         fs::create_symlink(at, at.string() + "-other");
       },
       "{path} is not a program that can be run"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tavro::app::harness::Harness h;
    h.install_engine();
    // A katago on the search path that must not stand in for the one named.
    make_program(h.data_dir / "no-such-bin" / "katago");
    const fs::path named = h.data_dir / "mine" / c.name;
    fs::create_directories(named.parent_path());
    c.make(named);
    h.startup.settings.engine.executable = named;
    h.start();
    const auto* f = failed(h);
    ASSERT_TRUE(f);
    std::string expected = c.expected;
    expected.replace(expected.find("{path}"), 6, named.string());
    EXPECT_EQ(f->text, expected);
    EXPECT_TRUE(f->path_problem);
    EXPECT_FALSE(h.app().view().engine().has_engine);
    EXPECT_FALSE(h.app().view().engine().takes_work);
    EXPECT_EQ(h.launches, 0U);
  }
}

TEST(EnginePaths, AMissingNamedModelIsNamedToo) {
  tavro::app::harness::Harness h;
  h.install_engine();
  const fs::path named = h.data_dir / "nowhere" / "model.bin.gz";
  h.startup.settings.engine.model = named;
  h.start();
  const auto* f = failed(h);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->text, "There is no model file at " + named.string());
  EXPECT_TRUE(f->path_problem);
  EXPECT_EQ(h.launches, 0U);
}

// Paths no one would type but a settings file may hold: bytes that are not UTF-8 and a path of
// 4,000 characters are named as they are (the odd bytes shown as replacement characters), for the
// program and the model alike; a folder or a named pipe is no model file, and is named as what it
// is.
TEST(EnginePaths, OddPathsAreNamedAsGiven) {
  std::string deep;
  while (deep.size() < 4000) deep += "/" + std::string(180, 'd');
  enum class Make { Nothing, Folder, Pipe };
  const struct {
    const char* what;
    bool model;
    std::string tail;  // below the data folder
    Make make;
    const char* lead;
    const char* trail;
  } cases[] = {
      {"a program whose name is not UTF-8", false, "/mine/kata\xff\xfego", Make::Nothing,
       "There is no program at ", ""},
      {"a program path of 4,000 characters", false, deep.substr(0, 4000), Make::Nothing,
       "There is no program at ", ""},
      {"a model whose name is not UTF-8", true, "/mine/m\xc3(.bin.gz", Make::Nothing,
       "There is no model file at ", ""},
      {"a model path of 4,000 characters", true, deep.substr(0, 4000), Make::Nothing,
       "There is no model file at ", ""},
      {"a folder as the model", true, "/mine/model.bin.gz", Make::Folder, "",
       " is a folder, not a model file"},
      {"a named pipe as the model", true, "/mine/pipe.bin.gz", Make::Pipe, "",
       " is not a regular file, so no model can be read from it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tavro::app::harness::Harness h;
    h.install_engine();
    const fs::path named = fs::path(h.data_dir.string() + c.tail);
    if (c.make == Make::Folder) fs::create_directories(named);
    if (c.make == Make::Pipe) {
      fs::create_directories(named.parent_path());
      ASSERT_EQ(::mkfifo(named.c_str(), 0600), 0);
    }
    if (c.model) {
      h.startup.settings.engine.model = named;
    } else {
      h.startup.settings.engine.executable = named;
    }
    h.start();
    const auto* f = failed(h);
    ASSERT_TRUE(f);
    // A path too long to read in a line is named by its start and its end.
    EXPECT_EQ(f->text, c.lead + tavro::app::engine_room::path_in_message(named) + c.trail);
    if (c.tail.size() > 1000) {
      EXPECT_LT(f->text.size(), 300U);
      EXPECT_NE(f->text.find("…"), std::string::npos);
    } else {
      EXPECT_EQ(f->text, c.lead + base::text::replace_invalid_utf8(named.native()) + c.trail);
    }
    EXPECT_TRUE(f->path_problem);
    EXPECT_EQ(h.launches, 0U);
  }
}

TEST(EnginePaths, APathHandedOverFromTheEngineTabStartsTheEngineAtOnce) {
  tavro::app::harness::Harness h;
  h.install_engine();
  const fs::path good = h.startup.settings.engine.executable.value();
  h.startup.settings.engine.executable = h.data_dir / "typo" / "katgo";
  h.start();
  ASSERT_TRUE(failed(h));
  ASSERT_EQ(h.launches, 0U);
  // As the field hands it over when it is left or Enter is pressed.
  h.app().apply(app::engine_window::RunSetupAction{app::engine_setup::action::UseOwnPath{good}});
  EXPECT_EQ(h.launches, 1U);
  EXPECT_TRUE(h.app().view().engine().has_engine);
  EXPECT_EQ(h.app().view().settings().engine.executable, good);
  EXPECT_EQ(h.app().view().settings().engine.own_executable, good);
  EXPECT_FALSE(failed(h));
  // Handing over the path in use again restarts nothing.
  h.app().apply(app::engine_window::RunSetupAction{app::engine_setup::action::UseOwnPath{good}});
  EXPECT_EQ(h.launches, 1U);
}

TEST(EnginePaths, WithoutAnyEngineTheReasonIsTheProgramsOwnWords) {
  tavro::app::harness::Harness h;
  h.start();
  const auto* f = failed(h);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->text, "no KataGo was found");
  EXPECT_FALSE(f->path_problem);
  EXPECT_FALSE(h.app().view().engine().takes_work);
}
