/*
 * Exercises loading, saving, clearing and locating the settings file against real files in
 * temporary folders. Loading is expected to hand back settings whatever it finds. An absent file
 * gives defaults in silence, damaged content gives defaults with a warning and moves the file
 * aside under a free name, and a file that cannot be read stays where it is with persist_withheld
 * set. Permission cases run in a forked child without superuser rights, and the path test changes
 * XDG_CONFIG_HOME for the whole process while it runs.
 */
#include "settings/settings_file.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "test_support.h"

namespace tavro::settings {
namespace {

using testing::read_file;
using testing::TempDir;
using testing::write_file;

// Defaults stands for a usable file. The other three are the problems expected inside the Damaged
// warning, by how far reading got: the text is not JSON, the root is not an object, or the object
// does not fit the settings.
enum class Outcome { Defaults, Parse, Object, NotSettings };

struct LoadCase {
  const char* name;
  // Written to disk as raw bytes, so a case can hold invalid UTF-8 or a text built at run time.
  std::string bytes;
  Outcome outcome;

  friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class LoadTable : public ::testing::TestWithParam<LoadCase> {};

// Usable files in this table also give defaults, which is why the settings are compared before the
// branch. A document that sets a real value does not fit here and needs a test of its own.
TEST_P(LoadTable, GivesDefaultsOrMovesTheDamagedFileAside) {
  const LoadCase& c = GetParam();
  TempDir dir;
  const auto file = dir / "settings.json";
  write_file(file, c.bytes);

  const LoadedSettings loaded = load(file);

  EXPECT_EQ(loaded.settings, Settings::defaults());
  EXPECT_FALSE(loaded.persist_withheld);
  if (c.outcome == Outcome::Defaults) {
    EXPECT_TRUE(loaded.warnings.empty());
    EXPECT_EQ(read_file(file), c.bytes) << "a usable file is never touched";
    return;
  }
  // The accesses below take the first warning, so there must be one, and a second would be a
  // duplicate report.
  ASSERT_EQ(loaded.warnings.size(), 1U);
  const auto* damaged = std::get_if<warning::Damaged>(&loaded.warnings[0]);
  ASSERT_NE(damaged, nullptr);
  EXPECT_EQ(message_id(loaded.warnings[0]), "errors-settings-damaged");
  EXPECT_EQ(damaged->path, file);
  switch (c.outcome) {
    case Outcome::Parse: {
      const auto* p = std::get_if<problem::Parse>(&damaged->problem);
      ASSERT_NE(p, nullptr);
      // Only the two words are looked for, which leaves the parser's wording free but insists that
      // the user is told a position.
      EXPECT_NE(p->detail.find("line"), std::string::npos) << p->detail;
      EXPECT_NE(p->detail.find("column"), std::string::npos) << p->detail;
      break;
    }
    case Outcome::Object:
      EXPECT_TRUE(std::holds_alternative<problem::NotObject>(damaged->problem));
      break;
    case Outcome::NotSettings:
      EXPECT_TRUE(std::holds_alternative<problem::NotSettings>(damaged->problem));
      break;
    // Already returned above. It is listed so that the switch names each outcome and has no
    // default label, which lets the compiler warn when a new outcome is added.
    case Outcome::Defaults:
      break;
  }
  const auto* kept = std::get_if<aside::Kept>(&damaged->aside);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->path, dir / "settings.json.bad");
  // With the byte comparison below, this shows that the file was moved and not copied or
  // rewritten.
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(read_file(kept->path), c.bytes) << "the damaged file is kept whole";
}

// An empty or blank file counts as damaged, not as empty settings; only an object such as {} is.
// Unknown keys are ignored at both levels, but a section that is present as null is refused. The
// value 4294967296 is 2^32, one more than a u32 holds. The 300 nested brackets are balanced JSON
// with a list at the root, so getting Parse and not Object shows that a depth limit stopped the
// parser first.
INSTANTIATE_TEST_SUITE_P(
    Settings, LoadTable,
    ::testing::Values(
        LoadCase{"empty", "", Outcome::Parse}, LoadCase{"white_space", " \n\t\r ", Outcome::Parse},
        LoadCase{"array", "[]", Outcome::Object}, LoadCase{"string", "\"text\"", Outcome::Object},
        LoadCase{"number", "42", Outcome::Object}, LoadCase{"null", "null", Outcome::Object},
        LoadCase{"empty_object", "{}", Outcome::Defaults},
        LoadCase{"empty_object_in_white_space", "\n {} \r\n\t", Outcome::Defaults},
        LoadCase{"unknown_keys", R"({"colour": 1, "engine": {"future": [1, 2]}})",
                 Outcome::Defaults},
        LoadCase{"trailing_garbage", "{} x", Outcome::Parse},
        LoadCase{"two_objects", "{}{}", Outcome::Parse},
        LoadCase{"not_utf8", "{\"display\": {\"language\": \"\xff\xfe\"}}", Outcome::Parse},
        LoadCase{"truncated", R"({"engine": {)", Outcome::Parse},
        LoadCase{"unknown_renderer", R"({"display": {"renderer": "vulkan"}})",
                 Outcome::NotSettings},
        LoadCase{"null_section", R"({"keys": null})", Outcome::NotSettings},
        LoadCase{"null_engine", R"({"engine": null})", Outcome::NotSettings},
        LoadCase{"float_for_integer", R"({"engine": {"fast_visits": 25.0}})", Outcome::NotSettings},
        LoadCase{"negative_unsigned", R"({"engine": {"max_visits": -1}})", Outcome::NotSettings},
        LoadCase{"too_wide", R"({"engine": {"max_visits": 4294967296}})", Outcome::NotSettings},
        LoadCase{"string_for_number", R"({"ui": {"window_width": "wide"}})", Outcome::NotSettings},
        LoadCase{"section_is_a_string", R"({"display": "dark"})", Outcome::NotSettings},
        LoadCase{"too_deep", std::string(300, '[') + std::string(300, ']'), Outcome::Parse}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// The parent folder is missing too, and loading must not create it; that is left to saving.
TEST(SettingsLoad, AbsentFileGivesDefaultsAndCreatesNothing) {
  TempDir dir;
  const auto file = dir / "sub" / "settings.json";
  const LoadedSettings loaded = load(file);
  EXPECT_EQ(loaded.settings, Settings::defaults());
  EXPECT_TRUE(loaded.warnings.empty());
  EXPECT_FALSE(loaded.persist_withheld);
  EXPECT_FALSE(std::filesystem::exists(dir / "sub"));
}

TEST(SettingsLoad, NoSettingsPathGivesDefaultsWithAWarning) {
  const LoadedSettings loaded = load_at(std::nullopt);
  EXPECT_EQ(loaded.settings, Settings::defaults());
  ASSERT_EQ(loaded.warnings.size(), 1U);
  EXPECT_EQ(message_id(loaded.warnings[0]), "errors-settings-no-directory");
  // Without a path there is no unreadable file behind the warning, so the flag stays off.
  EXPECT_FALSE(loaded.persist_withheld);
}

TEST(SettingsLoad, RepeatedKeyTakesTheLaterValue) {
  TempDir dir;
  const auto file = dir / "settings.json";
  // The first include_maps is a string, which a flag would refuse. No warning comes of it, because
  // the repeated key is settled before the section checks types and only the last value gets
  // there.
  write_file(file, R"({"save": {"include_maps": "bad", "include_maps": false},
                         "engine": {"fast_visits": 1}, "engine": {"max_visits": 7}})");
  const LoadedSettings loaded = load(file);
  EXPECT_TRUE(loaded.warnings.empty());
  EXPECT_FALSE(loaded.settings.save.include_maps);
  EXPECT_EQ(loaded.settings.engine.max_visits, 7U);
  EXPECT_EQ(loaded.settings.engine.fast_visits, 25U)
      << "the whole later value replaces the earlier";
}

TEST(SettingsLoad, OneBadValueResetsEverySection) {
  TempDir dir;
  const auto file = dir / "settings.json";
  write_file(file, R"({"engine": {"max_visits": 9}, "display": {"renderer": "vulkan"}})");
  const LoadedSettings loaded = load(file);
  // The document sets a valid 9 here, but the bad renderer further on discards it. Reading is all
  // or nothing, so no half-read settings reach the caller.
  EXPECT_EQ(loaded.settings.engine.max_visits, 500U);
  ASSERT_EQ(loaded.warnings.size(), 1U);
  const auto& damaged = std::get<warning::Damaged>(loaded.warnings[0]);
  const auto& detail = std::get<problem::NotSettings>(damaged.problem).detail;
  EXPECT_NE(detail.find("display.renderer"), std::string::npos) << detail;
  EXPECT_NE(detail.find("`vulkan`"), std::string::npos) << detail;
  // The detail lists the accepted names in order, so adding or renaming a renderer changes this
  // text.
  EXPECT_NE(detail.find("`auto`, `opengl`, `gpu`"), std::string::npos) << detail;
}

TEST(SettingsLoad, DamagedFileTakesTheFirstFreeAsideName) {
  TempDir dir;
  const auto file = dir / "settings.json";
  write_file(dir / "settings.json.bad", "old");
  write_file(dir / "settings.json.bad.2", "older");
  write_file(file, "[]");
  const LoadedSettings loaded = load(file);
  const auto& damaged = std::get<warning::Damaged>(loaded.warnings.at(0));
  // With .bad and .bad.2 taken, the answer is .bad.1. The search takes the first gap and does not
  // count on from the highest number.
  EXPECT_EQ(std::get<aside::Kept>(damaged.aside).path, dir / "settings.json.bad.1");
  EXPECT_EQ(read_file(dir / "settings.json.bad"), "old");
  EXPECT_EQ(read_file(dir / "settings.json.bad.2"), "older");
  EXPECT_EQ(read_file(dir / "settings.json.bad.1"), "[]");
}

TEST(SettingsLoad, DanglingLinkAtAsideNameIsNeverReplaced) {
  TempDir dir;
  const auto file = dir / "settings.json";
  // The link's target does not exist, so a check that follows links would call the name free and a
  // rename would then overwrite the link. The search has to look at the link itself.
  std::filesystem::create_symlink(dir / "nowhere", dir / "settings.json.bad");
  write_file(file, "[]");
  const LoadedSettings loaded = load(file);
  const auto& damaged = std::get<warning::Damaged>(loaded.warnings.at(0));
  EXPECT_EQ(std::get<aside::Kept>(damaged.aside).path, dir / "settings.json.bad.1");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "settings.json.bad"));
}

TEST(SettingsLoad, AllAsideNamesTakenLeavesTheFileAndTheNextSaveReplacesIt) {
  TempDir dir;
  const auto file = dir / "settings.json";
  write_file(dir / "settings.json.bad", "");
  // The plain .bad name and the numbers 1 to 999 make 1000 names, the count the warning quotes
  // below.
  for (int i = 1; i <= 999; ++i) {
    write_file(dir / fmt::format("settings.json.bad.{}", i), "");
  }
  write_file(file, "{");
  const LoadedSettings loaded = load(file);
  const auto& damaged = std::get<warning::Damaged>(loaded.warnings.at(0));
  EXPECT_TRUE(std::holds_alternative<aside::Full>(damaged.aside));
  EXPECT_EQ(read_file(file), "{");
  EXPECT_NE(to_string(loaded.warnings[0]).find("(1000 earlier copies already exist)"),
            std::string::npos);
  // The damaged file could be read, so saving is not held back, although no copy of it was kept.
  // The save below replaces it, and the next load is free of warnings.
  EXPECT_FALSE(loaded.persist_withheld);

  ASSERT_TRUE(save_file(loaded.settings, file));
  EXPECT_EQ(load(file).warnings.size(), 0U);
}

TEST(SettingsLoad, FolderAtTheSettingsPathIsUnreadableAndWithheld) {
  TempDir dir;
  const auto file = dir / "settings.json";
  std::filesystem::create_directory(file);
  const LoadedSettings loaded = load(file);
  EXPECT_TRUE(loaded.persist_withheld);
  ASSERT_EQ(loaded.warnings.size(), 1U);
  const auto& w = std::get<warning::Unreadable>(loaded.warnings[0]);
  EXPECT_EQ(w.path, file);
  EXPECT_FALSE(w.error.empty());
  EXPECT_EQ(message_id(loaded.warnings[0]), "errors-settings-unreadable");
  EXPECT_TRUE(std::filesystem::is_directory(file));
  // Unreadable is not the same as damaged: nothing is known about the content, so nothing is moved
  // aside.
  EXPECT_FALSE(std::filesystem::exists(dir / "settings.json.bad"));
}

TEST(SettingsLoad, LinkThatLoopsIsUnreadableAndLeftInPlace) {
  TempDir dir;
  const auto file = dir / "settings.json";
  // The two links point at each other, so following either one never reaches a file and the system
  // gives up with an error.
  std::filesystem::create_symlink(dir / "other.json", file);
  std::filesystem::create_symlink(file, dir / "other.json");
  const LoadedSettings loaded = load(file);
  EXPECT_TRUE(loaded.persist_withheld);
  EXPECT_EQ(loaded.settings, Settings::defaults());
  ASSERT_EQ(loaded.warnings.size(), 1U);
  const auto& w = std::get<warning::Unreadable>(loaded.warnings[0]);
  EXPECT_EQ(w.path, file);
  EXPECT_EQ(w.code, std::errc::too_many_symbolic_link_levels);
  EXPECT_FALSE(w.error.empty());
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_EQ(std::filesystem::read_symlink(file), dir / "other.json");
  // symlink_status does not follow links. A link moved to this name would dangle, and a plain
  // exists() would then report nothing there.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "settings.json.bad")));
}

TEST(SettingsLoad, FifoIsUnreadableAndNeverBlocks) {
  TempDir dir;
  const auto file = dir / "settings.json";
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here. A load that
  // simply opened the path would hang the test.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  const LoadedSettings loaded = load(file);
  EXPECT_TRUE(loaded.persist_withheld);
  EXPECT_TRUE(std::holds_alternative<warning::Unreadable>(loaded.warnings.at(0)));
}

// Runs `check` in a child process as an unprivileged user (permissions do not bind the
// superuser); true when it returned true.
bool unprivileged(const std::function<bool()>& check) {
  // The child works on a copy of the memory, so the check can use captured variables, but a gtest
  // failure recorded there would be lost. Only the exit status gets back, which is why the checks
  // return a bool.
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The group has to be changed first, because a process that has given up user 0 may no longer
    // change it. _exit skips the exit handlers and buffered output that the child inherited from
    // the test program.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      ::_exit(3);
    }
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A failed check, a failed change of user and a child killed by a signal all come out as false.
  // The exit status means something only after a normal exit.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SettingsLoad, FileTheUserMayNotReadIsLeftUntouched) {
  TempDir dir;
  // The child may run as another user and must be able to pass through the folder. Otherwise the
  // folder would cause the error and not the file's own permissions.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  const auto file = dir / "settings.json";
  const std::string content = R"({"engine": {"max_visits": 9}})";
  write_file(file, content);
  std::filesystem::permissions(file, std::filesystem::perms::none);
  EXPECT_TRUE(unprivileged([&] {
    const LoadedSettings loaded = load(file);
    return loaded.persist_withheld && loaded.warnings.size() == 1 &&
           std::holds_alternative<warning::Unreadable>(loaded.warnings[0]) &&
           std::get<warning::Unreadable>(loaded.warnings[0]).code == std::errc::permission_denied &&
           loaded.settings == Settings::defaults();
  }));
  // Gives the owner read access back, since the parent may not be the superuser and has to read
  // the file next.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_EQ(read_file(file), content);
  EXPECT_FALSE(std::filesystem::exists(dir / "settings.json.bad"));
}

TEST(SettingsLoad, DamagedFileThatCannotBeMovedIsReportedAndLeft) {
  TempDir dir;
  // Others may enter the folder and read, but not write. Renaming needs write permission on the
  // folder, so the child can read the damaged file yet cannot move it.
  std::filesystem::permissions(
      dir.path(),
      std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
          std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
          std::filesystem::perms::others_exec,
      std::filesystem::perm_options::replace);
  const auto file = dir / "settings.json";
  write_file(file, "[1, 2]");
  if (::geteuid() != 0) {  // the folder's owner must not be able to rename in it either
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
  }
  EXPECT_TRUE(unprivileged([&] {
    const LoadedSettings loaded = load(file);
    // The content was read and found damaged, so this is not the withheld case; only the move
    // aside fails, and its error text must be passed on.
    if (loaded.warnings.size() != 1 || loaded.persist_withheld) {
      return false;
    }
    const auto* damaged = std::get_if<warning::Damaged>(&loaded.warnings[0]);
    return damaged != nullptr && std::holds_alternative<aside::Failed>(damaged->aside) &&
           !std::get<aside::Failed>(damaged->aside).error.empty();
  }));
  EXPECT_EQ(read_file(file), "[1, 2]");
}

TEST(SettingsClear, AbsentFileCountsAsClearedAndAFailureIsReported) {
  TempDir dir;
  // An empty result means that the file is gone, and a file that was never there counts as such.
  EXPECT_FALSE(clear_file(dir / "settings.json"));
  write_file(dir / "settings.json", "{}");
  EXPECT_FALSE(clear_file(dir / "settings.json"));
  EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));
  // A folder that is not empty cannot be taken away by a plain remove. The warning expected below
  // also shows that clearing does not delete a whole tree.
  std::filesystem::create_directories(dir / "settings.json" / "inside");
  const auto w = clear_file(dir / "settings.json");
  ASSERT_TRUE(w);
  EXPECT_EQ(message_id(*w), "errors-settings-not-cleared");
}

TEST(SettingsPath, DataFolderOrTheUserConfigurationFolder) {
  // A given data folder is used as it is, while under the user's configuration folder a "tavro"
  // folder is added, as the next checks show.
  EXPECT_EQ(path(std::filesystem::path("/data")), std::filesystem::path("/data/settings.json"));
  EXPECT_EQ(directory(std::filesystem::path("/data")), std::filesystem::path("/data"));

  const char* old_xdg = std::getenv("XDG_CONFIG_HOME");
  // Copied into a string because setenv may invalidate the pointer that getenv returned. No value
  // records that the variable was unset, so it can be unset again and not left empty.
  const std::optional<std::string> saved =
      old_xdg ? std::optional<std::string>(old_xdg) : std::nullopt;
  ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(path(std::nullopt), std::filesystem::path("/cfg/tavro/settings.json"));
  ::setenv("XDG_CONFIG_HOME", "relative", 1);
  // A relative XDG_CONFIG_HOME is ignored and the default below the home folder is used. Only the
  // last two folder names are compared, since the home folder differs between machines.
  const auto fallback = path(std::nullopt);
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->parent_path().filename(), "tavro");
  EXPECT_EQ(fallback->parent_path().parent_path().filename(), ".config");
  if (saved) {
    ::setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

TEST(SettingsSave, CreatesTheFolderAndEndsWithALineFeed) {
  TempDir dir;
  const auto file = dir / "new" / "deeper" / "settings.json";
  ASSERT_TRUE(save_file(Settings::defaults(), file));
  const std::string text = read_file(file);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  // Together with the line above, this asks for exactly one line feed at the end.
  EXPECT_NE(text[text.size() - 2], '\n');
  // rfind with position 0 can match only at the start, so this is a prefix test. It pins the
  // two-space indentation, engine as the first section, and that an unset value is written as null
  // and not left out.
  EXPECT_EQ(text.rfind("{\n  \"engine\": {\n    \"executable\": null,", 0), 0U)
      << text.substr(0, 80);
  const LoadedSettings again = load(file);
  EXPECT_TRUE(again.warnings.empty());
  EXPECT_EQ(again.settings, Settings::defaults());
}

TEST(SettingsSave, FolderThatCannotBeMadeIsAnError) {
  TempDir dir;
  // A plain file stands where the folder should be, so creating the folder fails even for the
  // superuser, whom permissions would not stop.
  write_file(dir / "blocker", "a file where a folder should be");
  const auto result = save_file(Settings::defaults(), dir / "blocker" / "settings.json");
  ASSERT_FALSE(result);
  EXPECT_FALSE(result.error().text.empty());
}

}  // namespace
}  // namespace tavro::settings
