// Decoding never fails and always gives valid UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sgf/encoding.h"
#include "sgf/text.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  using namespace tavro::sgf;
  std::string_view bytes(reinterpret_cast<char const*>(data), size);
  auto d = decode_record(bytes);
  if (!text::is_valid_utf8(d.text)) std::abort();
  return 0;
}
