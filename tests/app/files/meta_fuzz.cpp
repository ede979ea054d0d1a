// libFuzzer target: a recovery copy's description. Any text is read or refused; what reads is
// written back and reads the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/files/recovery.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto meta = tavro::app::files::read_meta(text);
  if (!meta) return 0;
  auto written = tavro::app::files::write_meta(*meta);
  if (!written) return 0;  // a path that is not UTF-8 cannot be stored
  auto again = tavro::app::files::read_meta(*written);
  if (!again || !(*again == *meta)) __builtin_trap();
  return 0;
}
