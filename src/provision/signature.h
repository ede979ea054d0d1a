#pragma once
// provision/signature.h: detached Ed25519 signatures over catalogue bytes, the catalogue readers
// with their version check, and the resolution of the download addresses a catalogue holds.
#include <array>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "provision/catalogue.h"
#include "provision/errors.h"

namespace tavro::provision::manifest {

struct PublicKey {
  std::array<unsigned char, 32> bytes{};
  bool operator==(const PublicKey&) const = default;
};

// Reads a key written as 64 hexadecimal digits (white space around it trimmed). The release key
// comes from the settings in this form; a text that does not decode is refused with a reason.
std::expected<PublicKey, std::string> decode_public_key(std::string_view hex);

// The keys catalogues are checked against: the release key, 64 hexadecimal digits as the settings
// hold it. A key that does not decode gives no keys (so every catalogue is refused) and a logged
// error.
std::vector<PublicKey> verification_keys(std::string_view release_key_hex);

// Standard Base64 with required canonical padding; the error says what is wrong.
std::expected<std::vector<unsigned char>, std::string> decode_base64_strict(std::string_view text);

std::expected<void, ManifestError> verify_with_key(std::string_view bytes,
                                                   std::string_view signature,
                                                   const PublicKey& key);
// Success when some key verifies; a mismatch moves to the next key, any other error ends the loop.
// No keys: signature mismatch.
std::expected<void, ManifestError> verify_any(std::string_view bytes, std::string_view signature,
                                              std::span<const PublicKey> keys);

// The catalogue readers with the version check (only version 1 is accepted).
std::expected<EngineManifest, ManifestError> parse_engine_manifest(std::string_view bytes);
std::expected<ModelManifest, ManifestError> parse_model_manifest(std::string_view bytes);

// `address` made absolute against `base` (relative references as usual; absolute ones stay).
std::expected<std::string, ManifestError> resolve_url(std::string_view base,
                                                      std::string_view address);
std::expected<EngineManifest, ManifestError> resolve_engine_urls(EngineManifest manifest,
                                                                 std::string_view base);
std::expected<ModelManifest, ManifestError> resolve_model_urls(ModelManifest manifest,
                                                               std::string_view base);

// The last segment after the final '/' (the whole text without one; empty when it ends with '/').
std::string url_file_name(std::string_view url);

}  // namespace tavro::provision::manifest
