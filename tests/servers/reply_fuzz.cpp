// Fuzz target of the server reply readers: any bytes, read as each server's JSON reply, as the
// cache's files and as a record link, must give a value or a typed error, never a crash or hang.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "servers/client.h"
#include "servers/link.h"
#include "servers/records.h"
#include "servers/replies.h"

using namespace tavro::servers;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)read_sources(bytes);
  (void)read_games(bytes);
  (void)link::parse_record_link(bytes);
  auto value = client::read_json(bytes);
  if (!value) return 0;
  const auto& v = *value;
  if (auto r = pnr::read_games_response(v)) (void)pnr::games_page(*r, "1");
  if (auto r = pnr::read_omni_search(v))
    for (const auto& p : r->players) (void)pnr::player_hit(p);
  (void)pnr::read_omni_player(v);
  (void)check_result(v);
  (void)parse_chess_list(v, "1", "0");
  for (const auto* row : chess_list_rows(v)) (void)chess_player(*row, "a");
  (void)chess_record(v, "fox", "1");
  (void)yike::check_status(v);
  if (v.is_object() && v.contains("Result") && v["Result"].is_object() &&
      v["Result"].contains("list") && v["Result"]["list"].is_array())
    for (const auto& row : v["Result"]["list"]) (void)parse_game_id_rows(row);
  (void)client::json_int(v);
  (void)read_game_summary(v);
  (void)read_source(v);
  return 0;
}
