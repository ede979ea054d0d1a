/*
 * Fills the App's state with fixed sample data so that the documented scenes can show the engine
 * setup, install and Open from server windows with no engine running. The open functions store
 * their samples before they open a window, so its first frame already finds them. Engine setup and
 * first run share store_samples and clear_samples, the install overlays differ only in the stage
 * they give set_flow, and the server window gets a cache of its own in a separate folder.
 */
#include "app/core/scene_samples.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/scene_engine.h"
#include "app/go_servers/commands.h"
#include "app/go_servers/go_servers.h"
#include "app/go_servers/open_from_server.h"
#include "app/updates/catalogue.h"
#include "servers/cache.h"

namespace tavro::app::core::scenes {

namespace {
namespace ifl = app::install_flow;
using provision::Backend;

// Only the id, backend, size and priority vary between the samples. The version is spelt out here
// and in the ids of sample_builds, while store_samples takes it from ENGINE_VERSION: change them
// together, or the engine in use no longer matches a catalogue entry.
provision::EngineAsset build(std::string id, Backend backend, std::uint64_t size,
                             std::int32_t priority) {
  provision::EngineAsset b;
  b.id = std::move(id);
  b.version = "1.16.4";
  b.build = 2;
  b.backend = backend;
  b.os = "linux";
  b.arch = "x64";
  b.size = size;
  b.priority = priority;
  b.executable = "katago";
  return b;
}

// The order matters: requirements are attached below by index, and set_flow takes index 2, the
// OpenCL build, for its plan. That build is the one left without requirements.
std::vector<provision::EngineAsset> sample_builds() {
  std::vector<provision::EngineAsset> out = {
      build("katago-1.16.4-cuda12.5", Backend::Cuda, 612'000'000, 30),
      build("katago-1.16.4-tensorrt", Backend::Tensorrt, 1'480'000'000, 40),
      build("katago-1.16.4-opencl", Backend::Opencl, 41'000'000, 20),
      build("katago-1.16.4-eigenavx2", Backend::Eigenavx2, 38'000'000, 10),
      build("katago-1.16.4-rocm", Backend::Rocm, 702'000'000, 25),
  };
  out[0].requires_.push_back({provision::Requirement::Nvidia{"6.0", "525"}});
  out[1].requires_.push_back({provision::Requirement::Nvidia{"7.5", "535"}});
  out[1].components.push_back(
      provision::Component{"cudnn-9",
                           "NVIDIA cuDNN 9",
                           "",
                           "",
                           870'000'000,
                           provision::License{"NVIDIA cuDNN Software License Agreement",
                                              "https://docs.nvidia.com/deeplearning/cudnn/sla/"},
                           {}});
  out[3].requires_.push_back({provision::Requirement::Avx2{}});
  out[4].requires_.push_back({provision::Requirement::AmdGpu{{"gfx1100", "gfx1030"}}});
  return out;
}

// Index 1 is the one recommended model, and set_flow plans it by that index. Its id comes from
// NETWORK, so the catalogue and the engine's popover show the same name.
std::vector<provision::ModelAsset> sample_models() {
  auto model = [](std::string id, std::string time, double elo, std::uint64_t size,
                  bool recommended) {
    provision::ModelAsset m;
    m.id = std::move(id);
    m.upload_time = std::move(time);
    m.elo = elo;
    m.size = size;
    m.recommended = recommended;
    return m;
  };
  return {
      model("kata1-b28c512nbt-s9584861952-d4960414494", "2025-06-14", 14120, 271'000'000, false),
      model(std::string(NETWORK), "2025-05-02", 13872, 97'000'000, true),
      model("kata1-b18c384nbt-s9131461376-d4087399203", "2024-11-20", 13790, 97'000'000, false),
      model("kata1-b15c192-s1672170752-d1237829408", "2023-03-01", 12500, 39'000'000, false),
      model("kata1-b10c128-s1141046784-d204142634", "2022-01-10", 11200, 11'000'000, false)};
}

// Two GPUs, a processor with AVX2 and 32 GiB; the OpenCL build installed and in use.
void store_samples(Inside app) {
  updates::set_engine_catalog(
      app.catalogue(), updates::catalogue_state::Loaded<provision::EngineAsset>{sample_builds()});
  updates::set_model_catalog(
      app.catalogue(), updates::catalogue_state::Loaded<provision::ModelAsset>{sample_models()});
  app::engine_setup::ComputerFacts facts;
  auto& gpus = facts.machine.gpus;
  provision::Device rtx;
  rtx.name = "NVIDIA GeForce RTX 4070";
  rtx.vendor = provision::GpuVendor{provision::GpuVendor::Kind::Nvidia};
  rtx.integrated = false;
  // 12 GiB in bytes. The ULL suffix matters, as 12 << 30 does not fit a 32-bit int.
  rtx.memory = 12ULL << 30;
  rtx.nvidia = std::pair<std::uint32_t, std::uint32_t>{8, 9};
  provision::Device igpu;
  igpu.name = "Intel UHD Graphics 770";
  igpu.vendor = provision::GpuVendor{provision::GpuVendor::Kind::Intel};
  igpu.integrated = true;
  igpu.memory = 1ULL << 30;
  gpus.devices = {rtx, igpu};
  // Repeats the number pair given to the first device above; keep the two equal so that the
  // machine's facts agree with each other.
  gpus.nvidia = provision::NvidiaGpus{"580.65.06", {{8, 9}}};
  gpus.cpu = "Intel Core i7-13700K";
  facts.machine.avx2 = true;
  facts.total_memory = 32ULL << 30;
  // The scenes run no engine: the OpenCL build is shown downloaded and running.
  provision::InstalledEngine in_use;
  in_use.version = std::string(ENGINE_VERSION);
  // Gives "katago-1.16.4-opencl", the id of the third sample build, so the installed engine and
  // its catalogue entry carry the same id.
  in_use.id = "katago-" + in_use.version + "-opencl";
  in_use.build = 2;
  in_use.backend = Backend::Opencl;
  // Where a user's own installation keeps it, not where the scenes were made.
  in_use.executable = std::filesystem::path("~/.local/share/tavro/engines") / in_use.id / "katago";
  // Stores a copy, because in_use is needed again for the window state below. It has to happen
  // before facts is moved from.
  facts.engines.push_back(in_use);
  {
    engine_window::EngineSetupWindowState& s = app.engine_window().state_mut().engine_setup_window;
    s.scene_engine_in_use = in_use;
    s.detection.reset();
    s.facts = std::move(facts);
    // The facts were just written by hand, so they are marked as current.
    s.facts_stale = false;
  }
}

// Leaves both catalogues, the computer's facts and the scene's engine empty; it does not bring
// back what they held before store_samples.
void clear_samples(Inside app) {
  updates::set_engine_catalog(app.catalogue(), updates::catalogue_state::Empty{});
  updates::set_model_catalog(app.catalogue(), updates::catalogue_state::Empty{});
  {
    engine_window::EngineSetupWindowState& s = app.engine_window().state_mut().engine_setup_window;
    s.facts.reset();
    s.scene_engine_in_use.reset();
  }
}

// Sets the whole flow each time, so a scene does not depend on the one shown before it. The plan
// pairs the recommended model with the OpenCL build, whatever the stage.
void set_flow(Inside app, ifl::InstallStage stage) {
  auto builds = sample_builds();
  auto models = sample_models();
  {
    engine_window::InstallFlowState& s = app.engine_window().state_mut().install_flow;
    s.flow.plan = ifl::InstallPlan{models[1], builds[2]};
    s.flow.origin = ifl::Origin::FirstRun;
    s.flow.stage = std::move(stage);
    s.flow.ready_since.reset();
  }
}

servers::GameSummary game(std::string id, std::int64_t ended, std::string black,
                          std::optional<std::string> black_rank, std::string white,
                          std::optional<std::string> white_rank, std::string result,
                          std::uint8_t handicap, float komi) {
  servers::GameSummary g;
  g.id = std::move(id);
  g.ended = ended;
  g.black = {std::move(black), std::move(black_rank)};
  g.white = {std::move(white), std::move(white_rank)};
  g.result = std::move(result);
  g.handicap = handicap;
  g.komi = komi;
  // Copies from g.id, not from the parameter, which was moved from above and no longer holds a
  // dependable value.
  g.locator = g.id;
  return g;
}

}  // namespace

void open_engine_setup(Inside app, std::uint8_t tab) {
  store_samples(app);
  app.run_command(actions::EngineSetup{tab});
}

void close_engine_setup(Inside app) {
  // Performed only while the window is open, since here the action serves to close it.
  if (app.view().window_open(WindowId::EngineSetup)) app.perform(keymap::Action::ShowEngineSetup);
  clear_samples(app);
}

void open_first_run(Inside app) {
  store_samples(app);
  // No GPU that the plan's build needs a vendor library for: the TensorRT build is planned.
  app.change_settings(
      [](settings::Settings& s) { s.engine.backend = settings::BackendChoice::Auto; });
  app.apply(engine_window::OpenFirstRun{});
}

void close_first_run(Inside app) {
  {
    // Closes the window through its flag alone; the plan and stage of the install flow stay as
    // they are.
    engine_window::InstallFlowState& s = app.engine_window().state_mut().install_flow;
    s.first_run_open = false;
  }
  clear_samples(app);
}

void open_install_progress(Inside app) {
  // 97'000'000 is the size of the planned model, index 1 of sample_models; change the two
  // together.
  set_flow(app, ifl::stage::Downloading{ifl::AssetKind::Model, 97'000'000, 41'000'000, 6.2e6});
}

void open_install_failed(Inside app) {
  set_flow(app, ifl::stage::Failed{"connection reset by peer", "download", true, true});
}

// Goes through set_flow as well, so the sample plan stays in place and only the stage becomes
// Idle.
void close_install_overlay(Inside app) { set_flow(app, ifl::stage::Idle{}); }

void open_server_window(Inside app) {
  using servers::ServerKind;
  const auto root = app.view().places().data_root / "scene-servers";
  std::error_code ec;
  // Removes what an earlier run left, so each run starts from an empty cache. A missing folder is
  // no error, and with the error code given a file system failure is not thrown.
  std::filesystem::remove_all(root, ec);
  auto cache = servers::ServerCache::load(root);
  const std::int64_t now = app.view().clock().unix_seconds;
  // The order of the cache calls below gives each source its own look. For aiko, a1 is merged and
  // marked seen before a page brings a3 and a2 along with a1 again, so two games arrive after the
  // mark. For lena the mark comes after the only page, so no game follows it. ben gets no games,
  // just the error passed with ReplaceCache.
  const servers::PlayerRef aiko{ServerKind::Pnr, "aiko", "Aiko Tanaka"};
  const servers::PlayerRef ben{ServerKind::Kgs, "bencarter", "bencarter"};
  const servers::PlayerRef lena{ServerKind::Fox, "lenavogt", "Lena Vogt"};
  (void)cache.add_source(aiko);
  (void)cache.merge_page(
      ServerKind::Pnr, "aiko",
      {game("a1", 1'762'000'000, "Aiko Tanaka", "3d", "Ben Carter", "2d", "B+R", 0, 6.5F)}, now);
  (void)cache.mark_seen(ServerKind::Pnr, "aiko");
  (void)cache.merge_page(
      ServerKind::Pnr, "aiko",
      {game("a3", 1'763'500'000, "Mia Park", "1d", "Aiko Tanaka", "3d", "W+4.5", 0, 6.5F),
       game("a2", 1'763'000'000, "Aiko Tanaka", "3d", "Kenji Mori", "4d", "B+T", 0, 6.5F),
       game("a1", 1'762'000'000, "Aiko Tanaka", "3d", "Ben Carter", "2d", "B+R", 0, 6.5F)},
      now);
  (void)cache.add_source(ben);
  (void)cache.add_source(lena);
  (void)cache.merge_page(
      ServerKind::Fox, "lenavogt",
      {game("l4", 1'764'100'000, "Lena Vogt", "5k", "Marco Rossi", "4k", "W+12.5", 2, 0.5F),
       game("l3", 1'763'900'000, "Sora Ito", "6k", "Lena Vogt", "5k", "B+R", 0, 7.0F),
       game("l2", 1'763'200'000, "Lena Vogt", "5k", "Yuki Sato", "5k", "B+3.5", 0, 6.5F),
       game("l1", 1'762'400'000, "Tom Weber", "4k", "Lena Vogt", "6k", "W+R", 0, 6.5F)},
      now);
  (void)cache.mark_seen(ServerKind::Fox, "lenavogt");
  (void)cache.set_older(ServerKind::Fox, "lenavogt", std::nullopt);
  namespace go = app::go_servers;
  // The cache is moved into the command, so it must be complete by now and is not used afterwards.
  // The error's key has to match ben's server and id.
  app.apply(go::command::ReplaceCache{
      std::make_shared<servers::ServerCache>(std::move(cache)),
      {{{ServerKind::Kgs, "bencarter"}, std::make_error_code(std::errc::permission_denied)}}});
  // A copy of the window's state is changed and then handed back whole through
  // OpenFromServerFrame.
  auto window = app.view().servers().window();
  go::open_from_server::select_source(window, lena);
  // Must be the id of a game merged for lena, the source selected above.
  window.selected_game = "l3";
  app.apply(go::command::OpenFromServerFrame{std::move(window), {}});
  // The action runs only if the window is still closed; when it is open already, the new state
  // alone is enough.
  if (!app.view().window_open(WindowId::OpenFromServer))
    app.perform(keymap::Action::OpenFromServer);
}

void close_server_window(Inside app) { app.apply(app::go_servers::command::CloseOpenFromServer{}); }

}  // namespace tavro::app::core::scenes
