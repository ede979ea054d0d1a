#pragma once
// servers/spdx.h: a license expression split into the tokens the credits table draws, each either a
// license identifier (drawn as a link to its page) or plain text.

#include <string>
#include <string_view>
#include <vector>

namespace tavro::servers::cells {

inline constexpr std::string_view SPDX_SITE = "https://spdx.org";

struct LicenseToken {
  std::string text;
  bool identifier = false;
  bool operator==(const LicenseToken&) const = default;
};

std::vector<LicenseToken> license_tokens(std::string_view expression);
// The page of an identifier on the SPDX licenses site.
std::string license_page(std::string_view identifier);

}  // namespace tavro::servers::cells
