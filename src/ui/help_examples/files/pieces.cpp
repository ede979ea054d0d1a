/*
 * Supplies what the Files figures share: colours taken from the theme, dialogs, buttons and icons,
 * wrapped coloured text, mock menu rows and the saved text of the sample game. The functions keep
 * no state between calls: the painting ones draw straight through the painter they are given, and
 * the others return plain data that a caller can measure before drawing. Styled text takes two
 * stages, styled_layout placing pieces relative to a zero origin and paint_styled adding the real
 * position. Both use STYLED_SIZE, since widths measured at another size would not match what is
 * drawn.
 */
#include "ui/help_examples/files/pieces.h"

#include <algorithm>
#include <cmath>

#include "base/utf8.h"
#include "i18n/localizer.h"
#include "review/sgf/tavro.h"
#include "ui/help_examples/layout/paint.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/theme.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::help_examples::files_figures {

namespace icons = ::tavro::ui::widgets::icons;

namespace {

// The end of the character of UTF-8 that starts at `i` (i < s.size()).
std::size_t char_end(std::string_view s, std::size_t i) {
  // The search starts one byte past `i`, so the result lies beyond `i` and loops that step with it
  // advance. A three-byte character at 4 ends at 7.
  return tavro::base::text::code_point_ceil(s, i + 1);
}

}  // namespace

// The order matters to list_dialog, which picks entries by index: entry 0 is the game the story
// opens, and both of its lists place that entry in their second row.
const std::array<SampleGame, 4> SAMPLE_GAMES{{
    {"", "Mira", "3k", "Oren", "2k", "B+10.5", "2026-09-24"},
    {"tovi-mira.sgf", "Tovi", "2k", "Mira", "3k", "W+R", "2026-09-22"},
    {"mira-ansel.sgf", "Mira", "3k", "Ansel", "4k", "B+R", "2026-09-21"},
    {"wren-mira.sgf", "Wren", "1d", "Mira", "3k", "W+2.5", "2026-09-18"},
}};

toolkit::Color strength(toolkit::Color c, float percent) {
  return toolkit::scaled(c, percent / 100.0F);
}

FilesColours files_colours(const toolkit::Context& ui) {
  const anim::SceneColours s = anim::scene_colours(ui);
  const toolkit::ThemeColors t = toolkit::theme_colors(ui);
  FilesColours c;
  c.text = t.text;
  c.weak = t.weak_text;
  // Black or white is fixed here by the theme's lightness, to stand out more than the ordinary
  // text colour.
  c.strong = t.light ? toolkit::Color{0, 0, 0, 255} : toolkit::WHITE;
  c.border = s.border;
  c.button = s.panel;
  c.window = t.window_fill;
  c.frame = s.chrome.shade;
  c.title = s.bar_fill;
  c.accent = t.accent;
  c.field = t.darkest;
  return c;
}

kit::TextWidth width_of(const toolkit::Context& ui) {
  // The returned function holds a reference to `ui`, so it must not be kept longer than that
  // context lives.
  return [&ui](std::string_view text, float size) {
    return ui.measure_text(toolkit::FontRole::Body, text, size).x;
  };
}

toolkit::Rect paint_dialog(toolkit::Painter& painter, const toolkit::Rect& w,
                           std::string_view title, const FilesColours& colours) {
  // The shadow is the window's own shape moved 3 down, and it goes first so that the body covers
  // all of it but the strip below.
  painter.rect_filled({{w.min.x, w.min.y + 3}, {w.max.x, w.max.y + 3}}, 6, {0, 0, 0, 60});
  painter.rect_filled(w, 6, colours.window);
  painter.rect_stroke({{w.min.x + 0.5F, w.min.y + 0.5F}, {w.max.x - 0.5F, w.max.y - 0.5F}}, 6, 1,
                      colours.border);
  // The bar lies 1 inside the window so the border stays visible, and its corner radius is 1
  // smaller to follow the window's curve.
  painter.rect_filled({{w.min.x + 1, w.min.y + 1}, {w.max.x - 1, w.min.y + 19}}, 5, colours.title);
  painter.text({w.min.x + 9, w.min.y + 10 - 7.5F}, toolkit::FontRole::Body, 11.5F, title,
               colours.strong);
  // A window less than 32 high would put the content's bottom above its top. With a height of 20
  // the bottom would be at 14 and the top at 26, so the bottom stops at 26 and the content height
  // is zero.
  return {{w.min.x + 6, w.min.y + 26}, {w.max.x - 6, std::max(w.min.y + 26, w.max.y - 6)}};
}

void paint_button(toolkit::Painter& painter, toolkit::Rect& r, std::string_view text, bool filled,
                  bool pressed, const FilesColours& colours) {
  // Filled wins over pressed: a filled button keeps the full accent while held and shows the press
  // by its shift alone.
  const toolkit::Color fill =
      filled ? colours.accent : (pressed ? strength(colours.accent, 50) : colours.button);
  // The shift changes the caller's rectangle, so a caller that needs the resting position must
  // take it before this call, as replace_dialog and draw_servers do.
  if (pressed) {
    r.min.y += 1;
    r.max.y += 1;
  }
  painter.rect_filled(r, 4, fill);
  painter.rect_stroke({{r.min.x + 0.5F, r.min.y + 0.5F}, {r.max.x - 0.5F, r.max.y - 0.5F}}, 4, 1,
                      colours.border);
  toolkit::TextLayout centred;
  centred.width = r.width();
  centred.align = toolkit::Align::Center;
  painter.text({r.min.x, (r.min.y + r.max.y) / 2 - 7}, toolkit::FontRole::Body, 11, text,
               filled ? toolkit::WHITE : colours.text, centred);
}

void paint_file_icon(toolkit::Painter& painter, const kit::Measure& measure, std::string_view name,
                     const FilesColours& colours, toolkit::Vec2 c) {
  const toolkit::Rect sheet{{c.x - 15, c.y - 19}, {c.x + 15, c.y + 19}};
  painter.rect_filled(sheet, 3, {245, 245, 245, 255});
  painter.rect_stroke(sheet, 3, 1, {90, 90, 90, 255});
  widgets::icons::paint(painter, {{c.x - 10, c.y - 10}, {c.x + 10, c.y + 10}},
                        ::tavro::ui::widgets::Icon::RecordFile, {60, 60, 60, 255});
  const toolkit::Vec2 size = measure(toolkit::FontRole::Body, 10.5F, name);
  const float top = sheet.max.y + 4;
  // The pill grows from the measured name, with 2 of padding on each side. A name measuring 60 by
  // 13 gives a pill 64 wide and 17 high, its top 23 below the centre point.
  const toolkit::Rect pill{{c.x - size.x / 2 - 2, top}, {c.x + size.x / 2 + 2, top + size.y + 4}};
  painter.rect_filled(pill, 3, toolkit::scaled(colours.window, 0.85F));
  painter.text({pill.min.x + 2, pill.min.y + 2}, toolkit::FontRole::Body, 10.5F, name,
               colours.text);
}

std::string player_cell(std::string_view name, std::string_view rank) {
  return i18n::tr("files-browser-player",
                  {{"name", std::string(name)}, {"rank", std::string(rank)}});
}

toolkit::Color run_colour(RunStyle style, const FilesColours& colours, toolkit::Color highlight) {
  switch (style) {
    case RunStyle::Property:
      return colours.strong;
    case RunStyle::Value:
      return colours.text;
    case RunStyle::SavedProperty:
      return highlight;
    case RunStyle::SavedValue:
      return toolkit::scaled(highlight, 0.85F);
    // Punctuation and size notes both land here and are drawn weak.
    default:
      return colours.weak;
  }
}

// Wraps greedily by character, not by word. With a limit of 100 and 70 already used, a run 50 wide
// gives this line the longest start that fits in 30, and the remainder carries on at x 0 of the
// next line.
StyledText styled_layout(std::span<const SgfRun> runs, const FilesColours& colours,
                         toolkit::Color highlight, float wrap, const kit::TextWidth& width) {
  StyledText out;
  const float line = std::max(1.0F, width("Mg", STYLED_SIZE) > 0 ? STYLED_SIZE * 1.3F : 15.0F);
  // Zero, a negative width and NaN all turn wrapping off by way of a limit no real text reaches.
  const float limit = wrap > 0 && wrap == wrap ? wrap : 1e9F;
  float x = 0, y = 0;
  bool any = false;
  for (const SgfRun& run : runs) {
    if (run.text == "\n") {
      x = 0;
      y += line;
      continue;
    }
    const toolkit::Color colour = run_colour(run.style, colours, highlight);
    std::string_view rest = run.text;
    while (!rest.empty()) {
      const float w = width(rest, STYLED_SIZE);
      // Leaving x at the end of the piece lets the next run continue on the same line.
      if (x + w <= limit) {
        out.pieces.push_back({{x, y}, std::string(rest), colour});
        x += w;
        out.width = std::max(out.width, x);
        any = true;
        break;
      }
      // The longest start that fits on this line; at least one character on an empty line.
      std::size_t cut = 0;
      // Each candidate start is measured whole instead of adding up character widths, so the
      // comparison uses the width the piece will have when drawn.
      for (std::size_t i = 0; i < rest.size(); i = char_end(rest, i)) {
        const std::size_t next = char_end(rest, i);
        if (x + width(rest.substr(0, next), STYLED_SIZE) > limit) break;
        cut = next;
      }
      // Without this forced character, a limit narrower than one glyph would consume nothing and
      // the loop would not end. When x is above zero nothing is forced, because the run gets a
      // fresh line first.
      if (cut == 0 && x == 0) cut = char_end(rest, 0);
      if (cut > 0) {
        const std::string_view part = rest.substr(0, cut);
        out.pieces.push_back({{x, y}, std::string(part), colour});
        out.width = std::max(out.width, x + width(part, STYLED_SIZE));
        any = true;
        rest.remove_prefix(cut);
      }
      x = 0;
      y += line;
    }
  }
  // y is the top of the last line, so one more line height is added. Runs that hold nothing but
  // line breaks yield no pieces and a height of 0.
  out.height = any ? y + line : 0;
  return out;
}

void paint_styled(toolkit::Painter& painter, const StyledText& text, toolkit::Vec2 at,
                  const std::optional<toolkit::Rect>& clip) {
  toolkit::TextLayout layout;
  layout.clip = clip;
  for (const StyledPiece& p : text.pieces)
    painter.text({at.x + p.at.x, at.y + p.at.y}, toolkit::FontRole::Body, STYLED_SIZE, p.text,
                 p.colour, layout);
}

std::vector<game::NodeKey> keys_in(std::span<const game::NodeKey> keys,
                                   const std::unordered_set<game::NodeKey>& set) {
  std::vector<game::NodeKey> out;
  // Walking the list keeps its order, which an unordered set could not give. Keys of the set that
  // the list lacks are dropped.
  for (const game::NodeKey k : keys)
    if (set.contains(k)) out.push_back(k);
  return out;
}

std::optional<std::pair<toolkit::Vec2, toolkit::Vec2>> edge_points(const NodePoints& points,
                                                                   game::NodeKey from,
                                                                   game::NodeKey to) {
  const auto a = points.find(from);
  const auto b = points.find(to);
  if (a == points.end() || b == points.end()) return std::nullopt;
  return std::pair{a->second, b->second};
}

std::vector<FilesMenuRow> menu_rows(std::span<const keymap::MenuItem> items,
                                    const keymap::Keymap& keys, bool mac) {
  std::vector<FilesMenuRow> out;
  for (const keymap::MenuItem& item : items) {
    if (item.kind == keymap::MenuItem::Kind::Separator) {
      // The action here is a filler, so code must test `separator` before comparing actions, as
      // file_menu does.
      out.push_back({true, keymap::Action::StepForward, {}, {}});
    } else if (item.kind == keymap::MenuItem::Kind::Command) {
      FilesMenuRow row{false, item.action, keymap::label(item.action).name, {}};
      if (const auto chord = keys.first_chord(item.action))
        row.chord = keymap::binding_text(*chord, mac);
      out.push_back(std::move(row));
    }
  }
  return out;
}

float menu_height(std::span<const FilesMenuRow> rows) {
  // The 8 is 4 above and 4 below the rows, and the row heights must equal the steps file_menu
  // takes. Three commands and a separator give 8 + 51 + 7 = 66.
  float h = 8;
  for (const FilesMenuRow& r : rows) h += r.separator ? 7.0F : 17.0F;
  return h;
}

std::vector<std::string> menu_bar_titles(std::size_t count) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < std::min(count, keymap::MENUS.size()); ++i)
    out.push_back(keymap::menu_title(keymap::MENUS[i].id));
  return out;
}

std::string sample_record_text(const Demo& demo, bool with_maps) {
  // The store is copied because the demo is const and its model list is replaced for the text.
  tavro::review::AnalysisStore store = demo.analysis;
  store.models = {"kata1-b18c384nbt"};
  return tavro::review::document::to_sgf_text(demo.game, &store,
                                              with_maps ? tavro::review::payload::IncludeMaps::Yes
                                                        : tavro::review::payload::IncludeMaps::No);
}

}  // namespace tavro::ui::help_examples::files_figures
