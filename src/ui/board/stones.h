#pragma once
// ui/board/stones.h: worn and glossy stones, lit from the upper left.
//
// Not here: where stones stand or which are shown (paint.h), the theme's choice of style (style.h).
//
// Each kind of stone (style, colour, base colour) is rendered once into a 256 × 256 picture,
// uploaded through the window's gui::Textures and then drawn as one textured square wherever
// such a stone stands. When the card refuses the picture the stones of that kind are drawn as
// flat discs, and the refusal is logged once.
//
//   auto& cache = stone_paint::textures_for(ui);
//   stone_paint::paint_stone(painter, cache, {x, y, r}, {false, true, style.white_stone},
//                            {1.0F, style.stone_edge});

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/toolkit/color.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::toolkit {
class Textures;
}

namespace tavro::ui::board {

inline constexpr std::uint32_t TEXTURE_SIDE = 256;

struct Circle {
  float x = 0, y = 0, r = 0;
};
struct StoneKey {
  bool glossy = false;  // worn otherwise
  bool white = false;
  toolkit::Color colour;  // the theme's stone colour; its alpha is not used
  auto operator<=>(const StoneKey& o) const {
    return std::array<int, 6>{glossy, white, colour.r, colour.g, colour.b, colour.a} <=>
           std::array<int, 6>{o.glossy, o.white, o.colour.r, o.colour.g, o.colour.b, o.colour.a};
  }
  bool operator==(const StoneKey&) const = default;
};
struct Rim {
  float width = 0;  // 0: none
  toolkit::Color colour;
};

// The stone's picture: straight-alpha RGBA rows, the disc filling the square.
toolkit::Picture render_texture(const StoneKey& key);

// The shadow's picture: a disc blurred over SHADOW_BLUR of its radius, the blur reaching the
// picture's edge (drawn on the square of half side R + blur / 2 around a disc of radius R).
inline constexpr std::uint32_t SHADOW_SIDE = 64;
inline constexpr float SHADOW_BLUR = 0.48F;
toolkit::Picture render_shadow();
inline constexpr std::uint32_t DISC_SIDE = 32;
toolkit::Picture render_disc();
// A white ring in a square of `side` pixels, `width` of its radius wide (0 to 1), with each
// pixel's share of the ring in its alpha. It leaves RING_MARGIN of the square's half side clear
// all round, so that what samples past the picture's edge finds nothing: the ring of a stone of
// radius r is drawn on the square of half side r / (1 - RING_MARGIN).
inline constexpr float RING_MARGIN = 0.125F;
toolkit::Picture render_ring(std::uint32_t side, float width);
// The face's picture (its disc filling its square) scaled down onto the disc of the ring's
// picture of `side` pixels, each pixel the average of the face's pixels it covers, with the ring
// `width` of its radius wide (as render_ring) tinted `tint` over it: blending the result over a
// board gives what blending the face and then the tinted ring over it gives.
toolkit::Picture render_stone_with_rim(const toolkit::Picture& face, std::uint32_t side,
                                       float width, toolkit::Color tint);
// How many rings a cache keeps at most; further sizes draw the toolkit's shapes.
inline constexpr std::size_t MAX_RINGS = 32;
// A white disc of radius `outer` pixels less the one of radius `inner` (none at 0), centred in a
// square of `side` pixels, each pixel's share of it in its alpha.
toolkit::Picture render_round(std::uint32_t side, double outer, double inner);

// A white outline on the circle of radius `centre` pixels centred in a square of `side` pixels:
// opaque on the circle and clear `reach` pixels off it, as the toolkit strokes a thin line.
toolkit::Picture render_outline(std::uint32_t side, double centre, double reach);

// The picture a circle is drawn with (a small disc, its outline, a stone with its rim), and the
// half side of the square around the circle's centre it is drawn on.
struct DotPicture {
  toolkit::TextureId texture = nullptr;
  float half = 0;
};
// The radii the dot pictures are made at, a fifth apart (2 to the quarter): a dot is drawn at
// most that much smaller than its picture, which keeps its edge as even as one drawn at its size.
inline constexpr float DOT_SMALLEST = 1.5F, DOT_LARGEST = 64;
// The clear pixels round a dot's circle: its soft edge and what sampling it reaches stay inside.
inline constexpr float DOT_MARGIN = 3;

// The textures made so far, one per key, kept for the life of the window's textures.
class StoneTextures {
 public:
  // Without textures (null) every stone is a flat disc.
  explicit StoneTextures(toolkit::Textures* textures) : textures_(textures) {}
  StoneTextures(const StoneTextures&) = delete;
  StoneTextures& operator=(const StoneTextures&) = delete;
  ~StoneTextures();
  // The key's texture, rendered and uploaded on first use; none when that failed (then never
  // tried again).
  std::optional<toolkit::TextureId> texture(const StoneKey& key);
  // The soft shadow under a stone (white, its alpha falling off around a disc), made on first
  // use; none without textures or when the upload failed.
  std::optional<toolkit::TextureId> shadow();
  // A plain white disc filling its square, for the small flat stones of tiles; none as above.
  std::optional<toolkit::TextureId> disc();
  // The ring a rim `width` pixels wide on a stone of radius `r` pixels is drawn with, made on
  // first use: drawn on a band of 24 triangles (paint_stone_rim) where the toolkit's ring takes
  // about 80, which a software renderer feels. Made a little larger than it is drawn (at most a
  // fifth) rather than at every size a window passes through; none without textures, for a
  // picture below 6 or above 256 pixels across, past MAX_RINGS sizes, or when the upload failed.
  std::optional<toolkit::TextureId> ring(float r, float width);
  // A disc of radius `r` pixels, or an outline a pixel wide whose middle lies on that circle (as
  // the toolkit strokes one), for the small marks a board draws by the hundred: two triangles
  // where the toolkit's shapes take about forty. Made on first use, one for each of the dot sizes;
  // none without textures, for a circle outside those sizes or when the upload failed.
  std::optional<DotPicture> dot(float r, bool outline);
  // A stone of radius `r` pixels and its rim in one picture, at the ring's size (see ring): the
  // key's face scaled down and the rim's ring over it at 40 % strength, as drawing the face and
  // then the rim over it would leave them. A stone is then one square where it was a square and
  // a band of 24 triangles, and a software renderer pays for every triangle. Made on first use,
  // at most MAX_RINGS of them; none where there is no ring or no texture for the key, or when
  // the upload failed. A rim's tint is its colour at 40 %, as paint_stone_rim draws it.
  std::optional<DotPicture> stone(const StoneKey& key, float r, const Rim& rim);
  [[nodiscard]] std::size_t uploads() const { return uploads_; }

 private:
  toolkit::Textures* textures_;
  std::map<StoneKey, std::optional<toolkit::TextureId>> made_;
  std::optional<std::optional<toolkit::TextureId>> shadow_;
  std::optional<std::optional<toolkit::TextureId>> disc_;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::optional<toolkit::TextureId>> rings_;
  std::map<std::pair<int, bool>, std::optional<toolkit::TextureId>> dots_;  // by size, outline
  // The pictures of the faces uploaded, kept for the stones made with their rims.
  std::map<StoneKey, toolkit::Picture> faces_;
  // By face, the ring's side and share of the radius, and the rim's tint (its bytes).
  std::map<std::tuple<StoneKey, std::uint32_t, std::uint32_t, std::uint32_t>,
           std::optional<toolkit::TextureId>>
      stones_;
  // The picture uploaded; none when the card refused it, the first refusal logged (`refused`).
  std::optional<toolkit::TextureId> upload_or_warn(const toolkit::Picture& picture, bool& refused,
                                                   std::string_view message);
  std::optional<toolkit::TextureId> made_once(
      std::optional<std::optional<toolkit::TextureId>>& slot, const toolkit::Picture& picture,
      std::string_view what);
  std::size_t uploads_ = 0;
  bool ring_refused_ = false;   // logged once
  bool dot_refused_ = false;    // logged once
  bool stone_refused_ = false;  // logged once
};

// The cache of the window, kept in its memory under "lit stone".
StoneTextures& textures_for(toolkit::Context& ui);

// Draws one stone: the texture on the circle's square, then the rim (when its width is above 0)
// at 40 % strength, a ring picture where the cache has one. Without a texture the stone is a
// filled disc of its colour.
void paint_stone(toolkit::Painter& painter, StoneTextures* textures, const Circle& circle,
                 const StoneKey& key, const Rim& rim);
// The two halves of paint_stone, for a board that draws every stone's face before the rims: one
// picture after another, then the toolkit's shapes, rather than a change of texture per stone (a
// software renderer keeps a copy of its drawing state for each change until the frame is shown).
void paint_stone_face(toolkit::Painter& painter, StoneTextures* textures, const Circle& circle,
                      const StoneKey& key);
// `ring`: the cache's ring for this circle and rim (StoneTextures::ring), else the toolkit's.
void paint_stone_rim(toolkit::Painter& painter, std::optional<toolkit::TextureId> ring,
                     const Circle& circle, const Rim& rim);

}  // namespace tavro::ui::board
