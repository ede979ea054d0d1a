#pragma once
// provision/fetch.h: fetching the signed catalogues from the catalogue server. Blocking: the
// callers run these as background tasks, the engine and model catalogues concurrently.
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "provision/catalogue.h"
#include "provision/errors.h"
#include "provision/http.h"
#include "provision/signature.h"

namespace tavro::provision::install {

struct ManifestSource {
  std::filesystem::path data_dir;  // the verified model catalogue is kept here as models.json
  std::string engine_url;
  std::string model_url;
  HttpClient client;
  std::vector<manifest::PublicKey> keys;
};

// The fetch configuration for a catalogue server: the engine catalogue of the channel ("stable",
// "beta") at <server>/katago/<channel>.json and the models at <server>/katago/models.json,
// checked against `keys` (the built-in release key unless a test gives its own).
ManifestSource manifest_source(
    const std::filesystem::path& data_dir, std::string_view server, std::string_view channel,
    std::vector<manifest::PublicKey> keys = manifest::verification_keys(), HttpClient client = {});

// Why a signed document was not taken: it or its signature did not arrive (FetchError), or the
// signature does not verify with any of the keys (ManifestError).
using SignedFetchError = std::variant<FetchError, ManifestError>;

// The document at `address` and then its signature (the address followed by ".sig"), each one GET
// with the client's settings; the document's bytes once the signature verifies with one of `keys`.
std::expected<std::string, SignedFetchError> fetch_verified(
    const HttpClient& client, std::string_view address, std::span<const manifest::PublicKey> keys);

// The same with the source's client and keys, a failure as an install error.
std::expected<std::string, InstallError> fetch_signed(const ManifestSource& source,
                                                      std::string_view address);

std::expected<EngineManifest, InstallError> fetch_engine_manifest(const ManifestSource& source);

// Also keeps the verified bytes as models.json in the data folder, replaced in one step and only
// once the whole catalogue has been accepted; a failure to keep it is logged, not returned.
std::expected<ModelManifest, InstallError> fetch_model_manifest(const ManifestSource& source);

}  // namespace tavro::provision::install
