/*
 * Turns device reports and build requirements into short translated texts. The functions that
 * describe hardware collect fragments in a vector, in display order, and let the render helpers
 * join them, so an unknown fact is left out rather than shown blank. detected_for_text goes from
 * the most specific answer to the least: the picked device's name, then the facts that meet the
 * requirements, then the platform.
 */
#include "app/engine_setup/hardware_text.h"

#include <array>
#include <variant>

#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "i18n/units.h"
#include "provision/gpu.h"

namespace tavro::app::engine_setup {

namespace {
constexpr std::uint64_t GIB = 1ULL << 30;
// Indexed by machine.os, so the order here must follow that numbering.
constexpr std::array<std::string_view, 3> OS_NAMES{"linux", "macos", "windows"};

// With decimal_below_one, only amounts under 1 GiB get a decimal: 512 MiB is formatted as 0.5 and
// 8 GiB with none. Without it, any amount that is not a whole number of GiB gets one: 16 GiB has
// none, 15.5 GiB keeps its half.
std::string gigabytes(std::uint64_t bytes, bool decimal_below_one) {
  const double gb = static_cast<double>(bytes) / static_cast<double>(GIB);
  const bool whole = bytes % GIB == 0;
  const unsigned decimals = decimal_below_one ? (bytes < GIB ? 1U : 0U) : (whole ? 0U : 1U);
  return i18n::units::decimal(gb, decimals);
}

bool processor_build(provision::Backend b) {
  return b == provision::Backend::Eigen || b == provision::Backend::Eigenavx2;
}
}  // namespace

std::string device_details(const provision::Device& device,
                           std::optional<std::string_view> nvidia_driver) {
  std::vector<std::string> facts;
  if (device.integrated.value_or(false)) facts.push_back(i18n::tr("wizard-device-integrated"));
  if (device.memory)
    facts.push_back(i18n::tr("wizard-device-memory", {{"gb", gigabytes(*device.memory, true)}}));
  // The driver version comes from the caller rather than the device, so it is added only for a
  // card that carries an NVIDIA compute capability.
  if (device.nvidia) {
    if (nvidia_driver)
      facts.push_back(i18n::tr("wizard-device-driver", {{"version", std::string(*nvidia_driver)}}));
    facts.push_back(
        i18n::tr("wizard-device-cuda", {{"major", std::to_string(device.nvidia->first)},
                                        {"minor", std::to_string(device.nvidia->second)}}));
  }
  if (device.amd) {
    facts.push_back(device.amd->target);
    if (!device.amd->usable) facts.push_back(i18n::tr("wizard-device-blocked"));
  }
  return i18n::render::details(facts);
}

std::string avx2_text(const provision::Gpus& report, bool has_avx2) {
  std::vector<std::string> facts;
  if (report.cpu) facts.push_back(*report.cpu);
  facts.push_back(i18n::tr(has_avx2 ? "wizard-avx2" : "wizard-no-avx2"));
  return i18n::render::details(facts);
}

std::string memory_total_text(std::uint64_t total_bytes) {
  return i18n::tr("wizard-memory-total", {{"total", gigabytes(total_bytes, false)}});
}

std::vector<std::string> matching_amd_targets(std::span<const std::string> computer,
                                              std::span<const std::string> accepted) {
  std::vector<std::string> out;
  for (const auto& t : computer) {
    for (const auto& a : accepted) {
      if (t == a) {
        out.push_back(t);
        // Stops at the first match, so a type listed twice in accepted is still added once for
        // each card that has it.
        break;
      }
    }
  }
  return out;
}

std::string detected_for_text(const provision::EngineAsset& build,
                              const provision::Machine& machine) {
  const auto& gpus = machine.gpus;
  const auto pick = provision::gpu::pick_device_for_asset(build, machine);
  // The index is checked against the device list before use; a pick outside it falls through to
  // the requirement texts below.
  if (const auto* gpu = std::get_if<provision::DevicePick::Gpu>(&pick.v);
      gpu != nullptr && gpu->index < gpus.devices.size())
    return gpus.devices[gpu->index].name;
  if (const auto* cpu = std::get_if<provision::DevicePick::Cpu>(&pick.v); cpu && cpu->name)
    return *cpu->name;

  std::vector<std::string> facts;
  // Set by a requirement for a graphics card even when nothing here meets it, which keeps the "no
  // GPU" words below away from a build that asks for one.
  bool gpu_requirement = false;
  for (const auto& r : build.requires_) {
    std::visit(
        base::overloaded{
            [&](const provision::Requirement::Avx2&) {
              facts.push_back(i18n::tr("wizard-detected-avx2"));
            },
            [&](const provision::Requirement::Nvidia&) {
              gpu_requirement = true;
              if (!gpus.nvidia || gpus.nvidia->compute_capabilities.empty()) return;
              // Several cards may report different capabilities; the highest is shown, comparing
              // major before minor, so 8.6 wins over 7.5.
              auto best = gpus.nvidia->compute_capabilities.front();
              for (const auto& c : gpus.nvidia->compute_capabilities) best = std::max(best, c);
              facts.push_back(i18n::tr(
                  "wizard-detected-nvidia",
                  {{"major", std::to_string(best.first)}, {"minor", std::to_string(best.second)}}));
            },
            [&](const provision::Requirement::AmdGpu& amd) {
              gpu_requirement = true;
              const auto matching = matching_amd_targets(gpus.amd_gfx_targets, amd.gfx_targets);
              if (matching.empty()) return;
              std::string joined;
              for (const auto& m : matching) {
                if (!joined.empty()) joined += ", ";
                joined += m;
              }
              facts.push_back(i18n::tr("wizard-detected-amd", {{"targets", joined}}));
            },
            [&](const provision::Requirement::Direct3d12&) {
              gpu_requirement = true;
              facts.push_back(i18n::tr("wizard-detected-direct3d12"));
            },
            [](const auto&) {},
        },
        r.v);
  }
  // The "no GPU" words need all of this: no NVIDIA report, no AMD targets, no Direct3D 12, no
  // graphics requirement and a processor build. An AVX2 build on such a computer gets both the
  // AVX2 fact and this one.
  if (!gpus.nvidia && gpus.amd_gfx_targets.empty() && !gpu_requirement && !gpus.direct3d12 &&
      processor_build(build.backend))
    facts.push_back(i18n::tr("wizard-detected-no-gpu"));
  if (!facts.empty()) return i18n::render::list(facts);
  // Reached only when no fact was found. A machine.os past the end of the table is shown as linux.
  const std::string_view os = machine.os < OS_NAMES.size() ? OS_NAMES[machine.os] : "linux";
  return i18n::tr(
      "wizard-detected-platform",
      {{"os", std::string(os)}, {"arch", std::string(machine.arm64 ? "arm64" : "x64")}});
}

}  // namespace tavro::app::engine_setup
