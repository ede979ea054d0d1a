/*
 * Checks detached Ed25519 signatures over raw catalogue bytes, parses catalogues and makes the
 * download addresses in them absolute. A signature text passes through strict Base64 decoding and
 * then OpenSSL's verification, against one key or a list of keys. The steps are separate calls:
 * the parsers do not verify, so a caller has to check the signature on the same bytes it parses
 * and resolve addresses afterwards. No state is kept between calls. Failures come back as values,
 * except for a built-in key that does not decode, which is fatal.
 */
#include "provision/signature.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <memory>

#include "base/log.h"
#include "base/text.h"
#include "net/url.h"

namespace tavro::provision::manifest {
namespace {

// Standard alphabet only: '-' and '_' from the URL-safe variant give -1. So does '=', which the
// decoder handles before it calls this.
int b64_value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The error kind that lets verify_any go on to the next key.
ManifestError mismatch() { return ManifestError{ManifestError::SignatureMismatch{}}; }

}  // namespace

// The even-length check has to come first, because the loop reads hex[i + 1] with no bound check
// of its own. The OpenSSL key built at the end is only a test that the library takes the bytes; it
// is freed on return and the raw 32 bytes are the result.
std::expected<PublicKey, ReadError> decode_public_key(std::string_view hex) {
  hex = base::text::trim(hex);
  if (hex.size() % 2 != 0)
    return std::unexpected(
        read_error(ReadError::Kind::BadEncoding, std::string("key hex: odd number of digits")));
  std::vector<unsigned char> bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = hex_value(hex[i]);
    int lo = hex_value(hex[i + 1]);
    // Offsets count from the start of the trimmed text: in "a1z0" the second pair fails on its
    // high digit and the message names offset 2.
    if (hi < 0 || lo < 0)
      return std::unexpected(
          read_error(ReadError::Kind::BadEncoding,
                     fmt::format("key hex: invalid digit at {}", hi < 0 ? i : i + 1)));
    bytes.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  if (bytes.size() != 32)
    return std::unexpected(read_error(ReadError::Kind::BadEncoding,
                                      fmt::format("32-byte key: got {} bytes", bytes.size())));
  PublicKey key;
  std::copy(bytes.begin(), bytes.end(), key.bytes.begin());
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.bytes.data(), key.bytes.size()),
      &EVP_PKEY_free);
  if (!pkey)
    return std::unexpected(read_error(ReadError::Kind::NotAKey,
                                      std::string("valid release public key: not an Ed25519 key")));
  return key;
}

PublicKey release_key() {
  auto key = decode_public_key(RELEASE_KEY_HEX);
  // The dereference below relies on TAVRO_FATAL not returning.
  if (!key) TAVRO_FATAL(to_string(key.error()));
  return *key;
}

std::vector<PublicKey> verification_keys() { return {release_key()}; }

std::vector<PublicKey> verification_keys(std::string_view key_hex) {
  auto key = decode_public_key(key_hex);
  if (!key) {
    base::log::error("tavro_engine::manifest",
                     "the catalogue signing key does not decode; catalogues are refused",
                     {base::log::field("reason", to_string(key.error()))});
    // With an empty list verify_any skips its loop and reports a mismatch.
    return {};
  }
  return {*key};
}

// Each group of four symbols packs into 24 bits and yields three bytes, less one for each '='.
// "TWE=" has the values 19, 22, 4 and 0, which make n = 0x4D6100, and gives the two bytes 4D 61.
// Empty text succeeds with an empty result, so a caller that needs a certain length must check it.
// White space inside the text is not skipped.
std::expected<std::vector<unsigned char>, ReadError> decode_base64_strict(std::string_view text) {
  if (text.size() % 4 != 0)
    return std::unexpected(
        read_error(ReadError::Kind::BadEncoding, fmt::format("invalid length {}", text.size())));
  std::vector<unsigned char> out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    int v[4];
    int pads = 0;
    for (int j = 0; j < 4; ++j) {
      char c = text[i + static_cast<std::size_t>(j)];
      if (c == '=') {
        // Padding may stand only in the last group, at positions 2 and 3: one symbol alone carries
        // 6 bits, too few for a byte.
        if (!last || j < 2)
          return std::unexpected(read_error(
              ReadError::Kind::BadEncoding,
              fmt::format("invalid padding at offset {}", i + static_cast<std::size_t>(j))));
        ++pads;
        v[j] = 0;
        continue;
      }
      // Refuses a symbol after '=', as in "TW=E", so `pads` always counts trailing positions.
      if (pads > 0)
        return std::unexpected(read_error(
            ReadError::Kind::BadEncoding,
            fmt::format("invalid padding at offset {}", i + static_cast<std::size_t>(j))));
      v[j] = b64_value(c);
      if (v[j] < 0)
        return std::unexpected(read_error(
            ReadError::Kind::BadEncoding,
            fmt::format("invalid symbol at offset {}", i + static_cast<std::size_t>(j))));
    }
    // The first symbol supplies the top six bits. One '=' leaves the low 8 bits of n surplus, two
    // leave the low 16. "TWF=" gives 0x4D6140 and is refused for its 0x40, so no byte string has
    // two accepted spellings.
    unsigned n = (static_cast<unsigned>(v[0]) << 18) | (static_cast<unsigned>(v[1]) << 12) |
                 (static_cast<unsigned>(v[2]) << 6) | static_cast<unsigned>(v[3]);
    // Canonical: the bits that padding leaves unused must be zero.
    if ((pads == 1 && (n & 0xFF) != 0) || (pads == 2 && (n & 0xFFFF) != 0))
      return std::unexpected(read_error(
          ReadError::Kind::BadEncoding,
          fmt::format("invalid last symbol at offset {}", i + 3 - static_cast<std::size_t>(pads))));
    out.push_back(static_cast<unsigned char>(n >> 16));
    if (pads < 2) out.push_back(static_cast<unsigned char>(n >> 8));
    if (pads < 1) out.push_back(static_cast<unsigned char>(n));
  }
  return out;
}

// verify_any depends on the split between two errors. BadSignatureEncoding means the text is not
// Base64 of 64 bytes, which no other key could change. SignatureMismatch covers everything after
// that, including OpenSSL failing to build the key or the context. The signature text is trimmed,
// so a final newline does not matter, while `bytes` is checked exactly as given.
std::expected<void, ManifestError> verify_with_key(std::string_view bytes,
                                                   std::string_view signature,
                                                   const PublicKey& key) {
  auto sig = decode_base64_strict(base::text::trim(signature));
  if (!sig)
    return std::unexpected(
        ManifestError{ManifestError::BadSignatureEncoding{to_string(sig.error())}});
  if (sig->size() != 64)
    return std::unexpected(ManifestError{ManifestError::BadSignatureEncoding{"signature error"}});
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.bytes.data(), key.bytes.size()),
      &EVP_PKEY_free);
  if (!pkey) return std::unexpected(mismatch());
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // Ed25519 does its own hashing, so the digest argument must be null and the whole message goes
  // to EVP_DigestVerify in one call.
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
    return std::unexpected(mismatch());
  int ok = EVP_DigestVerify(ctx.get(), sig->data(), sig->size(),
                            reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  // Only 1 is success. OpenSSL may return a negative value for an error, so a test for non-zero
  // would accept failures.
  if (ok != 1) return std::unexpected(mismatch());
  return {};
}

std::expected<void, ManifestError> verify_any(std::string_view bytes, std::string_view signature,
                                              std::span<const PublicKey> keys) {
  for (const auto& key : keys) {
    auto r = verify_with_key(bytes, signature, key);
    if (r) return {};
    if (!std::holds_alternative<ManifestError::SignatureMismatch>(r.error().v)) return r;
  }
  return std::unexpected(mismatch());
}

std::expected<EngineManifest, ManifestError> parse_engine_manifest(std::string_view bytes) {
  auto m = EngineManifest::deserialize(bytes);
  if (!m) return std::unexpected(ManifestError{ManifestError::InvalidJson{to_string(m.error())}});
  // The version is looked at after deserializing, so a catalogue whose layout does not fit
  // EngineManifest is reported as InvalidJson, whatever version it states.
  if (m->manifest_version != 1)
    return std::unexpected(ManifestError{ManifestError::UnsupportedVersion{m->manifest_version}});
  return std::move(*m);
}

std::expected<ModelManifest, ManifestError> parse_model_manifest(std::string_view bytes) {
  auto m = ModelManifest::deserialize(bytes);
  if (!m) return std::unexpected(ManifestError{ManifestError::InvalidJson{to_string(m.error())}});
  if (m->manifest_version != 1)
    return std::unexpected(ManifestError{ManifestError::UnsupportedVersion{m->manifest_version}});
  return std::move(*m);
}

std::expected<std::string, ManifestError> resolve_url(std::string_view base,
                                                      std::string_view address) {
  auto resolved = net::resolve(base, address);
  if (!resolved)
    return std::unexpected(
        ManifestError{ManifestError::UnresolvableUrl{std::string(base), std::string(address)}});
  return std::move(*resolved);
}

// Works on its own copy and drops it at the first address that does not resolve, so a caller never
// receives a half-resolved catalogue. Component addresses are resolved against the same `base`,
// not against the address of their engine.
std::expected<EngineManifest, ManifestError> resolve_engine_urls(EngineManifest manifest,
                                                                 std::string_view base) {
  for (auto& engine : manifest.engines) {
    auto u = resolve_url(base, engine.url);
    if (!u) return std::unexpected(u.error());
    engine.url = std::move(*u);
    for (auto& c : engine.components) {
      auto cu = resolve_url(base, c.url);
      if (!cu) return std::unexpected(cu.error());
      c.url = std::move(*cu);
    }
  }
  return manifest;
}

std::expected<ModelManifest, ManifestError> resolve_model_urls(ModelManifest manifest,
                                                               std::string_view base) {
  for (auto& model : manifest.models) {
    auto u = resolve_url(base, model.url);
    if (!u) return std::unexpected(u.error());
    model.url = std::move(*u);
  }
  return manifest;
}

// Purely textual: a query stays in the name, so "a/b.zip?x=1" gives "b.zip?x=1".
std::string url_file_name(std::string_view url) {
  auto slash = url.rfind('/');
  if (slash == std::string_view::npos) return std::string(url);
  return std::string(url.substr(slash + 1));
}

}  // namespace tavro::provision::manifest
