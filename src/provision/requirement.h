#pragma once
// provision/requirement.h: what an engine build needs of the computer, and the kind of build.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/json.h"
#include "provision/gpus.h"
#include "provision/read_error.h"

namespace tavro::provision {

enum class Backend : std::uint8_t {
  Cuda,
  Tensorrt,
  Rocm,
  Opencl,
  Directml,
  Metal,
  Eigen,
  Eigenavx2,
  Unknown
};

// The JSON name ("cuda", ..., "unknown").
std::string_view backend_name(Backend b);
// Exact, case-sensitive; any other text is Unknown.
Backend parse_backend_name(std::string_view name);
// A JSON string, or a one-member object {"<name>": null}.
std::expected<Backend, ReadError> deserialize_backend(const base::json::Value& v);

struct Requirement {
  struct Avx2 {
    bool operator==(const Avx2&) const = default;
  };
  struct Nvidia {
    std::string min_compute_capability;
    std::string min_driver;
    bool operator==(const Nvidia&) const = default;
  };
  struct AmdGpu {
    std::vector<std::string> gfx_targets;
    bool operator==(const AmdGpu&) const = default;
  };
  struct Direct3d12 {
    bool operator==(const Direct3d12&) const = default;
  };
  struct OsVersion {
    std::string min_version;
    bool operator==(const OsVersion&) const = default;
  };
  struct Unknown {
    bool operator==(const Unknown&) const = default;
  };
  using Variant = std::variant<Avx2, Nvidia, AmdGpu, Direct3d12, OsVersion, Unknown>;
  Variant v;
  bool operator==(const Requirement&) const = default;

  static std::expected<Requirement, ReadError> deserialize(const base::json::Value& v);
  // Appends the record as pretty JSON at the given indentation level (two spaces per level).
  void serialize(std::string& out, int indent) const;
  std::string_view kind_name() const;
};

// A dotted list of unsigned 32-bit numbers, white space trimmed; none when any piece is not one.
std::optional<std::vector<std::uint32_t>> parse_version(std::string_view text);

// Never fails; an Unknown requirement is never met.
bool is_met(const Requirement& r, const Machine& machine);

}  // namespace tavro::provision
