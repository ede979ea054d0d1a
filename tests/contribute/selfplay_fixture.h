#pragma once
// A small self-play record on 9x9: two moves played, the third chosen. `extra` goes right after
// the opening brace; `x`, `turn` replace the board width and the turn number entries.
#include <string>
#include <string_view>

namespace tavro::contribute::fixture {

inline std::string selfplay_json(std::string_view extra = "",
                                 std::string_view x = R"("boardXSize":9)",
                                 std::string_view turn = R"("turnNumber":2)") {
  return "{" + std::string(extra) +
         R"("gameId":"G1","blackPlayer":"kata1-b18","whitePlayer":"kata1-b18",)" + std::string(x) +
         R"(,"boardYSize":9,"rules":{"ko":"SIMPLE","scoring":"AREA","tax":"NONE","suicide":true,"hasButton":false,"whiteHandicapBonus":"N","friendlyPassOk":true,"komi":7.5},"initialPlayer":"B","moves":[["B","E5"],["W","D4"]],)" +
         std::string(turn) +
         R"(,"move":["B","C3"],"rootInfo":{"visits":100,"winrate":0.52,"scoreLead":0.8}})";
}

inline std::string selfplay_json_without_root_info() {
  return R"({"gameId":"G1","blackPlayer":"a","whitePlayer":"a","boardXSize":9,"boardYSize":9,"rules":{"ko":"SIMPLE","scoring":"AREA","tax":"NONE","suicide":true,"hasButton":false,"whiteHandicapBonus":"N","komi":7.5},"initialPlayer":"B","moves":[],"turnNumber":0,"move":["B","C3"]})";
}

}  // namespace tavro::contribute::fixture
