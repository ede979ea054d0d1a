#pragma once
// app/updates/engine_offer.h: what an update check found to offer for the engine: a newer or faster
// engine build, a newer recommended model, and the device a change of backend would run on. The
// update strips and the engine status popover show it.
//
// The offer is worked out from the two catalogues the check fetched and the facts of this
// computer (its devices and what is installed), all plain values, so that the work reads no file:
//
//   auto offer = updates::engine_offer_from_catalog(facts, &engines, &models, prefs);
//   if (offer.empty()) ...                     // nothing newer than what is installed
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "provision/catalogue.h"
#include "provision/gpus.h"
#include "provision/records.h"
#include "services/update_flow.h"
#include "settings/settings.h"

namespace tavro::app::updates {

struct EngineOffer {
  std::optional<provision::ModelAsset> model;
  std::optional<provision::EngineAsset> engine;
  std::optional<std::string> faster_device;
  bool operator==(const EngineOffer&) const = default;
  [[nodiscard]] bool empty() const { return !model && !engine; }
};

// This computer as the offer sees it: its devices and the builds and models installed in the data
// folder, read off the interface thread when a check answers.
struct OfferFacts {
  provision::Machine machine;
  std::vector<provision::InstalledEngine> engines;  // as the data folder lists them, newest first
  std::vector<std::string> models;                  // ids of the installed models
};

// The user's choices the offer follows.
struct OfferPreferences {
  std::optional<provision::Backend> pinned;  // none: the backend is chosen automatically
  std::optional<std::string> last_offered_model;
};

// The backend a choice of the settings pins; none for the automatic choice.
std::optional<provision::Backend> pinned_backend(settings::BackendChoice choice);

// The best build of the catalogue that can run on this computer, of the pinned backend when one
// is given; none when no build fits.
const provision::EngineAsset* recommended_build(std::span<const provision::EngineAsset> catalogue,
                                                const provision::Machine& machine,
                                                std::optional<provision::Backend> backend);

// The engine build the data folder runs: the first verified record, else the first record.
const provision::InstalledEngine* current_engine(
    std::span<const provision::InstalledEngine> installed);

// Whether a catalogue build is newer than an installed one: by version (a semantic version),
// then build number, then priority. A build whose version cannot be read is never newer; an
// installed version that cannot be read gives way to any readable one.
bool newer_than(const provision::EngineAsset& build, const provision::InstalledEngine& installed);

// The offer from the catalogues (each absent when its fetch failed); empty when nothing stands.
EngineOffer engine_offer_from_catalog(const OfferFacts& facts,
                                      const std::vector<provision::EngineAsset>* engines,
                                      const std::vector<provision::ModelAsset>* models,
                                      const OfferPreferences& preferences);

// What the App keeps of an offer: the offer with the ignored build taken out, none when nothing
// is left.
std::optional<EngineOffer> offer_to_keep(EngineOffer offer,
                                         std::span<const std::string> ignored_engines);

// The name of a backend as the faster-engine line gives it: "CUDA", "TensorRT", "ROCm", "OpenCL",
// "DirectML", "Metal", "CPU" for both processor backends, "unknown".
std::string_view backend_product_name(provision::Backend backend);

// What the engine and model row of the update banner shows of an offer; `download_size` is what
// installing the offered build downloads.
services::updates::EngineOfferView offer_view(const EngineOffer& offer,
                                              std::uint64_t download_size);

}  // namespace tavro::app::updates
