#pragma once
// app/services/url_resolve.h: artifact addresses of a release feed resolved against the feed's own
// address.
#include <expected>
#include <string>
#include <string_view>

namespace tavro::services {

// `reference` resolved against the absolute `base` address (relative paths, paths from the
// root, addresses of their own); none when either cannot be read.
std::expected<std::string, std::string> resolve_url(std::string_view base,
                                                    std::string_view reference);

}  // namespace tavro::services
