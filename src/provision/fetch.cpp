/*
 * Downloads the engine and model catalogues and hands them out only after their signature has been
 * checked. Control runs in one chain: fetch_verified gets document and signature, fetch_signed
 * maps its failures to install errors, and the two catalogue functions then parse the bytes and
 * resolve the addresses inside. The first failing step ends the chain. manifest_source builds the
 * settings that all of them read.
 */
#include "provision/fetch.h"

#include "base/atomic_write.h"
#include "base/log.h"
#include "base/utf8.h"

namespace tavro::provision::install {
namespace {

InstallError manifest_error(ManifestError e) {
  return InstallError{InstallError::Manifest{std::move(e)}};
}

}  // namespace

std::expected<std::string, SignedFetchError> fetch_verified(
    const HttpClient& client, std::string_view address, std::span<const manifest::PublicKey> keys) {
  auto body = fetch_json(client, address);
  if (!body) return std::unexpected(SignedFetchError{std::move(body.error())});
  auto sig = fetch_json(client, std::string(address) + ".sig");
  if (!sig) return std::unexpected(SignedFetchError{std::move(sig.error())});
  // The body goes in byte for byte, since the signature covers exactly those bytes. Only the
  // signature text has invalid UTF-8 replaced, so a garbled one is left for verify_any to judge.
  auto ok = manifest::verify_any(
      *body, base::text::replace_invalid_utf8(*sig, base::text::Replacement::EachByte), keys);
  if (!ok) return std::unexpected(SignedFetchError{std::move(ok.error())});
  return std::move(*body);
}

std::expected<std::string, InstallError> fetch_signed(const ManifestSource& source,
                                                      std::string_view address) {
  auto bytes = fetch_verified(source.client, address, source.keys);
  if (!bytes) {
    // A transport failure becomes Http with its text. The variant has just two alternatives, so
    // the std::get below cannot throw.
    if (auto* fetch = std::get_if<FetchError>(&bytes.error()))
      return std::unexpected(InstallError{InstallError::Http{to_string(*fetch)}});
    return std::unexpected(manifest_error(std::get<ManifestError>(std::move(bytes.error()))));
  }
  return std::move(*bytes);
}

std::expected<EngineManifest, InstallError> fetch_engine_manifest(const ManifestSource& source) {
  auto bytes = fetch_signed(source, source.engine_url);
  if (!bytes) return std::unexpected(bytes.error());
  auto parsed = manifest::parse_engine_manifest(*bytes);
  if (!parsed) return std::unexpected(manifest_error(parsed.error()));
  // Addresses in the catalogue are resolved against the address it was fetched from, so this must
  // follow parsing.
  auto resolved = manifest::resolve_engine_urls(std::move(*parsed), source.engine_url);
  if (!resolved) return std::unexpected(manifest_error(resolved.error()));
  return std::move(*resolved);
}

std::expected<ModelManifest, InstallError> fetch_model_manifest(const ManifestSource& source) {
  auto bytes = fetch_signed(source, source.model_url);
  if (!bytes) return std::unexpected(bytes.error());
  auto parsed = manifest::parse_model_manifest(*bytes);
  if (!parsed) return std::unexpected(manifest_error(parsed.error()));
  auto resolved = manifest::resolve_model_urls(std::move(*parsed), source.model_url);
  if (!resolved) return std::unexpected(manifest_error(resolved.error()));
  // Written after parsing and resolving have both succeeded, so a rejected catalogue does not
  // replace the kept one. The file receives the downloaded bytes, not the resolved form.
  auto kept = base::write_atomically(source.data_dir / "models.json", *bytes);
  if (!kept)
    base::log::warn("tavro_engine::install",
                    "could not keep the model manifest: " + kept.error().message(), {});
  return std::move(*resolved);
}

ManifestSource manifest_source(const std::filesystem::path& data_dir, std::string_view server,
                               std::string_view channel, std::vector<manifest::PublicKey> keys,
                               HttpClient client) {
  // Trailing slashes are dropped before the paths are joined: "srv//" with channel "beta" gives
  // "srv/katago/beta.json", not a path with doubled slashes.
  std::string base(server);
  while (!base.empty() && base.back() == '/') base.pop_back();
  ManifestSource source;
  source.data_dir = data_dir;
  source.engine_url = base + "/katago/" + std::string(channel) + ".json";
  source.model_url = base + "/katago/models.json";
  source.client = std::move(client);
  source.keys = std::move(keys);
  return source;
}

}  // namespace tavro::provision::install
