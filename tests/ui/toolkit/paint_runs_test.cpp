#include "ui/toolkit/paint_runs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tavro::ui::toolkit::damage {
void PrintTo(const PaintRun& r, std::ostream* out) {
  *out << (r.paint == Paint::Atlas   ? "atlas"
           : r.paint == Paint::Plain ? "plain"
                                     : "opaque")
       << " [" << r.first << ", " << r.first + r.count << ")";
}
}  // namespace tavro::ui::toolkit::damage

namespace {

using namespace tavro::ui::toolkit::damage;

constexpr PlainColour PLAIN{7, 0.25F, 0.5F};
constexpr std::uint32_t OPAQUE = 0xFF3080FFU;
constexpr std::uint32_t HALF = 0x803080FFU;

// A command's triangles as the toolkit makes them.
struct Shapes {
  std::vector<Vert> verts;
  std::vector<Index> idx;
  // A quad of one colour: at the white pixel, or sampled from elsewhere in the atlas (a glyph).
  Shapes& quad(float x0, float y0, float x1, float y1, std::uint32_t col, bool plain = true) {
    const auto base = static_cast<Index>(verts.size());
    const float u = plain ? PLAIN.u : 0.75F;
    const float v = plain ? PLAIN.v : 0.125F;
    verts.push_back({x0, y0, u, v, col});
    verts.push_back({x1, y0, u, v, col});
    verts.push_back({x1, y1, u, v, col});
    verts.push_back({x0, y1, u, v, col});
    for (const int k : {0, 1, 2, 0, 2, 3}) idx.push_back(static_cast<Index>(base + k));
    return *this;
  }
  Shapes& glyph(float x, float y) { return quad(x, y, x + 8, y + 12, 0xFFFFFFFFU, false); }
};

TEST(PaintRuns, TrianglesAreDrawnInTheirColourAloneWhereARunRepaysIt) {
  struct Case {
    std::string name;
    Shapes shapes;
    std::vector<PaintRun> want;
  };
  // With 100 points of area a run: a 20 x 20 quad repays it, a 5 x 10 one does not.
  std::vector<Case> cases;
  cases.push_back({"an opaque fill", Shapes().quad(0, 0, 20, 20, OPAQUE), {{Paint::Opaque, 0, 6}}});
  cases.push_back(
      {"a translucent fill", Shapes().quad(0, 0, 20, 20, HALF), {{Paint::Plain, 0, 6}}});
  cases.push_back({"glyphs", Shapes().glyph(0, 0).glyph(8, 0), {{Paint::Atlas, 0, 12}}});
  cases.push_back({"text on either side of a fill",
                   Shapes().glyph(0, 0).quad(0, 0, 20, 20, OPAQUE).glyph(8, 0),
                   {{Paint::Atlas, 0, 6}, {Paint::Opaque, 6, 6}, {Paint::Atlas, 12, 6}}});
  cases.push_back({"a small fill between glyphs is drawn with them",
                   Shapes().glyph(0, 0).quad(0, 0, 5, 10, OPAQUE).glyph(8, 0),
                   {{Paint::Atlas, 0, 18}}});
  cases.push_back({"a small opaque fill beside a translucent one is blended with it",
                   Shapes().quad(0, 0, 5, 10, OPAQUE).quad(0, 0, 20, 20, HALF),
                   {{Paint::Plain, 0, 12}}});
  cases.push_back({"small pieces that together repay a run",
                   Shapes().quad(0, 0, 8, 8, OPAQUE).quad(8, 0, 16, 8, OPAQUE),
                   {{Paint::Opaque, 0, 12}}});
  {
    Shapes s = Shapes().quad(0, 0, 20, 20, OPAQUE);
    s.verts[2].u = 0.75F;  // one corner off the white pixel
    cases.push_back(
        {"a corner elsewhere in the atlas", s, {{Paint::Atlas, 0, 3}, {Paint::Atlas, 3, 3}}});
  }
  {
    Shapes s = Shapes().quad(0, 0, 20, 20, OPAQUE);
    s.verts[3].col = HALF;  // one corner translucent: the second triangle's fringe
    cases.push_back({"a translucent corner", s, {{Paint::Opaque, 0, 3}, {Paint::Plain, 3, 3}}});
  }
  {
    Shapes s = Shapes().quad(0, 0, 40, 40, OPAQUE);
    s.idx.push_back(0);  // a last triangle begun but not ended
    cases.push_back({"an unfinished triangle", s, {{Paint::Opaque, 0, 6}, {Paint::Atlas, 6, 1}}});
  }
  {
    Shapes s = Shapes().quad(0, 0, 40, 40, OPAQUE);
    s.idx[1] = 40;  // past the vertices: the first triangle
    cases.push_back(
        {"an index past the vertices", s, {{Paint::Atlas, 0, 3}, {Paint::Opaque, 3, 3}}});
  }
  cases.push_back({"nothing", Shapes(), {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PaintRun> got = paint_runs(c.shapes.verts, c.shapes.idx, PLAIN, 100);
    // Neighbours drawn alike count as one run.
    std::vector<PaintRun> want;
    for (const PaintRun& r : c.want) {
      if (!want.empty() && want.back().paint == r.paint)
        want.back().count += r.count;
      else
        want.push_back(r);
    }
    EXPECT_EQ(got, want);
  }
}

}  // namespace
