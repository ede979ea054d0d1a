// Navigate › Findings: which findings the findings walk, the box and the marks count. The rows
// edit a copy of the App's filter; the bar's output carries the change to the App.
#include "app/core/view.h"
#include "app/findings/findings.h"
#include "i18n/localizer.h"
#include "ui/menus/findings_menu.h"
#include "ui/menus/menu_rows.h"
#include "ui/menus/state_lists.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::menus {

// Draws the radio rows that choose a player and a kind of finding, and carries the choice from the
// open submenu to the command sink. findings_list starts from the filter waiting in the bar's
// output, or else from the App's, and lets findings_menu write into that copy. A click stores the
// copy in the output, from which apply_findings later pushes one command; without a click the
// output stays as it was.
std::string findings_kind_label(const review::FindingsKind& kind,
                                const review::MoveClasses& classes) {
  switch (kind.tag) {
    case review::FindingsKindTag::Mistakes:
      return i18n::tr("menu-findings-kind-mistakes");
    case review::FindingsKindTag::Highlights:
      return i18n::tr("menu-findings-kind-highlights");
    case review::FindingsKindTag::All:
      return i18n::tr("menu-findings-kind-all");
    case review::FindingsKindTag::Class:
      break;
  }
  return classes.class_name(kind.class_index);
}

bool findings_menu(toolkit::Context& ui, review::FindingsFilter& filter,
                   const review::MoveClasses& classes) {
  bool clicked = false;
  // The id pushed around a row keeps rows apart even when two translated texts are equal. clicked
  // gathers the hits of all groups, so the result is true also when the clicked row was already
  // the selected one.
  auto radio = [&](const std::string& text, bool selected, const char* id) {
    toolkit::push_id(id);
    const bool hit = widgets::widgets::menu_radio(ui, text, selected).clicked;
    toolkit::pop_id();
    clicked = clicked || hit;
    return hit;
  };
  quiet_heading(i18n::tr("menu-findings-player-heading"));
  // Each mark is read after the rows above applied their click, so the marks agree.
  const std::pair<const char*, std::uint8_t> players[] = {
      {"menu-findings-player-either", review::COLOUR_EITHER},
      {"menu-findings-player-black", review::COLOUR_BLACK},
      {"menu-findings-player-white", review::COLOUR_WHITE}};
  for (const auto& [id, value] : players) {
    // A stored value above COLOUR_WHITE is marked as Either, so that a filter holding no known
    // player still shows a chosen row.
    const bool on = filter.player == value ||
                    (value == review::COLOUR_EITHER && filter.player > review::COLOUR_WHITE);
    if (radio(i18n::tr(id), on, id)) filter.player = value;
  }
  toolkit::separator();
  quiet_heading(i18n::tr("menu-findings-kind-heading"));
  for (auto tag : {review::FindingsKindTag::Mistakes, review::FindingsKindTag::Highlights,
                   review::FindingsKindTag::All}) {
    const review::FindingsKind kind{tag, 0};
    const std::string id = "kind" + std::to_string(static_cast<int>(tag));
    if (radio(findings_kind_label(kind, classes), filter.kind == kind, id.c_str()))
      filter.kind = kind;
  }
  if (classes.size() > 0) {
    toolkit::separator();
    quiet_heading(i18n::tr("menu-findings-class-heading"));
    // The mildest class first, the worst last.
    for (std::size_t i = classes.size(); i-- > 0;) {
      // With three classes i runs 2, 1, 0: the loop tests i before lowering it, so the unsigned
      // counter stops without a pass below zero, and no classes means no pass.
      const review::FindingsKind kind{review::FindingsKindTag::Class,
                                      static_cast<std::uint32_t>(i)};
      const std::string id = "class" + std::to_string(i);
      if (radio(classes.class_name(i), filter.kind == kind, id.c_str())) filter.kind = kind;
    }
  }
  return clicked;
}

void findings_list(StateListScope& scope) {
  // ImGui takes the id from the part after ### alone, so the submenu keeps its identity when the
  // translated title changes.
  const std::string title = i18n::tr("menu-findings-title") + "###findings";
  toolkit::set_cursor_pos_x(toolkit::cursor_pos_x() + submenu_indent());
  // A closed submenu leaves before push_body, because end_menu may follow only a begin_menu that
  // returned true.
  if (!toolkit::begin_menu(title.c_str())) return;
  push_body(scope.ui, STATE_MENU_MIN_WIDTH);
  auto filter = scope.out.findings.value_or(scope.app.modes().findings.filter());
  if (findings_menu(scope.ui, filter, scope.app.session().config().classes))
    scope.out.findings = filter;
  pop_body();
  toolkit::end_menu();
}

void apply_findings(const app::core::View& /*app*/, const MenuBarOutput& out,
                    app::core::CommandSink& sink) {
  if (out.findings) sink.push(app::findings::ApplyFindingsFilter{*out.findings});
}

}  // namespace tavro::ui::menus
