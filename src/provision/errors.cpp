/*
 * Turns provisioning errors into one-line texts. Each error type wraps a variant, and its
 * to_string visits that variant with one handler per alternative. An install error that wraps a
 * download or manifest error hands it on to that type's own to_string, while the name of a refused
 * asset goes through debug_quoted first.
 */
#include "provision/errors.h"

#include <fmt/format.h>

#include "base/overloaded.h"

namespace tavro::provision {

IoError io_error(std::string text) {
  IoError e;
  e.kind = IoError::Kind::Other;
  e.text = std::move(text);
  return e;
}

std::string to_string(const ManifestError& e) {
  // The visitor has no catch-all, so a new alternative in the variant does not compile until it
  // gets a handler here.
  return std::visit(base::overloaded{
                        [](const ManifestError::BadSignatureEncoding& x) {
                          return fmt::format("bad signature encoding: {}", x.message);
                        },
                        [](const ManifestError::SignatureMismatch&) {
                          // All handlers of one visit must share a return type, so the literal is
                          // wrapped as std::string to match what fmt::format returns.
                          return std::string("signature does not match");
                        },
                        [](const ManifestError::InvalidJson& x) {
                          return fmt::format("invalid manifest json: {}", x.message);
                        },
                        [](const ManifestError::UnsupportedVersion& x) {
                          return fmt::format("unsupported manifest version {}", x.version);
                        },
                        [](const ManifestError::UnresolvableUrl& x) {
                          return fmt::format("{} does not resolve against {}", x.url, x.base);
                        },
                    },
                    e.v);
}

std::string to_string(const DownloadError& e) {
  return std::visit(
      base::overloaded{
          [](const DownloadError::Http& x) { return fmt::format("http {}", x.message); },
          [](const DownloadError::Io& x) { return fmt::format("io: {}", x.error.message()); },
          [](const DownloadError::Checksum& x) {
            return fmt::format("checksum mismatch: expected {}, got {}", x.expected, x.got);
          },
          [](const DownloadError::Canceled&) { return std::string("canceled"); },
      },
      e.v);
}

std::string debug_quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Range checks use the unsigned value because plain char may be signed: a UTF-8 byte such as
    // 0xC3 would then be negative and pass as below 0x20.
    auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        if (u < 0x20 || u == 0x7F)
          out += fmt::format("\\u{{{:x}}}", static_cast<unsigned>(u));
        else
          out += c;
    }
  }
  out += '"';
  return out;
}

std::string to_string(const InstallError& e) {
  return std::visit(
      base::overloaded{
          [](const InstallError::Download& x) { return to_string(x.error); },
          [](const InstallError::Manifest& x) { return to_string(x.error); },
          [](const InstallError::Io& x) { return x.error.message(); },
          [](const InstallError::Zip& x) { return fmt::format("zip: {}", x.message); },
          [](const InstallError::NoExecutable& x) {
            return fmt::format("archive has no executable named {}", x.name);
          },
          [](const InstallError::Http& x) { return fmt::format("http {}", x.message); },
          [](const InstallError::UnsafeName& x) {
            // Quoting keeps a line break or control character in the name from splitting the
            // message.
            return fmt::format("unsafe asset name {}", debug_quoted(x.name));
          },
      },
      e.v);
}

}  // namespace tavro::provision
