// The Open from Server window: the followed players down the left, the selected one's games on
// the right with its status line, a sign-in row when the server asks for a password, and Open
// and Close. It draws from the servers' view and only collects requests, which the App carries
// out once the window is drawn.
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/core/app.h"
#include "app/core/open_from_server.h"
#include "app/core/servers_app.h"
#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/shell/dialog_rows.h"
#include "ui/toolkit/text_undo.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::passes {

namespace {
namespace ofs = app::open_from_server;
namespace out = servers::outcome;
using Outcomes = std::vector<servers::ServersOutcome>;

constexpr float SOURCES_WIDTH = 200.0F;
// The height kept under the list of players for the add button.
constexpr float ADD_ROOM = 30.0F;
constexpr float FIELD_WIDTH = 150.0F;

// The password field as the toolkit knows it, from the last frame that drew it.
gui::Id& password_field() {
  static gui::Id field = 0;  // one window, on the interface thread
  return field;
}

// Callers pair this with IsItemDeactivated: Enter ends the editing of a one-line field in the
// frame of the press, so the two together tell Enter from leaving the field by a click or Tab.
bool enter_pressed() {
  return ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter)) ||
         ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter));
}

ImVec4 to_vec(gui::Color c) {
  const auto v = gui::to_imgui_vec(c);
  return {v[0], v[1], v[2], v[3]};
}

void spinner() {
  const float size = 12.0F;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Reserves the square in the layout first, since what the draw list paints takes up no room.
  ImGui::Dummy({size, size});
  const ImVec2 centre{at.x + size * 0.5F, at.y + size * 0.5F};
  // Six radians a second, about one turn a second; the arc of 4.2 radians covers two thirds of the
  // circle.
  const auto start = static_cast<float>(std::fmod(ImGui::GetTime() * 6.0, 2.0 * 3.14159265));
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->PathArcTo(centre, size * 0.4F, start, start + 4.2F, 16);
  draw->PathStroke(ImGui::GetColorU32(ImGuiCol_Text), 0, 1.5F);
}

// Draws a text cut with "…" to the width.
std::string elided(const std::string& text, float width) {
  // One pass over the text, stopping where the width runs out: a name of many kilobytes costs
  // no more than a short one.
  ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  const char* begin = text.c_str();
  const char* end = begin + text.size();
  const char* stop = nullptr;
  (void)font->CalcTextSizeA(size, width, 0.0F, begin, end, &stop);
  // The measuring reached the end, so the whole text fits and is returned uncut.
  if (stop == end) return text;
  const std::string dots = "…";
  // Room for the dots comes off first: a width of 100 with dots 10 wide leaves 90 for the text. A
  // width smaller than the dots leaves 0, and the dots stand alone.
  const float room = std::max(0.0F, width - ImGui::CalcTextSize(dots.c_str()).x);
  (void)font->CalcTextSizeA(size, room, 0.0F, begin, end, &stop);
  // The toolkit stops between characters; a byte that cannot start one is not kept either.
  std::string cut(begin, stop);
  while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0U) == 0xC0U) cut.pop_back();
  return cut + dots;
}

void source_row(gui::Context& ui, app::OpenFromServerWindow& window, const servers::SourceRow& row,
                std::size_t index, Outcomes& sink) {
  // Two rows can have the same label once it is cut, so the index keeps their IDs apart.
  ImGui::PushID(static_cast<int>(index));
  const std::string label = ofs::source_label(row.player);
  const bool selected = window.selected && window.selected->same_player(row.player);
  // Room kept at the right for what follows the name. A count 30 wide on a row that is loading
  // takes 30 + 8 + 20 = 58, so of 190 the name gets 132.
  float tail = 0;
  std::string count;
  if (row.new_count > 0) {
    count = i18n::tr("servers-source-new", {{"count", static_cast<std::int64_t>(row.new_count)}});
    tail += ImGui::CalcTextSize(count.c_str()).x + 8;
  }
  if (row.loading) tail += 20;
  if (row.failure) tail += 20;
  // At least 20, so that a row with much to its right can still be clicked.
  const float width = std::max(20.0F, ImGui::GetContentRegionAvail().x - tail);
  const std::string shown = elided(label, width);
  if (ImGui::Selectable((shown + "##source").c_str(), selected, 0, {width, 0}))
    ofs::select_source(window, row.player);
  gui::record_last_item(ui, gui::Role::Row, label, true, true, selected ? "selected" : "");
  // Belongs to the last item drawn, the row itself, so it has to come before the spinner, the mark
  // and the count.
  if (ImGui::BeginPopupContextItem("source_menu")) {
    // Refresh and Remove go into the sink, so the list of rows being drawn does not change under
    // the loop.
    if (ImGui::MenuItem(i18n::tr("servers-refresh").c_str()))
      sink.emplace_back(out::Refresh{row.player});
    if (ImGui::MenuItem(i18n::tr("servers-remove").c_str()))
      sink.emplace_back(out::RemoveSource{row.player});
    ImGui::EndPopup();
  }
  if (row.loading) {
    ImGui::SameLine();
    spinner();
  }
  if (row.failure) {
    ImGui::SameLine();
    ImGui::TextUnformatted("⚠");
    const std::string why = ofs::failure_text(*row.failure);
    gui::record_last_item(ui, gui::Role::Label, "⚠", false, true, why);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", why.c_str());
  }
  if (!count.empty()) {
    ImGui::SameLine();
    gui::weak_label(ui, count);
  }
  ImGui::PopID();
}

void sources_column(gui::Context& ui, app::OpenFromServerWindow& window,
                    const servers::ServersView& view, Outcomes& sink) {
  ImGui::BeginChild("ofs_sources", {SOURCES_WIDTH, 0}, false);
  // The list scrolls in a child of its own and the add button stays below it: a column 400 high
  // gives the list 370.
  const float list = std::max(0.0F, ImGui::GetContentRegionAvail().y - ADD_ROOM);
  ImGui::BeginChild("ofs_source_list", {0, list}, false);
  for (std::size_t i = 0; i < view.rows.size(); ++i) source_row(ui, window, view.rows[i], i, sink);
  ImGui::EndChild();
  if (gui::button(ui, i18n::tr("servers-add-source"))) ofs::open_add_form(window, ImGui::GetTime());
  ImGui::EndChild();
}

// What a drawn table tells its caller: a copy of the game to open, if one was asked for, and
// whether the rows in view reach the end of the list.
struct TableResult {
  std::optional<servers::GameSummary> open;
  bool end_in_view = false;
};

// The games of one player: the window's table (rows picked and opened, new ones marked), or the
// add form's inert preview when `window` is none.
TableResult games_table(gui::Context& ui, app::OpenFromServerWindow* window,
                        const std::vector<servers::GameSummary>& games,
                        const std::optional<std::string>& seen, const std::string& player_name,
                        const char* id, float height) {
  TableResult result;
  // Measured in each frame, because the words follow the language and their widths the font.
  std::array<float, ofs::COLUMNS> heading{};
  std::array<std::string, ofs::COLUMNS> headings;
  for (std::size_t i = 0; i < ofs::COLUMNS; ++i) {
    headings[i] = i18n::tr(ofs::COLUMN_MESSAGES[i]);
    heading[i] = ImGui::CalcTextSize(headings[i].c_str()).x;
  }
  const auto layout = ofs::table_layout(heading, ImGui::GetTextLineHeight());
  const auto starts = layout.cell_starts();
  const auto& colors = gui::theme_colors(ui);
  // Narrower than its columns, the table scrolls sideways.
  const float total = starts.back() + layout.widths.back();
  // The outer child holds the headings and scrolls sideways; the rows have an inner child that
  // scrolls down. The headings therefore stay in place above the rows, yet move sideways with
  // them.
  ImGui::BeginChild(id, {0, height}, false, ImGuiWindowFlags_HorizontalScrollbar);
  {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    for (std::size_t i = 0; i < ofs::COLUMNS; ++i)
      draw->AddText({at.x + starts[i], at.y}, ImGui::GetColorU32(to_vec(colors.text)),
                    headings[i].c_str());
    ImGui::Dummy({total, ImGui::GetTextLineHeight()});
    ImGui::Separator();
  }
  // The new games are taken to be at the front of the list: a result of 2 marks rows 0 and 1. The
  // preview marks none.
  const std::size_t fresh = window != nullptr ? ofs::new_rows(games, seen) : 0;
  ImGui::BeginChild("ofs_game_rows", {std::max(total, ImGui::GetContentRegionAvail().x), 0}, false);
  ImGuiListClipper clipper;
  // The clipper places the rows by this step, so it must equal what a row takes up, its height and
  // the item spacing. Otherwise the wrong rows would be drawn for a scroll position.
  clipper.Begin(static_cast<int>(games.size()),
                layout.row_height + ImGui::GetStyle().ItemSpacing.y);
  // One past the last row drawn: when the last is row 24 it ends as 25, and an empty list leaves
  // it 0.
  std::size_t after_last = 0;
  bool row_focused = false;
  while (clipper.Step()) {
    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
      const auto& g = games[static_cast<std::size_t>(i)];
      const bool is_new = static_cast<std::size_t>(i) < fresh;
      const bool selected = window != nullptr && window->selected_game == g.id;
      ImGui::PushID(i);
      // Read before the selectable moves the cursor on; the dot and the cells are painted at this
      // position over the row.
      const ImVec2 at = ImGui::GetCursorScreenPos();
      // With this flag the selectable also reports the second press of a double click, which is
      // what opens a game below.
      const ImGuiSelectableFlags flags =
          window != nullptr ? ImGuiSelectableFlags_AllowDoubleClick : ImGuiSelectableFlags_Disabled;
      if (ImGui::Selectable("##game", selected, flags, {0, layout.row_height}) &&
          window != nullptr) {
        window->selected_game = g.id;
        if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) result.open = g;
      }
      if (ImGui::IsItemFocused()) row_focused = true;
      gui::record_last_item(ui, gui::Role::Row, ofs::row_label(g, is_new), true, true,
                            selected ? "selected" : "");
      ImDrawList* draw = ImGui::GetWindowDrawList();
      if (is_new)
        draw->AddCircleFilled({at.x + 7.0F, at.y + layout.row_height * 0.5F}, 3.0F,
                              ImGui::GetColorU32(to_vec(colors.warning)));
      const auto texts = ofs::row_texts(g);
      // In the order of the column headings. Black and White must stay at 1 and 2, where the test
      // for the player's own name looks for them.
      const std::array<const std::string*, ofs::COLUMNS> cells{
          &texts.date, &texts.black,    &texts.white, &texts.result,
          &texts.size, &texts.handicap, &texts.komi};
      const float y = at.y + 3.0F;
      for (std::size_t c = 0; c < ofs::COLUMNS; ++c) {
        const bool strong = (c == 1 && ofs::same_name(g.black.name, player_name)) ||
                            (c == 2 && ofs::same_name(g.white.name, player_name));
        const ImU32 colour =
            ImGui::GetColorU32(strong ? to_vec(colors.accent) : to_vec(colors.text));
        // Cut to its own column, so a long name does not run into the next cell.
        const std::string cell = elided(*cells[c], layout.widths[c]);
        draw->AddText({at.x + starts[c], y}, colour, cell.c_str());
      }
      ImGui::PopID();
      after_last = static_cast<std::size_t>(i) + 1;
    }
  }
  clipper.End();
  result.end_in_view = ofs::end_in_view(after_last, games.size());
  // Asked before EndChild, while the rows' child is still the current window.
  const bool hovered = ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows);
  ImGui::EndChild();
  ImGui::EndChild();
  // Enter opens the selected game when a row has the focus, or when the pointer is over the rows
  // and no item is active, so Enter typed in a text field elsewhere does not open one. A double
  // click in the same frame goes first, and a selection that is not in this list opens nothing.
  if (window != nullptr && !result.open && window->selected_game && enter_pressed() &&
      (row_focused || (!ImGui::IsAnyItemActive() && hovered))) {
    for (const auto& g : games)
      if (g.id == *window->selected_game) result.open = g;
  }
  return result;
}

// The server row: one choice per server.
void server_row(gui::Context& ui, app::OpenFromServerWindow& window, app::AddPlayerForm& form) {
  ImGui::AlignTextToFramePadding();
  gui::label(ui, i18n::tr("servers-server"));
  for (const auto kind : servers::ALL_SERVER_KINDS) {
    ImGui::SameLine();
    const std::string name(servers::display_name(kind));
    // The selectable is given the width of its name; with width 0 it would fill the line and leave
    // no room for the next server.
    const ImVec2 size = ImGui::CalcTextSize(name.c_str());
    if (ImGui::Selectable((name + "##server").c_str(), form.server == kind, 0, {size.x, 0}))
      form.pick_server(kind, window.login_counter);
    gui::record_last_item(ui, gui::Role::Button, name, true, true,
                          form.server == kind ? "selected" : "");
  }
}

// The query row: the box (focused when asked), Look up and the spinner while busy; true when
// Enter in the box or Look up asks for the look-up.
bool query_row(gui::Context& ui, app::AddPlayerForm& form, double now) {
  const std::string query_label = i18n::tr(form.query_label());
  ImGui::AlignTextToFramePadding();
  gui::label(ui, query_label);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(FIELD_WIDTH * 1.5F);
  // Focus goes to the next item drawn, so the request stands just before the box. It is cleared at
  // once, or the box would take the keyboard back in every frame.
  if (form.focus_query) {
    ImGui::SetKeyboardFocusHere();
    form.focus_query = false;
  }
  // Edited in a copy, so the new text reaches the form through edit_query alone, which gets it
  // with the time in each frame, changed or not. A look-up asked for in this frame then already
  // has it.
  std::string query = form.query;
  (void)ImGui::InputText("##ofs_add_query", &query);
  gui::record_last_item(ui, gui::Role::TextField, query_label, true, true, query);
  form.edit_query(std::move(query), now);
  bool look_up = ImGui::IsItemDeactivated() && enter_pressed();
  ImGui::SameLine();
  if (gui::button(ui, i18n::tr("servers-look-up"))) look_up = true;
  if (form.busy) {
    ImGui::SameLine();
    spinner();
  }
  return look_up;
}

// The KGS login: the account and the password; true when Enter in either asks for the look-up.
bool login_row(gui::Context& ui, app::AddPlayerForm& form) {
  bool look_up = false;
  const std::string account =
      i18n::tr("servers-account", {{"server", std::string(servers::display_name(form.server))}});
  ImGui::AlignTextToFramePadding();
  gui::label(ui, account);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(FIELD_WIDTH);
  (void)ImGui::InputText("##ofs_add_account", &form.account);
  gui::record_last_item(ui, gui::Role::TextField, account, true, true, form.account);
  if (ImGui::IsItemDeactivated() && enter_pressed()) look_up = true;
  ImGui::SameLine();
  const std::string password = i18n::tr("servers-password");
  gui::label(ui, password);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(FIELD_WIDTH);
  (void)ImGui::InputText("##ofs_add_password", &form.password, ImGuiInputTextFlags_Password);
  // Taken right after the box, while it is still the last item. Both password boxes note their ID
  // here, so that the toolkit can later be told to forget what was typed.
  password_field() = gui::last_item_id();
  // The value is recorded as empty, which keeps the password out of the record.
  gui::record_last_item(ui, gui::Role::TextField, password, true, true, "");
  if (ImGui::IsItemDeactivated() && enter_pressed()) look_up = true;
  return look_up;
}

// The players found, a click choosing one.
void players_found(gui::Context& ui, app::AddPlayerForm& form) {
  const float line = ImGui::GetTextLineHeightWithSpacing();
  // Grows with the hits up to 120 and then scrolls: at 20 a line, three hits take 64, while ten
  // would take 204 and get 120.
  const float height = std::min(120.0F, line * static_cast<float>(form.hits.size()) + 4.0F);
  ImGui::BeginChild("ofs_add_hits", {0, height}, false);
  // The choice is made after the loop, so the form that owns the hits is not changed while they
  // are walked.
  std::optional<servers::PlayerRef> pick;
  for (std::size_t i = 0; i < form.hits.size(); ++i) {
    const auto& hit = form.hits[i];
    const std::string text =
        hit.rank ? i18n::tr("servers-hit-ranked",
                            {{"name", hit.player.name}, {"rank", ofs::rank_text(*hit.rank)}})
                 : hit.player.name;
    ImGui::PushID(static_cast<int>(i));
    const bool chosen = form.chosen && form.chosen->same_player(hit.player);
    if (ImGui::Selectable(elided(text, ImGui::GetContentRegionAvail().x).c_str(), chosen))
      pick = hit.player;
    gui::record_last_item(ui, gui::Role::Row, text, true, true, chosen ? "selected" : "");
    ImGui::PopID();
  }
  ImGui::EndChild();
  if (pick) form.choose(*pick);
}

// The add form, filling the right side; answers whether it stays open.
bool add_form(gui::Context& ui, app::OpenFromServerWindow& window, app::AddPlayerForm& form,
              const servers::ServersView& view, Outcomes& sink) {
  bool stays = true;
  // One reading of the clock serves both the edit of the query and the step below.
  const double now = ImGui::GetTime();
  ImGui::BeginGroup();
  server_row(ui, window, form);
  bool look_up = query_row(ui, form, now);
  // login_row does the drawing, so it must be called whenever its fields are shown; testing
  // look_up before it would make the row vanish in the frame of a look-up.
  if (form.login_fields_shown() && login_row(ui, form)) look_up = true;
  if (look_up) {
    form.look_up_now(window.login_counter, sink);
    // When the look-up leaves the form without a password, the toolkit's memory of the box goes
    // too.
    if (form.password.empty()) gui::forget_text_field(password_field());
  }
  if (form.failure) {
    ImGui::PushStyleColor(ImGuiCol_Text, to_vec(gui::theme_colors(ui).error));
    gui::label(ui, ofs::failure_text(*form.failure));
    ImGui::PopStyleColor();
  }
  if (!form.hits.empty()) players_found(ui, form);
  // step answers with the seconds to wait, if there is something to wait for. The extra
  // millisecond makes up for the cut fraction, so the repaint does not come too early: 0.2505 s
  // gives 251 ms.
  if (auto again = form.step(now, window.login_counter, sink))
    ui.request_repaint_after(std::chrono::milliseconds(static_cast<int>(*again * 1000.0) + 1));
  // The preview, then Add and Cancel.
  const float actions = ImGui::GetFrameHeightWithSpacing() * 2.0F;
  if (form.chosen && form.preview) {
    const float height = std::max(0.0F, ImGui::GetContentRegionAvail().y - actions);
    (void)games_table(ui, nullptr, form.preview->games, std::nullopt, form.chosen->name,
                      "ofs_preview", height);
  }
  if (form.already_added(view)) gui::weak_label(ui, i18n::tr("servers-already-added"));
  const bool can_add = form.add_enabled(view);
  if (gui::button(ui, i18n::tr("servers-add"), can_add) && can_add) {
    // The form closes after Add either way; a request is passed on if add returns one.
    if (auto o = form.add(view)) sink.push_back(std::move(*o));
    stays = false;
  }
  ImGui::SameLine();
  if (gui::button(ui, i18n::tr("servers-cancel"))) stays = false;
  ImGui::EndGroup();
  return stays;
}

// The account and the password are kept in the window's state between frames. Enter in either
// field or the button submits, and a failed attempt shows its reason below them.
void sign_in_row(gui::Context& ui, app::OpenFromServerWindow& window,
                 const servers::PlayerRef& source, const std::optional<servers::Error>& failed,
                 Outcomes& sink) {
  const std::string account =
      i18n::tr("servers-account", {{"server", std::string(servers::display_name(source.server))}});
  ImGui::AlignTextToFramePadding();
  gui::label(ui, account);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(FIELD_WIDTH);
  (void)ImGui::InputText("##ofs_account", &window.account);
  gui::record_last_item(ui, gui::Role::TextField, account, true, true, window.account);
  bool submit = ImGui::IsItemDeactivated() && enter_pressed();
  ImGui::SameLine();
  const std::string password = i18n::tr("servers-password");
  gui::label(ui, password);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(FIELD_WIDTH);
  (void)ImGui::InputText("##ofs_add_password", &window.password, ImGuiInputTextFlags_Password);
  password_field() = gui::last_item_id();
  gui::record_last_item(ui, gui::Role::TextField, password, true, true, "");
  if (ImGui::IsItemDeactivated() && enter_pressed()) submit = true;
  ImGui::SameLine();
  if (gui::button(ui, i18n::tr("servers-sign-in"))) submit = true;
  if (failed) {
    ImGui::PushStyleColor(ImGuiCol_Text, to_vec(gui::theme_colors(ui).error));
    ImGui::PushTextWrapPos(0.0F);
    gui::label(ui, ofs::failure_text(*failed));
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
  }
  if (submit) {
    // With no request returned nothing is sent, and the box keeps its memory.
    if (auto o = ofs::submit_sign_in(window, source)) {
      gui::forget_text_field(password_field());
      sink.push_back(std::move(*o));
    }
  }
}

void status_row(gui::Context& ui, const ofs::StatusLine& line, const servers::ServersView& view,
                const servers::PlayerRef& source, Outcomes& sink) {
  if (line.kind == ofs::StatusKind::Empty) {
    // An empty line keeps its height, so the rows below do not jump when a message comes or goes.
    ImGui::Dummy({0, ImGui::GetFrameHeight()});
    return;
  }
  ImGui::AlignTextToFramePadding();
  const bool failed =
      line.kind == ofs::StatusKind::OpenFailed || line.kind == ofs::StatusKind::Failure;
  if (failed) ImGui::PushStyleColor(ImGuiCol_Text, to_vec(gui::theme_colors(ui).error));
  gui::label(ui, line.text);
  if (failed) ImGui::PopStyleColor();
  if (!failed) return;
  ImGui::SameLine();
  if (gui::button(ui, i18n::tr("servers-retry"))) {
    // Retry repeats what failed: the opening of the same game when that is still known, and
    // otherwise a refresh of the player.
    if (line.kind == ofs::StatusKind::OpenFailed && view.opening) {
      sink.emplace_back(out::Open{*view.opening});
    } else {
      sink.emplace_back(out::Refresh{source});
    }
  }
}

void body(gui::Context& ui, app::App& app, app::OpenFromServerWindow& window,
          const servers::ServersView& view, Outcomes& sink, bool& close) {
  // Runs before anything is drawn, so the columns show the window as this call leaves it.
  ofs::begin_body(window, sink);
  sources_column(ui, window, view, sink);
  ImGui::SameLine();
  ImGui::BeginGroup();
  if (window.add_form) {
    if (!add_form(ui, window, *window.add_form, view, sink)) {
      // The password is overwritten before the form goes, since destroying a string need not clear
      // its characters. Both wait until add_form has returned, because it works on a reference to
      // the form.
      app::open_from_server::zero(window.add_form->password);
      window.add_form.reset();
    }
  } else if (!window.selected) {
    gui::weak_label(ui, i18n::tr("servers-empty"));
  } else if (view.current && view.current->same_player(*window.selected)) {
    // The view may still show another player in the frame of a click on the left. Nothing is drawn
    // here then, so one player's games do not appear under another's selection.
    const auto& source = *view.current;
    const auto line = ofs::status_line(view, source);
    const bool sign_in = ofs::sign_in_shown(view, source);
    const ImGuiStyle& style = ImGui::GetStyle();
    // Room for the status and button rows, and a third row when signing in: with rows of 26 and a
    // spacing of 4 that is 56 or 82, so of 400 the table gets 344 or 318.
    const float bottom =
        ImGui::GetFrameHeightWithSpacing() * (sign_in ? 3.0F : 2.0F) + style.ItemSpacing.y;
    const float table = std::max(0.0F, ImGui::GetContentRegionAvail().y - bottom);
    auto picked = games_table(ui, &window, view.games, view.seen, source.name, "ofs_games", table);
    ofs::after_table(window, view, picked.open, picked.end_in_view, sink);
    status_row(ui, line, view, source, sink);
    if (sign_in) {
      // Not tested for null, because open_from_server_row calls body only when there is a state.
      auto* state = app.servers().state();
      sign_in_row(ui, window, source, state->sign_in().error, sink);
    }
    // Looked up after the table, so a row clicked in this frame already lights Open.
    const auto* game = ofs::picked_game(window, view);
    if (gui::button(ui, i18n::tr("servers-open"), game != nullptr) && game != nullptr)
      sink.emplace_back(out::Open{servers::OpeningGame{*game, source}});
    ImGui::SameLine();
    if (gui::button(ui, i18n::tr("servers-close"))) close = true;
  }
  ImGui::EndGroup();
}

}  // namespace

// Draws the body when the servers have a state and a loading message until then. The requests
// gathered meanwhile are carried out before the result is made up, so the password check at the
// end sees what they left behind.
app::WindowResult open_from_server_row(FrameScope& scope, const app::WindowSpec& window) {
  app::WindowResult result;
  app::App& app = scope.app;
  auto& servers = app.servers();
  auto& state = servers.window();
  Outcomes outcomes;
  bool open = true;
  bool close = false;
  if (const auto* s = servers.state()) {
    const servers::ServersView& view = s->view();
    aux_window::show(scope.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height},
                     open, Placement::Kind::CentredOnScreen, [&](gui::Context& ui) {
                       body(ui, app, state, view, outcomes, close);
                       if (ImGui::IsAnyItemActive()) result.wants_keyboard = true;
                     });
  } else {
    aux_window::show(scope.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height},
                     open, Placement::Kind::CentredOnScreen,
                     [&](gui::Context& ui) { gui::weak_label(ui, i18n::tr("servers-loading")); });
  }
  // Has to follow the drawing, which reads the view by reference while the requests may change it.
  servers.carry_out(std::move(outcomes));
  // The window can be closed by its own frame or by the Close button in the body.
  result.closed = !open || close;
  // No typed password survives in the field's undo memory once no field holds one.
  const bool typed =
      !state.password.empty() || (state.add_form && !state.add_form->password.empty());
  // Closing forgets the typed text even when a password is still held; otherwise it is kept as
  // long as either the window or the add form holds one.
  if (!typed || result.closed) gui::forget_text_field(password_field());
  return result;
}

}  // namespace tavro::shell::passes
