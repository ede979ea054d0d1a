#pragma once
// provision/gpus.h: the device report (graphics devices, NVIDIA driver and compute capabilities,
// AMD GPU types this account can open, the processor's name) and the machine snapshot that adds the
// operating system, the architecture and the AVX2 flag. Plain values, copied freely.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace tavro::provision {

// domain:bus:device.function, such as 0000:01:00.0.
struct PciAddress {
  std::uint32_t domain = 0;
  std::uint8_t bus = 0;
  std::uint8_t device = 0;
  std::uint8_t function = 0;
  auto operator<=>(const PciAddress&) const = default;
};
// Four-digit domain: "0000:01:00.0".
std::string to_string(const PciAddress& a);

// Decided by the PCI vendor id; `Other` keeps the id.
struct GpuVendor {
  enum class Kind : std::uint8_t { Nvidia, Amd, Intel, Apple, Other };
  Kind kind = Kind::Other;
  std::uint16_t other_id = 0;  // for Other only
  bool operator==(const GpuVendor&) const = default;

  static GpuVendor from_pci_id(std::uint16_t vendor_id);
  // "NVIDIA", "AMD", "Intel", "Apple"; empty for Other.
  std::string_view display_name() const;
};

struct AmdDevice {
  std::string target;  // "gfx1030"
  bool usable = false;
  bool operator==(const AmdDevice&) const = default;
};

struct Ordinals {
  std::optional<std::uint32_t> nvml;
  std::optional<std::uint32_t> hip;
  std::optional<std::uint32_t> dxgi;  // never on Linux
  std::optional<PciAddress> pci_address;
  bool operator==(const Ordinals&) const = default;
};

struct Device {
  std::string name;
  GpuVendor vendor;
  std::optional<bool> integrated;
  std::optional<std::uint64_t> memory;                            // bytes of the card's own memory
  std::optional<std::pair<std::uint32_t, std::uint32_t>> nvidia;  // CUDA compute capability
  std::optional<AmdDevice> amd;
  Ordinals ordinals;
  std::optional<std::pair<std::uint16_t, std::uint16_t>> pci_id;  // (vendor id, device id)
  bool operator==(const Device&) const = default;
};

struct NvidiaGpus {
  std::string driver;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> compute_capabilities;  // NVML index order
  bool operator==(const NvidiaGpus&) const = default;
};

struct Gpus {
  std::optional<NvidiaGpus> nvidia;
  std::vector<std::string> amd_gfx_targets;  // sorted, without repeats
  bool direct3d12 = false;
  std::vector<Device> devices;  // PCI address order
  std::optional<std::string> cpu;
  bool operator==(const Gpus&) const = default;
};

struct DeniedDevice {
  std::string path;
  std::error_code kind;  // the category of the failed open (not found, permission denied, ...)
  std::string error;     // the system's text for it
  std::optional<std::string> group;
  bool joined_after_login = false;
  bool operator==(const DeniedDevice&) const = default;
};

struct AmdAccess {
  std::vector<std::string> usable;   // sorted, without repeats
  std::vector<std::string> blocked;  // sorted, without repeats
  std::vector<DeniedDevice> denied;  // in the order of the attempts
  bool operator==(const AmdAccess&) const = default;
};

struct OpenClDevice {
  std::string name;  // empty when not reported
  std::optional<std::string> board_name;
  struct Pci {
    std::uint8_t bus = 0, device = 0, function = 0;
    bool operator==(const Pci&) const = default;
  };
  std::optional<Pci> pci;
  bool operator==(const OpenClDevice&) const = default;
};

// The device a build would run on.
struct DevicePick {
  struct Gpu {
    std::size_t index = 0;  // into the report's `devices`
    bool operator==(const Gpu&) const = default;
  };
  struct Cpu {
    std::optional<std::string> name;
    bool operator==(const Cpu&) const = default;
  };
  struct NoDevice {
    bool operator==(const NoDevice&) const = default;
  };
  std::variant<Gpu, Cpu, NoDevice> v;
  bool operator==(const DevicePick&) const = default;
};

// This computer as build requirements and device choices see it.
struct Machine {
  Gpus gpus;
  std::optional<std::string> os_version;  // always absent on Linux
  bool arm64 = false;                     // false: "x64"
  bool avx2 = false;
  std::uint8_t os = 0;  // index into "linux", "macos", "windows"
};
using MachineFacts = Machine;

// Debug renderings: every field under its name, in declaration order (for the log).
std::string to_debug(const Gpus& g);
std::string to_debug(const AmdAccess& a);

}  // namespace tavro::provision
