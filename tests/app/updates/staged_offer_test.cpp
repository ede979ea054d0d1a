// The update offer staged for the documented scenes: its fixed values, the computer's system and
// processor, download addresses where nothing answers, and how the App shows it.
#include "app/updates/staged_offer.h"

#include <gtest/gtest.h>

#include "app/harness/harness.h"
#include "provision/gpu.h"

using namespace tavro;
using tavro::app::harness::Harness;

// A default Machine is expected to read as linux on x64, and os 1 with arm64 set as the macOS
// pair. An os of 9 matches no known system and blanks both strings, the processor as well.
TEST(StagedOffer, FixedValuesAndTheComputersSystem) {
  struct Case {
    const char* name;
    std::optional<provision::Machine> machine;
    const char* os;
    const char* arch;
  };
  provision::Machine linux_x64;
  provision::Machine mac_arm;
  mac_arm.os = 1;
  mac_arm.arm64 = true;
  provision::Machine unknown_system;
  unknown_system.os = 9;
  const Case cases[] = {
      {"linux", linux_x64, "linux", "x64"},
      {"macos on arm", mac_arm, "macos", "arm64"},
      {"no description", std::nullopt, "", ""},
      {"unknown system", unknown_system, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto offer = app::updates::scenes::staged_offer(c.machine);
    // These stop the case at once, because the lines below dereference the engine. Both halves are
    // filled even with no machine described.
    ASSERT_TRUE(offer.engine);
    ASSERT_TRUE(offer.model);
    EXPECT_EQ(offer.engine->os, c.os);
    EXPECT_EQ(offer.engine->arch, c.arch);
  }
  const auto offer = app::updates::scenes::staged_offer(linux_x64);
  const auto& e = *offer.engine;
  EXPECT_EQ(e.id, "katago-1.17.2-eigen");
  EXPECT_EQ(e.version, "1.17.2");
  EXPECT_EQ(e.sha256, "00");
  EXPECT_EQ(e.executable, "katago");
  EXPECT_EQ(e.size, 38'000'000U);
  const auto& m = *offer.model;
  EXPECT_EQ(m.id, "kata1-b18c384nbt-s9996604416-d4316597426");
  EXPECT_EQ(m.upload_time, "2026-07-31T17:48:14Z");
  EXPECT_EQ(m.sha256, "00");
  EXPECT_EQ(m.size, 97'000'000U);
  EXPECT_EQ(m.elo, std::optional<double>(13600.0));
  EXPECT_EQ(m.elo_margin, std::optional<double>(20.0));
  // Both downloads go to the same local port, where nothing listens.
  EXPECT_EQ(e.url, "http://127.0.0.1:9/katago.zip");
  EXPECT_EQ(m.url, "http://127.0.0.1:9/model.bin.gz");
  EXPECT_FALSE(offer.faster_device);
}

TEST(StagedOffer, TheAppShowsItAtThe38thNodeOfTheMainLine) {
  struct Case {
    std::size_t moves;
    std::size_t node;  // index on the main line, the root being 0
  };
  // The root has index 0, so 37 is the 38th node. A record of 60 moves reaches it; one of 10 moves
  // ends at index 10, and its last node is shown instead.
  for (const auto& c : {Case{60, 37}, Case{10, 10}}) {
    SCOPED_TRACE(c.moves);
    tavro::app::harness::Harness h;
    h.startup.sgf = h.write_file("g.sgf", app::harness::record_of_moves(c.moves));
    auto& a = h.start();
    // Posted first so that the empty list further down proves that showing the offer clears the
    // notices.
    a.notice_board().list().post(tavro::notices::NoticeKind::Warning,
                                 tavro::notices::message("files-mode-stopped"));
    // The machine is the real one here, so the checks ask whether an engine is offered, not for
    // which system.
    a.apply(app::updates::ShowOffer{app::updates::scenes::staged_offer(provision::gpu::machine())});
    ASSERT_TRUE(a.view().updates().offer());
    EXPECT_TRUE(a.view().updates().offer()->engine);
    EXPECT_TRUE(a.view().notices().items().empty());
    EXPECT_TRUE(a.view().questions().requests().engine_status_popover);
    EXPECT_EQ(a.view().current_node(), a.view().game().main_line()[c.node]);
    // The harness clock counts milliseconds and last_check whole seconds, hence the division by
    // 1000.
    EXPECT_EQ(a.view().settings().update.last_check,
              std::optional<std::uint64_t>(static_cast<std::uint64_t>(h.clock.unix_ms / 1000)));
  }
}
