// The Credits window: the program's version, the projects it thanks and the libraries it is
// built from, each with its version and licence.
#include <imgui.h>

#include <string>

#include "app/forms/credits.h"
#include "i18n/localizer.h"
#include "services/open_url.h"
#include "ui/frame/aux_window.h"
#include "ui/shell/dialog_rows.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::passes {

namespace {
namespace cr = dialogs::credits;
constexpr float LICENCE_CELL = 260.0F;

// A text in the link colour that opens its address when clicked.
void link(gui::Context& ui, std::string_view text, const std::string& address) {
  const gui::Color c = gui::theme_colors(ui).hyperlink;
  ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(c.r, c.g, c.b, c.a));
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopStyleColor();
  gui::record_last_item(ui, gui::Role::Button, text, false, true, address);
  if (ImGui::IsItemHovered()) {
    ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    ImGui::SetTooltip("%s", address.c_str());
  }
  if (ImGui::IsItemClicked()) (void)services::open_url(address);
}

void project_group(gui::Context& ui, std::string_view heading,
                   const std::array<cr::CreditProject, 2>& projects) {
  ImGui::Dummy({0, 12});
  if (ImFont* strong = ui.font(gui::FontRole::Strong)) ImGui::PushFont(strong);
  gui::label(ui, heading);
  if (ui.font(gui::FontRole::Strong) != nullptr) ImGui::PopFont();
  for (const auto& p : projects) {
    ImGui::Dummy({0, 6});
    link(ui, p.name, std::string(p.page));
    ImGui::SameLine();
    link(ui, p.licence, std::string(p.licence_page));
    const std::string by =
        i18n::tr(p.and_contributors ? "credits-by-and-others" : "credits-by", {{"who", p.who}});
    gui::weak_label(ui, by);
    ImGui::TextWrapped("%s", i18n::tr(p.description).c_str());
  }
}

void licence_cell(gui::Context& ui, std::string_view expression) {
  const float start = ImGui::GetCursorPosX();
  bool first = true;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {4.0F, 2.0F});
  for (const auto& token : cr::licence_tokens(expression)) {
    const float width = ImGui::CalcTextSize(token.text.c_str()).x;
    if (!first) {
      ImGui::SameLine();
      if (ImGui::GetCursorPosX() + width > start + LICENCE_CELL) ImGui::NewLine();
    }
    first = false;
    if (cr::is_licence_id(token.text)) {
      link(ui, token.text, cr::licence_page(token.text));
    } else {
      ImGui::TextUnformatted(token.text.c_str());
    }
  }
  ImGui::PopStyleVar();
}

void libraries(gui::Context& ui) {
  ImGui::Dummy({0, 12});
  if (ImFont* strong = ui.font(gui::FontRole::Strong)) ImGui::PushFont(strong);
  gui::label(ui, i18n::tr("credits-heading-libraries"));
  if (ui.font(gui::FontRole::Strong) != nullptr) ImGui::PopFont();
  ImGui::TextWrapped("%s", i18n::tr("credits-libraries-intro").c_str());
  ImGui::Dummy({0, 4});
  const auto& list = cr::libraries();
  const std::string header =
      i18n::tr("credits-libraries-count", {{"count", static_cast<std::int64_t>(list.size())}}) +
      "###credits libraries";
  if (!ImGui::CollapsingHeader(header.c_str())) return;
  ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {8.0F, 1.0F});
  if (ImGui::BeginTable("credits_library_grid", 3, ImGuiTableFlags_SizingFixedFit)) {
    for (const char* id :
         {"credits-column-library", "credits-column-version", "credits-column-license"}) {
      ImGui::TableSetupColumn(i18n::tr(id).c_str());
    }
    ImGui::TableHeadersRow();
    for (const auto& lib : list) {
      ImGui::TableNextRow();
      ImGui::TableNextColumn();
      link(ui, lib.name, cr::library_page(lib.name, lib.version));
      ImGui::TableNextColumn();
      ImGui::TextUnformatted(lib.version.data(), lib.version.data() + lib.version.size());
      ImGui::TableNextColumn();
      licence_cell(ui, lib.licence);
    }
    ImGui::EndTable();
  }
  ImGui::PopStyleVar();
}

}  // namespace

app::WindowResult credits_row(FrameScope& scope, const app::WindowSpec& window) {
  app::WindowResult result;
  bool open = true;
  aux_window::show(
      scope.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height}, open,
      Placement::Kind::CentredOnScreen, [&](gui::Context& ui) {
        ImGui::BeginChild("credits_body");
        if (ImFont* heading = ui.font(gui::FontRole::Heading)) ImGui::PushFont(heading);
        gui::label(ui,
                   i18n::tr("credits-version", {{"version", std::string(cr::program_version())}}));
        if (ui.font(gui::FontRole::Heading) != nullptr) ImGui::PopFont();
        ImGui::TextWrapped("%s", i18n::tr("credits-intro").c_str());
        project_group(ui, i18n::tr("credits-heading-engine"), cr::ENGINE_PROJECTS);
        project_group(ui, i18n::tr("credits-heading-reference"), cr::REFERENCE_PROJECTS);
        libraries(ui);
        ImGui::EndChild();
      });
  result.closed = !open;
  return result;
}

}  // namespace tavro::shell::passes
