/*
 * Works out what engine build and model an update check can offer, then shapes that for display.
 * The facts gathered from the data folder and the device report go in with two optional
 * catalogues; the engine half ranks builds, settles on a backend and compares the winner with the
 * current engine, while the model half is decided independently. Choosing works on plain values
 * and touches no disk; only the gathering step reads the data folder, so it has to run before an
 * offer can be made. Ignored builds are taken out afterwards, as a separate step.
 */
#include "app/updates/engine_offer.h"

#include <algorithm>
#include <variant>

#include "app/engine_setup/build_rows.h"
#include "app/engine_setup/ranking.h"
#include "app/updates/engine_offer_state.h"
#include "i18n/units.h"
#include "provision/choose.h"
#include "provision/gpu.h"

namespace tavro::app::updates {

namespace {
using provision::Backend;
using provision::EngineAsset;

// The smallest version there is: every readable version compares at least equal to it, and a text
// that is no version compares below it.
constexpr std::string_view LOWEST_VERSION = "0.0.0-0";

// The lowest version itself compares equal and so counts as readable; a text that is no version
// compares below it and gives false.
bool readable_version(std::string_view text) {
  return provision::compare_versions(text, LOWEST_VERSION) >= 0;
}

// The GPU a build of that backend would run on, when it is one worth switching backends for: any
// device for CUDA, TensorRT and ROCm; for OpenCL, DirectML and Metal only one that is not part of
// the processor.
const provision::Device* qualifying_device(const EngineAsset& build,
                                           const provision::Machine& machine) {
  // The pick may be something other than a GPU, or carry an index beyond the device list; both end
  // as "no qualifying device" before the list is indexed.
  const auto pick = provision::gpu::pick_device(build.backend, build.requires_, machine);
  const auto* gpu = std::get_if<provision::DevicePick::Gpu>(&pick.v);
  if (gpu == nullptr || gpu->index >= machine.gpus.devices.size()) return nullptr;
  const auto& device = machine.gpus.devices[gpu->index];
  switch (build.backend) {
    case Backend::Cuda:
    case Backend::Tensorrt:
    case Backend::Rocm:
      return &device;
    case Backend::Opencl:
    case Backend::Directml:
    case Backend::Metal:
      // A device that does not say whether it is integrated counts as a separate card, so it
      // qualifies.
      return device.integrated.value_or(false) ? nullptr : &device;
    default:
      return nullptr;
  }
}

// Gives the build to offer, or none when nothing fits, it is already installed, or it is not newer
// than the current engine. With no engine installed, the recommended build is offered without a
// version comparison. Writes `faster_device` only when the backend changes.
std::optional<EngineAsset> engine_part(const OfferFacts& facts,
                                       std::span<const EngineAsset> catalogue,
                                       std::optional<Backend> pinned,
                                       std::optional<std::string>& faster_device) {
  const auto* current = current_engine(facts.engines);
  const EngineAsset* recommended = recommended_build(catalogue, facts.machine, pinned);
  if (recommended == nullptr) return std::nullopt;
  // An automatic choice moves to another backend only for a GPU that is worth it; otherwise the
  // best build of the backend in use is considered instead.
  if (!pinned && current != nullptr && recommended->backend != current->backend &&
      qualifying_device(*recommended, facts.machine) == nullptr) {
    // Example: a CPU engine is current and an OpenCL build ranks first, but the GPU is integrated.
    // The ranking is then searched again for the CPU backend alone, and that build still has to
    // pass the checks below.
    recommended = recommended_build(catalogue, facts.machine, current->backend);
    if (recommended == nullptr || recommended->backend != current->backend) return std::nullopt;
  }
  // Looks through every installed engine, not just the current one, so a build already on disk is
  // not offered for download again.
  const bool installed = std::any_of(facts.engines.begin(), facts.engines.end(),
                                     [&](const auto& e) { return e.id == recommended->id; });
  if (installed) return std::nullopt;
  if (current != nullptr) {
    if (!newer_than(*recommended, *current)) return std::nullopt;
    // A pinned backend can get here without a qualifying GPU; the build is then offered with no
    // device named.
    if (recommended->backend != current->backend) {
      if (const auto* device = qualifying_device(*recommended, facts.machine))
        faster_device = device->name;
    }
  }
  // Returns a copy, so the offer does not depend on the catalogue staying alive.
  return *recommended;
}

}  // namespace

std::optional<Backend> pinned_backend(settings::BackendChoice choice) {
  return engine_setup::backend_for_choice(choice);
}

const EngineAsset* recommended_build(std::span<const EngineAsset> catalogue,
                                     const provision::Machine& machine,
                                     std::optional<Backend> backend) {
  // The ranking's order decides: the first eligible row of the wanted backend wins. The pointer
  // returned is to the build the row refers to, not to the temporary row, so it must not outlive
  // that build.
  for (const auto& r : engine_setup::rank_builds(catalogue, machine)) {
    if (!r.eligible()) continue;
    if (backend && r.build.get().backend != *backend) continue;
    return &r.build.get();
  }
  return nullptr;
}

const provision::InstalledEngine* current_engine(
    std::span<const provision::InstalledEngine> installed) {
  // The order of the list matters, since the first verified entry wins. An unverified engine is
  // used only when no entry is verified.
  for (const auto& e : installed)
    if (e.verified) return &e;
  return installed.empty() ? nullptr : &installed.front();
}

bool newer_than(const EngineAsset& build, const provision::InstalledEngine& installed) {
  // This test comes first, so when neither version can be read the answer is false and nothing is
  // offered.
  if (!readable_version(build.version)) return false;
  if (!readable_version(installed.version)) return true;
  // Example: 1.17.2 against 1.16.4 is settled here as newer. With equal versions the higher build
  // number wins, then the higher priority; a full tie is not newer.
  if (int c = provision::compare_versions(build.version, installed.version); c != 0) return c > 0;
  if (build.build != installed.build) return build.build > installed.build;
  return build.priority > installed.priority;
}

EngineOffer engine_offer_from_catalog(const OfferFacts& facts,
                                      const std::vector<provision::EngineAsset>* engines,
                                      const std::vector<provision::ModelAsset>* models,
                                      const OfferPreferences& preferences) {
  EngineOffer offer;
  // A null catalogue just leaves its half of the offer empty; the other half is still worked out.
  if (engines != nullptr)
    offer.engine = engine_part(facts, *engines, preferences.pinned, offer.faster_device);
  // Keeps the rule that a device is never named without an engine build beside it.
  if (!offer.engine) offer.faster_device.reset();
  if (models != nullptr) {
    if (const auto* candidate = engine_setup::recommended_model(*models)) {
      // With no model offered before, the optional is empty and never equals an id, so the
      // candidate passes this test.
      const bool offered_before = preferences.last_offered_model == candidate->id;
      const bool installed =
          std::find(facts.models.begin(), facts.models.end(), candidate->id) != facts.models.end();
      if (!offered_before && !installed) offer.model = *candidate;
    }
  }
  return offer;
}

std::optional<EngineOffer> offer_to_keep(EngineOffer offer,
                                         std::span<const std::string> ignored_engines) {
  // Only the engine half can be ignored; a model in the same offer survives and keeps the offer
  // alive.
  if (offer.engine && std::find(ignored_engines.begin(), ignored_engines.end(), offer.engine->id) !=
                          ignored_engines.end()) {
    offer.engine.reset();
    offer.faster_device.reset();
  }
  if (offer.empty()) return std::nullopt;
  return offer;
}

std::string_view backend_product_name(Backend backend) {
  switch (backend) {
    case Backend::Cuda:
      return "CUDA";
    case Backend::Tensorrt:
      return "TensorRT";
    case Backend::Rocm:
      return "ROCm";
    case Backend::Opencl:
      return "OpenCL";
    case Backend::Directml:
      return "DirectML";
    case Backend::Metal:
      return "Metal";
    case Backend::Eigen:
    case Backend::Eigenavx2:
      return "CPU";
    case Backend::Unknown:
      break;
  }
  // Reached by Unknown and by any value outside the enumeration, as the switch has no default.
  return "unknown";
}

services::updates::EngineOfferView offer_view(const EngineOffer& offer,
                                              std::uint64_t download_size) {
  // An offer with only a model leaves `build` and `device` unset, and the download size is then
  // not used.
  services::updates::EngineOfferView view;
  if (offer.engine) {
    services::updates::EngineBuildOffer build;
    build.id = offer.engine->id;
    build.version = offer.engine->version;
    build.build = offer.engine->build;
    build.backend_manifest_name = std::string(provision::backend_name(offer.engine->backend));
    build.backend_product_name = std::string(backend_product_name(offer.engine->backend));
    build.size_text = i18n::units::size(download_size);
    view.build = std::move(build);
    view.device = offer.faster_device;
  }
  if (offer.model) view.model_id = offer.model->id;
  return view;
}

OfferFacts gather_offer_facts(const std::filesystem::path& data_root,
                              const std::function<provision::Machine()>& detect) {
  OfferFacts facts;
  // An empty `detect` falls back to the process's own device report; a filled one replaces it
  // entirely.
  facts.machine = detect ? detect() : provision::gpu::machine();
  const provision::DataDirs dirs{data_root};
  facts.engines = provision::install::installed_engines(dirs);
  for (auto& m : provision::install::installed_models(dirs))
    facts.models.push_back(std::move(m.id));
  return facts;
}

}  // namespace tavro::app::updates
