// Help Translate: the language, filter and search row, the counts, the list of messages (only the
// rows in view are laid out), the entry editor in a resizable panel and the foot with the
// translator's fields, the toolbar, the Reset and Submit questions and the status line.
#include "ui/windows/translate/translate_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "app/core/command.h"
#include "app/feedback/translate_edit.h"
#include "app/feedback/translate_state.h"
#include "base/log.h"
#include "i18n/localizer.h"
#include "services/open_url.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/dialog_buttons.h"

namespace tavro::ui::windows::translate {

namespace {
namespace tr = services::translate;
namespace tl = app::feedback::translate_logic;
namespace te = app::feedback::translate_edit;
constexpr std::string_view TRANSLATE_WINDOW_TARGET = "tavro_app::app::translate";
// Kept free at the right end of each row for the status dot; the two text columns share the rest.
constexpr float DOT_WIDTH = 20.0F;

// What the window's parts draw from (the App's model and the window's share of the App, read
// again after each edit) and where their edits go.
struct Editor {
  const tr::TranslateModel& model;
  const app::feedback::TranslateWindowState& w;
  app::core::CommandSink& commands;
  // The model and the window state are const here, so the parts change them by pushing an edit as
  // a command. Boxes work on local copies and send what changed.
  void edit(te::Edit e) const { commands.push(app::feedback::EditTranslation{std::move(e)}); }
};

toolkit::PackedColor im(toolkit::Color c) { return toolkit::packed_color(c.r, c.g, c.b, c.a); }

// Draws wrapped text in one colour and adds its accessibility label by hand, with the id 0. The
// "%s" keeps a percent sign in a message from being read as a format.
void coloured_wrapped(toolkit::Context& ui, toolkit::Color c, const std::string& text) {
  toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::color_convert_u32_to_float4(im(c)));
  toolkit::text_wrapped("%s", text.c_str());
  toolkit::pop_style_color();
  ui.access().add(toolkit::make_node(0, toolkit::Role::Label, text));
}

// Wall-clock time in whole seconds. The foot reads it once per frame and uses that one value for
// the Submit button, the settling and the submission.
std::int64_t now_seconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A one-line text box filling `width` (negative: the rest of the row); true when it changed.
bool line_box(toolkit::Context& ui, const char* id, std::string_view name, std::string& text,
              float width) {
  toolkit::set_next_item_width(width);
  // Edits `text` in place, which is why callers pass a local copy and then compare it or turn the
  // change into an edit.
  const bool changed = toolkit::input_text(id, &text);
  toolkit::record_last_item(ui, toolkit::Role::TextField, name, true, true, text);
  return changed;
}

// ---- top ----

void filter_row(toolkit::Context& ui, const Editor& e) {
  const tr::TranslateModel& model = e.model;
  toolkit::align_text_to_frame_padding();
  toolkit::label(ui, i18n::tr("translate-language"));
  toolkit::same_line();
  const std::string current = tr::language_name(model.language());
  const std::string language_label = i18n::tr("translate-language");
  toolkit::set_next_item_width(160);
  const bool lang_open = toolkit::begin_combo("##translate language", current.c_str());
  // Recorded before the entries are drawn; after them the last item would be an entry and no
  // longer the combo box.
  toolkit::record_last_item(ui, toolkit::Role::ComboBox, language_label, true, true, current);
  if (lang_open) {
    for (const std::string& tag : model.languages()) {
      const std::string name = tr::language_name(tag);
      // The part after "##" is not shown but counts for the id, so two tags with the same display
      // name remain separate entries.
      if (toolkit::selectable((name + "##" + tag).c_str(), tag == model.language()))
        e.edit(te::ChooseLanguage{tag});
      toolkit::record_last_item(ui, toolkit::Role::MenuItem, name, true, true);
    }
    const std::string fresh = i18n::tr("translate-new-language");
    if (toolkit::selectable(fresh.c_str())) e.edit(te::BeginNewLanguage{});
    toolkit::record_last_item(ui, toolkit::Role::MenuItem, fresh, true, true);
    toolkit::end_combo();
  }
  toolkit::same_line();
  toolkit::label(ui, i18n::tr("translate-show"));
  toolkit::same_line();
  const std::string filter_text = i18n::tr(tr::label_id(model.filter()));
  toolkit::set_next_item_width(200);
  const bool filter_open = toolkit::begin_combo("##translate filter", filter_text.c_str());
  toolkit::record_last_item(ui, toolkit::Role::ComboBox, i18n::tr("translate-show"), true, true,
                            filter_text);
  if (filter_open) {
    // Walks the filters by value from 0 up to Stale. This relies on the values having no holes and
    // on Stale being the last; a filter added after it would not be listed.
    for (std::uint8_t v = 0; v <= static_cast<std::uint8_t>(tr::TranslateFilter::Stale); ++v) {
      const auto f = static_cast<tr::TranslateFilter>(v);
      const std::string label = i18n::tr(tr::label_id(f));
      if (toolkit::selectable(label.c_str(), f == model.filter())) e.edit(te::SetFilter{f});
      toolkit::record_last_item(ui, toolkit::Role::MenuItem, label, true, true);
    }
    toolkit::end_combo();
  }
  toolkit::same_line();
  toolkit::label(ui, i18n::tr("translate-search"));
  toolkit::same_line();
  // A copy, since the box edits its text in place and the model is read-only here. Each change is
  // sent at once, so the search follows the typing.
  std::string search = model.search();
  if (line_box(ui, "##translate search", i18n::tr("translate-search"), search, -1))
    e.edit(te::SetSearch{std::move(search)});
}

void new_language_row(toolkit::Context& ui, const Editor& e) {
  const app::feedback::TranslateWindowState& w = e.w;
  // The row exists only while a new language's tag is being entered; an empty optional means no
  // entry is going on, while an empty string is a tag not typed yet.
  if (!w.new_language) return;
  toolkit::align_text_to_frame_padding();
  const std::string label = i18n::tr("translate-new-language-tag");
  toolkit::label(ui, label);
  toolkit::same_line();
  std::string tag = *w.new_language;
  if (line_box(ui, "##translate new language", label, tag, 120) && tag != *w.new_language)
    e.edit(te::SetNewLanguage{std::move(tag)});
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("translate-new-language-start"))) e.edit(te::StartNewLanguage{});
  // Tests the tag again instead of relying on the check at the top, so that the error is not shown
  // once the entry has ended.
  if (w.new_language && w.tag_error)
    coloured_wrapped(ui, toolkit::theme_colors(ui).error, i18n::tr("translate-error-tag"));
}

void counts_line(toolkit::Context& ui, const tr::TranslateModel& model) {
  const auto c = tl::counts(model);
  toolkit::label(ui, i18n::tr("translate-counts",
                              {{"total", static_cast<std::int64_t>(c.total)},
                               {"missing", static_cast<std::int64_t>(c.missing)},
                               {"edited", static_cast<std::int64_t>(c.edited)},
                               {"unsubmitted", static_cast<std::int64_t>(c.unsubmitted)}}));
  toolkit::dummy({0, 2});
}

// ---- rows ----

void cell_text(toolkit::DrawList dl, toolkit::Vec2 min, toolkit::Vec2 max,
               toolkit::PackedColor colour, std::string_view text) {
  // A narrow window can leave a column with no width once its margins are taken off; such a cell
  // is skipped, as is one without text.
  if (max.x <= min.x || text.empty()) return;
  const float y = min.y + (max.y - min.y - toolkit::text_line_height()) * 0.5F;
  // Cuts long text at the cell's edge. With `true` the rectangle is intersected with the clip
  // already in force, so a row half scrolled out does not paint outside the list.
  dl.push_clip_rect(min, max, true);
  // The end pointer is passed because a string_view need not end in a null character; a first line
  // cut from a longer message would otherwise run on into the rest.
  dl.add_text({min.x, y}, colour, text.data(), text.data() + text.size());
  dl.pop_clip_rect();
}

void rows(toolkit::Context& ui, const Editor& e, float height) {
  const tr::TranslateModel& model = e.model;
  // With vertical spacing at 0 the rows lie exactly `row_h` apart, the pitch given to the clipper.
  // Any spacing would make its idea of which rows are in view drift from what is drawn. The style
  // is popped after the child has ended.
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {toolkit::style().item_spacing().x, 0});
  if (toolkit::begin_child("translate rows", {0, height}, false)) {
    const auto& visible = model.visible_rows();
    const float row_h = toolkit::frame_height() + 2;
    const float margin = toolkit::style().item_inner_spacing().x;
    const auto colors = toolkit::theme_colors(ui);
    toolkit::DrawList dl = toolkit::window_draw_list();
    std::optional<std::size_t> clicked;
    toolkit::ListClipper clipper;
    clipper.begin(static_cast<int>(visible.size()), row_h);
    while (clipper.step()) {
      for (int i = clipper.display_start(); i < clipper.display_end(); ++i) {
        // `visible` holds indexes into the full list of rows, so `i` is just a place on screen.
        // The selection, the widget id and the click all use `index`, which lets a row keep its
        // identity when the filter or search moves it.
        const std::size_t index = visible[static_cast<std::size_t>(i)];
        const tr::TranslationRow& row = model.rows()[index];
        const bool selected = model.selection() == index;
        // Taken before the selectable is drawn, as that moves the cursor; the cells are painted
        // over the row from this corner.
        const toolkit::Vec2 at = toolkit::cursor_screen_pos();
        const float width = toolkit::content_region_avail().x;
        toolkit::push_id(static_cast<int>(index));
        const std::string_view english = tl::first_line(row.english);
        // One selectable without visible text covers the whole row and takes the click; the texts
        // and the dot are painted on top of it and are not items of their own.
        if (toolkit::selectable("##row", selected, toolkit::SelectableFlags::None, {width, row_h}))
          clicked = index;
        toolkit::record_last_item(ui, toolkit::Role::Row, english, true, true,
                                  selected ? "selected" : "");
        toolkit::pop_id();
        const toolkit::PackedColor text =
            selected ? toolkit::color_u32(toolkit::StyleColor::Text) : im(colors.text);
        // Splits the width left of the dot in two. For a row 420 wide each column gets 200: the
        // English text lies in 0 to 200, the translation in 200 to 400, both less the margins, and
        // the dot in 400 to 420.
        const float column = std::max(0.0F, (width - DOT_WIDTH) / 2);
        cell_text(dl, {at.x + margin, at.y}, {at.x + column - margin, at.y + row_h}, text, english);
        if (row.translation)
          cell_text(dl, {at.x + column + margin, at.y}, {at.x + 2 * column - margin, at.y + row_h},
                    text, tl::first_line(*row.translation));
        const auto dot = tl::dot_of(row.status);
        if (dot != tl::Dot::None) {
          const toolkit::Vec2 dmin{at.x + width - DOT_WIDTH, at.y};
          const toolkit::Vec2 dmax{at.x + width, at.y + row_h};
          cell_text(dl, {dmin.x + 4, dmin.y}, dmax,
                    dot == tl::Dot::Stale ? im(colors.warning) : text, "\u25CF");
          // The dot is not an item, so its hover is tested by rectangle. The window test is needed
          // as well, because the rectangle test alone would also pass with another window lying
          // over the list.
          if (toolkit::is_mouse_hovering_rect(dmin, dmax) && toolkit::is_window_hovered())
            toolkit::set_tooltip(
                "%s",
                i18n::tr(dot == tl::Dot::Stale ? "translate-stale" : "translate-edited").c_str());
        }
      }
    }
    // Sent after the loop, since `visible` and `row` are references into the model that the edit
    // is meant to act on.
    if (clicked) e.edit(te::ClickRow{*clicked});
  }
  toolkit::end_child();
  toolkit::pop_style_var();
}

// ---- editor ----

bool translation_box(toolkit::Context& ui, const char* id, std::string_view name,
                     std::string& text) {
  bool changed = false;
  // The kind of box follows from the text as it is this frame. The taller one is two lines high
  // plus the padding above and below; both fill the rest of the row.
  if (tl::multi_line_box(text)) {
    changed = toolkit::input_text_multiline(
        id, &text, {-1, toolkit::text_line_height() * 2 + toolkit::style().frame_padding().y * 2});
  } else {
    toolkit::set_next_item_width(-1);
    changed = toolkit::input_text(id, &text);
  }
  toolkit::record_last_item(ui, toolkit::Role::TextField, name, true, true, text);
  return changed;
}

// The editor's header: the message's id at the left, its file and scenes at the right, and the
// English resource's note to translators.
void editor_header(toolkit::Context& ui, const tr::TranslationRow& row,
                   const tr::TranslateModel::Location& location) {
  const auto colors = toolkit::theme_colors(ui);
  if (toolkit::Font* strong = ui.font(toolkit::FontRole::Strong)) toolkit::push_font(strong);
  toolkit::label(ui, row.id);
  if (ui.font(toolkit::FontRole::Strong) != nullptr) toolkit::pop_font();
  const std::string where =
      i18n::tr("translate-location", {{"file", location.file}, {"scenes", location.scenes}});
  const float where_w = toolkit::calc_text_size(where.c_str()).x;
  // Starts the location so that it ends at the right edge. If it is wider than the panel, the
  // offset is held at 0 instead of going negative.
  toolkit::same_line(std::max(0.0F, toolkit::window_content_region_max().x - where_w));
  toolkit::weak_label(ui, where);
  if (!location.note.empty()) {
    toolkit::push_style_color(toolkit::StyleColor::Text,
                              toolkit::color_convert_u32_to_float4(im(colors.weak_text)));
    toolkit::text_wrapped("%s", location.note.c_str());
    toolkit::pop_style_color();
  }
}

// The grid of the English text and its translation, then each attribute's; an edit goes into
// the model's draft.
void editor_grid(toolkit::Context& ui, const Editor& e, const tr::TranslateModel::Source& source) {
  const tr::TranslateModel& model = e.model;
  if (toolkit::begin_table("translate editor grid", 2, toolkit::TableFlags::SizingStretchProp)) {
    toolkit::table_setup_column("name", toolkit::TableColumnFlags::WidthFixed);
    toolkit::table_setup_column("text", toolkit::TableColumnFlags::WidthStretch);
    // The boxes below edit this copy. Their results are not looked at one by one: the copy is
    // compared with the model's draft after the table.
    tr::EditDraft draft = model.draft();
    const std::string language = tr::language_name(model.language());
    toolkit::table_next_row();
    toolkit::table_next_column();
    toolkit::label(ui, i18n::tr("translate-english"));
    toolkit::table_next_column();
    toolkit::text_wrapped("%s", source.value.c_str());
    toolkit::table_next_row();
    toolkit::table_next_column();
    toolkit::align_text_to_frame_padding();
    toolkit::label(ui, language);
    toolkit::table_next_column();
    translation_box(ui, "##translation", language, draft.value);
    for (std::size_t a = 0; a < source.attributes.size(); ++a) {
      toolkit::table_next_row();
      toolkit::table_next_column();
      toolkit::label(ui, "." + source.attributes[a].first);
      toolkit::table_next_column();
      toolkit::text_wrapped("%s", source.attributes[a].second.c_str());
      toolkit::table_next_row();
      // The first call enters the name cell, which stays empty because the attribute's name stands
      // beside the English text above; the second enters the text cell.
      toolkit::table_next_column();
      toolkit::table_next_column();
      // English attributes and draft attributes are paired by position. Where the draft has fewer,
      // the English text still shows but gets no box.
      if (a < draft.attributes.size()) {
        // All the attribute boxes are named "##attribute", so the position is what tells their ids
        // apart.
        toolkit::push_id(static_cast<int>(a));
        translation_box(ui, "##attribute", language + " ." + source.attributes[a].first,
                        draft.attributes[a].second);
        toolkit::pop_id();
      }
    }
    toolkit::end_table();
    // Sends the whole draft in one edit when any box changed it; a frame without typing sends
    // nothing.
    if (draft != model.draft()) e.edit(te::SetDraft{std::move(draft)});
  }
}

// The footer: the error, then the buttons at the right edge, laid out from the right: Save
// outermost, Revert before it.
void editor_footer(toolkit::Context& ui, const Editor& e, const tr::TranslationRow& row) {
  const tr::TranslateModel& model = e.model;
  const auto colors = toolkit::theme_colors(ui);
  toolkit::dummy({0, 4});
  if (const auto& error = model.editor_error())
    coloured_wrapped(ui, colors.error, tr::describe(*error));
  const std::string save = i18n::tr("translate-save");
  const std::string revert = i18n::tr("translate-revert");
  const toolkit::Style style = toolkit::style();
  // Both buttons have padding on two sides, hence four paddings, and there is one item gap between
  // them.
  const float buttons = toolkit::calc_text_size(save.c_str()).x +
                        toolkit::calc_text_size(revert.c_str()).x + style.frame_padding().x * 4 +
                        style.item_spacing().x;
  toolkit::set_cursor_pos_x(
      std::max(toolkit::cursor_pos_x(), toolkit::window_content_region_max().x - buttons));
  // The two buttons depend on different things: Revert on the status of the row, Save on whether
  // the draft has changed.
  if (toolkit::button(ui, revert, tl::can_revert(row.status))) e.edit(te::Revert{});
  toolkit::same_line();
  if (toolkit::button(ui, save, model.draft_changed())) e.edit(te::Save{});
}

void editor(toolkit::Context& ui, const Editor& e, float height) {
  const tr::TranslateModel& model = e.model;
  if (!toolkit::begin_child("translate editor panel", {0, height}, false)) {
    // A child is ended even when its begin returned false; each early return in this method has to
    // do the same.
    toolkit::end_child();
    return;
  }
  toolkit::dummy({0, 4});
  const auto source = model.selected_source();
  const auto location = model.selected_location();
  const auto selection = model.selection();
  // All three are needed further down: the selection finds the row, the location fills the header
  // and the source fills the grid. If any is absent, the panel shows the "none selected" text.
  if (!selection || !source || !location) {
    toolkit::label(ui, i18n::tr("translate-none-selected"));
    toolkit::end_child();
    return;
  }
  const tr::TranslationRow& row = model.rows()[*selection];
  // Room for what lies below the scrolling part: the row of buttons, the two 4-point gaps, and two
  // lines if there is an error. With 300 points available, a button row of 26 and no error, 34 are
  // kept back and the entry gets 266. A change to the footer's layout has to be matched here.
  const float actions_h = toolkit::frame_height_with_spacing() + 8 +
                          (model.editor_error() ? toolkit::text_line_height_with_spacing() * 2 : 0);
  if (toolkit::begin_child("translate editor",
                           {0, std::max(40.0F, toolkit::content_region_avail().y - actions_h)})) {
    editor_header(ui, row, *location);
    toolkit::dummy({0, 4});
    editor_grid(ui, e, *source);
  }
  toolkit::end_child();
  // Drawn outside the inner child, so the error and the buttons stay in place while a long entry
  // scrolls.
  editor_footer(ui, e, row);
  toolkit::dummy({0, 4});
  toolkit::end_child();
}

// ---- foot ----

void foot(toolkit::Context& ui, const Editor& e, const std::string& url) {
  const tr::TranslateModel& model = e.model;
  const app::feedback::TranslateWindowState& w = e.w;
  const auto now = now_seconds();
  toolkit::dummy({0, 4});
  toolkit::align_text_to_frame_padding();
  const std::string name_label = i18n::tr("translate-name");
  toolkit::label(ui, name_label);
  toolkit::same_line();
  std::string name = model.name;
  line_box(ui, "##translate name", name_label, name, 160);
  toolkit::same_line();
  const std::string contact_label = i18n::tr("translate-contact");
  toolkit::label(ui, contact_label);
  toolkit::same_line();
  std::string contact = model.contact;
  line_box(ui, "##translate contact", contact_label, contact, 160);
  // Name and contact travel together: a change in either box sends both, and the unchanged one
  // goes along with its present value.
  if (name != model.name || contact != model.contact)
    e.edit(te::SetTranslator{std::move(name), std::move(contact)});

  if (toolkit::button(ui, i18n::tr("translate-open-folder"))) {
    const auto& folder = model.language_folder();
    std::error_code ec;
    // Does nothing if the folder is there already, and reports failure through `ec` rather than by
    // throwing. A failure is logged, and opening the folder is still tried.
    std::filesystem::create_directories(folder, ec);
    if (ec)
      base::log::warn(TRANSLATE_WINDOW_TARGET,
                      fmt::format("could not create {}: {}", folder.string(), ec.message()));
    if (auto opened = services::open_url(tr::path_file_url(folder.string()), true); !opened)
      base::log::warn(TRANSLATE_WINDOW_TARGET, "could not open the translations folder",
                      {{"error", services::to_string(opened.error())}});
  }
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("translate-reload"))) e.edit(te::Reload{});
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("translate-reset"))) e.edit(te::OpenReset{});
  toolkit::same_line();
  const bool english = model.language() == "en";
  if (toolkit::button(ui, i18n::tr("translate-submit"), tl::can_submit(model, w, now)))
    e.edit(te::OpenSubmit{});
  // A disabled item does not normally count as hovered; the flag lets the reason for English be
  // read while the button cannot be pressed.
  if (english && toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled))
    toolkit::set_tooltip("%s", i18n::tr("translate-submit-english").c_str());

  const std::string language = tr::language_name(model.language());
  if (w.reset_open) {
    toolkit::text_wrapped("%s",
                          i18n::tr("translate-reset-question", {{"language", language}}).c_str());
    const auto row =
        widgets::dialog_buttons::show(ui, {i18n::tr("translate-reset-confirm"), true, true}, {},
                                      {i18n::tr("translate-reset-cancel"), true, false});
    // Enter runs the default button: Cancel, as the reset loses the edits.
    if (row.primary.clicked) {
      e.edit(te::ConfirmReset{});
    } else if (row.cancel.clicked || toolkit::enter_for_window(ui)) {
      e.edit(te::CancelReset{});
    }
  }
  // Pushed on every frame in which the foot is drawn, whether or not the question is open, so
  // settling does not depend on the question staying up.
  e.edit(te::SettleSubmit{now});
  if (w.submit_open) {
    // Put together anew each frame while the question is open, here just to count its messages.
    // Without a submission the question shows a count of 0.
    const auto submission = model.submission(now);
    const auto count = static_cast<std::int64_t>(submission ? submission->messages.size() : 0);
    toolkit::text_wrapped("%s", i18n::tr("translate-submit-question",
                                         {{"count", count}, {"language", language}, {"url", url}})
                                    .c_str());
    const auto row = widgets::dialog_buttons::show(
        ui, {i18n::tr("translate-submit-confirm"), !w.submission.under_way, false}, {},
        {i18n::tr("translate-submit-cancel"), true, false});
    // Enter runs the default button, Submit, while it can be pressed.
    const bool enter =
        !row.cancel.clicked && !w.submission.under_way && toolkit::enter_for_window(ui);
    // While a submission is under way Enter is ignored, so holding the key does not confirm again,
    // and Cancel can still be clicked. A click on Cancel also wins over Enter pressed in the same
    // frame.
    if (row.primary.clicked || enter) {
      e.edit(te::ConfirmSubmit{});
    } else if (row.cancel.clicked) {
      e.edit(te::CancelSubmit{});
    }
  }
  // Independent of the question, so a message about the last submission can remain after the
  // question has closed.
  if (w.submission.status_line)
    coloured_wrapped(ui, toolkit::theme_colors(ui).error, *w.submission.status_line);
}

// The foot's height this frame, for the panels above it.
float foot_height(const app::feedback::TranslateWindowState& w) {
  // Has to be known before the foot is drawn, as the list and the editor above take what it
  // leaves, so it mirrors the layout of `foot` by hand. With a frame of 26 and a line of 18, the
  // gap and the two fixed rows make 56; an open Submit question adds 80, for 136 before the window
  // padding. The wrapped texts are allowed a set number of lines, not measured.
  const float frame = toolkit::frame_height_with_spacing();
  const float line = toolkit::text_line_height_with_spacing();
  float h = 4 + 2 * frame;
  if (w.reset_open) h += 2 * line + frame;
  if (w.submit_open) h += 3 * line + frame;
  if (w.submission.status_line) h += 2 * line;
  return h + toolkit::style().window_padding().y;
}

// The bar above the editor panel: dragging it moves the line between the list and the editor.
void split_bar(toolkit::Context& ui, TranslateSplit& split, float left) {
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  // At least 1, so that the invisible button is not given a zero width.
  const float width = std::max(1.0F, toolkit::content_region_avail().x);
  const toolkit::Id id = toolkit::scoped_id("##translate editor split");
  toolkit::invisible_button("##translate editor split", {width, translate_split::BAR});
  const bool active = toolkit::is_item_active();
  if (toolkit::is_item_hovered() || active)
    toolkit::set_mouse_cursor(toolkit::MouseCursor::ResizeNS);
  // Stores the height once, when the press begins. Later frames apply the pointer's whole movement
  // to it, not a step per frame, so going past a limit loses nothing. With `left` at 600 and a
  // start of 300, 50 points down give 250, 300 down are held at 120, and coming back to 100 down
  // gives 200.
  if (toolkit::is_item_activated()) split.drag_start = translate_split::editor_height(split, left);
  if (active && split.drag_start) {
    translate_split::drag(split, left, *split.drag_start,
                          toolkit::mouse_drag_delta(toolkit::MouseButton::Left, 0.0F).y);
  } else if (!active) {
    // Forgets the start height once the bar is released; the dragged height itself stays in the
    // split.
    split.drag_start.reset();
  }
  const float mid = at.y + translate_split::BAR / 2;
  toolkit::window_draw_list().add_line(
      {at.x, mid}, {at.x + width, mid},
      toolkit::color_u32(active ? toolkit::StyleColor::SeparatorActive
                                : toolkit::StyleColor::Separator));
  // Still the bar's rectangle, since the line went straight into the draw list and made no item.
  const toolkit::Vec2 a = toolkit::item_rect_min();
  const toolkit::Vec2 b = toolkit::item_rect_max();
  ui.access().add(toolkit::make_node(toolkit::Id{id}, toolkit::Role::Group,
                                     "translate editor split", {}, {{a.x, a.y}, {b.x, b.y}}));
}

void body(toolkit::Context& ui, const Editor& e, TranslateSplit& split, const std::string& url) {
  filter_row(ui, e);
  new_language_row(ui, e);
  counts_line(ui, e.model);
  const float spacing = toolkit::style().item_spacing().y;
  // Read after the top rows are drawn, so it is the height remaining under them, less the foot.
  // The list, the bar and the editor share it, and all the height limits are worked out from this
  // one value.
  const float left = toolkit::content_region_avail().y - foot_height(e.w);
  // Fixed before the bar is handled: a drag in `split_bar` changes the stored height for the next
  // frame, while this frame's list and editor still add up.
  const float editor_h = translate_split::editor_height(split, left);
  // The list takes what the editor, the bar and the spacing on both sides of the bar leave. With
  // `left` at 600, no drag so far and a spacing of 4, the editor gets 300 and the list 600 - 300 -
  // 6 - 8 = 286. It is at least 20 even in a very low window.
  rows(ui, e, std::max(20.0F, left - editor_h - translate_split::BAR - 2 * spacing));
  split_bar(ui, split, left);
  editor(ui, e, editor_h);
  foot(ui, e, url);
}
}  // namespace

app::core::WindowResult draw(window_kit::WindowCall& call, TranslateSplit& split) {
  app::core::WindowResult result;
  const app::core::WindowSpec& window = call.spec;
  const app::feedback::TranslateState& s = call.app.feedback().translate();
  // Without a model there is nothing to show: no window is drawn, no command is pushed, and the
  // result keeps its defaults.
  if (!s.model) return result;
  bool open = true;
  const std::string url = call.app.settings().translate.submit_url;
  // Holds references to the model, the window state and the command sink, so it is built for this
  // one call and must not be kept beyond it.
  const Editor parts{*s.model, s.window, call.commands};
  frame::aux_window::show(call.ui, window.gui_id, i18n::tr(window.title),
                          {window.width, window.height}, open, frame::Placement::Kind::Centred,
                          [&](toolkit::Context& ui) { body(ui, parts, split, url); });
  // The saved edits are in force through the overlay at once.
  call.commands.push(app::feedback::TranslateAfterWindow{});
  result.closed = !open;
  return result;
}

}  // namespace tavro::ui::windows::translate
