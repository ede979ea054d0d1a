#pragma once
// app/engine_setup/hardware_text.h: the texts that describe this computer's hardware in the Engine
// & Model window and the First Run prompt: the strip of facts beside a graphics card, the
// processor's line, the computer's memory, and what a planned build was chosen for.
//
//   engine_setup::device_details(device, "580.65.06");   // "8 GB · driver 580.65.06 · CUDA 8.6"
//   engine_setup::detected_for_text(build, machine);     // "AVX2 CPU, no supported GPU"
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "provision/catalogue.h"
#include "provision/gpus.h"

namespace tavro::app::engine_setup {

// The facts of one graphics card joined by the detail separator; empty when there is none.
std::string device_details(const provision::Device& device,
                           std::optional<std::string_view> nvidia_driver);
// The processor's name (when known) and whether it has AVX2, joined by the detail separator.
std::string avx2_text(const provision::Gpus& report, bool has_avx2);
// "{ total } GB" for the computer's memory, one decimal unless it is a whole number of GiB.
std::string memory_total_text(std::uint64_t total_bytes);
// The computer's AMD GPU types a build accepts, in the computer's order, duplicates kept.
std::vector<std::string> matching_amd_targets(std::span<const std::string> computer,
                                              std::span<const std::string> accepted);
// What in this computer the build was chosen for: the card it runs on, the processor's name, or
// the facts its requirements found; the platform when nothing else is known.
std::string detected_for_text(const provision::EngineAsset& build,
                              const provision::Machine& machine);

}  // namespace tavro::app::engine_setup
