// The engine shipped beside the program (an installer's "bundled" folder): at a start without an
// engine it is set up from the folder with nothing downloaded; a shipped build that fails its test
// gives way to the next one without a notice, and when the last one fails the program says so once
// and offers the First Run prompt. Canceling the shipped set-up offers the prompt too. The shipped
// builds stand in for KataGo with small scripts around the stand-in engine (one that fails at
// start, one that works); shipped_engine_real_test.cpp ships the real KataGo.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/harness/harness.h"
#include "shipped_folder.h"

using namespace tavro;
using tavro::app::harness::Harness;

namespace {

namespace fs = std::filesystem;
namespace ifl = app::install_flow;
using tavro::testing::Shipped;

std::string works() { return fmt::format("#!/bin/sh\nexec '{}' \"$@\"\n", FAKE_KATAGO_PATH); }
std::string fails_at_start() { return "#!/bin/sh\necho 'this build cannot start' >&2\nexit 3\n"; }
// The stand-in, slow to answer its first request, so that the set-up is still testing it.
std::string slow(const fs::path& scenario) {
  std::ofstream(scenario) << "startup_delay_ms 3000\n";
  return fmt::format("#!/bin/sh\nexec '{}' \"$@\" --scenario '{}'\n", FAKE_KATAGO_PATH,
                     scenario.string());
}

const ifl::InstallFlow& flow(Harness& h) {
  return h.app().view().engine_window().install_flow.flow;
}

struct Report {
  std::string stage;
  std::optional<std::string> asset;
  std::optional<std::string> tag;
  bool bundle = false;
};

}  // namespace

// The shipped builds in rank order: each case says which pass their test, and what the user sees.
TEST(ShippedEngine, TheShippedBuildsAreTriedInTurnAndTheLastFailureIsSaidOnce) {
  struct Case {
    const char* name;
    bool first_works;
    bool second_works;
  } cases[] = {
      {"the best build works", true, true},
      {"the best build fails, the next works", false, true},
      {"every build fails", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    Shipped shipped(h,
                    {{"avx2", "eigenavx2", c.first_works ? works() : fails_at_start()},
                     {"plain", "eigen", c.second_works ? works() : fails_at_start()}},
                    "a model");
    std::vector<Report> reports;
    h.services.engine_failure = [&](app::analysis::EngineFailure f) {
      reports.push_back({std::string(f.stage), f.asset, f.katago_tag,
                         f.source == app::analysis::FailureSource::Bundle});
    };
    auto& a = h.start();
    // The start set up the shipped engine rather than offering a download.
    EXPECT_FALSE(a.view().window_open(app::core::WindowId::FirstRun));
    ASSERT_TRUE(ifl::running(flow(h).stage));
    EXPECT_EQ(flow(h).origin, ifl::Origin::Bundle);
    ASSERT_TRUE(flow(h).plan.engine);
    EXPECT_EQ(flow(h).plan.engine->id, "avx2");
    EXPECT_EQ(a.view().settings().update.bundle_tried,
              std::optional<std::string>("v1.16.4-tavro.1"));

    const bool any_works = c.first_works || c.second_works;
    // Ready, or given up: the First Run prompt opens once the last build failed.
    ASSERT_TRUE(h.frames_until(
        [&] {
          return any_works ? std::holds_alternative<ifl::stage::Ready>(flow(h).stage)
                           : a.view().window_open(app::core::WindowId::FirstRun);
        },
        std::chrono::seconds(60)))
        << "stage " << flow(h).stage.index();
    EXPECT_EQ(a.view().notices().count("wizard-bundle-failed"), any_works ? 0U : 1U);
    const std::size_t failures =
        (c.first_works ? 0 : 1) + (c.first_works || c.second_works ? 0 : 1);
    ASSERT_EQ(reports.size(), failures);
    for (std::size_t i = 0; i < reports.size(); ++i) {
      EXPECT_EQ(reports[i].stage, "smoke-test");
      EXPECT_EQ(reports[i].asset, std::optional<std::string>(i == 0 ? "avx2" : "plain"));
      EXPECT_EQ(reports[i].tag, std::optional<std::string>("v1.16.4-tavro.1"));
      EXPECT_TRUE(reports[i].bundle);
    }
    EXPECT_FALSE(a.view().engine().bundle_attempt.has_value());
    if (any_works) {
      // The working build and the shipped model are the ones the settings now name.
      const auto& engine = a.view().settings().engine;
      ASSERT_TRUE(engine.executable);
      EXPECT_NE(engine.executable->string().find(c.first_works ? "avx2" : "plain"),
                std::string::npos)
          << *engine.executable;
      ASSERT_TRUE(engine.model);
      EXPECT_EQ(engine.model->filename(), "shipped-model.bin.gz");
    } else {
      // The failed stage is put away for the prompt, whose download is the way on.
      EXPECT_TRUE(std::holds_alternative<ifl::stage::Idle>(flow(h).stage));
      // The notice names why the last build failed, in the set-up's words.
      for (const auto& n : a.view().notices().items())
        if (n.text.message == "wizard-bundle-failed") {
          EXPECT_EQ(n.kind, notices::NoticeKind::Warning);
          EXPECT_FALSE(n.arg("error").empty());
          EXPECT_EQ(n.text.render(),
                    "The engine that came with Tavro.AI could not be set up: " + n.arg("error"));
        }
    }
  }
}

// A shipped engine already acted on is left alone at the next start: the prompt offers a download.
TEST(ShippedEngine, ABundleTriedBeforeIsLeftAlone) {
  Harness h;
  Shipped shipped(h, {{"plain", "eigen", works()}}, "a model");
  h.startup.settings.update.bundle_tried = "v1.16.4-tavro.1";
  auto& a = h.start();
  EXPECT_TRUE(std::holds_alternative<ifl::stage::Idle>(flow(h).stage));
  EXPECT_TRUE(a.view().window_open(app::core::WindowId::FirstRun));
}

// Cancel in the install overlay gives the shipped engine up without the failure's notice, and the
// First Run prompt offers a download instead.
TEST(ShippedEngine, CancelingTheShippedSetUpOffersTheFirstRunPrompt) {
  Harness h;
  Shipped shipped(h, {{"plain", "eigen", slow(h.data_dir / "slow.scenario")}}, "a model");
  auto& a = h.start();
  ASSERT_TRUE(
      h.frames_until([&] { return std::holds_alternative<ifl::stage::Testing>(flow(h).stage); },
                     std::chrono::seconds(60)));
  EXPECT_FALSE(a.view().window_open(app::core::WindowId::FirstRun));
  a.apply(app::engine_window::RunInstallAction{
      app::engine_window::InstallAction{app::engine_window::install_action::Cancel{}}});
  h.frame();
  EXPECT_TRUE(std::holds_alternative<ifl::stage::Canceled>(flow(h).stage));
  EXPECT_TRUE(a.view().window_open(app::core::WindowId::FirstRun));
  EXPECT_EQ(a.view().notices().count("wizard-bundle-failed"), 0U);
  EXPECT_FALSE(a.view().engine().bundle_attempt.has_value());
}
