// The Engine tab's choice of build without a display: the chosen option, the flags of each row,
// what a click asks for, the builds that won't run here with their needs, and the Model tab's
// Download guard.
#include "app/engine_setup/build_rows.h"

#include <gtest/gtest.h>

#include "i18n/localizer.h"

namespace tavro::app::engine_setup {
namespace {

namespace fs = std::filesystem;
using provision::Backend;
using provision::Requirement;
using C = settings::BackendChoice;

class BuildRows : public ::testing::Test {
 protected:
  void SetUp() override {
    i18n::set_overlay({});
    i18n::set_languages({i18n::LanguageId::parse("en").value()});
    catalogue = {build("cuda-1", Backend::Cuda, 10), build("eigen-1", Backend::Eigenavx2, 0),
                 build("rocm-1", Backend::Rocm, 5)};
    catalogue[0].requires_.push_back(Requirement{Requirement::Nvidia{"8.6", "520"}});
    catalogue[2].requires_.push_back(Requirement{Requirement::AmdGpu{{"gfx1100", "gfx1030"}}});
    machine.avx2 = true;
    provision::Device card;
    card.name = "RTX 3070";
    card.vendor = provision::GpuVendor{provision::GpuVendor::Kind::Nvidia};
    card.integrated = false;
    card.memory = 8ULL << 30;
    card.nvidia = std::pair<std::uint32_t, std::uint32_t>{8, 6};
    machine.gpus.devices.push_back(card);
    machine.gpus.nvidia = provision::NvidiaGpus{"580.65.06", {{8, 6}}};
    ranked = rank_builds(catalogue, machine);
    in.ranked = ranked;
    in.machine = &machine;
    in.resolved = true;
    in.sizes = &sizes;
  }
  static provision::EngineAsset build(std::string id, Backend backend, std::int32_t priority) {
    provision::EngineAsset b;
    b.id = std::move(id);
    b.backend = backend;
    b.os = "linux";
    b.arch = "x64";
    b.version = "1.16.0";
    b.build = 3;
    b.size = 200'000'000;
    b.priority = priority;
    return b;
  }
  static provision::InstalledEngine installed(const provision::EngineAsset& b) {
    provision::InstalledEngine e;
    e.id = b.id;
    e.version = b.version;
    e.build = b.build;
    e.backend = b.backend;
    e.executable = fs::path("/data/engines") / b.id / "katago";
    return e;
  }
  std::vector<provision::EngineAsset> catalogue;
  provision::Machine machine;
  std::vector<RankedBuild> ranked;
  std::map<std::string, std::uint64_t> sizes;
  BuildInputs in;
};

TEST_F(BuildRows, ChosenOption) {
  const std::vector<provision::InstalledEngine> engines = {installed(catalogue[1])};
  in.installed = engines;
  struct Case {
    std::optional<fs::path> executable;
    C backend;
    ChosenOption chosen;
  } cases[] = {
      {std::nullopt, C::Auto, std::string("cuda-1")},                 // the recommended build
      {fs::path("/usr/bin/katago"), C::Auto, OwnKataGo{}},            // a program of the user's own
      {std::nullopt, C::EigenAvx2, std::string("eigen-1")},           // the back end's best build
      {engines[0].executable, C::EigenAvx2, std::string("eigen-1")},  // the installed one
      {std::nullopt, C::Metal, std::string("cuda-1")},                // no build of that back end
  };
  for (const auto& c : cases) {
    in.executable_setting = c.executable;
    in.backend = c.backend;
    EXPECT_EQ(chosen_option(in), c.chosen);
  }
  // Not resolved yet: a path of its own is not taken for the user's program.
  in.resolved = false;
  in.executable_setting = fs::path("/usr/bin/katago");
  in.backend = C::Auto;
  EXPECT_EQ(chosen_option(in), ChosenOption(std::string("cuda-1")));
}

TEST_F(BuildRows, RowFlagsTextsAndClicks) {
  const std::vector<provision::InstalledEngine> engines = {installed(catalogue[1])};
  in.installed = engines;
  in.executable_in_use = engines[0].executable;
  auto rows = catalogue_rows(in);
  ASSERT_EQ(rows.size(), 2U);  // the ROCm build won't run here
  const auto& cuda = rows[0];
  const auto& eigen = rows[1];
  EXPECT_EQ(cuda.title, "CUDA (NVIDIA GPU)");
  EXPECT_EQ(cuda.device_note, "Recommended for your RTX 3070");
  EXPECT_EQ(cuda.version, "KataGo 1.16.0 build 3");
  EXPECT_EQ(cuda.status, "200.0 MB");
  EXPECT_TRUE(cuda.chosen && cuda.enabled && cuda.offer_download && cuda.recommended);
  EXPECT_FALSE(cuda.removable || cuda.in_use);
  EXPECT_EQ(eigen.status, "Downloaded");
  EXPECT_EQ(eigen.device_note, "For this computer's processor");
  EXPECT_TRUE(eigen.in_use);
  EXPECT_FALSE(eigen.removable || eigen.offer_download);  // in use: never removed

  // Clicks: a plain build installs, one with licences or on a metered line asks first, a
  // downloaded one is used with its back end kept, the one in use and chosen does nothing.
  EXPECT_EQ(row_click(cuda, in), RowClick(click::Install{InstallPlan{std::nullopt, catalogue[0]}}));
  in.metered = true;
  EXPECT_EQ(row_click(cuda, in), RowClick(click::Confirm{"cuda-1"}));
  in.metered = false;
  auto licensed = catalogue;
  licensed[0].components.push_back(provision::Component{});
  licensed[0].components.back().license = provision::License{"cuDNN", "https://example.org/l"};
  const auto licensed_ranked = rank_builds(licensed, machine);
  auto with_licence = in;
  with_licence.ranked = licensed_ranked;
  EXPECT_EQ(row_click(catalogue_rows(with_licence)[0], with_licence),
            RowClick(click::Confirm{"cuda-1"}));
  EXPECT_EQ(row_click(eigen, in), RowClick(click::Use{engines[0].executable, C::EigenAvx2}));
  auto chosen_in_use = eigen;
  chosen_in_use.chosen = true;
  EXPECT_EQ(row_click(chosen_in_use, in), RowClick(click::Nothing{}));
  in.probe_pending = true;
  rows = catalogue_rows(in);
  EXPECT_FALSE(rows[0].enabled);  // not downloaded: waits for the metered answer
  EXPECT_TRUE(rows[1].enabled);
  EXPECT_EQ(row_click(rows[0], in), RowClick(click::Nothing{}));
  in.probe_pending = false;
  in.install_running = true;
  in.install_from_tab = true;
  in.installing_id = "cuda-1";
  rows = catalogue_rows(in);
  EXPECT_TRUE(rows[0].installing);
  EXPECT_FALSE(rows[0].enabled || rows[1].enabled);
  // An open confirmation block hides the row's Download.
  in.install_running = false;
  in.expanded = "cuda-1";
  EXPECT_FALSE(catalogue_rows(in)[0].offer_download);
}

TEST_F(BuildRows, PlanSizeNamesTheModel) {
  provision::ModelAsset model;
  model.id = "kata1-b18c384nbt";
  model.size = 97'000'000;
  in.plan_model = model;
  sizes["cuda-1"] = 1'200'000'000;
  const auto rows = catalogue_rows(in);
  EXPECT_EQ(rows[0].status, "1.2 GB + model 97.0 MB");
  EXPECT_EQ(row_click(rows[0], in), RowClick(click::Install{InstallPlan{model, catalogue[0]}}));
}

TEST_F(BuildRows, OffCatalogueAndIneligible) {
  auto gone = build("old-eigen", Backend::Eigen, 0);
  const std::vector<provision::InstalledEngine> engines = {installed(gone),
                                                           installed(catalogue[2])};
  in.installed = engines;
  const auto off = off_catalogue_rows(in);
  ASSERT_EQ(off.size(), 1U);  // the ROCm build is in the ranked list, though it can't run
  EXPECT_EQ(off[0].id, "old-eigen");
  EXPECT_EQ(off[0].status, "Downloaded");
  EXPECT_TRUE(off[0].removable);
  EXPECT_EQ(row_click(off[0], in), RowClick(click::Use{engines[0].executable, C::Eigen}));
  const auto bad = ineligible_rows(in);
  ASSERT_EQ(bad.size(), 1U);
  EXPECT_EQ(bad[0].id, "rocm-1");
  EXPECT_TRUE(bad[0].removable);  // downloaded earlier: only Remove is offered
  EXPECT_EQ(bad[0].needs, "Needs an AMD GPU of one of these types: gfx1100, gfx1030");
}

// The status line names the downloaded build that runs by its back end, and the card it runs on
// when the catalogue on offer lists it; a processor build, a build the catalogue no longer lists,
// no device report or a program that is none of the downloaded builds add no card (or nothing).
TEST_F(BuildRows, RunningBuildText) {
  auto gone = build("old-cuda", Backend::Cuda, 0);
  const std::vector<provision::InstalledEngine> engines = {
      installed(catalogue[0]), installed(catalogue[1]), installed(gone), installed(catalogue[2])};
  struct Case {
    const char* name;
    std::size_t engine;
    const provision::Machine* machine;
    std::optional<std::string> text;
  } cases[] = {
      {"a CUDA build on the card", 0, &machine, "CUDA (NVIDIA GPU) on RTX 3070"},
      {"a processor build", 1, &machine, "Eigen AVX2 (CPU)"},
      {"a build the catalogue no longer lists", 2, &machine, "CUDA (NVIDIA GPU)"},
      {"listed but not runnable here: no AMD card", 3, &machine, "ROCm (AMD GPU)"},
      {"no device report yet", 0, nullptr, "CUDA (NVIDIA GPU)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(running_build_text(engines, engines[c.engine].executable, ranked, c.machine), c.text);
  }
  EXPECT_EQ(running_build_text(engines, "/usr/local/bin/katago", ranked, &machine), std::nullopt);
}

TEST_F(BuildRows, RequirementTexts) {
  struct Case {
    Requirement r;
    std::string text;
  } cases[] = {
      {{Requirement::Avx2{}}, "a CPU with AVX2"},
      {{Requirement::Nvidia{"8.6", "520"}},
       "an NVIDIA GPU with compute capability 8.6 or later, on driver 520 or later"},
      {{Requirement::AmdGpu{{"gfx1100"}}}, "an AMD GPU of type gfx1100"},
      {{Requirement::Direct3d12{}}, "a GPU with Direct3D 12"},
      {{Requirement::OsVersion{"13.0"}}, "macOS 13.0 or newer"},
      {{Requirement::Unknown{}}, "something this version of Tavro.AI cannot check"},
  };
  for (const auto& c : cases) EXPECT_EQ(requirement_text(c.r), c.text);
  const std::vector<Requirement> two = {{Requirement::Avx2{}}, {Requirement::Direct3d12{}}};
  EXPECT_EQ(needs_text(two), "Needs a CPU with AVX2, a GPU with Direct3D 12");
}

TEST(ModelDownloadGuard, FirstReasonWins) {
  struct Case {
    bool running, engine, pending;
    DownloadGuard guard;
  } cases[] = {
      {true, false, true, {false, "wizard-model-busy"}},
      {false, false, true, {false, "wizard-model-needs-engine"}},
      {false, true, true, {false, "wizard-checking-metered"}},
      {false, true, false, {true, ""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(model_download_guard(c.running, c.engine, c.pending), c.guard) << c.guard.reason;
}

}  // namespace
}  // namespace tavro::app::engine_setup
