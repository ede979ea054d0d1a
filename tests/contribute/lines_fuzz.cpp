// libFuzzer target: any bytes given to the contribute line classifier and the self-play record
// reader give a typed result, never a crash; a record the classifier accepts reads alone too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "contribute/lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavro::contribute;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto line = contribute_line_parse(text);
  if (std::holds_alternative<line::Selfplay>(line) && !parse_selfplay_line(trim_unicode(text)))
    std::abort();
  (void)parse_selfplay_line(text);
  (void)strip_timestamp(text);
  (void)model_name(text);
  return 0;
}
