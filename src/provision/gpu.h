#pragma once
// provision/gpu.h: finding the computer's graphics devices and choosing the one a build runs on.
//
// Everything is read from Linux itself, below a root folder that tests replace with a fixture
// tree: PCI devices in sys/bus/pci/devices, the KFD topology, proc/cpuinfo, the pci.ids name
// database, etc/group and proc/self/status; NVIDIA's management library and the OpenCL loader are
// opened by name at run time when present; AMD device files are opened to test access. No probe
// fails loudly: what cannot be read contributes nothing.
//
//   auto m = gpu::machine();                     // detection runs once per process, then copies
//   auto pick = gpu::pick_device(Backend::Cuda, {}, m);
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "provision/gpus.h"
#include "provision/requirement.h"

namespace tavro::provision {
struct EngineAsset;
}

namespace tavro::provision::gpu {

// Where detection looks, and how it opens device files. `current()` is the real computer.
struct System {
  std::filesystem::path root = "/";
  std::string nvml_library = "libnvidia-ml.so.1";
  std::vector<std::string> opencl_libraries = {"libOpenCL.so.1", "libOpenCL.so"};
  // Opens a device file for reading and closes it; the error when it cannot. Empty: open(2).
  std::function<std::error_code(const std::filesystem::path&)> open_device;
  // The group id owning a file. Empty: stat(2).
  std::function<std::optional<std::uint32_t>(const std::filesystem::path&)> owner_group;
  std::optional<std::string> user;  // the variable USER

  static System current();
  // `root` joined with an absolute path such as "/sys/bus/pci/devices".
  std::filesystem::path at(std::string_view absolute) const;
};

// Every probe in order; logs "GPUs found" with the report.
Gpus detect(const System& system);
// Lists the AMD compute nodes afresh and tries their device files; logs any denial. Not cached.
AmdAccess amd_access(const System& system);
AmdAccess amd_access();
// "/proc/driver/nvidia/version" or "/dev/nvidia0" exists.
bool nvidia_present(const System& system);
bool nvidia_present();  // computed once per process
std::vector<OpenClDevice> probe_opencl(const System& system);
const std::vector<OpenClDevice>& probe_opencl();  // computed once per process

// The process-wide snapshot: the first call runs detection (callers arriving meanwhile wait),
// later ones get a copy of the kept report.
Machine machine();
// The processor supports AVX2 and the operating system saves its registers.
bool cpu_has_avx2();

DevicePick pick_device(Backend backend, const std::vector<Requirement>& requires_,
                       const Machine& machine);
DevicePick pick_device_for_asset(const EngineAsset& build, const Machine& machine);

// Pieces of detection, pure.
std::optional<PciAddress> parse_pci_address(std::string_view text);
std::optional<std::string> pci_ids_lookup(std::string_view database, std::uint16_t vendor,
                                          std::uint16_t device);
std::string device_name_from_ids(GpuVendor vendor, std::string_view text);
std::string device_label(GpuVendor vendor, std::uint16_t vendor_id, std::uint16_t device_id);
std::optional<std::string> cpu_model_name(std::string_view cpuinfo);
std::optional<std::uint32_t> kfd_property(std::string_view properties, std::string_view name);

struct KfdNode {
  std::string target;
  std::optional<std::uint32_t> render_minor;
  std::optional<PciAddress> address;
  bool integrated = false;
  bool operator==(const KfdNode&) const = default;
};
std::optional<KfdNode> kfd_node(std::string_view properties);
std::vector<KfdNode> probe_kfd(const System& system);
AmdAccess check_amd_access(const System& system, const std::vector<KfdNode>& nodes);

}  // namespace tavro::provision::gpu
