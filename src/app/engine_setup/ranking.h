#pragma once
// app/engine_setup/ranking.h: which engine build suits this computer: the catalogue's builds
// ranked best first with the requirements each does not meet, the best one (of the back end the
// user chose, if any), the recommended model, the install plan of both with its download size and
// licences, and the faster AMD build this account is blocked from.
//
// Not here: reading the catalogues (provision/catalogue.h), probing the machine
// (app/engine_setup/detection.h), the Engine tab's rows (app/engine_setup/build_rows.h), running
// the install (app/install_flow).
//
//   auto plan = engine_setup::recommended_plan(catalogue, models, facts, backend);
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "provision/catalogue.h"
#include "provision/gpus.h"

namespace tavro::app::engine_setup {

using provision::EngineAsset;
using provision::MachineFacts;
using provision::ModelAsset;

// A candidate build of this computer and the requirements it does not meet; eligible when none.
struct RankedBuild {
  std::vector<provision::Requirement> unmet;
  std::reference_wrapper<const EngineAsset> build;

  bool eligible() const { return unmet.empty(); }
};

struct InstallPlan {
  std::optional<ModelAsset> model;
  std::optional<EngineAsset> engine;
  bool operator==(const InstallPlan&) const = default;
};

struct BlockedBuild {
  EngineAsset build;
  std::vector<std::string> targets;
  std::vector<provision::DeniedDevice> denied;
};

// The builds for this operating system and architecture with a known back end, best first: by
// the kind of device each would run on (discrete, unknown or none, integrated, processor), its
// memory in whole GiB, the catalogue's priority, then recommended; ties keep catalogue order.
std::vector<RankedBuild> rank_builds(std::span<const EngineAsset> catalogue,
                                     const MachineFacts& facts);
const EngineAsset* best_build(std::span<const EngineAsset> catalogue, const MachineFacts& facts);
// The best eligible build of that back end; the overall best when none is given or none fits.
const EngineAsset* best_build_of(std::span<const EngineAsset> catalogue, const MachineFacts& facts,
                                 std::optional<provision::Backend> backend);
std::vector<std::reference_wrapper<const EngineAsset>> eligible_in_catalog_order(
    std::span<const EngineAsset> catalogue, const MachineFacts& facts);
const ModelAsset* recommended_model(std::span<const ModelAsset> models);
// Both parts, or none when the computer's facts or either choice is missing.
std::optional<InstallPlan> recommended_plan(std::span<const EngineAsset> catalogue,
                                            std::span<const ModelAsset> models,
                                            const std::optional<MachineFacts>& facts,
                                            std::optional<provision::Backend> backend);
// What choosing the build downloads: the measured size when known, else the build and its
// components.
std::uint64_t download_size(const std::map<std::string, std::uint64_t>& download_sizes,
                            const EngineAsset& build);
// The licences the plan's engine components carry, one per address, in order. Any licence here
// must be accepted by the user before the download.
std::vector<std::reference_wrapper<const provision::License>> plan_licences(
    const InstallPlan& plan);
// A faster build this account cannot open the devices for yet, and the blocked targets that would
// each alone make it eligible.
std::optional<BlockedBuild> blocked_build(std::span<const EngineAsset> catalogue,
                                          const MachineFacts& facts,
                                          const provision::AmdAccess& access);

}  // namespace tavro::app::engine_setup
