/*
 * Checks how engine builds are ranked for a machine, how the best build and model become a
 * download plan, and which build is held back by a graphics card the account cannot open. Small
 * factories make catalogue entries and cards; the tests put them into a catalogue and a
 * MachineFacts and compare the resulting ids. Ranking keeps builds whose requirements are unmet,
 * while the best-build and eligible-build functions pass over them, so a build can rank first and
 * still not be chosen.
 */
#include "app/engine_setup/ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavro::app::engine_setup {
namespace {

using provision::Backend;
using provision::Device;
using provision::Requirement;

// System and architecture are fixed to linux x64, which a default MachineFacts accepts; a test
// that needs another platform overwrites os or arch afterwards.
EngineAsset build(std::string id, Backend backend, std::int32_t priority = 0,
                  bool recommended = false) {
  EngineAsset b;
  b.id = std::move(id);
  b.backend = backend;
  b.os = "linux";
  b.arch = "x64";
  b.priority = priority;
  b.recommended = recommended;
  return b;
}

// Memory is given in GiB and scaled by 2^30, so fractions such as 7.4 can probe the rounding. The
// pair stands for compute capability 8.6.
Device nvidia(double gib, std::optional<bool> integrated = false) {
  Device d;
  d.name = "card";
  d.vendor = provision::GpuVendor{provision::GpuVendor::Kind::Nvidia};
  d.integrated = integrated;
  d.memory = static_cast<std::uint64_t>(gib * (1ull << 30));
  d.nvidia = std::pair<std::uint32_t, std::uint32_t>{8, 6};
  return d;
}

Device amd(std::string target, bool usable, double gib = 8) {
  Device d;
  d.name = "radeon";
  d.vendor = provision::GpuVendor{provision::GpuVendor::Kind::Amd};
  d.integrated = false;
  d.memory = static_cast<std::uint64_t>(gib * (1ull << 30));
  d.amd = provision::AmdDevice{std::move(target), usable};
  return d;
}

// Reduces a ranking to its ids in order, so one comparison checks both which builds remain and
// their sequence.
std::vector<std::string> ids(const std::vector<RankedBuild>& r) {
  std::vector<std::string> out;
  for (const auto& e : r) out.push_back(e.build.get().id);
  return out;
}

TEST(RankBuilds, CandidatesMatchSystemArchitectureAndKnownBackends) {
  MachineFacts facts;
  std::vector<EngineAsset> cat = {build("eigen", Backend::Eigen),
                                  build("unknown", Backend::Unknown), build("mac", Backend::Metal),
                                  build("arm", Backend::Eigen)};
  // The third entry now fails on its system and the fourth on its architecture, while the second
  // fails on its back end, so eigen alone is left.
  cat[2].os = "macos";
  cat[3].arch = "arm64";
  EXPECT_EQ(ids(rank_builds(cat, facts)), std::vector<std::string>{"eigen"});
  // The architecture must match exactly: once arm64 is set, the x64 build is no fallback.
  facts.arm64 = true;
  EXPECT_EQ(ids(rank_builds(cat, facts)), std::vector<std::string>{"arm"});
  cat.erase(cat.begin() + 3);
  EXPECT_TRUE(rank_builds(cat, facts).empty());
}

TEST(RankBuilds, OrderTable) {
  struct Case {
    const char* what;
    std::vector<Device> devices;
    std::vector<EngineAsset> catalogue;
    std::vector<std::string> order;
  };
  // The rows pin the order of the criteria: the device a build would run on, then its memory in
  // whole GiB, then priority, then the recommended mark, then catalogue position. In the fifth row
  // 7.6 rounds to 8 and 7.4 to 7, so rocm wins although cuda has priority 9. In the last row 7.0
  // and 7.4 both count as 7, so priority 2 beats 1 even though cuda is listed second.
  const Case cases[] = {
      {"recommended breaks a tie on one card",
       {nvidia(8)},
       {build("a", Backend::Cuda), build("b", Backend::Cuda, 0, true)},
       {"b", "a"}},
      {"both recommended: catalogue order",
       {nvidia(8)},
       {build("a", Backend::Cuda, 0, true), build("b", Backend::Cuda, 0, true)},
       {"a", "b"}},
      {"the processor never beats a device, whatever its priority",
       {nvidia(2, true)},
       {build("cpu", Backend::Eigen, 100, true), build("cl", Backend::Opencl, -5)},
       {"cl", "cpu"}},
      {"no fitting device ranks with an unknown device, above an integrated one",
       {nvidia(4, true)},
       {build("cl", Backend::Opencl, 50), build("rocm", Backend::Rocm)},
       {"rocm", "cl"}},
      {"7.6 GiB counts as 8 and beats 7.4",
       {nvidia(7.4), amd("gfx1030", true, 7.6)},
       {build("cuda", Backend::Cuda, 9), build("rocm", Backend::Rocm)},
       {"rocm", "cuda"}},
      {"7.4 and 7.0 tie on memory: priority decides",
       {nvidia(7.0), amd("gfx1030", true, 7.4)},
       {build("rocm", Backend::Rocm, 1), build("cuda", Backend::Cuda, 2)},
       {"cuda", "rocm"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MachineFacts facts;
    facts.gpus.devices = c.devices;
    EXPECT_EQ(ids(rank_builds(c.catalogue, facts)), c.order);
  }
}

TEST(RankBuilds, UnmetRequirementsAndBestBuilds) {
  MachineFacts facts;
  facts.gpus.devices = {nvidia(8)};
  std::vector<EngineAsset> cat = {build("avx2", Backend::Eigenavx2), build("eigen", Backend::Eigen),
                                  build("cuda", Backend::Cuda)};
  cat[0].requires_ = {Requirement{Requirement::Avx2{}}};
  cat[2].requires_ = {Requirement{Requirement::Unknown{}}};  // never met
  const auto ranked = rank_builds(cat, facts);
  // The unmet builds stay in the ranking with their reasons attached: cuda leads because of the
  // card, although its requirement can never be met.
  ASSERT_EQ(ids(ranked), (std::vector<std::string>{"cuda", "avx2", "eigen"}));
  EXPECT_EQ(ranked[0].unmet.size(), 1u);
  EXPECT_FALSE(ranked[1].eligible());
  ASSERT_TRUE(best_build(cat, facts));
  // The first two ranks are ineligible, cuda by its unknown requirement and avx2 because the facts
  // lack AVX2, so the choice falls to the third.
  EXPECT_EQ(best_build(cat, facts)->id, "eigen");
  // A back end with only ineligible builds gives the overall best.
  EXPECT_EQ(best_build_of(cat, facts, Backend::Cuda)->id, "eigen");
  facts.avx2 = true;
  EXPECT_EQ(best_build(cat, facts)->id, "avx2");
  // Eigen and Eigenavx2 are separate back ends, so asking for Eigen does not return the higher
  // ranked AVX2 build.
  EXPECT_EQ(best_build_of(cat, facts, Backend::Eigen)->id, "eigen");
  const auto eligible = eligible_in_catalog_order(cat, facts);
  ASSERT_EQ(eligible.size(), 2u);
  EXPECT_EQ(eligible[0].get().id, "avx2");
  EXPECT_EQ(eligible[1].get().id, "eigen");
}

TEST(Plans, ModelsSizesAndLicences) {
  std::vector<ModelAsset> models(2);
  models[0].id = "b18";
  models[1].id = "b28";
  // With no model marked as recommended, the first in the catalogue is taken.
  EXPECT_EQ(recommended_model(models)->id, "b18");
  models[1].recommended = true;
  EXPECT_EQ(recommended_model(models)->id, "b28");
  EXPECT_FALSE(recommended_model({}));

  std::vector<EngineAsset> cat = {build("eigen", Backend::Eigen)};
  // A plan needs both a model and known machine facts; lacking either gives no plan, not a partial
  // one.
  EXPECT_FALSE(recommended_plan(cat, {}, MachineFacts{}, std::nullopt));
  EXPECT_FALSE(recommended_plan(cat, models, std::nullopt, std::nullopt));
  auto plan = recommended_plan(cat, models, MachineFacts{}, std::nullopt);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->engine->id, "eigen");
  EXPECT_EQ(plan->model->id, "b28");
  EXPECT_TRUE(plan_licences(*plan).empty());

  auto& b = *plan->engine;
  b.size = 100;
  b.components.resize(3);
  b.components[0].size = 10;
  b.components[0].license = {"CUDA", "https://a/licence"};
  b.components[1].size = 20;
  b.components[1].license = {"cuDNN", "https://a/licence"};  // the same address: one licence
  b.components[2].size = 30;
  b.components[2].license = {"CUDA", "https://b/licence"};  // the same name elsewhere: two
  // The build's own 100 plus its components: 100 + 10 + 20 + 30 = 160.
  EXPECT_EQ(download_size({}, b), 160u);
  // A size listed under the build's id replaces the whole sum, components included.
  EXPECT_EQ(download_size({{"eigen", 7}}, b), 7u);
  const auto licences = plan_licences(*plan);
  ASSERT_EQ(licences.size(), 2u);
  EXPECT_EQ(licences[0].get().url, "https://a/licence");
  EXPECT_EQ(licences[1].get().url, "https://b/licence");
}

TEST(BlockedBuilds, TargetsThatEachOpenTheFasterBuild) {
  MachineFacts facts;
  facts.gpus.devices = {amd("gfx1030", true)};
  std::vector<EngineAsset> cat = {build("eigen", Backend::Eigen), build("rocm", Backend::Rocm)};
  Requirement needs;
  needs.v = Requirement::AmdGpu{{"gfx1030"}};
  cat[1].requires_ = {needs};
  provision::AmdAccess access;
  // Two targets are blocked, but the build accepts just gfx1030, so gfx1100 must not be reported
  // as a way to open it.
  access.blocked = {"gfx1030", "gfx1100"};
  access.denied = {provision::DeniedDevice{"/dev/kfd", {}, "Permission denied", "render", false}};
  auto blocked = blocked_build(cat, facts, access);
  ASSERT_TRUE(blocked);
  EXPECT_EQ(blocked->build.id, "rocm");
  EXPECT_EQ(blocked->targets, std::vector<std::string>{"gfx1030"});
  EXPECT_EQ(blocked->denied.size(), 1u);

  // Already usable: nothing is blocked.
  facts.gpus.amd_gfx_targets = {"gfx1030"};
  EXPECT_FALSE(blocked_build(cat, facts, access));

  // Needing two targets together: a blocked build, but no single target opens it.
  facts.gpus.amd_gfx_targets.clear();
  // Requirements are met jointly: opening gfx1030 alone still leaves gfx1100 unmet, and the
  // reverse, so the target list is empty while the build is still reported.
  Requirement second;
  second.v = Requirement::AmdGpu{{"gfx1100"}};
  cat[1].requires_ = {needs, second};
  blocked = blocked_build(cat, facts, access);
  ASSERT_TRUE(blocked);
  EXPECT_TRUE(blocked->targets.empty());
}

}  // namespace
}  // namespace tavro::app::engine_setup
