/*
 * Draws the rows of an add-a-player form in immediate mode and turns clicks and typing into calls
 * on the form. The form holds what lasts between frames, while look-ups, Add and Cancel are only
 * reported back to the caller. Each frame rows() draws server, query, login, failure and hits in
 * that order, so a server picked in the first row already shapes the rows under it. The helpers
 * read the last drawn item for its rectangle, identity and state, so those reads must come
 * directly after the widget they describe.
 */
#include "ui/windows/server_form/server_form.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/go_servers/open_from_server.h"
#include "base/utf8.h"
#include "i18n/localizer.h"
#include "ui/toolkit/form_keys.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/busy_line.h"

namespace tavro::ui::windows::server_form {

namespace {
namespace ofs = app::go_servers::open_from_server;
using app::go_servers::AddPlayerForm;

// Describes whichever item was submitted last, so a call placed after another widget would return
// the wrong rectangle.
toolkit::Rect last_rect() { return {toolkit::item_rect_min(), toolkit::item_rect_max()}; }

// The server row: one choice per server.
void server_row(toolkit::Context& ui, AddPlayerForm& form, std::uint64_t& login_counter,
                RowRects* rects) {
  toolkit::align_text_to_frame_padding();
  toolkit::label(ui, i18n::tr("servers-server"));
  std::size_t i = 0;
  for (const auto kind : servers::ALL_SERVER_KINDS) {
    toolkit::same_line();
    const std::string name(servers::display_name(kind));
    // Each choice gets the width of its own text, since a selectable without a width takes the
    // rest of the line and would leave no room for the next server.
    const toolkit::Vec2 size = toolkit::calc_text_size(name.c_str());
    if (toolkit::selectable((name + "##server").c_str(), form.server == kind,
                            toolkit::SelectableFlags::None, {size.x, 0}))
      form.pick_server(kind, login_counter);
    // The array has one slot per entry of ALL_SERVER_KINDS and i advances once per entry, so the
    // index stays in range.
    if (rects != nullptr) rects->servers[i] = last_rect();
    toolkit::record_last_item(ui, toolkit::Role::Button, name, true, true,
                              form.server == kind ? "selected" : "");
    ++i;
  }
}

// The query row: the box (focused when asked), Look up and the spinner while busy; true when
// Enter in the box or Look up asks for the look-up.
bool query_row(toolkit::Context& ui, AddPlayerForm& form, double now, RowRects* rects) {
  const std::string query_label = i18n::tr(form.query_label());
  toolkit::align_text_to_frame_padding();
  toolkit::label(ui, query_label);
  toolkit::same_line();
  toolkit::set_next_item_width(FIELD_WIDTH * 1.5F);
  // A one-shot request: the focus goes to the next widget, the box, and the flag is cleared at
  // once, or every frame would pull the focus back.
  if (form.focus_query) {
    toolkit::set_keyboard_focus_here();
    form.focus_query = false;
  }
  // The box edits a copy, and the form gets the result through edit_query with the current time.
  // That call is made in every frame, typed in or not.
  std::string query = form.query;
  (void)toolkit::input_text("##ofs_add_query", &query);
  if (rects != nullptr) rects->query = last_rect();
  toolkit::record_last_item(ui, toolkit::Role::TextField, query_label, true, true, query);
  form.edit_query(std::move(query), now);
  // Leaving the box by a click elsewhere also deactivates it, so Enter must be down in the same
  // frame. The test stands before the button because it asks about the last item.
  bool look_up = toolkit::is_item_deactivated() && toolkit::enter_pressed();
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("servers-look-up"))) look_up = true;
  if (rects != nullptr) rects->look_up = last_rect();
  if (form.busy) {
    toolkit::same_line();
    spinner();
  }
  return look_up;
}

// The KGS login: the account and the password; true when Enter in either asks for the look-up.
bool login_row(toolkit::Context& ui, AddPlayerForm& form, toolkit::Id& password_field) {
  bool look_up = false;
  const std::string account =
      i18n::tr("servers-account", {{"server", std::string(servers::display_name(form.server))}});
  toolkit::align_text_to_frame_padding();
  toolkit::label(ui, account);
  toolkit::same_line();
  toolkit::set_next_item_width(FIELD_WIDTH);
  (void)toolkit::input_text("##ofs_add_account", &form.account);
  toolkit::record_last_item(ui, toolkit::Role::TextField, account, true, true, form.account);
  if (toolkit::is_item_deactivated() && toolkit::enter_pressed()) look_up = true;
  toolkit::same_line();
  const std::string password = i18n::tr("servers-password");
  toolkit::label(ui, password);
  toolkit::same_line();
  toolkit::set_next_item_width(FIELD_WIDTH);
  (void)toolkit::input_text("##ofs_add_password", &form.password,
                            toolkit::InputTextFlags::Password);
  // Read before anything else is drawn, while the password box is still the last item.
  password_field = toolkit::last_item_id();
  // The value is recorded as empty, unlike the account's, which keeps the password out of the
  // recorded items.
  toolkit::record_last_item(ui, toolkit::Role::TextField, password, true, true, "");
  if (toolkit::is_item_deactivated() && toolkit::enter_pressed()) look_up = true;
  return look_up;
}

// The players found, a click choosing one.
void players_found(toolkit::Context& ui, AddPlayerForm& form, RowRects* rects) {
  const float line = toolkit::text_line_height_with_spacing();
  // Grows with the hits up to 120, after which the child scrolls: with a line of 20, two hits give
  // 44, while ten would give 204 and are held at 120.
  const float height = std::min(120.0F, line * static_cast<float>(form.hits.size()) + 4.0F);
  toolkit::begin_child("ofs_add_hits", {0, height}, false);
  // A copy of the clicked player, handed to the form only after the loop, so the form cannot
  // change the hits while they are being walked.
  std::optional<servers::PlayerRef> pick;
  for (std::size_t i = 0; i < form.hits.size(); ++i) {
    const auto& hit = form.hits[i];
    const std::string text =
        hit.rank ? i18n::tr("servers-hit-ranked",
                            {{"name", hit.player.name}, {"rank", ofs::rank_text(*hit.rank)}})
                 : hit.player.name;
    // The index keeps two hits with the same text apart, as the selectable's identity otherwise
    // comes from its label.
    toolkit::push_id(static_cast<int>(i));
    const bool chosen = form.chosen && form.chosen->same_player(hit.player);
    // Only the drawn label is shortened; the recorded row below keeps the full text.
    if (toolkit::selectable(elided(text, toolkit::content_region_avail().x).c_str(), chosen))
      pick = hit.player;
    if (rects != nullptr) rects->hits.push_back(last_rect());
    toolkit::record_last_item(ui, toolkit::Role::Row, text, true, true, chosen ? "selected" : "");
    toolkit::pop_id();
  }
  toolkit::end_child();
  if (pick) form.choose(*pick);
}

}  // namespace

bool rows(toolkit::Context& ui, AddPlayerForm& form, std::uint64_t& login_counter, double now,
          toolkit::Id& password_field, RowRects* rects) {
  // Hits are appended while drawing, so a caller reusing its RowRects would otherwise pile up
  // those of earlier frames; the other rectangles are simply overwritten.
  if (rects != nullptr) rects->hits.clear();
  server_row(ui, form, login_counter, rects);
  bool look_up = query_row(ui, form, now, rects);
  // login_row draws as well as answers, so it must not be skipped when look_up is already true.
  // When the form hides the login, password_field keeps the caller's value.
  if (form.login_fields_shown() && login_row(ui, form, password_field)) look_up = true;
  if (form.failure) {
    toolkit::push_style_color(toolkit::StyleColor::Text,
                              toolkit::style_vec(toolkit::theme_colors(ui).error));
    toolkit::label(ui, ofs::failure_text(*form.failure));
    toolkit::pop_style_color();
  }
  if (!form.hits.empty()) players_found(ui, form, rects);
  return look_up;
}

Actions actions(toolkit::Context& ui, bool already_added, bool can_add) {
  Actions out;
  if (already_added) toolkit::weak_label(ui, i18n::tr("servers-already-added"));
  // The second test makes sure a dimmed button can never answer as pressed.
  out.add = toolkit::button(ui, i18n::tr("servers-add"), can_add) && can_add;
  out.add_rect = last_rect();
  toolkit::same_line();
  out.cancel = toolkit::button(ui, i18n::tr("servers-cancel"));
  out.cancel_rect = last_rect();
  return out;
}

// Measures twice: first against the full width to see whether the text fits, then against the
// width left beside the dots to find the cut. Text that fits comes back unchanged.
std::string elided(const std::string& text, float width) {
  // One pass over the text, stopping where the width runs out: a name of many kilobytes costs
  // no more than a short one.
  toolkit::Font* font = toolkit::current_font();
  const float size = toolkit::current_font_size();
  const char* begin = text.c_str();
  const char* end = begin + text.size();
  const char* stop = nullptr;
  (void)toolkit::font_calc_text_size(font, size, width, 0.0F, begin, end, &stop);
  if (stop == end) return text;
  const std::string dots = "…";
  // With a width of 100 and dots of 8, the text gets 92. A width narrower than the dots gives 0
  // rather than a negative room, so the dots may then stick out.
  const float room = std::max(0.0F, width - toolkit::calc_text_size(dots.c_str()).x);
  (void)toolkit::font_calc_text_size(font, size, room, 0.0F, begin, end, &stop);
  // The toolkit stops between characters; a byte that cannot start one is not kept either.
  std::string cut(begin, stop);
  // Drops trailing bytes that announce a longer character, since their remaining bytes fell behind
  // the cut and would leave broken UTF-8 before the dots.
  while (!cut.empty() &&
         tavro::base::text::announced_length(cut.back(), tavro::base::text::LeadBits::Ranges) > 1)
    cut.pop_back();
  return cut + dots;
}

void spinner() {
  const float size = 12.0F;
  widgets::widgets::spinner(size, 1.5F);
}

}  // namespace tavro::ui::windows::server_form
