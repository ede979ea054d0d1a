// The engine and model update offer an update check makes: what is installed against what the
// catalogues name, a change of backend only for a GPU worth it, the ignored builds and the model
// offered once, and how the App keeps the offer.
#include "app/updates/engine_offer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/engine_window/install_flow_state.h"
#include "app/harness/harness.h"
#include "app/updates/engine_offer_state.h"
#include "app/updates/update_banner.h"
#include "engine/network.h"
#include "support/files.h"

using namespace tavro;
using provision::Backend;
using tavro::app::harness::Harness;
using tavro::testing::write_file;
namespace fs = std::filesystem;
namespace up = services::updates;

namespace {

// An engine on disk as a case describes it. With only id and version given it is build 0, priority
// 0, for Eigen and verified.
struct Installed {
  const char* id;
  const char* version;
  std::uint32_t build = 0;
  std::int32_t priority = 0;
  Backend backend = Backend::Eigen;
  bool verified = true;
};

// A build the catalogue names. Its fields stand in the same order as those of Installed up to the
// backend, so both sides of a case read alike.
struct Build {
  const char* id;
  const char* version;
  std::uint32_t build = 0;
  std::int32_t priority = 0;
  Backend backend = Backend::Eigen;
};

// Each build is for linux x64 with the same hash and size, so what sets builds apart in the cases
// is version, build number, priority and backend, not the platform.
provision::EngineAsset asset(const Build& b) {
  provision::EngineAsset a;
  a.id = b.id;
  a.version = b.version;
  a.build = b.build;
  a.priority = b.priority;
  a.backend = b.backend;
  a.os = "linux";
  a.arch = "x64";
  a.url = "https://files.example/" + a.id + ".zip";
  a.sha256 = "ab";
  a.executable = "katago";
  a.size = 1000;
  return a;
}

// The hash is the one install_model records, so a model of the same id agrees on both sides.
provision::ModelAsset model(const char* id, bool recommended = false) {
  provision::ModelAsset m;
  m.id = id;
  m.recommended = recommended;
  m.url = std::string("https://files.example/") + id + ".bin.gz";
  m.sha256 = "cd";
  m.size = 2000;
  return m;
}

// Puts down an executable and the install.json that points to it. The argument at becomes the time
// of installation, which lets a test decide which of several engines came last.
void install(const fs::path& data, const Installed& e, std::uint64_t at) {
  provision::InstalledEngine r;
  r.id = e.id;
  r.version = e.version;
  r.build = e.build;
  r.priority = e.priority;
  r.backend = e.backend;
  r.verified = e.verified;
  r.installed_at = at;
  r.executable = data / "engines" / e.id / "katago";
  write_file(r.executable, "#!/bin/sh\n");
  write_file(data / "engines" / e.id / "install.json", *r.serialize());
}

// The record lies beside the model file it names, both called after the id.
void install_model(const fs::path& data, const std::string& id) {
  provision::InstalledModel m;
  m.id = id;
  m.file = data / "models" / (id + ".bin.gz");
  m.sha256 = "cd";
  write_file(m.file, "net");
  write_file(data / "models" / (id + ".json"), *m.serialize());
}

// The vendor follows from the integrated flag and not from the name, so a caller has to pass a
// name and a flag that fit together.
provision::Device gpu(const char* name, bool integrated) {
  provision::Device d;
  d.name = name;
  d.integrated = integrated;
  d.vendor = provision::GpuVendor::from_pci_id(integrated ? 0x8086 : 0x1002);
  return d;
}

// A linux x64 computer, with the given graphics devices.
provision::Machine machine(std::vector<provision::Device> devices = {}) {
  // Everything but the graphics devices keeps the defaults of Machine; without an argument the
  // computer has no GPU listed.
  provision::Machine m;
  m.gpus.devices = std::move(devices);
  return m;
}

}  // namespace

// Each case goes through a whole App: engines and models are put on disk, the settings filled in,
// the app started, the result of a check handed in, and the offer read after one frame.
TEST(EngineOffer, TheAppOffersWhatIsNewerThanWhatIsInstalled) {
  // A missing list and an empty one are different cases: nullopt leaves the catalogue out of the
  // check, an empty vector gives a catalogue that names no builds. A model written with a leading
  // star is marked as recommended; the star is not part of its id.
  struct Case {
    const char* name;
    std::vector<Installed> installed;
    std::optional<std::vector<Build>> builds;        // none: the engine catalogue was not fetched
    std::optional<std::vector<const char*>> models;  // none: the model catalogue was not fetched
    std::vector<provision::Device> devices;
    const char* expect_engine;  // nullptr: no engine offered
    const char* expect_model;
    // Set only where a discrete GPU is the reason to change the backend. The fields from here on
    // have defaults, but they go by position: a row that needs a later one must spell out those
    // before it.
    const char* expect_device = nullptr;
    settings::BackendChoice backend = settings::BackendChoice::Auto;
    std::vector<std::string> installed_models = {};
    std::optional<std::string> last_offered = std::nullopt;
    std::vector<std::string> ignored = {};
  };
  // Version decides first, then build number, then priority: 1.16.0 build 3 beats build 2, and
  // with build 2 on both sides priority 5 beats 1. A full tie under another id offers nothing. An
  // installed version that cannot be read gives way to a readable one, while a catalogue version
  // that cannot be read is not offered.
  const Case cases[] = {
      {"installed older",
       {{"k-1.15.0", "1.15.0"}},
       {{{"k-1.16.0", "1.16.0"}}},
       std::nullopt,
       {},
       "k-1.16.0",
       nullptr},
      {"installed the same build",
       {{"k-1.16.0", "1.16.0"}},
       {{{"k-1.16.0", "1.16.0"}}},
       std::nullopt,
       {},
       nullptr,
       nullptr},
      {"installed newer",
       {{"k-1.16.1", "1.16.1"}},
       {{{"k-1.16.0", "1.16.0"}}},
       std::nullopt,
       {},
       nullptr,
       nullptr},
      {"same version, higher build number",
       {{"k-a", "1.16.0", 2}},
       {{{"k-b", "1.16.0", 3}}},
       std::nullopt,
       {},
       "k-b",
       nullptr},
      {"same version and build, higher priority",
       {{"k-a", "1.16.0", 2, 1}},
       {{{"k-b", "1.16.0", 2, 5}}},
       std::nullopt,
       {},
       "k-b",
       nullptr},
      {"same version, build and priority under another name",
       {{"k-a", "1.16.0", 2, 5}},
       {{{"k-b", "1.16.0", 2, 5}}},
       std::nullopt,
       {},
       nullptr,
       nullptr},
      {"a pre-release of a higher version",
       {{"k-a", "1.15.9"}},
       {{{"k-rc", "1.16.0-rc1"}}},
       std::nullopt,
       {},
       "k-rc",
       nullptr},
      {"a pre-release below its release",
       {{"k-a", "1.16.0"}},
       {{{"k-rc", "1.16.0-rc1"}}},
       std::nullopt,
       {},
       nullptr,
       nullptr},
      {"the catalogue's version cannot be read",
       {{"k-a", "1.15.0"}},
       {{{"k-x", "newest"}}},
       std::nullopt,
       {},
       nullptr,
       nullptr},
      {"the installed version cannot be read",
       {{"k-a", "v1-custom"}},
       {{{"k-b", "1.16.0"}}},
       std::nullopt,
       {},
       "k-b",
       nullptr},
      {"nothing installed", {}, {{{"k-1.16.0", "1.16.0"}}}, std::nullopt, {}, "k-1.16.0", nullptr},
      {"no catalogue builds for this computer",
       {{"k-a", "1.15.0"}},
       std::vector<Build>{},
       std::nullopt,
       {},
       nullptr,
       nullptr},
      {"model only",
       {{"k-1.16.0", "1.16.0"}},
       std::nullopt,
       {{"net-a", "net-b"}},
       {},
       nullptr,
       "net-a"},
      {"both",
       {{"k-1.15.0", "1.15.0"}},
       {{{"k-1.16.0", "1.16.0"}}},
       {{"net-a", "net-b"}},
       {},
       "k-1.16.0",
       "net-a"},
      {"the marked model goes before the first",
       {},
       std::nullopt,
       {{"net-a", "*net-b"}},
       {},
       nullptr,
       "net-b"},
      {"the model is installed",
       {},
       std::nullopt,
       {{"net-a"}},
       {},
       nullptr,
       nullptr,
       nullptr,
       settings::BackendChoice::Auto,
       {"net-a"}},
      {"the model was offered before",
       {},
       std::nullopt,
       {{"net-a"}},
       {},
       nullptr,
       nullptr,
       nullptr,
       settings::BackendChoice::Auto,
       {},
       "net-a"},
      {"an ignored build leaves the model",
       {{"k-1.15.0", "1.15.0"}},
       {{{"k-1.16.0", "1.16.0"}}},
       {{"net-a"}},
       {},
       nullptr,
       "net-a",
       nullptr,
       settings::BackendChoice::Auto,
       {},
       std::nullopt,
       {"k-1.16.0"}},
      {"an ignored build alone leaves nothing",
       {{"k-1.15.0", "1.15.0"}},
       {{{"k-1.16.0", "1.16.0"}}},
       std::nullopt,
       {},
       nullptr,
       nullptr,
       nullptr,
       settings::BackendChoice::Auto,
       {},
       std::nullopt,
       {"k-1.16.0"}},
      {"an integrated GPU is not worth another backend",
       {{"k-eigen-1.15", "1.15.0"}},
       {{{"k-ocl-1.16", "1.16.0", 0, 0, Backend::Opencl},
         {"k-eigen-1.16", "1.16.0", 0, 0, Backend::Eigen}}},
       std::nullopt,
       {gpu("Intel UHD 630", true)},
       "k-eigen-1.16",
       nullptr},
      {"an integrated GPU and no newer build of the backend in use",
       {{"k-eigen-1.16", "1.16.0"}},
       {{{"k-ocl-1.16", "1.16.0", 0, 0, Backend::Opencl}}},
       std::nullopt,
       {gpu("Intel UHD 630", true)},
       nullptr,
       nullptr},
      {"a discrete GPU makes the faster build worth it",
       {{"k-eigen-1.15", "1.15.0"}},
       {{{"k-ocl-1.16", "1.16.0", 0, 0, Backend::Opencl},
         {"k-eigen-1.16", "1.16.0", 0, 0, Backend::Eigen}}},
       std::nullopt,
       {gpu("Radeon RX 6800", false)},
       "k-ocl-1.16",
       nullptr,
       "Radeon RX 6800"},
      {"a pinned backend is kept",
       {{"k-eigen-1.15", "1.15.0"}},
       {{{"k-ocl-1.16", "1.16.0", 0, 0, Backend::Opencl},
         {"k-eigen-1.16", "1.16.0", 0, 0, Backend::Eigen}}},
       std::nullopt,
       {gpu("Radeon RX 6800", false)},
       "k-eigen-1.16",
       nullptr,
       nullptr,
       settings::BackendChoice::Eigen},
      {"a pinned backend with no build here",
       {{"k-eigen-1.15", "1.15.0"}},
       {{{"k-eigen-1.16", "1.16.0", 0, 0, Backend::Eigen}}},
       std::nullopt,
       {},
       nullptr,
       nullptr,
       nullptr,
       settings::BackendChoice::Cuda},
      {"the verified build is the one compared",
       {{"k-new", "1.17.0", 0, 0, Backend::Eigen, false}, {"k-old", "1.15.0"}},
       {{{"k-1.16.0", "1.16.0"}}},
       std::nullopt,
       {},
       "k-1.16.0",
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new harness for each case, so the settings and the offer of one case do not reach the
    // next.
    tavro::app::harness::Harness h;
    std::uint64_t at = 1000;
    // The times run down from 1000, so the engine listed first is the latest. In the last case the
    // unverified 1.17.0 gets 1000 and the verified 1.15.0 gets 999; 1.16.0 is still offered,
    // because the comparison is with the verified one.
    for (const auto& e : c.installed) install(h.data_dir, e, at--);
    for (const auto& m : c.installed_models) install_model(h.data_dir, m);
    // The machine is built once and held by value; each call returns a copy, so no call depends on
    // the loop's data.
    h.services.detect_machine = [m = machine(c.devices)] { return m; };
    h.startup.settings.engine.backend = c.backend;
    h.startup.settings.update.last_offered_model = c.last_offered;
    h.startup.settings.update.ignored_engines = c.ignored;
    h.start();
    // A failure here leaves the whole test, not just this case: update_start is dereferenced
    // below.
    ASSERT_TRUE(h.update_start);

    up::UpdateCheck check;
    if (c.builds) {
      // The catalogue is made present before any build goes in, so the case with an empty list
      // reports a catalogue without builds instead of none.
      check.engines.emplace();
      for (const auto& b : *c.builds) check.engines->engines.push_back(asset(b));
    }
    if (c.models) {
      check.models.emplace();
      for (std::string id : *c.models) {
        // For "*net-b" the pointer passed on skips one character, which gives the id net-b with
        // recommended set; "net-a" goes through whole and unmarked.
        const bool marked = id.starts_with('*');
        check.models->models.push_back(model(id.c_str() + (marked ? 1 : 0), marked));
      }
    }
    h.update_start->report(std::move(check));  // as the running check does, on its thread
    h.frame();

    const auto& offer = h.app().view().updates().offer();
    ASSERT_EQ(offer.has_value(), c.expect_engine != nullptr || c.expect_model != nullptr);
    // The flag in the state must agree with the offer in both directions.
    EXPECT_EQ(h.app().view().updates().state().engine_offer, offer.has_value());
    if (!offer) {
      // A check that offers nothing must leave the remembered model as it was. The continue after
      // it also keeps the lines below from reading an empty offer.
      EXPECT_EQ(h.app().view().settings().update.last_offered_model, c.last_offered);
      continue;
    }
    // An absent engine, model or device compares as the empty string, so one line checks both the
    // expected name and that there is none.
    EXPECT_EQ(offer->engine ? offer->engine->id : "", c.expect_engine ? c.expect_engine : "");
    EXPECT_EQ(offer->model ? offer->model->id : "", c.expect_model ? c.expect_model : "");
    EXPECT_EQ(offer->faster_device.value_or(""), c.expect_device ? c.expect_device : "");
    // A model offered once is not offered again.
    if (c.expect_model) {
      // No button is pressed in this test: the model is remembered as soon as it is offered, not
      // when it is installed or dismissed.
      EXPECT_EQ(h.app().view().settings().update.last_offered_model,
                std::optional<std::string>(c.expect_model));
    }
  }
}

TEST(EngineOffer, EachCheckReplacesTheOfferAndAManualCheckIsAnswered) {
  tavro::app::harness::Harness h;
  install(h.data_dir, {"k-1.15.0", "1.15.0"}, 1);
  h.services.detect_machine = [] { return machine(); };
  h.start();
  ASSERT_TRUE(h.update_start);
  // The id is the same each time, so only the version counts against the installed 1.15.0: 1.16.0
  // is offered and 1.14.0 is not. No release feed result is filled in.
  auto check_with = [](const char* version) {
    up::UpdateCheck check;
    check.engines.emplace();
    check.engines->engines.push_back(asset({"k-new", version}));
    return check;
  };

  // A manual check whose release feed failed says nothing while an engine offer is shown.
  h.app().apply(app::updates::CheckForUpdates{});
  h.update_start->report(check_with("1.16.0"));
  h.frame();
  ASSERT_TRUE(h.app().view().updates().offer());
  EXPECT_EQ(h.app().view().notices().count("wizard-update-check-failed"), 0U);

  // The next check finds nothing newer: the offer goes, and the manual check says it failed.
  h.app().apply(app::updates::CheckForUpdates{});
  h.update_start->report(check_with("1.14.0"));
  h.frame();
  EXPECT_FALSE(h.app().view().updates().offer());
  EXPECT_FALSE(h.app().view().updates().state().engine_offer);
  // One notice after two manual checks: the first stayed silent because of its offer, and only the
  // second was answered with the failure.
  EXPECT_EQ(h.app().view().notices().count("wizard-update-check-failed"), 1U);

  // A check that brought no catalogue leaves the offer as it was.
  h.update_start->report(check_with("1.16.0"));
  h.frame();
  ASSERT_TRUE(h.app().view().updates().offer());
  // Absent is not the same as out of date: the catalogue with 1.14.0 took the offer away, while a
  // check with no catalogue at all has nothing to say about it.
  h.update_start->report(up::UpdateCheck{});
  h.frame();
  EXPECT_TRUE(h.app().view().updates().offer());
}

TEST(EngineOffer, NothingIsOfferedBeforeTheComputerIsKnown) {
  tavro::app::harness::Harness h;
  int detections = 0;
  // Counts how often the devices are looked up, which shows at what point of a check that happens.
  // The counter is captured by reference and has to outlive the app's use of this function.
  h.services.detect_machine = [&] {
    ++detections;
    return machine();
  };
  h.start();
  // The same check goes in twice, each time as a copy: first posted straight to the app, then
  // through report. The build is equally new both times; only the second way brings the facts
  // about the computer.
  up::UpdateCheck check;
  check.engines.emplace();
  check.engines->engines.push_back(asset({"k-1.16.0", "1.16.0"}));
  // An answer that did not come through the running check: no facts were gathered.
  h.post(
      runtime::ui_event::UpdateCheckDone{std::make_shared<services::updates::UpdateCheck>(check)});
  h.frame();
  EXPECT_FALSE(h.app().view().updates().offer());
  // Neither starting the app nor the posted answer may look up the devices.
  EXPECT_EQ(detections, 0);

  // A check without catalogues does not detect the devices.
  h.update_start->report(up::UpdateCheck{});
  EXPECT_EQ(detections, 0);
  h.update_start->report(check);
  // The count has risen before any frame runs, so the lookup is part of report itself and does not
  // wait for the interface.
  EXPECT_EQ(detections, 1);
  h.frame();
  EXPECT_TRUE(h.app().view().updates().offer());
}

TEST(EngineOffer, PinnedBackendOfEveryChoice) {
  using C = settings::BackendChoice;
  // Auto pins nothing and gives no backend; every other row pins the one of its own name. The loop
  // checks just the rows listed, so a new choice needs a row of its own.
  const std::pair<C, std::optional<Backend>> table[] = {
      {C::Auto, std::nullopt},      {C::Metal, Backend::Metal},
      {C::OpenCl, Backend::Opencl}, {C::Cuda, Backend::Cuda},
      {C::Rocm, Backend::Rocm},     {C::DirectMl, Backend::Directml},
      {C::Eigen, Backend::Eigen},   {C::EigenAvx2, Backend::Eigenavx2},
  };
  for (const auto& [choice, backend] : table) {
    SCOPED_TRACE(static_cast<int>(choice));
    EXPECT_EQ(app::updates::pinned_backend(choice), backend);
  }
}

TEST(EngineOffer, TheBannerRowAndItsButtons) {
  tavro::app::harness::Harness h;
  install(h.data_dir, {"k-1.15.0", "1.15.0"}, 1);
  // A discrete GPU and no pinned backend: this makes the OpenCL build worth a change from the
  // installed Eigen one, and gives the row a device to name.
  h.services.detect_machine = [] { return machine({gpu("Radeon RX 6800", false)}); };
  h.start();
  // Makes a new check for each report, always with the same build and model, so differences
  // between the reports come from what the app has remembered.
  auto check = [] {
    up::UpdateCheck c;
    c.engines.emplace();
    c.engines->engines.push_back(asset({"k-ocl-1.16", "1.16.0", 2, 0, Backend::Opencl}));
    c.models.emplace();
    c.models->models.push_back(model("net-a"));
    return c;
  };
  // Before the first check there is no row at all, not an empty one.
  EXPECT_FALSE(h.app().view().updates().offer_view());
  h.update_start->report(check());
  h.frame();
  auto view = h.app().view().updates().offer_view();
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->build);
  EXPECT_EQ(view->build->id, "k-ocl-1.16");
  EXPECT_EQ(view->build->version, "1.16.0");
  EXPECT_EQ(view->build->build, 2U);
  // The backend has two names here: the one used in manifests and the one shown to the user.
  EXPECT_EQ(view->build->backend_manifest_name, "opencl");
  EXPECT_EQ(view->build->backend_product_name, "OpenCL");
  // Only the presence of a size is checked, not how it is written.
  EXPECT_FALSE(view->build->size_text.empty());
  EXPECT_EQ(view->device, std::optional<std::string>("Radeon RX 6800"));
  EXPECT_EQ(view->model_id, std::optional<std::string>("net-a"));

  // Dismiss: the row goes; the next check brings the build back, but not the model it offered.
  h.app().apply(app::updates::PressUpdateStrip{app::updates::UpdateRow::Engine,
                                               services::updates::Button::Dismiss});
  // Dismiss works at once, without a frame, and lasts only until the next check: it does not put
  // the build among the ignored ones.
  EXPECT_FALSE(h.app().view().updates().offer_view());
  EXPECT_FALSE(h.app().view().updates().state().engine_offer);
  h.update_start->report(check());
  h.frame();
  view = h.app().view().updates().offer_view();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->build);
  // The model was remembered when it was first offered, so the same report now gives a row with a
  // build alone.
  EXPECT_FALSE(view->model_id);

  // Ignore this build: never offered again, and the whole row goes at once.
  h.app().apply(app::updates::PressUpdateStrip{app::updates::UpdateRow::Engine,
                                               services::updates::Button::IgnoreBuild});
  // Ignoring takes away the offer and writes the setting in the same step; no frame runs in
  // between.
  EXPECT_FALSE(h.app().view().updates().offer());
  EXPECT_EQ(h.app().view().settings().update.ignored_engines,
            std::vector<std::string>{"k-ocl-1.16"});
  h.update_start->report(check());
  h.frame();
  // With the build ignored and net-a already remembered, nothing is left of the same report, so
  // there is no offer rather than a row without content.
  EXPECT_FALSE(h.app().view().updates().offer());
  h.app().apply(app::updates::PressUpdateStrip{
      app::updates::UpdateRow::Engine,
      services::updates::Button::IgnoreBuild});  // nothing on offer: nothing changes
  // A press without an offer must not add a second entry or an empty one.
  EXPECT_EQ(h.app().view().settings().update.ignored_engines.size(), 1U);
}

// Install… on the banner waits for the metered probe: the row shows that it is checking, and the
// answer decides: not metered starts the set-up job with the offered build and model (the row
// goes); metered, or a build with licence terms, opens the set-up window to confirm there (the
// row stays for another try).
TEST(EngineOffer, InstallWaitsForTheMeteredAnswer) {
  // started picks one of two outcomes: the job runs, or the user is asked first. The licence case
  // also answers Unmetered, so it shows that terms alone are enough to ask.
  struct Case {
    const char* name;
    engine::MeteredState answer;
    bool licence;
    bool started;
  };
  const Case cases[] = {
      {"not metered", engine::MeteredState::Unmetered, false, true},
      {"metered", engine::MeteredState::Metered, false, false},
      {"licence terms", engine::MeteredState::Unmetered, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tavro::app::harness::Harness h;
    install(h.data_dir, {"k-1.15.0", "1.15.0"}, 1);
    h.services.detect_machine = [] { return machine({gpu("Radeon RX 6800", false)}); };
    h.startup.settings.engine.catalogue_url = "https://127.0.0.1:1";  // the job reaches nothing
    h.start();
    up::UpdateCheck check;
    check.engines.emplace();
    check.engines->engines.push_back(asset({"k-ocl-1.16", "1.16.0", 2, 0, Backend::Opencl}));
    if (c.licence) {
      // The terms hang on a component of the build, not on the build itself, and must still be
      // found.
      provision::Component runtime;
      runtime.id = "opencl-runtime";
      runtime.license = {"Runtime licence", "https://files.example/licence.txt"};
      check.engines->engines.back().components.push_back(runtime);
    }
    check.models.emplace();
    check.models->models.push_back(model("net-a"));
    h.update_start->report(check);
    h.frame();
    ASSERT_TRUE(h.app().view().updates().offer_view());

    h.app().apply(
        app::updates::PressUpdateStrip{app::updates::UpdateRow::Engine, up::Button::Install});
    // The press only leaves a request behind; it is the later answer that decides what becomes of
    // it.
    ASSERT_TRUE(h.app().view().updates().install_requested()) << "the probe has not answered yet";
    const auto banner = app::updates::update_banner(h.app().view().updates());
    ASSERT_TRUE(banner.engine);
    const auto& row = *banner.engine;
    EXPECT_TRUE(row.spinner);
    EXPECT_EQ(row.labels.back().id, "wizard-checking-metered");
    // The row may have other buttons or none while it waits, but Install must not stand first,
    // where it stood for the press just made.
    EXPECT_TRUE(row.buttons.empty() || row.buttons.front() != up::Button::Install);
    // Used only for the look before the answer; afterwards the stage is fetched from the view
    // again.
    const auto& flow = h.app().view().engine_window().install_flow.flow;
    EXPECT_FALSE(app::install_flow::running(flow.stage)) << "nothing starts before the answer";

    // The answer arrives as text on the lane of the metered probe, spelled as to_string writes it;
    // the test plays the part of the probe.
    h.post(runtime::ui_event::SetupLaneOne{app::engine_window::METERED_LANE,
                                           std::string(engine::to_string(c.answer))});
    // Every answer ends the wait, also one that does not start the job.
    EXPECT_FALSE(h.app().view().updates().install_requested());
    EXPECT_EQ(app::install_flow::running(h.app().view().engine_window().install_flow.flow.stage),
              c.started);
    // The offer and the set-up question go together, opposite to the job: Unmetered without terms
    // gives a running job, no offer and no question; the other two cases give no job, the offer
    // kept and the question open.
    EXPECT_EQ(h.app().view().updates().offer().has_value(), !c.started);
    EXPECT_EQ(h.app().view().questions().flags().engine_setup, !c.started);
    // The first case leaves a set-up job running, so the app is stopped before its harness goes
    // and the next case begins.
    h.stop();
  }
}

TEST(EngineOffer, ProductNamesOfTheBackends) {
  // Names need not be unique: both Eigen backends read CPU. Unknown has a text of its own, so a
  // row never has to show an empty name for it.
  const std::pair<Backend, const char*> table[] = {
      {Backend::Cuda, "CUDA"},     {Backend::Tensorrt, "TensorRT"}, {Backend::Rocm, "ROCm"},
      {Backend::Opencl, "OpenCL"}, {Backend::Directml, "DirectML"}, {Backend::Metal, "Metal"},
      {Backend::Eigen, "CPU"},     {Backend::Eigenavx2, "CPU"},     {Backend::Unknown, "unknown"},
  };
  for (const auto& [backend, name] : table)
    EXPECT_EQ(app::updates::backend_product_name(backend), name);
}
