#pragma once
// services/text.h: small text helpers of the network services.
#include <string>
#include <string_view>

namespace tavro::services::text {

// Without leading and trailing white space in the Unicode sense.
std::string trim_unicode(std::string_view text);
// The running kernel's release ("6.1.0-18-amd64"), empty when unknown.
std::string os_version();

}  // namespace tavro::services::text
