/*
 * Paints a Go board with a Painter, back to front: board shadow, background, area shading, grid
 * and labels, stones, then the marks that sit on stones. paint_board runs the full stack from a
 * BoardPaintInput, while paint_plain_board takes a shorter path that drops detail on small cells.
 * The layers share no state beyond their arguments, and what lies on top depends only on the order
 * of the calls. Board points become pixels through the geometry, which also handles a turned
 * board, so the loops here mostly run over board coordinates. Colours are premultiplied, so fading
 * one scales all its channels.
 */
#include "ui/board/paint.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/analysis/saturate.h"
#include "ui/board/stones.h"

namespace tavro::ui::board {

namespace {

using board::BoardStyle;
using board::StoneRendering;
using game::Board;
using game::BoardGeometry;
using game::Point;
using toolkit::Color;
using toolkit::Rect;
using toolkit::Vec2;

// Stands in when the input carries no style. The static is built once on first use and lives until
// the program ends, so callers can keep a reference to it while they paint.
const BoardStyle& default_style() {
  static const BoardStyle style = board::style_from_names("kaya", "worn", "ring", {});
  return style;
}

// The gate for the painting functions: past it, columns - 1 and rows - 1 cannot wrap below zero
// and no NaN or infinity reaches the painter. isfinite is tested on the cell as well as the bounds
// because a NaN must fail here rather than slip through later arithmetic.
bool usable(const BoardGeometry& g) {
  // A cell beyond any screen would carry the grid past the largest float.
  return std::isfinite(g.cell) && g.cell > 0 && g.cell <= toolkit::MAX_COORD && g.columns > 0 &&
         g.rows > 0 && std::isfinite(g.origin.x) && std::isfinite(g.origin.y) &&
         std::isfinite(g.min_x) && std::isfinite(g.min_y) && std::isfinite(g.max_x) &&
         std::isfinite(g.max_y);
}

// The centre of a point on the screen, after any turn of the board. Call it only for points that
// passed on_geometry or that come from loops bounded by the geometry.
Vec2 at(const BoardGeometry& g, Point p) {
  const auto s = g.to_screen(p.x, p.y);
  return {s.x, s.y};
}

// Marks, territory and overlay points come from lists that need not match the board being drawn,
// so the painters test each point here and skip those beyond the grid.
bool on_geometry(const BoardGeometry& g, Point p) { return p.x < g.columns && p.y < g.rows; }

// The stone at a point of the geometry: 0 empty (also off the position), 1 black, 2 white.
std::uint8_t cell_at(const Board& b, Point p) { return b.contains(p) ? b.at(p) : 0; }

// Drops the fraction so that shadow offsets and blurs are whole pixels: 3.6 becomes 3.
float trunc_px(float v) { return std::trunc(v); }

Color opaque_times(Color c, double k) { return board::times(c, k); }

// The radius of a detailed stone, which depends on the style. Small undetailed stones use a fixed
// 0.48 of a cell instead.
float stone_radius(const BoardStyle& s, float c) { return s.stone_radius_cells() * c; }

// The rim is 3% of a cell but at least 0.75 px, so the floor takes over below a cell of 25 px.
// Strokes of this width are centred half a rim inside the stone's radius, which puts their outer
// edge exactly on it.
float rim_width(float c) { return std::max(0.03F * c, 0.75F); }

}  // namespace

// The whole board with its margins, where the coordinates go, and not just the rectangle spanned
// by the grid lines.
Rect board_rect_of(const BoardGeometry& g) { return {{g.min_x, g.min_y}, {g.max_x, g.max_y}}; }

std::vector<ShadowLayer> shadow_shape(const Rect& rect, float rounding, float offset, float blur,
                                      Color colour) {
  // A blur as a few nested layers: together they reach the full colour inside the shape and fade
  // to nothing over `blur` around its edge.
  constexpr int LAYERS = 3;
  std::vector<ShadowLayer> out;
  // Written as a negated comparison so that a NaN blur is refused along with a negative one; the
  // caller then gets no layers and draws no shadow. A blur of zero is allowed and gives three
  // equal layers.
  if (!(blur >= 0) || !std::isfinite(blur) || !std::isfinite(offset)) return out;
  // The layers stack where they overlap, so each carries a third of the colour.
  const Color part = board::times(colour, 1.0 / LAYERS);
  out.reserve(LAYERS);
  for (int i = 0; i < LAYERS; ++i) {
    // Takes the middle of each third of the range from -blur/2 to +blur/2. With a blur of 12 the
    // three layers grow by -4, 0 and +4 px, so the edge steps down from three layers to one across
    // the blur.
    const float grow = blur * ((static_cast<float>(i) + 0.5F) / LAYERS - 0.5F);
    Rect r{{rect.min.x + offset - grow, rect.min.y + offset - grow},
           {rect.max.x + offset + grow, rect.max.y + offset + grow}};
    // On a shape smaller than the blur the innermost layer can shrink to nothing or turn inside
    // out; it is left out and the larger layers remain.
    if (r.width() <= 0 || r.height() <= 0) continue;
    out.push_back({r, std::max(rounding + grow, 0.0F), part});
  }
  return out;
}

// Paints only the board's shadow, and only outside the board's rectangle. The fill that follows
// may be translucent, and a shadow beneath it would darken the board.
void paint_board_body(toolkit::Painter& painter, const BoardGeometry& g) {
  if (!usable(g)) return;
  const float c = g.cell;
  // A cell of 30 px gives an offset of 3 (from 3.6) and a blur of 13 (from 13.5). The clamps keep
  // the shadow visible on tiny boards and stop it spreading on huge ones.
  const float o = trunc_px(std::clamp(0.12F * c, 1.0F, 6.0F));
  const float blur = trunc_px(std::clamp(0.45F * c, 4.0F, 24.0F));
  const float r = g.corner_radius();
  const Rect board = board_rect_of(g);
  const auto layers = shadow_shape(board, r, o, blur, Color{0, 0, 0, 90});
  const Rect sh{{board.min.x + o - blur, board.min.y + o - blur},
                {board.max.x + o + blur, board.max.y + o + blur}};
  // Four strips around the board that do not overlap: the top and bottom ones take the full width
  // with the corners, the side ones only the board's own height. An overlap would paint the
  // translucent layers twice and show as a darker patch.
  const std::array<Rect, 4> bands{{
      {{sh.min.x, sh.min.y}, {sh.max.x, board.min.y}},
      {{sh.min.x, board.max.y}, {sh.max.x, sh.max.y}},
      {{sh.min.x, board.min.y}, {board.min.x, board.max.y}},
      {{board.max.x, board.min.y}, {sh.max.x, board.max.y}},
  }};
  for (const Rect& band : bands) {
    if (!(band.width() > 0) || !(band.height() > 0)) continue;
    // The same layers are drawn whole for each band and cut by the clip, so the pieces join
    // without a seam. Each push needs its pop before the next band.
    painter.push_clip(band);
    for (const auto& l : layers) painter.rect_filled(l.rect, l.rounding, l.colour);
    painter.pop_clip();
  }
}

void paint_background(toolkit::Painter& painter, const BoardGeometry& g, const BoardStyle& style,
                      const BoardFill& fill) {
  if (!usable(g)) return;
  const Rect board = board_rect_of(g);
  const float r = g.corner_radius();
  if (const auto* colour = std::get_if<ColourFill>(&fill)) {
    // std::clamp hands a NaN straight back, so it is caught first and taken as fully transparent.
    const float opacity =
        std::isnan(colour->opacity) ? 0.0F : std::clamp(colour->opacity, 0.0F, 1.0F);
    painter.rect_filled(board, r, board::times(style.board, opacity));
    return;
  }
  const auto& pic = std::get<PictureFill>(fill);
  const float opacity = std::isnan(pic.opacity) ? 0.0F : std::clamp(pic.opacity, 0.0F, 1.0F);
  // A picture without a texture or a positive size falls back to the style's board colour at the
  // picture's opacity. This also keeps the divisions by width and height below from dividing by
  // zero.
  if (pic.texture == nullptr || !(pic.width > 0) || !(pic.height > 0)) {
    painter.rect_filled(board, r, board::times(style.board, opacity));
    return;
  }
  const float w = board.width(), h = board.height();
  Rect uv{{0, 0}, {1, 1}};
  if (pic.tile) {
    // Texture coordinates above 1 repeat the picture: a board 800 px wide with a 256 px picture
    // runs to 3.125, so the tile keeps its own size. This counts on the texture being sampled with
    // repeat.
    uv.max = {w / pic.width, h / pic.height};
  } else {
    // Cover: the picture scaled so that it fills the board, the overflow cropped evenly.
    const float scale = std::max(w / pic.width, h / pic.height);
    // The share of the picture that stays visible on each axis, 1 on the axis that decides the
    // scale. A 1600 × 800 picture on an 800 × 800 board has scale 1, uw 0.5 and vh 1, so it shows
    // u from 0.25 to 0.75 and its full height.
    const float uw = w / (pic.width * scale), vh = h / (pic.height * scale);
    uv = {{(1 - uw) / 2, (1 - vh) / 2}, {(1 + uw) / 2, (1 + vh) / 2}};
  }
  painter.image(pic.texture, board, uv, board::times(toolkit::WHITE, opacity));
}

void paint_ownership(toolkit::Painter& painter, const BoardGeometry& g,
                     const AnalysisOverlay& overlay) {
  if (!usable(g)) return;
  // Half a cell each way, so shaded neighbours meet edge to edge and form one area.
  const float h = g.cell / 2;
  for (const auto& f : overlay.ownership) {
    if (!on_geometry(g, f.point)) continue;
    const Vec2 v = at(g, f.point);
    painter.rect_filled({{v.x - h, v.y - h}, {v.x + h, v.y + h}}, 0, f.colour);
  }
}

// Draws the Shade drawings only and passes over every other shape. It runs before the grid, so the
// lines stay visible on top of the tint.
void paint_shades(toolkit::Painter& painter, const BoardGeometry& g,
                  std::span<const game::Drawing> drawings) {
  if (!usable(g)) return;
  auto dim = [](std::uint8_t v) {
    // Multiplies a channel by 135/255 with rounding, in integers, to premultiply it for the alpha
    // of 135 used below. For v = 100, t is 13628 and the result 53 (52.94 rounded); for v = 255 it
    // is 135, so no channel exceeds the alpha.
    const unsigned t = v * 135U + 128U;
    return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
  };
  for (const auto& d : drawings) {
    const auto* s = std::get_if<game::drawing::Shade>(&d.shape);
    if (s == nullptr) continue;
    const auto a = g.to_screen_f(s->from.x, s->from.y);
    const auto b = g.to_screen_f(s->to.x, s->to.y);
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) {
      continue;
    }
    // The two corners may come in any order, and a turn of the board can swap them again, so the
    // rectangle is rebuilt from the smaller and larger coordinates.
    const Rect r{{std::min(a.x, b.x), std::min(a.y, b.y)},
                 {std::max(a.x, b.x), std::max(a.y, b.y)}};
    painter.rect_filled(r, 0, Color{dim(s->color.r), dim(s->color.g), dim(s->color.b), 135});
  }
}

void paint_grid(toolkit::Painter& painter, const BoardGeometry& g, const BoardStyle& style) {
  if (!usable(g)) return;
  const float w = std::max(0.035F * g.cell, 1.0F);
  // The index of the last line, needed because a line runs from point to point. usable has already
  // ruled out zero columns or rows.
  const auto last_x = static_cast<std::uint8_t>(g.columns - 1);
  const auto last_y = static_cast<std::uint8_t>(g.rows - 1);
  for (std::uint8_t x = 0; x < g.columns; ++x) {
    painter.line(at(g, {x, 0}), at(g, {x, last_y}), w, style.line);
  }
  for (std::uint8_t y = 0; y < g.rows; ++y) {
    painter.line(at(g, {0, y}), at(g, {last_x, y}), w, style.line);
  }
}

void paint_star_points(toolkit::Painter& painter, const BoardGeometry& g, const BoardStyle& style) {
  if (!usable(g)) return;
  const float r = std::max(0.09F * g.cell, 1.5F);
  for (Point p : g.star_points()) painter.circle_filled(at(g, p), r, style.star_point);
}

// Labels all four sides by walking the grid as it appears on the screen and asking which board
// point lies there, so the labels follow the board when it is turned.
void paint_coordinates(toolkit::Painter& painter, const BoardGeometry& g, const BoardStyle& style,
                       std::optional<i18n::coordinates::CoordinateStyle> labels,
                       const paint::TextMeasure& measure) {
  if (!usable(g)) return;
  namespace co = i18n::coordinates;
  const co::CoordinateStyle cs = labels.value_or(co::label_script());
  const float c = g.cell;
  const paint::Font font{std::max(0.32F * c, 8.0F), 400};
  // After an odd number of turns a screen column runs along a board row. The counts are swapped
  // here and the kind of label in the loops below; the two must change together.
  const bool odd = (g.turns & 1) != 0;
  const int cols = odd ? g.rows : g.columns;
  const int rows = odd ? g.columns : g.rows;
  // The grid's edge is taken half a cell beyond its outer lines, where the outer stones end, and
  // labels are centred between that edge and the board's edge. With a cell of 30, origin.x 45 and
  // min_x 0, grid_left is 30 and left_x 15.
  const float grid_left = g.origin.x - c / 2;
  const float grid_right = g.origin.x + static_cast<float>(cols - 1) * c + c / 2;
  const float grid_top = g.origin.y - c / 2;
  const float grid_bottom = g.origin.y + static_cast<float>(rows - 1) * c + c / 2;
  const float top_y = (g.min_y + grid_top) / 2;
  const float bottom_y = (grid_bottom + g.max_y) / 2;
  const float left_x = (g.min_x + grid_left) / 2;
  const float right_x = (grid_right + g.max_x) / 2;
  auto column_text = [&](Point p) { return co::column_letter(cs, p.x); };
  // Row labels need the number of rows as well as the row; it is the board's own count, g.rows,
  // and not the swapped rows used for the loops.
  auto row_text = [&](Point p) { return co::row_label(cs, g.rows, p.y); };
  for (int i = 0; i < cols; ++i) {
    const Point p = g.point_at_grid(i, 0);
    const float x = g.origin.x + static_cast<float>(i) * c;
    const std::string text = odd ? row_text(p) : column_text(p);
    paint::text_at(painter, {1, 1}, text, font, style.coordinate, x, top_y, measure);
    paint::text_at(painter, {1, 1}, text, font, style.coordinate, x, bottom_y, measure);
  }
  for (int j = 0; j < rows; ++j) {
    const Point p = g.point_at_grid(0, j);
    const float y = g.origin.y + static_cast<float>(j) * c;
    const std::string text = odd ? column_text(p) : row_text(p);
    paint::text_at(painter, {1, 1}, text, font, style.coordinate, left_x, y, measure);
    paint::text_at(painter, {1, 1}, text, font, style.coordinate, right_x, y, measure);
  }
}

namespace {
// The stones.
void stones_layer(toolkit::Painter& painter, const BoardGeometry& g, const BoardStyle& style,
                  const Board& position, bool detailed, board::StoneTextures* textures) {
  if (!usable(g)) return;
  const float c = g.cell;
  // Limited to what both sides have, so a position smaller or larger than the geometry neither
  // reads outside the position nor paints outside the board.
  const std::uint8_t w = std::min(position.width(), g.columns);
  const std::uint8_t h = std::min(position.height(), g.rows);
  const float rim = rim_width(c);
  if (!detailed) {
    const float r = 0.48F * c;
    // Small stones by the hundred (file tiles): where the window has textures each is two
    // textured squares, the rim's disc and the stone's inside it, else a disc and its rim.
    const std::optional<toolkit::TextureId> disc =
        textures != nullptr ? textures->disc() : std::nullopt;
    // The edge disc is painted first and the stone's disc, smaller by the rim, on top, which
    // leaves the rim showing around it. The floor keeps the size from going negative on very small
    // cells.
    const float inner = std::max(r - rim, 0.0F);
    for (std::uint8_t y = 0; y < h; ++y) {
      for (std::uint8_t x = 0; x < w; ++x) {
        const auto v = position.at({x, y});
        if (v == 0) continue;
        const Vec2 s = at(g, {x, y});
        const Color fill = v == 1 ? style.black_stone : style.white_stone;
        if (disc) {
          painter.image(*disc, {{s.x - r, s.y - r}, {s.x + r, s.y + r}}, {{0, 0}, {1, 1}},
                        style.stone_edge);
          painter.image(*disc, {{s.x - inner, s.y - inner}, {s.x + inner, s.y + inner}},
                        {{0, 0}, {1, 1}}, fill);
          continue;
        }
        painter.circle_filled(s, r, fill);
        painter.circle_stroke(s, std::max(r - rim / 2, 0.0F), rim, style.stone_edge);
      }
    }
    return;
  }
  const float R = stone_radius(style, c);
  const auto [shadow_offset, shadow_blur] = g.stone_shadow();
  const float so = trunc_px(shadow_offset);
  const float sb = trunc_px(shadow_blur);
  const float corner = trunc_px(R);
  // The shadows: a soft disc picture where the window has textures, else a few nested discs.
  const std::optional<toolkit::TextureId> shadow =
      textures != nullptr ? textures->shadow() : std::nullopt;
  // All shadows go down before any face, so a stone's shadow cannot fall on a neighbour that was
  // painted earlier.
  for (std::uint8_t y = 0; y < h; ++y) {
    for (std::uint8_t x = 0; x < w; ++x) {
      if (position.at({x, y}) == 0) continue;
      const Vec2 s = at(g, {x, y});
      if (shadow) {
        // The picture reaches half the blur beyond the stone, the same outer limit that
        // shadow_shape fades towards.
        const float grow = R + sb / 2;
        painter.image(*shadow,
                      {{s.x + so - grow, s.y + so - grow}, {s.x + so + grow, s.y + so + grow}},
                      {{0, 0}, {1, 1}}, Color{0, 0, 0, 80});
        continue;
      }
      for (const auto& l : shadow_shape({{s.x - R, s.y - R}, {s.x + R, s.y + R}}, corner, so, sb,
                                        Color{0, 0, 0, 80})) {
        painter.circle_filled(l.rect.center(), l.rect.width() / 2, l.colour);
      }
    }
  }
  // Where the window makes them, each colour's stones are one picture with their rims: a square
  // a stone, and no rim drawn on its own.
  const bool lit = textures != nullptr && style.rendering != StoneRendering::Flat;
  const bool glossy = style.rendering == StoneRendering::Glossy;
  // Only the colours on the board: a colour's face is tens of milliseconds to make.
  const bool has_black = position.stone_count(game::Color::Black) > 0;
  // A colour without stones is never requested, so its empty optional means "not needed" rather
  // than "failed"; whole tells the two apart through these flags.
  const bool has_white = position.stone_count(game::Color::White) > 0;
  std::optional<board::DotPicture> black, white;
  if (lit && has_black)
    black = textures->stone({glossy, false, style.black_stone}, R, {rim, style.stone_edge});
  if (lit && has_white)
    white = textures->stone({glossy, true, style.white_stone}, R, {rim, style.stone_edge});
  // True when every colour on the board has its combined picture. If one is missing, both colours
  // take the separate faces and rims, so the two kinds of drawing do not mix on one board. Flat
  // stones, or no textures, also make it false.
  const bool whole = lit && (black || !has_black) && (white || !has_white);
  // Else the black stones' faces, the white stones', then every rim (stones never overlap and a
  // rim stays inside its own stone, so the order between stones does not show): three changes of
  // texture for the whole board rather than two for each stone.
  enum class Pass : std::uint8_t { BlackFaces, WhiteFaces, Rims };
  // Every rim is the same ring picture, where the window has textures.
  const std::optional<toolkit::TextureId> ring =
      lit && !whole ? textures->ring(R, rim) : std::nullopt;
  for (const Pass pass : {Pass::BlackFaces, Pass::WhiteFaces, Pass::Rims}) {
    // The combined pictures already contain their rims, so a third pass would draw them twice.
    if (whole && pass == Pass::Rims) break;
    for (std::uint8_t y = 0; y < h; ++y) {
      for (std::uint8_t x = 0; x < w; ++x) {
        const auto v = position.at({x, y});
        if (v == 0) continue;
        const Vec2 s = at(g, {x, y});
        const Color colour = v == 1 ? style.black_stone : style.white_stone;
        if (style.rendering == StoneRendering::Flat) {
          // Flat stones need no textures and so no split by colour: fill and rim are drawn
          // together, in the last pass only. whole is false for them, so that pass is always
          // reached.
          if (pass != Pass::Rims) continue;
          painter.circle_filled(s, R, colour);
          painter.circle_stroke(s, std::max(R - rim / 2, 0.0F), rim, style.stone_edge);
        } else if (pass == Pass::Rims) {
          board::paint_stone_rim(painter, ring, {s.x, s.y, R}, {rim, style.stone_edge});
        } else if ((pass == Pass::WhiteFaces) == (v == 2)) {
          if (whole) {
            const board::DotPicture& picture = v == 2 ? *white : *black;
            // The size comes from the picture rather than from R, as the picture sets how far it
            // extends around the stone's centre.
            const float half = picture.half;
            painter.image(picture.texture, {{s.x - half, s.y - half}, {s.x + half, s.y + half}},
                          {{0, 0}, {1, 1}}, toolkit::WHITE);
          } else {
            board::paint_stone_face(painter, textures, {s.x, s.y, R}, {glossy, v == 2, colour});
          }
        }
      }
    }
  }
}
}  // namespace

void paint_stones(toolkit::Painter& painter, const BoardGeometry& g, const BoardStyle& style,
                  const Board& position, bool detailed, board::StoneTextures* textures) {
  stones_layer(painter, g, style, position, detailed, textures);
}

// Runs after the stones and paints over them: a point that is empty in the position is skipped, so
// only real stones are faded.
void paint_marked_dead(toolkit::Painter& painter, const BoardGeometry& g, const BoardStyle& style,
                       const Board& position, std::span<const Point> marked_dead) {
  if (!usable(g)) return;
  const float R = stone_radius(style, g.cell);
  const float rim = rim_width(g.cell);
  for (Point p : marked_dead) {
    if (!on_geometry(g, p)) continue;
    const auto v = cell_at(position, p);
    if (v == 0) continue;
    const Vec2 s = at(g, p);
    // The grey disc hides the stone beneath, and the stone's own colour at 0.6 then gives the
    // faded look. The rim is stroked again because the discs cover it.
    painter.circle_filled(s, R, toolkit::hex(0x878787));
    painter.circle_filled(s, R, opaque_times(v == 1 ? style.black_stone : style.white_stone, 0.6));
    painter.circle_stroke(s, std::max(R - rim / 2, 0.0F), rim, style.stone_edge);
  }
}

void paint_territory(toolkit::Painter& painter, const BoardGeometry& g, const BoardStyle& style,
                     const TerritoryPoints& territory, std::span<const Point> marked_dead) {
  if (!usable(g)) return;
  // Half the side of the marker, so the square is 0.32 of a cell wide.
  const float h = 0.16F * g.cell;
  auto side = [&](std::span<const Point> points, Color stone) {
    const Color fill = board::times(stone, 0.85);
    for (Point p : points) {
      if (!on_geometry(g, p)) continue;
      // Points marked dead are left out because paint_dead_crosses draws its cross there, in the
      // next layer.
      if (std::find(marked_dead.begin(), marked_dead.end(), p) != marked_dead.end()) continue;
      const Vec2 s = at(g, p);
      const Rect r{{s.x - h, s.y - h}, {s.x + h, s.y + h}};
      painter.rect_filled(r, 0, fill);
      painter.rect_stroke(r, 0, 1.0F, style.stone_edge);
    }
  };
  side(territory.black, style.black_stone);
  side(territory.white, style.white_stone);
}

// The marked points that belong to neither side's territory, in their given order with any
// duplicates kept. paint_dead_crosses uses this to mute their crosses.
std::vector<Point> dead_outside_territory(std::span<const Point> marked_dead,
                                          const TerritoryPoints& territory) {
  std::vector<Point> out;
  for (Point p : marked_dead) {
    const bool in_black =
        std::find(territory.black.begin(), territory.black.end(), p) != territory.black.end();
    const bool in_white =
        std::find(territory.white.begin(), territory.white.end(), p) != territory.white.end();
    if (!in_black && !in_white) out.push_back(p);
  }
  return out;
}

void paint_dead_crosses(toolkit::Painter& painter, const BoardGeometry& g, const BoardStyle& style,
                        const Board& position, std::span<const Point> marked_dead,
                        const TerritoryPoints* territory) {
  if (!usable(g) || marked_dead.empty()) return;
  const float c = g.cell;
  // Half the cross's width, about a quarter of a cell, so the arms stay well inside the stone.
  const float h = 0.48F * 0.52F * c;
  const float w = std::max(0.09F * c, 1.5F);
  std::vector<Point> outside;
  if (territory != nullptr) outside = dead_outside_territory(marked_dead, *territory);
  for (Point p : marked_dead) {
    if (!on_geometry(g, p)) continue;
    const bool black = cell_at(position, p) == 1;
    Color colour;
    // A cross outside both territories turns grey, light on a black stone and dark otherwise; the
    // others take the opposite stone's colour. Without a territory no cross is muted. An empty
    // point still gets a cross, in the colour used on white stones.
    if (territory != nullptr && std::find(outside.begin(), outside.end(), p) != outside.end()) {
      colour = black ? toolkit::hex(0xcdcdcd) : toolkit::hex(0x5f5f5f);
    } else {
      colour = black ? style.white_stone : style.black_stone;
    }
    const Vec2 s = at(g, p);
    painter.line({s.x - h, s.y - h}, {s.x + h, s.y + h}, w, colour);
    painter.line({s.x - h, s.y + h}, {s.x + h, s.y - h}, w, colour);
  }
}

// Returns true once at least one number was drawn, false for an unusable geometry or when every
// point lies off the board. Mode 0 is the lighter, smaller text; the other modes are larger and
// bold, and mode 2 also colours the numbers 1 to 5.
bool paint_point_text(toolkit::Painter& painter, const BoardGeometry& g, const BoardStyle& style,
                      const Board& position, std::span<const NumberedPoint> points, int mode,
                      const paint::TextMeasure& measure) {
  if (!usable(g)) return false;
  static constexpr std::array<std::uint32_t, 5> LEVELS{0xe030a9, 0x712caf, 0x3546a1, 0x026b09,
                                                       0x908b00};
  const float c = g.cell;
  const paint::Font font = mode == 0 ? paint::Font{std::max(0.4F * c, 8.0F), 400}
                                     : paint::Font{std::max(0.5F * c, 9.0F), 700};
  bool drew = false;
  for (const auto& n : points) {
    const Point p{n.column, n.row};
    if (!on_geometry(g, p)) continue;
    const auto v = cell_at(position, p);
    const Color background = v == 0 ? style.board : v == 1 ? style.black_stone : style.white_stone;
    Color text = v == 1 ? style.white_stone : style.black_stone;
    // The range test guards the table lookup, since number - 1 would wrap for 0. Numbers outside 1
    // to 5 keep the plain text colour.
    if (mode == 2 && n.number >= 1 && n.number <= 5) {
      text = paint::contrast_colour(toolkit::hex(LEVELS[n.number - 1]), background, text);
    }
    const Vec2 s = at(g, p);
    paint::text_at(painter, {1, 1}, std::to_string(n.number), font, text, s.x, s.y, measure);
    drew = true;
  }
  return drew;
}

void paint_last_move_mark(toolkit::Painter& painter, const BoardGeometry& g,
                          const BoardStyle& style, const Board& position, std::uint8_t column,
                          std::uint8_t row, NumberInfo info, const paint::TextMeasure& measure) {
  const Point p{column, row};
  if (!usable(g) || !on_geometry(g, p)) return;
  const float c = g.cell;
  const auto v = cell_at(position, p);
  const Vec2 s = at(g, p);
  auto ring = [&] {
    painter.circle_stroke(s, 0.48F * 0.45F * c, 0.06F * c,
                          v == 1 ? style.white_stone : style.black_stone);
  };
  switch (style.last_move) {
    case board::LastMoveMark::Ring:
      // A stone that carries its number keeps it readable: the ring goes round the number,
      // inside the stone's edge, rather than through it.
      if (info.has_number && info.numbers_shown) {
        painter.circle_stroke(s, 0.41F * c, 0.05F * c,
                              v == 1 ? style.white_stone : style.black_stone);
      } else {
        ring();
      }
      break;
    case board::LastMoveMark::CornerFlag: {
      // Half the side of the stone's square including a rim. At a cell of 50 that is 25.5 and the
      // flag's legs are 28.05, so its slanted edge passes about 16 px from the centre: the flag
      // covers the stone's upper left and leaves the middle free.
      const float o = 0.48F * c + rim_width(c);
      const float l = 1.1F * o;
      const std::array<Vec2, 3> tri{
          {{s.x - o, s.y - o}, {s.x - o + l, s.y - o}, {s.x - o, s.y - o + l}}};
      painter.convex_filled(tri, v == 2 ? toolkit::hex(0x286ee6) : toolkit::hex(0xde2828));
      break;
    }
    case board::LastMoveMark::Number:
      // Without a number the mark falls back to the ring, so the last move is still shown. When
      // the stones already carry numbers nothing is added, as the text would be drawn twice.
      if (!info.has_number) {
        ring();
      } else if (!info.numbers_shown) {
        const NumberedPoint np{column, row, info.number};
        paint_point_text(painter, g, style, position, std::span(&np, 1), 0, measure);
      }
      break;
    case board::LastMoveMark::None:
      break;
  }
}

// Walks from the node towards the root, so the result is newest first. Moves are counted, not
// results: with n = 3 and a pass among the last three moves, at most two points come back. Nodes
// without a move are stepped over and not counted.
std::vector<NumberedPoint> numbered_points(const game::Game& game, game::NodeKey node,
                                           const Board& position, std::uint32_t n) {
  std::vector<NumberedPoint> out;
  if (n == 0 || !game.is_live(node)) return out;
  std::vector<bool> met(static_cast<std::size_t>(position.width()) * position.height(), false);
  std::uint32_t counted = 0;
  std::optional<game::NodeKey> at_node = node;
  while (at_node && counted < n) {
    const game::Node& nd = game.node(*at_node);
    if (nd.move) {
      ++counted;
      if (nd.move->point && position.contains(*nd.move->point)) {
        const Point p = *nd.move->point;
        const std::size_t i = static_cast<std::size_t>(p.y) * position.width() + p.x;
        if (!met[i]) {
          // Set before the colour check on purpose: the newest move at a point settles it. If move
          // 30 retook the point of move 10 and was itself captured, the point gets no number,
          // rather than the stale 10.
          met[i] = true;
          // A stone that has since been captured, or replaced by the other colour, no longer
          // matches its move and gets no number.
          if (position.at(p) == game::cell_value(nd.move->color)) {
            out.push_back({p.x, p.y, nd.move_number});
          }
        }
      }
    }
    at_node = game.parent(*at_node);
  }
  return out;
}

// Draws nothing for a pass or a node without a move, or when the game or position is absent or the
// node is no longer live.
void paint_node_last_move_mark(toolkit::Painter& painter, const BoardPaintInput& in) {
  if (in.game == nullptr || in.position == nullptr || !in.game->is_live(in.node)) return;
  const auto& move = in.game->node(in.node).move;
  if (!move || !move->point) return;
  const BoardStyle& style = in.style != nullptr ? *in.style : default_style();
  // The same condition under which board_layers draws the numbers. They have to agree, or the mark
  // would leave a number out or draw it twice.
  const bool shown = in.numbering.has_value() && *in.numbering > 0;
  paint_last_move_mark(painter, in.geometry, style, *in.position, move->point->x, move->point->y,
                       {true, in.game->node(in.node).move_number, shown}, in.measure);
}

namespace {
// The grid, the star points and the coordinates.
void lines_layers(toolkit::Painter& painter, const BoardPaintInput& in, const BoardStyle& style) {
  const BoardGeometry& g = in.geometry;
  paint_grid(painter, g, style);                                                              // 5
  paint_star_points(painter, g, style);                                                       // 6
  if (in.coordinates) paint_coordinates(painter, g, style, in.coordinate_style, in.measure);  // 7
}

// The order of these calls is the picture: each layer covers the ones before it, so moving one
// changes what is hidden. The number after a call is its place in the stack.
void board_layers(toolkit::Painter& painter, const BoardPaintInput& in) {
  const BoardGeometry& g = in.geometry;
  if (!usable(g)) return;
  const BoardStyle& style = in.style != nullptr ? *in.style : default_style();
  // Lets the mark layers take a position by reference when the input has none; its single point is
  // empty and cell_at reads 0 beyond it. The stone layer tests in.position itself and is skipped.
  static const Board empty_board(1, 1);
  const Board& position = in.position != nullptr ? *in.position : empty_board;
  paint_board_body(painter, g);                                                            // 1
  paint_background(painter, g, style, in.fill);                                            // 2
  if (in.overlay != nullptr) paint_ownership(painter, g, *in.overlay);                     // 3
  paint_shades(painter, g, in.drawings);                                                   // 4
  lines_layers(painter, in, style);                                                        // 5-7
  if (in.overlay != nullptr) paint_policy(painter, g, style, *in.overlay);                 // 8
  if (in.position != nullptr) stones_layer(painter, g, style, position, true, in.stones);  // 9
  paint_marked_dead(painter, g, style, position, in.marked_dead);                          // 10
  if (in.territory != nullptr) paint_territory(painter, g, style, *in.territory, in.marked_dead);
  paint_dead_crosses(painter, g, style, position, in.marked_dead, in.territory);            // 12
  if (in.numbering && *in.numbering > 0 && in.game != nullptr && in.position != nullptr) {  // 13
    const auto points = numbered_points(*in.game, in.node, position, *in.numbering);
    paint_point_text(painter, g, style, position, points, 0, in.measure);
  }
  if (in.last_move_mark) paint_node_last_move_mark(painter, in);  // 14
  if (in.overlay != nullptr && in.position != nullptr)            // 15
    paint_death_marks(painter, g, style, position, in.overlay->dead);
}
}  // namespace

void paint_board(toolkit::Painter& painter, const BoardPaintInput& in) {
  board_layers(painter, in);
}

// The lighter path, for boards such as thumbnails: no overlays, labels, territory or dead marks.
void paint_plain_board(toolkit::Painter& painter, const BoardGeometry& g, const BoardStyle& style,
                       const BoardFill& fill, const Board& position, std::optional<Point> last_move,
                       board::StoneTextures* textures) {
  if (!usable(g)) return;
  // Below 8 px a cell, the board's shadow is dropped and the stones become plain discs without
  // shadows or faces.
  const bool detailed = g.cell >= 8.0F;
  if (detailed) paint_board_body(painter, g);
  paint_background(painter, g, style, fill);
  paint_grid(painter, g, style);
  paint_star_points(painter, g, style);
  paint_stones(painter, g, style, position, detailed, textures);
  if (last_move) {
    // Passes no move number, so a style that marks the last move by its number shows the ring
    // here.
    paint_last_move_mark(painter, g, style, position, last_move->x, last_move->y,
                         {false, 0, false});
  }
}

}  // namespace tavro::ui::board
