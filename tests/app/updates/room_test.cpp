// The updates room without an App: the catalogues' refreshes (a failed one keeps the list on
// offer, with why), the addresses they are fetched from, and the update check held for the first
// frame, with the room's needs made here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/updates/updates.h"
#include "provision/signature.h"
#include "services/update_check.h"

using namespace tavro;
namespace cs = app::updates::catalogue_state;
using app::updates::CatalogueKind;
using app::updates::Updates;

namespace {

struct Sent {
  std::string url;
  CatalogueKind kind;
};

// What the Core would hand the room, with the catalogue requests kept instead of sent.
struct Fixture {
  std::pair<runtime::UiEventSender, runtime::Receiver<runtime::UiEvent>> channel =
      runtime::ui_channel([] {});
  notices::Notices notices;
  // A file server of its own: a build that names none asks no host (a case below).
  settings::Settings settings = [] {
    settings::Settings s;
    s.engine.catalogue_url = "https://files.example";
    return s;
  }();
  std::filesystem::path data_root = "/nonexistent/data";
  std::string model_url = "https://files.example/models.json";
  std::optional<std::string> engine_override;
  std::function<app::updates::UpdateCheckHandle(app::updates::UpdateCheckStart)> start_check;
  std::function<void(std::function<void()>)> after_first_frame;
  std::function<provision::Machine()> detect;
  std::optional<std::filesystem::path> ca_file;
  std::vector<std::string> arguments;
  bool network = true;
  std::vector<Sent> sent;

  app::updates::Needs needs() {
    return app::updates::Needs{
        .sender = channel.first,
        .runtime = nullptr,
        .notices = notices,
        .settings = settings,
        .unix_ms = [] { return std::int64_t{1'700'000'000'000}; },
        .data_root = data_root,
        .model_catalogue_url = model_url,
        .engine_catalogue_override = engine_override,
        .start_update_check = start_check,
        .after_first_frame = after_first_frame,
        .detect_machine = detect,
        .download_ca_file = ca_file,
        .arguments = arguments,
        .network = network,
        .send_catalogue =
            [this](std::string url, CatalogueKind kind) {
              sent.push_back({std::move(url), kind});
            },
    };
  }
};

provision::EngineAsset build(const char* id) {
  provision::EngineAsset b;
  b.id = id;
  b.version = "1.16.0";
  return b;
}

std::vector<std::string> ids(const Updates& room) {
  std::vector<std::string> out;
  if (const auto* loaded =
          std::get_if<cs::Loaded<provision::EngineAsset>>(&room.catalogue().engines.state))
    for (const auto& b : loaded->rows) out.push_back(b.id);
  return out;
}

}  // namespace

TEST(UpdatesRoom, AFailedEngineCatalogueRefreshKeepsTheListOnOfferWithWhy) {
  struct Case {
    const char* name;
    bool list_at_hand;
    const char* error;          // the answer's error
    bool expect_sent;           // a request went out
    bool expect_kept;           // the list at hand stays on offer
    const char* expect_note;    // the refresh's note of why; nullptr: none
    const char* expect_failed;  // the slot's failure; nullptr: not failed
  };
  const Case cases[] = {
      {"a list at hand, the refresh fails", true, "timed out", true, true, "timed out", nullptr},
      {"nothing at hand, the fetch fails", false, "timed out", true, false, nullptr, "timed out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    Updates room;
    if (c.list_at_hand)
      set_engine_catalog(room.catalogue_mut(),
                         cs::Loaded<provision::EngineAsset>{{build("k-a"), build("k-b")}});
    room.fetch_engine_catalogue(f.needs());
    ASSERT_EQ(f.sent.size(), c.expect_sent ? 1U : 0U);
    if (c.expect_sent) {
      EXPECT_EQ(f.sent[0].kind, CatalogueKind::Engines);
      EXPECT_TRUE(std::holds_alternative<cs::Checking>(room.catalogue().engines.state));
      // The builds on offer stay on show while the refresh runs.
      EXPECT_EQ(room.refresh().kept_engines.has_value(), c.list_at_hand);
      room.handle_engine_catalogue(std::unexpected(std::string(c.error)));
    }
    EXPECT_FALSE(room.refresh().kept_engines);
    const std::vector<std::string> kept =
        c.expect_kept ? std::vector<std::string>{"k-a", "k-b"} : std::vector<std::string>{};
    EXPECT_EQ(ids(room), kept);
    EXPECT_EQ(room.refresh().engine_failure,
              c.expect_note ? std::optional<std::string>(c.expect_note) : std::nullopt);
    const auto* failed = std::get_if<cs::Failed>(&room.catalogue().engines.state);
    ASSERT_EQ(failed != nullptr, c.expect_failed != nullptr);
    if (failed) {
      EXPECT_EQ(failed->error, c.expect_failed);
    }
  }
}

TEST(UpdatesRoom, WithoutANetworkClientNothingIsSentAndTheFailureWaitsBehindTheCheck) {
  Fixture f;
  f.network = false;
  Updates room;
  room.fetch_engine_catalogue(f.needs());
  room.fetch_model_catalogue(f.needs());
  EXPECT_TRUE(f.sent.empty());
  auto held_failure = [](const auto& held) -> std::string {
    if (!held) return "nothing held";
    const auto* failed = std::get_if<cs::Failed>(&*held);
    return failed ? failed->error : "not a failure";
  };
  EXPECT_EQ(held_failure(room.catalogue().engines.held), "no network client");
  EXPECT_EQ(held_failure(room.catalogue().models.held), "no network client");
  EXPECT_TRUE(std::holds_alternative<cs::Checking>(room.catalogue().engines.state));
}

TEST(UpdatesRoom, TheCataloguesAreFetchedFromTheChannelsOrTheFixedAddress) {
  Fixture f;
  f.settings.engine.catalogue_url = "https://files.example";
  f.settings.engine.channel = settings::Channel::Beta;
  Updates room;
  room.fetch_engine_catalogue(f.needs());
  room.fetch_model_catalogue(f.needs());
  room.fetch_model_catalogue(f.needs());  // still checking: nothing more is sent
  ASSERT_EQ(f.sent.size(), 2U);
  EXPECT_EQ(f.sent[0].url, services::updates::engine_catalogue_url("https://files.example", true));
  EXPECT_EQ(f.sent[0].url, Updates::engine_catalogue_address(f.settings, f.engine_override));
  EXPECT_EQ(f.sent[1].kind, CatalogueKind::Models);
  EXPECT_EQ(f.sent[1].url, f.model_url);

  // The scenes' fixed catalogue takes the channel's place.
  f.engine_override = "http://127.0.0.1:9/engines.json";
  room.handle_engine_catalogue(std::unexpected(std::string("refused")));
  room.fetch_engine_catalogue(f.needs());
  ASSERT_EQ(f.sent.size(), 3U);
  EXPECT_EQ(f.sent[2].url, "http://127.0.0.1:9/engines.json");
}

// A build whose file server and signing key are both the built-in development ones has no
// catalogue anywhere: it asks no host, neither for the catalogues nor for updates, and the slots
// say so at once (no spinner that never ends). Any other file server, or the scenes' fixed
// catalogue, is asked.
TEST(UpdatesRoom, ABuildWithoutAFileServerAsksNoHost) {
  if (!provision::manifest::release_key_is_development())
    GTEST_SKIP() << "this build signs with a real key";
  struct Case {
    const char* name;
    std::string server;
    std::optional<std::string> fixed;
    bool served;
  };
  const Case cases[] = {
      {"the built-in file server", std::string(settings::DEFAULT_CATALOGUE_URL), std::nullopt,
       false},
      {"a file server of the user's", "https://files.example", std::nullopt, true},
      {"the built-in server with a fixed catalogue", std::string(settings::DEFAULT_CATALOGUE_URL),
       "http://127.0.0.1:9/engines.json", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.settings.engine.catalogue_url = c.server;
    f.engine_override = c.fixed;
    int checks = 0;
    f.start_check = [&](app::updates::UpdateCheckStart) {
      ++checks;
      return std::make_shared<app::updates::UpdateCheckStop>([] {});
    };
    EXPECT_EQ(Updates::catalogue_served(f.settings, f.engine_override), c.served);
    Updates room;
    room.start_checks(0, f.needs());
    room.fetch_engine_catalogue(f.needs());
    room.fetch_model_catalogue(f.needs());
    EXPECT_EQ(f.sent.size(), c.served ? 2U : 0U);
    EXPECT_EQ(checks, c.served ? 1 : 0);
    EXPECT_EQ(std::holds_alternative<cs::Failed>(room.catalogue().engines.state), !c.served);
    EXPECT_EQ(std::holds_alternative<cs::Failed>(room.catalogue().models.state), !c.served);
    EXPECT_FALSE(room.catalogue().engines.held);
    EXPECT_FALSE(room.refresh().engine_failure);
  }
}

TEST(UpdatesRoom, ACheckHeldForTheFirstFrameStartsOnlyWhileTheRoomLives) {
  for (const bool room_gone : {false, true}) {
    SCOPED_TRACE(room_gone ? "room gone before the first frame" : "room alive");
    Fixture f;
    f.settings.update.check = false;
    std::vector<std::function<void()>> held;
    f.after_first_frame = [&](std::function<void()> work) { held.push_back(std::move(work)); };
    int launches = 0;
    std::shared_ptr<services::updates::UpdateCells> cells;
    f.start_check = [&](app::updates::UpdateCheckStart start) {
      ++launches;
      cells = start.cells;
      return std::make_shared<app::updates::UpdateCheckStop>([] {});
    };
    auto room = std::make_unique<Updates>();
    room->start_checks(30, f.needs());
    EXPECT_EQ(launches, 0) << "nothing starts before the first frame";
    EXPECT_FALSE(room->cells()->auto_check.load());
    ASSERT_EQ(held.size(), 1U);
    const auto room_cells = room->cells();
    if (room_gone) room.reset();
    held[0]();
    EXPECT_EQ(launches, room_gone ? 0 : 1);
    if (!room_gone) {
      EXPECT_EQ(cells, room_cells);
    }
  }
}
