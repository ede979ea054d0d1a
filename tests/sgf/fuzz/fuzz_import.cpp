// Sniffing, importing and the final position of any bytes never crash.
#include <cstdint>
#include <string_view>

#include "sgf/final_position.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  using namespace tavro::sgf;
  std::string_view bytes(reinterpret_cast<char const*>(data), size);
  auto r = final_position::import_bytes(bytes, std::nullopt);
  (void)r;
  return 0;
}
