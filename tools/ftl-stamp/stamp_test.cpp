/*
 * Checks the stamping first on texts in memory, then through the built program on files in a
 * temporary folder. Expected stamps are computed from the same English sample by a separate parse,
 * so the tests hold no fixed hashes and follow any change of the sample. The program runs are
 * judged by exit status and by what the files contain afterwards.
 */
#include "stamp.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "i18n/fluent.h"
#include "i18n/overlay.h"
#include "support/files.h"

namespace tavro::ftl_stamp {
namespace {

using tavro::testing::read_file;

// Two messages under a file-level comment, one of them with an attribute; the map made from it
// must have exactly two entries.
constexpr std::string_view kEnglish =
    "### Scenes: main\n"
    "\n"
    "# The greeting.\n"
    "menu-hello = Hello\n"
    "# The farewell, with an attribute.\n"
    "menu-bye = Bye\n"
    "    .description = Closes it\n";

// Gives an empty string for an id the sample lacks, so a mistyped id makes the expected stamp a
// bare "@source " line.
std::string fingerprint_of(std::string_view id) {
  auto parsed = i18n::fluent::parse(kEnglish);
  for (const auto& e : parsed.resource.body)
    if (const auto* m = std::get_if<i18n::fluent::Message>(&e); m && m->id == id)
      return i18n::message_fingerprint(*m);
  return {};
}

TEST(FtlStamp, EnglishFingerprintsMatchTheMessageFingerprint) {
  auto english = english_fingerprints(kEnglish);
  ASSERT_TRUE(english);
  ASSERT_EQ(english->size(), 2u);
  EXPECT_EQ(english->at("menu-hello"), fingerprint_of("menu-hello"));
  EXPECT_EQ(english->at("menu-bye").size(), 12u);
  EXPECT_FALSE(english_fingerprints("menu-x = {\n"));
}

TEST(FtlStamp, RewritesStamps) {
  auto english = *english_fingerprints(kEnglish);
  const std::string hello = "@source " + fingerprint_of("menu-hello");
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> comment;  // of menu-hello afterwards
    bool changed;
  };
  const Case cases[] = {
      {"no comment gets both lines", "menu-hello = Hallo\n", {hello, "@by machine"}, true},
      {"stale stamp replaced, author kept",
       "# @source 000000000000\n# @by user\nmenu-hello = Hallo\n",
       {hello, "@by user"},
       true},
      {"author without stamp", "# @by user\nmenu-hello = Hallo\n", {hello, "@by user"}, true},
      {"other comment lines stay",
       "# note\nmenu-hello = Hallo\n",
       {hello, "@by machine", "note"},
       true},
      {"current stamp untouched",
       "# " + hello + "\n# @by machine\nmenu-hello = Hallo\n",
       {hello, "@by machine"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto result = stamp_translation(c.input, english);
    EXPECT_TRUE(result.parse_error.empty());
    EXPECT_TRUE(result.unknown_ids.empty());
    EXPECT_EQ(result.changed, c.changed);
    // Each input has a single message, so a changed case counts exactly one stamp.
    EXPECT_EQ(result.stamped, c.changed ? 1u : 0u);
    auto parsed = i18n::fluent::parse(result.text);
    ASSERT_TRUE(parsed.errors.empty());
    ASSERT_EQ(parsed.resource.body.size(), 1u);
    const auto& m = std::get<i18n::fluent::Message>(parsed.resource.body[0]);
    ASSERT_TRUE(m.comment);
    EXPECT_EQ(m.comment->lines, c.comment);
    // Writing the parsed result again must give the same text, so the output is already in the
    // canonical layout.
    EXPECT_EQ(i18n::fluent::serialize(parsed.resource), result.text);
  }
}

TEST(FtlStamp, UnknownIdsAreListedAndLeftAlone) {
  auto english = *english_fingerprints(kEnglish);
  auto result = stamp_translation(
      "### Scenes: main\n\n# @source abc\n# @by machine\nmenu-gone = Weg\nmenu-bye = Tschüss\n    "
      ".description = Schließt\n",
      english);
  EXPECT_EQ(result.unknown_ids, std::vector<std::string>{"menu-gone"});
  // Only menu-bye counts; menu-gone has no English message and keeps its "@source abc" line.
  EXPECT_EQ(result.stamped, 1u);
  EXPECT_NE(result.text.find("# @source abc\n# @by machine\nmenu-gone = Weg\n"), std::string::npos);
  EXPECT_NE(result.text.find("# @source " + fingerprint_of("menu-bye") + "\n"), std::string::npos);
  EXPECT_TRUE(result.text.starts_with("### Scenes: main\n"));
}

TEST(FtlStamp, BrokenFileIsLeftAsItIs) {
  auto english = *english_fingerprints(kEnglish);
  // The first message is sound and has an English counterpart, yet it must stay unstamped too: one
  // syntax error holds back the whole file.
  const std::string input = "menu-hello = Hallo\nmenu-bye = { \n";
  auto result = stamp_translation(input, english);
  EXPECT_FALSE(result.parse_error.empty());
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(result.text, input);
}

// std::system returns a wait status, not the exit code, so it is decoded here; -1 stands for a run
// that did not exit normally. Output is discarded.
int run(const std::string& args) {
  int status =
      std::system((std::string(FTL_STAMP_PROGRAM) + " " + args + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FtlStamp, ProgramRewritesFilesAndReportsUnknownIds) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // files.
  auto dir =
      std::filesystem::temp_directory_path() / ("ftl-stamp-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto write = [&](const char* name, std::string_view text) {
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // program is started.
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  };
  std::string en = write("en.ftl", kEnglish);
  std::string good = write("good.ftl", "menu-hello = Hallo\n");
  EXPECT_EQ(run(en + " " + good), 0);
  EXPECT_EQ(read_file(good),
            "# @source " + fingerprint_of("menu-hello") + "\n# @by machine\nmenu-hello = Hallo\n");

  std::string stray = write("stray.ftl", "menu-gone = Weg\n");
  // The good file was stamped by the run before and is current, so the status 1 comes from the
  // stray one alone.
  EXPECT_EQ(run(en + " " + good + " " + stray), 1);
  // Uses an id the English file has, so the failure comes from the syntax and not from an unknown
  // id.
  std::string broken = write("broken.ftl", "menu-hello = {\n");
  EXPECT_EQ(run(en + " " + broken), 1);
  EXPECT_EQ(read_file(broken), "menu-hello = {\n");
  EXPECT_EQ(run(en + " " + (dir / "missing.ftl").string()), 1);
  // With no translated file argc is 2, below the 3 the program needs, which gives the usage
  // status.
  EXPECT_EQ(run(en), 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tavro::ftl_stamp
