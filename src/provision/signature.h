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

// The public half of the key that signs the engine and model catalogues and the program's release
// feed, as 64 hexadecimal digits. It is built into the program and nothing a user file holds can
// replace it. This value is the key generated for development builds; a release build puts the
// real signing key here.
inline constexpr std::string_view DEVELOPMENT_KEY_HEX =
    "66659b3673ffdf42000352bdb65e9537b4b389670395915c7830bcc5e556fae5";
inline constexpr std::string_view RELEASE_KEY_HEX = DEVELOPMENT_KEY_HEX;

// Whether the built-in key is still the development one: such a build has no signed catalogue of
// its own on the maker's file server.
constexpr bool release_key_is_development() { return RELEASE_KEY_HEX == DEVELOPMENT_KEY_HEX; }

// Reads a key written as 64 hexadecimal digits (white space around it trimmed); a text that does
// not decode is refused with a reason.
std::expected<PublicKey, ReadError> decode_public_key(std::string_view hex);

// The built-in release key, decoded at each use. A constant that does not decode is a fault of the
// build and stops the program.
PublicKey release_key();

// The keys catalogues are checked against: exactly the built-in release key.
std::vector<PublicKey> verification_keys();

// The keys of a key written as 64 hexadecimal digits (tests and tools that sign with a key of
// their own). A key that does not decode gives no keys (so every catalogue is refused) and a
// logged error.
std::vector<PublicKey> verification_keys(std::string_view key_hex);

// Standard Base64 with required canonical padding; the error says what is wrong.
std::expected<std::vector<unsigned char>, ReadError> decode_base64_strict(std::string_view text);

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
