// Any byte string parses to trees with warnings or to an error; a parsed tree written back and
// read again is the same tree (the root's CA aside).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sgf/parser.h"
#include "sgf/writer.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  using namespace tavro::sgf;
  std::string_view text(reinterpret_cast<char const*>(data), size);
  auto c = parse(text);
  if (!c) return 0;
  if (c->games.empty()) std::abort();
  for (auto& game : c->games) {
    auto again = parse(to_string(game));
    if (!again || again->games.size() != 1) std::abort();
    game.set("CA", {"UTF-8"});
    auto& back = again->games.front();
    back.set("CA", {"UTF-8"});
    // A CA the writer had to add comes first; compare without caring where it stands.
    auto strip = [](SgfNode& n) {
      auto& list = n.properties;
      list.erase(
          std::remove_if(list.begin(), list.end(), [](Property const& p) { return p.id == "CA"; }),
          list.end());
    };
    strip(game);
    strip(back);
    if (!(back == game)) std::abort();
  }
  return 0;
}
