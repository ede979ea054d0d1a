/*
 * Turns the catalogue and the machine's facts into an ordered list of builds, and answers the
 * other questions about builds from that list. Builds for another system are dropped first; the
 * rest get a sort key and the list of requirements they fail, so an ineligible build keeps its
 * place in the ranking. Results refer to the catalogue's own elements, except the install plan and
 * the blocked build, which hold copies. The catalogue must therefore outlive the references and
 * pointers handed out.
 */
#include "app/engine_setup/ranking.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "provision/gpu.h"
#include "provision/requirement.h"

namespace tavro::app::engine_setup {

namespace {

constexpr std::array<std::string_view, 3> OS_NAMES = {"linux", "macos", "windows"};

bool is_candidate(const EngineAsset& b, const MachineFacts& facts) {
  // The index is checked before the name is looked up, so a system outside the table has no
  // candidates.
  if (facts.os >= OS_NAMES.size() || b.os != OS_NAMES[facts.os]) return false;
  if (b.arch != (facts.arm64 ? "arm64" : "x64")) return false;
  return b.backend != provision::Backend::Unknown;
}

struct Key {
  int device_class = 0;
  std::uint64_t memory_gib = 0;
  std::int32_t priority = 0;
  bool recommended = false;
};

Key key_of(const EngineAsset& b, const MachineFacts& facts) {
  Key k;
  k.priority = b.priority;
  k.recommended = b.recommended;
  const auto pick = provision::gpu::pick_device(b.backend, b.requires_, facts);
  if (const auto* gpu = std::get_if<provision::DevicePick::Gpu>(&pick.v)) {
    const provision::Device* d =
        gpu->index < facts.gpus.devices.size() ? &facts.gpus.devices[gpu->index] : nullptr;
    // Higher classes rank first: 3 discrete, 2 unknown or no device, 1 integrated, 0 the
    // processor. A device that does not say whether it is integrated lands between the two kinds.
    if (!d || !d->integrated) {
      k.device_class = 2;
    } else {
      k.device_class = *d->integrated ? 1 : 3;
    }
    // Adding half a GiB (2^29 bytes) before the shift rounds to the nearest GiB: 7.6 counts as 8,
    // and 7.4 as 7. Cards of nearly the same size then tie, and the catalogue's priority decides.
    if (d && d->memory) k.memory_gib = (*d->memory + (1ull << 29)) >> 30;
  } else if (std::holds_alternative<provision::DevicePick::NoDevice>(pick.v)) {
    k.device_class = 2;
  } else {
    k.device_class = 0;
  }
  return k;
}

// Compares field by field, and a later field counts only when all earlier ones are equal. Full
// ties return false both ways, which lets the stable sort keep catalogue order.
bool before(const Key& a, const Key& b) {
  if (a.device_class != b.device_class) return a.device_class > b.device_class;
  if (a.memory_gib != b.memory_gib) return a.memory_gib > b.memory_gib;
  if (a.priority != b.priority) return a.priority > b.priority;
  return a.recommended && !b.recommended;
}

}  // namespace

std::vector<RankedBuild> rank_builds(std::span<const EngineAsset> catalogue,
                                     const MachineFacts& facts) {
  std::vector<std::pair<Key, RankedBuild>> entries;
  for (const auto& b : catalogue) {
    if (!is_candidate(b, facts)) continue;
    RankedBuild r{{}, std::cref(b)};
    for (const auto& req : b.requires_)
      if (!provision::is_met(req, facts)) r.unmet.push_back(req);
    entries.emplace_back(key_of(b, facts), std::move(r));
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return before(a.first, b.first); });
  std::vector<RankedBuild> out;
  out.reserve(entries.size());
  for (auto& e : entries) out.push_back(std::move(e.second));
  return out;
}

const EngineAsset* best_build(std::span<const EngineAsset> catalogue, const MachineFacts& facts) {
  // The pointer leads into the catalogue, not into the temporary ranking, so it stays good after
  // the loop.
  for (const auto& r : rank_builds(catalogue, facts))
    if (r.eligible()) return &r.build.get();
  return nullptr;
}

const EngineAsset* best_build_of(std::span<const EngineAsset> catalogue, const MachineFacts& facts,
                                 std::optional<provision::Backend> backend) {
  if (backend) {
    for (const auto& r : rank_builds(catalogue, facts))
      if (r.eligible() && r.build.get().backend == *backend) return &r.build.get();
  }
  // Reached without a chosen back end, or when no eligible build has it.
  return best_build(catalogue, facts);
}

std::vector<std::reference_wrapper<const EngineAsset>> eligible_in_catalog_order(
    std::span<const EngineAsset> catalogue, const MachineFacts& facts) {
  std::vector<std::reference_wrapper<const EngineAsset>> out;
  for (const auto& r : rank_builds(catalogue, facts))
    if (r.eligible()) out.push_back(r.build);
  // The builds are elements of one contiguous span, so ordering them by address restores catalogue
  // order.
  std::sort(out.begin(), out.end(),
            [](const auto& a, const auto& b) { return &a.get() < &b.get(); });
  return out;
}

const ModelAsset* recommended_model(std::span<const ModelAsset> models) {
  for (const auto& m : models)
    if (m.recommended) return &m;
  // Without a recommended model the first one listed stands in; an empty list gives null.
  return models.empty() ? nullptr : &models.front();
}

std::optional<InstallPlan> recommended_plan(std::span<const EngineAsset> catalogue,
                                            std::span<const ModelAsset> models,
                                            const std::optional<MachineFacts>& facts,
                                            std::optional<provision::Backend> backend) {
  if (!facts) return std::nullopt;
  const EngineAsset* engine = best_build_of(catalogue, *facts, backend);
  const ModelAsset* model = recommended_model(models);
  if (!engine || !model) return std::nullopt;
  return InstallPlan{*model, *engine};
}

std::uint64_t download_size(const std::map<std::string, std::uint64_t>& download_sizes,
                            const EngineAsset& build) {
  // A measured size replaces the whole sum, components included.
  if (auto it = download_sizes.find(build.id); it != download_sizes.end()) return it->second;
  std::uint64_t total = build.size;
  for (const auto& c : build.components) total += c.size;
  return total;
}

// The references point into the plan, which must outlive the result.
std::vector<std::reference_wrapper<const provision::License>> plan_licences(
    const InstallPlan& plan) {
  std::vector<std::reference_wrapper<const provision::License>> out;
  if (!plan.engine) return out;
  for (const auto& c : plan.engine->components) {
    const bool seen = std::any_of(out.begin(), out.end(),
                                  [&](const auto& l) { return l.get().url == c.license.url; });
    if (!seen) out.push_back(std::cref(c.license));
  }
  return out;
}

namespace {
// Works on a copy, so the real facts stay as they are. Targets already present are not added
// twice, and the list is left sorted.
MachineFacts with_targets(const MachineFacts& facts, std::span<const std::string> targets) {
  MachineFacts copy = facts;
  auto& usable = copy.gpus.amd_gfx_targets;
  for (const auto& t : targets)
    if (std::find(usable.begin(), usable.end(), t) == usable.end()) usable.push_back(t);
  std::sort(usable.begin(), usable.end());
  return copy;
}
}  // namespace

std::optional<BlockedBuild> blocked_build(std::span<const EngineAsset> catalogue,
                                          const MachineFacts& facts,
                                          const provision::AmdAccess& access) {
  // Asks what would be best if every blocked target were open.
  const MachineFacts opened = with_targets(facts, access.blocked);
  const EngineAsset* faster = best_build(catalogue, opened);
  if (!faster) return std::nullopt;
  // A build that is eligible already is not held back by access, so there is nothing to report.
  for (const auto& e : eligible_in_catalog_order(catalogue, facts))
    if (e.get().id == faster->id) return std::nullopt;
  BlockedBuild out{*faster, {}, access.denied};
  // Each target is tried alone; one that helps only together with another is left out of the list.
  for (const auto& t : access.blocked) {
    const MachineFacts one = with_targets(facts, std::span<const std::string>(&t, 1));
    for (const auto& e : eligible_in_catalog_order(catalogue, one))
      if (e.get().id == faster->id) {
        out.targets.push_back(t);
        break;
      }
  }
  return out;
}

}  // namespace tavro::app::engine_setup
