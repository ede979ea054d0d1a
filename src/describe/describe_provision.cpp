#include "describe/describe_provision.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/overloaded.h"
#include "i18n/describe.h"
#include "i18n/localizer.h"

namespace tavro::i18n::describe {

std::string download_error(const provision::DownloadError& error) {
  using E = provision::DownloadError;
  return std::visit(
      overloaded{
          [](const E::Http& e) {
            return tr("errors-download-http", {{"message", e.message}});
          },
          [](const E::Io& e) {
            return tr("errors-download-io", {{"message", io_error(e.error)}});
          },
          [](const E::Checksum& e) {
            // The window says only that the file was damaged; the digests are for the log.
            log::warn("tavro_app::i18n::describe",
                      fmt::format("checksum mismatch: expected {}, got {}", e.expected, e.got));
            return tr("errors-download-checksum");
          },
          [](const E::Canceled&) { return tr("errors-download-canceled"); },
      },
      error.v);
}

std::string manifest_error(const provision::ManifestError& error) {
  using E = provision::ManifestError;
  return std::visit(
      overloaded{
          [](const E::BadSignatureEncoding& e) {
            return tr("errors-manifest-signature-encoding", {{"message", e.message}});
          },
          [](const E::SignatureMismatch&) { return tr("errors-manifest-signature-mismatch"); },
          [](const E::InvalidJson& e) {
            return tr("errors-manifest-json", {{"message", e.message}});
          },
          [](const E::UnsupportedVersion& e) {
            return tr("errors-manifest-version", {{"version", std::to_string(e.version)}});
          },
          [](const E::UnresolvableUrl& e) {
            return tr("errors-manifest-url", {{"url", e.url}});
          },
      },
      error.v);
}

std::string install_error(const provision::InstallError& error) {
  using E = provision::InstallError;
  return std::visit(overloaded{
                        [](const E::Download& e) { return download_error(e.error); },
                        [](const E::Manifest& e) { return manifest_error(e.error); },
                        [](const E::Io& e) {
                          return tr("errors-install-io", {{"message", io_error(e.error)}});
                        },
                        [](const E::Zip& e) {
                          return tr("errors-install-zip", {{"message", e.message}});
                        },
                        [](const E::NoExecutable& e) {
                          return tr("errors-install-no-executable", {{"name", e.name}});
                        },
                        [](const E::Http& e) {
                          return tr("errors-install-http", {{"message", e.message}});
                        },
                        [](const E::UnsafeName& e) {
                          return tr("errors-install-unsafe-name", {{"name", e.name}});
                        },
                    },
                    error.v);
}

}  // namespace tavro::i18n::describe
