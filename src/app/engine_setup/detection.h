#pragma once
// app/engine_setup/detection.h: what the Engine & Model window reads of this computer and the data
// folder (the device report, the total memory, the engines and models installed), gathered on a
// blocking thread and picked up by the interface thread when it has arrived, so a slow probe never
// holds up a frame.
//
//   auto slot = engine_setup::start_detection(spawn, data_root);
//   if (auto facts = slot->take()) state.facts = std::move(*facts);   // each frame until then
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "provision/gpus.h"
#include "provision/records.h"

namespace tavro::app::engine_setup {

struct ComputerFacts {
  provision::Machine machine;
  std::optional<std::uint64_t> total_memory;  // bytes
  std::vector<provision::InstalledEngine> engines;
  std::vector<provision::InstalledModel> models;
  // Which AMD GPUs this account can open for ROCm, and the devices it was refused.
  provision::AmdAccess amd;
};

// Where the gathering thread leaves its result.
class FactsSlot {
 public:
  void put(ComputerFacts facts);
  // The facts once they have arrived (taken: a second call gives none).
  std::optional<ComputerFacts> take();
  [[nodiscard]] bool arrived() const;

 private:
  mutable std::mutex mutex_;
  std::optional<ComputerFacts> facts_;
  bool arrived_ = false;
};

struct DetectionProbes {
  std::function<provision::Machine()> machine;                 // empty: gpu::machine()
  std::function<std::optional<std::uint64_t>()> total_memory;  // empty: unknown
  std::function<provision::AmdAccess()> amd_access;            // empty: gpu::amd_access()
};

using SpawnBlocking = std::function<void(std::function<void()>)>;
// Gathers the facts through `spawn` (a thread that may block) and returns the slot they arrive in.
std::shared_ptr<FactsSlot> start_detection(const SpawnBlocking& spawn,
                                           const std::filesystem::path& data_root,
                                           DetectionProbes probes = {});

}  // namespace tavro::app::engine_setup
