#pragma once
// provision/errors.h: what can go wrong while the engine is provisioned. The texts of `to_string`
// serve logs and crash reports; on-screen texts come from the localization layer by variant.
#include <cstdint>
#include <string>
#include <variant>

#include "base/atomic_write.h"

namespace tavro::provision {

using IoError = base::IoError;

// A plain I/O error with a text of its own.
IoError io_error(std::string text);

// What can be wrong with a catalogue.
struct ManifestError {
  struct BadSignatureEncoding {
    std::string message;
  };
  struct SignatureMismatch {};
  struct InvalidJson {
    std::string message;
  };
  struct UnsupportedVersion {
    std::uint32_t version = 0;
  };
  struct UnresolvableUrl {
    std::string base;
    std::string url;
  };
  using Variant = std::variant<BadSignatureEncoding, SignatureMismatch, InvalidJson,
                               UnsupportedVersion, UnresolvableUrl>;
  Variant v;
};
std::string to_string(const ManifestError& e);

// The failure of one download.
struct DownloadError {
  struct Http {
    std::string message;
  };
  struct Io {
    IoError error;
  };
  struct Checksum {
    std::string expected;
    std::string got;
  };
  struct Canceled {};
  using Variant = std::variant<Http, Io, Checksum, Canceled>;
  Variant v;
};
std::string to_string(const DownloadError& e);

// The failure of an install step.
struct InstallError {
  struct Download {
    DownloadError error;
  };
  struct Manifest {
    ManifestError error;
  };
  struct Io {
    IoError error;
  };
  struct Zip {
    std::string message;
  };
  struct NoExecutable {
    std::string name;
  };
  struct Http {
    std::string message;
  };
  struct UnsafeName {
    std::string name;
  };
  using Variant = std::variant<Download, Manifest, Io, Zip, NoExecutable, Http, UnsafeName>;
  Variant v;
};
std::string to_string(const InstallError& e);

// A text in debug form: in double quotes, with quotes, backslashes and control characters escaped.
std::string debug_quoted(std::string_view text);

}  // namespace tavro::provision
