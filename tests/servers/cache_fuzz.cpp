// Fuzz target of the cache's document readers: any bytes must give records or an error, and the
// direct reader must agree with the tree reader (which stopped at a NUL byte; a NUL is refused),
// and the packed reader of a load with the direct one.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "servers/cache_json.h"
#include "servers/game_list.h"
#include "servers/packed_store.h"
#include "servers/records.h"

using namespace tavro::servers;

namespace {

template <class Direct, class Tree>
void check(std::string_view bytes, Direct direct_read, Tree tree_read) {
  auto direct = direct_read(bytes);
  if (auto nul = bytes.find('\0'); nul != std::string_view::npos) {
    if (direct) std::abort();
    bytes = bytes.substr(0, nul);
    direct = direct_read(bytes);
  }
  auto tree = tree_read(bytes);
  if (direct.has_value() != tree.has_value()) std::abort();
  if (direct && !(*direct == *tree)) std::abort();
}

// The packed reader of a cache load agrees with the direct reader: the same records or the same
// error.
void check_packed(std::string_view bytes) {
  auto direct = read_games(bytes);
  packed::Scratch out;
  auto error = cache_json::read_games_packed(bytes, out);
  if (direct.has_value() == error.has_value()) std::abort();
  if (error && *error != direct.error()) std::abort();
  if (!error && GameList(PackedList{out.games.data(), out.games.size(), out.text.data(), nullptr})
                        .summaries() != *direct)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check_packed(bytes);
  check(
      bytes, [](std::string_view t) { return read_games(t); },
      [](std::string_view t) { return read_games_tree(t); });
  check(
      bytes, [](std::string_view t) { return read_sources(t); },
      [](std::string_view t) { return read_sources_tree(t); });
  return 0;
}
