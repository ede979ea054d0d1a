// Building and restoring the App over a temporary data folder.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "app/core/core.h"
#include "app/documents/record_read_ahead.h"
#include "app/harness/harness.h"
#include "app/questions/questions.h"
#include "app/updates/catalogue.h"
#include "provision/signature.h"
#include "runtime/blocking_jobs.h"

namespace fs = std::filesystem;
using namespace tavro;
using tavro::app::harness::Harness;

namespace {
enum class Installed { EngineAndModel, Nothing, SettlingBundle };
}

TEST(AppConstruction, ModeAndInstalledStateChooseTheEngineFlow) {
  struct Case {
    bool screenshots;
    Installed installed;
    bool engine;
    bool no_engine_notice;
    app::core::EngineFlow flow;
  } cases[] = {
      {false, Installed::EngineAndModel, true, false, app::core::EngineFlow::Analysis},
      // One message at a time: the First Run prompt (or the indicator), no notice besides.
      {false, Installed::Nothing, false, false, app::core::EngineFlow::EngineSetup},
      {false, Installed::SettlingBundle, false, false, app::core::EngineFlow::CatalogueFetch},
      {true, Installed::EngineAndModel, false, false, app::core::EngineFlow::CatalogueFetch},
      {true, Installed::Nothing, false, false, app::core::EngineFlow::CatalogueFetch},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "screenshots " << c.screenshots << " installed " << int(c.installed));
    tavro::app::harness::Harness h;
    h.services.first_run_at_start = true;
    if (c.installed == Installed::EngineAndModel) h.install_engine();
    if (c.installed == Installed::SettlingBundle) {
      h.write_file("app/bundled/bundle.json", "{}");
      h.services.program_path = h.data_dir / "app" / "tavro";
      h.services.resolve_bundle = [](const fs::path&, bool no_program, bool) { return no_program; };
    }
    if (c.screenshots) h.startup.screenshots = h.data_dir / "shots";
    h.startup.settings.ui.experience.reset();  // a first launch
    auto& a = h.start();
    EXPECT_EQ(a.view().engine().has_engine, c.engine);
    EXPECT_EQ(h.launches, c.engine ? 1U : 0U);
    EXPECT_EQ(a.view().notices().count("wizard-no-engine-available"), c.no_engine_notice ? 1U : 0U);
    EXPECT_EQ(a.view().engine().flow, c.flow);
    // Without an engine the First Run prompt offers one, and fetches the catalogues for it (the
    // engine catalogue and the models).
    const bool first_run = c.flow == app::core::EngineFlow::EngineSetup;
    EXPECT_EQ(a.view().window_open(app::core::WindowId::FirstRun), first_run);
    EXPECT_FALSE(a.view().questions().flags().engine_setup);
    EXPECT_EQ(a.view().files().questions.welcome().screen.has_value(), !c.screenshots);
    auto urls = h.http->urls();
    EXPECT_EQ(urls.size(), first_run ? 2U : 1U);
    if (c.screenshots) {
      for (const auto& u : urls) EXPECT_EQ(u.rfind("http://127.0.0.1:9/", 0), 0U) << u;
      for (const auto& b : a.view().places().server_bases) EXPECT_EQ(b, "http://127.0.0.1:9");
      EXPECT_EQ(a.view().places().manifest_url, "http://127.0.0.1:9/manifest.json");
      EXPECT_TRUE(h.update_delays.empty());
    }
  }
}

// A build whose file server and key are the built-in development ones has no catalogue: its
// start asks no host (neither for catalogues nor for updates), and the First Run prompt opens
// with the catalogues known to be absent rather than being fetched.
TEST(AppConstruction, ABuildWithoutAFileServerAsksNoHostAtStart) {
  if (!provision::manifest::release_key_is_development())
    GTEST_SKIP() << "this build signs with a real key";
  tavro::app::harness::Harness h;
  h.startup.settings.engine.catalogue_url = std::string(settings::DEFAULT_CATALOGUE_URL);
  h.services.first_run_at_start = true;
  auto& a = h.start();
  h.frame();
  EXPECT_TRUE(h.http->urls().empty());
  EXPECT_TRUE(h.update_delays.empty());
  EXPECT_TRUE(a.view().window_open(app::core::WindowId::FirstRun));
  EXPECT_TRUE(
      std::holds_alternative<app::updates::catalogue_state::Failed>(a.catalogue().engines.state));
  a.run_command(app::actions::EngineSetup{0});
  h.frame();
  EXPECT_TRUE(h.http->urls().empty());
}

// Opening the Engine & Model window or First Run asks for fresh catalogues, except while the
// documented scenes are drawn: there the sample lists stay and nothing is fetched.
TEST(AppConstruction, OpeningTheEngineWindowsFetchesOnlyOutsideTheScenes) {
  for (const bool screenshots : {false, true}) {
    SCOPED_TRACE(screenshots ? "scenes" : "normal");
    tavro::app::harness::Harness h;
    h.install_engine();
    if (screenshots) h.startup.screenshots = h.data_dir / "shots";
    auto& a = h.start();
    const auto at_start = h.http->urls().size();
    provision::EngineAsset sample;
    sample.id = "sample";
    const app::updates::CatalogueState<provision::EngineAsset> samples =
        app::updates::catalogue_state::Loaded<provision::EngineAsset>{{sample}};
    auto set_samples = [&] {
      a.catalogue().engines.state = samples;
      a.catalogue().engines.held.reset();
    };
    set_samples();
    a.run_command(app::actions::EngineSetup{0});
    EXPECT_EQ(a.catalogue().engines.state == samples, screenshots);
    a.perform(keymap::Action::ShowEngineSetup);  // closes it
    a.perform(keymap::Action::ShowEngineSetup);  // opens it again
    set_samples();
    a.catalogue().models.state = app::updates::catalogue_state::Empty{};
    a.apply(app::engine_window::OpenFirstRun{});
    EXPECT_EQ(a.catalogue().engines.state == samples, true);  // a list at hand is not fetched
    EXPECT_EQ(
        std::holds_alternative<app::updates::catalogue_state::Empty>(a.catalogue().models.state),
        screenshots);
    const auto fetched = h.http->urls().size() - at_start;
    EXPECT_EQ(fetched == 0, screenshots) << fetched;
  }
}

TEST(AppConstruction, ConsentBoxesStartUntickedWhileUnanswered) {
  struct Case {
    std::optional<bool> crash, stats;
    bool crash_box, stats_box;
  } cases[] = {{std::nullopt, std::nullopt, false, false},
               {true, std::nullopt, true, false},
               {false, true, false, true}};
  for (const auto& c : cases) {
    tavro::app::harness::Harness h;
    h.startup.settings.ui.experience.reset();
    h.startup.settings.privacy.crash_reports = c.crash;
    h.startup.settings.privacy.statistics = c.stats;
    auto& a = h.start();
    ASSERT_TRUE(a.view().files().questions.welcome().screen);
    EXPECT_EQ(a.view().files().questions.welcome().screen->crash_reports, c.crash_box);
    EXPECT_EQ(a.view().files().questions.welcome().screen->statistics, c.stats_box);
  }
}

TEST(AppConstruction, ASlowKeyringNeverHoldsUpTheStart) {
  struct Blocking final : settings::SecretStore {
    std::shared_future<void> gate;
    std::expected<void, std::string> store(std::string_view, std::string_view,
                                           std::string_view) override {
      return {};
    }
    std::expected<std::optional<std::string>, std::string> lookup(std::string_view,
                                                                  std::string_view) override {
      gate.wait();
      return std::unexpected(std::string("locked"));
    }
    std::expected<void, std::string> remove(std::string_view, std::string_view) override {
      return {};
    }
    bool persistent() const override { return true; }
  };
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  tavro::app::harness::Harness h;
  h.services.keyring = [gate] {
    auto k = std::make_unique<Blocking>();
    k->gate = gate;
    return k;
  };
  auto t0 = std::chrono::steady_clock::now();
  h.start();
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
  release.set_value();
  h.stop();
}

// The catalogues the start asks for are sent once the first frame is on the screen, each once;
// without the window's hook they go at once, and what the start shows is the same either way.
TEST(AppConstruction, TheStartsCatalogueRequestsWaitForTheFirstFrame) {
  using Held = std::vector<std::function<void()>>;
  struct Case {
    const char* name;
    Installed installed;
    std::size_t requests;  // the engine catalogue, and the models' for the First Run prompt
  } cases[] = {
      {"engine and model", Installed::EngineAndModel, 1},
      {"nothing: the First Run prompt", Installed::Nothing, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto build = [&](Harness& h) -> app::core::Inside& {
      h.services.first_run_at_start = true;
      if (c.installed == Installed::EngineAndModel) h.install_engine();
      return h.start();
    };
    tavro::app::harness::Harness at_once;
    auto& a = build(at_once);
    const auto urls = at_once.http->urls();
    ASSERT_EQ(urls.size(), c.requests);

    tavro::app::harness::Harness h;
    auto held = std::make_shared<Held>();
    h.services.after_first_frame = [held](std::function<void()> work) {
      held->push_back(std::move(work));
    };
    auto& b = build(h);
    EXPECT_TRUE(h.http->urls().empty());
    EXPECT_FALSE(held->empty());
    // The lists read as being checked from the start, as when the requests go at once.
    EXPECT_EQ(b.catalogue().engines.state.index(), a.catalogue().engines.state.index());
    EXPECT_EQ(b.catalogue().models.state.index(), a.catalogue().models.state.index());
    EXPECT_TRUE(std::holds_alternative<app::updates::catalogue_state::Checking>(
        b.catalogue().engines.state));
    EXPECT_EQ(b.view().engine().flow, a.view().engine().flow);
    h.frame();
    EXPECT_TRUE(h.http->urls().empty());
    for (auto& work : std::exchange(*held, {})) work();
    EXPECT_EQ(h.http->urls(), urls);
    // Their answers arrive as those of requests sent at once do.
    at_once.frame();
    h.frame();
    EXPECT_EQ(b.catalogue().engines.state.index(), a.catalogue().engines.state.index());
    // A request after the start goes at once (Try again).
    b.apply(app::updates::FetchCatalogues{true, false});
    EXPECT_EQ(h.http->urls().size(), c.requests + 1);
    EXPECT_TRUE(held->empty());
  }
}

// The update check and the metered-network probe the start asks for go once the first frame is
// on the screen: until then the check is not started and the probe reads as pending, as when they
// go at once; an App gone before that frame starts no check.
TEST(AppConstruction, TheStartsUpdateCheckAndNetworkProbeWaitForTheFirstFrame) {
  using Held = std::vector<std::function<void()>>;
  const auto hold = [](Harness& h) {
    auto held = std::make_shared<Held>();
    h.services.after_first_frame = [held](std::function<void()> work) {
      held->push_back(std::move(work));
    };
    h.services.first_run_at_start = true;  // nothing installed: the First Run prompt probes
    return held;
  };
  tavro::app::harness::Harness at_once;
  at_once.services.first_run_at_start = true;
  at_once.start();
  ASSERT_EQ(at_once.update_delays.size(), 1U);
  ASSERT_TRUE(at_once.app().view().engine_window().install_flow.flow.probe_pending);

  tavro::app::harness::Harness h;
  auto held = hold(h);
  auto& a = h.start();
  EXPECT_TRUE(h.update_delays.empty());
  EXPECT_TRUE(a.view().engine_window().install_flow.flow.probe_pending);
  // No probe runs while the work is held: its answer never comes.
  for (int i = 0; i < 5; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    h.frame();
  }
  EXPECT_TRUE(a.view().engine_window().install_flow.flow.probe_pending);
  EXPECT_TRUE(h.update_delays.empty());
  for (auto& work : std::exchange(*held, {})) work();
  EXPECT_EQ(h.update_delays, at_once.update_delays);
  EXPECT_TRUE(
      h.frames_until([&] { return !a.view().engine_window().install_flow.flow.probe_pending; },
                     std::chrono::seconds(30)))
      << "the probe answers once it has run";

  // Gone before its first frame: the held check does not start.
  tavro::app::harness::Harness gone;
  auto kept = hold(gone);
  gone.start();
  gone.stop();
  for (auto& work : std::exchange(*kept, {})) work();
  EXPECT_TRUE(gone.update_delays.empty());
}

// A request held for the first frame copies what it needs: the App may be gone when it runs.
// (While the scenes are drawn it is the only work held: the keyring is not probed.)
TEST(AppConstruction, AHeldCatalogueRequestOutlivesTheApp) {
  tavro::app::harness::Harness h;
  h.startup.screenshots = h.data_dir / "shots";
  std::vector<std::function<void()>> held;
  h.services.after_first_frame = [&held](std::function<void()> work) {
    held.push_back(std::move(work));
  };
  h.start();
  ASSERT_EQ(held.size(), 1U);
  EXPECT_TRUE(h.http->urls().empty());
  h.stop();
  for (auto& work : held) work();
  EXPECT_EQ(h.http->urls().size(), 1U);
}

TEST(AppRestore, RecentFilesUpdateDelayWarningsAndPreset) {
  tavro::app::harness::Harness h;
  h.install_engine();
  auto record = h.write_file("games/a.sgf", "(;SZ[9];B[aa];W[bb];B[cc])");
  h.startup.sgf = record;
  for (int i = 0; i < 10; ++i)
    h.startup.settings.ui.recent_files.push_back("/old/" + std::to_string(i) + ".sgf");
  h.startup.settings.ui.recent_files.insert(h.startup.settings.ui.recent_files.begin() + 3, record);
  h.startup.settings.update.last_check =
      static_cast<std::uint64_t>(h.clock.unix_ms / 1000 - 23 * 3600);
  h.startup.settings.keys.preset = "no-such-preset";
  h.startup.warnings = {settings::warning::NoDirectory{},
                        settings::warning::UrlRefused{"coach.url", "ftp://x", "scheme"},
                        settings::warning::NoDirectory{}};
  auto& a = h.start();
  const auto& recent = a.view().settings().ui.recent_files;
  ASSERT_EQ(recent.size(), 10U);
  EXPECT_EQ(recent.front(), record);
  EXPECT_EQ(std::count(recent.begin(), recent.end(), record), 1);
  EXPECT_EQ(h.update_delays, std::vector<std::uint64_t>{3600});
  // The settings' warnings are named as the settings' problems; the record had none of its own.
  EXPECT_EQ(a.view().notices().count("files-settings-problems"), 1U);
  EXPECT_EQ(a.view().notices().count("files-read-with-warnings"), 0U);
  EXPECT_EQ(a.view().keymap().preset, keymap::KeymapPreset::Katrain);
  // The first request reached the engine.
  EXPECT_FALSE(h.queries().empty());
}

TEST(AppRestore, UpdateDelayCases) {
  struct Case {
    bool engine;
    std::optional<std::int64_t> ago;
    std::uint64_t delay;
  } cases[] = {
      {true, 25 * 3600, 0}, {true, std::nullopt, 0}, {true, -3600, 0}, {false, 3600, 86'400}};
  for (const auto& c : cases) {
    tavro::app::harness::Harness h;
    if (c.engine) h.install_engine();
    if (c.ago)
      h.startup.settings.update.last_check =
          static_cast<std::uint64_t>(h.clock.unix_ms / 1000 - *c.ago);
    h.start();
    EXPECT_EQ(h.update_delays, std::vector<std::uint64_t>{c.delay});
  }
}

TEST(AppRestore, MoveNumberOfTheCommandLine) {
  struct Case {
    std::optional<std::uint32_t> move;
    std::uint32_t shown;
  } cases[] = {{std::nullopt, 3}, {2, 2}, {0, 0}, {99, 3}};
  for (const auto& c : cases) {
    tavro::app::harness::Harness h;
    h.startup.sgf = h.write_file("m.sgf", "(;SZ[9];B[aa];W[bb];B[cc])");
    h.startup.move = c.move;
    auto& a = h.start();
    EXPECT_EQ(a.view().game().node(a.view().current_node()).move_number, c.shown)
        << (c.move ? *c.move : 1000);
  }
}

// The record named at start is read by the load job while the first frames show the window: the
// empty game shown meanwhile asks the engine for nothing, and the record follows at the move asked
// for, its analysis asked once it is in; one that cannot be read leaves the empty game, which is
// analysed then.
TEST(AppRestore, TheCommandLineRecordFollowsTheFirstFrames) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> move;
    bool opens;
  } cases[] = {{"(;SZ[9];B[aa];W[bb];B[cc])", 2, true},
               {"(;SZ[9];B[aa];W[bb];B[cc])", std::nullopt, true},
               {"this is not a record", 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    tavro::app::harness::Harness h;
    h.install_engine();
    h.wait_for_startup_record = false;
    const auto record = h.write_file("games/a.sgf", c.text);
    h.startup.sgf = record;
    h.startup.move = c.move;
    auto& a = h.start();
    EXPECT_TRUE(a.documents().command_line_record_pending());
    EXPECT_FALSE(a.view().document().path);
    EXPECT_EQ(a.view().game().node_count(), 1U);
    EXPECT_TRUE(h.queries().empty());
    ASSERT_TRUE(h.settle_startup_record());
    ASSERT_FALSE(h.queries().empty());
    const std::string size = c.opens ? "\"boardXSize\":9" : "\"boardXSize\":19";
    for (const auto& q : h.queries()) EXPECT_NE(q.find(size), std::string::npos) << q;
    if (c.opens) {
      EXPECT_EQ(a.view().document().path, record);
      EXPECT_EQ(a.view().game().node(a.view().current_node()).move_number, c.move.value_or(3));
      EXPECT_EQ(a.view().settings().ui.recent_files.front(), record);
      EXPECT_EQ(a.view().notices().count("files-load-failed"), 0U);
    } else {
      EXPECT_FALSE(a.view().document().path);
      EXPECT_EQ(a.view().notices().count("files-load-failed"), 1U);
      EXPECT_TRUE(a.view().settings().ui.recent_files.empty());
    }
  }
}

// Work below the window (a large record's memory freed) runs on a thread of its own at the
// niceness asked for, counted among the detached jobs while it runs; what it holds is let go there
// too, not on the thread that handed it over.
TEST(AppRestore, WorkBelowTheWindowRunsOnAThreadOfItsOwnAtItsNiceness) {
  struct Seen {
    std::thread::id thread;
    int niceness = 0;
    std::size_t detached = 0;
  };
  struct Held {
    explicit Held(std::promise<std::thread::id>& f) : freed(f) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { freed.set_value(std::this_thread::get_id()); }
    std::promise<std::thread::id>& freed;
  };
  for (const int niceness : {10, app::documents::FREEING_NICENESS}) {
    SCOPED_TRACE(niceness);
    std::promise<Seen> seen;
    std::promise<std::thread::id> freed;
    auto held = std::make_shared<Held>(freed);
    ASSERT_TRUE(
        app::documents::run_below_window(niceness, [&seen, held = std::move(held)]() mutable {
          errno = 0;
          const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
          seen.set_value(Seen{std::this_thread::get_id(), nice, runtime::detached_jobs_running()});
          held.reset();
        }));
    auto s = seen.get_future();
    auto f = freed.get_future();
    ASSERT_EQ(s.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    ASSERT_EQ(f.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const Seen got = s.get();
    EXPECT_NE(got.thread, std::this_thread::get_id());
    EXPECT_EQ(got.niceness, niceness);
    EXPECT_GE(got.detached, 1U);
    EXPECT_EQ(f.get(), got.thread);
  }
  for (int i = 0; i < 1000 && runtime::detached_jobs_running() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(runtime::detached_jobs_running(), 0U);
}

// What the user does before the record named at start is read wins: a record opened meanwhile is
// the one shown, and an edit of the empty game is not thrown away (the record waits behind the
// Replace question, and still opens at the move asked for).
TEST(AppRestore, TheCommandLineRecordGivesWayToWhatTheUserDidMeanwhile) {
  {
    tavro::app::harness::Harness h;
    h.wait_for_startup_record = false;
    h.startup.sgf = h.write_file("first.sgf", "(;SZ[9];B[aa];W[bb];B[cc])");
    auto& a = h.start();
    const auto other = h.write_file("other.sgf", "(;SZ[13];B[aa])");
    a.open_path(other);
    ASSERT_TRUE(h.frames_until([&] {
      return !a.documents().command_line_record_pending() && a.view().document().path == other;
    }));
    h.frame();
    EXPECT_EQ(a.view().document().path, other);
    EXPECT_EQ(a.view().game().width(), 13);
    EXPECT_FALSE(a.view().files().pending_open);
  }
  {
    tavro::app::harness::Harness h;
    h.wait_for_startup_record = false;
    const auto record = h.write_file("first.sgf", "(;SZ[9];B[aa];W[bb];B[cc])");
    h.startup.sgf = record;
    h.startup.move = 1;
    auto& a = h.start();
    a.set_comment_draft("typed before the record came");
    a.commit_pending_edits();
    ASSERT_TRUE(h.settle_startup_record());
    ASSERT_TRUE(a.view().files().pending_open);
    EXPECT_TRUE(a.view().document().modified);
    a.apply(app::documents::AnswerReplace{app::forms::ReplaceAnswer::Replace});
    EXPECT_EQ(a.view().document().path, record);
    EXPECT_EQ(a.view().game().node(a.view().current_node()).move_number, 1U);
  }
}

TEST(AppRestore, UnreadableInputsGiveNoticesNotFailures) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("broken.sgf", "this is not a record");
  auto& a = h.start();
  EXPECT_EQ(a.view().notices().count("files-load-failed"), 1U);
  EXPECT_TRUE(a.view().settings().ui.recent_files.empty());
  EXPECT_EQ(a.view().game().node_count(), 1U);

  // A record whose path is not valid UTF-8 opens but stays out of the recent files.
  tavro::app::harness::Harness bad;
  bad.startup.sgf = bad.write_file(std::string("g\xff.sgf"), "(;SZ[9];B[aa])");
  auto& b = bad.start();
  EXPECT_EQ(b.view().game().node_count(), 2U);
  EXPECT_TRUE(b.view().settings().ui.recent_files.empty());

  // A data folder that is a file: the App still builds, without an engine.
  tavro::app::harness::Harness file;
  fs::remove_all(file.data_dir);
  std::ofstream(file.data_dir) << "x";
  file.startup.data_dir = file.data_dir;
  auto& c = file.start();
  EXPECT_FALSE(c.view().engine().has_engine);
  file.stop();
  fs::remove(file.data_dir);
  fs::create_directories(file.data_dir);
}

TEST(AppRestore, OnlyTheHolderOfTheDataFolderClearsUpdates) {
  tavro::app::harness::Harness h;
  fs::create_directories(h.data_dir / "updates" / "1.2.3");
  auto other = app::core::DataFolderLock::try_acquire(h.data_dir);  // another copy runs
  ASSERT_TRUE(other.held());
  auto& a = h.start();
  EXPECT_FALSE(a.view().places().holds_data_folder);
  EXPECT_TRUE(fs::exists(h.data_dir / "updates"));
  h.stop();
  other = app::core::DataFolderLock{};
  h.start();
  EXPECT_FALSE(fs::exists(h.data_dir / "updates"));
}

// A later start hands its command line to the running App: a record opens, a link is kept for the
// link loader, and every launch asks for the window to come forward.
TEST(AppLaunch, AHandedOverLaunchOpensItsRecordAndRaisesTheWindow) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  auto record = h.write_file("games/later.sgf", "(;SZ[9];B[aa];W[bb])");

  a.handle_event(runtime::ui_event::LaunchReceived{runtime::Launch{runtime::Launch::Path{record}}});
  ASSERT_TRUE(h.frames_until([&] { return a.view().document().path.has_value(); }));
  EXPECT_EQ(*a.view().document().path, record);
  EXPECT_TRUE(a.view().questions().requests().raise_window);

  a.take_raise_window();
  a.handle_event(runtime::ui_event::LaunchReceived{
      runtime::Launch{runtime::Launch::Link{"https://example.org/g/1"}}});
  EXPECT_EQ(a.view().questions().requests().link,
            std::optional<std::string>("https://example.org/g/1"));
  EXPECT_EQ(*a.view().document().path, record);  // a link replaces nothing until it is loaded
  EXPECT_TRUE(a.view().questions().requests().raise_window);

  a.take_raise_window();
  a.handle_event(runtime::ui_event::LaunchReceived{runtime::Launch{runtime::Launch::Show{}}});
  EXPECT_TRUE(a.view().questions().requests().raise_window);
  EXPECT_EQ(*a.view().document().path, record);
}
