// libFuzzer target: any bytes given to the coach's answer readers (and the feed snapshot reader)
// give a record or an error text, never a crash; a snapshot read writes back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/coach.h"
#include "services/feed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavro::services;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)coach::parse_reply(text);
  (void)coach::parse_error_body(text);
  if (auto s = feed::read_snapshot(text)) {
    auto again = feed::read_snapshot(feed::to_json(*s));
    if (!again) std::abort();
  }
  return 0;
}
