#pragma once
// services/localized.h: the on-screen words of the network services' errors, in the
// interface language.
#include <string>

#include "provision/errors.h"

namespace tavro::services::self_update {
struct StagingError;
struct FlowError;
}  // namespace tavro::services::self_update

namespace tavro::services::localized {

std::string staging_error(const self_update::StagingError& error);
std::string download_error(const provision::DownloadError& error);
std::string flow_error(const self_update::FlowError& error);

}  // namespace tavro::services::localized
