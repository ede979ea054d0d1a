#pragma once
// Small helpers of the board painters' tests: games from record text, a 9×9 geometry, and the
// recorded calls as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game/game.h"
#include "sgf/game_from_record.h"
#include "sgf/parser.h"
#include "ui/board/paint.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/painter.h"
#include "ui/widgets/op_text.h"

namespace tavro::board_test {

inline game::Game game_from(std::string_view sgf) {
  auto c = sgf::parse(sgf);
  EXPECT_TRUE(c.has_value());
  auto g = sgf::game_from_record::load_sgf(c->games.front());
  EXPECT_TRUE(g.has_value());
  return std::move(*g);
}

// The main line's last node.
inline game::NodeKey last(const game::Game& g) { return g.line_end(g.root()); }

// A board of the size laid out in a square of `side` points at the origin.
inline game::BoardGeometry geometry(std::uint8_t columns, std::uint8_t rows, float side,
                                    bool margin = true) {
  auto g = game::BoardGeometry::create(0, 0, side, side, columns, rows, margin);
  EXPECT_TRUE(g.has_value());
  return g.value_or(game::BoardGeometry{});
}

inline std::string ops_text(const ui::toolkit::RecordingPainter& p) {
  namespace t = ui::widgets::testing;
  std::string out;
  for (const auto& op : p.ops()) {
    if (const auto* c = std::get_if<ui::toolkit::paint::PushClip>(&op)) {
      out += "clip " + t::pt(c->rect.min) + " " + t::pt(c->rect.max) + "\n";
    } else if (std::holds_alternative<ui::toolkit::paint::PopClip>(op)) {
      out += "unclip\n";
    } else if (const auto* i = std::get_if<ui::toolkit::paint::Image>(&op)) {
      out +=
          "image " + t::pt(i->rect.min) + " " + t::pt(i->rect.max) + " " + t::col(i->tint) + "\n";
    } else if (const auto* m = std::get_if<ui::toolkit::paint::Mesh>(&op)) {
      // Its corners' extent, their count and the first one's colour.
      ui::toolkit::Vec2 lo = m->vertices.empty() ? ui::toolkit::Vec2{} : m->vertices.front().pos,
                        hi = lo;
      for (const auto& v : m->vertices) {
        lo = {std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y)};
        hi = {std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y)};
      }
      out += "mesh " + t::pt(lo) + " " + t::pt(hi) + " " + std::to_string(m->vertices.size()) +
             "/" + std::to_string(m->indices.size()) + " " +
             (m->vertices.empty() ? std::string("-") : t::col(m->vertices.front().color)) + "\n";
    } else {
      out += t::op_text(std::span(&op, 1));
    }
  }
  return out;
}

// Compares the text with a golden file beside the tests (TAVRO_UPDATE_GOLDEN=1 writes it anew).
inline void expect_golden(const std::string& name, const std::string& text) {
  const std::string path = std::string(TAVRO_SOURCE_DIR) + "/tests/ui/board/" + name;
  if (const char* update = std::getenv("TAVRO_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(path) << text;
    return;
  }
  std::ifstream in(path);
  ASSERT_TRUE(in) << "no golden file at " << path;
  std::istringstream a(std::string((std::istreambuf_iterator<char>(in)), {}));
  std::istringstream b(text);
  std::string want, got;
  for (int n = 1;; ++n) {
    const bool more_a = static_cast<bool>(std::getline(a, want));
    const bool more_b = static_cast<bool>(std::getline(b, got));
    if (!more_a && !more_b) break;
    if (!more_a) want = "(end)";
    if (!more_b) got = "(end)";
    ASSERT_EQ(want, got) << name << ": first difference at line " << n;
  }
}

}  // namespace tavro::board_test
