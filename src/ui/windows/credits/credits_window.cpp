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

namespace tavro::credits {

namespace {
namespace cr = dialogs::credits;
constexpr float LICENCE_CELL = 260.0F;

// A text in the link colour that opens its address when clicked.
void link(gui::Context& ui, std::string_view text, const std::string& address) {
  const gui::Color c = gui::theme_colors(ui).hyperlink;
  gui::push_style_color(gui::StyleColor::Text, gui::packed_color(c.r, c.g, c.b, c.a));
  gui::text_unformatted(text.data(), text.data() + text.size());
  gui::pop_style_color();
  gui::record_last_item(ui, gui::Role::Button, text, false, true, address);
  if (gui::is_item_hovered()) {
    gui::set_mouse_cursor(gui::MouseCursor::Hand);
    gui::set_tooltip("%s", address.c_str());
  }
  if (gui::is_item_clicked()) (void)services::open_url(address);
}

void project_group(gui::Context& ui, std::string_view heading,
                   const std::array<cr::CreditProject, 2>& projects) {
  gui::dummy({0, 12});
  if (gui::Font* strong = ui.font(gui::FontRole::Strong)) gui::push_font(strong);
  gui::label(ui, heading);
  if (ui.font(gui::FontRole::Strong) != nullptr) gui::pop_font();
  for (const auto& p : projects) {
    gui::dummy({0, 6});
    link(ui, p.name, std::string(p.page));
    gui::same_line();
    link(ui, p.licence, std::string(p.licence_page));
    const std::string by =
        i18n::tr(p.and_contributors ? "credits-by-and-others" : "credits-by", {{"who", p.who}});
    gui::weak_label(ui, by);
    gui::text_wrapped("%s", i18n::tr(p.description).c_str());
  }
}

void licence_cell(gui::Context& ui, std::string_view expression) {
  const float start = gui::cursor_pos_x();
  bool first = true;
  gui::push_style_var(gui::StyleVar::ItemSpacing, {4.0F, 2.0F});
  for (const auto& token : cr::licence_tokens(expression)) {
    const float width = gui::calc_text_size(token.text.c_str()).x;
    if (!first) {
      gui::same_line();
      if (gui::cursor_pos_x() + width > start + LICENCE_CELL) gui::new_line();
    }
    first = false;
    if (cr::is_licence_id(token.text)) {
      link(ui, token.text, cr::licence_page(token.text));
    } else {
      gui::text_unformatted(token.text.c_str());
    }
  }
  gui::pop_style_var();
}

void libraries(gui::Context& ui) {
  gui::dummy({0, 12});
  if (gui::Font* strong = ui.font(gui::FontRole::Strong)) gui::push_font(strong);
  gui::label(ui, i18n::tr("credits-heading-libraries"));
  if (ui.font(gui::FontRole::Strong) != nullptr) gui::pop_font();
  gui::text_wrapped("%s", i18n::tr("credits-libraries-intro").c_str());
  gui::dummy({0, 4});
  const auto& list = cr::libraries();
  const std::string header =
      i18n::tr("credits-libraries-count", {{"count", static_cast<std::int64_t>(list.size())}}) +
      "###credits libraries";
  if (!gui::collapsing_header(header.c_str())) return;
  gui::push_style_var(gui::StyleVar::CellPadding, {8.0F, 1.0F});
  if (gui::begin_table("credits_library_grid", 3, gui::TableFlags::SizingFixedFit)) {
    for (const char* id :
         {"credits-column-library", "credits-column-version", "credits-column-license"}) {
      gui::table_setup_column(i18n::tr(id).c_str());
    }
    gui::table_headers_row();
    for (const auto& lib : list) {
      gui::table_next_row();
      gui::table_next_column();
      link(ui, lib.name, cr::library_page(lib.name, lib.version));
      gui::table_next_column();
      gui::text_unformatted(lib.version.data(), lib.version.data() + lib.version.size());
      gui::table_next_column();
      licence_cell(ui, lib.licence);
    }
    gui::end_table();
  }
  gui::pop_style_var();
}

}  // namespace

app::WindowResult draw(windows::WindowCall& call) {
  app::WindowResult result;
  const app::WindowSpec& window = call.spec;
  bool open = true;
  shell::aux_window::show(
      call.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height}, open,
      shell::Placement::Kind::CentredOnScreen, [&](gui::Context& ui) {
        gui::begin_child("credits_body");
        if (gui::Font* heading = ui.font(gui::FontRole::Heading)) gui::push_font(heading);
        gui::label(ui,
                   i18n::tr("credits-version", {{"version", std::string(cr::program_version())}}));
        if (ui.font(gui::FontRole::Heading) != nullptr) gui::pop_font();
        gui::text_wrapped("%s", i18n::tr("credits-intro").c_str());
        project_group(ui, i18n::tr("credits-heading-engine"), cr::ENGINE_PROJECTS);
        project_group(ui, i18n::tr("credits-heading-reference"), cr::REFERENCE_PROJECTS);
        libraries(ui);
        gui::end_child();
      });
  result.closed = !open;
  return result;
}

}  // namespace tavro::credits
