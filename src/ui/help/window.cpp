/*
 * Draws the manual's window one frame at a time: a search bar on top, the contents or the search
 * hits on the left, a splitter, and the open page on the right. draw takes in a requested page,
 * lets window_contents lay everything out, and afterwards passes on the commands pressed in the
 * page. HelpWindowState carries what lasts between frames: the navigation state, the built page,
 * its layouts and the figures' states. The order within a frame matters: the query is edited
 * before the search is refreshed, and the contents read scroll_to_top before the page column
 * clears it. WindowSurface joins the toolkit to the page renderer.
 */
#include "ui/help/window.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdint>
#include <optional>
#include <string>

#include "app/layout/area_state.h"
#include "base/text.h"
#include "help/figures.h"
#include "i18n/generation.h"
#include "i18n/localizer.h"
#include "ui/board/stones.h"
#include "ui/board/style.h"
#include "ui/frame/aux_window.h"
#include "ui/help/render.h"
#include "ui/help_examples/figure.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::help {

namespace {

#ifdef __APPLE__
// Reaches the help code as Host::mac, which is part of both the search index key and the test for
// rebuilding a page.
constexpr bool APPLE = true;
#else
constexpr bool APPLE = false;
#endif

// The renderer's surface on the window's draw list, with the toolkit's own clicks.
class WindowSurface final : public Surface {
 public:
  // The draw list is the one of the window current at construction, so this has to be made after
  // the page's child window has begun. The figures and states are held by reference and must
  // outlive the surface.
  WindowSurface(toolkit::Context& ui, const help_examples::FigureContext& figures,
                help_examples::ExampleStates& states)
      : ui_(ui), painter_(toolkit::window_draw_list(), ui), figures_(figures), states_(states) {}
  toolkit::Painter& painter() override { return painter_; }
  [[nodiscard]] float measure(toolkit::FontRole role, float size,
                              std::string_view text) const override {
    // The role and size in points become pixels first, because the face is then chosen for that
    // pixel size and for the text's own characters.
    const float px = ui_.text_pixels(role, size);
    ImFont* face = ui_.font_for_text(role, px, text);
    if (face == nullptr || text.empty()) return 0.0F;
    // At the pixels the painter draws the face at (a face a little smaller than asked is drawn at
    // its own size): a word measured larger than it is drawn leaves a gap after it.
    return toolkit::font_calc_text_size(reinterpret_cast<toolkit::Font*>(face),
                                        toolkit::Context::drawn_pixels(face, px), FLT_MAX, 0.0F,
                                        text.data(), text.data() + text.size())
        .x;
  }
  Hit interact(std::string_view id, const toolkit::Rect& r, toolkit::Role role,
               std::string_view name) override {
    // Moves the layout cursor to wherever the area lies on the page; window_contents puts it back
    // once the page is drawn.
    toolkit::set_cursor_screen_pos(r.min);
    // An invisible button may not have a zero side, so an empty rectangle still gets one pixel
    // each way.
    const toolkit::Vec2 size{std::max(1.0F, r.width()), std::max(1.0F, r.height())};
    const std::string label = "##" + std::string(id);
    Hit hit;
    hit.clicked = toolkit::invisible_button(label.c_str(), size);
    hit.hovered = toolkit::is_item_hovered();
    if (hit.hovered) ui_.set_cursor(toolkit::Cursor::Hand);
    // Has to follow the button directly, since it describes the last item submitted.
    toolkit::record_last_item(ui_, role, name, true, true);
    return hit;
  }
  float figure(tavro::help::FigureId figure, toolkit::Vec2 at, float width) override {
    const toolkit::Vec2 window = toolkit::window_pos();
    const toolkit::Vec2 size = toolkit::window_size();
    // Figures are clipped to the whole child window, so one that is half scrolled out does not
    // paint over the top bar.
    const toolkit::Rect clip{window, {window.x + size.x, window.y + size.y}};
    help_examples::Region region =
        help_examples::make_region(ui_, painter_, help_examples::figure_region_id(figure), at,
                                   width, clip, toolkit::elapsed_seconds(), zoom());
    // Drawn even when scrolled out of sight, because the height it returns places every block
    // below it.
    const float height = help_examples::draw_figure(figure, region, figures_, states_);
    // The figure's place, named by its first caption, as a picture is for a screen reader.
    if (height > 0 && visible(at.y, at.y + height)) {
      const auto captions = tavro::help::examples::figure_captions(figure);
      ui_.access().add(toolkit::make_node(region.id, toolkit::Role::Image,
                                          captions.empty() ? std::string{} : captions.front(), {},
                                          {at, {at.x + width, at.y + height}}));
    }
    return height;
  }
  [[nodiscard]] float zoom() const override { return ui_.zoom(); }
  [[nodiscard]] std::uint64_t fonts() const override { return ui_.fonts_generation(); }
  [[nodiscard]] bool visible(float top, float bottom) const override {
    const toolkit::Vec2 at = toolkit::window_pos();
    const toolkit::Vec2 size = toolkit::window_size();
    // Touching an edge counts as visible. With the window at 100 and 400 high, a block from 90 to
    // 100 passes, while one from 501 to 520 does not.
    return bottom >= at.y && top <= at.y + size.y;
  }
  [[nodiscard]] float body() const override {
    return toolkit::FONT_SIZES[static_cast<std::size_t>(toolkit::FontRole::Body)];
  }

 private:
  toolkit::Context& ui_;
  toolkit::DrawListPainter painter_;
  const help_examples::FigureContext& figures_;
  help_examples::ExampleStates& states_;
};

// Gathers what the search index depends on: the language, the generation of its messages, the key
// preset and bindings, and the platform. refresh_search receives it on every frame.
tavro::help::IndexKey index_key(const Host& host) {
  return tavro::help::IndexKey{i18n::current_language().to_string(), i18n::chain_generation(),
                               host.keymap.preset, host.keymap.bindings, host.mac};
}

void paint_icon(toolkit::Context& ui, widgets::Icon icon, const toolkit::Rect& r,
                toolkit::Color colour) {
  toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
  widgets::icons::paint(painter, r, icon, colour);
}

bool icon_button(toolkit::Context& ui, const char* id, widgets::Icon icon, const std::string& tip,
                 bool enabled) {
  toolkit::begin_disabled(!enabled);
  // The two spaces give the button its width and the part after ## is only its id; the icon is
  // painted over the blank label afterwards.
  const std::string label = std::string("  ##") + id;
  const bool clicked = toolkit::plain_button(label.c_str());
  // Read before anything else is submitted, as the rectangle belongs to the last item.
  const toolkit::Rect r{toolkit::item_rect_min(), toolkit::item_rect_max()};
  toolkit::record_last_item(ui, toolkit::Role::Button, tip, true, enabled);
  toolkit::end_disabled();
  // The tip goes through "%s" so that a percent sign in a translated text is not taken as a
  // format.
  if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", tip.c_str());
  const toolkit::ThemeColors colours = toolkit::theme_colors(ui);
  paint_icon(ui, icon, {{r.min.x + 4, r.min.y + 4}, {r.max.x - 4, r.max.y - 4}},
             enabled ? colours.text : colours.weak_text);
  return clicked && enabled;
}

void top_bar(toolkit::Context& ui, tavro::help::HelpState& s) {
  if (icon_button(ui, "help_back", widgets::Icon::Back, i18n::tr("help-back"), !s.back.empty()))
    tavro::help::go_back(s);
  toolkit::same_line();
  // Tested after a possible go_back above, so the forward button already reflects that step in the
  // same frame.
  if (icon_button(ui, "help_forward", widgets::Icon::Forward, i18n::tr("help-forward"),
                  !s.forward.empty()))
    tavro::help::go_forward(s);
  toolkit::same_line();
  const std::string hint = i18n::tr("help-search-hint");
  toolkit::set_next_item_width(std::max(40.0F, toolkit::content_region_avail().x));
  // The 22 pixels on the left keep the typed text clear of the magnifier, which is painted from
  // 4.5 to 17.5 inside the field.
  toolkit::push_style_var(toolkit::StyleVar::FramePadding, toolkit::Vec2(22, 3));
  // The focus call applies to the next widget, so it must stand directly before the input.
  // Clearing the flag makes it happen once instead of pulling the focus back on every frame.
  if (s.focus_search) {
    s.focus_search = false;
    toolkit::set_keyboard_focus_here();
  }
  // Noted before the input runs, because the field handles Escape itself and may change the query.
  const bool searching = !s.query.empty();
  const bool entered = toolkit::input_text_with_hint("##help_search", hint.c_str(), &s.query,
                                                     toolkit::InputTextFlags::EnterReturnsTrue);
  toolkit::pop_style_var();
  const toolkit::Rect field{toolkit::item_rect_min(), toolkit::item_rect_max()};
  const bool active = toolkit::is_item_active();
  toolkit::record_last_item(ui, toolkit::Role::TextField, hint, true, true, s.query);
  const float cy = (field.min.y + field.max.y) / 2;
  paint_icon(ui, widgets::Icon::Search,
             {{field.min.x + 4.5F, cy - 6.5F}, {field.min.x + 17.5F, cy + 6.5F}},
             toolkit::theme_colors(ui).weak_text);
  const bool escape = toolkit::is_key_pressed(toolkit::key_index(toolkit::NamedKey::Escape), false);
  // Uses the focus of the frame before: the input drops its focus on Escape, so by now `active`
  // can already be false on the very frame the key is pressed.
  if (s.search_had_focus && escape) {
    // Escape empties a search being typed and keeps the window; in an empty box it closes it.
    if (searching) ui.input().consume_key(toolkit::keys::ESCAPE, {});
    s.query.clear();
  }
  // Stored only after the Escape test, which needs the older value.
  s.search_had_focus = active;
  // Enter opens the first hit. The results are those of the last refresh, since window_contents
  // refreshes the search after this bar.
  if (entered && s.results && !s.results->hits.empty())
    tavro::help::open_page(s, s.results->hits.front().page);
}

// The contents' chapter and page titles in the language shown: fetched from the messages again
// only when the messages change, not for every row of every frame.
struct ContentsTitles {
  // Empty until the first fetch, so it cannot equal a real generation and the first frame fills
  // the titles.
  std::optional<std::uint64_t> generation;  // of the messages they were fetched from
  std::array<std::string, tavro::help::CHAPTER_COUNT> chapters;
  std::array<std::string, tavro::help::PAGE_COUNT> pages;
};

const ContentsTitles& contents_titles(toolkit::Context& ui) {
  // Kept in the toolkit's memory under a fixed id, so the same titles come back on the next frame.
  ContentsTitles& t =
      ui.memory().get_or_insert<ContentsTitles>(toolkit::id("help contents titles"));
  const std::uint64_t now = i18n::chain_generation();
  if (t.generation == now) return t;
  t.generation = now;
  for (const tavro::help::ContentsRow& row : tavro::help::CONTENTS) {
    // The toolkit takes the id from ### onwards, so a chapter keeps its open or closed state when
    // its title changes with the language. The rows share this suffix and are told apart by the id
    // pushed in contents_column.
    t.chapters[static_cast<std::size_t>(row.chapter)] =
        tavro::help::chapter_title(row.chapter) + "###help_chapter";
    for (tavro::help::PageId p = row.first; p <= row.last; ++p)
      t.pages[p] = tavro::help::page_title(p);
  }
  return t;
}

// Draws the chapters as collapsible headers with a clickable row per page. A click is only put
// into `pending`; window_contents navigates once the page has been drawn.
void contents_column(toolkit::Context& ui, tavro::help::HelpState& s,
                     std::optional<tavro::help::PageId>& pending) {
  const Colors colors = colors_of(ui);
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(ui);
  const ContentsTitles& titles = contents_titles(ui);
  for (const tavro::help::ContentsRow& row : tavro::help::CONTENTS) {
    const bool here = s.page >= row.first && s.page <= row.last;
    toolkit::push_id(static_cast<int>(row.chapter));
    // Every chapter starts open and then stays as the reader leaves it. When the page is to be
    // shown from its top, its chapter is forced open, as a row in a closed chapter is not drawn
    // and could not be scrolled to.
    toolkit::set_next_item_open(true, toolkit::Cond::Once);
    if (here && s.scroll_to_top) toolkit::set_next_item_open(true, toolkit::Cond::Always);
    if (toolkit::Font* strong = ui.font(toolkit::FontRole::Strong)) toolkit::push_font(strong);
    const std::string& title = titles.chapters[static_cast<std::size_t>(row.chapter)];
    const bool open = toolkit::collapsing_header(title.c_str());
    // Must repeat the condition of the push above, or the font stack would get out of balance.
    if (ui.font(toolkit::FontRole::Strong) != nullptr) toolkit::pop_font();
    if (open) {
      for (tavro::help::PageId p = row.first; p <= row.last; ++p) {
        const std::string& name = titles.pages[p];
        const float w = std::max(1.0F, toolkit::content_region_avail().x);
        // A long title wraps, so the row's height comes from the measured text. In a row 200 wide
        // it wraps at 186 and is painted from 8 to 194; the 6 added to the height leave 3 above
        // and 3 below.
        const toolkit::Vec2 text =
            ui.measure_text(toolkit::FontRole::Body, name, 0, std::max(1.0F, w - 14));
        const toolkit::Vec2 at = toolkit::cursor_screen_pos();
        const toolkit::Rect r{at, {at.x + w, at.y + text.y + 6}};
        toolkit::push_id(p);
        const bool clicked = toolkit::invisible_button("##line", {w, text.y + 6});
        const bool hovered = toolkit::is_item_hovered();
        toolkit::AccessNode node =
            toolkit::make_node(toolkit::last_item_id(), toolkit::Role::Button, name, {}, r);
        // Marks the open page for a screen reader, as the accent fill does for the eye.
        node.checked = p == s.page;
        ui.access().add(std::move(node));
        toolkit::pop_id();
        toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
        // The open page's fill takes precedence over the hover fill.
        if (p == s.page) {
          painter.rect_filled(r, 4, toolkit::scaled(chrome.accent, 0.45F));
        } else if (hovered) {
          painter.rect_filled(r, 4, colors.idle_fill);
        }
        toolkit::TextLayout layout;
        layout.width = w - 14;
        layout.wrap = true;
        painter.text({at.x + 8, at.y + 3}, toolkit::FontRole::Body, 0, name,
                     p == s.page ? colors.strong : colors.text, layout);
        if (p == s.page && s.scroll_to_top) toolkit::set_scroll_here_y(0.5F);
        if (clicked) pending = p;
      }
    }
    toolkit::pop_id();
  }
}

// Draws the number of hits and a clickable card for each. It reads s.results without a test, so
// the caller has to make sure there are results.
void results_column(toolkit::Context& ui, tavro::help::HelpState& s) {
  const Colors colors = colors_of(ui);
  const auto& hits = s.results->hits;
  {
    const std::string count = i18n::tr("help-search-count", {{"count", hits.size()}});
    const toolkit::Vec2 at = toolkit::cursor_screen_pos();
    toolkit::DrawListPainter(toolkit::window_draw_list(), ui)
        .text(at, toolkit::FontRole::Small, 0, count, colors.weak);
    const toolkit::Vec2 size = ui.measure_text(toolkit::FontRole::Small, count);
    // Painting does not move the layout cursor; this reserves the space of the count so that the
    // first card starts below it.
    toolkit::dummy({std::max(1.0F, size.x), std::max(1.0F, size.y)});
    ui.access().add(toolkit::make_node(0, toolkit::Role::Label, count, {},
                                       {at, {at.x + size.x, at.y + size.y}}));
  }
  toolkit::dummy({0, 4});
  // The click is remembered and acted on after the loop, so the state does not change while its
  // hits are being walked.
  std::optional<tavro::help::PageId> clicked;
  for (const tavro::help::SearchHit& hit : hits) {
    const float w = std::max(1.0F, toolkit::content_region_avail().x);
    const std::string title = tavro::help::page_title(hit.page);
    const std::string chapter = tavro::help::chapter_title(tavro::help::chapter_of_page(hit.page));
    const toolkit::Vec2 th = ui.measure_text(toolkit::FontRole::Strong, title, 0, w - 12);
    const toolkit::Vec2 ch = ui.measure_text(toolkit::FontRole::Small, chapter, 0, w - 12);
    const toolkit::Vec2 sh =
        hit.snippet.empty() ? toolkit::Vec2{0, 0}
                            : ui.measure_text(toolkit::FontRole::Small, hit.snippet, 0, w - 12);
    // The title, chapter and snippet stacked, with 4 above and below: heights of 20, 14 and 28
    // give 70. Without a snippet its share is 0 and the card is 42.
    const float h = 4 + th.y + ch.y + sh.y + 4;
    const toolkit::Vec2 at = toolkit::cursor_screen_pos();
    const toolkit::Rect r{at, {at.x + w, at.y + h}};
    toolkit::push_id(hit.page);
    if (toolkit::invisible_button("##hit", {w, h})) clicked = hit.page;
    toolkit::record_last_item(ui, toolkit::Role::Button, title, true, true);
    toolkit::pop_id();
    toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
    if (hit.page == s.page) painter.rect_filled(r, 4, toolkit::scaled(colors.idle_fill, 0.5F));
    toolkit::TextLayout layout;
    layout.width = w - 12;
    layout.wrap = true;
    float y = at.y + 4;
    painter.text({at.x + 6, y}, toolkit::FontRole::Strong, 0, title, colors.strong, layout);
    y += th.y;
    painter.text({at.x + 6, y}, toolkit::FontRole::Small, 0, chapter, colors.weak, layout);
    y += ch.y;
    if (!hit.snippet.empty())
      painter.text({at.x + 6, y}, toolkit::FontRole::Small, 0, hit.snippet, colors.text, layout);
    toolkit::dummy({0, 2});
  }
  if (clicked) tavro::help::open_page(s, *clicked);
}

}  // namespace

// Cuts a request at its first '#' and looks the rest up as a title message, so "some-title#part"
// is looked up as "some-title". Without a '#' the whole text is used, and an unknown message gives
// page 0.
tavro::help::PageId page_of_request(std::string_view request) {
  const std::string_view message = request.substr(0, request.find('#'));
  return tavro::help::page_of_title_message(message).value_or(0);
}

void take_requests(HelpWindowState& state, const std::optional<std::string>& request,
                   std::uint64_t frame) {
  // The window counts as opening when it was not drawn on the frame before. After frame 41, frame
  // 42 continues the same showing, but 43 is an opening.
  const bool opening = !state.drawn_frame || frame > *state.drawn_frame + 1;
  if (opening)
    tavro::help::apply(state.help,
                       tavro::help::Request{tavro::help::Request::Kind::Toggle, 0, false});
  state.drawn_frame = frame;
  // A request can stay set for many frames. Comparing it with the last one taken applies it once,
  // so the reader is not sent back to it after moving on.
  if (request && *request != state.seen_request) {
    state.seen_request = *request;
    tavro::help::apply(state.help, tavro::help::Request{tavro::help::Request::Kind::ShowPage,
                                                        page_of_request(*request), !opening});
  }
}

// Returns the page's content, rebuilding it only when the page, the messages, the platform or a
// key binding differs. The bindings are copied and compared by value, so a change made in place is
// noticed too. The reference holds until the next rebuild.
const tavro::help::HelpPage& built_page(HelpWindowState& state, tavro::help::PageId page,
                                        const tavro::help::PageContext& context) {
  const std::uint64_t language = i18n::chain_generation();
  BuiltPage* b = state.built ? &*state.built : nullptr;
  if (b == nullptr || b->page != page || b->language != language || b->mac != context.mac ||
      !std::ranges::equal(b->bindings, context.bindings)) {
    state.built = BuiltPage{page,
                            language,
                            {context.bindings.begin(), context.bindings.end()},
                            context.mac,
                            tavro::help::page_content(page, context)};
  }
  return state.built->content;
}

// Lays out the window's inside and returns the commands pressed in the page. A hit clicked in the
// results opens its page before the page column is built, so it shows in this same frame; a
// contents row or a link takes effect on the next.
std::vector<keymap::Action> window_contents(toolkit::Context& ui, HelpWindowState& state,
                                            const Host& host) {
  tavro::help::HelpState& s = state.help;
  const tavro::help::PageContext ctx{host.keymap.bindings, host.mac};
  top_bar(ui, s);
  toolkit::dummy({0, 2});
  tavro::help::refresh_search(s, index_key(host), ctx);

  std::optional<tavro::help::PageId> pending;
  // The contents or the results, in a column the user can widen or narrow.
  const toolkit::Vec2 avail = toolkit::content_region_avail();
  // The inner max keeps the upper bound from falling below the lower one in a very narrow window,
  // which std::clamp does not allow. The wish in state.column is kept apart from the width shown:
  // with 500 available, a column of 300 is shown at 225, and returns to 300 once the window is
  // wide enough.
  state.column = std::clamp(state.column, COLUMN_MIN, std::max(COLUMN_MIN, avail.x - 120));
  // In a narrow window the contents give the page at least half of it.
  const float shown = std::min(state.column, std::max(120.0F, avail.x * 0.45F));
  toolkit::begin_child("help_contents", {shown, 0}, false);
  // A query of nothing but spaces counts as empty and leaves the contents in place.
  if (!tavro::base::text::trim_unicode(s.query).empty() && s.results) {
    results_column(ui, s);
  } else {
    contents_column(ui, s, pending);
  }
  toolkit::end_child();
  toolkit::same_line(0, 0);
  // The splitter between the two columns.
  toolkit::invisible_button("##help_split", {6, std::max(1.0F, avail.y)});
  // The column has already been drawn, so a drag shows on the next frame, where the clamp above
  // also bounds it.
  if (toolkit::is_item_active()) state.column += toolkit::io().mouse_delta().x;
  if (toolkit::is_item_hovered() || toolkit::is_item_active())
    ui.set_cursor(toolkit::Cursor::ResizeHorizontal);
  toolkit::same_line(0, 0);

  const tavro::help::HelpPage& built = built_page(state, s.page, ctx);
  PageOutcome outcome;
  // With the page number in its id each page has its own child window, and so its own scroll
  // position to return to when scroll_to_top is not set.
  const std::string page_id = fmt::format("help_page{}", s.page);
  toolkit::begin_child(page_id.c_str(), {0, 0}, false);
  if (s.scroll_to_top) {
    // Cleared only here, after contents_column has used it to open the chapter and scroll to the
    // row.
    s.scroll_to_top = false;
    toolkit::set_scroll_y(0);
  }
  const float available = toolkit::content_region_avail().x;
  const float column = std::min(available, PAGE_MAX * ui.zoom());
  // The indent centres the page but stays between 12 and 40. If the page's limit came to 700, a
  // space of 1000 would give a column of 700, an indent of 40 and a text width of 660; a space of
  // 500 would give 12 and 488.
  const float indent = std::max(std::clamp((available - column) / 2, 0.0F, 40.0F), 12.0F);
  const toolkit::Vec2 origin = toolkit::cursor_screen_pos();
  // Stands in when the host brings no settings, so the figures still have a style and thresholds.
  static const settings::Settings DEFAULTS;
  const settings::Settings& settings = host.settings != nullptr ? *host.settings : DEFAULTS;
  const board::BoardStyle theme = board::theme_from_settings(settings.display, settings.analysis);
  const review::MoveClasses classes =
      review::MoveClasses::from_thresholds(settings.analysis.thresholds);
  const help_examples::FigureContext figures{theme,    classes,  host.keymap,
                                             settings, host.mac, &board::textures_for(ui)};
  WindowSurface surface(ui, figures, state.figures);
  const RenderContext rc{host.keymap.bindings, s.highlight_terms, host.mac, &state.layouts};
  const float height = page(surface, {origin.x + indent, origin.y}, std::max(1.0F, column - indent),
                            s.page, built, rc, colors_of(ui), outcome);
  // The links and buttons in the page moved the cursor. Going back to the origin and reserving the
  // full height gives the child window its scroll range.
  toolkit::set_cursor_screen_pos(origin);
  toolkit::dummy({std::max(1.0F, column), height});
  toolkit::end_child();

  // A click in the contents wins over a link in the page. Navigation waits until both columns are
  // drawn, so the marked row and the page shown agree.
  if (!pending) pending = outcome.pending_page;
  if (pending) tavro::help::navigate(s, *pending);
  return outcome.commands;
}

// Draws one frame of the window. Requests are taken in first, so a window opened for a certain
// page shows it from its first frame.
app::core::WindowResult draw(const window_kit::WindowCall& call, HelpWindowState& state) {
  take_requests(state, call.app.layout().states().area_frame.help_page, call.ui.frame_number());
  app::core::WindowResult result;
  bool open = true;
  const Host host{call.app.keymap(), APPLE, &call.app.settings()};
  std::vector<keymap::Action> pressed;
  frame::aux_window::show(
      call.ui, WINDOW_KEY, i18n::tr("help-window-title"), state.size, open,
      frame::Placement::Kind::Centred,
      [&](toolkit::Context& w) { pressed = window_contents(w, state, host); },
      call.spec.claims_keyboard);
  // The commands are pushed after the window has been drawn, in the order they were pressed.
  for (keymap::Action a : pressed) call.commands.push(app::core::command::Perform{a});
  result.closed = !open;
  // Without this, an Escape on the first frame after reopening would still be treated as typed in
  // the search box.
  if (!open) state.help.search_had_focus = false;
  return result;
}

}  // namespace tavro::ui::help
