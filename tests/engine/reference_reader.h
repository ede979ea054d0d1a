#pragma once
// The byte-by-byte answer reader the faster one must match exactly: the same records, the same
// floats bit for bit, and the same error message at the same byte for every malformed line.
#include <expected>
#include <string_view>

#include "engine/protocol.h"

namespace tavro::engine::reference {

std::expected<Response, JsonReadError> parse_response_line(std::string_view line);

}  // namespace tavro::engine::reference
