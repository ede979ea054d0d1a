// libFuzzer target of the desktop portal's answer reader: any Response body gives a path or none,
// never a crash; a path it gives is absolute. The first bytes also go through the file-URI reader
// and the helpers' answer reader on their own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/dialogs/desktop_dialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavro::platform::dialogs;
  if (auto p = read_portal_response(std::span<const std::uint8_t>(data, size)); p) {
    if (!p->is_absolute()) std::abort();
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto p = path_of_file_uri(text); p && !p->is_absolute()) std::abort();
  if (auto p = read_helper_answer(text); p && !p->is_absolute()) std::abort();
  return 0;
}
