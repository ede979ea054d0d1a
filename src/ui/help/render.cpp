/*
 * Paints one manual page from top to bottom at a running y and returns the height it took. page()
 * builds a Pen, draws the head, visits the blocks in order and ends with the foot row; text goes
 * through lay() to become a layout and through paint() to reach the screen. Clicks are not acted
 * on here but gathered in PageOutcome for the caller. Font sizes stay in points, while positions
 * and widths are pixels, so spacing is multiplied by the zoom. Layouts may come from a LayoutCache
 * and are shared by pointer.
 */
#include "ui/help/render.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "base/overloaded.h"
#include "i18n/generation.h"
#include "i18n/localizer.h"
#include "ui/toolkit/theme.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::help {

namespace {

using tavro::help::PageId;

// What the drawing helpers share during one call of page() or paragraph(). It holds references and
// a span, so the surface, colours and terms must outlive it. A null cache makes lay() build each
// layout anew.
struct Pen {
  Surface& s;
  const Colors& c;
  std::span<const std::string> terms;
  float z;
  float body;
  LayoutCache* cache = nullptr;
  // The returned function captures this Pen by pointer and must not outlive it. lay_anew() passes
  // it straight to flow(), which is done with it on return.
  [[nodiscard]] Measure measure() const {
    return [this](toolkit::FontRole r, float size, std::string_view t) {
      return s.measure(r, size, t);
    };
  }
};

FlowStyle style_for(const Pen& pen, float size, toolkit::Color color) {
  FlowStyle st;
  st.size = size;
  st.zoom = pen.z;
  st.color = color;
  st.strong = pen.c.strong;
  st.chip_fill = pen.c.idle_fill;
  st.highlight = highlight_color(pen.c.light);
  return st;
}

// Layout positions are relative, so one cached layout can be painted at any origin. Visibility is
// tested for the whole layout first, then for each piece, which keeps long paragraphs cheap when
// only a few lines show. Chip and highlight go down before the text so that they lie behind it.
// chip_round is in pixels, already zoomed.
void paint(Pen& pen, const FlowLayout& layout, toolkit::Vec2 origin, float chip_round) {
  toolkit::Painter& p = pen.s.painter();
  if (!pen.s.visible(origin.y, origin.y + layout.height)) return;
  for (const Piece& piece : layout.pieces) {
    const toolkit::Vec2 at{origin.x + piece.at.x, origin.y + piece.at.y};
    if (!pen.s.visible(at.y, at.y + layout.line_height)) continue;
    if (piece.chip) {
      const toolkit::Rect box{{origin.x + piece.chip_box.min.x, origin.y + piece.chip_box.min.y},
                              {origin.x + piece.chip_box.max.x, origin.y + piece.chip_box.max.y}};
      p.rect_filled(box, chip_round, pen.c.idle_fill);
    }
    if (piece.background) {
      p.rect_filled({at, {at.x + piece.width, at.y + piece.size * pen.z}}, 0, *piece.background);
    }
    p.text(at, piece.role, piece.size, piece.text, piece.color);
  }
}

FlowLayout lay_anew(const Pen& pen, std::string_view text, float size, toolkit::Color color,
                    float width, bool highlight, toolkit::FontRole plain_role) {
  FlowStyle st = style_for(pen, size, color);
  st.plain_role = plain_role;
  std::vector<std::string> terms;
  if (highlight) terms.assign(pen.terms.begin(), pen.terms.end());
  // Any role but Body marks a title or heading: its text is taken literally, without markup
  // parsing and without highlights, even if highlight is set.
  if (plain_role != toolkit::FontRole::Body) {
    return flow({tavro::help::MarkupRun{tavro::help::RunStyle::Plain, std::string(text)}}, st,
                width, {}, pen.measure());
  }
  return flow(tavro::help::parse_markup(text), st, width, terms, pen.measure());
}

// Returns a shared pointer because the cache may be emptied while a caller still holds layouts:
// table() collects all its rows before painting the first, and a later lookup can clear the map in
// between.
std::shared_ptr<const FlowLayout> lay(const Pen& pen, std::string_view text, float size,
                                      toolkit::Color color, float width, bool highlight,
                                      toolkit::FontRole plain_role = toolkit::FontRole::Body) {
  if (pen.cache == nullptr) {
    return std::make_shared<const FlowLayout>(
        lay_anew(pen, text, size, color, width, highlight, plain_role));
  }
  // The key: the layout's numbers as their bytes (a frame looks up every paragraph of the page),
  // the marked words each after its length, then the text.
  std::string key;
  key.reserve(64 + text.size());
  // Copies the value's raw bytes, so it suits plain numbers and byte arrays only; a string would
  // add its pointer, not its characters.
  const auto put = [&key](const auto& v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
  };
  put(size);
  put(width);
  put(pen.z);
  put(static_cast<int>(plain_role));
  put(std::array<std::uint8_t, 4>{color.r, color.g, color.b, color.a});
  // A change of messages gives new keys, so layouts made under the earlier generation are no
  // longer found.
  put(i18n::chain_generation());
  // The count and lengths keep different term lists apart: "ab", "c" and "a", "bc" join to the
  // same letters but differ in their lengths. Without highlighting a 0 is written, so a new search
  // does not force headings to be laid out again.
  put(highlight ? pen.terms.size() : std::size_t{0});
  if (highlight) {
    for (const std::string& t : pen.terms) {
      put(t.size());
      key += t;
    }
  }
  key += text;
  auto& layouts = pen.cache->layouts;
  // Widths measured with other fonts are wrong for these, so the map is emptied before the lookup,
  // not after it.
  if (pen.cache->fonts != pen.s.fonts()) {
    layouts.clear();
    pen.cache->fonts = pen.s.fonts();
  }
  if (auto it = layouts.find(key); it != layouts.end()) return it->second;
  // At the limit everything is dropped rather than the oldest entry; what is still in use is laid
  // out again at its next lookup.
  if (layouts.size() >= LayoutCache::LIMIT) layouts.clear();
  auto l = std::make_shared<const FlowLayout>(
      lay_anew(pen, text, size, color, width, highlight, plain_role));
  layouts.emplace(std::move(key), l);
  return l;
}

// A plain line of one role and colour, not wrapped; returns its height.
float line(Pen& pen, toolkit::Vec2 at, std::string_view text, toolkit::FontRole role, float size,
           toolkit::Color color) {
  pen.s.painter().text(at, role, size, text, color);
  // A size of 0 stands for the role's own size from FONT_SIZES. The height returned is a quarter
  // more than the text: 12 points at zoom 1 give 15 pixels.
  const float points = size > 0 ? size : toolkit::FONT_SIZES[static_cast<std::size_t>(role)];
  return points * pen.z * 1.25F;
}

float text_width(const Pen& pen, toolkit::FontRole role, float size, std::string_view text) {
  return pen.s.measure(role, size, text);
}

std::string_view icon_of(keymap::Action a) { return keymap::icon_name(a); }

// The commands' names and descriptions, looked up once per set of messages: the key tables of the
// shortcuts page name all of them on every frame.
const keymap::Label& label_of(keymap::Action a) {
  static std::uint64_t generation = 0;
  static std::array<std::optional<keymap::Label>, keymap::ACTION_COUNT> labels;
  const std::uint64_t now = i18n::chain_generation();
  // Labels are filled in on demand and all dropped when the message generation moves on. That also
  // changes what earlier returned references point to, so a caller that keeps a label copies it,
  // as key_table() and command_buttons() do.
  if (now != generation) {
    labels.fill(std::nullopt);
    generation = now;
  }
  auto& slot = labels[keymap::index_of(a)];
  if (!slot) slot = keymap::label(a);
  return *slot;
}

void icon(Pen& pen, std::string_view name, const toolkit::Rect& r, toolkit::Color color) {
  // An empty or unknown name draws nothing; the space for the icon is the caller's concern.
  if (name.empty()) return;
  if (auto i = widgets::icon_from_name(name)) widgets::icons::paint(pen.s.painter(), r, *i, color);
}

toolkit::Color times(toolkit::Color c, float f) { return toolkit::scaled(c, f); }

// A table of rows: frame, key column, rows between rules; returns its height.
float table(Pen& pen, toolkit::Vec2 at, float width,
            const std::vector<tavro::help::TableRow>& rows) {
  const float z = pen.z;
  const float pl = 10 * z, pr = 10 * z, pt = 8 * z, pb = 8 * z;
  const float inner = std::max(0.0F, width - pl - pr);
  // key_column() works in points, hence the division and multiplication by the zoom. At zoom 1 an
  // inner width of 220 gives a key column of 110 and leaves 110, under the 120 needed, so rows are
  // stacked; from 230 on there are two columns.
  const float key = key_column(inner / z) * z;
  // Too narrow for two columns: each row's text goes under its term.
  const bool stacked = inner - key < 120 * z;
  const float first_line = (pen.body + 1) * 1.5F * z;
  struct Laid {
    std::shared_ptr<const FlowLayout> term, text;
    float lead = 0;
    float height = 0;
  };
  // Two passes: the background must be painted before the text but needs the total height, so
  // every row is laid out first and painted afterwards.
  std::vector<Laid> laid;
  float total = pt + pb;
  for (const tavro::help::TableRow& r : rows) {
    Laid l;
    // Icon and swatch take 18 points each ahead of the term, so a row with both starts its term 36
    // points in and has that much less width for it.
    l.lead = (r.icon.empty() ? 0 : 18 * z) + (r.swatch ? 18 * z : 0);
    const float term_width = (stacked ? inner : key - 8 * z) - l.lead;
    // flow() takes a width of 0 or less as no limit at all, so widths are held to at least 1 to
    // keep a very narrow table wrapping.
    l.term = lay(pen, r.term, pen.body + 1, pen.c.strong, std::max(1.0F, term_width), true);
    l.text = lay(pen, r.description, pen.body + 1, pen.c.text,
                 std::max(1.0F, stacked ? inner : inner - key), true);
    l.height = stacked ? std::max(l.term->height, first_line) + l.text->height
                       : std::max({l.term->height, l.text->height, first_line});
    total += l.height;
    laid.push_back(std::move(l));
  }
  // The 10 points between rows must equal the 4 above and 6 below the rule in the painting loop,
  // or the background would not fit the rows. The test also keeps the unsigned size() - 1 from
  // wrapping on an empty table.
  if (rows.size() > 1) total += static_cast<float>(rows.size() - 1) * 10 * z;
  toolkit::Painter& p = pen.s.painter();
  p.rect_filled({at, {at.x + width, at.y + total}}, 6 * z, pen.c.faint);
  float y = at.y + pt;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) {
      y += 4 * z;
      p.line({at.x + pl, y}, {at.x + width - pr, y}, 1, pen.c.line);
      y += 6 * z;
    }
    const tavro::help::TableRow& r = rows[i];
    float x = at.x + pl;
    if (!r.icon.empty()) {
      const float cx = x + 9 * z, cy = y + first_line / 2;
      icon(pen, r.icon, {{cx - 8 * z, cy - 8 * z}, {cx + 8 * z, cy + 8 * z}}, pen.c.text);
      x += 18 * z;
    }
    if (r.swatch) {
      const float cx = x + 9 * z, cy = y + first_line / 2;
      const toolkit::Color fill =
          toolkit::premultiply(r.swatch->r, r.swatch->g, r.swatch->b, r.swatch->a);
      p.circle_filled({cx, cy}, 6 * z, fill);
      p.circle_stroke({cx, cy}, 6 * z, 1, toolkit::premultiply(0, 0, 0, 120));
      x += 18 * z;
    }
    paint(pen, *laid[i].term, {x, y}, 4 * z);
    if (stacked) {
      // Stacked text starts at the left padding, not after the icon or swatch, because it was laid
      // out for the full inner width.
      paint(pen, *laid[i].text, {at.x + pl, y + std::max(laid[i].term->height, first_line)}, 4 * z);
    } else {
      paint(pen, *laid[i].text, {at.x + pl + key, y}, 4 * z);
    }
    y += laid[i].height;
  }
  return total;
}

// Draws each action as a line with icon, name and key chords, and its description below. Layout
// comes first and painting second, as in table(), since the background needs the full height.
float key_table(Pen& pen, toolkit::Vec2 at, float width, const std::vector<keymap::Action>& actions,
                std::span<const keymap::KeyBinding> bindings, bool mac) {
  const float z = pen.z;
  const float pl = 10 * z, pr = 10 * z, pt = 8 * z, pb = 8 * z;
  const float inner = std::max(0.0F, width - pl - pr);
  const float key = key_column(inner / z) * z;
  // The second term comes to 20 points, so the row is 22 points high at any zoom.
  const float row_h = std::max(22.0F * z, (12 + 2) * z + 6 * z);
  struct Laid {
    keymap::Label label;
    std::vector<std::string> chords;
    std::shared_ptr<const FlowLayout> description;
  };
  std::vector<Laid> laid;
  float total = pt + pb;
  for (keymap::Action a : actions) {
    Laid l{label_of(a), {}, {}};
    // An action may have several bindings, and each one with a chord gets its own chip, in the
    // order of the bindings. Entries without a chord are passed over.
    for (const keymap::KeyBinding& b : bindings) {
      if (b.action == a && b.chord) l.chords.push_back(keymap::binding_text(*b.chord, mac));
    }
    l.description =
        lay(pen, l.label.description, pen.body, pen.c.weak, std::max(1.0F, inner - 22 * z), true);
    // This sum must match the steps of y in the painting loop, both for rows that are drawn and
    // for rows that are skipped.
    total += row_h + l.description->height + 4 * z;
    laid.push_back(std::move(l));
  }
  toolkit::Painter& p = pen.s.painter();
  p.rect_filled({at, {at.x + width, at.y + total}}, 6 * z, pen.c.faint);
  float y = at.y + pt;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const Laid& l = laid[i];
    // Rows out of view still advance y by their full height, so the rows after them and the
    // returned total do not depend on scrolling.
    if (!pen.s.visible(y, y + row_h + l.description->height)) {
      y += row_h + l.description->height + 4 * z;
      continue;
    }
    const float mid = y + row_h / 2;
    const float x0 = at.x + pl;
    icon(pen, icon_of(actions[i]), {{x0 + 1 * z, mid - 8 * z}, {x0 + 17 * z, mid + 8 * z}},
         pen.c.text);
    line(pen, {x0 + 22 * z, mid - pen.body * z / 2}, l.label.name, toolkit::FontRole::Strong,
         pen.body, pen.c.strong);
    const float name_end =
        x0 + 22 * z + text_width(pen, toolkit::FontRole::Strong, pen.body, l.label.name);
    // Chords line up at the key column unless the name runs past it. With a key column of 110 and
    // a name 100 wide at zoom 1, the name ends at 122 from x0 and the chords start at 130.
    float x = std::max(x0 + key, name_end + 8 * z);
    // An action with no chord shows a dash instead of an empty column.
    if (l.chords.empty()) {
      line(pen, {x, mid - pen.body * z / 2}, "\u2014", toolkit::FontRole::Body, pen.body,
           pen.c.weak);
    }
    for (const std::string& chord : l.chords) {
      // The 10 points are 5 of padding on each side, matching the offset of the text below. The
      // box is 16 points high, centred on the row.
      const float w = text_width(pen, toolkit::FontRole::Mono, 12, chord) + 10 * z;
      const toolkit::Rect box{{x, mid - (12 + 2) * z / 2 - 1 * z},
                              {x + w, mid + (12 + 2) * z / 2 + 1 * z}};
      p.rect_filled(box, 4 * z, pen.c.idle_fill);
      p.rect_stroke(box, 4 * z, 1, pen.c.idle_border);
      line(pen, {x + 5 * z, mid - 6 * z}, chord, toolkit::FontRole::Mono, 12, pen.c.strong);
      x += w + 4 * z;
    }
    y += row_h;
    paint(pen, *l.description, {x0 + 22 * z, y}, 4 * z);
    y += l.description->height + 4 * z;
  }
  return total;
}

float callout(Pen& pen, toolkit::Vec2 at, float width, std::string_view text, bool warning) {
  const float z = pen.z;
  const toolkit::Color colour = warning ? pen.c.warning : pen.c.accent;
  const float pl = 12 * z, pr = 10 * z, pt = 8 * z, pb = 8 * z;
  const float first_line = (pen.body + 1) * 1.5F * z;
  // The 24 points taken from the width are the icon's column, and the body is painted that far to
  // the right below.
  const auto body =
      lay(pen, text, pen.body + 1, pen.c.text, std::max(1.0F, width - pl - pr - 24 * z), true);
  const float h = pt + std::max(body->height, first_line) + pb;
  toolkit::Painter& p = pen.s.painter();
  p.rect_filled({at, {at.x + width, at.y + h}}, 6 * z, times(colour, 0.12F));
  const float cy = at.y + pt + first_line / 2;
  if (warning) {
    // A triangle with an exclamation mark.
    const toolkit::Vec2 pts[3] = {
        {at.x + pl + 8 * z, cy - 7 * z}, {at.x + pl + 16 * z, cy + 7 * z}, {at.x + pl, cy + 7 * z}};
    p.convex_filled(pts, colour);
    // The mark is drawn in the faint colour on top of the filled triangle, so it must come after
    // it.
    p.line({at.x + pl + 8 * z, cy - 2.5F * z}, {at.x + pl + 8 * z, cy + 2.5F * z}, 1.6F * z,
           pen.c.faint);
    p.circle_filled({at.x + pl + 8 * z, cy + 4.8F * z}, 0.9F * z, pen.c.faint);
  } else {
    icon(pen, "Info", {{at.x + pl, cy - 8 * z}, {at.x + pl + 16 * z, cy + 8 * z}}, colour);
  }
  paint(pen, *body, {at.x + pl + 24 * z, at.y + pt}, 4 * z);
  // The bar at the left edge is painted last so that it covers the tinted background and its
  // rounded corners there.
  p.rect_filled({at, {at.x + 3 * z, at.y + h}}, 2 * z, colour);
  return h;
}

// A row of items laid left to right, wrapping; each item is (width, draw at x,y).
struct RowItem {
  // The width must be known before drawing, because it decides where the row breaks. draw gets the
  // item's top-left corner.
  float width;
  std::function<void(toolkit::Vec2)> draw;
};
// Calls each draw before returning, so the items may refer to the caller's locals. With a width of
// 200, a gap of 8 and three items of 90, the first two start at 0 and 98; the third would end at
// 286 and moves to the next line. No items take no height.
float wrapping_row(toolkit::Vec2 at, float width, float item_h, float gap_x, float gap_y,
                   const std::vector<RowItem>& items) {
  float x = 0, y = 0;
  for (const RowItem& it : items) {
    // The test of x keeps an item wider than the whole row on the line it is on, instead of
    // leaving an empty line above it.
    if (x > 0 && x + it.width > width) {
      x = 0;
      y += item_h + gap_y;
    }
    it.draw({at.x + x, at.y + y});
    x += it.width + gap_x;
  }
  return items.empty() ? 0 : y + item_h;
}

// Draws a clickable text and records its target in pending only on a click, so an earlier choice
// stays otherwise. A positive width_hint aligns the text to the right edge of that width. size
// also gives the height of the clickable area, so it must be a real size here, not 0.
float link(Pen& pen, toolkit::Vec2 at, std::string_view id, std::string_view text,
           toolkit::FontRole role, float size, std::optional<PageId>& pending, PageId target,
           float width_hint = 0) {
  const float w = text_width(pen, role, size, text);
  const float h = size * pen.z;
  const toolkit::Vec2 top{width_hint > 0 ? at.x + width_hint - w : at.x, at.y};
  const Surface::Hit hit =
      pen.s.interact(id, {top, {top.x + w, top.y + h}}, toolkit::Role::Button, text);
  pen.s.painter().text(top, role, size, text, pen.c.link);
  if (hit.hovered) pen.s.painter().line({top.x, top.y + h}, {top.x + w, top.y + h}, 1, pen.c.link);
  if (hit.clicked) pending = target;
  return h;
}

}  // namespace

// Gathers the page's colours from the theme. Strong text is pure black or white depending on the
// theme, and a theme without a border colour falls back to its weak text colour.
Colors colors_of(const toolkit::Context& ui) {
  const toolkit::ThemeColors t = toolkit::theme_colors(ui);
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(ui);
  Colors c;
  c.text = t.text;
  c.weak = t.weak_text;
  c.strong = t.light ? toolkit::BLACK : toolkit::WHITE;
  c.faint = t.faint;
  c.warning = t.warning;
  c.link = t.hyperlink;
  c.idle_fill = chrome.fills[0];
  c.idle_border = chrome.border.value_or(t.weak_text);
  c.line = toolkit::scaled(t.weak_text, 0.5F);
  c.accent = chrome.accent;
  c.light = t.light;
  return c;
}

// Three tenths of the width within fixed bounds, in points: 300 gives 110 rather than 90, 500
// gives 150, and 800 gives 190 rather than 240.
float key_column(float available) { return std::clamp(0.3F * available, 110.0F, 190.0F); }

// Draws a single paragraph outside a page. The Pen has no cache, so the text is parsed and laid
// out on every call.
float paragraph(Surface& surface, toolkit::Vec2 origin, float width, std::string_view text,
                float size, toolkit::Color color, std::span<const std::string> terms,
                const Colors& colors) {
  Pen pen{surface, colors, terms, surface.zoom(), surface.body(), nullptr};
  const auto l = lay(pen, text, size, color, width, true);
  paint(pen, *l, origin, 4 * pen.z);
  return l->height;
}

namespace {

// A section heading's size: 17 points and a half, drawn at that size (a bold face within an
// eighth below the size asked is drawn at its own size instead).
constexpr float HEADING_SIZE = 17.5F;

// A wrapped paragraph of `text` at `at`, `width` wide; returns its height.
float flowed(Pen& pen, toolkit::Vec2 at, float width, std::string_view text, float size,
             toolkit::Color color) {
  const auto l = lay(pen, text, size, color, width, true);
  // The height returned is the layout's own, whether or not any of it was in view.
  paint(pen, *l, at, 4 * pen.z);
  return l->height;
}

// The page's head at `y`: its chapter, its title and its lead; returns the y below it.
float page_head(Pen& pen, float x, float y, float width, PageId id,
                const tavro::help::HelpPage& built) {
  const float z = pen.z;
  y += line(pen, {x, y}, tavro::help::chapter_title(tavro::help::chapter_of_page(id)),
            toolkit::FontRole::Small, 0, pen.c.weak);
  y += 2 * z;
  {
    // The Heading role makes lay_anew() take the title literally, and a long title still wraps at
    // the page's width.
    const auto title = lay(pen, tavro::help::page_title(id), 24, pen.c.strong, width, false,
                           toolkit::FontRole::Heading);
    paint(pen, *title, {x, y}, 0);
    y += title->height;
  }
  y += 4 * z;
  y += flowed(pen, {x, y}, width, built.lead, pen.body + 3, pen.c.text);
  y += 6 * z;
  return y;
}

// Numbered steps at `y`; returns the y below them.
float steps(Pen& pen, float x, float y, float width, const tavro::help::block::Steps& s) {
  const float z = pen.z;
  // The height of one text line as flow() computes it for this size, so the disc is centred on the
  // item's first line however many lines follow.
  const float first = (pen.body + 1) * 1.5F * z;
  for (std::size_t i = 0; i < s.items.size(); ++i) {
    const toolkit::Vec2 c{x + 10 * z, y + first / 2};
    pen.s.painter().circle_filled(c, 9 * z, pen.c.accent);
    const std::string n = std::to_string(i + 1);
    // The number is measured so that it can be centred on the disc. The disc reaches from 1 to 19
    // points and the text starts at 26.
    const float nw = text_width(pen, toolkit::FontRole::Small, 11, n);
    pen.s.painter().text({c.x - nw / 2, c.y - 11 * z / 2}, toolkit::FontRole::Small, 11, n,
                         toolkit::WHITE);
    y += std::max(first, flowed(pen, {x + 26 * z, y}, width - 26 * z, s.items[i], pen.body + 1,
                                pen.c.text)) +
         3 * z;
  }
  y += 6 * z;
  return y;
}

// A bulleted list at `y`; returns the y below it.
float bullets(Pen& pen, float x, float y, float width, const tavro::help::block::Bullets& s) {
  const float z = pen.z;
  // As in steps(), this is the height of the first line, on which the dot is centred.
  const float first = (pen.body + 1) * 1.5F * z;
  for (const std::string& item : s.items) {
    pen.s.painter().circle_filled({x + 7 * z, y + first / 2}, 2.5F * z, pen.c.weak);
    y += std::max(first,
                  flowed(pen, {x + 18 * z, y}, width - 18 * z, item, pen.body + 1, pen.c.text)) +
         2 * z;
  }
  y += 6 * z;
  return y;
}

// A row of buttons that run commands, of the page's `index`th block, at `y`; a click goes in
// `outcome`. Returns the y below the row.
float command_buttons(Pen& pen, float x, float y, float width,
                      const tavro::help::block::CommandButtons& b, int index,
                      PageOutcome& outcome) {
  const float z = pen.z;
  Surface& surface = pen.s;
  const Colors& colors = pen.c;
  std::vector<RowItem> items;
  for (keymap::Action a : b.actions) {
    const std::string name = label_of(a).name;
    const bool has_icon = !icon_of(a).empty();
    // 16 points are the padding of 8 on both sides, and an icon adds 22. The same 8 and 22 place
    // the text in the lambda, so they have to change together.
    const float w =
        text_width(pen, toolkit::FontRole::Body, 0, name) + 16 * z + (has_icon ? 22 * z : 0);
    items.push_back(RowItem{
        w, [&, a, name, has_icon, w](toolkit::Vec2 at) {
          const toolkit::Rect r{at, {at.x + w, at.y + 26 * z}};
          // The block's index is part of the id, so the same command offered in two blocks of a
          // page gets two separate buttons.
          const Surface::Hit hit = surface.interact(fmt::format("cmd{}_{}", index, keymap::name(a)),
                                                    r, toolkit::Role::Button, name);
          surface.painter().rect_filled(
              r, 4 * z, hit.hovered ? toolkit::scaled(colors.idle_fill, 1.3F) : colors.idle_fill);
          surface.painter().rect_stroke(r, 4 * z, 1, colors.idle_border);
          float tx = at.x + 8 * z;
          if (has_icon) {
            const float cx = at.x + 14 * z, cy = at.y + 13 * z;
            icon(pen, icon_of(a), {{cx - 7.5F * z, cy - 7.5F * z}, {cx + 7.5F * z, cy + 7.5F * z}},
                 colors.text);
            tx += 22 * z;
          }
          surface.painter().text({tx, at.y + (26 - pen.body) * z / 2}, toolkit::FontRole::Body, 0,
                                 name, colors.text);
          // The command is only queued; running it is left to whoever reads the outcome.
          if (hit.clicked) outcome.commands.push_back(a);
        }});
  }
  y += wrapping_row({x, y}, width, 26 * z, 8 * z, 6 * z, items) + 8 * z;
  return y;
}

// The links to related pages, of the page's `index`th block, under a rule at `y`; a click goes
// in `outcome`. Returns the y below them.
float see_also(Pen& pen, float x, float y, float width, const tavro::help::block::SeeAlso& s,
               int index, PageOutcome& outcome) {
  const float z = pen.z;
  y += 12 * z;
  pen.s.painter().line({x, y}, {x + width, y}, 1, pen.c.line);
  y += 6 * z;
  y += line(pen, {x, y}, i18n::tr("help-see-also"), toolkit::FontRole::Strong, 0, pen.c.strong);
  y += 2 * z + 4 * z;
  std::vector<RowItem> items;
  for (PageId to : s.pages) {
    const std::string title = tavro::help::page_title(to);
    const float w = text_width(pen, toolkit::FontRole::Body, 0, title);
    // The target and title are captured by value because the loop's variables are gone when
    // wrapping_row() calls this; the rest is captured by reference and lives until the row is
    // drawn.
    items.push_back(RowItem{w, [&, to, title](toolkit::Vec2 at) {
                              link(pen, at, fmt::format("see{}_{}", index, to), title,
                                   toolkit::FontRole::Body, pen.body, outcome.pending_page, to);
                            }});
  }
  y += wrapping_row({x, y}, width, pen.body * 1.4F * z, 10 * z, 4 * z, items);
  return y;
}

// The foot row under a rule at `y`: the pages before and after in contents order. Returns the y
// below it.
float foot_row(Pen& pen, float x, float y, float width, PageId id, PageOutcome& outcome) {
  const float z = pen.z;
  y += 16 * z;
  pen.s.painter().line({x, y}, {x + width, y}, 1, pen.c.line);
  y += 6 * z;
  // Both sides start at the same y, and the row takes the height of the taller one.
  float foot = 0;
  // The first page has no page before it, and id - 1 would not name one; the test against
  // LAST_PAGE guards the other end.
  if (id > 0) {
    float h = line(pen, {x, y}, i18n::tr("help-previous"), toolkit::FontRole::Small, 0, pen.c.weak);
    h += link(pen, {x, y + h + 2 * z}, "previous", "\u2039 " + tavro::help::page_title(id - 1),
              toolkit::FontRole::Body, pen.body, outcome.pending_page, static_cast<PageId>(id - 1));
    foot = std::max(foot, h + 2 * z);
  }
  if (id < tavro::help::LAST_PAGE) {
    const std::string next = i18n::tr("help-next");
    const float nw = text_width(pen, toolkit::FontRole::Small, 0, next);
    float h = line(pen, {x + width - nw, y}, next, toolkit::FontRole::Small, 0, pen.c.weak);
    // Passing the full width as the hint puts the link flush right, under the label placed there
    // above.
    h += link(pen, {x, y + h + 2 * z}, "next", tavro::help::page_title(id + 1) + " \u203A",
              toolkit::FontRole::Body, pen.body, outcome.pending_page, static_cast<PageId>(id + 1),
              width);
    foot = std::max(foot, h + 2 * z);
  }
  y += foot + 24 * z;
  return y;
}

}  // namespace

float page(Surface& surface, toolkit::Vec2 origin, float column, PageId id,
           const tavro::help::HelpPage& built, const RenderContext& context, const Colors& colors,
           PageOutcome& outcome) {
  // Unlike paragraph(), this hands on the context's cache, so unchanged text is not laid out again
  // on the next call.
  Pen pen{surface, colors, context.terms, surface.zoom(), surface.body(), context.cache};
  const float z = pen.z;
  const float width = std::max(1.0F, column - 12 * z);
  const float x = origin.x;
  float y = origin.y + 8 * z;
  y = page_head(pen, x, y, width, id, built);

  int index = 0;
  for (const tavro::help::HelpBlock& block : built.blocks) {
    // Counted for every block, not just those with buttons or links, so that each block's widget
    // ids stay unique on the page.
    ++index;
    // The handlers differ in what their helpers return. flowed(), table(), key_table(), callout()
    // and the figure give a height to add to y, while steps(), bullets(), command_buttons() and
    // see_also() give the new y itself. Adding the latter would count the page so far twice.
    // std::visit needs a handler for each block type, so a new type without one does not compile.
    std::visit(
        base::overloaded{
            [&](const tavro::help::block::Heading& h) {
              y += 10 * z;
              // The bold face is baked at the body's size; a heading asked for within an eighth
              // above it would be drawn at the face's own size, below the paragraphs' (16).
              const auto l = lay(pen, h.text, HEADING_SIZE, colors.strong, width, false,
                                 toolkit::FontRole::Strong);
              paint(pen, *l, {x, y}, 0);
              y += l->height + 4 * z;
            },
            [&](const tavro::help::block::Paragraph& p) {
              y += flowed(pen, {x, y}, width, p.text, pen.body + 1, colors.text) + 6 * z;
            },
            [&](const tavro::help::block::Steps& s) { y = steps(pen, x, y, width, s); },
            [&](const tavro::help::block::Bullets& s) { y = bullets(pen, x, y, width, s); },
            [&](const tavro::help::block::Table& t) {
              y += table(pen, {x, y}, width, t.rows) + 6 * z;
            },
            [&](const tavro::help::block::KeyTable& k) {
              y += key_table(pen, {x, y}, width, k.actions, context.bindings, context.mac) + 6 * z;
            },
            [&](const tavro::help::block::Tip& t) {
              y += callout(pen, {x, y}, width, t.text, false) + 8 * z;
            },
            [&](const tavro::help::block::Warning& t) {
              y += callout(pen, {x, y}, width, t.text, true) + 8 * z;
            },
            [&](const tavro::help::block::Figure& f) {
              y += 4 * z;
              // The surface draws the figure and says how high it was, so the blocks below move
              // with it.
              y += surface.figure(f.id, {x, y}, width);
              y += 10 * z;
            },
            [&](const tavro::help::block::CommandButtons& b) {
              y = command_buttons(pen, x, y, width, b, index, outcome);
            },
            [&](const tavro::help::block::SeeAlso& s) {
              y = see_also(pen, x, y, width, s, index, outcome);
            },
        },
        block);
  }
  y = foot_row(pen, x, y, width, id, outcome);
  // The height includes the margin at the top and the space under the foot row, and does not
  // depend on where the page is scrolled.
  return y - origin.y;
}

}  // namespace tavro::ui::help
