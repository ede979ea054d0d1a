/*
 * Reads the machine, memory, AMD access and installed engines and models through a caller-supplied
 * spawn function, and leaves them in a mutex-guarded slot that the caller polls. The task and the
 * caller share ownership of the slot, so either may let go first.
 */
#include "app/engine_setup/detection.h"

#include <exception>

#include "base/log.h"
#include "provision/choose.h"
#include "provision/gpu.h"

namespace tavro::app::engine_setup {

namespace {
constexpr std::string_view DETECTION_TARGET = "tavro_app::engine_setup";
}

void FactsSlot::put(ComputerFacts facts) {
  std::lock_guard lock(mutex_);
  facts_ = std::move(facts);
  arrived_ = true;
}

// Empties the slot but leaves arrived_ set, so arrived still tells that detection has finished
// after the facts were taken.
std::optional<ComputerFacts> FactsSlot::take() {
  std::lock_guard lock(mutex_);
  return std::exchange(facts_, std::nullopt);
}

bool FactsSlot::arrived() const {
  std::lock_guard lock(mutex_);
  return arrived_;
}

std::shared_ptr<FactsSlot> start_detection(const SpawnBlocking& spawn,
                                           const std::filesystem::path& data_root,
                                           DetectionProbes probes) {
  auto slot = std::make_shared<FactsSlot>();
  spawn([slot, root = data_root, probes = std::move(probes)] {
    ComputerFacts facts;
    try {
      facts.machine = probes.machine ? probes.machine() : provision::gpu::machine();
      if (probes.total_memory) facts.total_memory = probes.total_memory();
      facts.amd = probes.amd_access ? probes.amd_access() : provision::gpu::amd_access();
      const provision::DataDirs dirs{root};
      facts.engines = provision::install::installed_engines(dirs);
      facts.models = provision::install::installed_models(dirs);
    } catch (const std::exception& e) {
      base::log::warn(DETECTION_TARGET,
                      std::string("reading this computer's facts failed: ") + e.what());
    }
    // Outside the try, so a throwing probe still ends the wait: the facts read before it arrive,
    // the later ones stay at their defaults.
    slot->put(std::move(facts));
  });
  return slot;
}

}  // namespace tavro::app::engine_setup
