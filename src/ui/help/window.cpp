#include "ui/help/window.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdint>
#include <optional>
#include <string>

#include "app/core/area_state.h"
#include "app/core/states.h"
#include "help/figures.h"
#include "i18n/generation.h"
#include "i18n/localizer.h"
#include "ui/board/stones.h"
#include "ui/board/style.h"
#include "ui/frame/aux_window.h"
#include "ui/help/examples/figure.h"
#include "ui/help/render.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"

namespace tavro::help_ui {

namespace {

#ifdef __APPLE__
constexpr bool APPLE = true;
#else
constexpr bool APPLE = false;
#endif

// The renderer's surface on the window's draw list, with the toolkit's own clicks.
class WindowSurface final : public Surface {
 public:
  WindowSurface(gui::Context& ui, const help::examples::FigureContext& figures,
                help::examples::ExampleStates& states)
      : ui_(ui), painter_(gui::window_draw_list(), ui), figures_(figures), states_(states) {}
  gui::Painter& painter() override { return painter_; }
  [[nodiscard]] float measure(gui::FontRole role, float size,
                              std::string_view text) const override {
    const float px = ui_.text_pixels(role, size);
    gui::Font* font = reinterpret_cast<gui::Font*>(ui_.font_for_text(role, px, text));
    if (font == nullptr || text.empty()) return 0.0F;
    return gui::font_calc_text_size(font, px, FLT_MAX, 0.0F, text.data(), text.data() + text.size())
        .x;
  }
  Hit interact(std::string_view id, const gui::Rect& r, gui::Role role,
               std::string_view name) override {
    gui::set_cursor_screen_pos(r.min);
    const gui::Vec2 size{std::max(1.0F, r.width()), std::max(1.0F, r.height())};
    const std::string label = "##" + std::string(id);
    Hit hit;
    hit.clicked = gui::invisible_button(label.c_str(), size);
    hit.hovered = gui::is_item_hovered();
    if (hit.hovered) ui_.set_cursor(gui::Cursor::Hand);
    gui::record_last_item(ui_, role, name, true, true);
    return hit;
  }
  float figure(help::FigureId figure, gui::Vec2 at, float width) override {
    const gui::Vec2 window = gui::window_pos();
    const gui::Vec2 size = gui::window_size();
    const gui::Rect clip{window, {window.x + size.x, window.y + size.y}};
    help::examples::Region region =
        help::examples::make_region(ui_, painter_, help::examples::figure_region_id(figure), at,
                                    width, clip, gui::elapsed_seconds(), zoom());
    const float height = help::examples::draw_figure(figure, region, figures_, states_);
    // The figure's place, named by its first caption, as a picture is for a screen reader.
    if (height > 0 && visible(at.y, at.y + height)) {
      const auto captions = help::examples::figure_captions(figure);
      ui_.access().add(gui::make_node(region.id, gui::Role::Image,
                                      captions.empty() ? std::string{} : captions.front(), {},
                                      {at, {at.x + width, at.y + height}}));
    }
    return height;
  }
  [[nodiscard]] float zoom() const override { return ui_.zoom(); }
  [[nodiscard]] std::uint64_t fonts() const override { return ui_.fonts_generation(); }
  [[nodiscard]] bool visible(float top, float bottom) const override {
    const gui::Vec2 at = gui::window_pos();
    const gui::Vec2 size = gui::window_size();
    return bottom >= at.y && top <= at.y + size.y;
  }
  [[nodiscard]] float body() const override {
    return gui::FONT_SIZES[static_cast<std::size_t>(gui::FontRole::Body)];
  }

 private:
  gui::Context& ui_;
  gui::DrawListPainter painter_;
  const help::examples::FigureContext& figures_;
  help::examples::ExampleStates& states_;
};

help::IndexKey index_key(const Host& host) {
  return help::IndexKey{i18n::current_language().to_string(), i18n::chain_generation(),
                        host.keymap.preset, host.keymap.bindings, host.mac};
}

void paint_icon(gui::Context& ui, panels::Icon icon, const gui::Rect& r, gui::Color colour) {
  gui::DrawListPainter painter(gui::window_draw_list(), ui);
  panels::icons::paint(painter, r, icon, colour);
}

bool icon_button(gui::Context& ui, const char* id, panels::Icon icon, const std::string& tip,
                 bool enabled) {
  gui::begin_disabled(!enabled);
  const std::string label = std::string("  ##") + id;
  const bool clicked = gui::plain_button(label.c_str());
  const gui::Rect r{gui::item_rect_min(), gui::item_rect_max()};
  gui::record_last_item(ui, gui::Role::Button, tip, true, enabled);
  gui::end_disabled();
  if (gui::is_item_hovered()) gui::set_tooltip("%s", tip.c_str());
  const gui::ThemeColors colours = gui::theme_colors(ui);
  paint_icon(ui, icon, {{r.min.x + 4, r.min.y + 4}, {r.max.x - 4, r.max.y - 4}},
             enabled ? colours.text : colours.weak_text);
  return clicked && enabled;
}

void top_bar(gui::Context& ui, help::HelpState& s) {
  if (icon_button(ui, "help_back", panels::Icon::Back, i18n::tr("help-back"), !s.back.empty()))
    help::go_back(s);
  gui::same_line();
  if (icon_button(ui, "help_forward", panels::Icon::Forward, i18n::tr("help-forward"),
                  !s.forward.empty()))
    help::go_forward(s);
  gui::same_line();
  const std::string hint = i18n::tr("help-search-hint");
  gui::set_next_item_width(std::max(40.0F, gui::content_region_avail().x));
  gui::push_style_var(gui::StyleVar::FramePadding, gui::Vec2(22, 3));
  if (s.focus_search) {
    s.focus_search = false;
    gui::set_keyboard_focus_here();
  }
  const bool entered = gui::input_text_with_hint("##help_search", hint.c_str(), &s.query,
                                                 gui::InputTextFlags::EnterReturnsTrue);
  gui::pop_style_var();
  const gui::Rect field{gui::item_rect_min(), gui::item_rect_max()};
  const bool active = gui::is_item_active();
  gui::record_last_item(ui, gui::Role::TextField, hint, true, true, s.query);
  const float cy = (field.min.y + field.max.y) / 2;
  paint_icon(ui, panels::Icon::Search,
             {{field.min.x + 4.5F, cy - 6.5F}, {field.min.x + 17.5F, cy + 6.5F}},
             gui::theme_colors(ui).weak_text);
  const bool escape = gui::is_key_pressed(gui::key_index(gui::NamedKey::Escape), false);
  if (s.search_had_focus && escape) s.query.clear();
  s.search_had_focus = active;
  if (entered && s.results && !s.results->hits.empty())
    help::open_page(s, s.results->hits.front().page);
}

// The contents' chapter and page titles in the language shown: fetched from the messages again
// only when the messages change, not for every row of every frame.
struct ContentsTitles {
  std::optional<std::uint64_t> generation;  // of the messages they were fetched from
  std::array<std::string, help::CHAPTER_COUNT> chapters;
  std::array<std::string, help::PAGE_COUNT> pages;
};

const ContentsTitles& contents_titles(gui::Context& ui) {
  ContentsTitles& t = ui.memory().get_or_insert<ContentsTitles>(gui::id("help contents titles"));
  const std::uint64_t now = i18n::chain_generation();
  if (t.generation == now) return t;
  t.generation = now;
  for (const help::ContentsRow& row : help::CONTENTS) {
    t.chapters[static_cast<std::size_t>(row.chapter)] =
        help::chapter_title(row.chapter) + "###help_chapter";
    for (help::PageId p = row.first; p <= row.last; ++p) t.pages[p] = help::page_title(p);
  }
  return t;
}

void contents_column(gui::Context& ui, help::HelpState& s, std::optional<help::PageId>& pending) {
  const Colors colors = colors_of(ui);
  const gui::ThemeChrome chrome = gui::theme_chrome(ui);
  const ContentsTitles& titles = contents_titles(ui);
  for (const help::ContentsRow& row : help::CONTENTS) {
    const bool here = s.page >= row.first && s.page <= row.last;
    gui::push_id(static_cast<int>(row.chapter));
    gui::set_next_item_open(true, gui::Cond::Once);
    if (here && s.scroll_to_top) gui::set_next_item_open(true, gui::Cond::Always);
    if (gui::Font* strong = ui.font(gui::FontRole::Strong)) gui::push_font(strong);
    const std::string& title = titles.chapters[static_cast<std::size_t>(row.chapter)];
    const bool open = gui::collapsing_header(title.c_str());
    if (ui.font(gui::FontRole::Strong) != nullptr) gui::pop_font();
    if (open) {
      for (help::PageId p = row.first; p <= row.last; ++p) {
        const std::string& name = titles.pages[p];
        const float w = std::max(1.0F, gui::content_region_avail().x);
        const gui::Vec2 text =
            ui.measure_text(gui::FontRole::Body, name, 0, std::max(1.0F, w - 14));
        const gui::Vec2 at = gui::cursor_screen_pos();
        const gui::Rect r{at, {at.x + w, at.y + text.y + 6}};
        gui::push_id(p);
        const bool clicked = gui::invisible_button("##line", {w, text.y + 6});
        const bool hovered = gui::is_item_hovered();
        gui::AccessNode node = gui::make_node(gui::last_item_id(), gui::Role::Button, name, {}, r);
        node.checked = p == s.page;
        ui.access().add(std::move(node));
        gui::pop_id();
        gui::DrawListPainter painter(gui::window_draw_list(), ui);
        if (p == s.page) {
          painter.rect_filled(r, 4, gui::scaled(chrome.accent, 0.45F));
        } else if (hovered) {
          painter.rect_filled(r, 4, colors.idle_fill);
        }
        gui::TextLayout layout;
        layout.width = w - 14;
        layout.wrap = true;
        painter.text({at.x + 8, at.y + 3}, gui::FontRole::Body, 0, name,
                     p == s.page ? colors.strong : colors.text, layout);
        if (p == s.page && s.scroll_to_top) gui::set_scroll_here_y(0.5F);
        if (clicked) pending = p;
      }
    }
    gui::pop_id();
  }
}

void results_column(gui::Context& ui, help::HelpState& s) {
  const Colors colors = colors_of(ui);
  const auto& hits = s.results->hits;
  {
    const std::string count = i18n::tr("help-search-count", {{"count", hits.size()}});
    const gui::Vec2 at = gui::cursor_screen_pos();
    gui::DrawListPainter(gui::window_draw_list(), ui)
        .text(at, gui::FontRole::Small, 0, count, colors.weak);
    const gui::Vec2 size = ui.measure_text(gui::FontRole::Small, count);
    gui::dummy({std::max(1.0F, size.x), std::max(1.0F, size.y)});
    ui.access().add(
        gui::make_node(0, gui::Role::Label, count, {}, {at, {at.x + size.x, at.y + size.y}}));
  }
  gui::dummy({0, 4});
  std::optional<help::PageId> clicked;
  for (const help::SearchHit& hit : hits) {
    const float w = std::max(1.0F, gui::content_region_avail().x);
    const std::string title = help::page_title(hit.page);
    const std::string chapter = help::chapter_title(help::chapter_of_page(hit.page));
    const gui::Vec2 th = ui.measure_text(gui::FontRole::Strong, title, 0, w - 12);
    const gui::Vec2 ch = ui.measure_text(gui::FontRole::Small, chapter, 0, w - 12);
    const gui::Vec2 sh = hit.snippet.empty()
                             ? gui::Vec2{0, 0}
                             : ui.measure_text(gui::FontRole::Small, hit.snippet, 0, w - 12);
    const float h = 4 + th.y + ch.y + sh.y + 4;
    const gui::Vec2 at = gui::cursor_screen_pos();
    const gui::Rect r{at, {at.x + w, at.y + h}};
    gui::push_id(hit.page);
    if (gui::invisible_button("##hit", {w, h})) clicked = hit.page;
    gui::record_last_item(ui, gui::Role::Button, title, true, true);
    gui::pop_id();
    gui::DrawListPainter painter(gui::window_draw_list(), ui);
    if (hit.page == s.page) painter.rect_filled(r, 4, gui::scaled(colors.idle_fill, 0.5F));
    gui::TextLayout layout;
    layout.width = w - 12;
    layout.wrap = true;
    float y = at.y + 4;
    painter.text({at.x + 6, y}, gui::FontRole::Strong, 0, title, colors.strong, layout);
    y += th.y;
    painter.text({at.x + 6, y}, gui::FontRole::Small, 0, chapter, colors.weak, layout);
    y += ch.y;
    if (!hit.snippet.empty())
      painter.text({at.x + 6, y}, gui::FontRole::Small, 0, hit.snippet, colors.text, layout);
    gui::dummy({0, 2});
  }
  if (clicked) help::open_page(s, *clicked);
}

}  // namespace

help::PageId page_of_request(std::string_view request) {
  const std::string_view message = request.substr(0, request.find('#'));
  return help::page_of_title_message(message).value_or(0);
}

void take_requests(HelpWindowState& state, const std::optional<std::string>& request,
                   std::uint64_t frame) {
  const bool opening = !state.drawn_frame || frame > *state.drawn_frame + 1;
  if (opening) help::apply(state.help, help::Request{help::Request::Kind::Toggle, 0, false});
  state.drawn_frame = frame;
  if (request && *request != state.seen_request) {
    state.seen_request = *request;
    help::apply(state.help,
                help::Request{help::Request::Kind::ShowPage, page_of_request(*request), !opening});
  }
}

const help::HelpPage& built_page(HelpWindowState& state, help::PageId page,
                                 const help::PageContext& context) {
  const std::uint64_t language = i18n::chain_generation();
  BuiltPage* b = state.built ? &*state.built : nullptr;
  if (b == nullptr || b->page != page || b->language != language || b->mac != context.mac ||
      !std::ranges::equal(b->bindings, context.bindings)) {
    state.built = BuiltPage{page,
                            language,
                            {context.bindings.begin(), context.bindings.end()},
                            context.mac,
                            help::page_content(page, context)};
  }
  return state.built->content;
}

std::vector<keymap::Action> window_contents(gui::Context& ui, HelpWindowState& state,
                                            const Host& host) {
  help::HelpState& s = state.help;
  const help::PageContext ctx{host.keymap.bindings, host.mac};
  top_bar(ui, s);
  gui::dummy({0, 2});
  help::refresh_search(s, index_key(host), ctx);

  std::optional<help::PageId> pending;
  // The contents or the results, in a column the user can widen or narrow.
  const gui::Vec2 avail = gui::content_region_avail();
  state.column = std::clamp(state.column, COLUMN_MIN, std::max(COLUMN_MIN, avail.x - 120));
  // In a narrow window the contents give the page at least half of it.
  const float shown = std::min(state.column, std::max(120.0F, avail.x * 0.45F));
  gui::begin_child("help_contents", {shown, 0}, false);
  if (!help::search::trimmed(s.query).empty() && s.results) {
    results_column(ui, s);
  } else {
    contents_column(ui, s, pending);
  }
  gui::end_child();
  gui::same_line(0, 0);
  // The splitter between the two columns.
  gui::invisible_button("##help_split", {6, std::max(1.0F, avail.y)});
  if (gui::is_item_active()) state.column += gui::io().mouse_delta().x;
  if (gui::is_item_hovered() || gui::is_item_active()) ui.set_cursor(gui::Cursor::ResizeHorizontal);
  gui::same_line(0, 0);

  const help::HelpPage& built = built_page(state, s.page, ctx);
  PageOutcome outcome;
  const std::string page_id = fmt::format("help_page{}", s.page);
  gui::begin_child(page_id.c_str(), {0, 0}, false);
  if (s.scroll_to_top) {
    s.scroll_to_top = false;
    gui::set_scroll_y(0);
  }
  const float available = gui::content_region_avail().x;
  const float column = std::min(available, PAGE_MAX * ui.zoom());
  const float indent = std::max(std::clamp((available - column) / 2, 0.0F, 40.0F), 12.0F);
  const gui::Vec2 origin = gui::cursor_screen_pos();
  static const settings::Settings DEFAULTS;
  const settings::Settings& settings = host.settings != nullptr ? *host.settings : DEFAULTS;
  const board::BoardStyle theme = board::theme_from_settings(settings.display, settings.analysis);
  const review::MoveClasses classes =
      review::MoveClasses::from_thresholds(settings.analysis.thresholds);
  const help::examples::FigureContext figures{theme,    classes,  host.keymap,
                                              settings, host.mac, &stone_paint::textures_for(ui)};
  WindowSurface surface(ui, figures, state.figures);
  const RenderContext rc{host.keymap.bindings, s.highlight_terms, host.mac, &state.layouts};
  const float height = page(surface, {origin.x + indent, origin.y}, std::max(1.0F, column - indent),
                            s.page, built, rc, colors_of(ui), outcome);
  gui::set_cursor_screen_pos(origin);
  gui::dummy({std::max(1.0F, column), height});
  gui::end_child();

  if (!pending) pending = outcome.pending_page;
  if (pending) help::navigate(s, *pending);
  return outcome.commands;
}

app::WindowResult draw(const windows::WindowCall& call, HelpWindowState& state) {
  take_requests(state, call.app.states().area_frame.help_page, call.ui.frame_number());
  app::WindowResult result;
  bool open = true;
  const Host host{call.app.keymap(), APPLE, &call.app.settings()};
  std::vector<keymap::Action> pressed;
  shell::aux_window::show(
      call.ui, WINDOW_KEY, i18n::tr("help-window-title"), state.size, open,
      shell::Placement::Kind::Centred,
      [&](gui::Context& w) { pressed = window_contents(w, state, host); },
      call.spec.claims_keyboard);
  for (keymap::Action a : pressed) call.commands.push(app::command::Perform{a});
  result.closed = !open;
  if (!open) state.help.search_had_focus = false;
  return result;
}

}  // namespace tavro::help_ui
