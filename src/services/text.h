#pragma once
// services/text.h: small text helpers of the network services.
#include <string>
#include <string_view>

namespace tavro::services::text {

// The running kernel's release ("6.1.0-18-amd64"), empty when unknown.
std::string os_version();

}  // namespace tavro::services::text
