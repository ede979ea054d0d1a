// The interface thread's side of the engine set-up job: the refusals in their order, the stages the
// job's reports move through, stale reports, retries that skip what is finished, the end of a job
// (switch the pair, or say a model is downloaded), and the texts and outcomes of the First Run
// prompt and the install overlay.
#include "app/install_flow/install_flow.h"

#include <gtest/gtest.h>

#include "app/install_flow/texts.h"
#include "i18n/localizer.h"

namespace tavro::app::install_flow {
namespace {

namespace setup = provision::setup;
using provision::job::DownloadKind;
using provision::job::InstallProgress;

// The expected texts below are compared letter for letter in English. The localizer is set through
// free functions rather than through the flow, so a language or overlay left by an earlier test
// could change those texts. SetUp clears the overlay and picks English before each test.
class InstallFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    i18n::set_overlay({});
    i18n::set_languages({i18n::LanguageId::parse("en").value()});
  }
};

// The size of 100 and the id matter to later sums: plan_bytes adds 100 to the model's 50 and looks
// the build up by its id. With `licensed` set, the build gets one component that carries a
// licence, which is what makes begin ask for acceptance. A plain build has no component and needs
// none.
provision::EngineAsset build(std::string id = "cuda-1", bool licensed = false) {
  provision::EngineAsset e;
  e.id = std::move(id);
  e.version = "1.16.0";
  e.backend = provision::Backend::Cuda;
  e.url = "https://example.org/katago.zip";
  e.size = 100;
  if (licensed) {
    provision::Component c;
    c.id = "cudnn";
    c.name = "cuDNN";
    c.license = provision::License{"cuDNN licence", "https://example.org/l"};
    e.components = {c};
  }
  return e;
}
// Its size of 50 is the other half of the 150 bytes expected from plan_bytes. The id is also what
// after::ModelDownloaded hands back, so a test that checks that text passes its own id.
provision::ModelAsset model(std::string id = "kata1-b18c384nbt-s1-d1") {
  provision::ModelAsset m;
  m.id = std::move(id);
  m.url = "https://example.org/m.bin.gz";
  m.size = 50;
  return m;
}
InstallPlan both() { return InstallPlan{model(), build()}; }

// By default nothing is accepted or confirmed, no pair is in use and the origin is the first run.
// A test therefore names just the permission or path it depends on.
Request req(bool licences = false, bool metered = false, std::optional<fs::path> engine = {},
            std::optional<fs::path> model_file = {}, Origin origin = Origin::FirstRun) {
  Request r;
  r.licences_accepted = licences;
  r.metered_confirmed = metered;
  r.active_engine = std::move(engine);
  r.active_model = std::move(model_file);
  r.origin = origin;
  return r;
}

// Five bools in a row are easy to mix up: the order is check again, download, choose, not now, try
// again. The table in FirstRunOutcomes relies on it.
FirstRunClicks clicks(bool check_again, bool download, bool choose, bool not_now, bool try_again) {
  FirstRunClicks c;
  c.check_again = check_again;
  c.download = download;
  c.choose = choose;
  c.not_now = not_now;
  c.try_again = try_again;
  return c;
}

// An empty `total` means that the size is not known. The job number goes into the report because
// on_progress compares it with the flow's current job before it takes anything over.
InstallProgress progress(std::uint64_t job, DownloadKind kind, std::uint64_t received,
                         std::optional<std::uint64_t> total, double rate = 0) {
  InstallProgress p;
  p.job = job;
  p.kind = kind;
  p.progress.received = received;
  p.progress.total = total;
  p.progress.rate = rate;
  return p;
}

// A passed outcome does not have to carry paths: each installed part is set only when its path is
// given. Tests use the empty form for a job that succeeded but left nothing to switch to.
provision::setup::SetupOutcome passed(std::uint64_t job, std::optional<fs::path> engine,
                                      std::optional<fs::path> model_file) {
  provision::setup::SetupOutcome o;
  o.job = job;
  o.result = engine::SmokeReport{};
  if (engine) {
    provision::InstalledEngine e;
    e.executable = *engine;
    o.installed_engine = e;
  }
  if (model_file) {
    provision::InstalledModel m;
    m.file = *model_file;
    o.installed_model = m;
  }
  return o;
}

// The installed parts stay unset. A test whose job finished one step before it failed adds that
// part to the outcome itself, as the model failure test does with the engine.
provision::setup::SetupOutcome failed(std::uint64_t job, provision::setup::SetupFailure f) {
  provision::setup::SetupOutcome o;
  o.job = job;
  o.result = std::unexpected(std::move(f));
  return o;
}

// Most refused rows break more than one condition at once, and the expected refusal shows which
// check comes first. The first row is running, has an empty plan and is on a metered connection,
// yet the answer is Busy. The order is busy, empty plan, no active pair, licence, metered.
TEST_F(InstallFlowTest, RefusalsInTheirOrder) {
  const InstallPlan licensed{model(), build("cuda-2", true)};
  struct Case {
    const char* name;
    bool running;
    InstallPlan plan;
    Request request;
    MeteredAnswer metered;
    bool probe_pending;
    std::optional<InstallRefusal> refusal;
  } cases[] = {
      {"busy first", true, InstallPlan{}, req(), MeteredAnswer::Metered, true,
       InstallRefusal::Busy},
      {"empty", false, InstallPlan{}, req(), MeteredAnswer::Metered, true,
       InstallRefusal::EmptyPlan},
      {"model alone, no engine in use", false, InstallPlan{model(), std::nullopt}, req(),
       MeteredAnswer::Metered, true, InstallRefusal::NoActivePair},
      {"licence before metered", false, licensed, req(), MeteredAnswer::Metered, false,
       InstallRefusal::LicenceNotAccepted},
      {"metered", false, both(), req(), MeteredAnswer::Metered, false,
       InstallRefusal::MeteredNotConfirmed},
      {"probe pending", false, both(), req(), MeteredAnswer::Unknown, true,
       InstallRefusal::MeteredNotConfirmed},
      {"unknown needs no question", false, both(), req(), MeteredAnswer::Unknown, false,
       std::nullopt},
      {"confirmed", false, both(), req(false, true), MeteredAnswer::Metered, true, std::nullopt},
      {"model alone with an engine in use", false, InstallPlan{model(), std::nullopt},
       req(false, false, fs::path("/e/katago")), MeteredAnswer::NotMetered, false, std::nullopt},
      {"licence accepted", false, licensed, req(true), MeteredAnswer::NotMetered, false,
       std::nullopt},
  };
  for (const auto& c : cases) {
    InstallFlow f;
    // The stage alone makes the flow busy, so a running stage is set directly without a job behind
    // it.
    if (c.running) f.stage = stage::Testing{};
    f.metered = c.metered;
    // An Unknown answer is refused only while the probe is still pending, since it may yet turn
    // out metered. Once the probe has ended, Unknown passes. A confirmed request passes in both
    // states, as the "confirmed" row shows with the probe still pending.
    f.probe_pending = c.probe_pending;
    const auto r = begin(f, c.plan, c.request);
    if (c.refusal) {
      ASSERT_FALSE(r) << c.name;
      EXPECT_EQ(r.error(), *c.refusal) << c.name;
    } else {
      EXPECT_TRUE(r) << c.name;
      // An accepted request must also have moved the flow into a running stage; a job number
      // without that would let a second begin through.
      EXPECT_TRUE(running(f.stage)) << c.name;
    }
  }
}

// One job is followed from begin to its end. The calls build on each other, because each report is
// judged against the stage that the one before it left.
TEST_F(InstallFlowTest, StagesFollowTheJobsReports) {
  InstallFlow f;
  // The number returned here ties later reports to this job. A plan with both parts starts with
  // the engine.
  const auto job = begin(f, both(), req()).value();
  EXPECT_EQ(f.stage, InstallStage(downloading(AssetKind::Engine)));
  // Model progress during the engine step is ignored; so is a report of another job.
  EXPECT_FALSE(on_progress(f, progress(job, DownloadKind::Model, 5, 50)));
  // The kind is right for the current stage here, so the job number is the sole reason for the
  // refusal.
  EXPECT_FALSE(on_progress(f, progress(job + 7, DownloadKind::Engine, 5, 100)));
  EXPECT_TRUE(on_progress(f, progress(job, DownloadKind::Engine, 41, 100, 6.2e6)));
  // The stage takes over the report's own numbers: 41 received of 100, at 6.2e6 bytes a second.
  EXPECT_EQ(f.stage, InstallStage(stage::Downloading{AssetKind::Engine, 100, 41, 6.2e6}));
  // Every byte in: installing, before the step's end is reported.
  EXPECT_TRUE(on_progress(f, progress(job, DownloadKind::Engine, 100, 100)));
  // 100 received of 100 is what moves the stage on. Without this step the overlay would stand at a
  // full download while the files are being installed.
  EXPECT_EQ(f.stage, InstallStage(stage::Installing{AssetKind::Engine}));
  EXPECT_TRUE(on_stage(f, provision::setup::StageEvent{job, provision::setup::Stage::Model}));
  EXPECT_EQ(f.stage, InstallStage(downloading(AssetKind::Model)));
  EXPECT_TRUE(on_stage(f, provision::setup::StageEvent{job, provision::setup::Stage::Testing}));
  EXPECT_EQ(f.stage, InstallStage(stage::Testing{}));
  // Recording does not move the flow on, so on_stage answers false. The user goes from testing
  // straight to the result.
  EXPECT_FALSE(on_stage(f, provision::setup::StageEvent{job, provision::setup::Stage::Recording}));
  const auto after =
      on_finished(f, passed(job, fs::path("/d/engines/e/katago"), fs::path("/d/models/m.bin.gz")));
  // Both paths come from the outcome, and the caller gets them in the return value. The same pair
  // is kept in the Ready stage, which the next check reads.
  EXPECT_EQ(after, AfterJob(after::SwitchPair{"/d/engines/e/katago", "/d/models/m.bin.gz"}));
  EXPECT_EQ(f.stage, InstallStage(stage::Ready{"/d/engines/e/katago", "/d/models/m.bin.gz"}));
  // A second end of the same job switches nothing again.
  EXPECT_EQ(on_finished(f, passed(job, std::nullopt, std::nullopt)), AfterJob(after::Nothing{}));
}

// The engine is installed and the model's download breaks off. The retry has to keep the finished
// engine, take a new job number and go on with the model.
TEST_F(InstallFlowTest, ARetryAfterAModelFailureStartsAtTheModel) {
  InstallFlow f;
  const auto job = begin(f, both(), req()).value();
  // The stage event alone moves the flow from the engine to the model; no progress report has to
  // come first.
  on_stage(f, provision::setup::StageEvent{job, provision::setup::Stage::Model});
  provision::setup::SetupOutcome o = failed(
      job, {provision::setup::SetupFailure::Install{
               provision::InstallError{provision::InstallError::Download{provision::DownloadError{
                   provision::DownloadError::Http{"connection reset by peer"}}}}}});
  provision::InstalledEngine e;
  e.executable = "/d/engines/e/katago";
  // A failed outcome can still name what was installed before the failure. This path is what lets
  // the retry leave out the engine; without it the flow would not know where the executable is.
  o.installed_engine = e;
  on_finished(f, o);
  const auto* fail = std::get_if<stage::Failed>(&f.stage);
  ASSERT_NE(fail, nullptr);
  EXPECT_EQ(fail->step, "download");
  // Retryable and resumable are separate: the first offers another attempt, the second says that
  // the attempt can continue from the bytes already there.
  EXPECT_TRUE(fail->retryable);
  EXPECT_TRUE(fail->resumable);  // the part downloaded is kept
  EXPECT_NE(fail->message.find("connection reset by peer"), std::string::npos) << fail->message;
  // The false means that a metered connection was not confirmed. It does not matter here, as no
  // metered answer was given to this flow.
  const auto again = retry(f, false);
  ASSERT_TRUE(again);
  // Job numbers grow, so a report that still arrives from the failed job cannot pass for one of
  // the new job.
  EXPECT_GT(*again, job);
  EXPECT_EQ(f.stage, InstallStage(downloading(AssetKind::Model)));
  const auto plan = job_plan(f);
  // The engine asset has left the plan and its executable path stands in its place. The job needs
  // that path, because the new model is tested together with an engine.
  EXPECT_FALSE(plan.engine);
  EXPECT_EQ(plan.engine_executable, fs::path("/d/engines/e/katago"));
  EXPECT_TRUE(plan.model);
  // The old job's late report changes nothing.
  EXPECT_FALSE(on_progress(f, progress(job, DownloadKind::Model, 1, 50)));
}

// The job passes, but neither the outcome nor the request names an engine or a model. With no pair
// to switch to, success has to end as a failure.
TEST_F(InstallFlowTest, LostPathsFailWithoutARetry) {
  InstallFlow f;
  const auto job = begin(f, both(), req()).value();
  on_stage(f, provision::setup::StageEvent{job, provision::setup::Stage::Testing});
  on_finished(f, passed(job, std::nullopt, std::nullopt));
  const auto* fail = std::get_if<stage::Failed>(&f.stage);
  ASSERT_NE(fail, nullptr);
  EXPECT_EQ(fail->message, "the installed paths were lost; start over");
  // Running the same job again is not offered: the message sends the user back to the start
  // instead.
  EXPECT_FALSE(fail->retryable || fail->resumable);
}

// A request from the model tab with an engine and a model already in use must not swap the user's
// model. The result is an announcement instead of a SwitchPair.
TEST_F(InstallFlowTest, AModelAloneFromTheModelTabIsOnlyAnnounced) {
  InstallFlow f;
  const Request r =
      req(false, false, fs::path("/e/katago"), fs::path("/m/old.bin.gz"), Origin::ModelTab);
  const auto job = begin(f, InstallPlan{model("kata1-b28c512nbt-s2-d2"), std::nullopt}, r).value();
  // Without an engine in the plan the first stage is the model's, and no engine stage is passed
  // through.
  EXPECT_EQ(f.stage, InstallStage(downloading(AssetKind::Model)));
  on_stage(f, provision::setup::StageEvent{job, provision::setup::Stage::Testing});
  // The announcement carries the asset's id, not the path of the new file.
  EXPECT_EQ(on_finished(f, passed(job, std::nullopt, fs::path("/m/new.bin.gz"))),
            AfterJob(after::ModelDownloaded{"kata1-b28c512nbt-s2-d2"}));
}

// The same flow is canceled and retried several times, so the order of the steps counts: retry
// works from Canceled, while it is refused during a job and from Idle.
TEST_F(InstallFlowTest, CancelDismissAndMeteredRetry) {
  InstallFlow f;
  const auto job = begin(f, both(), req()).value();
  EXPECT_FALSE(dismiss(f));  // a running job is not put away
  EXPECT_TRUE(cancel(f));
  EXPECT_EQ(f.stage, InstallStage(stage::Canceled{}));
  // A canceled job can still send reports. Taking this one over would bring the download back on
  // screen.
  EXPECT_FALSE(on_progress(f, progress(job, DownloadKind::Engine, 1, 100)));
  // A metered retry with something left to download asks first; with nothing known it does not.
  metered_answer(f, MeteredAnswer::Metered);
  // The question needs three things together: a Metered answer, bytes left to download and no
  // confirmation. With 10 bytes the retry is refused, with confirmation it runs, and with 0 bytes
  // it runs without one.
  f.bytes_to_download = 10;
  EXPECT_EQ(retry(f, false).error(), InstallRefusal::MeteredNotConfirmed);
  EXPECT_TRUE(retry(f, true));
  EXPECT_TRUE(cancel(f));
  f.bytes_to_download = 0;
  EXPECT_TRUE(retry(f, false));
  EXPECT_FALSE(retry(f, false));  // running
  EXPECT_TRUE(cancel(f));
  // Dismiss works once the job has ended and puts the flow back to Idle. That also drops the
  // chance of a retry, as the last check shows.
  EXPECT_TRUE(dismiss(f));
  EXPECT_EQ(f.stage, InstallStage(stage::Idle{}));
  EXPECT_FALSE(retry(f, false));  // idle
}

// Each failure is mapped to the step named to the user and to whether the part already downloaded
// can be continued. A broken connection leaves usable bytes; a wrong checksum means the bytes
// themselves are bad, so the download step is not resumable.
TEST_F(InstallFlowTest, FailureSteps) {
  using F = provision::setup::SetupFailure;
  using provision::DownloadError;
  using provision::InstallError;
  struct Case {
    F failure;
    std::string step;
    bool resumable;
  } cases[] = {
      {{F::Install{InstallError{InstallError::Download{DownloadError{DownloadError::Http{"x"}}}}}},
       "download",
       true},
      {{F::Install{
           InstallError{InstallError::Download{DownloadError{DownloadError::Checksum{"a", "b"}}}}}},
       "download",
       false},
      {{F::Install{InstallError{InstallError::Zip{"bad"}}}}, "install", false},
      {{F::Verify{"disk full"}}, "install", false},
      {{F::NoPair{}}, "smoke test", false},
  };
  for (const auto& c : cases) {
    const auto k = failure_kind(c.failure);
    EXPECT_EQ(k.step, c.step);
    EXPECT_EQ(k.resumable, c.resumable) << c.step;
  }
  EXPECT_EQ(failure_text({F::NoPair{}}), "there is no engine and model pair to test");
}

TEST_F(InstallFlowTest, OverlayTexts) {
  const InstallPlan plan = both();
  // The first argument chooses between "Downloading" and "Installing". The name after the colon
  // comes from the plan, so the empty plan in the next check gives the heading without a name.
  EXPECT_EQ(heading(false, AssetKind::Engine, plan),
            "Downloading the engine: KataGo 1.16.0 (CUDA (NVIDIA GPU))");
  EXPECT_EQ(heading(true, AssetKind::Model, InstallPlan{}), "Installing the model");
  const stage::Downloading known{AssetKind::Engine, 97'000'000, 41'000'000, 6.2e6};
  // Sizes use decimal units: 41,000,000 bytes are 41.0 MB, not 39.1 as they would be with steps of
  // 1024.
  EXPECT_EQ(progress_text(known), "41.0 MB of 97.0 MB — 6.2 MB/s");
  EXPECT_FLOAT_EQ(progress_fraction(known), 41.0F / 97.0F);
  const stage::Downloading unknown{AssetKind::Engine, std::nullopt, 1'500, -3};
  // Without a total the "of" part is left out. A negative rate is shown as 0 instead of wrapping
  // round to a huge unsigned number.
  EXPECT_EQ(progress_text(unknown), "1.5 kB — 0 B/s");
  // A total of zero must not be divided by: 0/0 would give NaN instead of an empty bar.
  EXPECT_EQ(progress_fraction(stage::Downloading{AssetKind::Engine, 0, 0, 0.0}), 0.0F);
  // Converting a double that does not fit an unsigned 64-bit integer is undefined in C++, so the
  // rate is capped at the largest value before the conversion.
  EXPECT_EQ(whole_rate(1e300), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(failed_text(stage::Failed{"connection reset by peer", "download", true, true}),
            "The download step failed: connection reset by peer");
  // The step's internal name "smoke test" becomes "test" in the sentence, while "download" is
  // shown as it is.
  EXPECT_EQ(failed_text(stage::Failed{"no answer", "smoke test", true, false}),
            "The test step failed: no answer");
  EXPECT_EQ(ready_text(plan), "Engine and model ready");
  EXPECT_EQ(ready_text(InstallPlan{}), "Engine ready");
  EXPECT_EQ(refusal_message(InstallRefusal::NoActivePair),
            "The install needs an engine and a model, and one of them is missing");
  InstallPlan shipped = plan;
  shipped.engine->url = "file:///opt/tavro/bundle/katago.zip";
  // One local file is not enough: the model still comes from the network, so the plan does not
  // count as bundled until both addresses are file URLs. An empty plan does not count either.
  EXPECT_FALSE(from_bundle(shipped));
  shipped.model->url = "file:///opt/tavro/bundle/m.bin.gz";
  EXPECT_TRUE(from_bundle(shipped));
  EXPECT_FALSE(from_bundle(InstallPlan{}));
}

TEST_F(InstallFlowTest, ReadyStaysFourSecondsFromItsFirstFrame) {
  InstallFlow f;
  f.stage = stage::Ready{"/e", "/m"};
  // The first call records its time in the flow, and later calls count from there: 4 - (13.5 - 10)
  // leaves 0.5. Frames before the first one shown therefore take nothing off the four seconds.
  EXPECT_DOUBLE_EQ(ready_remaining(f, 10.0), 4.0);
  EXPECT_DOUBLE_EQ(ready_remaining(f, 13.5), 0.5);
  EXPECT_LE(ready_remaining(f, 14.0), 0.0);
  // A later job counts afresh.
  begin(f, both(), req());
  f.stage = stage::Ready{"/e", "/m"};
  // Begin has cleared the recorded time. Had 10.0 been kept, this call would give 4 - (20 - 10) =
  // -6 and the message would vanish at once.
  EXPECT_DOUBLE_EQ(ready_remaining(f, 20.0), 4.0);
}

// The rows also fix which input wins. Not now beats check again when both are set, and a download
// click beats the closing of the window. Closing without a click counts as not now, and no input
// at all gives no answer yet.
TEST_F(InstallFlowTest, FirstRunOutcomes) {
  using O = FirstRunOutcome;
  struct Case {
    FirstRunClicks clicks;
    bool closed;
    std::optional<FirstRunAnswer> answer;
  } cases[] = {
      {{}, false, std::nullopt},
      {{}, true, FirstRunAnswer{O::NotNow}},
      {clicks(true, false, false, false, false), false, FirstRunAnswer{O::CheckAgain}},
      {clicks(true, false, false, true, false), false, FirstRunAnswer{O::NotNow}},
      {clicks(false, true, false, false, false), false, FirstRunAnswer{O::Download, true, true}},
      {clicks(false, true, false, false, false), true, FirstRunAnswer{O::Download, true, true}},
      {clicks(false, false, true, false, false), false, FirstRunAnswer{O::Choose}},
      {clicks(false, false, false, false, true), false, FirstRunAnswer{O::TryAgain}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(first_run_outcome(c.clicks, c.closed, true, MeteredAnswer::Metered), c.answer);
  // The two flags of a Download answer follow the licence tick and the metered answer passed in.
  // The table passes true and Metered and gets both set; here neither holds and both stay false.
  EXPECT_EQ(first_run_outcome(clicks(false, true, false, false, false), false, false,
                              MeteredAnswer::Unknown),
            (FirstRunAnswer{O::Download, false, false}));
  // The tick belongs to one build.
  const LicenceAcceptance ticked{"cuda-1", true};
  EXPECT_TRUE(licence_state(ticked, "cuda-1").accepted);
  // Another build id resets the tick, so accepting one build's licence cannot carry over to the
  // next one chosen. The same happens when no build is chosen.
  EXPECT_EQ(licence_state(ticked, "cuda-2"), (LicenceAcceptance{"cuda-2", false}));
  EXPECT_EQ(licence_state(ticked, std::nullopt), (LicenceAcceptance{std::nullopt, false}));
  EXPECT_EQ(plan_has(InstallPlan{}), "engine");
  EXPECT_EQ(plan_has(InstallPlan{model(), std::nullopt}), "model");
  EXPECT_EQ(plan_bytes(both(), {}), 150U);
  // The map gives the bytes for a build by its id and replaces the asset's own size: 70 instead of
  // 100, plus the model's 50, makes 120.
  EXPECT_EQ(plan_bytes(both(), {{"cuda-1", 70}}), 120U);
}

}  // namespace
}  // namespace tavro::app::install_flow
