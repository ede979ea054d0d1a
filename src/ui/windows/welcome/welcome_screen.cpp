// The welcome screen of a first launch, in place of the menu bar and the areas: the three
// experience cards with miniatures of their panels, the two privacy boxes (unticked until the
// user ticks them) and Get started, which hands the answers to the App.
#include "ui/windows/welcome/welcome_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/core/command.h"
#include "app/install_flow/welcome_layout.h"
#include "app/questions/questions.h"
#include "i18n/localizer.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/key_codes.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::windows::welcome {

namespace {
// Parallel to docking::ALL_EXPERIENCES: experience_card takes both by the same index, so the order
// must stay the same. Each name is also the stem of a second key, as in
// "welcome-simple.description".
constexpr std::array<std::string_view, 3> NAMES = {"welcome-simple", "welcome-advanced",
                                                   "welcome-developer"};

toolkit::Rect to_gui(const docking::Rect& r) { return {{r.min.x, r.min.y}, {r.max.x, r.max.y}}; }
docking::Rect to_dock(const toolkit::Rect& r) { return {{r.min.x, r.min.y}, {r.max.x, r.max.y}}; }

// The style keeps its colours as float vectors while the painter takes toolkit::Color, so the
// colour is packed first and then converted.
toolkit::Color style_colour(toolkit::StyleColor c) {
  return toolkit::from_imgui(toolkit::color_u32(toolkit::style_color_vec4(c)));
}

// The width a checkbox will take: the square box, as high as a frame, the inner gap, the label and
// the padding. privacy_row needs it before either box is drawn, to centre the pair. The label is
// measured in the font current at the call.
float checkbox_width(const std::string& label) {
  const toolkit::Style style = toolkit::style();
  return toolkit::calc_text_size(label.c_str()).x + toolkit::frame_height() +
         style.item_inner_spacing().x + 2 * style.frame_padding().x;
}

// Centres each line on its own, since measuring the whole text at once would give only its widest
// line. A line wider than the width starts at the left edge instead of moving out to the left of
// it.
void centred_text(toolkit::Context& ui, const std::string& text, float width, toolkit::Font* font) {
  toolkit::push_font(font);
  std::size_t start = 0;
  // With <= an empty text, or one that ends in a newline, still gives a last empty line: for "a\n"
  // start becomes 2, the size, where substr may still begin and gives "".
  while (start <= text.size()) {
    const auto end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    const float w = toolkit::calc_text_size(line.c_str()).x;
    const float x = toolkit::cursor_pos_x();
    toolkit::set_cursor_pos_x(x + std::max(0.0F, (width - w) / 2));
    toolkit::label(ui, line);
    // Back to the edge the line was measured from, so that the offset of one line is not added to
    // the next.
    toolkit::set_cursor_pos_x(x);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  toolkit::pop_font();
}
}  // namespace

void paint_miniature(toolkit::Painter& painter, docking::Experience experience,
                     toolkit::Rect picture, const MiniatureColours& colours) {
  painter.rect_filled(picture, 4, colours.picture);
  // The leaves are worked out inside the picture's own rectangle and painted where they are
  // returned, without a further offset.
  for (const auto& leaf : app::install_flow::miniature(experience, to_dock(picture))) {
    const toolkit::Rect r = to_gui(leaf.rect);
    // One point off each side lets the picture's fill show as a two-point gap between leaves that
    // touch.
    const toolkit::Rect inner{{r.min.x + 1, r.min.y + 1}, {r.max.x - 1, r.max.y - 1}};
    painter.rect_filled(inner, 2, colours.leaf);
    if (leaf.kind == docking::EditorKind::board) {
      // The largest square that fits with 3 points to spare on each side: a leaf of 60 by 40 gives
      // a side of 34. A leaf of 6 points or less keeps only its background.
      const float side = std::min(r.width(), r.height()) - 6;
      if (side <= 0) continue;
      const toolkit::Vec2 c = r.center();
      const toolkit::Rect sq{{c.x - side / 2, c.y - side / 2}, {c.x + side / 2, c.y + side / 2}};
      painter.rect_filled(sq, 1, toolkit::rgb(220, 179, 92));
      const toolkit::Color line = toolkit::premultiply(0, 0, 0, 140);
      // Five lines each way at the sixths of the side, so a side of 60 has them at 10, 20, 30, 40
      // and 50 and none on the edges.
      for (int k = 1; k <= 5; ++k) {
        const float f = side * static_cast<float>(k) / 6.0F;
        painter.line({sq.min.x + f, sq.min.y}, {sq.min.x + f, sq.max.y}, 0.5F, line);
        painter.line({sq.min.x, sq.min.y + f}, {sq.max.x, sq.min.y + f}, 0.5F, line);
      }
    } else if (leaf.kind == docking::EditorKind::chart) {
      // Fractions measured from the top, as y grows downwards: 0.35 is the highest point of the
      // line and 0.7 the lowest.
      constexpr std::array<float, 8> HEIGHTS = {0.5F, 0.45F, 0.6F, 0.35F, 0.55F, 0.7F, 0.4F, 0.65F};
      const toolkit::Rect in{{r.min.x + 3, r.min.y + 3}, {r.max.x - 3, r.max.y - 3}};
      std::array<toolkit::Vec2, 8> points{};
      // Eight points have seven gaps between them, hence the 7: the first point lies on the left
      // edge and the last on the right.
      for (std::size_t k = 0; k < points.size(); ++k)
        points[k] = {in.min.x + in.width() * static_cast<float>(k) / 7.0F,
                     in.min.y + in.height() * HEIGHTS[k]};
      painter.polyline(points, false, 1.2F, colours.selection);
    } else {
      for (const auto& s : app::install_flow::text_strokes(leaf.rect))
        painter.line({s.x, s.y}, {s.x + s.length, s.y}, 1.0F, colours.weak_text);
    }
  }
}

namespace {

// What the screen's keys asked for this frame.
struct ScreenKeys {
  bool start = false;  // Enter
  bool space = false;  // Space: the focused card or box
};

// Whether the widget drawn last has the focus and Space was pressed.
bool space_on_last(const toolkit::Context& ui, const ScreenKeys& keys) {
  // Looks at the newest recorded widget, so it has to be called after that widget is recorded and
  // before the next one is. The empty check keeps back() from being called on an empty list.
  return keys.space && !ui.widgets_now().empty() &&
         ui.focused_widget() == ui.widgets_now().back().id;
}

// A role without a font gives the current font's size, so the layout always has a height to work
// with.
float font_size(toolkit::Context& ui, toolkit::FontRole role) {
  const toolkit::Font* f = ui.font(role);
  return f != nullptr ? toolkit::font_size(f) : toolkit::current_font_size();
}

// One experience card (the i-th): a click chooses it; its frame, miniature, name and
// description.
void experience_card(toolkit::Context& ui, toolkit::Painter& painter, std::size_t i,
                     const toolkit::Rect& card, const app::install_flow::Geometry& g,
                     const ScreenKeys& keys, app::questions::Welcome& choices) {
  const auto colours = toolkit::theme_colors(ui);
  const toolkit::Color selection = colours.accent;
  const auto experience = docking::ALL_EXPERIENCES[i];
  toolkit::set_cursor_screen_pos({card.min.x, card.min.y});
  // The three buttons share the id "welcome_card"; the pushed index keeps them apart.
  toolkit::push_id(static_cast<int>(i));
  const std::string name = i18n::tr(NAMES[i]);
  // Read before the click is handled: a card clicked now is painted as chosen from the next frame
  // on, while an arrow key, handled before the cards, shows at once.
  const bool chosen = choices.experience == static_cast<std::uint8_t>(experience);
  const bool clicked = toolkit::invisible_button("welcome_card", {card.width(), card.height()});
  // Describes the invisible button just made, and must come before space_on_last, which compares
  // the focus with the last recorded widget.
  toolkit::record_last_item(ui, toolkit::Role::Button, name, true, true, chosen ? "selected" : "");
  if (clicked || space_on_last(ui, keys))
    choices.experience = static_cast<std::uint8_t>(experience);
  // Asked while the button is still the last item; an item added in between would be tested
  // instead.
  const bool hovered = toolkit::is_item_hovered();
  toolkit::pop_id();
  if (chosen) {
    // The accent at a quarter of its strength: each straight channel, alpha included, is divided
    // by 4 and rounded, so 255 becomes 64 and 100 becomes 25.
    const auto s = toolkit::to_straight(selection);
    painter.rect_filled(card, 8,
                        toolkit::premultiply(static_cast<std::uint8_t>(s[0] / 4.0F + 0.5F),
                                             static_cast<std::uint8_t>(s[1] / 4.0F + 0.5F),
                                             static_cast<std::uint8_t>(s[2] / 4.0F + 0.5F),
                                             static_cast<std::uint8_t>(s[3] / 4.0F + 0.5F)));
    painter.rect_stroke(card, 8, 2, selection);
  } else if (hovered) {
    painter.rect_filled(card, 8, style_colour(toolkit::StyleColor::FrameBgHovered));
    painter.rect_stroke(card, 8, 1, style_colour(toolkit::StyleColor::Border));
  } else {
    painter.rect_filled(card, 8, colours.window_fill);
    painter.rect_stroke(card, 8, 1, style_colour(toolkit::StyleColor::Border));
  }
  // The picture and the texts follow the card's fill, since later shapes cover earlier ones.
  const auto picture = to_gui(app::install_flow::picture_rect(to_dock(card)));
  paint_miniature(
      painter, experience, picture,
      {colours.faint, style_colour(toolkit::StyleColor::FrameBg), selection, colours.weak_text});
  painter.text({card.min.x + 12, picture.max.y + 10}, toolkit::FontRole::Body, 0, name,
               colours.text);
  // The painter places text by coordinates and moves no cursor, so the name's height is added by
  // hand: with a body font of 14 points the description starts 10 + 14 + 6 = 30 points under the
  // picture.
  const float name_h = font_size(ui, toolkit::FontRole::Body);
  const std::string description = i18n::tr(std::string(NAMES[i]) + ".description");
  // Wrapped 12 points inside both edges. The clip cuts a long translation at the card's border, so
  // it cannot run into the privacy row.
  painter.text({card.min.x + 12, picture.max.y + 10 + name_h + 6}, toolkit::FontRole::Small, 0,
               description, colours.weak_text,
               {.width = g.card_width - 24, .wrap = true, .clip = card});
}

// The tooltip of the item before, wrapped at 360 points.
void wrapped_tooltip(const char* id) {
  // Tests the last item, so the call has to follow the box directly.
  if (toolkit::is_item_hovered()) {
    toolkit::begin_tooltip();
    toolkit::push_text_wrap_pos(360.0F);
    // Taken as it stands, so a percent sign in a translation is not read as a format.
    toolkit::text_unformatted(i18n::tr(id).c_str());
    toolkit::pop_text_wrap_pos();
    toolkit::end_tooltip();
  }
}

// The privacy row, centred from `base_x` in the width: crash reports and statistics.
void privacy_row(toolkit::Context& ui, float w, float base_x, const ScreenKeys& keys,
                 app::questions::Welcome& choices) {
  const std::string crash = i18n::tr("welcome-crash-reports");
  const std::string stats = i18n::tr("welcome-statistics");
  // The 32 is the gap that same_line leaves between the boxes below; the two numbers have to
  // change together or the row is off centre.
  const float privacy_w = checkbox_width(crash) + checkbox_width(stats) + 32;
  toolkit::set_cursor_pos_x(base_x + std::max(0.0F, (w - privacy_w) / 2));
  toolkit::checkbox(ui, crash, choices.crash_reports);
  // Space flips a box, whereas on a card it only chooses.
  if (space_on_last(ui, keys)) choices.crash_reports = !choices.crash_reports;
  wrapped_tooltip("welcome-crash-reports.tooltip");
  toolkit::same_line(0, 32);
  toolkit::checkbox(ui, stats, choices.statistics);
  if (space_on_last(ui, keys)) choices.statistics = !choices.statistics;
  wrapped_tooltip("welcome-statistics.tooltip");
  // Under the boxes, in the room before the button, what the program does until one is ticked.
  const toolkit::Vec2 top = toolkit::cursor_screen_pos();
  const std::string note = i18n::tr("welcome-privacy-note");
  toolkit::push_font(ui.font(toolkit::FontRole::Small));
  const toolkit::Vec2 size = toolkit::calc_text_size(note.c_str());
  // The draw list wants screen coordinates but base_x is local to the window. The cursor's screen
  // x less its local x is the window's origin: 120 - 20 = 100, and a base_x of 20 gives 120.
  const float left = top.x - toolkit::cursor_pos().x + base_x;
  // Text put straight into the draw list takes no room in the layout; the dummy at the end of the
  // row reserves its 28 points.
  toolkit::window_draw_list().add_text({left + std::max(0.0F, (w - size.x) / 2), top.y + 2},
                                       toolkit::color_u32(toolkit::StyleColor::TextDisabled),
                                       note.c_str());
  toolkit::pop_font();
  // The note is drawn without a widget, so its accessibility label is added by hand.
  ui.access().add(toolkit::make_node(0, toolkit::Role::Label, note));
  toolkit::dummy({0, 28});
}

// Get started, centred from `base_x` in the width; true when pressed.
bool start_button(toolkit::Context& ui, float w, float base_x) {
  const std::string start = i18n::tr("welcome-start");
  // At least 160 points wide, more when the translation needs it: a text of 150 gives 182.
  const toolkit::Vec2 size{std::max(160.0F, toolkit::calc_text_size(start.c_str()).x + 32), 32};
  toolkit::set_cursor_pos_x(base_x + std::max(0.0F, (w - size.x) / 2));
  toolkit::push_style_color(toolkit::StyleColor::Button,
                            toolkit::to_imgui(toolkit::theme_colors(ui).accent));
  toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::PACKED_WHITE);
  const bool started = toolkit::plain_button(start.c_str(), size);
  // The count must match the two colours pushed above, or they leak into later widgets.
  toolkit::pop_style_color(2);
  // Recorded last, so that space_on_last in draw finds this button.
  toolkit::record_last_item(ui, toolkit::Role::Button, start, true, true);
  return started;
}

// The screen's window (its toolkit id, that of its widgets' layer).
constexpr std::string_view WINDOW = "welcome";

// Tab and Shift+Tab move the focus through the cards, the privacy boxes and Get started (Space
// then ticks a box or chooses a card).
void tab_focus(toolkit::Context& ui, bool back) {
  // The order of focus is the order in which the widgets are listed. Disabled widgets and those of
  // other layers are left out, and with none left the focus stays where it is.
  std::vector<toolkit::Id> list;
  for (const auto& w : ui.widgets())
    if (w.layer == toolkit::id(WINDOW) && w.focusable && w.enabled) list.push_back(w.id);
  if (list.empty()) return;
  const auto at = std::find(list.begin(), list.end(), ui.focused_widget());
  const auto n = list.size();
  // Where to go when the focus is on none of these widgets: Tab takes the first, Shift+Tab the
  // last.
  std::size_t next = back ? n - 1 : 0;
  if (at != list.end()) {
    const auto i = static_cast<std::size_t>(at - list.begin());
    // Wraps at both ends. Adding n before taking 1 away keeps the unsigned index from going below
    // zero: with six widgets, back from 0 is (0 + 5) % 6 = 5.
    next = back ? (i + n - 1) % n : (i + 1) % n;
  }
  ui.request_focus(list[next]);
  ui.request_repaint();
}

// The keys of the screen, taken from this frame's input: Left and Right choose the card before or
// after the chosen one, Enter starts, Tab moves the focus, Space acts on the focused card or box,
// the keymap's keys
// (Ctrl+Q among them) reach the App.
ScreenKeys screen_keys(toolkit::Context& ui, app::questions::Welcome& choices) {
  const auto& all = docking::ALL_EXPERIENCES;
  ScreenKeys keys;
  bool& start = keys.start;
  // An event for which the function returns true is taken out of the input; false leaves it for
  // whoever reads the input next. Key releases are left as well.
  ui.input().consume_if([&](const toolkit::InputEvent& e) {
    const auto* k = std::get_if<toolkit::KeyEvent>(&e);
    if (k == nullptr || !k->pressed) return false;
    // Tested before the check for modifiers below, which would turn Shift+Tab away.
    if (k->key == toolkit::keys::TAB &&
        (k->modifiers.none() || k->modifiers == toolkit::shift_only())) {
      tab_focus(ui, k->modifiers.shift);
      return true;
    }
    if (!k->modifiers.none()) return false;
    const auto at = std::find_if(all.begin(), all.end(), [&](docking::Experience x) {
      return static_cast<std::uint8_t>(x) == choices.experience;
    });
    // A stored value that matches no experience counts as the first card, so Right then chooses
    // the second.
    const auto i = at == all.end() ? std::size_t{0} : static_cast<std::size_t>(at - all.begin());
    if (k->key == toolkit::keys::LEFT) {
      // Left stops at the first card and Right at the last; unlike Tab they do not wrap.
      choices.experience = static_cast<std::uint8_t>(all[i > 0 ? i - 1 : 0]);
    } else if (k->key == toolkit::keys::RIGHT) {
      choices.experience = static_cast<std::uint8_t>(all[std::min(i + 1, all.size() - 1)]);
    } else if (k->key == toolkit::keys::ENTER || k->key == toolkit::keys::KP_ENTER) {
      // The repeats of a held key are consumed too but do not start, so an Enter still held from
      // before the screen came up does not answer it.
      start = !k->repeat;
    } else if (k->key == toolkit::keys::SPACE) {
      keys.space = !k->repeat;
    } else {
      return false;
    }
    return true;
  });
  return keys;
}

}  // namespace

// Works on a copy of the choices, which the keys, the cards and the boxes change in turn. The
// App's own state is changed only through the command pushed at the end.
void draw(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& commands) {
  const auto& shown = app.files().questions.welcome().screen;
  if (!shown) return;
  app::questions::Welcome choices = *shown;
  // Before any widget is drawn, as the cards and boxes need to know whether Space was pressed and
  // the cards which one the arrows chose.
  const ScreenKeys keys = screen_keys(ui, choices);
  const auto colours = toolkit::theme_colors(ui);
  const toolkit::Viewport vp = toolkit::main_viewport();
  toolkit::set_next_window_pos(vp.work_pos);
  toolkit::set_next_window_size(vp.work_size);
  toolkit::push_style_color(toolkit::StyleColor::WindowBg, toolkit::to_imgui(colours.panel_fill));
  toolkit::push_style_var(toolkit::StyleVar::WindowPadding, {0, 0});
  toolkit::push_style_var(toolkit::StyleVar::WindowBorderSize, 0);
  // In front of the window's background: a window made with NoBringToFrontOnFocus would be put
  // behind every other at its creation, out of sight and out of reach of the pointer.
  constexpr toolkit::WindowFlags FLAGS =
      toolkit::WindowFlags::NoDecoration | toolkit::WindowFlags::NoMove |
      toolkit::WindowFlags::NoSavedSettings | toolkit::WindowFlags::NoScrollWithMouse;
  toolkit::begin_window(std::string(WINDOW).c_str(), nullptr, FLAGS);
  // Only begin_window needed the zero padding, the border and the fill; taking them off here keeps
  // them from the tooltips, which are windows too.
  toolkit::pop_style_var(2);
  toolkit::pop_style_color();

  const app::install_flow::Metrics metrics{
      font_size(ui, toolkit::FontRole::Heading), font_size(ui, toolkit::FontRole::Body),
      font_size(ui, toolkit::FontRole::Small), toolkit::frame_height()};
  const docking::Rect area{{vp.work_pos.x, vp.work_pos.y},
                           {vp.work_pos.x + vp.work_size.x, vp.work_pos.y + vp.work_size.y}};
  const auto g = app::install_flow::geometry(area, metrics);
  const float w = g.content_width;
  toolkit::set_cursor_screen_pos({g.block.min.x, g.block.min.y});
  // Within the group new lines start at the block's left edge instead of the window's.
  toolkit::begin_group();

  // Title and intro.
  toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::to_imgui(colours.text));
  // The scale holds for all later text in the window, measured or drawn, so it is set back right
  // after the title.
  toolkit::set_window_font_scale(1.6F);
  centred_text(ui, i18n::tr("welcome-title"), w, ui.font(toolkit::FontRole::Heading));
  toolkit::set_window_font_scale(1.0F);
  toolkit::pop_style_color();
  toolkit::dummy({0, 8});
  centred_text(ui, i18n::tr("welcome-intro"), w, ui.font(toolkit::FontRole::Body));
  toolkit::dummy({0, 28});

  // The cards.
  const toolkit::Vec2 row = toolkit::cursor_screen_pos();
  const float left = row.x + (w - g.row_width) / 2;
  toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
  for (std::size_t i = 0; i < docking::ALL_EXPERIENCES.size(); ++i) {
    const float x = left + static_cast<float>(i) * (g.card_width + app::install_flow::CARD_GAP);
    const toolkit::Rect card{{x, row.y}, {x + g.card_width, row.y + g.card_height}};
    experience_card(ui, painter, i, card, g, keys, choices);
  }
  // The cards were placed by screen position, so the cursor is brought back to the row's left edge
  // and below the cards before the layout goes on.
  toolkit::set_cursor_screen_pos({row.x, row.y + g.card_height});
  toolkit::dummy({w, 20});

  const float base_x = toolkit::cursor_pos_x();
  privacy_row(ui, w, base_x, keys, choices);
  // The order matters: start_button comes first because || would skip drawing it once Enter was
  // pressed, and space_on_last comes after it to test that very button.
  const bool started = start_button(ui, w, base_x) || keys.start || space_on_last(ui, keys);
  toolkit::end_group();
  toolkit::end_window();

  // One command goes out each frame, changed or not. FinishWelcome carries the same copy, so a
  // choice made in the frame of the press is not lost.
  if (started)
    commands.push(app::questions::FinishWelcome{choices});
  else
    commands.push(app::questions::SetWelcomeChoices{choices});
}

}  // namespace tavro::ui::windows::welcome
