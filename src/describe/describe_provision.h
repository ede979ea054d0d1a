#pragma once
// describe/describe_provision.h: the words for a failed engine install, catalogue or download
// (target tavro_i18n_describe_provision, which links the provisioning component).
//
//   if (auto r = install::install_engine_task(...); !r)
//     overlay.failed(describe::install_error(r.error()));

#include <string>

#include "provision/errors.h"

namespace tavro::describe {

// errors-install-*, or the words of the manifest or download error it carries.
std::string install_error(const provision::InstallError& error);
// errors-manifest-*.
std::string manifest_error(const provision::ManifestError& error);
// errors-download-*. A checksum mismatch shows no digests; both are logged instead.
std::string download_error(const provision::DownloadError& error);

}  // namespace tavro::describe
