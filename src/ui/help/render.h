#pragma once
// ui/help/render.h: draws one built page of the manual into the page column: the chapter label,
// the title, the lead, every block and the Previous and Next links at its foot. It keeps nothing;
// what the reader clicks (a link, a command's button) is written into the PageOutcome for the
// window to act on after the page is drawn.
//
//   help_ui::PageOutcome out;
//   float h = help_ui::page(surface, origin, 640, id, built, ctx, colors, out);
//
// The drawing goes through a Surface: the real one paints into the window and asks the toolkit
// for clicks, a test's records the painting and measures with a fixed advance.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "help/page.h"
#include "keymap/keymap.h"
#include "ui/help/flow.h"
#include "ui/toolkit/access.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::toolkit {
class Context;
}

namespace tavro::ui::help {

// The theme's colours by role, read once per frame.
struct Colors {
  toolkit::Color text, weak, strong, faint, warning, link, idle_fill, idle_border, line, accent;
  bool light = false;
};
Colors colors_of(const toolkit::Context& ui);

// What the renderer needs of the toolkit.
class Surface {
 public:
  struct Hit {
    bool clicked = false;
    bool hovered = false;
  };
  virtual ~Surface() = default;
  virtual toolkit::Painter& painter() = 0;
  // Pixels of a text in a role at a size in points.
  [[nodiscard]] virtual float measure(toolkit::FontRole role, float size,
                                      std::string_view text) const = 0;
  // An area that answers the pointer and the keyboard, announced with a role and a name.
  virtual Hit interact(std::string_view id, const toolkit::Rect& r, toolkit::Role role,
                       std::string_view name) = 0;
  // Draws the figure inside the rectangle (its height is the surface's to choose); returns it.
  virtual float figure(tavro::help::FigureId figure, toolkit::Vec2 at, float width) = 0;
  [[nodiscard]] virtual float zoom() const { return 1.0F; }
  // Whether anything between the two heights can be seen (what cannot is laid out, not painted).
  [[nodiscard]] virtual bool visible(float /*top*/, float /*bottom*/) const { return true; }
  // The body text's size in points.
  [[nodiscard]] virtual float body() const { return 15.0F; }
  // Which faces measure() measures with: another number once they changed (a bake came in).
  [[nodiscard]] virtual std::uint64_t fonts() const { return 0; }
};

// The laid-out texts of the frames before, by everything a layout depends on (the text with its
// chords, its style, the width, the marked words, the zoom and the messages in force), so that a
// still page is not broken into lines again on every frame. All of them were measured with the
// faces of `fonts` (Surface::fonts): other faces lay the page out anew. A frame takes the kept
// layouts as they are, shared, not copies.
struct LayoutCache {
  std::unordered_map<std::string, std::shared_ptr<const FlowLayout>> layouts;
  std::uint64_t fonts = 0;
  static constexpr std::size_t LIMIT = 4096;
};

struct RenderContext {
  std::span<const keymap::KeyBinding> bindings;
  std::span<const std::string> terms;  // the words of the last search, marked on the page
  bool mac = false;
  LayoutCache* cache = nullptr;
};

struct PageOutcome {
  std::vector<keymap::Action> commands;             // buttons pressed, in order
  std::optional<tavro::help::PageId> pending_page;  // the page a link asks for
};

// The table key column for an available width: 0.3 of it, between 110 and 190.
float key_column(float available);

// Draws the page; returns its height in pixels.
float page(Surface& surface, toolkit::Vec2 origin, float width, tavro::help::PageId id,
           const tavro::help::HelpPage& page, const RenderContext& context, const Colors& colors,
           PageOutcome& outcome);

// One marked-up paragraph at `origin`, wrapped at `width`; returns its height.
float paragraph(Surface& surface, toolkit::Vec2 origin, float width, std::string_view text,
                float size, toolkit::Color color, std::span<const std::string> terms,
                const Colors& colors);

}  // namespace tavro::ui::help
