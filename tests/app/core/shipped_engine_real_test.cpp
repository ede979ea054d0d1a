// The real KataGo shipped beside the program (an installer's "bundled" folder), with the real
// network as the shipped model: the start sets the pair up and switches to it; with a network the
// engine cannot read, its test fails and the program says, once, that the shipped engine could not
// be set up, and offers the First Run prompt.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/harness/harness.h"
#include "shipped_folder.h"
#include "support/real_engine.h"

using namespace tavro;
using tavro::app::harness::Harness;

namespace {
namespace ifl = app::install_flow;

const ifl::InstallFlow& flow(Harness& h) {
  return h.app().view().engine_window().install_flow.flow;
}
bool ended(Harness& h) {
  const auto& s = flow(h).stage;
  return !ifl::running(s) && !std::holds_alternative<ifl::stage::Idle>(s);
}
}  // namespace

TEST(ShippedEngine, TheRealKataGoShippedBesideTheProgramIsSetUpWithItsNetworkOnly) {
  REQUIRE_REAL_ENGINE(engine);
  for (const bool readable : {true, false}) {
    SCOPED_TRACE(readable ? "the real network" : "a network the engine cannot read");
    Harness h;
    const std::string network =
        readable ? tavro::testing::read_all(engine->network) : std::string("this is no network\n");
    tavro::testing::Shipped shipped(
        h,
        {{"plain", "eigen",
          fmt::format("#!/bin/sh\nexec '{}' \"$@\"\n", engine->program.string())}},
        network);
    auto& a = h.start();
    ASSERT_TRUE(ifl::running(flow(h).stage));
    ASSERT_TRUE(h.frames_until(
        [&] { return readable ? ended(h) : a.view().window_open(app::core::WindowId::FirstRun); },
        std::chrono::seconds(240)));
    if (readable) {
      const auto* failed = std::get_if<ifl::stage::Failed>(&flow(h).stage);
      ASSERT_EQ(failed, nullptr) << failed->message;
      EXPECT_TRUE(std::holds_alternative<ifl::stage::Ready>(flow(h).stage));
      ASSERT_TRUE(a.view().settings().engine.model);
      EXPECT_EQ(a.view().settings().engine.model->filename(), "shipped-model.bin.gz");
      EXPECT_EQ(a.view().notices().count("wizard-bundle-failed"), 0U);
    } else {
      // The engine's own refusal of the network is what failed the test.
      ASSERT_EQ(a.view().notices().count("wizard-bundle-failed"), 1U);
      for (const auto& n : a.view().notices().items()) {
        if (n.text.message == "wizard-bundle-failed") {
          EXPECT_NE(n.arg("error").find("engine"), std::string::npos) << n.arg("error");
        }
      }
      EXPECT_FALSE(a.view().settings().engine.model);
    }
  }
}
