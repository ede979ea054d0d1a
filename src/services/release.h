#pragma once
// services/release.h: the program's release feed (one signed JSON document per update
// channel), and the decision whether a release is offered and which of its files fit.
//
//   auto release = updates::parse_release(text, "https://host/tavro/stable.json");
//   auto offer = updates::app_update_offer(*release, "0.6.2", ignored, install, machine);
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/read_error.h"

namespace tavro::services::updates {

// What sort of file an artifact is; the feed's string for each, matched exactly. A string this
// version does not know reads as Other, which is never chosen.
enum class ArtifactKind : std::uint8_t {
  Dmg = 0,
  AppZip = 1,
  Setup = 2,
  Msi = 3,
  Appimage = 4,
  Tarball = 5,
  Other = 6
};
ArtifactKind artifact_kind_from(std::string_view name);
std::string_view artifact_kind_name(ArtifactKind kind);

struct Artifact {
  std::string os;    // "linux", "macos", "windows"
  std::string arch;  // "x64", "arm64", "universal"
  ArtifactKind kind = ArtifactKind::Other;
  std::string url;  // absolute once read by parse_release
  std::string sha256;
  std::optional<std::string> minimum_os;
  bool operator==(const Artifact&) const = default;
};

struct LatestRelease {
  std::uint32_t manifest_version = 1;
  std::string version;
  std::vector<Artifact> artifacts;
  bool operator==(const LatestRelease&) const = default;
};

// Reads a feed whose signature was verified; artifact addresses are resolved against `feed_url`.
// The failure texts: "{feed}: {reader's error}", "{feed}: unsupported manifest version {n}",
// "{url} does not resolve against {feed}".
std::expected<LatestRelease, ReadError> parse_release(std::string_view text,
                                                      std::string_view feed_url);

// Semantic versions; a text that is not one is never newer.
bool is_newer_version(std::string_view release, std::string_view running);

enum class OsCode : std::uint8_t { Linux = 0, MacOs = 1, Windows = 2 };

struct Machine {
  OsCode os = OsCode::Linux;
  bool arm64 = false;
  std::optional<std::string> os_version;
};

std::string_view os_word(OsCode os);
std::string_view arch_word(const Machine& machine);

// Whether `machine_version` meets `minimum` (dot-separated numbers); unknown or unreadable: met.
bool os_version_met(std::string_view minimum, const std::optional<std::string>& machine_version);

// An https address, or http to 127.0.0.1 or localhost followed by ":port".
bool acceptable_artifact_url(std::string_view url);

// The first artifact of `kind` that fits the machine and has an acceptable address.
std::optional<Artifact> pick_artifact(const LatestRelease& release, ArtifactKind kind,
                                      const Machine& machine);

// How this copy is installed, as far as it can replace itself.
enum class InstallKind : std::uint8_t {
  AppImage = 0,
  Tarball = 1,
  MacApp = 2,
  WindowsUser = 3,
  WindowsMachine = 4
};
ArtifactKind self_update_kind(InstallKind kind);
ArtifactKind manual_download_kind(OsCode os);

struct InstallFacts {
  InstallKind kind = InstallKind::Tarball;
  std::filesystem::path location;
};

struct AppUpdateOffer {
  struct Install {
    InstallKind kind = InstallKind::Tarball;
    std::filesystem::path location;
    std::string url;
    std::string sha256;
    bool operator==(const Install&) const = default;
  };
  std::optional<Install> install;
  std::string version;
  std::optional<std::string> download_url;
  bool operator==(const AppUpdateOffer&) const = default;
};

std::optional<AppUpdateOffer> app_update_offer(const LatestRelease& release,
                                               std::string_view running,
                                               std::span<const std::string> ignored_versions,
                                               const std::optional<InstallFacts>& install,
                                               const Machine& machine);

// Seconds before the first automatic check: a day when no engine was found; else what is left of
// the day since `last_check` when that lies in the last day; else 0.
std::uint64_t initial_delay(bool engine_found, std::optional<std::uint64_t> last_check,
                            std::uint64_t now);

// The feed's address for a channel on the file server ("{server}/tavro/stable.json").
std::string release_feed_url(std::string_view server, bool beta);
std::string engine_catalogue_url(std::string_view server, bool beta);
std::string model_catalogue_url(std::string_view server);

}  // namespace tavro::services::updates
