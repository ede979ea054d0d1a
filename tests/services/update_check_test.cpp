/*
 * Exercises the update check from the fetches up to the strips the user sees. A scripted backend
 * first drives run_check and UpdateChecker, then a local server supplies a feed signed with a test
 * key. The later tests hand ready-made UpdateCheck results to handle_update_check and follow the
 * resulting AppUpdateState through button presses, progress reports and the row functions. The
 * order of those calls matters: progress counts once the update button has been pressed, and a
 * failed download withdraws the wish to restart.
 */
#include "services/update_check.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <thread>

#include "fixtures.h"
#include "i18n/localizer.h"
#include "local_server.h"
#include "log_capture.h"
#include "notices/notices.h"
#include "services/update_flow.h"

namespace tavro::services::updates {
namespace {

// The server test both serves and signs this same text, so the signature covers exactly the bytes
// the client receives.
const char* RELEASE = R"({"manifest_version":1,"version":"0.6.3","artifacts":[]})";

// Answers from its fields and notes the fetches in calls, in order, so a test can prove that a
// request was made or left out. The two flags are different conditions: without engine, run_check
// does not ask for catalogues at all, while engines_fail lets it ask and get an error for the
// engine half alone.
struct FakeBackend : CheckBackend {
  bool engine = true;
  bool engines_fail = false;
  std::string release_text = RELEASE;
  std::vector<std::string> calls;
  std::function<void()> during_check;

  bool has_usable_engine() override { return engine; }
  std::pair<std::expected<provision::EngineManifest, provision::InstallError>,
            std::expected<provision::ModelManifest, provision::InstallError>>
  fetch_catalogues(Channel channel) override {
    calls.push_back(channel == Channel::Beta ? "catalogues beta" : "catalogues stable");
    // Runs in the middle of a check, before its result is posted, so a test can act at exactly
    // that moment.
    if (during_check) during_check();
    std::expected<provision::EngineManifest, provision::InstallError> e =
        provision::EngineManifest{};
    if (engines_fail)
      e = std::unexpected(provision::InstallError{provision::InstallError::Manifest{
          provision::ManifestError{provision::ManifestError::SignatureMismatch{}}}});
    return {e, provision::ModelManifest{}};
  }
  std::string release_feed_url(Channel channel) override {
    // The namespace prefix is needed because the plain name would find this member function, which
    // hides the free function of the same name.
    return updates::release_feed_url("https://f.example", channel == Channel::Beta);
  }
  std::expected<std::string, provision::InstallError> fetch_release_text(
      const std::string& url) override {
    calls.push_back("release " + url);
    return release_text;
  }
};

TEST(RunCheck, WhatEachFailureLeavesOut) {
  testing::LogCapture log;
  FakeBackend b;
  b.engines_fail = true;
  auto r = run_check(b, Channel::Stable);
  EXPECT_FALSE(r.engines);
  EXPECT_TRUE(r.models);
  EXPECT_TRUE(r.release);
  EXPECT_TRUE(log.contains("update check: engines: signature does not match"));
  b.engine = false;
  // The list still holds the stable run, so it is emptied to let the comparison below see the beta
  // requests alone.
  b.calls.clear();
  r = run_check(b, Channel::Beta);
  EXPECT_FALSE(r.engines);
  EXPECT_FALSE(r.models);
  EXPECT_TRUE(r.release);
  EXPECT_EQ(b.calls, std::vector<std::string>{"release https://f.example/tavro/beta.json"})
      << "no catalogues without an engine";
  // Version 2 is readable JSON but is refused, so the release is left out as after a failed fetch
  // and the reason goes to the log.
  b.release_text = R"({"manifest_version":2,"version":"1.0.0","artifacts":[]})";
  r = run_check(b, Channel::Stable);
  EXPECT_FALSE(r.release);
  EXPECT_TRUE(
      log.contains("update check: https://f.example/tavro/stable.json: "
                   "https://f.example/tavro/stable.json: unsupported manifest version 2"));
}

TEST(UpdateChecker, TimerAndTrigger) {
  FakeBackend b;
  UpdateCells cells;
  std::vector<std::chrono::seconds> delays;
  // Scripted wake-ups: timer, timer (checks off), trigger (checks off), then stop.
  std::vector<bool> script{false, false, true};
  std::size_t step = 0;
  std::stop_source stop;
  std::vector<UpdateCheck> posted;
  // The replaced wait function decides why the checker wakes: false stands for the timer, true for
  // a trigger. The first wake gives a timer check, the second is ignored because auto_check has
  // just been turned off, the third is a trigger and checks anyway, and the fourth call stops the
  // loop. Four waits therefore post two results.
  UpdateChecker checker(
      b, cells, [&](UpdateCheck c) { posted.push_back(std::move(c)); }, 3600,
      [&](std::chrono::seconds d, Trigger&, const std::stop_token&) {
        delays.push_back(d);
        if (step == 1) cells.auto_check = false;
        if (step >= script.size()) {
          stop.request_stop();
          return false;
        }
        // Indexing a vector<bool> yields a proxy object, so the cast is needed for both return
        // statements of the lambda to deduce the same type.
        return static_cast<bool>(script[step++]);
      });
  checker.run(stop.get_token());
  EXPECT_EQ(posted.size(), 2u) << "a timer check, no check while off, a triggered check";
  // The first wait is the delay given to the constructor. The next one is a full day, 86,400
  // seconds, and does not repeat the 3600.
  ASSERT_GE(delays.size(), 2u);
  EXPECT_EQ(delays[0], std::chrono::seconds(3600));
  EXPECT_EQ(delays[1], std::chrono::seconds(86'400));
}

TEST(UpdateChecker, TwoTriggersDuringACheckGiveOneMoreCheck) {
  FakeBackend b;
  UpdateCells cells;
  std::mutex m;
  std::condition_variable cv;
  std::size_t posted = 0;
  b.during_check = [&] {
    // The count is still 0 during the first check alone, so the signals are sent in one check. If
    // later checks signalled too, each would cause another.
    if (posted == 0) {
      cells.trigger.signal();
      cells.trigger.signal();
    }
  };
  // No wait function is passed, so the real trigger wakes the checker, and a first delay of one
  // day keeps the timer out of the test.
  UpdateChecker checker(
      b, cells,
      [&](UpdateCheck) {
        std::lock_guard l(m);
        ++posted;
        cv.notify_all();
      },
      86'400);
  std::jthread t([&](std::stop_token s) { checker.run(s); });
  cells.trigger.signal();
  {
    std::unique_lock l(m);
    // The limit turns a missing second check into a failed expectation instead of a hang.
    cv.wait_for(l, std::chrono::seconds(5), [&] { return posted >= 2; });
  }
  // Gives a third check time to show up. Without the pause the count would be read right after the
  // second result, and two separately queued triggers could go unnoticed.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  t.request_stop();
  t.join();
  EXPECT_EQ(posted, 2u);
}

TEST(UpdateChecker, ChannelSwitchFetchesBetaDocuments) {
  FakeBackend b;
  UpdateCells cells;
  std::stop_source stop;
  int wakes = 0;
  UpdateChecker checker(
      b, cells, [&](UpdateCheck) {}, 0,
      [&](std::chrono::seconds, Trigger&, const std::stop_token&) {
        // The first wake checks stable, the second switches to beta before its check, and the
        // third requests a stop yet still returns true. The four calls expected below show that
        // the channel is read again for a new check and that a stop wins over a trigger arriving
        // with it.
        if (wakes == 1) {
          std::lock_guard l(cells.channel_lock);
          cells.channel = Channel::Beta;
        }
        if (wakes++ == 2) stop.request_stop();
        return true;
      });
  checker.run(stop.get_token());
  EXPECT_EQ(b.calls, (std::vector<std::string>{
                         "catalogues stable", "release https://f.example/tavro/stable.json",
                         "catalogues beta", "release https://f.example/tavro/beta.json"}));
}

TEST(ServerBackend, SignedReleaseFeed) {
  testing::LogCapture log;
  testing::TempDir tmp;
  testing::TestKey key, other;
  bool bad_signature = false;
  // The signature is made anew for each request, so flipping bad_signature changes the next run.
  // The other key then gives a well-formed signature from a key the backend was not told to
  // accept.
  testing::LocalServer server([&](const testing::RecordedRequest& r) {
    if (r.target == "/tavro/stable.json") return testing::reply(200, RELEASE);
    if (r.target == "/tavro/stable.json.sig")
      return testing::reply(200, (bad_signature ? other : key).sign(RELEASE));
    return testing::reply(404, "none");
  });
  auto backend =
      make_server_backend({tmp.path(), server.url(""), std::nullopt,
                           provision::manifest::verification_keys(key.public_hex()), std::nullopt});
  auto good = run_check(*backend, Channel::Stable);
  ASSERT_TRUE(good.release);
  EXPECT_EQ(good.release->version, "0.6.3");
  std::vector<std::string> targets;
  for (auto& r : server.requests()) targets.push_back(r.target);
  EXPECT_EQ(targets, (std::vector<std::string>{"/tavro/stable.json", "/tavro/stable.json.sig"}))
      << "no usable engine: no catalogues";
  bad_signature = true;
  auto bad = run_check(*backend, Channel::Stable);
  EXPECT_FALSE(bad.release);
  // Just the start of the line is compared, so the test pins the address that failed and not the
  // wording of the reason.
  EXPECT_TRUE(log.contains(fmt::format("update check: {}: ", server.url("/tavro/stable.json"))));
}

// ---- the App's side of the answer ----

CheckInputs inputs() {
  // The last value is the time that must come back as last_check, and 0.6.2 is the installed
  // version that releases are compared with.
  return CheckInputs{"0.6.2", Machine{}, InstallFacts{InstallKind::Tarball, "/opt/tavro/tavro"},
                     true, 1234};
}

LatestRelease release_with_tarball(std::string version) {
  return LatestRelease{
      1,
      std::move(version),
      {Artifact{"linux", "x64", ArtifactKind::Tarball, "https://f/t.tar.gz", "aa", std::nullopt}}};
}

TEST(UpdateAnswer, NoticesOnlyForAskedChecks) {
  // A notice answers a person who asked, unless an offer already does. Version 0.6.2 against the
  // installed 0.6.2 needs the up-to-date text, while 0.6.3 shows an offer and so adds no notice.
  struct Case {
    const char* name;
    bool manual;
    bool engine_offer;
    std::optional<LatestRelease> release;
    std::optional<std::string> notice;
  } cases[] = {
      {"asked, up to date", true, false, release_with_tarball("0.6.2"), "wizard-up-to-date"},
      {"automatic, up to date", false, false, release_with_tarball("0.6.2"), std::nullopt},
      {"asked, feed failed", true, false, std::nullopt, "wizard-update-check-failed"},
      {"asked, feed failed but an engine offer shows", true, true, std::nullopt, std::nullopt},
      {"automatic, feed failed", false, false, std::nullopt, std::nullopt},
      {"asked, newer release", true, false, release_with_tarball("0.6.3"), std::nullopt},
  };
  for (const auto& c : cases) {
    AppUpdateState state;
    state.check_requested = c.manual;
    settings::UpdateSection section;
    notices::Notices notices;
    UpdateCheck check;
    check.release = c.release;
    if (c.engine_offer) check.engines = provision::EngineManifest{};
    // The callback reports whether the engine answer led to an offer, which is what silences the
    // failure notice in the fourth case.
    handle_update_check(state, section, notices, check, inputs(),
                        [&](const UpdateCheck&) { return c.engine_offer; });
    EXPECT_EQ(section.last_check, 1234u) << c.name;
    // The request is used up whatever the result. Left set, it would make the next automatic check
    // speak as if it had been asked for.
    EXPECT_FALSE(state.check_requested) << c.name;
    if (c.notice) {
      ASSERT_EQ(notices.items().size(), 1u) << c.name;
      EXPECT_EQ(notices.items()[0].text.render(), i18n::tr(*c.notice)) << c.name;
    } else {
      EXPECT_TRUE(notices.items().empty()) << c.name;
    }
  }
}

TEST(UpdateAnswer, SelfUpdateStatesAndButtons) {
  AppUpdateState state;
  settings::UpdateSection section;
  notices::Notices notices;
  UpdateCheck check;
  check.release = release_with_tarball("0.6.3");
  handle_update_check(state, section, notices, check, inputs(), {});
  ASSERT_TRUE(state.app_offer && state.app_offer->install);
  handle_progress(state, {200, 10});
  EXPECT_TRUE(std::holds_alternative<self_update_phase::Idle>(state.self_update))
      << "progress only while downloading";
  press_update_and_restart(state);
  EXPECT_TRUE(state.relaunch_after_exit);
  handle_progress(state, {200, 150});
  auto row = release_row(state.self_update, *state.app_offer, "0.6.2");
  EXPECT_TRUE(row.spinner);
  // 150 of 200 is 75 percent, which the label receives as text in its third argument.
  EXPECT_EQ(row.labels[0].args[2], (std::pair<std::string, std::string>{"percent", "75"}));
  // A newer answer during the update leaves the offer alone.
  check.release = release_with_tarball("0.7.0");
  handle_update_check(state, section, notices, check, inputs(), {});
  EXPECT_EQ(state.app_offer->version, "0.6.3");
  // A cancelled download ends like a failure. The restart flag is cleared with it, so a later
  // ordinary exit does not start the program again.
  handle_done(state, std::unexpected(self_update::FlowError{
                         provision::DownloadError{provision::DownloadError::Canceled{}}}));
  EXPECT_FALSE(state.relaunch_after_exit);
  row = release_row(state.self_update, *state.app_offer, "0.6.2");
  EXPECT_EQ(row.labels[0].id, "wizard-app-update-failed");
  EXPECT_EQ(row.buttons, std::vector<Button>{Button::Dismiss});
  press_dismiss_release(state);
  EXPECT_TRUE(std::holds_alternative<self_update_phase::Idle>(state.self_update));
  EXPECT_FALSE(state.app_offer);
  // The failure above cleared the wish to restart, so the button is pressed again before the
  // staged result arrives.
  press_update_and_restart(state);
  handle_done(state, self_update::Staged{self_update::target::Tarball{"/opt/tavro/tavro"},
                                         "/opt/tavro.update/t"});
  EXPECT_TRUE(state.quit_requested) << "staged with a restart wanted: close through the quit flow";
}

TEST(UpdateStrips, RowsAndPercent) {
  EXPECT_EQ(percent({200, 150}), 75u);
  // 2 of 3 is 66.67 percent and is cut down, not rounded. The next two lines have an unknown total
  // and a zero total, and neither has a percentage.
  EXPECT_EQ(percent({3, 2}), 66u);
  EXPECT_FALSE(percent({std::nullopt, 2}));
  EXPECT_FALSE(percent({0, 0}));
  // The three offers differ in whether they can be installed in place and whether they have a page
  // link. Each of the two adds its own button, and ignoring or dismissing stays possible without
  // them.
  AppUpdateOffer with_both{AppUpdateOffer::Install{}, "0.6.3", "https://f/A.AppImage"};
  AppUpdateOffer page_only{std::nullopt, "0.6.3", "https://f/A.AppImage"};
  AppUpdateOffer neither{std::nullopt, "0.6.3", std::nullopt};
  EXPECT_EQ(release_row(self_update_phase::Idle{}, with_both, "0.6.2").buttons,
            (std::vector<Button>{Button::UpdateAndRestart, Button::Download, Button::IgnoreVersion,
                                 Button::Dismiss}));
  EXPECT_EQ(release_row(self_update_phase::Idle{}, page_only, "0.6.2").buttons,
            (std::vector<Button>{Button::Download, Button::IgnoreVersion, Button::Dismiss}));
  EXPECT_EQ(release_row(self_update_phase::Idle{}, neither, "0.6.2").buttons,
            (std::vector<Button>{Button::IgnoreVersion, Button::Dismiss}));
  // With no progress known yet, the second label argument is the text "no" in place of a
  // percentage.
  auto downloading = release_row(self_update_phase::Downloading{}, neither, "0.6.2");
  EXPECT_EQ(downloading.labels[0].args[1].second, "no");
  EXPECT_TRUE(downloading.buttons.empty());
  EXPECT_EQ(release_row(self_update_phase::Staged{}, neither, "0.6.2").buttons,
            std::vector<Button>{Button::RestartNow});

  EngineBuildOffer build{"b1", "1.15.3", 7, "cuda", "CUDA", "500 MB"};
  auto model_only = engine_row({std::nullopt, std::nullopt, "kata1-b28"}, false);
  EXPECT_EQ(model_only.labels.size(), 1u);
  EXPECT_EQ(model_only.labels[0].id, "wizard-update-available");
  EXPECT_EQ(model_only.buttons, (std::vector<Button>{Button::Install, Button::Dismiss}));
  // A build together with a device name gives the faster-engine label, and the model then gets a
  // second label of its own.
  auto faster = engine_row({build, "RTX 4090", "kata1-b28"}, false);
  ASSERT_EQ(faster.labels.size(), 2u);
  EXPECT_EQ(faster.labels[0].id, "wizard-update-faster-engine");
  EXPECT_EQ(faster.labels[1].id, "wizard-update-available");
  // The flag adds a checking label and the spinner, and the row has no Install button while it is
  // set.
  auto faster_alone = engine_row({build, "RTX 4090", std::nullopt}, true);
  EXPECT_EQ(faster_alone.labels[0].id, "wizard-update-faster-engine");
  EXPECT_EQ(faster_alone.labels[1].id, "wizard-checking-metered");
  EXPECT_TRUE(faster_alone.spinner);
  EXPECT_EQ(faster_alone.buttons, (std::vector<Button>{Button::IgnoreBuild, Button::Dismiss}));
  AppUpdateState s;
  s.app_offer = page_only;
  settings::UpdateSection section;
  press_ignore_version(s, section);
  EXPECT_EQ(section.ignored_app_versions, std::vector<std::string>{"0.6.3"});
  press_restart_now(s);
  EXPECT_TRUE(s.relaunch_after_exit && s.quit_requested);
}

}  // namespace
}  // namespace tavro::services::updates
