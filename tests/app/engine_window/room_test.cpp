// The engine window room on its own: the First Run prompt's answers and its opening, the window's
// actions on the engine's settings, the release channel, the install's requests and its Ready
// time, the metered and removal lanes and the set-up job's reports, without a whole App.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/engine_window/engine_window.h"
#include "engine/network.h"
#include "runtime/runtime.h"
#include "runtime/ui_event.h"
#include "support/temp_dir.h"

using namespace tavro;
namespace ew = tavro::app::engine_window;
namespace es = tavro::app::engine_setup;
namespace ifl = tavro::app::install_flow;

namespace {

// What the Core would hand the room: a runtime and a channel, notices and settings of its own, an
// engine room that runs nothing, empty catalogues; what the room asks of the rest is recorded.
struct Fixture {
  // Members are initialised in the order they are declared, so dir has to come before data_root,
  // which is built from its path. It is also destroyed after all the others, so the folder
  // outlives the runtime.
  tavro::testing::TempDir dir;
  std::pair<runtime::UiEventSender, runtime::Receiver<runtime::UiEvent>> channel =
      runtime::ui_channel([] {});
  std::unique_ptr<runtime::BackgroundRuntime> rt = *runtime::build_background_runtime();
  notices::Notices notices;
  settings::Settings settings;
  std::filesystem::path data_root = dir.path() / "data";
  app::engine_room::EngineRoom engine_room;
  app::updates::CatalogueRecord catalogue;
  std::vector<provision::manifest::PublicKey> keys;
  std::optional<std::filesystem::path> ca_file;
  bool metered_check = false;
  // What the room asked for, in order: "restart", "fetch engines", "fetch models", "fetch both",
  // "forget kept", "metered answered", "browse <kind>", "tab <n>", "first frame".
  std::vector<std::string> asked;

  // Builds the room's needs afresh at each call, so a member changed beforehand, such as
  // metered_check, is seen by the next action. The functions capture this, so neither they nor the
  // needs may outlive the fixture.
  ew::Needs needs() {
    return ew::Needs{
        .runtime = *rt,
        .sender = channel.first,
        .notices = notices,
        .settings = settings,
        .data_root = data_root,
        .engine_room = engine_room,
        .catalogue = catalogue,
        .release_keys = keys,
        .download_ca_file = ca_file,
        .normal_mode = true,
        .metered_check = metered_check,
        .after_first_frame = [this](std::function<void()>) { asked.emplace_back("first frame"); },
        .restart_engine = [this] { asked.emplace_back("restart"); },
        .fetch_catalogues =
            [this](bool engines, bool models) {
              // The two flags become one word: both set gives "fetch both", engines alone "fetch
              // engines", and any other pair, even two false ones, falls through to "fetch
              // models".
              asked.emplace_back(engines && models ? "fetch both"
                                 : engines         ? "fetch engines"
                                                   : "fetch models");
            },
        .forget_kept_engines = [this] { asked.emplace_back("forget kept"); },
        .metered_answered = [this] { asked.emplace_back("metered answered"); },
        .open_browser =
            [this](app::files::PickerKind kind) {
              asked.push_back("browse " + std::to_string(static_cast<int>(kind)));
            },
        .open_engine_setup =
            [this](std::uint8_t tab) { asked.push_back("tab " + std::to_string(tab)); },
        .followed_install_ended = {},
    };
  }
};

using Asked = std::vector<std::string>;

// Applies each answer to an open prompt and checks three things: whether the prompt stays open,
// what was asked of the Core, and that the flow is still idle.
TEST(EngineWindowRoom, TheFirstRunPromptsAnswers) {
  using O = ifl::FirstRunOutcome;
  struct Case {
    O outcome;
    bool open_after;
    Asked asked;
  };
  // Choose and NotNow close the prompt; the other three leave it open, and of those TryAgain alone
  // asks the Core for something.
  const Case cases[] = {
      {O::Choose, false, {"tab 0"}},  // the Engine & Model window on its first tab
      {O::NotNow, false, {}},        {O::TryAgain, true, {"fetch engines"}},
      {O::CheckAgain, true, {}},     {O::Download, true, {}},  // without a plan nothing starts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    Fixture f;
    ew::EngineWindow room;
    // The prompt is opened through the state, not with OpenFirstRun, since that action records
    // fetches of its own, which would show up in asked.
    room.state_mut().install_flow.first_run_open = true;
    room.apply(ew::AnswerFirstRun{ifl::FirstRunAnswer{c.outcome, false, false}, std::nullopt},
               f.needs());
    EXPECT_EQ(room.state().install_flow.first_run_open, c.open_after);
    EXPECT_EQ(f.asked, c.asked);
    EXPECT_TRUE(std::holds_alternative<ifl::stage::Idle>(room.state().install_flow.flow.stage));
  }
}

TEST(EngineWindowRoom, OpeningTheFirstRunPromptFetchesWhatIsNotAtHandAndProbesOnce) {
  Fixture f;
  f.metered_check = true;
  ew::EngineWindow room;
  room.apply(ew::OpenFirstRun{}, f.needs());
  EXPECT_TRUE(room.state().install_flow.first_run_open);
  // Two separate requests are expected, not "fetch both", and comparing the whole list fixes their
  // order too.
  EXPECT_EQ(f.asked, (Asked{"fetch engines", "fetch models", "first frame"}));
  // The fixture notes "first frame" but drops the function it is given, so no answer can come and
  // the probe stays pending for the check below.
  EXPECT_TRUE(room.state().install_flow.flow.probe_pending);
  // A probe asked for already is not asked again before its answer.
  f.asked.clear();
  room.probe_metered(f.needs());
  EXPECT_TRUE(f.asked.empty());
  // Without the check nothing is probed.
  Fixture g;
  ew::EngineWindow other;
  other.probe_metered(g.needs());
  EXPECT_FALSE(other.state().install_flow.flow.probe_pending);
  EXPECT_TRUE(g.asked.empty());
}

TEST(EngineWindowRoom, TheWindowsActionsChangeTheEngineSettingsAndRestartIt) {
  Fixture f;
  ew::EngineWindow room;
  room.apply(ew::RunSetupAction{es::action::UseModel{"/models/b18.bin.gz"}}, f.needs());
  EXPECT_EQ(f.settings.engine.model, std::filesystem::path("/models/b18.bin.gz"));
  // UseBuild changes the program and its backend together, yet a single restart follows: the list
  // below has two, one for UseModel and one for this.
  room.apply(
      ew::RunSetupAction{es::action::UseBuild{"/engines/katago", settings::BackendChoice::Cuda}},
      f.needs());
  EXPECT_EQ(f.settings.engine.executable, std::filesystem::path("/engines/katago"));
  EXPECT_EQ(f.settings.engine.backend, settings::BackendChoice::Cuda);
  room.apply(ew::RunSetupAction{es::action::ShowLogs{}}, f.needs());
  room.apply(ew::RunSetupAction{es::action::RetryCatalog{}}, f.needs());
  room.apply(ew::RunSetupAction{es::action::PickModel{}}, f.needs());
  EXPECT_EQ(f.asked,
            (Asked{"restart", "restart", "tab " + std::to_string(static_cast<int>(es::Tab::Logs)),
                   "fetch both",
                   "browse " + std::to_string(static_cast<int>(app::files::PickerKind::Model))}));
}

TEST(EngineWindowRoom, AnotherChannelIsStoredAndFetchedTheSameOneChangesNothing) {
  Fixture f;
  // The starting channel is set here so that the first SetChannel is a repeat whatever the default
  // is.
  f.settings.engine.channel = settings::Channel::Stable;
  ew::EngineWindow room;
  room.apply(ew::RunSetupAction{es::action::SetChannel{settings::Channel::Stable}}, f.needs());
  EXPECT_TRUE(f.asked.empty());
  room.apply(ew::RunSetupAction{es::action::SetChannel{settings::Channel::Beta}}, f.needs());
  EXPECT_EQ(f.settings.engine.channel, settings::Channel::Beta);
  // A new channel asks for the engine list without the models, then has the kept engines
  // forgotten.
  EXPECT_EQ(f.asked, (Asked{"fetch engines", "forget kept"}));
}

TEST(EngineWindowRoom, ARefusedStartSaysWhyAndStartsNoJob) {
  Fixture f;
  ew::EngineWindow room;
  room.apply(ew::RunInstallAction{ew::InstallAction{ew::install_action::Start{}}}, f.needs());
  // The expected refusal comes from ifl::begin itself, run on an empty flow with empty inputs, so
  // the test follows whatever reason begin gives instead of naming one.
  ifl::InstallFlow alone;
  const auto refused = ifl::begin(alone, {}, {});
  ASSERT_FALSE(refused);
  ASSERT_EQ(f.notices.items().size(), 1U);
  EXPECT_EQ(f.notices.items()[0].kind, notices::NoticeKind::Warning);
  EXPECT_EQ(f.notices.items()[0].text.message, ifl::refusal_id(refused.error()));
  EXPECT_TRUE(std::holds_alternative<ifl::stage::Idle>(room.state().install_flow.flow.stage));
  EXPECT_FALSE(room.state().install_flow.cancel);
}

TEST(EngineWindowRoom, TheReadyStageIsPutAwayFourSecondsAfterItWasFirstShown) {
  Fixture f;
  ew::EngineWindow room;
  room.state_mut().install_flow.flow.stage = ifl::stage::Ready{"katago", "model.bin.gz"};
  room.apply(ew::InstallReadyShown{100.0}, f.needs());
  room.apply(ew::InstallReadyShown{103.5}, f.needs());
  EXPECT_TRUE(std::holds_alternative<ifl::stage::Ready>(room.state().install_flow.flow.stage));
  room.apply(ew::InstallReadyShown{104.0}, f.needs());
  EXPECT_TRUE(std::holds_alternative<ifl::stage::Idle>(room.state().install_flow.flow.stage));
}

TEST(EngineWindowRoom, TheMeteredAnswerIsKeptAndPassedOn) {
  struct Case {
    runtime::Outcome<std::string> outcome;
    ifl::MeteredAnswer answer;
  };
  // Successful answers arrive as the text of a MeteredState. A failed probe ends in the same
  // Unknown as a successful one that could not tell.
  const Case cases[] = {
      {std::string(engine::to_string(engine::MeteredState::Metered)), ifl::MeteredAnswer::Metered},
      {std::string(engine::to_string(engine::MeteredState::Unmetered)),
       ifl::MeteredAnswer::NotMetered},
      {std::string(engine::to_string(engine::MeteredState::Unknown)), ifl::MeteredAnswer::Unknown},
      {std::unexpected(std::string("no bus")), ifl::MeteredAnswer::Unknown},
  };
  for (const auto& c : cases) {
    Fixture f;
    ew::EngineWindow room;
    room.state_mut().install_flow.flow.probe_pending = true;
    auto outcome = c.outcome;
    EXPECT_TRUE(room.handle_lane(ew::METERED_LANE, outcome, f.needs()));
    EXPECT_EQ(room.state().install_flow.flow.metered, c.answer);
    // The flag has to drop after a failure too; left set, it would hold back later probes.
    EXPECT_FALSE(room.state().install_flow.flow.probe_pending);
    EXPECT_EQ(f.asked, (Asked{"metered answered"}));
  }
  Fixture f;
  ew::EngineWindow room;
  runtime::Outcome<std::string> other = std::string("x");
  EXPECT_FALSE(room.handle_lane(0x1234, other, f.needs())) << "not the room's lane";
}

TEST(EngineWindowRoom, ARemovalMarksTheFactsStaleAndAFailedOneSaysWhy) {
  Fixture f;
  ew::EngineWindow room;
  runtime::Outcome<std::string> done = std::string("mkata1-b18");
  EXPECT_TRUE(room.handle_lane(ew::REMOVAL_LANE, done, f.needs()));
  EXPECT_TRUE(room.state().engine_setup_window.facts_stale);
  EXPECT_TRUE(f.notices.items().empty());
  // The first letter is a tag and \x1f divides the name from the reason: "e" leads to the engine
  // message, "katago-1.16" becomes id and "in use" becomes error. The escape ends after 1f because
  // the i that follows is not a hex digit.
  runtime::Outcome<std::string> failed = std::unexpected(std::string("ekatago-1.16\x1fin use"));
  EXPECT_TRUE(room.handle_lane(ew::REMOVAL_LANE, failed, f.needs()));
  ASSERT_EQ(f.notices.items().size(), 1U);
  EXPECT_EQ(f.notices.items()[0].text.message, "wizard-remove-engine-failed");
  EXPECT_EQ(f.notices.items()[0].arg("id"), "katago-1.16");
  EXPECT_EQ(f.notices.items()[0].arg("error"), "in use");
  // A name that could leave the data folder is refused before anything is removed.
  room.apply(ew::RunSetupAction{es::action::Remove{true, "../settings"}}, f.needs());
  ASSERT_EQ(f.notices.items().size(), 2U);
  EXPECT_EQ(f.notices.items()[1].text.message, "wizard-remove-failed");
  EXPECT_EQ(f.notices.items()[1].arg("error"), "unsafe name");
}

TEST(EngineWindowRoom, TheJobsReportsReachTheFlowAndTheStatusReport) {
  using provision::setup::Stage;
  Fixture f;
  ew::EngineWindow room;
  // The report carries job number 7, which the room must copy into install_report and which the
  // outcome below repeats.
  runtime::UiEvent began =
      runtime::ui_event::SetupJobReport{std::make_shared<provision::setup::StageEvent>(
          provision::setup::StageEvent{7, Stage::Model})};
  EXPECT_TRUE(room.handle_event(began, f.needs()));
  EXPECT_EQ(room.state().install_report.stage, Stage::Model);
  EXPECT_EQ(room.state().install_report.job, 7U);
  auto outcome = std::make_shared<provision::setup::SetupOutcome>();
  outcome->job = 7;
  runtime::UiEvent ended = runtime::ui_event::SmokeTestResult{outcome};
  EXPECT_FALSE(room.handle_event(ended, f.needs())) << "the outcome goes on to its starter";
  // The room returned false for the outcome but has acted on it all the same: the stage is empty
  // again.
  EXPECT_FALSE(room.state().install_report.stage);
  // METERED_LANE is a lane that handle_lane takes, yet the room leaves the bare event alone, so a
  // lane's result has to reach it through handle_lane.
  runtime::UiEvent unrelated = runtime::ui_event::SetupLaneOne{ew::METERED_LANE, std::string()};
  EXPECT_FALSE(room.handle_event(unrelated, f.needs()));
}

}  // namespace
