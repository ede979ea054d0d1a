#pragma once
// provision/records.h: the data folders engine provisioning uses, the installation records of
// builds (`engines/<id>/install.json`) and models (`models/<id>.json`), the name check every id
// and file name passes before it becomes part of a path, and the listing of installed builds.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "provision/catalogue.h"
#include "provision/errors.h"
#include "provision/requirement.h"

namespace tavro::provision {

struct DataDirs {
  std::filesystem::path root;

  std::filesystem::path engines() const { return root / "engines"; }
  std::filesystem::path models() const { return root / "models"; }
  std::filesystem::path configs() const { return root / "configs"; }
  std::filesystem::path katago_home() const { return root / "katago-home"; }
  std::filesystem::path logs() const { return root / "logs"; }
  std::filesystem::path components() const { return root / "components"; }
  std::filesystem::path contribute() const { return root / "contribute"; }
  std::filesystem::path servers() const { return root / "servers"; }
  std::filesystem::path model_catalogue() const { return root / "models.json"; }

  // Creates engines, models, configs, katago-home and logs; the first failure ends it.
  std::expected<void, IoError> resolve() const;
  // Creates the servers folder (the Go-server client's data) and gives its path.
  std::expected<std::filesystem::path, IoError> resolve_servers() const;
};

struct InstalledEngine {
  std::string id;
  std::string version;
  std::uint32_t build = 0;
  std::int32_t priority = 0;
  Backend backend = Backend::Unknown;
  std::vector<Requirement> requires_;
  std::filesystem::path executable;
  std::uint64_t installed_at = 0;
  bool verified = false;
  std::map<std::string, std::string> config;
  std::map<std::string, std::string> env;
  std::vector<std::string> components;
  bool operator==(const InstalledEngine&) const = default;

  static std::expected<InstalledEngine, ReadError> parse(std::string_view bytes);
  // Two-space pretty JSON without a final line feed; fails on a path that is not valid UTF-8.
  std::expected<std::string, ReadError> serialize() const;
};

struct InstalledModel {
  std::string id;
  std::filesystem::path file;
  std::uint64_t installed_at = 0;
  std::string sha256;
  bool operator==(const InstalledModel&) const = default;

  static std::expected<InstalledModel, ReadError> parse(std::string_view bytes);
  std::expected<std::string, ReadError> serialize() const;
};

// Seconds since 1970 UTC from the system clock, 0 before that.
std::uint64_t now_seconds();

// Semantic-version precedence: <0, 0, >0. A text that is no valid version ranks below every valid
// one.
int compare_versions(std::string_view a, std::string_view b);

namespace install {

// The name back, or UnsafeName: empty, holding '/', '\\' or NUL, or not one ordinary component.
std::expected<std::string, InstallError> check_safe_name(std::string_view name);
// Also refuses names ending in ".json" or ".tmp".
std::expected<std::string, InstallError> check_model_file_name(std::string_view name);

// Installed builds, newest first; never fails (what cannot be read is left out).
std::vector<InstalledEngine> installed_engines(const DataDirs& dirs);
// The same, keeping only builds whose program is a regular file.
std::vector<InstalledEngine> usable_engines(const DataDirs& dirs);
// Rewrites the build's record with `verified` true.
std::expected<void, IoError> mark_verified(const DataDirs& dirs, std::string_view id);
// The record of a catalogue model when it is installed at `expected_file` with the same digest.
std::optional<InstalledModel> find_installed_model(const DataDirs& dirs, const ModelAsset& model,
                                                   const std::filesystem::path& expected_file);

}  // namespace install

namespace component {
// Replaces a file's content in one step (a fresh temporary sibling renamed over it). Fails with
// "no file name in {}" for a path without a file name.
std::expected<void, IoError> write_atomic(const std::filesystem::path& path,
                                          std::string_view bytes);
}  // namespace component

}  // namespace tavro::provision
