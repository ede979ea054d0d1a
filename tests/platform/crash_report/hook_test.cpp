/*
 * Checks what before_send does to an event on its way out: it drops the event without consent,
 * removes the host name, shortens paths and fills in tags and contexts from the report scope. Most
 * of the tests send the event built by sample, which has private paths in many different fields,
 * and compare the returned copy field by field. Consent and the report scope belong to the
 * process, so the fixture sets both before a test and clears them afterwards.
 */
#include "platform/crash_report/hook.h"

#include <gtest/gtest.h>

namespace tavro::platform::crash_report {
namespace {

class Hook : public ::testing::Test {
 protected:
  void SetUp() override {
    report_scope::clear();
    // The tests start with consent given, because without it before_send returns nothing to
    // examine.
    set_crash_reports_allowed(true);
  }
  void TearDown() override {
    report_scope::clear();
    set_crash_reports_allowed(false);
  }
};

// Puts the home folder into each kind of field that the hook has to rewrite: messages, the
// exception's text, a frame, a breadcrumb with its data, and extra. The images cover both kinds of
// separator, a path that ends in one, a name without any, and a type whose code_file is left
// alone. A new text field in Event that can carry a path should be added here too.
Event sample() {
  Event e;
  e.server_name = "my-laptop";
  e.message = "opening /home/user/games/x.sgf";
  e.logentry_message = "log: /home/user/.config/tavro";
  e.exceptions.push_back(
      {.type = "std::runtime_error",
       .value = "cannot open /home/user/games/x.sgf",
       .module = "tavro",
       .frames = {{.function = "open", .filename = "/home/user/src/tavro/files.cpp"}}});
  e.breadcrumbs.push_back(
      {.category = "file", .message = "saved /home/user/a.sgf", .data = {{"to", "/home/user/b"}}});
  e.debug_images = {{.type = "elf",
                     .code_file = "/home/user/apps/prog",
                     .debug_file = "/usr/lib/debug/prog.debug"},
                    {.type = "pe", .code_file = "C:\\Apps\\lib.dll"},
                    {.type = "elf", .code_file = "/opt/dir/"},
                    {.type = "elf", .code_file = "plain"},
                    {.type = "proguard", .code_file = "/home/user/mapping.txt"}};
  e.extra = {{"cwd", "/home/user/work"}};
  return e;
}

TEST_F(Hook, NothingLeavesWhileReportsAreNotAllowedAndTheChoiceTakesEffectAtOnce) {
  set_crash_reports_allowed(false);
  EXPECT_EQ(before_send(sample(), "/home/user"), std::nullopt);
  // The entry point that takes no home folder obeys the same consent as before_send.
  EXPECT_EQ(crash_report_before_send(sample()), std::nullopt);
  set_crash_reports_allowed(true);
  EXPECT_NE(before_send(sample(), "/home/user"), std::nullopt);
  set_crash_reports_allowed(false);
  EXPECT_EQ(before_send(sample(), "/home/user"), std::nullopt);
}

TEST_F(Hook, HostNameRemovedAndHomeReplacedEverywhere) {
  // The home folder is given with a trailing slash here and without one in other tests. Both have
  // to yield "~/games/x.sgf", not "~games/x.sgf".
  auto e = before_send(sample(), "/home/user/");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->server_name, std::nullopt);
  EXPECT_EQ(e->message, "opening ~/games/x.sgf");
  EXPECT_EQ(e->logentry_message, "log: ~/.config/tavro");
  // The type is a class name, not a path, and passes through unchanged.
  EXPECT_EQ(e->exceptions[0].type, "std::runtime_error");
  EXPECT_EQ(e->exceptions[0].value, "cannot open ~/games/x.sgf");
  EXPECT_EQ(e->exceptions[0].frames[0].filename, "~/src/tavro/files.cpp");
  EXPECT_EQ(e->breadcrumbs[0].message, "saved ~/a.sgf");
  EXPECT_EQ(e->breadcrumbs[0].data.at("to"), "~/b");
  EXPECT_EQ(e->extra.at("cwd"), "~/work");
}

TEST_F(Hook, ImagePathsAreCutToFileNames) {
  auto e = before_send(sample(), "/home/user");
  ASSERT_TRUE(e);
  // Cutting applies to elf and pe images. "/home/user/apps/prog" becomes "prog" and not
  // "~/apps/prog": even the folders below the home are dropped.
  EXPECT_EQ(e->debug_images[0].code_file, "prog");
  EXPECT_EQ(e->debug_images[0].debug_file, "prog.debug");
  EXPECT_EQ(e->debug_images[1].code_file, "lib.dll");
  // "/opt/dir/" ends in a separator, so nothing is left after the last one and the name is empty.
  EXPECT_EQ(e->debug_images[2].code_file, "");
  EXPECT_EQ(e->debug_images[3].code_file, "plain");
  EXPECT_EQ(e->debug_images[4].code_file, "/home/user/mapping.txt");  // a kind without paths
}

TEST_F(Hook, NoHomeLeavesTextsAsTheyAre) {
  auto e = before_send(sample(), "");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->message, "opening /home/user/games/x.sgf");
}

TEST_F(Hook, ReportScopeFillsWhatTheEventLacks) {
  report_scope::set_tag("engine.stage", "boot");
  report_scope::set_tag("gpu.vendor", "nvidia");
  report_scope::set_context("engine", {{"backend", "cuda"}});
  // The event brings its own gpu.vendor and engine context, which win over the scope. Only
  // engine.stage, which it lacks, is taken from there.
  Event own;
  own.tags["gpu.vendor"] = "amd";
  own.contexts["engine"] = {{"backend", "eigen"}};
  auto e = before_send(own, "/h");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->tags.at("engine.stage"), "boot");
  EXPECT_EQ(e->tags.at("gpu.vendor"), "amd");
  // Contexts are matched by name: the event's own "engine" stays in place, with its backend still
  // "eigen".
  EXPECT_EQ(e->contexts.at("engine").at("backend"), "eigen");
  EXPECT_EQ(e->environment, "stable");
  EXPECT_EQ(e->tags.at("app.channel"), "stable");

  // Changes the defaults for later events only: environment and app.channel go from "stable" to
  // "beta".
  report_scope::set_beta_channel(true);
  e = before_send(Event{}, "/h");
  EXPECT_EQ(e->environment, "beta");
  EXPECT_EQ(e->tags.at("app.channel"), "beta");

  // The channel is still beta here, yet both values set by the event itself stay.
  Event keeps;
  keeps.environment = "development";
  keeps.tags["app.channel"] = "nightly";
  e = before_send(keeps, "/h");
  EXPECT_EQ(e->environment, "development");
  EXPECT_EQ(e->tags.at("app.channel"), "nightly");
}

TEST(FileNameOf, CutsAtTheLastSeparatorOfEitherKind) {
  EXPECT_EQ(file_name_of("/a/b/c"), "c");
  EXPECT_EQ(file_name_of("C:\\x\\y.dll"), "y.dll");
  // Both separators count, whichever comes last: in "mixed/a\b" the cut falls after the backslash
  // and leaves "b".
  EXPECT_EQ(file_name_of("mixed/a\\b"), "b");
  EXPECT_EQ(file_name_of("end/"), "");
  EXPECT_EQ(file_name_of("none"), "none");
}

}  // namespace
}  // namespace tavro::platform::crash_report
