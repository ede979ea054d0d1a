// libFuzzer target: the Content-Range check of a resumed download. The first 8 bytes are the
// offset asked for, the next 8 the Content-Length (all ones: none), the rest the header. An
// accepted range starts at the offset, ends within the size and agrees with the length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "provision/download.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 16) return 0;
  std::uint64_t offset = 0, length = 0;
  std::memcpy(&offset, data, 8);
  std::memcpy(&length, data + 8, 8);
  std::optional<std::uint64_t> content_length;
  if (length != ~0ull) content_length = length;
  const std::string_view header(reinterpret_cast<const char*>(data + 16), size - 16);
  auto r = tavro::provision::download::parse_content_range(header, offset, content_length);
  if (r) {
    if (r->end <= offset || r->end > r->size) std::abort();
    if (content_length && *content_length != r->end - offset) std::abort();
  }
  return 0;
}
