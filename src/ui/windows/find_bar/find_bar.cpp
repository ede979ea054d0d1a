// The find bar at the top right of the areas: the query box, which match the board is on, the
// previous and next buttons and the close button. Enter steps forward, Shift+Enter back; Escape
// closes the bar and keeps the query (the box never sees the Escape, which would put back the
// text it had when it took the keyboard).
#include "ui/windows/find_bar/find_bar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/files/text.h"
#include "base/utf8.h"
#include "i18n/localizer.h"
#include "ui/frame/key_chord.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::windows::find_bar {

namespace {

// Letters typed with the key that opens the bar, or before its box takes the keyboard (the box is
// focused a frame or two later), are held and handed to the box once it has the keyboard, in
// their order: a quick typist loses none of them.
void hold_early_letters(toolkit::Context& ui, FindBarState& early, bool focus_asked,
                        bool box_had_keyboard) {
  constexpr std::uint64_t WAIT_FRAMES = 10;
  const toolkit::Io io = toolkit::io();
  if (focus_asked) {
    early.awaiting = true;
    early.asked_at = ui.frame_number();
  }
  if (box_had_keyboard) {
    if (!early.letters.empty()) {
      std::vector<toolkit::Wchar> all = std::move(early.letters);
      const std::vector<toolkit::Wchar> queued = io.input_queue_characters();
      all.insert(all.end(), queued.begin(), queued.end());
      io.set_input_queue_characters(all);
    }
    early = FindBarState{};
    return;
  }
  // The box never took the keyboard (a click went elsewhere): nothing is held any longer.
  if (early.awaiting && ui.frame_number() > early.asked_at + WAIT_FRAMES) early = FindBarState{};
  if (!early.awaiting) return;
  // A bound of its own: nobody types a book before the box is focused.
  for (const toolkit::Wchar c : io.input_queue_characters())
    if (early.letters.size() < 256) early.letters.push_back(c);
  io.set_input_queue_characters({});
}

// A query longer than this is cut (at a character's start): nothing in a game record needs more.
constexpr std::size_t QUERY_LIMIT = 256;

void cut_query(std::string& q) {
  if (q.size() <= QUERY_LIMIT) return;
  q.resize(tavro::base::text::code_point_floor(q, QUERY_LIMIT));
}

// Whether a press of the key was among this frame's input.
bool pressed(const toolkit::Context& ui, keymap::Key key, bool& shift) {
  for (const auto& e : ui.input().events()) {
    const auto* k = std::get_if<toolkit::KeyEvent>(&e);
    if (k == nullptr || !k->pressed) continue;
    if (auto chord = frame::key_chord(*k); chord && chord->key == key) {
      shift = k->modifiers.shift;
      return true;
    }
  }
  return false;
}
}  // namespace

RowAnswer row(toolkit::Context& ui, const app::files::TreeSearch& search, float box_width,
              bool had_box) {
  RowAnswer answer;
  answer.query = search.query;
  const std::string hint = i18n::tr("files-find-hint");
  toolkit::set_next_item_width(box_width);
  const bool entered = toolkit::input_text_with_hint(
      "##find bar query", hint.c_str(), &answer.query,
      toolkit::InputTextFlags::EnterReturnsTrue | toolkit::InputTextFlags::AutoSelectAll);
  cut_query(answer.query);
  toolkit::record_last_item(ui, toolkit::Role::TextField, hint, true, true, answer.query);
  const bool active = toolkit::is_item_active();
  bool shift = false;
  if (entered) {
    pressed(ui, keymap::Key::Enter, shift);
    answer.step = shift || toolkit::io().key_shift() ? -1 : 1;
    // Enter let go of the box; it takes the keyboard back at once.
    toolkit::set_keyboard_focus_here(-1);
  }
  bool esc_shift = false;
  if ((active || had_box) && pressed(ui, keymap::Key::Escape, esc_shift)) answer.close = true;
  answer.box_active = active || entered;
  if (auto text = app::files::search::position_text(search)) {
    toolkit::same_line();
    toolkit::align_text_to_frame_padding();
    toolkit::text_unformatted(text->c_str());
  }
  const bool two = search.hits.size() >= 2;
  toolkit::same_line();
  // The arrows are read out by what their tooltips say, not as the signs they show.
  const auto name_last = [&](const std::string& name) {
    if (auto* node = ui.access().find(toolkit::last_item_id())) node->name = name;
  };
  const std::string previous = i18n::tr("files-find-previous");
  if (toolkit::button(ui, "\u2039", two)) answer.step = -1;
  name_last(previous);
  if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", previous.c_str());
  toolkit::same_line();
  const std::string next = i18n::tr("files-find-next");
  if (toolkit::button(ui, "\u203a", two)) answer.step = 1;
  name_last(next);
  if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", next.c_str());
  toolkit::same_line();
  if (toolkit::small_button("\u00d7")) answer.close = true;
  toolkit::record_last_item(ui, toolkit::Role::Button, i18n::tr("files-find-close"), true, true);
  if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", i18n::tr("files-find-close").c_str());
  return answer;
}

void draw(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& commands,
          FindBarState& state) {
  // The Tree areas drew this frame's reveal before this pass; a new one is handed on below.
  commands.push(app::panels::FindBarStart{});
  const app::panels::FindState& find = app.panels().find;
  const bool had_box = find.box_active;
  if (!find.open) return;

  const float z = ui.zoom();
  const toolkit::Viewport vp = toolkit::main_viewport();
  const toolkit::Vec2 corner{vp.work_pos.x + vp.work_size.x - 12 * z,
                             vp.work_pos.y + toolkit::frame_height() + 12 * z};
  toolkit::set_next_window_pos(corner, toolkit::Cond::Always, {1, 0});
  toolkit::Color fill = toolkit::theme_colors(ui).panel_fill;
  fill = {static_cast<std::uint8_t>(fill.r / 2), static_cast<std::uint8_t>(fill.g / 2),
          static_cast<std::uint8_t>(fill.b / 2), static_cast<std::uint8_t>(fill.a / 2)};
  toolkit::push_style_color(toolkit::StyleColor::WindowBg, toolkit::to_imgui(fill));
  toolkit::push_style_var(toolkit::StyleVar::WindowPadding, {6 * z, 6 * z});
  toolkit::push_style_var(toolkit::StyleVar::WindowRounding, 6 * z);
  std::optional<int> step;
  bool close = false;
  if (toolkit::begin_window(
          "find bar", nullptr,
          toolkit::WindowFlags::NoDecoration | toolkit::WindowFlags::AlwaysAutoResize |
              toolkit::WindowFlags::NoSavedSettings | toolkit::WindowFlags::NoFocusOnAppearing)) {
    // For screen readers the bar is one named group holding its box and buttons.
    const toolkit::Id group = toolkit::scoped_id("find bar group");
    {
      const toolkit::Vec2 at = toolkit::window_pos();
      const toolkit::Vec2 size = toolkit::window_size();
      ui.access().add(toolkit::make_node(group, toolkit::Role::Group, i18n::tr("files-find-bar"),
                                         {}, {{at.x, at.y}, {at.x + size.x, at.y + size.y}}));
    }
    ui.access().push_parent(group);
    const bool focus = find.search.focus_request;
    if (focus) toolkit::set_keyboard_focus_here();
    hold_early_letters(ui, state, focus, find.box_active);
    const RowAnswer answer = row(ui, find.search, 180 * z, had_box);
    step = answer.step;
    close = answer.close;
    commands.push(app::panels::FindBarQuery{answer.query, answer.box_active});
    ui.access().pop_parent();
  }
  toolkit::end_window();
  toolkit::pop_style_var(2);
  toolkit::pop_style_color();
  commands.push(app::panels::FindBarAnswer{close, step});
}

}  // namespace tavro::ui::windows::find_bar
