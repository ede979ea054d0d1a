// The gib reader gives a game or its refusal for any text, and what it gives writes as SGF that
// reads back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sgf/import/gib.h"
#include "sgf/parser.h"
#include "sgf/writer.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  using namespace tavro::sgf;
  std::string_view text(reinterpret_cast<char const*>(data), size);
  auto g = gib::read(text);
  if (!g) return 0;
  if (!parse(to_string(g->root))) std::abort();
  return 0;
}
