// Help Translate: the language, filter and search row, the counts, the list of messages (only the
// rows in view are laid out), the entry editor in a resizable panel and the foot with the
// translator's fields, the toolbar, the Reset and Submit questions and the status line.
#include <fmt/format.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/core/states.h"
#include "app/core/translate_split.h"
#include "app/core/translate_state.h"
#include "base/log.h"
#include "i18n/localizer.h"
#include "services/open_url.h"
#include "ui/frame/aux_window.h"
#include "ui/shell/dialog_rows.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/dialog_buttons.h"

namespace tavro::shell::passes {

namespace {
namespace tr = services::translate;
namespace tl = app::translate_logic;
constexpr std::string_view TARGET = "tavro_app::app::translate";
// Kept free at the right end of each row for the status dot; the two text columns share what is
// left. A row 420 wide gives columns of (420 - 20) / 2 = 200.
constexpr float DOT_WIDTH = 20.0F;

ImU32 im(gui::Color c) { return IM_COL32(c.r, c.g, c.b, c.a); }

void coloured_wrapped(gui::Context& ui, gui::Color c, const std::string& text) {
  ImGui::PushStyleColor(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(im(c)));
  ImGui::TextWrapped("%s", text.c_str());
  ImGui::PopStyleColor();
  // TextWrapped is called directly rather than through gui::label, so the text is added to the
  // accessibility tree by hand.
  ui.access().add(gui::make_node(0, gui::Role::Label, text));
}

// Whole seconds since the epoch by the system clock. foot reads it once a frame and gives the same
// value to each submission check, so they cannot disagree within a frame.
std::int64_t now_seconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A one-line text box filling `width` (negative: the rest of the row); true when it changed.
bool line_box(gui::Context& ui, const char* id, std::string_view name, std::string& text,
              float width) {
  ImGui::SetNextItemWidth(width);
  const bool changed = ImGui::InputText(id, &text);
  gui::record_last_item(ui, gui::Role::TextField, name, true, true, text);
  return changed;
}

// ---- top ----

void filter_row(gui::Context& ui, tr::TranslateModel& model, app::TranslateWindowState& w) {
  ImGui::AlignTextToFramePadding();
  gui::label(ui, i18n::tr("translate-language"));
  ImGui::SameLine();
  const std::string current = tr::language_name(model.language());
  const std::string language_label = i18n::tr("translate-language");
  ImGui::SetNextItemWidth(160);
  const bool lang_open = ImGui::BeginCombo("##translate language", current.c_str());
  // Recorded before the entries are drawn, because it describes the last item and each entry would
  // take that place. It also runs while the list is closed.
  gui::record_last_item(ui, gui::Role::ComboBox, language_label, true, true, current);
  if (lang_open) {
    for (const std::string& tag : model.languages()) {
      const std::string name = tr::language_name(tag);
      // The tag is added after ## so that two languages with the same display name still have
      // separate identities; that part is not shown.
      if (ImGui::Selectable((name + "##" + tag).c_str(), tag == model.language()))
        (void)tl::choose_language(model, w, tag);
      gui::record_last_item(ui, gui::Role::MenuItem, name, true, true);
    }
    const std::string fresh = i18n::tr("translate-new-language");
    if (ImGui::Selectable(fresh.c_str())) {
      // An empty string is not the same as no value here: setting it is what makes
      // new_language_row appear, with an empty box.
      w.new_language = std::string();
      w.tag_error = false;
    }
    gui::record_last_item(ui, gui::Role::MenuItem, fresh, true, true);
    ImGui::EndCombo();
  }
  ImGui::SameLine();
  gui::label(ui, i18n::tr("translate-show"));
  ImGui::SameLine();
  const std::string filter_text = i18n::tr(tr::label_id(model.filter()));
  ImGui::SetNextItemWidth(200);
  const bool filter_open = ImGui::BeginCombo("##translate filter", filter_text.c_str());
  gui::record_last_item(ui, gui::Role::ComboBox, i18n::tr("translate-show"), true, true,
                        filter_text);
  if (filter_open) {
    // Walks the filters by number from 0 up to and including Stale. This needs the values to be
    // contiguous with Stale as the last; a filter placed after it would not be listed.
    for (std::uint8_t v = 0; v <= static_cast<std::uint8_t>(tr::TranslateFilter::Stale); ++v) {
      const auto f = static_cast<tr::TranslateFilter>(v);
      const std::string label = i18n::tr(tr::label_id(f));
      if (ImGui::Selectable(label.c_str(), f == model.filter())) model.set_filter(f);
      gui::record_last_item(ui, gui::Role::MenuItem, label, true, true);
    }
    ImGui::EndCombo();
  }
  ImGui::SameLine();
  gui::label(ui, i18n::tr("translate-search"));
  ImGui::SameLine();
  // The box edits a copy, and the model is told only in a frame where the text changed.
  std::string search = model.search();
  if (line_box(ui, "##translate search", i18n::tr("translate-search"), search, -1))
    model.set_search(std::move(search));
}

// Shown only while new_language holds a value, which picking the new-language entry in filter_row
// sets. The box edits that value in place.
void new_language_row(gui::Context& ui, tr::TranslateModel& model, app::TranslateWindowState& w) {
  if (!w.new_language) return;
  ImGui::AlignTextToFramePadding();
  const std::string label = i18n::tr("translate-new-language-tag");
  gui::label(ui, label);
  ImGui::SameLine();
  line_box(ui, "##translate new language", label, *w.new_language, 120);
  ImGui::SameLine();
  if (gui::button(ui, i18n::tr("translate-new-language-start")))
    (void)tl::start_new_language(model, w);
  // Tests new_language again because start_new_language is handed the window state and may have
  // emptied it since the check at the top.
  if (w.new_language && w.tag_error)
    coloured_wrapped(ui, gui::theme_colors(ui).error, i18n::tr("translate-error-tag"));
}

// The counts are asked for anew each frame, so an edit or a reload shows without any notice being
// sent.
void counts_line(gui::Context& ui, const tr::TranslateModel& model) {
  const auto c = tl::counts(model);
  gui::label(ui, i18n::tr("translate-counts",
                          {{"total", static_cast<std::int64_t>(c.total)},
                           {"missing", static_cast<std::int64_t>(c.missing)},
                           {"edited", static_cast<std::int64_t>(c.edited)},
                           {"unsubmitted", static_cast<std::int64_t>(c.unsubmitted)}}));
  ImGui::Dummy({0, 2});
}

// ---- rows ----

void cell_text(ImDrawList* dl, ImVec2 min, ImVec2 max, ImU32 colour, std::string_view text) {
  // In a narrow window the margins can leave a column with no width or a negative one; such a cell
  // is skipped.
  if (max.x <= min.x || text.empty()) return;
  // Centres the line in the cell: a row 24 high with text 14 high starts 5 below the top.
  const float y = min.y + (max.y - min.y - ImGui::GetTextLineHeight()) * 0.5F;
  // Cuts long text at the column's edge, and the true keeps it inside the surrounding clip as
  // well, so that rows scrolled partly out do not paint over their neighbours.
  dl->PushClipRect(min, max, true);
  dl->AddText({min.x, y}, colour, text.data(), text.data() + text.size());
  dl->PopClipRect();
}

void rows(gui::Context& ui, tr::TranslateModel& model, app::TranslateWindowState& w, float height) {
  // No vertical spacing, so that the distance between rows is exactly the row_h given to the
  // clipper. With spacing left in, the scroll position and the rows drawn would drift apart.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
  if (ImGui::BeginChild("translate rows", {0, height}, false)) {
    const auto& visible = model.visible_rows();
    const float row_h = ImGui::GetFrameHeight() + 2;
    const float margin = ImGui::GetStyle().ItemInnerSpacing.x;
    const auto colors = gui::theme_colors(ui);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // A click is only noted in the loop and handled after it, because row_clicked may change the
    // model while visible is still a reference into it.
    std::optional<std::size_t> clicked;
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(visible.size()), row_h);
    while (clipper.Step()) {
      for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
        const std::size_t index = visible[static_cast<std::size_t>(i)];
        const tr::TranslationRow& row = model.rows()[index];
        const bool selected = model.selection() == index;
        // Read before the Selectable, which moves the cursor on. All the texts of the row are
        // placed from this point.
        const ImVec2 at = ImGui::GetCursorScreenPos();
        const float width = ImGui::GetContentRegionAvail().x;
        ImGui::PushID(static_cast<int>(index));
        const std::string_view english = tl::first_line(row.english);
        if (ImGui::Selectable("##row", selected, 0, {width, row_h})) clicked = index;
        gui::record_last_item(ui, gui::Role::Row, english, true, true, selected ? "selected" : "");
        ImGui::PopID();
        const ImU32 text = selected ? ImGui::GetColorU32(ImGuiCol_Text) : im(colors.text);
        const float column = std::max(0.0F, (width - DOT_WIDTH) / 2);
        // Texts and dot are painted through the draw list and are not items, so the whole width
        // stays one clickable row.
        cell_text(dl, {at.x + margin, at.y}, {at.x + column - margin, at.y + row_h}, text, english);
        if (row.translation)
          cell_text(dl, {at.x + column + margin, at.y}, {at.x + 2 * column - margin, at.y + row_h},
                    text, tl::first_line(*row.translation));
        const auto dot = tl::dot_of(row.status);
        if (dot != tl::Dot::None) {
          const ImVec2 dmin{at.x + width - DOT_WIDTH, at.y};
          const ImVec2 dmax{at.x + width, at.y + row_h};
          cell_text(dl, {dmin.x + 4, dmin.y}, dmax,
                    dot == tl::Dot::Stale ? im(colors.warning) : text, "\u25CF");
          // The dot has no item to ask, so the mouse is tested against its rectangle. The window
          // test keeps the tooltip away when something else lies over the list.
          if (ImGui::IsMouseHoveringRect(dmin, dmax) && ImGui::IsWindowHovered())
            ImGui::SetTooltip(
                "%s",
                i18n::tr(dot == tl::Dot::Stale ? "translate-stale" : "translate-edited").c_str());
        }
      }
    }
    if (clicked) tl::row_clicked(model, w, *clicked);
  }
  // The child must be ended and the style popped even when BeginChild returned false.
  ImGui::EndChild();
  ImGui::PopStyleVar();
}

// ---- editor ----

bool translation_box(gui::Context& ui, const char* id, std::string_view name, std::string& text) {
  bool changed = false;
  // Chosen anew each frame from the text itself. The larger box is two text lines high plus the
  // frame padding.
  if (tl::multi_line_box(text)) {
    changed = ImGui::InputTextMultiline(
        id, &text, {-1, ImGui::GetTextLineHeight() * 2 + ImGui::GetStyle().FramePadding.y * 2});
  } else {
    ImGui::SetNextItemWidth(-1);
    changed = ImGui::InputText(id, &text);
  }
  gui::record_last_item(ui, gui::Role::TextField, name, true, true, text);
  return changed;
}

// The editor's header: the message's id at the left, its file and scenes at the right, and the
// English resource's note to translators.
void editor_header(gui::Context& ui, const tr::TranslationRow& row,
                   const tr::TranslateModel::Location& location) {
  const auto colors = gui::theme_colors(ui);
  if (ImFont* strong = ui.font(gui::FontRole::Strong)) ImGui::PushFont(strong);
  gui::label(ui, row.id);
  // Repeats the test made before the push, so a missing strong font skips both calls and the font
  // stack stays balanced.
  if (ui.font(gui::FontRole::Strong) != nullptr) ImGui::PopFont();
  const std::string where =
      i18n::tr("translate-location", {{"file", location.file}, {"scenes", location.scenes}});
  const float where_w = ImGui::CalcTextSize(where.c_str()).x;
  // Aligns the location to the right: a content edge at 500 and a text 120 wide give 380. When the
  // text is wider than the window the result is 0, which SameLine takes as directly after the
  // previous item.
  ImGui::SameLine(std::max(0.0F, ImGui::GetWindowContentRegionMax().x - where_w));
  gui::weak_label(ui, where);
  if (!location.note.empty()) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(im(colors.weak_text)));
    ImGui::TextWrapped("%s", location.note.c_str());
    ImGui::PopStyleColor();
  }
}

// The grid of the English text and its translation, then each attribute's; an edit goes into
// the model's draft.
void editor_grid(gui::Context& ui, tr::TranslateModel& model,
                 const tr::TranslateModel::Source& source) {
  if (ImGui::BeginTable("translate editor grid", 2, ImGuiTableFlags_SizingStretchProp)) {
    ImGui::TableSetupColumn("name", ImGuiTableColumnFlags_WidthFixed);
    ImGui::TableSetupColumn("text", ImGuiTableColumnFlags_WidthStretch);
    // All boxes of the grid edit this copy. It is compared with the model's draft after the table
    // and handed over only when something differs.
    tr::EditDraft draft = model.draft();
    const std::string language = tr::language_name(model.language());
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    gui::label(ui, i18n::tr("translate-english"));
    ImGui::TableNextColumn();
    ImGui::TextWrapped("%s", source.value.c_str());
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    gui::label(ui, language);
    ImGui::TableNextColumn();
    translation_box(ui, "##translation", language, draft.value);
    for (std::size_t a = 0; a < source.attributes.size(); ++a) {
      ImGui::TableNextRow();
      ImGui::TableNextColumn();
      gui::label(ui, "." + source.attributes[a].first);
      ImGui::TableNextColumn();
      ImGui::TextWrapped("%s", source.attributes[a].second.c_str());
      ImGui::TableNextRow();
      ImGui::TableNextColumn();
      // The second call steps over the name column, so the box sits under its English text with no
      // label beside it.
      ImGui::TableNextColumn();
      // Attributes are paired by position. Where the draft has fewer than the source, the English
      // text is shown without a box instead of reading past the end.
      if (a < draft.attributes.size()) {
        // Every attribute's box has the same label, so the position is pushed to keep them apart.
        ImGui::PushID(static_cast<int>(a));
        translation_box(ui, "##attribute", language + " ." + source.attributes[a].first,
                        draft.attributes[a].second);
        ImGui::PopID();
      }
    }
    ImGui::EndTable();
    if (draft != model.draft()) model.set_draft(std::move(draft));
  }
}

// The footer: the error, then the buttons at the right edge, laid out from the right: Save
// outermost, Revert before it. True when the translation was saved or reverted.
bool editor_footer(gui::Context& ui, tr::TranslateModel& model, const tr::TranslationRow& row) {
  bool changed = false;
  const auto colors = gui::theme_colors(ui);
  ImGui::Dummy({0, 4});
  if (const auto& error = model.editor_error())
    coloured_wrapped(ui, colors.error, tr::describe(*error));
  const std::string save = i18n::tr("translate-save");
  const std::string revert = i18n::tr("translate-revert");
  const ImGuiStyle& style = ImGui::GetStyle();
  // The width of both buttons: two texts, four paddings and one gap. Texts of 40 and 60 with
  // padding 4 and spacing 8 make 124, so with the content edge at 500 the row starts at 376.
  const float buttons = ImGui::CalcTextSize(save.c_str()).x +
                        ImGui::CalcTextSize(revert.c_str()).x + style.FramePadding.x * 4 +
                        style.ItemSpacing.x;
  ImGui::SetCursorPosX(
      std::max(ImGui::GetCursorPosX(), ImGui::GetWindowContentRegionMax().x - buttons));
  if (gui::button(ui, revert, tl::can_revert(row.status))) {
    // Copied before the revert, since row refers into the model that the call changes, and the log
    // line needs the id afterwards.
    const std::string id = row.id;
    if (auto r = model.revert_selected(); r) {
      changed = true;
    } else {
      log::warn(TARGET, fmt::format("could not revert {}: {}", id, tr::describe(r.error())));
    }
  }
  ImGui::SameLine();
  if (gui::button(ui, save, model.draft_changed())) {
    // A save that fails leaves changed as it was. The error is drawn above the buttons, so one set
    // by this call is seen in the next frame.
    if (model.save_selected()) changed = true;
  }
  return changed;
}

// Draws the panel for the selected message: a scrolling part with header and grid, and below it
// the footer, which stays in place. Without a selection, its source and its location it shows a
// note instead. True means a save or a revert happened.
bool editor(gui::Context& ui, tr::TranslateModel& model, float height) {
  if (!ImGui::BeginChild("translate editor panel", {0, height}, false)) {
    ImGui::EndChild();
    return false;
  }
  ImGui::Dummy({0, 4});
  const auto source = model.selected_source();
  const auto location = model.selected_location();
  const auto selection = model.selection();
  if (!selection || !source || !location) {
    gui::label(ui, i18n::tr("translate-none-selected"));
    ImGui::EndChild();
    return false;
  }
  const tr::TranslationRow& row = model.rows()[*selection];
  // Height kept for the footer. The 8 covers the two spacers of 4, one in editor_footer and one at
  // the end of this panel, and an error adds two text lines. With a frame of 24 that is 32, so a
  // panel with 200 left gives the scrolling part 168.
  const float actions_h = ImGui::GetFrameHeightWithSpacing() + 8 +
                          (model.editor_error() ? ImGui::GetTextLineHeightWithSpacing() * 2 : 0);
  if (ImGui::BeginChild("translate editor",
                        {0, std::max(40.0F, ImGui::GetContentRegionAvail().y - actions_h)})) {
    editor_header(ui, row, *location);
    ImGui::Dummy({0, 4});
    editor_grid(ui, model, *source);
  }
  ImGui::EndChild();
  const bool changed = editor_footer(ui, model, row);
  ImGui::Dummy({0, 4});
  ImGui::EndChild();
  return changed;
}

// ---- foot ----

bool foot(gui::Context& ui, tr::TranslateModel& model, app::TranslateWindowState& w,
          const std::string& url) {
  bool changed = false;
  const auto now = now_seconds();
  ImGui::Dummy({0, 4});
  ImGui::AlignTextToFramePadding();
  const std::string name_label = i18n::tr("translate-name");
  gui::label(ui, name_label);
  ImGui::SameLine();
  line_box(ui, "##translate name", name_label, model.name, 160);
  ImGui::SameLine();
  const std::string contact_label = i18n::tr("translate-contact");
  gui::label(ui, contact_label);
  ImGui::SameLine();
  line_box(ui, "##translate contact", contact_label, model.contact, 160);

  if (gui::button(ui, i18n::tr("translate-open-folder"))) {
    const auto& folder = model.language_folder();
    std::error_code ec;
    // Makes the folder first, so that there is something to open before the first save. A folder
    // that exists is no error, and after a failure the opening is still tried.
    std::filesystem::create_directories(folder, ec);
    if (ec)
      log::warn(TARGET, fmt::format("could not create {}: {}", folder.string(), ec.message()));
    if (auto opened = services::open_url(tr::path_file_url(folder.string()), true); !opened)
      log::warn(TARGET, "could not open the translations folder",
                {{"error", services::to_string(opened.error())}});
  }
  ImGui::SameLine();
  if (gui::button(ui, i18n::tr("translate-reload"))) {
    model.reload();
    changed = true;
  }
  ImGui::SameLine();
  if (gui::button(ui, i18n::tr("translate-reset"))) tl::open_reset(w);
  ImGui::SameLine();
  const bool english = model.language() == "en";
  if (gui::button(ui, i18n::tr("translate-submit"), tl::can_submit(model, w, now)))
    tl::open_submit(w);
  // A disabled item normally does not count as hovered; the flag lets the tooltip appear on a
  // button that cannot be pressed.
  if (english && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("%s", i18n::tr("translate-submit-english").c_str());

  const std::string language = tr::language_name(model.language());
  if (w.reset_open) {
    ImGui::TextWrapped("%s",
                       i18n::tr("translate-reset-question", {{"language", language}}).c_str());
    const auto row =
        panels::dialog_buttons::show(ui, {i18n::tr("translate-reset-confirm"), true, true}, {},
                                     {i18n::tr("translate-reset-cancel"), true, false});
    if (row.primary.clicked) {
      // The call stands on the left of the || so that it runs even when changed is already true.
      changed = tl::confirm_reset(model, w) || changed;
    } else if (row.cancel.clicked) {
      w.reset_open = false;
    }
  }
  // Runs before submit_open is read, so whatever it changes in the window state counts in this
  // same frame.
  tl::settle_submit_question(model, w, now);
  if (w.submit_open) {
    const auto submission = model.submission(now);
    const auto count = static_cast<std::int64_t>(submission ? submission->messages.size() : 0);
    ImGui::TextWrapped("%s", i18n::tr("translate-submit-question",
                                      {{"count", count}, {"language", language}, {"url", url}})
                                 .c_str());
    // Confirm is disabled while a submission is under way, so a second one cannot be started from
    // here. Cancel stays usable and only closes the question.
    const auto row = panels::dialog_buttons::show(
        ui, {i18n::tr("translate-submit-confirm"), !w.submission.under_way, false}, {},
        {i18n::tr("translate-submit-cancel"), true, false});
    if (row.primary.clicked) {
      tl::confirm_submit(w);
    } else if (row.cancel.clicked) {
      w.submit_open = false;
    }
  }
  if (w.submission.status_line)
    coloured_wrapped(ui, gui::theme_colors(ui).error, *w.submission.status_line);
  return changed;
}

// The foot's height this frame, for the panels above it.
float foot_height(const app::TranslateWindowState& w) {
  const float frame = ImGui::GetFrameHeightWithSpacing();
  const float line = ImGui::GetTextLineHeightWithSpacing();
  // Must be kept in step with what foot draws: a spacer of 4, the row of fields and the row of
  // buttons, then room for each open question and the status line. With a frame of 24 and a line
  // of 17 the base is 52, and an open submit question adds 51 + 24 to make 127, before the window
  // padding.
  float h = 4 + 2 * frame;
  if (w.reset_open) h += 2 * line + frame;
  if (w.submit_open) h += 3 * line + frame;
  if (w.submission.status_line) h += 2 * line;
  return h + ImGui::GetStyle().WindowPadding.y;
}

// The bar above the editor panel: dragging it moves the line between the list and the editor.
void split_bar(gui::Context& ui, app::TranslateSplit& split, float left) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = std::max(1.0F, ImGui::GetContentRegionAvail().x);
  const ImGuiID id = ImGui::GetID("##translate editor split");
  ImGui::InvisibleButton("##translate editor split", {width, app::translate_split::BAR});
  const bool active = ImGui::IsItemActive();
  if (ImGui::IsItemHovered() || active) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeNS);
  // Remembers the editor's height at the moment of the press. Later frames apply the whole
  // distance from that point, not small steps, so rounding and limits do not add up during a drag.
  if (ImGui::IsItemActivated()) split.drag_start = app::translate_split::editor_height(split, left);
  if (active && split.drag_start) {
    // The threshold of 0 makes the bar follow from the first pixel instead of waiting for the
    // usual drag distance.
    app::translate_split::drag(split, left, *split.drag_start,
                               ImGui::GetMouseDragDelta(ImGuiMouseButton_Left, 0.0F).y);
  } else if (!active) {
    split.drag_start.reset();
  }
  const float mid = at.y + app::translate_split::BAR / 2;
  ImGui::GetWindowDrawList()->AddLine(
      {at.x, mid}, {at.x + width, mid},
      ImGui::GetColorU32(active ? ImGuiCol_SeparatorActive : ImGuiCol_Separator));
  const ImVec2 a = ImGui::GetItemRectMin();
  const ImVec2 b = ImGui::GetItemRectMax();
  ui.access().add(gui::make_node(gui::Id{id}, gui::Role::Group, "translate editor split", {},
                                 {{a.x, a.y}, {b.x, b.y}}));
}

// Lays the window out from top to bottom. The foot's height is worked out first, the editor takes
// its share of what remains and the list gets the rest. The editor's height is read before
// split_bar runs, so a drag shows in the next frame.
bool body(gui::Context& ui, tr::TranslateModel& model, app::TranslateWindowState& w,
          app::TranslateSplit& split, const std::string& url) {
  filter_row(ui, model, w);
  new_language_row(ui, model, w);
  counts_line(ui, model);
  const float spacing = ImGui::GetStyle().ItemSpacing.y;
  const float left = ImGui::GetContentRegionAvail().y - foot_height(w);
  const float editor_h = app::translate_split::editor_height(split, left);
  // Takes off the editor, the bar and the two gaps between the three parts. The list keeps at
  // least 20 even when the window is too low for everything.
  rows(ui, model, w, std::max(20.0F, left - editor_h - app::translate_split::BAR - 2 * spacing));
  split_bar(ui, split, left);
  bool changed = editor(ui, model, editor_h);
  // foot stands first in the ||, because it must be drawn whether or not the editor reported a
  // change.
  changed = foot(ui, model, w, url) || changed;
  return changed;
}
}  // namespace

// Does nothing until the translation model exists. Otherwise it draws the body in its own window,
// stores a moved split and lets the app do the follow-up work. The result tells the caller whether
// the window was closed in this frame.
app::WindowResult translate_row(FrameScope& scope, const app::WindowSpec& window) {
  app::WindowResult result;
  app::App& app = scope.app;
  if (!app.view().states().translate.model) return result;
  bool open = true;
  bool changed = false;
  const std::string url = app.view().settings().translate.submit_url;
  // A working copy: split_bar changes it during the drawing, and it is written back below only if
  // it differs, so frames without a drag do not touch the stored split.
  app::TranslateSplit split = app.view().states().translate_split;
  {
    app::TranslateState& s = app.states_mut().translate;
    aux_window::show(scope.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height},
                     open, Placement::Kind::Centred,
                     [&](gui::Context& ui) { changed = body(ui, *s.model, s.window, split, url); });
  }
  if (split != app.view().states().translate_split) app.states_mut().translate_split = split;
  (void)changed;  // the saved edits are in force through the overlay at once
  // Called after the drawing, in every frame that reaches this point, including the one in which
  // the window closes. The body's confirm_submit gets only the window state, so work that needs
  // the app has its place here.
  app.translate_after_window();
  result.closed = !open;
  return result;
}

}  // namespace tavro::shell::passes
