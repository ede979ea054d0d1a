/*
 * Turns a figure's chapter code into the scene function that draws it, and measures how far down
 * the page that scene went. A Region starts with its free line y at origin.y; allocate and space
 * move y, and draw_figure returns the difference as the height. Visibility and pointer tests
 * compare rectangles with the region's clip in the same page coordinates. The constant scene table
 * and the log's set of ids are the only things calls share.
 */
#include "ui/help_examples/figure.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "base/log.h"
#include "i18n/localizer.h"
#include "ui/help_examples/analysis/scene.h"
#include "ui/help_examples/board/scene.h"
#include "ui/help_examples/editing/scene.h"
#include "ui/help_examples/engine/scene.h"
#include "ui/help_examples/files/scene.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/layout/scene.h"
#include "ui/help_examples/navigate/scene.h"
#include "ui/help_examples/panels/analysis.h"
#include "ui/help_examples/panels/record.h"
#include "ui/help_examples/review/scene.h"
#include "ui/help_examples/settings/scene.h"
#include "ui/help_examples/start/scene.h"
#include "ui/help_examples/support/scene.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples {

namespace {

// Codes 0 to 13; 7 belongs to no chapter and draws as the analysis panels.
constexpr std::array<SceneFn, 14> SCENES{
    &panels::analysis::scene,  // analysis panels
    &panels::record::scene,    // record panels
    &start::scene,             // start
    &board_figures::scene,     // board
    &navigate::scene,          // navigate
    &analysis::scene,          // analysis
    &review::scene,            // review
    &panels::analysis::scene,  // no chapter
    &editing::scene,           // editing
    &anim::scene,              // layout
    &files_figures::scene,     // files
    &settings::scene,          // settings
    &engine::scene,            // engine
    &support::scene,           // support
};

// The chapter goes in the high byte and the number in the low one: chapter 20, number 3 gives
// 5123. A figure is drawn frame after frame, so without the set the same warning would repeat each
// time.
void log_unknown_once(tavro::help::FigureId figure) {
  static std::mutex mutex;
  static std::set<std::uint16_t> logged;
  const auto code = static_cast<std::uint8_t>(figure.chapter);
  const std::uint16_t key = static_cast<std::uint16_t>(code << 8 | figure.number);
  const std::scoped_lock lock(mutex);
  if (!logged.insert(key).second) return;
  base::log::warn("tavro_help::figures", "a figure of no chapter",
                  {base::log::field("chapter", static_cast<unsigned>(code)),
                   base::log::field("number", static_cast<unsigned>(figure.number))});
}

}  // namespace

toolkit::Rect Region::allocate(float height) {
  // NaN is unequal to itself, so it counts as 0, as a negative height does. This keeps y a number
  // that allocate never moves back up.
  const float h = std::max(0.0F, height == height ? height : 0.0F);
  const toolkit::Rect r{{origin.x, y}, {origin.x + std::max(0.0F, width), y + h}};
  y += h;
  return r;
}

// The comparisons are strict: with a clip ending at 100, a rectangle that starts at 100 is not
// visible.
bool Region::visible(const toolkit::Rect& r) const {
  return r.max.x > clip.min.x && r.min.x < clip.max.x && r.max.y > clip.min.y &&
         r.min.y < clip.max.y;
}

bool Region::hovered(const toolkit::Rect& r) const {
  if (!visible(r)) return false;
  if (!toolkit::is_window_hovered()) return false;
  const toolkit::Vec2 p = toolkit::mouse_pos();
  // Only the part inside the clip reacts, so a half-scrolled rectangle is not hovered through its
  // hidden part.
  const toolkit::Rect seen{{std::max(r.min.x, clip.min.x), std::max(r.min.y, clip.min.y)},
                           {std::min(r.max.x, clip.max.x), std::min(r.max.y, clip.max.y)}};
  // The right and bottom edges are left out, so of two rectangles stacked by allocate only the
  // lower one owns their shared edge.
  return p.x >= seen.min.x && p.x < seen.max.x && p.y >= seen.min.y && p.y < seen.max.y;
}

StateKey Region::key(std::string_view name) const { return toolkit::id(id, name); }

Region make_region(toolkit::Context& ui, toolkit::Painter& painter, toolkit::Id id,
                   toolkit::Vec2 origin, float width, const toolkit::Rect& clip, double now,
                   float zoom) {
  // The last value sets y to origin.y, which makes used() start at 0.
  return Region{ui, painter, id, origin, width, clip, now, zoom, origin.y};
}

toolkit::Id figure_region_id(tavro::help::FigureId figure) {
  const auto code = static_cast<std::uint64_t>(figure.chapter);
  // The shift binds before the or: chapter 3, number 5 gives 773. The id depends on these values
  // alone, so it repeats from frame to frame.
  return toolkit::id(toolkit::id("help_figure"), code << 8 | figure.number);
}

SceneFn scene_of(std::uint8_t chapter) {
  return chapter < SCENES.size() ? SCENES[chapter] : nullptr;
}

float draw_figure(tavro::help::FigureId figure, Region& region, const FigureContext& context,
                  ExampleStates& states) {
  // Taken before the scene runs, so space already used in the region is not counted in the result.
  const float top = region.y;
  const SceneFn scene = scene_of(static_cast<std::uint8_t>(figure.chapter));
  if (scene == nullptr) {
    log_unknown_once(figure);
    return 0.0F;
  }
  scene(figure.number, region, context, states);
  return region.y - top;
}

void placeholder_figure(std::uint8_t chapter, std::uint8_t number, Region& region) {
  const toolkit::Rect r = region.allocate(96 * region.zoom);
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  region.painter.rect_stroke(r, 6, 1, colours.weak_text);
  const std::string label =
      i18n::tr("help-figure-placeholder",
               {{"chapter", static_cast<int>(chapter)}, {"number", static_cast<int>(number)}});
  toolkit::TextLayout layout;
  layout.width = r.width();
  layout.align = toolkit::Align::Center;
  region.painter.text({r.min.x, (r.min.y + r.max.y) / 2 - 8}, toolkit::FontRole::Small, 0, label,
                      colours.weak_text, layout);
}

}  // namespace tavro::ui::help_examples
