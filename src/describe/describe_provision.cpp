/*
 * Turns failures of downloading, checking a manifest and installing into localized text.
 * install_error is the outermost: it hands a wrapped download or manifest error to the function
 * for that type and words the rest itself. Each alternative has its own message key, and a
 * checksum mismatch also writes to the log.
 */
#include "describe/describe_provision.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/overloaded.h"
#include "i18n/describe.h"
#include "i18n/localizer.h"

namespace tavro::describe {

std::string download_error(const provision::DownloadError& error) {
  using E = provision::DownloadError;
  // Each alternative needs a handler here, or the visit does not compile.
  return std::visit(
      base::overloaded{
          [](const E::Http& e) {
            return i18n::tr("errors-download-http", {{"message", e.message}});
          },
          [](const E::Io& e) {
            // The system error is put into words by io_error first, then placed inside the
            // download sentence.
            return i18n::tr("errors-download-io", {{"message", i18n::describe::io_error(e.error)}});
          },
          [](const E::Checksum& e) {
            // The window says only that the file was damaged; the digests are for the log.
            base::log::warn(
                "tavro_app::i18n::describe",
                fmt::format("checksum mismatch: expected {}, got {}", e.expected, e.got));
            // Takes no arguments, so the digests cannot reach the window.
            return i18n::tr("errors-download-checksum");
          },
          [](const E::Canceled&) { return i18n::tr("errors-download-canceled"); },
      },
      error.v);
}

std::string manifest_error(const provision::ManifestError& error) {
  using E = provision::ManifestError;
  return std::visit(
      base::overloaded{
          [](const E::BadSignatureEncoding& e) {
            return i18n::tr("errors-manifest-signature-encoding", {{"message", e.message}});
          },
          [](const E::SignatureMismatch&) {
            return i18n::tr("errors-manifest-signature-mismatch");
          },
          [](const E::InvalidJson& e) {
            return i18n::tr("errors-manifest-json", {{"message", e.message}});
          },
          [](const E::UnsupportedVersion& e) {
            // The version goes in as plain decimal text, so version 3 is sent as "3".
            return i18n::tr("errors-manifest-version", {{"version", std::to_string(e.version)}});
          },
          [](const E::UnresolvableUrl& e) {
            return i18n::tr("errors-manifest-url", {{"url", e.url}});
          },
      },
      error.v);
}

// A wrapped error comes back with its own text and nothing added: a Download holding an Http error
// reads exactly as download_error words it. A wrapped checksum mismatch therefore logs its digests
// on this path too, once for each call.
std::string install_error(const provision::InstallError& error) {
  using E = provision::InstallError;
  return std::visit(
      base::overloaded{
          [](const E::Download& e) { return download_error(e.error); },
          [](const E::Manifest& e) { return manifest_error(e.error); },
          [](const E::Io& e) {
            // Uses the install key, so a file error during the install reads differently from one
            // inside a wrapped download.
            return i18n::tr("errors-install-io", {{"message", i18n::describe::io_error(e.error)}});
          },
          [](const E::Zip& e) {
            return i18n::tr("errors-install-zip", {{"message", e.message}});
          },
          [](const E::NoExecutable& e) {
            return i18n::tr("errors-install-no-executable", {{"name", e.name}});
          },
          [](const E::Http& e) {
            return i18n::tr("errors-install-http", {{"message", e.message}});
          },
          [](const E::UnsafeName& e) {
            return i18n::tr("errors-install-unsafe-name", {{"name", e.name}});
          },
      },
      error.v);
}

}  // namespace tavro::describe
