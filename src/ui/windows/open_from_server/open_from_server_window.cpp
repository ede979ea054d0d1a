// The Open from Server window: the followed players down the left, the selected one's games on
// the right with its status line, a sign-in row when the server asks for a password, and Open
// and Close. It draws from the servers' view and only collects requests, which the App carries
// out once the window is drawn.
#include "ui/windows/open_from_server/open_from_server_window.h"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/command.h"
#include "app/go_servers/go_servers.h"
#include "app/go_servers/open_from_server.h"
#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/form_keys.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/text_undo.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/server_form/server_form.h"

namespace tavro::ui::windows::open_from_server {

namespace {
namespace ofs = app::go_servers::open_from_server;
using app::go_servers::AddPlayerForm;
using app::go_servers::OpenFromServerWindow;
namespace out = servers::outcome;
using Outcomes = std::vector<servers::ServersOutcome>;

// Shared by the sources column and by the least window width worked out in draw, so the two stay
// in step.
constexpr float SOURCES_WIDTH = 200.0F;
// Height kept free under the list for the add button: a column 400 high gives the list 370.
constexpr float ADD_ROOM = 30.0F;
using server_form::elided;
using server_form::FIELD_WIDTH;
using server_form::spinner;

// Draws one followed player. The room for the marks at the right is added up first, the name is
// cut to what remains, and the marks then follow on the same line. A click selects at once in the
// window's copy, while Refresh and Remove are only put into the sink.
void source_row(toolkit::Context& ui, OpenFromServerWindow& window, const servers::SourceRow& row,
                std::size_t index, Outcomes& sink) {
  // The row's index keeps the ids of its selectable and its menu apart from those of the other
  // rows.
  toolkit::push_id(static_cast<int>(index));
  const std::string label = ofs::source_label(row.player);
  const bool selected = window.selected && window.selected->same_player(row.player);
  // Room for the marks at the right: the count's text plus 8, and 20 each for the spinner and the
  // warning. A count 40 wide on a loading row takes 40 + 8 + 20 = 68, which leaves 132 of 200 for
  // the name.
  float tail = 0;
  std::string count;
  if (row.new_count > 0) {
    count = i18n::tr("servers-source-new", {{"count", static_cast<std::int64_t>(row.new_count)}});
    tail += toolkit::calc_text_size(count.c_str()).x + 8;
  }
  if (row.loading) tail += 20;
  if (row.failure) tail += 20;
  const float width = std::max(20.0F, toolkit::content_region_avail().x - tail);
  const std::string shown = elided(label, width);
  if (toolkit::selectable((shown + "##source").c_str(), selected, toolkit::SelectableFlags::None,
                          {width, 0}))
    ofs::select_source(window, row.player);
  // Records the full name, since the one drawn may be cut short.
  toolkit::record_last_item(ui, toolkit::Role::Row, label, true, true, selected ? "selected" : "");
  // The menu belongs to the item drawn last, so this has to come before the spinner, the warning
  // and the count.
  if (toolkit::begin_popup_context_item("source_menu")) {
    if (toolkit::menu_item(i18n::tr("servers-refresh").c_str()))
      sink.emplace_back(out::Refresh{row.player});
    if (toolkit::menu_item(i18n::tr("servers-remove").c_str()))
      sink.emplace_back(out::RemoveSource{row.player});
    toolkit::end_popup();
  }
  if (row.loading) {
    toolkit::same_line();
    spinner();
  }
  if (row.failure) {
    toolkit::same_line();
    toolkit::text_unformatted("⚠");
    const std::string why = ofs::failure_text(*row.failure);
    // The reason goes into the record as well, because on screen it is seen only while the mouse
    // is over the sign.
    toolkit::record_last_item(ui, toolkit::Role::Label, "⚠", false, true, why);
    if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", why.c_str());
  }
  if (!count.empty()) {
    toolkit::same_line();
    toolkit::weak_label(ui, count);
  }
  toolkit::pop_id();
}

// Two nested children: the inner one scrolls the players and stops short of the bottom, so the add
// button below it stays in place however long the list is.
void sources_column(toolkit::Context& ui, OpenFromServerWindow& window,
                    const servers::ServersView& view, Outcomes& sink) {
  toolkit::begin_child("ofs_sources", {SOURCES_WIDTH, 0}, false);
  const float list = std::max(0.0F, toolkit::content_region_avail().y - ADD_ROOM);
  toolkit::begin_child("ofs_source_list", {0, list}, false);
  for (std::size_t i = 0; i < view.rows.size(); ++i) source_row(ui, window, view.rows[i], i, sink);
  toolkit::end_child();
  // The form is given the same clock that add_form later reads and passes to its step.
  if (toolkit::button(ui, i18n::tr("servers-add-source")))
    ofs::open_add_form(window, toolkit::elapsed_seconds());
  toolkit::end_child();
}

// The games table's width: its columns as their headings and least widths make them.
float games_table_width() {
  // Measures the headings in the current language, with the same layout call as games_table, so
  // that the least window width agrees with the table drawn. The width is where the last column
  // starts plus its own width: 500 and 60 give 560.
  std::array<float, ofs::COLUMNS> heading{};
  for (std::size_t i = 0; i < ofs::COLUMNS; ++i)
    heading[i] = toolkit::calc_text_size(i18n::tr(ofs::COLUMN_MESSAGES[i]).c_str()).x;
  const auto layout = ofs::table_layout(heading, toolkit::text_line_height());
  return layout.cell_starts().back() + layout.widths.back();
}

// What one frame of the table reports to its caller, which decides what to request from it.
struct TableResult {
  // A copy of the game opened in this frame by double click or Enter; empty when there is none.
  std::optional<servers::GameSummary> open;
  // Whether the drawn rows reached the end of the list, as ofs::end_in_view judges it; body passes
  // it on to ofs::after_table.
  bool end_in_view = false;
};

// The games of one player: the window's table (rows picked and opened, new ones marked), or the
// add form's inert preview when `window` is none.
TableResult games_table(toolkit::Context& ui, OpenFromServerWindow* window,
                        const std::vector<servers::GameSummary>& games,
                        const std::optional<std::string>& seen, const std::string& player_name,
                        const char* id, float height) {
  TableResult result;
  std::array<float, ofs::COLUMNS> heading{};
  std::array<std::string, ofs::COLUMNS> headings;
  for (std::size_t i = 0; i < ofs::COLUMNS; ++i) {
    headings[i] = i18n::tr(ofs::COLUMN_MESSAGES[i]);
    heading[i] = toolkit::calc_text_size(headings[i].c_str()).x;
  }
  const auto layout = ofs::table_layout(heading, toolkit::text_line_height());
  const auto starts = layout.cell_starts();
  const auto& colors = toolkit::theme_colors(ui);
  // Narrower than its columns, the table scrolls sideways.
  const float total = starts.back() + layout.widths.back();
  toolkit::begin_child(id, {0, height}, false, toolkit::WindowFlags::HorizontalScrollbar);
  {
    const toolkit::Vec2 at = toolkit::cursor_screen_pos();
    toolkit::DrawList draw = toolkit::window_draw_list();
    for (std::size_t i = 0; i < ofs::COLUMNS; ++i)
      draw.add_text({at.x + starts[i], at.y}, toolkit::color_u32(toolkit::style_vec(colors.text)),
                    headings[i].c_str());
    // Text put on the draw list takes up no room in the layout. This blank item claims the
    // headings' line and the full width, which is what gives the child something to scroll
    // sideways.
    toolkit::dummy({total, toolkit::text_line_height()});
    toolkit::separator();
  }
  // The number of new games at the head of the list: 2 marks rows 0 and 1. The preview marks none.
  const std::size_t fresh = window != nullptr ? ofs::new_rows(games, seen) : 0;
  // The rows have a child of their own, so they scroll up and down while the headings stay. It is
  // at least as wide as the columns, and wider when there is room.
  toolkit::begin_child("ofs_game_rows", {std::max(total, toolkit::content_region_avail().x), 0},
                       false);
  toolkit::ListClipper clipper;
  // The step from row to row has to match what a row really takes, its height plus the item
  // spacing: 18 and 4 make 22. A wrong step would make the clipper choose the wrong rows.
  clipper.begin(static_cast<int>(games.size()),
                layout.row_height + toolkit::style().item_spacing().y);
  // One past the last row drawn: rows 10 to 24 leave 25. An empty list leaves 0.
  std::size_t after_last = 0;
  bool row_focused = false;
  while (clipper.step()) {
    for (int i = clipper.display_start(); i < clipper.display_end(); ++i) {
      const auto& g = games[static_cast<std::size_t>(i)];
      const bool is_new = static_cast<std::size_t>(i) < fresh;
      // The selection is kept by game id, not by row, so it stays on its game when rows are added
      // above it.
      const bool selected = window != nullptr && window->selected_game == g.id;
      toolkit::push_id(i);
      const toolkit::Vec2 at = toolkit::cursor_screen_pos();
      const toolkit::SelectableFlags flags = window != nullptr
                                                 ? toolkit::SelectableFlags::AllowDoubleClick
                                                 : toolkit::SelectableFlags::Disabled;
      // The window is tested again because it is dereferenced below, and the preview has none.
      if (toolkit::selectable("##game", selected, flags, {0, layout.row_height}) &&
          window != nullptr) {
        window->selected_game = g.id;
        // The first click of a double click has already selected the row, and the second also
        // reports the game to be opened.
        if (toolkit::is_mouse_double_clicked(toolkit::MouseButton::Left)) result.open = g;
      }
      // Asks about the selectable, so it has to come before another item is drawn.
      if (toolkit::is_item_focused()) row_focused = true;
      toolkit::record_last_item(ui, toolkit::Role::Row, ofs::row_label(g, is_new), true, true,
                                selected ? "selected" : "");
      // The dot and the cells are painted over the selectable rather than added as items, so the
      // whole row remains one target for the mouse and the keyboard.
      toolkit::DrawList draw = toolkit::window_draw_list();
      if (is_new)
        draw.add_circle_filled({at.x + 7.0F, at.y + layout.row_height * 0.5F}, 3.0F,
                               toolkit::color_u32(toolkit::style_vec(colors.warning)));
      const auto texts = ofs::row_texts(g);
      // The order has to match COLUMN_MESSAGES and the layout's columns. The test below also
      // counts on Black being at 1 and White at 2. The pointers lead into texts, which lives as
      // long as this pass of the loop.
      const std::array<const std::string*, ofs::COLUMNS> cells{
          &texts.date, &texts.black,    &texts.white, &texts.result,
          &texts.size, &texts.handicap, &texts.komi};
      const float y = at.y + 3.0F;
      for (std::size_t c = 0; c < ofs::COLUMNS; ++c) {
        // Accents the name of the player whose games are listed, whichever colour they played; the
        // other columns keep the plain text colour.
        const bool strong = (c == 1 && ofs::same_name(g.black.name, player_name)) ||
                            (c == 2 && ofs::same_name(g.white.name, player_name));
        const toolkit::PackedColor colour = toolkit::color_u32(
            strong ? toolkit::style_vec(colors.accent) : toolkit::style_vec(colors.text));
        const std::string cell = elided(*cells[c], layout.widths[c]);
        draw.add_text({at.x + starts[c], y}, colour, cell.c_str());
      }
      toolkit::pop_id();
      after_last = static_cast<std::size_t>(i) + 1;
    }
  }
  clipper.end();
  result.end_in_view = ofs::end_in_view(after_last, games.size());
  // Has to be asked before the children end, while the rows' window is still the current one.
  const bool hovered = toolkit::is_window_hovered(toolkit::HoveredFlags::ChildWindows);
  toolkit::end_child();
  toolkit::end_child();
  // Enter opens the selected game when a row has the focus, or when no item is active and the
  // mouse is over the table. A double click in the same frame goes first. When the selected id is
  // no longer among the games, nothing opens.
  if (window != nullptr && !result.open && window->selected_game && toolkit::enter_pressed() &&
      (row_focused || (!toolkit::is_any_item_active() && hovered))) {
    for (const auto& g : games)
      if (g.id == *window->selected_game) result.open = g;
  }
  return result;
}

// The add form, filling the right side; answers whether it stays open.
bool add_form(toolkit::Context& ui, OpenFromServerWindow& window, AddPlayerForm& form,
              const servers::ServersView& view, Outcomes& sink, ServerWindowState& state) {
  bool stays = true;
  const double now = toolkit::elapsed_seconds();
  toolkit::begin_group();
  // Kept for the rest of the frame: the Enter that looks a player up must not also count as Enter
  // for Add further down.
  const bool look_up = server_form::rows(ui, form, window.login_counter, now, state.password_field);
  if (look_up) {
    form.look_up_now(window.login_counter, sink);
    // When the form holds no password after the look-up, the field's undo memory is dropped too.
    if (form.password.empty()) toolkit::forget_text_field(state.password_field);
  }
  // The form says in seconds when it wants its next step. The cast cuts off fractions, so one
  // millisecond is added to keep the repaint from coming too early: 0.2504 s becomes 250 + 1 = 251
  // ms.
  if (auto again = form.step(now, window.login_counter, sink))
    ui.request_repaint_after(std::chrono::milliseconds(static_cast<int>(*again * 1000.0) + 1));
  // The preview, then Add and Cancel.
  const float actions = toolkit::frame_height_with_spacing() * 2.0F;
  // Without a window the table cannot be clicked and marks nothing as new; its result is of no use
  // here.
  if (form.chosen && form.preview) {
    const float height = std::max(0.0F, toolkit::content_region_avail().y - actions);
    (void)games_table(ui, nullptr, form.preview->games, std::nullopt, form.chosen->name,
                      "ofs_preview", height);
  }
  const bool can_add = form.add_enabled(view);
  const server_form::Actions asked = server_form::actions(ui, form.already_added(view), can_add);
  // Enter outside the fields (where it looks the player up) adds, as the button does.
  if (asked.add || (can_add && !look_up && toolkit::enter_for_window(ui))) {
    // The form closes even when add yields no request. The caller, body, then wipes the password
    // and drops the form.
    if (auto o = form.add(view)) sink.push_back(std::move(*o));
    stays = false;
  }
  if (asked.cancel) stays = false;
  toolkit::end_group();
  return stays;
}

// Edits the account and the password in the window's copy. Enter in either field or the button
// submits, and ofs::submit_sign_in decides whether that makes a request.
void sign_in_row(toolkit::Context& ui, OpenFromServerWindow& window,
                 const servers::PlayerRef& source, const std::optional<servers::Error>& failed,
                 Outcomes& sink, ServerWindowState& state) {
  const std::string account =
      i18n::tr("servers-account", {{"server", std::string(servers::display_name(source.server))}});
  toolkit::align_text_to_frame_padding();
  toolkit::label(ui, account);
  toolkit::same_line();
  toolkit::set_next_item_width(FIELD_WIDTH);
  (void)toolkit::input_text("##ofs_account", &window.account);
  toolkit::record_last_item(ui, toolkit::Role::TextField, account, true, true, window.account);
  // A field also goes inactive on Tab or on a click elsewhere, so Enter is tested as well to tell
  // a submit from merely leaving.
  bool submit = toolkit::is_item_deactivated() && toolkit::enter_pressed();
  toolkit::same_line();
  const std::string password = i18n::tr("servers-password");
  toolkit::label(ui, password);
  toolkit::same_line();
  toolkit::set_next_item_width(FIELD_WIDTH);
  (void)toolkit::input_text("##ofs_add_password", &window.password,
                            toolkit::InputTextFlags::Password);
  // Taken right after the password box, while that is still the last item. draw uses the id later
  // to clear the field's undo memory.
  state.password_field = toolkit::last_item_id();
  // The recorded text is left empty, so the typed password does not get into the record.
  toolkit::record_last_item(ui, toolkit::Role::TextField, password, true, true, "");
  if (toolkit::is_item_deactivated() && toolkit::enter_pressed()) submit = true;
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("servers-sign-in"))) submit = true;
  if (failed) {
    toolkit::push_style_color(toolkit::StyleColor::Text,
                              toolkit::style_vec(toolkit::theme_colors(ui).error));
    toolkit::push_text_wrap_pos(0.0F);
    toolkit::label(ui, ofs::failure_text(*failed));
    toolkit::pop_text_wrap_pos();
    toolkit::pop_style_color();
  }
  if (submit) {
    // Without a request, nothing is sent and the field's memory is left alone, so the typing can
    // go on.
    if (auto o = ofs::submit_sign_in(window, source)) {
      toolkit::forget_text_field(state.password_field);
      sink.push_back(std::move(*o));
    }
  }
}

// Shows the status text, and for the two failure kinds colours it and adds a Retry button. Retry
// repeats what failed: the opening of a game or the loading of the player's games.
void status_row(toolkit::Context& ui, const ofs::StatusLine& line, const servers::ServersView& view,
                const servers::PlayerRef& source, Outcomes& sink) {
  if (line.kind == ofs::StatusKind::Empty) {
    // An empty line still takes the height of a row, so that the controls below do not jump when a
    // text appears.
    toolkit::dummy({0, toolkit::frame_height()});
    return;
  }
  toolkit::align_text_to_frame_padding();
  const bool failed =
      line.kind == ofs::StatusKind::OpenFailed || line.kind == ofs::StatusKind::Failure;
  if (failed)
    toolkit::push_style_color(toolkit::StyleColor::Text,
                              toolkit::style_vec(toolkit::theme_colors(ui).error));
  toolkit::label(ui, line.text);
  // Popped before the button, which keeps its usual text colour; the same flag guards the push and
  // the pop.
  if (failed) toolkit::pop_style_color();
  if (!failed) return;
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("servers-retry"))) {
    // A failed opening is repeated only while the view still names the game. Otherwise, even for
    // that kind, the player's games are refreshed.
    if (line.kind == ofs::StatusKind::OpenFailed && view.opening) {
      sink.emplace_back(out::Open{*view.opening});
    } else {
      sink.emplace_back(out::Refresh{source});
    }
  }
}

// Draws the players, then one of three right sides: the add form, the empty text or the selected
// player's games. The left side comes first, so a click there already counts on the right. Until
// the view's current player is the selected one, the right side stays blank, so the games of one
// player are not shown under another.
void body(toolkit::Context& ui, const servers::ServersState& servers, OpenFromServerWindow& window,
          Outcomes& sink, ServerWindowState& state, bool& close) {
  const servers::ServersView& view = servers.view();
  ofs::begin_body(window, sink);
  sources_column(ui, window, view, sink);
  toolkit::same_line();
  toolkit::begin_group();
  if (window.add_form) {
    if (!add_form(ui, window, *window.add_form, view, sink, state)) {
      // The characters are overwritten before the form is dropped, since freeing a string does not
      // clear them. add_form works on a reference into this optional, so the reset has to wait
      // until it has returned.
      ofs::zero(window.add_form->password);
      window.add_form.reset();
    }
  } else if (!window.selected) {
    toolkit::weak_label(ui, i18n::tr("servers-empty"));
  } else if (view.current && view.current->same_player(*window.selected)) {
    const auto& source = *view.current;
    const auto line = ofs::status_line(view, source);
    const bool sign_in = ofs::sign_in_shown(view, source);
    const toolkit::Style style = toolkit::style();
    // Room for the rows under the table: the status and the buttons, plus the sign-in row when
    // shown, and one spacing. With rows of 26 and a spacing of 4 that is 56, or 82 with the
    // sign-in row.
    const float bottom =
        toolkit::frame_height_with_spacing() * (sign_in ? 3.0F : 2.0F) + style.item_spacing().y;
    const float table = std::max(0.0F, toolkit::content_region_avail().y - bottom);
    auto picked = games_table(ui, &window, view.games, view.seen, source.name, "ofs_games", table);
    // Passes on a game opened from the table. For that reason the Enter test below skips a frame
    // in which the table reported one, or the game would be requested twice.
    ofs::after_table(window, view, picked.open, picked.end_in_view, sink);
    status_row(ui, line, view, source, sink);
    if (sign_in) sign_in_row(ui, window, source, servers.sign_in().error, sink, state);
    // Looked up after the table, so a row selected in this frame counts. It is null when no game
    // is picked, which disables the button.
    const auto* game = ofs::picked_game(window, view);
    // Enter anywhere but in a field opens the game picked, as the button does (on a row of the
    // table it already did).
    const bool open_game = toolkit::button(ui, i18n::tr("servers-open"), game != nullptr) ||
                           (game != nullptr && !picked.open && toolkit::enter_for_window(ui));
    if (open_game && game != nullptr)
      sink.emplace_back(out::Open{servers::OpeningGame{*game, source}});
    toolkit::same_line();
    if (toolkit::button(ui, i18n::tr("servers-close"))) close = true;
  }
  toolkit::end_group();
}

}  // namespace

// Draws on a copy of the App's window state and queues that copy, with the requests gathered on
// the way, as one command per frame. Once it is queued, the local passwords are wiped and the
// field's undo memory is cleared when it is no longer needed. Without a servers' state, only a
// loading text is shown, but the command is still sent.
app::core::WindowResult draw(window_kit::WindowCall& call, ServerWindowState& state) {
  app::core::WindowResult result;
  const app::core::WindowSpec& spec = call.spec;
  const app::go_servers::GoServers& servers = call.app.servers();
  // The window's state is the App's: drawn on a copy, handed back whole with the frame's requests.
  OpenFromServerWindow window = servers.window();
  Outcomes outcomes;
  bool open = true;
  bool close = false;
  if (const auto* s = servers.state()) {
    // Wide enough for the games table's columns beside the sources: no heading is cut.
    const toolkit::Style style = toolkit::style();
    // The sources, the gap, the table, the padding on both sides and a scrollbar: 200 + 8 + 520 +
    // 16 + 14 = 758, which wins over a spec width of 700.
    const float wide = SOURCES_WIDTH + style.item_spacing().x + games_table_width() +
                       2 * style.window_padding().x + style.scrollbar_size();
    // Applies to the next window begun, so it has to come just before the show call.
    toolkit::set_next_window_size_constraints({std::max(spec.width, wide), 0}, {FLT_MAX, FLT_MAX});
    frame::aux_window::show(call.ui, spec.gui_id, i18n::tr(spec.title), {spec.width, spec.height},
                            open, frame::Placement::Kind::CentredOnScreen,
                            [&](toolkit::Context& ui) {
                              body(ui, *s, window, outcomes, state, close);
                              if (toolkit::is_any_item_active()) result.wants_keyboard = true;
                            });
  } else {
    frame::aux_window::show(
        call.ui, spec.gui_id, i18n::tr(spec.title), {spec.width, spec.height}, open,
        frame::Placement::Kind::CentredOnScreen,
        [&](toolkit::Context& ui) { toolkit::weak_label(ui, i18n::tr("servers-loading")); });
  }
  // The window is copied into the command, not moved, because its passwords are wiped below; the
  // requests are not used again and can be moved.
  call.commands.push(app::go_servers::command::OpenFromServerFrame{window, std::move(outcomes)});
  // The copy's typed passwords are the App's now.
  ofs::zero(window.password);
  if (window.add_form) ofs::zero(window.add_form->password);
  // Either the window's own close control or the Close button ends it.
  result.closed = !open || close;
  // No typed password survives in the field's undo memory once no field holds one.
  const OpenFromServerWindow& kept = servers.window();
  // Asks the App's state and not the local copy, whose passwords have just been wiped and would
  // say nothing about what was typed.
  const bool typed = !kept.password.empty() || (kept.add_form && !kept.add_form->password.empty());
  if (!typed || result.closed) toolkit::forget_text_field(state.password_field);
  return result;
}

}  // namespace tavro::ui::windows::open_from_server
