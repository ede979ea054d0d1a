#pragma once
// app/updates/engine_offer_state.h: the facts of this computer that the engine and model offer is
// worked out from. The update check gathers them on its own thread just before it reports (device
// detection and the data folder's records may take a while), and the interface thread reads the
// newest when the report arrives; none until a check has gathered them, and then no offer is made.
//
//   auto cell = view.updates().offer_facts().facts;   // shared with the check's thread
//   cell->store(updates::gather_offer_facts(data_root, detect));
//   if (auto facts = cell->load()) ...
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "app/updates/engine_offer.h"

namespace tavro::app::updates {

class OfferFactsCell {
 public:
  void store(OfferFacts facts) {
    std::lock_guard lock(mutex_);
    facts_ = std::move(facts);
  }
  [[nodiscard]] std::optional<OfferFacts> load() const {
    std::lock_guard lock(mutex_);
    return facts_;
  }

 private:
  mutable std::mutex mutex_;
  std::optional<OfferFacts> facts_;
};

struct EngineOfferState {
  std::shared_ptr<OfferFactsCell> facts = std::make_shared<OfferFactsCell>();
};

// Detects the devices (`detect`; empty: the process's device report) and reads the installed
// builds and models of the data folder. Blocking: never on the interface thread.
OfferFacts gather_offer_facts(const std::filesystem::path& data_root,
                              const std::function<provision::Machine()>& detect);

}  // namespace tavro::app::updates
