// The engine room without an App: what its boot finds (or says why no engine runs), the status an
// engine's reports give it, a program whose version answer is no KataGo's put aside for the null
// engine, a resolution of an earlier generation dropped, a refused board size said once a game,
// what the status's buttons ask of the rest and the statistics' samples, with the room's needs
// made here.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/engine_room/engine_room.h"
#include "engine/channel.h"
#include "i18n/localizer.h"
#include "support/temp_dir.h"

using namespace tavro;
namespace fs = std::filesystem;
namespace er = app::engine_room;
namespace status = app::engine_room::engine_status;
namespace ue = runtime::ui_event;

namespace {

// An engine process as the room sees one: a state and a version answer the test sets.
class ScriptedEngine final : public engine::EngineHandle {
 public:
  engine::SendResult send(engine::EngineCommand) override { return {}; }
  engine::EventReceiver subscribe() override { return events_.subscribe(); }
  [[nodiscard]] engine::EngineState state() const override { return state_; }
  void shutdown() override { ++shutdowns; }
  [[nodiscard]] engine::EngineStats stats() const override { return {}; }
  [[nodiscard]] std::optional<engine::EngineVersion> version() const override { return version_; }
  [[nodiscard]] std::optional<std::uint32_t> pid() const override { return std::nullopt; }
  [[nodiscard]] std::uint32_t restarts() const override { return 0; }

  engine::EngineState state_ = engine::state::Starting{};
  std::optional<engine::EngineVersion> version_;
  int shutdowns = 0;

 private:
  engine::EventSender events_;
};

void write(const fs::path& path, bool executable) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "x";
  if (executable) ::chmod(path.c_str(), 0755);
}

// What the Core would hand the room: a data folder of its own, an engine launcher that hands out
// the scripted engine (or the refusal set), and counts of what the room asked of the session.
struct Fixture {
  tavro::testing::TempDir dir{"tavro-engine-room"};
  std::pair<runtime::UiEventSender, runtime::Receiver<runtime::UiEvent>> channel =
      runtime::ui_channel([] {});
  notices::Notices notices;
  settings::Settings settings;
  fs::path data_root = dir.path() / "data";
  std::optional<std::string> search_path = std::string();
  std::shared_ptr<ScriptedEngine> engine = std::make_shared<ScriptedEngine>();
  std::optional<std::string> refusal;
  int launches = 0;
  er::EngineLauncher launch = [this](const er::EngineBoot&)
      -> std::expected<std::shared_ptr<engine::EngineHandle>, std::string> {
    ++launches;
    if (refusal) return std::unexpected(*refusal);
    return std::shared_ptr<engine::EngineHandle>(engine);
  };
  std::function<void(std::function<void()>)> after_first_frame;
  std::function<bool(const fs::path&, bool, bool)> resolve_bundle;
  std::function<std::expected<std::uint64_t, std::uint8_t>(const app::engine_setup::InstallPlan&,
                                                           bool, bool)>
      start_install;
  std::function<void(app::analysis::EngineFailure)> engine_failure;
  std::function<std::optional<std::string>(const char*)> getenv;
  std::vector<provision::manifest::PublicKey> keys;
  int replaced = 0;
  int planned = 0;
  // What the status's buttons asked: restarts, settings edits, the window's tabs, training.
  int restarts = 0;
  int settings_edits = 0;
  std::vector<std::uint8_t> tabs;
  std::vector<bool> training;
  // The clock and the session's figures the statistics read.
  std::chrono::steady_clock::time_point now{std::chrono::seconds(50)};
  std::uint64_t visits = 0;
  std::uint64_t in_flight = 0;
  std::uint64_t work_left = 0;
  std::uint64_t positions = 0;
  er::EngineRoom room;

  Fixture() {
    i18n::set_overlay({});
    i18n::set_languages({i18n::LanguageId::parse("en").value()});
    room.create_log();
  }

  // A program and a model the settings name, both there.
  void install() {
    const fs::path program = dir.path() / "bin" / "katago";
    const fs::path model = dir.path() / "models" / "m.bin.gz";
    write(program, true);
    write(model, false);
    settings.engine.executable = program;
    settings.engine.model = model;
  }

  er::Needs needs() {
    return er::Needs{
        .sender = channel.first,
        .runtime = nullptr,
        .notices = notices,
        .settings = settings,
        .data_root = data_root,
        .search_path = search_path,
        .normal_mode = true,
        .launch_engine = launch,
        .detached_scheduler = true,
        .after_first_frame = after_first_frame,
        .resolve_bundle = resolve_bundle,
        .start_engine_install = start_install,
        .engine_failure = engine_failure,
        .getenv = getenv,
        .release_keys = keys,
        .engine_replaced = [this] { ++replaced; },
        .plan_again = [this] { ++planned; },
        .restart_engine = [this] { ++restarts; },
        .change_settings =
            [this](const std::function<void(settings::Settings&)>& edit) {
              ++settings_edits;
              edit(settings);
            },
        .open_engine_setup = [this](std::uint8_t tab) { tabs.push_back(tab); },
        .switch_training = [this](bool on) { training.push_back(on); },
        .now = [this] { return now; },
        .session_figures =
            app::analysis::engine_stats::SampleSource{
                .in_flight = [this] { return in_flight; },
                .counters = {},
                .visits = [this] { return visits; },
                .work_left = [this] { return work_left; },
                .positions = [this] { return positions; },
                .memory = {},
            },
    };
  }
};

const status::Failed* failed(const er::EngineRoom& room) {
  return std::get_if<status::Failed>(&room.status());
}

TEST(EngineRoom, BootSaysWhyNoEngineRuns) {
  struct Case {
    const char* name;
    std::function<void(Fixture&)> arrange;
    std::optional<std::string> text_id;  // the message without arguments, when the text is one
    bool path_problem;
    bool no_program;
  };
  const std::vector<Case> cases = {
      {"nothing installed", [](Fixture&) {}, "wizard-reason-no-program", false, true},
      {"a named program that is not there",
       [](Fixture& f) { f.settings.engine.executable = f.dir.path() / "gone" / "katago"; },
       std::nullopt, true, false},
      {"a named model that is not there",
       [](Fixture& f) {
         f.install();
         f.settings.engine.model = f.dir.path() / "gone.bin.gz";
       },
       std::nullopt, true, false},
      {"a program and no model",
       [](Fixture& f) {
         f.install();
         f.settings.engine.model.reset();
       },
       "wizard-reason-no-model", false, false},
      // A KataGo the user named, with no network anywhere: the message says where one goes.
      {"the user's own program and no model",
       [](Fixture& f) {
         f.install();
         f.settings.engine.model.reset();
         f.settings.engine.own_executable = f.settings.engine.executable;
       },
       "wizard-reason-no-network", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    c.arrange(f);
    f.room.boot(f.needs());
    EXPECT_EQ(f.launches, 0);
    EXPECT_FALSE(f.room.has_engine());
    ASSERT_NE(f.room.engine(), nullptr);  // the null engine stands in
    EXPECT_FALSE(f.room.takes_work());
    EXPECT_EQ(f.room.no_engine_program(), c.no_program);
    const auto* why = failed(f.room);
    ASSERT_NE(why, nullptr);
    EXPECT_EQ(why->text_id, c.text_id);
    EXPECT_EQ(why->path_problem, c.path_problem);
    EXPECT_FALSE(why->text.empty());
    EXPECT_EQ(f.room.boot_generation(), 1U);
  }
}

// Paths a user gets wrong are named as what they are, in a message a popover can hold: a folder
// given as the program, a network path of 4,000 characters (too long for the system to look up).
TEST(EngineRoom, BadPathsAreNamedReadably) {
  struct Case {
    const char* name;
    std::function<void(Fixture&)> arrange;
    std::string starts;  // the message's start
    std::string ends;    // and its end
  };
  const std::string long_name = std::string(4000, 'n') + ".bin.gz";
  const std::vector<Case> cases = {
      {"a folder as the program",
       [](Fixture& f) {
         f.install();
         f.settings.engine.executable = f.dir.path() / "models";
         f.settings.engine.own_executable = f.settings.engine.executable;
       },
       "", "models is not a program that can be run"},
      {"a network path of 4,000 characters",
       [&](Fixture& f) {
         f.install();
         f.settings.engine.model = f.dir.path() / long_name;
       },
       "There is no model file at /", std::string(90, 'n') + ".bin.gz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    c.arrange(f);
    f.room.boot(f.needs());
    EXPECT_EQ(f.launches, 0);
    const auto* why = failed(f.room);
    ASSERT_NE(why, nullptr);
    EXPECT_TRUE(why->path_problem);
    EXPECT_EQ(why->text.rfind(c.starts, 0), 0U) << why->text;
    ASSERT_GE(why->text.size(), c.ends.size());
    EXPECT_EQ(why->text.substr(why->text.size() - c.ends.size()), c.ends);
    EXPECT_LT(why->text.size(), 300U) << "a path too long to read is shortened";
  }
}

TEST(EngineRoom, ALauncherThatFailsIsSaidInANotice) {
  Fixture f;
  f.install();
  f.refusal = "no such device";
  f.room.boot(f.needs());
  EXPECT_EQ(f.launches, 1);
  EXPECT_FALSE(f.room.has_engine());
  ASSERT_NE(failed(f.room), nullptr);
  EXPECT_EQ(failed(f.room)->text, "no such device");
  EXPECT_FALSE(failed(f.room)->path_problem);
  EXPECT_EQ(f.notices.count("wizard-no-engine-available"), 1U);
}

TEST(EngineRoom, StartingThenReadyPlansTheBoardAgain) {
  Fixture f;
  f.install();
  f.room.boot(f.needs());
  ASSERT_TRUE(f.room.has_engine());
  EXPECT_EQ(f.room.engine_program(), f.settings.engine.executable);
  EXPECT_EQ(f.room.model_file(), f.settings.engine.model);
  EXPECT_TRUE(std::holds_alternative<status::Starting>(f.room.status()));
  EXPECT_FALSE(f.room.takes_work());

  // The engine's own words while it starts are kept; the phase names are not.
  runtime::UiEvent phase = ue::EnginePhase{"LoadingModel"};
  runtime::UiEvent line = ue::EnginePhase{"loading the model"};
  EXPECT_TRUE(f.room.handle_event(phase, f.needs()));
  EXPECT_TRUE(f.room.handle_event(line, f.needs()));
  ASSERT_EQ(f.room.start_lines().size(), 1U);
  EXPECT_EQ(f.room.start_lines().front(), "loading the model");

  // The watcher's Ready is status only; the scheduler's plans the board again.
  f.engine->state_ = engine::state::Ready{};
  f.engine->version_ = engine::EngineVersion{"1.16.0", std::nullopt};
  runtime::UiEvent ready = ue::EngineReady{};
  EXPECT_TRUE(f.room.handle_event(ready, f.needs()));
  EXPECT_TRUE(std::holds_alternative<status::Ready>(f.room.status()));
  EXPECT_EQ(f.planned, 0);
  ASSERT_TRUE(f.room.description().has_value());
  f.room.on_ready(f.needs());
  EXPECT_EQ(f.planned, 1);
  EXPECT_TRUE(f.room.takes_work());
  EXPECT_EQ(f.replaced, 0);

  // An event of another part of the App is not the room's.
  runtime::UiEvent other = ue::LaunchReceived{};
  EXPECT_FALSE(f.room.handle_event(other, f.needs()));
}

TEST(EngineRoom, AProgramWhoseVersionIsNoKataGosIsPutAside) {
  Fixture f;
  f.install();
  f.room.boot(f.needs());
  f.engine->state_ = engine::state::Ready{};
  f.engine->version_ = engine::EngineVersion{"hello there", std::nullopt};
  f.room.on_ready(f.needs());
  EXPECT_EQ(f.engine->shutdowns, 1);
  EXPECT_FALSE(f.room.has_engine());
  EXPECT_EQ(f.replaced, 1);  // the session's scheduler goes over the null engine
  EXPECT_EQ(f.planned, 0);
  const auto* why = failed(f.room);
  ASSERT_NE(why, nullptr);
  EXPECT_TRUE(why->path_problem);
  EXPECT_EQ(why->text, f.room.not_katago_text());
  EXPECT_NE(why->text.find(f.settings.engine.executable->string()), std::string::npos);
}

TEST(EngineRoom, AResultOfAnEarlierGenerationIsDropped) {
  Fixture f;
  f.room.boot(f.needs());
  // Resolutions: the newest wins.
  const auto first = f.room.begin_resolution();
  const auto second = f.room.begin_resolution();
  runtime::UiEvent newest = ue::EngineResolved{std::string("newest"), second};
  runtime::UiEvent older = ue::EngineResolved{std::string("older"), first};
  EXPECT_TRUE(f.room.handle_event(newest, f.needs()));
  EXPECT_TRUE(f.room.handle_event(older, f.needs()));
  ASSERT_TRUE(f.room.resolution().has_value());
  EXPECT_EQ(**f.room.resolution(), "newest");

  // A boot report of the boot before a restart says nothing.
  f.install();
  const auto gen = f.room.boot_generation();
  f.room.restart(f.needs());
  EXPECT_EQ(f.room.boot_generation(), gen + 1);
  runtime::UiEvent late = ue::EngineBootTimeout{"engine died (signal 9)", gen};
  EXPECT_TRUE(f.room.handle_event(late, f.needs()));
  EXPECT_EQ(f.notices.count("files-engine-failed"), 0U);
  // The current boot's report is said.
  runtime::UiEvent current = ue::EngineBootTimeout{"engine died (signal 9)", gen + 1};
  EXPECT_TRUE(f.room.handle_event(current, f.needs()));
  EXPECT_EQ(f.notices.count("files-engine-failed"), 1U);
  ASSERT_NE(failed(f.room), nullptr);
  EXPECT_EQ(failed(f.room)->text, "engine died (signal 9)");
}

TEST(EngineRoom, ARefusedBoardSizeIsSaidOnceAGame) {
  Fixture f;
  const std::string refusal = "Must provide an integer from 2 to 19";
  EXPECT_FALSE(f.room.note_board_limit("some other error", {1, 25, 25}, f.notices));
  EXPECT_FALSE(f.room.note_board_limit(refusal, {1, 19, 19}, f.notices));  // it fits
  EXPECT_EQ(f.notices.count("files-board-too-large"), 0U);
  EXPECT_TRUE(f.room.note_board_limit(refusal, {1, 25, 25}, f.notices));
  EXPECT_TRUE(f.room.note_board_limit(refusal, {1, 25, 25}, f.notices));
  EXPECT_EQ(f.notices.count("files-board-too-large"), 1U);
  EXPECT_TRUE(f.room.note_board_limit(refusal, {2, 21, 19}, f.notices));  // another game
  EXPECT_EQ(f.notices.count("files-board-too-large"), 2U);
}

// Each button asks the rest of the App for its one thing; Use the processor edits the back end
// (eigenavx2 with AVX2, else eigen) before the restart.
TEST(EngineRoom, TheStatusButtonsAskForTheirStep) {
  using A = er::StatusAction;
  using B = settings::BackendChoice;
  struct Case {
    const char* name;
    A action;
    bool avx2;
    int restarts;
    std::optional<B> backend;  // none: the settings are not edited
    std::vector<std::uint8_t> tabs;
    std::vector<bool> training;
  };
  const std::vector<Case> cases = {
      {"Try again", A::Retry, false, 1, std::nullopt, {}, {}},
      {"Restart", A::Restart, false, 1, std::nullopt, {}, {}},
      {"Use the processor with AVX2", A::UseCpu, true, 1, B::EigenAvx2, {}, {}},
      {"Use the processor without", A::UseCpu, false, 1, B::Eigen, {}, {}},
      {"Configure", A::Configure, false, 0, std::nullopt, {0}, {}},
      {"Set up an engine", A::OpenSetup, false, 0, std::nullopt, {0}, {}},
      {"Set up training", A::SetUpTraining, false, 0, std::nullopt, {4}, {}},
      {"Training on", A::TrainingOn, false, 0, std::nullopt, {}, {true}},
      {"Training off", A::TrainingOff, false, 0, std::nullopt, {}, {false}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.settings.engine.backend = B::Auto;
    er::run_status_action(c.action, c.avx2, f.needs());
    EXPECT_EQ(f.restarts, c.restarts) << c.name;
    EXPECT_EQ(f.settings_edits, c.backend ? 1 : 0) << c.name;
    EXPECT_EQ(f.settings.engine.backend, c.backend.value_or(B::Auto)) << c.name;
    EXPECT_EQ(f.tabs, c.tabs) << c.name;
    EXPECT_EQ(f.training, c.training) << c.name;
  }
}

// A sample reads the session's figures the needs give, at most one every 250 ms by their clock;
// without an engine the engine's own counters and memory are none.
TEST(EngineRoom, TheStatisticsSampleTheSessionsFiguresEvery250Ms) {
  Fixture f;
  f.visits = 1200;
  f.in_flight = 2;
  f.work_left = 5;
  f.positions = 2;
  ASSERT_TRUE(f.room.sample_stats(f.needs()));
  ASSERT_EQ(f.room.stats().history().size(), 1U);
  const auto& first = f.room.stats().history().back();
  EXPECT_EQ(first.visits, 1200U);
  EXPECT_EQ(first.in_flight, 2U);
  EXPECT_EQ(first.queued, 3U);
  EXPECT_EQ(first.positions, 2U);
  EXPECT_FALSE(first.memory);
  f.now += std::chrono::milliseconds(249);
  f.visits = 1500;
  EXPECT_FALSE(f.room.sample_stats(f.needs()));
  f.now += std::chrono::milliseconds(1);
  EXPECT_TRUE(f.room.sample_stats(f.needs()));
  ASSERT_EQ(f.room.stats().history().size(), 2U);
  EXPECT_EQ(f.room.stats().history().back().visits, 1500U);
}

}  // namespace
