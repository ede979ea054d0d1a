/*
 * Draws the re-analysis form and returns a request on the frame Start is pressed. form_body lays
 * out the table, lets form_rows edit the caller's state in place, and only then calls
 * start_button, so the request is made from values that include this frame's edits. The state
 * belongs to the caller and nothing is kept here; limits and corrections come from
 * app::forms::reanalyze.
 */
#include "ui/windows/reanalyze_form/reanalyze_form.h"

#include <string>

#include "i18n/localizer.h"
#include "ui/fields/number_box.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::windows::reanalyze_form {

namespace {
namespace number_box = fields::number_box;
namespace ra = app::forms::reanalyze;

// Applies to the item drawn last, so it has to be called before another item is drawn.
void tooltip(std::string_view id) {
  if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", i18n::tr(id).c_str());
}

// Leaves the cursor in the second column, where the caller's next widget lands. It needs the open
// two-column table of form_body.
void row_label(toolkit::Context& ui, std::string_view id) {
  toolkit::table_next_row();
  toolkit::table_next_column();
  toolkit::align_text_to_frame_padding();
  toolkit::label(ui, i18n::tr(id));
  toolkit::table_next_column();
}

}  // namespace

void form_rows(toolkit::Context& ui, ra::ReanalyzeState& s, std::uint32_t last_move) {
  row_label(ui, "files-reanalyze-visits");
  double visits = s.visits;
  // The box edits a double, so a copy is shown and written back only on a change. The cast drops
  // any fraction, 250.9 becoming 250, before clamp_visits has the last word.
  const fields::number_box::Spec visit_spec{1, ra::MAX_VISITS, 0, {}, 110.0F, 0, {}};
  if (fields::number_box::show(ui, "##visits", i18n::tr("files-reanalyze-visits"), visits,
                               visit_spec))
    s.visits = ra::clamp_visits(static_cast<std::int64_t>(visits));
  tooltip("files-reanalyze-visits.tooltip");
  row_label(ui, "files-reanalyze-mistakes");
  toolkit::plain_checkbox("##only_losses", &s.only_losses);
  toolkit::record_last_item(ui, toolkit::Role::CheckBox, i18n::tr("files-reanalyze-mistakes"), true,
                            true);
  tooltip("files-reanalyze-mistakes.tooltip");
  row_label(ui, "files-reanalyze-range");
  // range_switched runs only on the frame the box is toggled, not while it stays on.
  if (toolkit::plain_checkbox("##range_on", &s.range_on)) ra::range_switched(s, last_move);
  toolkit::record_last_item(ui, toolkit::Role::CheckBox, i18n::tr("files-reanalyze-range"), true,
                            true);
  toolkit::same_line();
  if (!s.range_on) {
    // Wrapped at the window's edge: the window is narrow.
    toolkit::push_text_wrap_pos(0.0F);
    toolkit::text_wrapped("%s", i18n::tr("files-reanalyze-range-whole").c_str());
    toolkit::pop_text_wrap_pos();
    return;
  }
  // Runs on every frame with the range on, as last_move can differ from the frame before, and
  // ahead of the copies below, so that the boxes show what it leaves in the state.
  ra::hold_range(s, last_move);
  // Both boxes share these bounds: 0 to 120 for a last move of 120, and only 0 when the last move
  // is 0.
  const fields::number_box::Spec range{0, static_cast<double>(last_move), 0, {}, 70.0F, 0, {}};
  double first = s.first;
  double last = s.last;
  if (fields::number_box::show(ui, "##first", i18n::tr("files-reanalyze-range"), first, range))
    s.first = static_cast<std::uint32_t>(first);
  toolkit::same_line();
  toolkit::label(ui, i18n::tr("files-reanalyze-range-to"));
  toolkit::same_line();
  if (fields::number_box::show(
          ui, "##last",
          i18n::tr("files-reanalyze-range") + " " + i18n::tr("files-reanalyze-range-to"), last,
          range))
    s.last = static_cast<std::uint32_t>(last);
  // Comes after both boxes, so it sees the edits of either one.
  ra::last_follows_first(s);
}

// Without the engine the button is drawn disabled with the reason beside it, and the request is
// withheld by a second test of the same flag.
std::optional<ra::ReanalyzeRequest> start_button(toolkit::Context& ui, const ra::ReanalyzeState& s,
                                                 bool engine_ready) {
  if (!engine_ready) toolkit::begin_disabled();
  const bool start = toolkit::button(ui, i18n::tr("files-reanalyze-start"));
  if (!engine_ready) {
    toolkit::end_disabled();
    toolkit::same_line();
    toolkit::weak_label(ui, i18n::tr("files-reanalyze-needs-engine"));
  }
  if (start && engine_ready) return ra::request_of(s);
  return std::nullopt;
}

std::optional<ra::ReanalyzeRequest> form_body(toolkit::Context& ui, ra::ReanalyzeState& s,
                                              std::uint32_t last_move, bool engine_ready) {
  // The padding is popped after the branch, since it is pushed even when the table does not begin;
  // end_table belongs only to a table that did.
  toolkit::push_style_var(toolkit::StyleVar::CellPadding, {6.0F, 3.0F});
  if (toolkit::begin_table("reanalyze_fields", 2, toolkit::TableFlags::SizingStretchProp)) {
    toolkit::table_setup_column("label", toolkit::TableColumnFlags::WidthFixed);
    toolkit::table_setup_column("field", toolkit::TableColumnFlags::WidthStretch);
    form_rows(ui, s, last_move);
    toolkit::end_table();
  }
  toolkit::pop_style_var();
  toolkit::dummy({0, 6});
  toolkit::push_text_wrap_pos(0.0F);
  toolkit::text_wrapped("%s", i18n::tr("files-reanalyze-note").c_str());
  toolkit::pop_text_wrap_pos();
  return start_button(ui, s, engine_ready);
}

}  // namespace tavro::ui::windows::reanalyze_form
