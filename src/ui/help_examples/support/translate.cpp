/*
 * Shows a working copy of a translation editor on a few sample messages. Embedded .ftl files are
 * cut down to those messages, parsed into catalogues for English and one other language, and
 * joined into rows that the figure keeps in TranslateFigureState. Each call refreshes the rows if
 * needed, then draws filter, counts, list, editor and foot in that order, because a click in the
 * list changes what the editor below it shows. Typing goes into state.buffer, and only
 * translate_save moves it into a row's edit. The measured content height sets the panel's size on
 * the next call.
 */
#include "ui/help_examples/support/translate.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>

#include "base/text.h"
#include "i18n/assets.h"
#include "i18n/localizer.h"
#include "services/translate.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/kit/text_fit.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::help_examples::support {

namespace {

namespace fl = i18n::fluent;

// Counts calls of sample_catalogue, including those that find nothing. Reading it before and after
// a refresh tells whether the rows were rebuilt or kept.
std::atomic<std::size_t> catalogue_builds{0};

// The newline is added only once there is text, so empty lines at the start vanish while those in
// the middle stay: "a", "", "b" gives "a\n\nb".
std::string joined_lines(const fl::Comment& c) {
  std::string out;
  for (const std::string& l : c.lines) {
    if (!out.empty()) out += '\n';
    out += l;
  }
  return out;
}

// Works byte by byte, and the cast to unsigned char is needed because tolower is undefined for
// negative values. In the default C locale only ASCII letters change, so a search for "é" doesn't
// find "É".
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// "ko/menus.ftl" becomes "menus.ftl", and a path without a slash is returned whole. Dropping the
// language folder leaves one name for the same file in every language.
std::string file_name(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Gives SampleRow::text() something that outlives the call to refer to when a row has neither edit
// nor built-in text.
const std::string EMPTY;

// The lines of a resource from `at` to the end of the line.
std::size_t line_end(std::string_view text, std::size_t at) {
  // The result lies one past the newline, or at text.size() for a last line without one, so loops
  // that step with it always move forward.
  const std::size_t nl = text.find('\n', at);
  return nl == std::string_view::npos ? text.size() : nl + 1;
}

// The sample messages a resource holds, each with the note above it, after its "### Scenes:"
// block; empty when it holds none.
std::string sample_slices(std::string_view text) {
  std::string messages;
  // Messages come out in the order of the id list, whatever their order in the file.
  for (std::string_view id : TRANSLATE_SAMPLE_IDS) {
    for (std::size_t at = text.find(id); at != std::string_view::npos; at = text.find(id, at + 1)) {
      // A plain find also hits ids inside other text. A match counts only at the start of a line
      // and when a space or "=" follows, so an id "save" is not taken from "save-as = ...".
      if (at != 0 && text[at - 1] != '\n') continue;
      const std::size_t after = at + id.size();
      if (after >= text.size() || (text[after] != ' ' && text[after] != '=')) continue;
      // Back over the note: the "#" lines right above (not "##" or "###").
      std::size_t begin = at;
      while (begin > 0) {
        const std::size_t prev_end = begin - 1;  // the newline ending the line above
        // The test for 0 keeps prev_end - 1 from wrapping when the line above is an empty first
        // line. For "# A\nx = 1" with the id at 4, prev_end is 3, no earlier newline exists, and
        // the line found is "# A", which moves `begin` to 0.
        const std::size_t prev_nl =
            prev_end == 0 ? std::string_view::npos : text.rfind('\n', prev_end - 1);
        const std::size_t from = prev_nl == std::string_view::npos ? 0 : prev_nl + 1;
        const std::string_view line = text.substr(from, prev_end - from);
        if (!(line == "#" || line.starts_with("# "))) break;
        begin = from;
      }
      // On over the message: its line and the indented or blank lines after it.
      std::size_t end = line_end(text, at);
      while (end < text.size() && (text[end] == ' ' || text[end] == '\n'))
        end = line_end(text, end);
      messages += text.substr(begin, end - begin);
      if (messages.back() != '\n') messages += '\n';
      // The blank line keeps one slice apart from the next, so that each note is parsed with its
      // own message.
      messages += '\n';
      break;
    }
  }
  // Without a sample message the "### Scenes:" block is dropped too, which lets sample_catalogue
  // skip the file without parsing it.
  if (messages.empty()) return {};
  std::string out;
  for (std::size_t at = text.find("### Scenes:"); at != std::string_view::npos;
       at = text.find("### Scenes:", at + 1)) {
    if (at != 0 && text[at - 1] != '\n') continue;
    std::size_t end = line_end(text, at);
    while (end < text.size() && text.substr(end).starts_with("###")) end = line_end(text, end);
    out += text.substr(at, end - at);
    // Ends the block with a blank line, so the comment stands alone and doesn't run into the first
    // message's note.
    out += '\n';
    break;
  }
  return out + messages;
}

// The position in this array is the value stored in TranslateFigureState::show and tested in
// shown_rows, so reordering the names means changing that switch too.
constexpr std::array<std::string_view, 5> SHOW_NAMES{
    "translate-filter-all", "translate-filter-missing", "translate-filter-edited",
    "translate-filter-unsubmitted", "translate-filter-stale"};

// A label cut to the width with an ellipsis.
void cell(toolkit::Context& ui, float width, const std::optional<std::string>& text) {
  const kit::TextWidth measure = [&ui](std::string_view t, float size) {
    return ui.measure_text(toolkit::FontRole::Body, t, size).x;
  };
  std::string shown;
  if (text) {
    // Only the first line is measured and shown, since a row of the list is one line high.
    const std::size_t nl = text->find('\n');
    shown = kit::fit_text(measure, nl == std::string::npos ? *text : text->substr(0, nl), 0,
                          kit::size_or_zero(width - 6));
  }
  // The label and a filler as wide as the rest form one item of the full column width. A text 70
  // wide in a column of 100 gets a filler of 30, and a missing text is all filler, so the next
  // column still lines up.
  toolkit::begin_group();
  toolkit::label(ui, shown);
  toolkit::same_line(0, 0);
  toolkit::dummy({kit::size_or_zero(width - ui.measure_text(toolkit::FontRole::Body, shown).x), 0});
  toolkit::end_group();
}

// Puts the next item beside the last one when `width` more fits before the row's right end,
// else at the start of the next line.
void beside_if_room(float width) {
  // Must be read before same_line(), while the cursor is at the start of a fresh line and the
  // space left reaches the row's end. Afterwards the cursor sits beside the last item.
  const float right = toolkit::cursor_screen_pos().x + toolkit::content_region_avail().x;
  toolkit::same_line();
  if (toolkit::cursor_screen_pos().x + width > right) toolkit::new_line();
}

void top_row(toolkit::Context& ui, TranslateFigureState& state) {
  toolkit::align_text_to_frame_padding();
  toolkit::label(ui, i18n::tr("translate-language"));
  toolkit::same_line();
  toolkit::label(ui, translate_language_name(state.language));
  toolkit::same_line(0, 16);
  toolkit::label(ui, i18n::tr("translate-show"));
  toolkit::same_line();
  // 255 is read as the first entry and anything else above 4 as the last, which keeps the index
  // inside SHOW_NAMES. shown_rows treats 255 the same way.
  const std::uint8_t show = state.show == 255 ? 0 : std::min<std::uint8_t>(state.show, 4);
  const std::string preview = i18n::tr(SHOW_NAMES[show]);
  toolkit::set_next_item_width(
      std::max(60.0F, ui.measure_text(toolkit::FontRole::Body, preview).x + 40));
  if (toolkit::begin_combo("##show", preview.c_str())) {
    for (std::uint8_t i = 0; i < SHOW_NAMES.size(); ++i) {
      // The new value already filters the list drawn later in this call; the combo's own preview
      // was made beforehand and follows on the next one.
      if (toolkit::selectable(i18n::tr(SHOW_NAMES[i]).c_str(), i == show)) state.show = i;
    }
    toolkit::end_combo();
  }
  toolkit::record_last_item(ui, toolkit::Role::ComboBox, i18n::tr("translate-show"), true, true,
                            preview);
  toolkit::same_line(0, 16);
  toolkit::label(ui, i18n::tr("translate-search"));
  toolkit::same_line();
  toolkit::set_next_item_width(kit::size_or_zero(toolkit::content_region_avail().x - 24));
  (void)toolkit::text_field(ui, "##search", state.search);
}

void editor_box(toolkit::Context& ui, const char* id, std::string& text, bool read_only) {
  toolkit::set_next_item_width(-1.0F);
  const float h = toolkit::text_line_height() * 2 + 8;
  if (read_only) {
    // The widget takes a pointer to a writable string, so read-only text is handed over as a copy
    // and the caller's string can't change.
    std::string copy = text;
    toolkit::input_text_multiline(id, &copy,
                                  {kit::size_or_zero(toolkit::content_region_avail().x), h},
                                  toolkit::InputTextFlags::ReadOnly);
  } else {
    toolkit::input_text_multiline(id, &text,
                                  {kit::size_or_zero(toolkit::content_region_avail().x), h});
  }
  toolkit::record_last_item(ui, toolkit::Role::TextField, id, true, !read_only, text);
}

}  // namespace

// A saved edit wins over the built-in translation, even when the edit is an empty string, because
// the test is for presence and not for content. The reference is good only until the row is
// changed or replaced.
const std::string& SampleRow::text() const {
  if (edit) return *edit;
  if (builtin) return *builtin;
  return EMPTY;
}

SampleCatalogue sample_catalogue(std::string_view tag) {
  ++catalogue_builds;
  SampleCatalogue out;
  // The slash makes the folder name match whole: the tag "zh" doesn't pick up files under
  // "zh-Hans/". An empty tag matches no file.
  const std::string prefix = std::string(tag) + "/";
  for (const i18n::assets::EmbeddedFile& f : i18n::assets::table()) {
    if (tag.empty() || !f.path.starts_with(prefix) || !f.path.ends_with(".ftl")) continue;
    const std::string_view path = f.path;
    const std::string_view text = f.bytes;
    // Only what the copy shows is parsed: the file's "### Scenes:" block and the sample
    // messages with their notes (whole files of other messages would cost a parse each).
    const std::string wanted = sample_slices(text);
    if (wanted.empty()) continue;
    const std::string file = file_name(path);
    const fl::ParseResult parsed = fl::parse(wanted);
    for (const fl::Entry& e : parsed.resource.body) {
      if (const auto* c = std::get_if<fl::StandaloneComment>(&e)) {
        // The line "Scenes: main, layouts" names the screens; the lines after it say more.
        for (const std::string& line : c->comment.lines) {
          if (!line.starts_with("Scenes:")) continue;
          // 7 is the length of "Scenes:", so "Scenes: main, layouts" is stored as "main, layouts"
          // under the file's name.
          out.scenes[file] = std::string(tavro::base::text::trim(line.substr(7), " \t\r\n"));
          break;
        }
      } else if (const auto* m = std::get_if<fl::Message>(&e)) {
        if (std::find(TRANSLATE_SAMPLE_IDS.begin(), TRANSLATE_SAMPLE_IDS.end(), m->id) ==
            TRANSLATE_SAMPLE_IDS.end())
          continue;
        // Keyed by id alone, so if two files of a language hold the same sample message, the later
        // one in the asset table replaces the earlier.
        out.messages[m->id] =
            SampleEntry{file, m->comment ? joined_lines(*m->comment) : std::string(), *m};
      }
    }
  }
  return out;
}

std::size_t sample_catalogue_builds() { return catalogue_builds.load(); }

// English decides which rows exist, in the order of the id list. An id that English lacks gives no
// row, while one lacking only in the other language, or having no value there, gives a row without
// built-in text.
std::vector<SampleRow> sample_rows(const SampleCatalogue& english, const SampleCatalogue& other) {
  std::vector<SampleRow> out;
  for (std::string_view id : TRANSLATE_SAMPLE_IDS) {
    const auto e = english.messages.find(std::string(id));
    if (e == english.messages.end()) continue;
    SampleRow row;
    row.id = std::string(id);
    row.file = e->second.file;
    row.note = e->second.note;
    row.english = e->second.message;
    if (row.english.value) row.english_text = services::translate::render_ftl(*row.english.value);
    const auto t = other.messages.find(row.id);
    if (t != other.messages.end() && t->second.message.value)
      row.builtin = services::translate::render_ftl(*t->second.message.value);
    out.push_back(std::move(row));
  }
  return out;
}

// The search runs over id, English and current translation joined by spaces, so a saved edit is
// searched in place of the text it replaces. A search of blanks alone matches every row.
bool row_matches_search(const SampleRow& row, std::string_view search) {
  const std::string needle = lower(tavro::base::text::trim(search, " \t\r\n"));
  if (needle.empty()) return true;
  return lower(row.id + " " + row.english_text + " " + row.text()).find(needle) !=
         std::string::npos;
}

// Returns positions in `rows`, not in the filtered list, so a click can be stored as
// state.selected and stays correct when the filter changes.
std::vector<std::size_t> shown_rows(const std::vector<SampleRow>& rows, std::uint8_t show,
                                    std::string_view search) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SampleRow& r = rows[i];
    bool keep = true;
    switch (show == 255 ? 0 : show) {
      case 0:
        break;
      case 1:
        keep = r.missing();
        break;
      case 2:
      // Nothing is ever submitted from the copy, so the edited and the unsubmitted rows are the
      // same ones. The remaining filter, for stale rows, matches none.
      case 3:
        keep = r.edit.has_value();
        break;
      default:
        keep = false;
        break;
    }
    if (keep && row_matches_search(r, search)) out.push_back(i);
  }
  return out;
}

// Only exact tags are accepted: "de" stays "de", while "en" or "de-AT" falls back to "ko". English
// therefore never appears as its own translation.
std::string translate_figure_language(std::string_view tag) {
  for (std::string_view t : {"de", "es", "ja", "ko", "zh-Hans", "zh-Hant"})
    if (tag == t) return std::string(t);
  return "ko";
}

// A tag that isn't in the table is returned as it is, so the label is not left blank.
std::string translate_language_name(std::string_view tag) {
  for (const i18n::assets::CarriedLanguage& l : i18n::assets::LANGUAGES)
    if (l.tag == tag) return std::string(l.own_name);
  return std::string(tag);
}

void refresh_translate_rows(TranslateFigureState& state, std::string_view interface_tag) {
  const std::string lang = translate_figure_language(interface_tag);
  // Called on each draw, so an unchanged language returns before any file is read or parsed. If no
  // rows were found, the next call tries again.
  if (state.language == lang && !state.rows.empty()) return;
  const SampleCatalogue english = sample_catalogue("en");
  const SampleCatalogue other = sample_catalogue(lang);
  // Replaces the rows along with any edits saved in them, so a change of language starts the copy
  // afresh. Selection, buffer and error are reset below because they belonged to the old rows.
  state.rows = sample_rows(english, other);
  state.scenes = english.scenes;
  state.language = lang;
  state.selected = 0;
  state.buffer = state.rows.empty() ? std::string() : state.rows.front().text();
  state.error.reset();
}

// Checks the buffer against the English message before storing it. On failure the reason goes into
// state.error and both the row and the typed text stay as they were, so the reader can carry on
// from there.
bool translate_save(TranslateFigureState& state) {
  if (state.selected >= state.rows.size()) return false;
  SampleRow& row = state.rows[state.selected];
  const std::string copy = state.buffer;
  services::translate::EditDraft draft;
  draft.value = copy;
  // The copy has no attribute boxes: the English attributes stand for the translated ones.
  for (const fl::Attribute& a : row.english.attributes)
    draft.attributes.emplace_back(a.id, services::translate::render_ftl(a.value));
  const auto checked = services::translate::validate_edit(row.english, draft);
  if (!checked) {
    state.error = services::translate::describe(checked.error());
    return false;
  }
  // The buffer now equals row.text(), which is what turns the Save button off in edit_buttons.
  row.edit = copy;
  state.error.reset();
  return true;
}

void translate_revert(TranslateFigureState& state) {
  if (state.selected >= state.rows.size()) return;
  SampleRow& row = state.rows[state.selected];
  row.edit.reset();
  // Goes back to the built-in translation, or to an empty box for a row that has none. Typing that
  // wasn't saved is dropped as well.
  state.buffer = row.builtin.value_or(std::string());
  state.error.reset();
}

void translate_select(TranslateFigureState& state, std::size_t index) {
  if (index >= state.rows.size()) return;
  state.selected = index;
  // Text typed but not saved is replaced here, also when the row clicked is the one already
  // selected.
  state.buffer = state.rows[index].text();
  state.error.reset();
}

// Contents measured at 470 give 486, while 430 gives 446 and so stays at 452. Before the first
// measurement the minimum is used.
float translate_panel_height(const TranslateFigureState& state) {
  constexpr float HEIGHT = 452;
  return state.content_height && *state.content_height + 16 > HEIGHT ? *state.content_height + 16
                                                                     : HEIGHT;
}

namespace {

// The line counting the rows, the missing and the edited ones.
void counts_line(toolkit::Context& ui, const TranslateFigureState& state) {
  // Counts all rows, not just those the filter shows. `edited` is passed a second time as the
  // unsubmitted count, in line with shown_rows.
  std::size_t missing = 0, edited = 0;
  for (const SampleRow& r : state.rows) {
    missing += r.missing() ? 1 : 0;
    edited += r.edit ? 1 : 0;
  }
  toolkit::push_text_wrap_pos(0.0F);
  toolkit::label(ui, i18n::tr("translate-counts", {{"total", state.rows.size()},
                                                   {"missing", missing},
                                                   {"edited", edited},
                                                   {"unsubmitted", edited}}));
  toolkit::pop_text_wrap_pos();
}

// The list of the rows the filter and the search show, each its id, its English and its
// translation in a column of its own; the row clicked, if any.
std::optional<std::size_t> row_list(toolkit::Context& ui, const TranslateFigureState& state,
                                    float width, float row_h) {
  const std::vector<std::size_t> shown = shown_rows(state.rows, state.show, state.search);
  // Three equal columns with 40 left over for the gaps and the edited mark: a width of 460 gives
  // 140 each. Below 80 the columns stop shrinking.
  const float col = std::max((width - 40) / 3, 80.0F);
  std::optional<std::size_t> clicked;
  // Removes the vertical gap so that the height of six rows plus 8 below holds six whole rows. It
  // is pushed before the child opens and popped after it closes.
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing,
                          {toolkit::style().item_spacing().x, 0.0F});
  if (toolkit::begin_child("rows", {width, row_h * 6 + 8}, false,
                           toolkit::WindowFlags::NoBackground)) {
    for (std::size_t i : shown) {
      const SampleRow& r = state.rows[i];
      // Ids cut to the column's width can end up looking alike, so the row's position keeps their
      // widgets apart.
      toolkit::push_id(static_cast<int>(i));
      const kit::TextWidth measure = [&ui](std::string_view t, float size) {
        return ui.measure_text(toolkit::FontRole::Body, t, size).x;
      };
      const std::string id = kit::fit_text(measure, r.id, 0, kit::size_or_zero(col - 10));
      if (toolkit::selectable((id + "##id").c_str(), i == state.selected,
                              toolkit::SelectableFlags::None, {col, row_h}))
        clicked = i;
      // Records the full id, while the visible label may have been shortened.
      toolkit::record_last_item(ui, toolkit::Role::Button, r.id, true, true,
                                i == state.selected ? "selected" : "");
      toolkit::same_line();
      cell(ui, col, r.english_text);
      toolkit::same_line();
      cell(ui, col, r.edit ? r.edit : r.builtin);
      if (r.edit) {
        toolkit::same_line();
        toolkit::label(ui, "\u25cf");
        if (toolkit::is_item_hovered())
          toolkit::set_tooltip("%s", i18n::tr("translate-edited").c_str());
      }
      toolkit::pop_id();
    }
  }
  // Closed outside the if, since begin_child needs its end_child even when it returns false.
  toolkit::end_child();
  toolkit::pop_style_var();
  return clicked;
}

// Revert and Save for the selected row, at the right end of `in`, Save rightmost.
void edit_buttons(toolkit::Context& ui, TranslateFigureState& state, const toolkit::Rect& in,
                  const SampleRow& r) {
  const std::string save = i18n::tr("translate-save");
  const std::string revert = i18n::tr("translate-revert");
  const toolkit::Vec2 pad = toolkit::style().frame_padding();
  const float save_w = ui.measure_text(toolkit::FontRole::Body, save).x + 2 * pad.x;
  const float revert_w = ui.measure_text(toolkit::FontRole::Body, revert).x + 2 * pad.x;
  // Both widths are worked out ahead to place the pair from the right. The 22 left free there
  // keeps the buttons off the strip where translate_figure draws its number badges.
  const float x = in.max.x - 22 - save_w - revert_w - toolkit::style().item_spacing().x;
  toolkit::set_cursor_screen_pos({std::max(in.min.x, x), toolkit::cursor_screen_pos().y});
  const bool has_edit = r.edit.has_value();
  // Revert needs a saved edit and Save needs a buffer that differs from the row's current text.
  // Both are settled before either button is handled, so a revert doesn't alter Save's state in
  // the same call.
  const bool can_save = state.buffer != r.text();
  if (toolkit::button(ui, revert, has_edit)) translate_revert(state);
  toolkit::same_line();
  if (toolkit::button(ui, save, can_save)) (void)translate_save(state);
}

// The selected row's editor: its id and where it is used, its note, the English and the
// translation, the error of the last save and the row's buttons.
void row_editor(toolkit::Context& ui, TranslateFigureState& state, const toolkit::Rect& in,
                const toolkit::ThemeColors& colours) {
  // Needs at least one row and a selection in range; translate_figure checks for both before
  // calling. The row is edited here even when the filter hides it from the list.
  const SampleRow& r = state.rows[state.selected];
  const auto scenes = state.scenes.find(r.file);
  toolkit::label(ui, r.id);
  const std::string location =
      i18n::tr("translate-location",
               {{"file", r.file},
                {"scenes", scenes == state.scenes.end() ? std::string() : scenes->second}});
  beside_if_room(ui.measure_text(toolkit::FontRole::Body, location).x);
  // The location and the note wrap at the copy's right edge rather than run past it.
  toolkit::push_text_wrap_pos(0.0F);
  toolkit::weak_label(ui, location);
  if (!r.note.empty()) toolkit::weak_label(ui, r.note);
  toolkit::pop_text_wrap_pos();
  if (toolkit::begin_table("editor", 2, toolkit::TableFlags::SizingStretchProp)) {
    // A copy, because editor_box takes a writable reference and the row is const here.
    std::string english = r.english_text;
    toolkit::table_next_row();
    toolkit::table_next_column();
    toolkit::label(ui, i18n::tr("translate-english"));
    toolkit::table_next_column();
    editor_box(ui, "##english", english, true);
    toolkit::table_next_row();
    toolkit::table_next_column();
    toolkit::label(ui, translate_language_name(state.language));
    toolkit::table_next_column();
    editor_box(ui, "##translation", state.buffer, false);
    toolkit::end_table();
  }
  if (state.error) {
    const auto e = toolkit::to_imgui_vec(colours.error);
    toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::Vec4{e[0], e[1], e[2], e[3]});
    toolkit::text_wrapped("%s", state.error->c_str());
    toolkit::pop_style_color();
    // Adds the error to the accessibility tree by hand, since it is drawn with text_wrapped and
    // not with toolkit::label.
    ui.access().add(toolkit::make_node(0, toolkit::Role::Label, *state.error));
  }
  edit_buttons(ui, state, in, r);
}

// A label with its field, put under the item before (unless `first`) when the row has no room
// left for both.
void identity_field(toolkit::Context& ui, const char* message, const char* id, std::string& text,
                    bool first, float width) {
  const float spacing = toolkit::style().item_spacing().x;
  const std::string words = i18n::tr(message);
  const float field = std::min(140.0F, kit::size_or_zero(width));
  // Asks for room for label, gap and field together, so a pair that doesn't fit moves to the next
  // line as a whole. The second check below separates the two only when even a full line is too
  // narrow.
  if (!first) beside_if_room(ui.measure_text(toolkit::FontRole::Body, words).x + spacing + field);
  toolkit::align_text_to_frame_padding();
  toolkit::label(ui, words);
  beside_if_room(field);
  toolkit::set_next_item_width(field);
  (void)toolkit::text_field(ui, id, text);
}

// Name and contact, and the edit file's buttons, each put under the one before when the row has
// no room left for it.
void foot(toolkit::Context& ui, TranslateFigureState& state, float width) {
  const float pad = 2 * toolkit::style().frame_padding().x;
  identity_field(ui, "translate-name", "##name", state.name, true, width);
  identity_field(ui, "translate-contact", "##contact", state.contact, false, width);
  // The submit button is enabled only once some row has a saved edit; the other three are always
  // enabled.
  std::size_t edits = 0;
  for (const SampleRow& r : state.rows) edits += r.edit ? 1 : 0;
  // The edit file's buttons do nothing in the copy.
  bool first = true;
  for (const char* message :
       {"translate-open-folder", "translate-reload", "translate-reset", "translate-submit"}) {
    const std::string words = i18n::tr(message);
    if (!first) beside_if_room(ui.measure_text(toolkit::FontRole::Body, words).x + pad);
    first = false;
    (void)toolkit::button(ui, words, std::string_view(message) != "translate-submit" || edits > 0);
  }
}

// Keeps what the contents took below `top`; a change sizes the panel on the next frame.
void keep_content_height(toolkit::Context& ui, TranslateFigureState& state, float top, float zoom) {
  // The cursor rests one item gap below the last item, so that gap is taken off. Dividing by zoom
  // undoes the factor translate_figure applies to the panel: 940 on screen at zoom 2 is stored as
  // 470.
  const float took =
      (toolkit::cursor_screen_pos().y - toolkit::style().item_spacing().y - top) / zoom;
  // Differences of up to half a unit are ignored, so rounding doesn't keep changing the stored
  // height.
  if (!state.content_height || std::abs(*state.content_height - took) > 0.5F) {
    const float before = translate_panel_height(state);
    state.content_height = took;
    // A repaint is asked for only when the panel itself changes size. Going from 430 to 440 stays
    // under the minimum, so both give 452 and nothing is requested.
    if (translate_panel_height(state) != before) ui.request_repaint();
  }
}

}  // namespace

void translate_figure(Region& region, TranslateFigureState& state) {
  // Must come first, as the clamp below, the panel height and everything drawn read the state it
  // fills.
  refresh_translate_rows(state, i18n::current_language().to_string());
  if (!state.rows.empty()) state.selected = std::min(state.selected, state.rows.size() - 1);
  const kit::FigurePanel panel(region, translate_panel_height(state) * region.zoom);
  const toolkit::Rect in = panel.inner();
  // Leaves before push_id and begin_child, so both stay paired with their closing calls.
  if (!(in.width() > 1) || !(in.height() > 1) || !region.visible(panel.outer())) return;
  toolkit::Context& ui = region.ui;
  const toolkit::ThemeColors colours = toolkit::theme_colors(ui);
  // Heights are noted while the parts are laid out, and the badges are drawn after the child has
  // closed, at the panel's right edge.
  std::vector<std::pair<int, float>> badges;
  toolkit::set_cursor_screen_pos(in.min);
  toolkit::push_id(static_cast<int>(region.key("translate")));
  if (toolkit::begin_child("translate_figure", {in.width(), in.height()}, false,
                           toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar |
                               toolkit::WindowFlags::NoScrollWithMouse)) {
    const float row_h = toolkit::frame_height();
    top_row(ui, state);
    // The last item here is the search field, so badge 1 lines up with the middle of the top row.
    badges.emplace_back(1, toolkit::item_rect_min().y + row_h / 2);
    counts_line(ui, state);
    badges.emplace_back(2, (toolkit::item_rect_min().y + toolkit::item_rect_max().y) / 2);
    const float list_top = toolkit::cursor_screen_pos().y;
    const std::optional<std::size_t> clicked = row_list(ui, state, in.width(), row_h);
    badges.emplace_back(3, list_top + row_h);
    // Applied after the list is finished, so the rows drawn above keep the old highlight while the
    // editor below already shows the new row.
    if (clicked) translate_select(state, *clicked);

    toolkit::separator();
    const float editor_top = toolkit::cursor_screen_pos().y;
    if (!state.rows.empty()) row_editor(ui, state, in, colours);
    badges.emplace_back(4, editor_top + 10);
    toolkit::separator();
    const float foot_top = toolkit::cursor_screen_pos().y;
    foot(ui, state, in.width());
    badges.emplace_back(5, (foot_top + toolkit::cursor_screen_pos().y) / 2);
    // Has to follow the last item inside the child, because it measures from the cursor's
    // position.
    keep_content_height(ui, state, in.min.y, region.zoom);
  }
  toolkit::end_child();
  toolkit::pop_id();
  const toolkit::Color accent = toolkit::theme_chrome(ui).accent;
  const kit::Measure measure = kit::measure_of(ui);
  for (const auto& [n, y] : badges)
    kit::number_badge(region.painter, measure, static_cast<std::uint64_t>(n), accent,
                      {in.max.x - 6, y});
}

}  // namespace tavro::ui::help_examples::support
