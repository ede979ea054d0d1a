// libFuzzer target: any bytes read as an answer line give the same record or the same error,
// at the same byte, as the byte-by-byte reference reader; never a crash or an overread.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/answer_fingerprint.h"
#include "engine/protocol.h"
#include "engine/reference_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavro::engine;
  // A copy of exactly the input's size, so that reading past it is caught.
  const std::string copy(reinterpret_cast<const char*>(data), size);
  const std::string_view line(copy);
  if (answer_check::outcome(parse_response_line(line)) !=
      answer_check::outcome(reference::parse_response_line(line))) {
    std::abort();
  }
  return 0;
}
