// The Credits window: the program's version, the projects it thanks and the libraries it is
// built from, each with its version and licence.
#include "ui/windows/credits/credits_window.h"

#include <string>

#include "app/forms/credits.h"
#include "i18n/localizer.h"
#include "services/open_url.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::windows::credits {

namespace {
namespace cr = app::forms::credits;
// Each frame draw() gives the auxiliary-window shell a callback that fills one child region from
// top to bottom: the version, the introduction, two groups of projects and the library table. The
// entries come from the lists in cr and the wording from i18n keys, so nothing is kept here
// between frames. Names and licences with a page go through link(), the one place here that opens
// an address. The window's sole result is whether the shell closed it.
constexpr float LICENCE_CELL = 260.0F;

// A text in the link colour that opens its address when clicked.
void link(toolkit::Context& ui, std::string_view text, const std::string& address) {
  // The recording, the hover test and the click test all refer to the last item submitted, so no
  // other item may come between the text and them.
  const toolkit::Color c = toolkit::theme_colors(ui).hyperlink;
  toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::packed_color(c.r, c.g, c.b, c.a));
  // A string_view need not end in a null character, so the text is passed by its two ends.
  toolkit::text_unformatted(text.data(), text.data() + text.size());
  toolkit::pop_style_color();
  toolkit::record_last_item(ui, toolkit::Role::Button, text, false, true, address);
  if (toolkit::is_item_hovered()) {
    toolkit::set_mouse_cursor(toolkit::MouseCursor::Hand);
    // The "%s" keeps a percent sign in the address, as in "%20", from being read as a format.
    toolkit::set_tooltip("%s", address.c_str());
  }
  if (toolkit::is_item_clicked()) (void)services::open_url(address);
}

void project_group(toolkit::Context& ui, std::string_view heading,
                   const std::array<cr::CreditProject, 2>& projects) {
  toolkit::dummy({0, 12});
  // The font can be null; the same test guards the pop below, so pushes and pops stay in balance.
  if (toolkit::Font* strong = ui.font(toolkit::FontRole::Strong)) toolkit::push_font(strong);
  toolkit::label(ui, heading);
  if (ui.font(toolkit::FontRole::Strong) != nullptr) toolkit::pop_font();
  for (const auto& p : projects) {
    toolkit::dummy({0, 6});
    link(ui, p.name, std::string(p.page));
    toolkit::same_line();
    link(ui, p.licence, std::string(p.licence_page));
    const std::string by =
        i18n::tr(p.and_contributors ? "credits-by-and-others" : "credits-by", {{"who", p.who}});
    toolkit::weak_label(ui, by);
    // The description is a translation key, looked up on each frame, not the text itself.
    toolkit::text_wrapped("%s", i18n::tr(p.description).c_str());
  }
}

// Wraps by hand, token by token, since a row of separate links does not wrap by itself. With the
// cell starting at 100 the limit is 360: a token 50 wide that would start at 320 ends at 370 and
// goes to a new line.
void licence_cell(toolkit::Context& ui, std::string_view expression) {
  const float start = toolkit::cursor_pos_x();
  bool first = true;
  // Set before the first same_line, whose gap it decides: 4 points between tokens, 2 between
  // wrapped lines.
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {4.0F, 2.0F});
  for (const auto& token : cr::licence_tokens(expression)) {
    const float width = toolkit::calc_text_size(token.text.c_str()).x;
    if (!first) {
      // The cursor moves behind the previous token first, to learn where this one would start;
      // new_line then gives that place up. The first token is never wrapped, even when it is wider
      // than the cell.
      toolkit::same_line();
      if (toolkit::cursor_pos_x() + width > start + LICENCE_CELL) toolkit::new_line();
    }
    first = false;
    if (cr::is_licence_id(token.text)) {
      link(ui, token.text, cr::licence_page(token.text));
    } else {
      toolkit::text_unformatted(token.text.c_str());
    }
  }
  toolkit::pop_style_var();
}

void libraries(toolkit::Context& ui) {
  toolkit::dummy({0, 12});
  if (toolkit::Font* strong = ui.font(toolkit::FontRole::Strong)) toolkit::push_font(strong);
  toolkit::label(ui, i18n::tr("credits-heading-libraries"));
  if (ui.font(toolkit::FontRole::Strong) != nullptr) toolkit::pop_font();
  toolkit::text_wrapped("%s", i18n::tr("credits-libraries-intro").c_str());
  toolkit::dummy({0, 4});
  const auto& list = cr::libraries();
  // ImGui takes the header's identity only from what follows "###", so a new count or another
  // language does not fold it up again.
  const std::string header =
      i18n::tr("credits-libraries-count", {{"count", static_cast<std::int64_t>(list.size())}}) +
      "###credits libraries";
  // Returns before the style and the table are opened, so a folded header leaves nothing to pop.
  if (!toolkit::collapsing_header(header.c_str())) return;
  toolkit::push_style_var(toolkit::StyleVar::CellPadding, {8.0F, 1.0F});
  if (toolkit::begin_table("credits_library_grid", 3, toolkit::TableFlags::SizingFixedFit)) {
    for (const char* id :
         {"credits-column-library", "credits-column-version", "credits-column-license"}) {
      toolkit::table_setup_column(i18n::tr(id).c_str());
    }
    toolkit::table_headers_row();
    for (const auto& lib : list) {
      toolkit::table_next_row();
      toolkit::table_next_column();
      link(ui, lib.name, cr::library_page(lib.name, lib.version));
      toolkit::table_next_column();
      toolkit::text_unformatted(lib.version.data(), lib.version.data() + lib.version.size());
      toolkit::table_next_column();
      licence_cell(ui, lib.licence);
    }
    // ImGui wants end_table only after a begin_table that returned true, while the pushed style is
    // popped in both cases.
    toolkit::end_table();
  }
  toolkit::pop_style_var();
}

}  // namespace

app::core::WindowResult draw(window_kit::WindowCall& call) {
  app::core::WindowResult result;
  const app::core::WindowSpec& window = call.spec;
  bool open = true;
  frame::aux_window::show(
      call.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height}, open,
      frame::Placement::Kind::CentredOnScreen, [&](toolkit::Context& ui) {
        // The return value is not needed: ImGui wants end_child after every begin_child, whatever
        // it returned.
        toolkit::begin_child("credits_body");
        if (toolkit::Font* heading = ui.font(toolkit::FontRole::Heading))
          toolkit::push_font(heading);
        toolkit::label(
            ui, i18n::tr("credits-version", {{"version", std::string(cr::program_version())}}));
        if (ui.font(toolkit::FontRole::Heading) != nullptr) toolkit::pop_font();
        toolkit::text_wrapped("%s", i18n::tr("credits-intro").c_str());
        project_group(ui, i18n::tr("credits-heading-engine"), cr::ENGINE_PROJECTS);
        project_group(ui, i18n::tr("credits-heading-reference"), cr::REFERENCE_PROJECTS);
        libraries(ui);
        toolkit::end_child();
      });
  // The shell clears open through the reference it was given.
  result.closed = !open;
  return result;
}

}  // namespace tavro::ui::windows::credits
