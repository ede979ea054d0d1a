#include "ui/windows/reanalyze_form/reanalyze_form.h"

#include <string>

#include "i18n/localizer.h"
#include "ui/fields/number_box.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::reanalyze {

namespace {
namespace number_box = shell::number_box;
namespace ra = dialogs::reanalyze;

void tooltip(std::string_view id) {
  if (gui::is_item_hovered()) gui::set_tooltip("%s", i18n::tr(id).c_str());
}

void row_label(gui::Context& ui, std::string_view id) {
  gui::table_next_row();
  gui::table_next_column();
  gui::align_text_to_frame_padding();
  gui::label(ui, i18n::tr(id));
  gui::table_next_column();
}

}  // namespace

void form_rows(gui::Context& ui, ra::ReanalyzeState& s, std::uint32_t last_move) {
  row_label(ui, "files-reanalyze-visits");
  double visits = s.visits;
  const number_box::Spec visit_spec{1, ra::MAX_VISITS, 0, {}, 110.0F};
  if (number_box::show(ui, "##visits", i18n::tr("files-reanalyze-visits"), visits, visit_spec))
    s.visits = ra::clamp_visits(static_cast<std::int64_t>(visits));
  tooltip("files-reanalyze-visits.tooltip");
  row_label(ui, "files-reanalyze-mistakes");
  gui::plain_checkbox("##only_losses", &s.only_losses);
  gui::record_last_item(ui, gui::Role::CheckBox, i18n::tr("files-reanalyze-mistakes"), true, true);
  tooltip("files-reanalyze-mistakes.tooltip");
  row_label(ui, "files-reanalyze-range");
  if (gui::plain_checkbox("##range_on", &s.range_on)) ra::range_switched(s, last_move);
  gui::record_last_item(ui, gui::Role::CheckBox, i18n::tr("files-reanalyze-range"), true, true);
  gui::same_line();
  if (!s.range_on) {
    // Wrapped at the window's edge: the window is narrow.
    gui::push_text_wrap_pos(0.0F);
    gui::text_wrapped("%s", i18n::tr("files-reanalyze-range-whole").c_str());
    gui::pop_text_wrap_pos();
    return;
  }
  ra::hold_range(s, last_move);
  const number_box::Spec range{0, static_cast<double>(last_move), 0, {}, 70.0F};
  double first = s.first;
  double last = s.last;
  if (number_box::show(ui, "##first", i18n::tr("files-reanalyze-range"), first, range))
    s.first = static_cast<std::uint32_t>(first);
  gui::same_line();
  gui::label(ui, i18n::tr("files-reanalyze-range-to"));
  gui::same_line();
  if (number_box::show(
          ui, "##last",
          i18n::tr("files-reanalyze-range") + " " + i18n::tr("files-reanalyze-range-to"), last,
          range))
    s.last = static_cast<std::uint32_t>(last);
  ra::last_follows_first(s);
}

std::optional<ra::ReanalyzeRequest> start_button(gui::Context& ui, const ra::ReanalyzeState& s,
                                                 bool engine_ready) {
  if (!engine_ready) gui::begin_disabled();
  const bool start = gui::button(ui, i18n::tr("files-reanalyze-start"));
  if (!engine_ready) {
    gui::end_disabled();
    gui::same_line();
    gui::weak_label(ui, i18n::tr("files-reanalyze-needs-engine"));
  }
  if (start && engine_ready) return ra::request_of(s);
  return std::nullopt;
}

std::optional<ra::ReanalyzeRequest> form_body(gui::Context& ui, ra::ReanalyzeState& s,
                                              std::uint32_t last_move, bool engine_ready) {
  gui::push_style_var(gui::StyleVar::CellPadding, {6.0F, 3.0F});
  if (gui::begin_table("reanalyze_fields", 2, gui::TableFlags::SizingStretchProp)) {
    gui::table_setup_column("label", gui::TableColumnFlags::WidthFixed);
    gui::table_setup_column("field", gui::TableColumnFlags::WidthStretch);
    form_rows(ui, s, last_move);
    gui::end_table();
  }
  gui::pop_style_var();
  gui::dummy({0, 6});
  gui::push_text_wrap_pos(0.0F);
  gui::text_wrapped("%s", i18n::tr("files-reanalyze-note").c_str());
  gui::pop_text_wrap_pos();
  return start_button(ui, s, engine_ready);
}

}  // namespace tavro::reanalyze
