#pragma once
// provision/bundle.h: the bundle folder shipped beside the program: its index, its signed
// catalogues and the archives and model file it carries, each checked against the catalogue.
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "provision/catalogue.h"
#include "provision/errors.h"
#include "provision/signature.h"

namespace tavro::provision {

struct BundleError {
  struct Io {
    IoError error;
  };
  struct CatalogueRefused {
    ManifestError error;
  };
  struct InvalidBundle {
    std::string message;
  };
  struct NotInSignedManifest {
    std::string id;
  };
  struct DoesNotMatch {
    std::string id;
  };
  using Variant =
      std::variant<Io, CatalogueRefused, InvalidBundle, NotInSignedManifest, DoesNotMatch>;
  Variant v;
};
std::string to_string(const BundleError& e);

struct BundleIndex {
  std::string channel;
  std::string katago_tag;
  std::vector<std::string> engines;
  std::string model;
};

struct LoadedBundle {
  std::filesystem::path folder;
  BundleIndex index;
  std::string release_tag;
  std::vector<EngineAsset> engines;
  std::optional<ModelAsset> model;
  std::vector<std::pair<std::string, BundleError>> set_aside;
};

namespace bundle {
std::expected<BundleIndex, BundleError> read_index(const std::filesystem::path& folder);
// The file's `file://` address when its size and SHA-256 match.
std::expected<std::string, BundleError> check_file(const std::filesystem::path& path,
                                                   std::uint64_t size, std::string_view sha256,
                                                   std::string_view id);
// A canonical absolute path as a `file://` address (percent-encoding what needs it).
std::string path_to_file_url(const std::filesystem::path& path);
}  // namespace bundle

namespace manifest {
std::expected<LoadedBundle, BundleError> load_manifests(const std::filesystem::path& folder,
                                                        std::span<const PublicKey> keys);
}  // namespace manifest

}  // namespace tavro::provision
