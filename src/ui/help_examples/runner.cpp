#include "ui/help_examples/runner.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "help/figures.h"
#include "i18n/localizer.h"
#include "ui/help_examples/kit/text_fit.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::help_examples {

namespace {

// The intersection of two rectangles, empty (not inverted) when they do not meet.
toolkit::Rect meet(const toolkit::Rect& a, const toolkit::Rect& b) {
  toolkit::Rect r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
                  {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
  r.max.x = std::max(r.max.x, r.min.x);
  r.max.y = std::max(r.max.y, r.min.y);
  return r;
}

// A button over the rectangle that answers clicks and the keyboard; true when pressed.
bool hit_area(toolkit::Context& ui, const char* id, const toolkit::Rect& r, std::string_view name) {
  toolkit::set_cursor_screen_pos(r.min);
  const bool clicked =
      toolkit::invisible_button(id, {std::max(1.0F, r.width()), std::max(1.0F, r.height())});
  toolkit::record_last_item(ui, toolkit::Role::Button, name, true, true);
  return clicked;
}

// A painter that draws nothing: it folds every call it is given, with all its numbers, into one
// 64-bit digest, a word at a time, and passes the call on to `next` when there is one. Two
// drawings with the same digest drew the same things.
class DigestPainter final : public toolkit::Painter {
 public:
  explicit DigestPainter(toolkit::Painter* next = nullptr) : next_(next) {}
  [[nodiscard]] std::uint64_t digest() const { return digest_; }

  void rect_filled(const toolkit::Rect& r, float rounding, toolkit::Color fill,
                   toolkit::Corners corners) override {
    mix(1, r, rounding, fill, static_cast<std::uint8_t>(corners));
    if (next_ != nullptr) next_->rect_filled(r, rounding, fill, corners);
  }
  void rect_stroke(const toolkit::Rect& r, float rounding, float width, toolkit::Color stroke,
                   toolkit::Corners corners) override {
    mix(2, r, rounding, width, stroke, static_cast<std::uint8_t>(corners));
    if (next_ != nullptr) next_->rect_stroke(r, rounding, width, stroke, corners);
  }
  void line(toolkit::Vec2 a, toolkit::Vec2 b, float width, toolkit::Color stroke) override {
    mix(3, a, b, width, stroke);
    if (next_ != nullptr) next_->line(a, b, width, stroke);
  }
  void polyline(std::span<const toolkit::Vec2> points, bool closed, float width,
                toolkit::Color stroke) override {
    mix(4, points.size(), closed, width, stroke);
    bytes(points.data(), points.size_bytes());
    if (next_ != nullptr) next_->polyline(points, closed, width, stroke);
  }
  void convex_filled(std::span<const toolkit::Vec2> points, toolkit::Color fill) override {
    mix(5, points.size(), fill);
    bytes(points.data(), points.size_bytes());
    if (next_ != nullptr) next_->convex_filled(points, fill);
  }
  void circle_filled(toolkit::Vec2 center, float radius, toolkit::Color fill) override {
    mix(6, center, radius, fill);
    if (next_ != nullptr) next_->circle_filled(center, radius, fill);
  }
  void circle_stroke(toolkit::Vec2 center, float radius, float width,
                     toolkit::Color stroke) override {
    mix(7, center, radius, width, stroke);
    if (next_ != nullptr) next_->circle_stroke(center, radius, width, stroke);
  }
  void arc(toolkit::Vec2 center, float radius, float from, float to, float width,
           toolkit::Color stroke) override {
    mix(8, center, radius, from, to, width, stroke);
    if (next_ != nullptr) next_->arc(center, radius, from, to, width, stroke);
  }
  void path(const toolkit::Path& path, float width, toolkit::Color stroke,
            toolkit::Color fill) override {
    mix(9, path.steps().size(), path.closed(), width, stroke, fill);
    for (const toolkit::Path::Step& step : path.steps()) {
      std::visit(
          [this](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, toolkit::Path::LineTo>) {
              mix(1, s.to);
            } else if constexpr (std::is_same_v<S, toolkit::Path::ArcTo>) {
              mix(2, s.center, s.radius, s.from, s.to);
            } else {
              mix(3, s.control1, s.control2, s.to);
            }
          },
          step);
    }
    if (next_ != nullptr) next_->path(path, width, stroke, fill);
  }
  void mesh(std::span<const toolkit::MeshVertex> vertices, std::span<const std::uint32_t> indices,
            toolkit::TextureId texture) override {
    mix(10, vertices.size(), indices.size(), reinterpret_cast<std::uintptr_t>(texture));
    bytes(vertices.data(), vertices.size_bytes());
    bytes(indices.data(), indices.size_bytes());
    if (next_ != nullptr) next_->mesh(vertices, indices, texture);
  }
  void text(toolkit::Vec2 pos, toolkit::FontRole role, float size, std::string_view text,
            toolkit::Color color, const toolkit::TextLayout& layout) override {
    mix(11, pos, static_cast<std::uint8_t>(role), size, color, layout.width, layout.wrap,
        static_cast<std::uint8_t>(layout.align), layout.clip.has_value());
    if (layout.clip) mix(*layout.clip);
    mix(text.size());
    bytes(text.data(), text.size());
    if (next_ != nullptr) next_->text(pos, role, size, text, color, layout);
  }
  void image(toolkit::TextureId texture, const toolkit::Rect& r, const toolkit::Rect& uv,
             toolkit::Color tint) override {
    mix(12, reinterpret_cast<std::uintptr_t>(texture), r, uv, tint);
    if (next_ != nullptr) next_->image(texture, r, uv, tint);
  }
  void push_clip(const toolkit::Rect& r) override {
    mix(13, r);
    if (next_ != nullptr) next_->push_clip(r);
  }
  void pop_clip() override {
    mix(14);
    if (next_ != nullptr) next_->pop_clip();
  }

 private:
  void one(std::uint64_t v) {
    digest_ = (digest_ ^ v) * 0x9e3779b97f4a7c15ULL;
    digest_ ^= digest_ >> 29;
  }
  // Plain bytes (points, corners and characters: no padding in them), eight at a time.
  void bytes(const void* data, std::size_t size) {
    const auto* b = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      std::uint64_t w = 0;
      std::memcpy(&w, b + i, 8);
      one(w);
    }
    std::uint64_t rest = 0;
    if (i < size) std::memcpy(&rest, b + i, size - i);
    one(rest);
  }
  void one(float v) { one(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
  void one(bool v) { one(static_cast<std::uint64_t>(v ? 1 : 0)); }
  void one(std::uint8_t v) { one(static_cast<std::uint64_t>(v)); }
  void one(int v) { one(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
  void one(std::uint32_t v) { one(static_cast<std::uint64_t>(v)); }
  void one(toolkit::Vec2 v) {
    one(v.x);
    one(v.y);
  }
  void one(const toolkit::Rect& r) {
    one(r.min);
    one(r.max);
  }
  void one(toolkit::Color c) { one(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(c))); }
  template <typename... T>
  void mix(const T&... parts) {
    (one(parts), ...);
  }

  static_assert(sizeof(toolkit::Vec2) == 8 && sizeof(toolkit::MeshVertex) == 20);

  toolkit::Painter* next_;
  std::uint64_t digest_ = 0xcbf29ce484222325ULL;
};

// What a still story that only paints remembers between frames: the digest of its last
// frame's drawing, and the story times from which and up to which the last look ahead found the
// drawing as that (none: no look since the drawing last changed).
struct StillStory {
  std::optional<std::uint64_t> digest;
  double looked_from = 0;
  std::optional<double> until;
};

// The seconds from story time `time` to the change the last look found, when the look reaches
// past `time`; 0 when it does not: a frame then looks again, and the clock moves on by at most
// MAX_ADVANCE.
double still_ahead(const StillStory& s, double time) {
  return s.until && s.looked_from <= time && *s.until > time ? *s.until - time : 0.0;
}
toolkit::Id still_key(toolkit::Id clock_id) { return toolkit::id(clock_id, "still"); }

// The input time, in seconds after `time`, at which a story standing still at `time` (drawn as
// `now`) first draws otherwise, looked at a frame's time apart up to LOOKAHEAD frames and never
// past the end of its step; the end of the look when nothing changes in it.
double next_change(const DrawStep& draw, const toolkit::Rect& scene, double time, std::size_t steps,
                   std::size_t step, std::uint64_t now) {
  constexpr double frame = std::chrono::duration<double>(FRAME_INTERVAL).count();
  const double step_end = static_cast<double>(step + 1) * STEP_WIDE;
  for (int k = 1; k <= LOOKAHEAD; ++k) {
    const double t = time + k * frame;
    if (!(t < step_end)) return step_end - time;
    const StepPhase at = step_phase(t, steps);
    if (at.step != step) return t - time;
    DigestPainter ahead;
    draw(ahead, scene, at.step, at.phase);
    if (ahead.digest() != now) return t - time;
  }
  return LOOKAHEAD * frame;
}

}  // namespace

toolkit::Rect figure_scene(const Region& region, float height) {
  Region at = region;
  return at.allocate(kit::size_or_zero(height) * region.zoom);
}

FigureClock figure_clock(const toolkit::Context& ui, toolkit::Id clock_id) {
  return ui.memory().copy<FigureClock>(clock_id).value_or(FigureClock{});
}

void set_figure_clock(toolkit::Context& ui, toolkit::Id clock_id, const FigureClock& clock) {
  ui.memory().put(clock_id, clock);
  // A clock set from outside starts its look ahead afresh: a wait planned for the story's old
  // moment would let the next frame move it on too far.
  if (ui.memory().copy<StillStory>(still_key(clock_id)))
    ui.memory().put(still_key(clock_id), StillStory{});
}

void pause_badge(toolkit::Painter& painter, const toolkit::Rect& scene) {
  const toolkit::Vec2 c{scene.max.x - 14, scene.min.y + 14};
  painter.circle_filled(c, 10, {0, 0, 0, 140});
  painter.rect_filled({{c.x - 3.75F, c.y - 4.5F}, {c.x - 1.25F, c.y + 4.5F}}, 1, toolkit::WHITE);
  painter.rect_filled({{c.x + 1.25F, c.y - 4.5F}, {c.x + 3.75F, c.y + 4.5F}}, 1, toolkit::WHITE);
}

void play_pause_icon(toolkit::Painter& painter, const toolkit::Rect& r, bool held,
                     toolkit::Color colour) {
  const toolkit::Vec2 c{(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
  if (held) {
    const std::array<toolkit::Vec2, 3> t{{{c.x - 4, c.y - 5}, {c.x + 5, c.y}, {c.x - 4, c.y + 5}}};
    painter.convex_filled(t, colour);
    return;
  }
  painter.rect_filled({{c.x - 3.75F, c.y - 5}, {c.x - 1.25F, c.y + 5}}, 1, colour);
  painter.rect_filled({{c.x + 1.25F, c.y - 5}, {c.x + 3.75F, c.y + 5}}, 1, colour);
}

float player_controls(Region& region, double& time, bool& held, std::size_t steps, std::size_t step,
                      std::span<const std::string> captions) {
  toolkit::Context& ui = region.ui;
  const float z = region.zoom;
  const toolkit::ThemeColors colours = toolkit::theme_colors(ui);
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(ui);
  const std::string caption = step < captions.size() ? captions[step] : std::string();
  const float button_w = 24 * z, row_h = 22 * z, dot = 12 * z, gap = 4 * z;
  const float dots_w = static_cast<float>(steps) * (dot + gap);
  const float beside_x = region.origin.x + button_w + gap + dots_w + 6 * z;
  // Beside the controls while a few words fit there; in a page too narrow for that, under them
  // across the page.
  const bool under =
      kit::size_or_zero(region.origin.x + region.width - beside_x) < MIN_CAPTION_WIDTH * z;
  const float caption_x = under ? region.origin.x : beside_x;
  const float caption_w = kit::size_or_zero(region.origin.x + region.width - caption_x);
  const toolkit::Vec2 caption_size =
      caption.empty()
          ? toolkit::Vec2{0, 0}
          : ui.measure_text(toolkit::FontRole::Italic, caption, 0, std::max(1.0F, caption_w));
  const float caption_gap = under && !caption.empty() ? 4 * z : 0.0F;
  const float height =
      under ? row_h + caption_gap + caption_size.y : std::max(row_h, caption_size.y);
  const float top = region.y, mid = under ? top + row_h / 2 : top + height / 2;
  const float caption_y = under ? top + row_h + caption_gap : mid - caption_size.y / 2;
  const bool was_held = held;

  const std::string tip = i18n::tr(was_held ? "help-example-play" : "help-example-pause");
  const toolkit::Rect button{{region.origin.x, mid - row_h / 2},
                             {region.origin.x + button_w, mid + row_h / 2}};
  toolkit::push_id(static_cast<int>(region.id));
  if (hit_area(ui, "##play", button, tip)) held = !held;
  if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", tip.c_str());
  play_pause_icon(region.painter, button, was_held, colours.text);

  float x = button.max.x + gap;
  for (std::size_t i = 0; i < steps; ++i) {
    const toolkit::Rect cell{{x, mid - dot / 2}, {x + dot, mid + dot / 2}};
    toolkit::push_id(static_cast<int>(i));
    const tavro::help::examples::StepDotInfo info =
        tavro::help::examples::step_dot_widget_info(i == step, i);
    toolkit::set_cursor_screen_pos(cell.min);
    if (toolkit::invisible_button("##dot", {dot, dot})) time = dot_time(i);
    toolkit::AccessNode node =
        toolkit::make_node(toolkit::last_item_id(), toolkit::Role::Button, info.label, {}, cell);
    node.checked = info.selected;
    ui.access().add(std::move(node));
    toolkit::pop_id();
    const toolkit::Vec2 c{(cell.min.x + cell.max.x) / 2, mid};
    if (i == step) {
      region.painter.circle_filled(c, 4 * z, chrome.accent);
    } else {
      region.painter.circle_filled(c, 3 * z, colours.weak_text);
    }
    x += dot + gap;
  }
  toolkit::pop_id();
  if (!caption.empty()) {
    toolkit::TextLayout layout;
    layout.width = caption_w;
    layout.wrap = true;
    region.painter.text({caption_x, caption_y}, toolkit::FontRole::Italic, 0, caption, colours.text,
                        layout);
  }
  region.y = top + height;
  return height;
}

FigureFrame animated_figure(Region& region, toolkit::Id clock_id, float height,
                            std::span<const std::string> captions, const DrawStep& draw,
                            DrawOrder order, Drawing drawing) {
  const std::size_t steps = step_count(captions.size());
  const toolkit::Rect scene = figure_scene(region, height);
  region.y = scene.max.y;
  FigureClock clock = figure_clock(region.ui, clock_id);
  const bool visible = region.visible(scene);
  const bool hovered = visible && region.hovered(scene);
  const bool looks_ahead = drawing != Drawing::Mixed && draw;
  const toolkit::Id still_id = still_key(clock_id);
  StillStory still;
  if (looks_ahead) still = region.ui.memory().copy<StillStory>(still_id).value_or(StillStory{});
  advance(clock, region.now, visible && !hovered && !clock.held, steps,
          MAX_ADVANCE + still_ahead(still, clock.time));
  const StepPhase at = step_phase(clock.time, steps);

  std::optional<std::uint64_t> drawn;
  // A story that only paints shows nothing while its scene lies outside the page's view (its
  // clip hides all of it): it is not drawn then, and adds nothing to the page's draw list.
  const bool paints = draw && (visible || drawing == Drawing::Mixed);
  auto content = [&] {
    if (!paints) return;
    region.painter.push_clip(meet(region.clip, scene));
    if (looks_ahead) {
      DigestPainter digest(&region.painter);
      draw(digest, scene, at.step, at.phase);
      drawn = digest.digest();
    } else {
      draw(region.painter, scene, at.step, at.phase);
    }
    region.painter.pop_clip();
  };
  if (order == DrawOrder::BeforeBadge) content();
  if (hovered) pause_badge(region.painter, scene);
  region.space(4 * region.zoom);
  const double drawn_at = clock.time;
  player_controls(region, clock.time, clock.held, steps, at.step, captions);
  region.ui.memory().put(clock_id, clock);
  if (order == DrawOrder::AfterPlayer) content();
  const bool running = visible && !hovered && !clock.held;
  auto wait = std::chrono::duration<double>(FRAME_INTERVAL);
  // A story that drew the same as in its last frame looks ahead for its next change (not when
  // the player has just moved it to another moment), unless a look from an earlier frame of the
  // same drawing reaches past this one: frames that other parts of the window ask for meanwhile
  // cost it no drawing ahead.
  const bool same = running && drawn && still.digest == drawn && clock.time == drawn_at;
  if (!same) still.until.reset();
  if (same) {
    if (!(still_ahead(still, clock.time) > 0)) {
      still.looked_from = clock.time;
      still.until = clock.time + next_change(draw, scene, clock.time, steps, at.step, *drawn);
    }
    const double ahead = still_ahead(still, clock.time);
    if (ahead > wait.count()) wait = std::chrono::duration<double>(ahead);
  }
  if (looks_ahead) {
    still.digest = drawn;
    region.ui.memory().put(still_id, still);
  }
  if (running) region.ui.request_repaint_after(std::chrono::round<std::chrono::milliseconds>(wait));
  return {scene, at.step, at.phase};
}

}  // namespace tavro::ui::help_examples
