// The services the program hands the App (service_bundle.h), run against local HTTPS servers: the
// engine catalogue comes from the address in engine.catalogue_url and only with a good signature,
// the update check asks for the release feed on its schedule and on request, a staged release is
// put in place at exit, and a misbehaving server gives a failure, never a stuck interface.
#include "ui/shell/service_bundle.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/harness/harness.h"
#include "app/settings_window/settings_sync.h"
#include "app/startup/startup.h"
#include "fixtures.h"
#include "platform/crash_report/client.h"
#include "runtime/blocking_jobs.h"
#include "services/self_update.h"
#include "settings/settings.h"
#include "support/https_server.h"

namespace tavro::ui::shell {
namespace {
namespace fs = std::filesystem;
namespace ue = runtime::ui_event;
using Clock = std::chrono::steady_clock;
using tavro::testing::LocalHttpsServer;
using tavro::testing::Reply;

const std::string ENGINES =
    R"({"manifest_version":1,"engines":[{"id":"k","version":"1.16.0","backend":"eigen","os":"linux",)"
    R"("arch":"x64","url":"v1.16.0-tavro.1/k.zip","sha256":"aa","size":1,"executable":"katago"}]})";

#if defined(__aarch64__)
constexpr const char* ARCH = "arm64";
#else
constexpr const char* ARCH = "x64";
#endif

std::string feed_of(const std::string& version) {
  return fmt::format(
      R"({{"manifest_version":1,"version":"{}","artifacts":[{{"os":"linux","arch":"{}",)"
      R"("kind":"appimage","url":"builds/Tavro.AppImage","sha256":"aa"}}]}})",
      version, ARCH);
}

// The App over the real service bundle, its catalogue server and release feed on one local HTTPS
// server whose documents are signed with a key made for the test.
struct Program {
  app::harness::Harness h;
  LocalHttpsServer server;
  services::testing::TestKey key;

  explicit Program(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    ServiceOptions options;
    options.ca_file = tavro::testing::ca_file();
    options.catalogue_timeout = timeout;
    options.release_keys = provision::manifest::verification_keys(key.public_hex());
    auto bundle = program_services(options);
    h.services.http = bundle.http;
    h.services.start_update_check = bundle.start_update_check;
    h.services.release_keys = bundle.release_keys;
    h.startup.settings.engine.catalogue_url = server.base_url();
    h.install_engine();  // an engine and a model: the catalogue is fetched at start
  }

  // The update check's thread ends soon after the App that started it: waited for, with the
  // server still up, so that its request does not run on into the next test or the exit.
  ~Program() {
    h.stop();
    const auto gone = std::chrono::steady_clock::now();
    while (runtime::detached_jobs_running() > 0 &&
           std::chrono::steady_clock::now() - gone < std::chrono::seconds(10))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void serve_signed(const std::string& path, const std::string& body) {
    server.route("GET", path, Reply::text(200, body, "application/json"));
    server.route("GET", path + ".sig", Reply::text(200, key.sign(body)));
  }

  // Runs frames until `done` holds or the time is up; every frame must come back at once.
  template <class Done>
  bool frames_until(Done done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    auto end = Clock::now() + limit;
    while (Clock::now() < end) {
      auto before = Clock::now();
      h.app().logic();
      EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(1000)) << "a frame waited";
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  std::vector<std::string> paths() const {
    std::vector<std::string> out;
    for (const auto& r : server.requests()) out.push_back(r.path);
    return out;
  }
};

template <class S>
bool engines_are(app::core::Inside& a) {
  return std::holds_alternative<S>(a.catalogue().engines.state);
}

TEST(ProgramServices, CatalogueFromTheSettingAndUpdateChecksOnTheirSchedule) {
  Program p;
  p.serve_signed("/katago/stable.json", ENGINES);
  p.serve_signed("/tavro/stable.json", feed_of("99.0.0"));
  auto& a = p.h.start();
  ASSERT_TRUE(p.frames_until([&] {
    return engines_are<app::updates::catalogue_state::Loaded<provision::EngineAsset>>(a) &&
           a.view().settings().update.last_check.has_value();
  })) << "requests: "
      << fmt::format("{}", fmt::join(p.paths(), " "));
  const auto& rows = std::get<app::updates::catalogue_state::Loaded<provision::EngineAsset>>(
                         a.catalogue().engines.state)
                         .rows;
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows[0].url, p.server.url("/katago/v1.16.0-tavro.1/k.zip"))
      << "download addresses are resolved against the catalogue's";
  // Never checked before: the first check comes at once. No engine is installed under the data
  // folder, so it asks for the release feed only.
  auto seen = p.paths();
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"/katago/stable.json", "/katago/stable.json.sig",
                                            "/tavro/stable.json", "/tavro/stable.json.sig"}));
  ASSERT_TRUE(a.view().updates().state().app_offer);
  EXPECT_EQ(a.view().updates().state().app_offer->version, "99.0.0");
  EXPECT_EQ(a.view().updates().state().app_offer->download_url,
            p.server.url("/tavro/builds/Tavro.AppImage"));
  EXPECT_EQ(a.view().notices().count("wizard-up-to-date") +
                a.view().notices().count("wizard-update-check-failed"),
            0U)
      << "an automatic check says nothing";

  // Check for Updates…: one more check at once, and the answer's notice.
  p.server.clear_requests();
  p.serve_signed("/tavro/stable.json", feed_of("0.0.1"));
  const auto last = *a.view().settings().update.last_check;
  p.h.clock.advance(std::chrono::seconds(5));
  a.perform(keymap::Action::CheckForUpdates);
  ASSERT_TRUE(p.frames_until([&] { return *a.view().settings().update.last_check > last; }));
  EXPECT_EQ(p.paths(), (std::vector<std::string>{"/tavro/stable.json", "/tavro/stable.json.sig"}));
  EXPECT_EQ(a.view().notices().count("wizard-up-to-date"), 1U);
}

TEST(ProgramServices, BetaChannelAndTheScenesUseTheirOwnAddresses) {
  Program p;
  p.h.startup.settings.engine.channel = settings::Channel::Beta;
  p.serve_signed("/katago/beta.json", ENGINES);
  auto& a = p.h.start();
  EXPECT_EQ(app::updates::Updates::engine_catalogue_address(a.view().settings(),
                                                            a.view().places().manifest_url),
            p.server.url("/katago/beta.json"));
  EXPECT_EQ(a.view().places().catalogue_url, p.server.url("/katago/models.json"));
  ASSERT_TRUE(p.frames_until([&] {
    return engines_are<app::updates::catalogue_state::Loaded<provision::EngineAsset>>(a);
  }));
}

// The update settings reach the check already running: with automatic checks off nothing is
// asked for until the user asks; a change of channel applied by the frame makes the next check ask
// for that channel's feed.
TEST(ProgramServices, UpdateSettingsReachTheRunningCheck) {
  Program p;
  p.serve_signed("/katago/stable.json", ENGINES);
  p.serve_signed("/katago/beta.json", ENGINES);
  p.serve_signed("/tavro/stable.json", feed_of("0.0.1"));
  p.serve_signed("/tavro/beta.json", feed_of("99.0.0"));
  p.h.startup.settings.update.check = false;
  auto& a = p.h.start();
  ASSERT_TRUE(p.frames_until([&] {
    return engines_are<app::updates::catalogue_state::Loaded<provision::EngineAsset>>(a);
  }));
  // Never checked before, so an automatic check would come at once: none comes.
  auto until = Clock::now() + std::chrono::milliseconds(800);
  p.frames_until([&] { return Clock::now() > until; }, std::chrono::seconds(2));
  for (const auto& path : p.paths()) EXPECT_NE(path.rfind("/tavro/", 0), 0U) << path;
  EXPECT_FALSE(a.view().settings().update.last_check);

  a.change_settings([](settings::Settings& s) { s.engine.channel = settings::Channel::Beta; });
  a.settings_window().apply_changes(a.settings_window_needs());
  p.server.clear_requests();
  a.perform(keymap::Action::CheckForUpdates);
  ASSERT_TRUE(p.frames_until([&] { return a.view().settings().update.last_check.has_value(); }))
      << fmt::format("{}", fmt::join(p.paths(), " "));
  const auto seen = p.paths();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "/tavro/beta.json"), seen.end())
      << fmt::format("{}", fmt::join(seen, " "));
  EXPECT_EQ(std::find(seen.begin(), seen.end(), "/tavro/stable.json"), seen.end());
  ASSERT_TRUE(a.view().updates().state().app_offer);
  EXPECT_EQ(a.view().updates().state().app_offer->version, "99.0.0");
  p.h.stop();
}

// A catalogue server that misbehaves: each gives a failed catalogue with a reason, the frames go
// on. A failed exchange names the address it was for.
TEST(ProgramServices, MisbehavingCatalogueServers) {
  services::testing::TestKey other;
  struct Case {
    const char* name;
    std::function<void(Program&)> serve;
    const char* starts;  // how the reason starts; {url}: the catalogue's address
  };
  const Case cases[] = {
      {"answers too slowly",
       [](Program& p) { p.server.route("GET", "/katago/stable.json", Reply::silence()); },
       "{url}: "},
      {"stalls after the headers",
       [](Program& p) {
         p.server.route("GET", "/katago/stable.json",
                        Reply::text(200, ENGINES).stall_after_headers());
       },
       "{url}: "},
      {"signed with another key",
       [&](Program& p) {
         p.server.route("GET", "/katago/stable.json", Reply::text(200, ENGINES));
         p.server.route("GET", "/katago/stable.json.sig", Reply::text(200, other.sign(ENGINES)));
       },
       "signature does not match"},
      {"signature not base64",
       [](Program& p) {
         p.server.route("GET", "/katago/stable.json", Reply::text(200, ENGINES));
         p.server.route("GET", "/katago/stable.json.sig", Reply::text(200, "%%%"));
       },
       "bad signature encoding: "},
      {"no signature",
       [](Program& p) { p.server.route("GET", "/katago/stable.json", Reply::text(200, ENGINES)); },
       "404 Not Found for {url}.sig"},
      {"a body of 1 GB",
       [](Program& p) {
         p.server.route("GET", "/katago/stable.json",
                        Reply::streamed(1ULL << 30, [](std::uint64_t, char* out, std::size_t n) {
                          std::fill_n(out, n, ' ');
                          return n;
                        }));
       },
       "{url}: response too large"},
      {"a redirect loop",
       [](Program& p) {
         p.server.route(
             "GET", "/katago/stable.json",
             Reply::empty(302).with_header("Location", p.server.url("/katago/stable.json")));
       },
       "{url}: "},
      {"a signed catalogue that does not read",
       [](Program& p) { p.serve_signed("/katago/stable.json", "{\"manifest_version\":1,"); },
       "invalid manifest json: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Program p(std::chrono::milliseconds(1500));
    c.serve(p);
    auto& a = p.h.start();
    auto started = Clock::now();
    ASSERT_TRUE(
        p.frames_until([&] { return engines_are<app::updates::catalogue_state::Failed>(a); }));
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(10));
    const auto& failed =
        std::get<app::updates::catalogue_state::Failed>(a.catalogue().engines.state);
    EXPECT_FALSE(failed.error.empty());
    const auto starts =
        fmt::format(fmt::runtime(c.starts), fmt::arg("url", p.server.url("/katago/stable.json")));
    EXPECT_TRUE(failed.error.starts_with(starts)) << failed.error;
    p.h.stop();
  }
}

// The release feed's version decides the offer; a version of 10,000 digits, a feed with a wrong
// signature or one that does not read offers nothing and the asked check says it failed.
TEST(ProgramServices, ReleaseFeedsThatOfferNothing) {
  services::testing::TestKey other;
  struct Case {
    const char* name;
    std::function<void(Program&)> serve;
  };
  const Case cases[] = {
      {"a major version of 10,000 digits",
       [](Program& p) {
         p.serve_signed("/tavro/stable.json", feed_of(std::string(10'000, '9') + ".0.0"));
       }},
      {"a patch number of 10,000 digits",
       [](Program& p) {
         p.serve_signed("/tavro/stable.json", feed_of("1.0." + std::string(10'000, '7')));
       }},
      {"a version of 10,000 digits alone",
       [](Program& p) { p.serve_signed("/tavro/stable.json", feed_of(std::string(10'000, '9'))); }},
      {"signed with another key",
       [&](Program& p) {
         const auto feed = feed_of("99.0.0");
         p.server.route("GET", "/tavro/stable.json", Reply::text(200, feed));
         p.server.route("GET", "/tavro/stable.json.sig", Reply::text(200, other.sign(feed)));
       }},
      {"manifest version 2",
       [](Program& p) {
         p.serve_signed("/tavro/stable.json",
                        R"({"manifest_version":2,"version":"99.0.0","artifacts":[]})");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Program p;
    c.serve(p);
    p.serve_signed("/katago/stable.json", ENGINES);
    // Checked an hour ago: no automatic check now; the one asked for comes at once.
    p.h.startup.settings.update.last_check =
        static_cast<std::uint64_t>(p.h.clock.unix_ms / 1000 - 3600);
    auto& a = p.h.start();
    a.perform(keymap::Action::CheckForUpdates);
    const auto before = *a.view().settings().update.last_check;
    p.h.clock.advance(std::chrono::seconds(1));
    ASSERT_TRUE(p.frames_until([&] { return *a.view().settings().update.last_check != before; }));
    EXPECT_FALSE(a.view().updates().state().app_offer);
    p.h.stop();
  }
}

// The App keeps the self-update's state; at exit a staged release takes the installed one's place.
TEST(ProgramServices, StagedReleaseIsPutInPlaceAtExit) {
  services::testing::TempDir tmp;
  const fs::path d = tmp.path() / "tavro-0.6.2";
  services::testing::write_file(d / "tavro", "old program");
  services::testing::write_file(d / "tavro.desktop", "[Desktop Entry]\n");
  const auto archive = services::testing::make_tar_gz(
      {{"tavro-0.6.3/tavro", "new program"}, {"tavro-0.6.3/tavro.desktop", "[Desktop Entry]\n"}});
  services::testing::write_file(tmp.path() / "download.tar.gz", archive);
  const services::self_update::Target target = services::self_update::target::Tarball{d / "tavro"};
  auto staged = services::self_update::stage(target, tmp.path() / "download.tar.gz", tmp.path());
  ASSERT_TRUE(staged);

  app::harness::Harness h;
  auto& a = h.start();
  a.handle_event(ue::SelfUpdateProgress{10, 100});
  EXPECT_TRUE(std::holds_alternative<services::updates::self_update_phase::Idle>(
      a.view().updates().state().self_update))
      << "progress without a download under way is ignored";
  a.handle_event(ue::SelfUpdateDone{
      std::make_shared<services::self_update::FlowDone>(services::self_update::FlowDone{*staged})});
  ASSERT_TRUE(std::holds_alternative<services::updates::self_update_phase::Staged>(
      a.view().updates().state().self_update));
  EXPECT_FALSE(a.view().questions().requests().quit) << "no restart was asked for";
  EXPECT_EQ(services::testing::read_file(d / "tavro"), "old program");
  a.on_exit();
  EXPECT_EQ(services::testing::read_file(d / "tavro"), "new program");
  EXPECT_TRUE(std::holds_alternative<services::updates::self_update_phase::Idle>(
      a.view().updates().state().self_update));

  namespace su = services::self_update;
  a.handle_event(
      ue::SelfUpdateDone{std::make_shared<su::FlowDone>(su::FlowDone{std::unexpected(su::FlowError{
          su::StagingError{su::StagingError::Io{su::StagingStep::Copying, "disk full"}}})})});
  EXPECT_TRUE(std::holds_alternative<services::updates::self_update_phase::Failed>(
      a.view().updates().state().self_update));
}

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The files a started copy of the fake release left in `folder`: one per start, its arguments one
// a line.
std::vector<std::string> starts_in(const fs::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".args") out.push_back(services::testing::read_file(e.path()));
  return out;
}

// The whole self-update of an AppImage copy: the check finds a signed release on the local
// server, Update and restart downloads it, checks its digest and stages it beside the AppImage,
// the App asks to close, and at exit the new image takes the old one's place and is started once
// with "--new-instance" and this process's arguments. The release is a small shell program that
// writes down the arguments it was started with.
TEST(ProgramServices, SelfUpdateOfAnAppImageFromCheckToRelaunch) {
  services::testing::TempDir tmp;
  const fs::path image = tmp.path() / "apps" / "Tavro.AI.AppImage";
  const fs::path starts = tmp.path() / "starts";
  services::testing::write_file(image, "old image");
  fs::create_directories(starts);
  // The AppImage runtime's variables: APPDIR is the mounted image holding this executable.
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  ASSERT_FALSE(ec) << ec.message();
  ScopedEnv appimage("APPIMAGE", image.string());
  ScopedEnv appdir("APPDIR", exe.parent_path().string());

  const std::string release = fmt::format(
      "#!/bin/sh\nf='{0}'/$$\nprintf '%s\\n' \"$@\" > \"$f.part\" && mv \"$f.part\" \"$f.args\"\n",
      starts.string());
  const std::string feed = fmt::format(
      R"({{"manifest_version":1,"version":"99.0.0","artifacts":[{{"os":"linux","arch":"{}",)"
      R"("kind":"appimage","url":"builds/Tavro.AI-99.0.0.AppImage","sha256":"{}"}}]}})",
      ARCH, services::testing::sha_hex(release));

  Program p;
  p.serve_signed("/katago/stable.json", ENGINES);
  p.serve_signed("/tavro/stable.json", feed);
  p.server.route("GET", "/tavro/builds/Tavro.AI-99.0.0.AppImage",
                 Reply::text(200, release, "application/octet-stream"));
  p.h.services.download_ca_file = tavro::testing::ca_file();
  // A copy started to clear its settings must not clear them again when it comes back.
  p.h.services.arguments = {"--clear-settings", "--new-instance", "game.sgf"};
  auto& a = p.h.start();
  namespace st = services::updates::self_update_phase;
  ASSERT_TRUE(p.frames_until([&] { return a.view().updates().state().app_offer.has_value(); }))
      << fmt::format("{}", fmt::join(p.paths(), " "));
  const auto& offer = *a.view().updates().state().app_offer;
  ASSERT_TRUE(offer.install) << "this copy can replace itself";
  EXPECT_EQ(offer.install->url, p.server.url("/tavro/builds/Tavro.AI-99.0.0.AppImage"));
  const auto row =
      services::updates::release_row(a.view().updates().state().self_update, offer, "0.6.2");
  ASSERT_FALSE(row.buttons.empty());
  EXPECT_EQ(row.buttons.front(), services::updates::Button::UpdateAndRestart);

  a.apply(app::updates::PressUpdateStrip{app::updates::UpdateRow::Release,
                                         services::updates::Button::UpdateAndRestart});
  EXPECT_TRUE(std::holds_alternative<st::Downloading>(a.view().updates().state().self_update));
  ASSERT_TRUE(p.frames_until([&] {
    return !std::holds_alternative<st::Downloading>(a.view().updates().state().self_update);
  }));
  const auto* staged = std::get_if<st::Staged>(&a.view().updates().state().self_update);
  ASSERT_NE(staged, nullptr) << [&] {
    const auto* f = std::get_if<st::Failed>(&a.view().updates().state().self_update);
    return f ? services::self_update::to_string(f->error) : std::string("?");
  }();
  EXPECT_TRUE(a.view().questions().requests().quit)
      << "staged after Update and restart: the window closes";
  EXPECT_EQ(services::testing::read_file(image), "old image") << "nothing swapped before exit";
  EXPECT_EQ(services::testing::read_file(staged->staged.staged), release);
  EXPECT_TRUE(starts_in(starts).empty());

  a.on_exit();
  EXPECT_EQ(services::testing::read_file(image), release);
  EXPECT_EQ(fs::status(image).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  EXPECT_TRUE(std::holds_alternative<st::Idle>(a.view().updates().state().self_update));
  for (int i = 0; i < 500 && starts_in(starts).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  a.on_exit();  // a second pass through the exit path has nothing left to install
  p.h.stop();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(starts_in(starts), (std::vector<std::string>{"--new-instance\ngame.sgf\n"}))
      << "started once, as a new instance, with this process's arguments but the one-shot ones";
}

// Every address the program talks to by default, as the program is meant to ship.
TEST(DefaultAddresses, AsTheProgramShips) {
  const settings::Settings s = settings::Settings::defaults();
  const std::string server = s.engine.catalogue_url;
  struct Case {
    const char* what;
    std::string address;
    std::string expected;
  } cases[] = {
      {"translation submissions", s.translate.submit_url,
       "http://127.0.0.1:3180/api/v1/translations"},
      {"coach", s.coach.url, "http://127.0.0.1:3180/api/v1/coach"},
      {"file server", server, std::string(settings::DEFAULT_CATALOGUE_URL)},
      {"stable engine catalogue", services::updates::engine_catalogue_url(server, false),
       server + "/katago/stable.json"},
      {"beta engine catalogue", services::updates::engine_catalogue_url(server, true),
       server + "/katago/beta.json"},
      {"model catalogue", services::updates::model_catalogue_url(server),
       server + "/katago/models.json"},
      {"stable release feed", services::updates::release_feed_url(server, false),
       server + "/tavro/stable.json"},
      {"beta release feed", services::updates::release_feed_url(server, true),
       server + "/tavro/beta.json"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.address, c.expected) << c.what;
  EXPECT_EQ(server.rfind("https://", 0), 0U) << "the file server is reached over HTTPS";
  // Crash reports and feedback go to the address the build names; none unless it names one, and
  // then a well-formed one that is reached over HTTPS.
  if (!app::startup::BUILD_CRASH_REPORT_DSN.empty()) {
    auto dsn = platform::crash_report::Dsn::parse(app::startup::BUILD_CRASH_REPORT_DSN);
    ASSERT_TRUE(dsn) << dsn.error();
    EXPECT_EQ(dsn->scheme, "https");
  }
}

}  // namespace
}  // namespace tavro::ui::shell
