// The manual's live figures of the Engine & Model window. They draw with the window's own pieces
// (the build rows and the channel box, the log line and filters, the option rows, the same
// headings and buttons) over fixed samples, and keep what the reader changes in the figure's own
// state: the buttons that would reach the catalogue, the settings, the downloads, the clipboard or
// the desktop in the window do nothing here.
#include "ui/help_examples/engine/window_copies.h"

#include <array>
#include <string>

#include "app/engine_setup/window_rules.h"
#include "engine/process.h"
#include "help/figures_engine.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "i18n/units.h"
#include "provision/katago_options.h"
#include "ui/help_examples/kit/text_fit.h"
#include "ui/status_draw/update_row.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/engine_setup/engine_setup_builds.h"
#include "ui/windows/engine_setup/engine_setup_tabs.h"

namespace tavro::ui::help_examples::engine {

namespace {
namespace fig = app::engine_setup::figure;
namespace ko = provision::katago_options;
constexpr float LOG_SEARCH_WIDTH = 110.0F;
constexpr float BOX_MARGIN = 8.0F;
constexpr float BOX_ROUNDING = 6.0F;
// This is an index into fig::samples(), not a position in the filtered table. model_name_cell
// receives the sample index, so the sign stays with its model when the funnel or the search hides
// rows. If the samples are reordered, this number has to follow.
constexpr std::size_t NEEDS_NEWER_ROW = 1;
// The model table's cells' padding across.
constexpr float CELL_PADDING = 4.0F;

// The text is drawn from its begin and end pointers, so the view needs no closing zero. The pop
// restores the colour for whatever is drawn next.
void coloured(toolkit::Color colour, std::string_view text) {
  toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::to_imgui(colour));
  toolkit::text_unformatted(text.data(), text.data() + text.size());
  toolkit::pop_style_color();
}

// The warning sign, a line tall: a triangle in the warning colour with an exclamation mark
// (painted, since the interface's faces have no glyph for it).
void warning_sign(const toolkit::ThemeColors& colours) {
  const float h = toolkit::text_line_height();
  // The corner has to be read before the dummy, which moves the cursor on.
  const toolkit::Vec2 p = toolkit::cursor_screen_pos();
  // The shapes below are painted straight into the draw list and take no room in the layout. This
  // square reserves the room and is the last item afterwards, which is what model_name_cell tests
  // for hovering.
  toolkit::dummy({h, h});
  toolkit::DrawList list = toolkit::window_draw_list();
  // All points scale with the line height. With h = 20 the tip is at (10, 1) and the base runs
  // from (1, 19) to (19, 19), one point inside the square; the mark's bar then runs from 7.6 to
  // 13.6 and its dot sits at 16.4.
  list.add_triangle_filled({p.x + h * 0.5F, p.y + 1}, {p.x + h - 1, p.y + h - 1},
                           {p.x + 1, p.y + h - 1}, toolkit::to_imgui(colours.warning));
  const toolkit::PackedColor mark = toolkit::to_imgui(colours.darkest);
  list.add_line({p.x + h * 0.5F, p.y + h * 0.38F}, {p.x + h * 0.5F, p.y + h * 0.68F}, mark, 1.5F);
  list.add_circle_filled({p.x + h * 0.5F, p.y + h * 0.82F}, 1.0F, mark);
}

void heading(toolkit::Context& ui, std::string_view text) {
  toolkit::text_unformatted(text.data(), text.data() + text.size());
  toolkit::record_last_item(ui, toolkit::Role::Heading, text, false, true);
}

// `text` is already translated, while `hover` is a message key that is looked up only while the
// pointer is over the header. The font is popped before the tooltip, so the strong face stays on
// the header alone.
void strong_header(toolkit::Context& ui, const std::string& text, const char* hover = nullptr) {
  toolkit::push_font(ui.font(toolkit::FontRole::Strong));
  toolkit::table_header(text.c_str());
  toolkit::pop_font();
  if (hover != nullptr && toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr(hover).c_str());
}

std::string architecture(std::string_view name) {
  const auto arch = app::engine_setup::architecture_of(name);
  return arch.empty() ? i18n::tr("wizard-no-value") : std::string(arch);
}

// A model without a comparable speed gets the same "no value" text as one without an architecture,
// so the cell is not left blank.
std::string speed_cell(std::string_view name) {
  const auto speed = fig::speed_against_reference(name);
  if (!speed) return i18n::tr("wizard-no-value");
  return i18n::tr("wizard-speed", {{"speed", i18n::units::decimal(*speed, 1)}});
}

float text_width(std::string_view text) {
  return toolkit::calc_text_size(text.data(), text.data() + text.size()).x;
}

tavro::engine::EngineLogLine sample(int h, int m, int s, tavro::engine::LogStream stream,
                                    std::string text) {
  tavro::engine::EngineLogLine line;
  // The clock time becomes seconds since midnight: 9:41:06 gives 9 * 3600 + 41 * 60 + 6 = 34866.
  // The parts are not range-checked, so pass a real time of day.
  line.time_secs = static_cast<std::uint64_t>(h * 3600 + m * 60 + s);
  line.stream = stream;
  line.text = std::move(text);
  return line;
}
}  // namespace

std::string fitted(std::string_view text, float width) {
  // The measure ignores the font size it is handed, which is why fit_text gets 0 for it. Widths
  // come from the font current at the call, so call this with the same font pushed that will draw
  // the text.
  const kit::TextWidth measure = [](std::string_view t, float) { return text_width(t); };
  // Callers work out the width by subtraction and can arrive below zero, as filter_toggle does
  // when the row has less room than its box; so the width passes through size_or_zero first.
  return kit::fit_text(measure, text, 0, kit::size_or_zero(width));
}

void beside_if_room(float width) {
  // The row's right end, read on the line below the last item (where the cursor stands).
  const float right = toolkit::cursor_screen_pos().x + toolkit::content_region_avail().x;
  toolkit::same_line();
  // With the right end at 400 and the cursor at 330 after same_line, a width of 60 ends at 390 and
  // stays, while 80 would end at 410 and goes to the next line. An item that ends exactly at the
  // edge stays.
  if (toolkit::cursor_screen_pos().x + width > right) toolkit::new_line();
}

bool filter_toggle(toolkit::Context& ui, bool& funnel_off) {
  // The state holds the opposite of what the box shows: a ticked box means funnel_off is false.
  // The flag is turned round here for the widget and back again after a click.
  bool lit = !funnel_off;
  // Its words, cut to the room the row leaves it, and whole in its hover text then.
  const std::string words = i18n::tr("wizard-filter-suggested-only");
  // The square of the box and the gap before its words; only what is left of the row goes to the
  // words. filter_toggle_width adds up the same two parts, so change both together.
  const float box = toolkit::frame_height() + toolkit::style().item_inner_spacing().x;
  const std::string shown = fitted(words, toolkit::content_region_avail().x - box);
  const bool clicked = toolkit::plain_checkbox((shown + "##suggested_only").c_str(), &lit);
  if (shown != words && toolkit::is_item_hovered()) toolkit::set_tooltip("%s", words.c_str());
  // The whole words are recorded, not the cut ones, so the item's recorded name does not depend on
  // the width of the page.
  toolkit::record_last_item(ui, toolkit::Role::CheckBox, words, true, true,
                            lit ? "checked" : "unchecked");
  if (clicked) funnel_off = !lit;
  return clicked;
}

float filter_toggle_width() {
  return toolkit::frame_height() + toolkit::style().item_inner_spacing().x +
         text_width(i18n::tr("wizard-filter-suggested-only"));
}

bool use_selected_button(toolkit::Context& ui, fig::Pick& pick) {
  const bool clicked =
      toolkit::button(ui, i18n::tr("wizard-use-selected-model"), fig::use_lit(pick));
  // The pick is tested again, so use_clicked runs only for a pick that use_lit accepts. The return
  // value reports the button's click as it came, without that test.
  if (clicked && fig::use_lit(pick)) fig::use_clicked(pick);
  return clicked;
}

std::optional<double> speed_against_reference(std::string_view name) {
  return fig::speed_against_reference(name);
}

// `row` is an index into the samples and is not checked; model_table passes the indexes that
// shown_rows gave it.
void model_name_cell(toolkit::Context& ui, std::size_t row) {
  const auto& model = fig::samples()[row];
  const auto colours = toolkit::theme_colors(ui);
  // The cell's left edge and width are taken before the sign is drawn, because the sign uses up
  // part of them. With left 100, room 200 and the cursor at 124 after the sign, the name has 300 -
  // 124 = 176 left.
  const float left = toolkit::cursor_screen_pos().x;
  const float room = toolkit::content_region_avail().x;
  if (row == NEEDS_NEWER_ROW) {
    warning_sign(colours);
    const std::string why =
        i18n::tr("wizard-needs-katago", {{"min", std::string(model.min_katago)}});
    if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", why.c_str());
    toolkit::record_last_item(ui, toolkit::Role::Label, "⚠", false, true, why);
    toolkit::same_line();
  }
  // A column narrower than the name cuts it with "…" (whole in its hover text), and puts the
  // Recommended badge under it rather than beside it.
  const float spacing = toolkit::style().item_spacing().x;
  const std::string badge = model.recommended ? i18n::tr("wizard-recommended") : std::string();
  const float name_room = left + room - toolkit::cursor_screen_pos().x;
  // The badge stays beside the name only if both fit whole with the gap between them. A model
  // without a badge counts as fitting, which skips the measuring.
  const bool badge_beside =
      !model.recommended || text_width(model.name) + spacing + text_width(badge) <= name_room;
  // The name is cut against the full room, without taking off the badge: when the two do not fit
  // together the badge moves down before the name loses any letters.
  const std::string shown = fitted(model.name, name_room);
  toolkit::text_unformatted(shown.data(), shown.data() + shown.size());
  if (shown != model.name && toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", std::string(model.name).c_str());
  // The node is added by hand with the full name, since the text just drawn may be the cut one.
  ui.access().add(toolkit::make_node(0, toolkit::Role::Label, std::string(model.name)));
  if (model.recommended) {
    if (badge_beside) toolkit::same_line();
    // The room is read after the optional same_line, so it is the rest of the line when the badge
    // is beside the name and the width of the cell when it is under it.
    coloured(colours.accent, fitted(badge, toolkit::content_region_avail().x));
  }
}

// The table needs its column count when it begins, so the work runs in a fixed order: pick the
// rows, make every cell text, measure them, drop columns that do not fit, and only then draw.
// `cells` runs parallel to `rows`: cells[r] holds the texts of sample rows[r].
void model_table(toolkit::Context& ui, FigureState& state) {
  const auto rows = fig::shown_rows(!state.funnel_off, state.search);
  if (rows.empty()) {
    toolkit::label(ui, i18n::tr("wizard-no-models"));
    return;
  }
  // The cells' texts, and the columns the table's width leaves room for: at their natural widths,
  // with the least of a name beside them, or else without the architecture (its name says it),
  // then the speed, then the Elo.
  enum Column : std::uint8_t { Choice, Name, Architecture, Elo, Speed, Size, Actions, COLUMNS };
  // The Choice and Name slots stay empty, because the radio button and model_name_cell draw those
  // columns.
  struct Cells {
    std::array<std::string, COLUMNS> text;
  };
  std::vector<Cells> cells;
  for (const std::size_t i : rows) {
    const auto& model = fig::samples()[i];
    Cells c;
    c.text[Architecture] = architecture(model.name);
    c.text[Elo] = i18n::tr("wizard-elo-with-margin", {{"elo", std::to_string(model.elo)},
                                                      {"margin", std::to_string(model.margin)}});
    c.text[Speed] = speed_cell(model.name);
    c.text[Size] = i18n::units::size(model.size);
    // The model in use keeps an empty action, and the empty text later means that no button is
    // drawn. The others offer removal when they are on the computer and a download when they are
    // not.
    if (!model.in_use)
      c.text[Actions] = i18n::tr(model.on_computer ? "wizard-remove" : "wizard-download");
    cells.push_back(std::move(c));
  }
  // The order must match the Column enum. A null entry marks a column without a visible heading;
  // it gets a hidden id instead when the header row is drawn.
  const std::array<const char*, COLUMNS> headers{nullptr,
                                                 "wizard-column-name",
                                                 "wizard-column-architecture",
                                                 "wizard-column-elo",
                                                 "wizard-column-speed",
                                                 "wizard-column-size",
                                                 nullptr};
  const toolkit::Style style = toolkit::style();
  std::array<float, COLUMNS> natural{};
  for (std::size_t col = Architecture; col < COLUMNS; ++col) {
    float w = 0;
    if (headers[col] != nullptr) {
      const std::string h = i18n::tr(headers[col]);
      // Headings are measured in the strong font because strong_header draws them in it; the cells
      // below use the current font.
      w = ui.measure_text(toolkit::FontRole::Strong, h).x;
    }
    // The widest cell wins over the heading. An action is a button, so its frame padding counts on
    // both sides: a text of 50 with padding 4 needs 58, and the cell padding then makes it 66.
    for (const Cells& c : cells)
      w = std::max(
          w, text_width(c.text[col]) +
                 (col == Actions && !c.text[col].empty() ? 2 * style.frame_padding().x : 0.0F));
    natural[col] = w + 2 * CELL_PADDING;
  }
  natural[Choice] = toolkit::frame_height() + 2 * CELL_PADDING;
  // This is the least width for a name, not the width it gets: the column stretches over what the
  // others leave, and model_name_cell cuts a name that is still too long.
  natural[Name] = text_width("kata1-b18c\u2026") + 2 * CELL_PADDING;
  std::array<bool, COLUMNS> shown_columns{};
  shown_columns.fill(true);
  const auto needed = [&] {
    float w = 0;
    for (std::size_t col = 0; col < COLUMNS; ++col)
      if (shown_columns[col]) w += natural[col];
    return w;
  };
  const float room = toolkit::content_region_avail().x;
  // The sum is taken afresh before each drop, so no more columns go than needed. If 700 is needed
  // and 600 is there, dropping an architecture of 80 leaves 620, dropping a speed of 60 leaves
  // 560, and the Elo stays. If all three go and it is still too wide, the table is drawn all the
  // same.
  for (const Column drop : {Architecture, Speed, Elo})
    if (needed() > room) shown_columns[drop] = false;
  int count = 0;
  for (const bool on : shown_columns) count += on ? 1 : 0;

  // The padding across must be the CELL_PADDING that the natural widths were reckoned with, or the
  // columns dropped above would not match the real layout.
  toolkit::push_style_var(toolkit::StyleVar::CellPadding, {CELL_PADDING, 2.0F});
  const bool open =
      toolkit::begin_table("figure_model_table", count,
                           toolkit::TableFlags::RowBg | toolkit::TableFlags::SizingFixedFit);
  // Popped before the early return, so the style stack is balanced whether or not the table
  // opened. end_table is reached only when it did.
  toolkit::pop_style_var();
  if (!open) return;
  static constexpr std::array<const char*, COLUMNS> IDS{
      "##choice", "##name", "##architecture", "##elo", "##speed", "##size", "##actions"};
  // One setup call for each shown column, as many as the count given to begin_table.
  for (std::size_t col = 0; col < COLUMNS; ++col) {
    if (!shown_columns[col]) continue;
    if (col == Name)
      toolkit::table_setup_column(IDS[col], toolkit::TableColumnFlags::WidthStretch);
    else
      toolkit::table_setup_column(IDS[col]);
  }
  toolkit::table_next_row(toolkit::TableRowFlags::Headers);
  // `at` counts the table's own columns while `col` counts the enum, and they part once a column
  // is dropped: without the architecture, Elo is 3 in the enum but column 2 in the table.
  int at = 0;
  for (std::size_t col = 0; col < COLUMNS; ++col) {
    if (!shown_columns[col]) continue;
    toolkit::table_set_column_index(at++);
    if (headers[col] == nullptr) {
      toolkit::table_header(col == Choice ? "##choice_header" : "##actions_header");
    } else {
      strong_header(ui, i18n::tr(headers[col]),
                    col == Speed ? "wizard-column-speed-hover" : nullptr);
    }
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::size_t i = rows[r];
    const auto& model = fig::samples()[i];
    // The id comes from the sample and not from the position in the list, so a row's widgets keep
    // their identity when the search changes which rows are above it. It also tells apart the
    // "##pick" buttons, which share one label.
    toolkit::push_id(static_cast<int>(i));
    toolkit::table_next_row();
    toolkit::table_next_column();
    const bool pickable = fig::pickable(i);
    const bool chosen = fig::picked(state.pick, i);
    if (!pickable) toolkit::begin_disabled();
    // `chosen` was read before this click, so the dot and the recorded state show the new pick
    // from the next frame on.
    if (toolkit::radio_button("##pick", chosen) && pickable) fig::click(state.pick, i);
    if (!pickable) toolkit::end_disabled();
    // The button has no visible words of its own, so it is recorded under the model's name.
    toolkit::record_last_item(ui, toolkit::Role::CheckBox, model.name, true, pickable,
                              chosen ? "selected" : "");
    toolkit::table_next_column();
    model_name_cell(ui, i);
    // This must skip the same columns as the setup and header loops; otherwise the texts would
    // slide under the wrong headings.
    for (std::size_t col = Architecture; col < Actions; ++col) {
      if (!shown_columns[col]) continue;
      toolkit::table_next_column();
      toolkit::label(ui, cells[r].text[col]);
      if (col == Speed && toolkit::is_item_hovered())
        toolkit::set_tooltip("%s", i18n::tr("wizard-column-speed-hover").c_str());
    }
    // The actions column is not among those that can be dropped, so this step is taken on every
    // row, also where no button follows.
    toolkit::table_next_column();
    // The row's action, idle in the figure.
    if (!cells[r].text[Actions].empty()) (void)toolkit::button(ui, cells[r].text[Actions]);
    toolkit::pop_id();
  }
  toolkit::end_table();
}

void model_footer(toolkit::Context& ui, FigureState& state) {
  (void)toolkit::button(ui, i18n::tr("wizard-add-model"));
  toolkit::same_line();
  use_selected_button(ui, state.pick);
}

void models_figure(toolkit::Context& ui, FigureState& state) {
  toolkit::push_id("figure_models");
  const std::string search_label = i18n::tr("wizard-search");
  toolkit::label(ui, search_label);
  toolkit::same_line();
  toolkit::set_next_item_width(180.0F);
  toolkit::input_text("##figure_model_search", &state.search);
  toolkit::record_last_item(ui, toolkit::Role::TextField, search_label, true, true, state.search);
  toolkit::same_line();
  filter_toggle(ui, state.funnel_off);
  // The table comes after the search box and the funnel, so what is typed or ticked there filters
  // the rows in the same frame. The footer comes after the table, so a pick it clears disappears
  // from the radio buttons one frame later.
  model_table(ui, state);
  model_footer(ui, state);
  toolkit::pop_id();
}

void engine_heading(toolkit::Context& ui, const std::function<void()>& builds) {
  heading(ui, i18n::tr("wizard-heading-which-engine"));
  toolkit::push_id("figure_builds");
  // An empty function is allowed and leaves the heading alone. The callback runs inside the id
  // scope, so its widgets cannot clash with the same ids elsewhere on the page.
  if (builds) builds();
  toolkit::pop_id();
}

void part_number(toolkit::Context& ui, app::engine_setup::RowPart part) {
  const auto colours = toolkit::theme_colors(ui);
  // The disc shows the enumerator's own integer value, so renumbering RowPart changes what the
  // reader sees and must be matched by any text that refers to the numbers.
  const std::string number = std::to_string(static_cast<int>(part));
  const float h = toolkit::text_line_height();
  const toolkit::Vec2 p = toolkit::cursor_screen_pos();
  toolkit::dummy({h, h});
  toolkit::DrawList list = toolkit::window_draw_list();
  const toolkit::Vec2 centre{p.x + h * 0.5F, p.y + h * 0.5F};
  list.add_circle_filled(centre, h * 0.5F, toolkit::to_imgui(colours.accent));
  toolkit::Font* font = ui.font(toolkit::FontRole::Small);
  const float size = toolkit::font_size(font);
  // The draw list is handed the small font outright instead of a pushed one, so the text is
  // measured with that font too. Half its size is then taken off the centre: in a disc 16 wide, a
  // digit of 6 by 10 starts at (5, 3).
  const toolkit::Vec2 text = toolkit::font_calc_text_size(font, size, h * 2, 0, number.c_str());
  list.add_text(font, size, {centre.x - text.x * 0.5F, centre.y - text.y * 0.5F},
                toolkit::to_imgui(colours.darkest), number.c_str());
  toolkit::record_last_item(ui, toolkit::Role::Label, number, false, true);
}

void build_list(toolkit::Context& ui, FigureState& state) {
  const auto rows = fig::build_rows(state.builds);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    toolkit::push_id(rows[i].id.c_str());
    windows::engine_setup::BuildRowMarks marks;
    // A part's number appears only on the row that marked_row names for it, not on every row that
    // has the part. Both callbacks capture locals by reference, `i` and `rows` among them, so they
    // are good only within this pass of the loop.
    marks.carries = [&](app::engine_setup::RowPart part) {
      return fig::marked_row(rows, part) == i;
    };
    marks.draw = [&](app::engine_setup::RowPart part) { part_number(ui, part); };
    // Download and Remove stay idle in the figure; a title only moves the figure's choice.
    const auto clicks = windows::engine_setup::build_row(ui, rows[i], false, {}, marks);
    if (clicks.choose) fig::click(state.builds, i, rows.size());
    toolkit::pop_id();
  }
}

void builds_figure(toolkit::Context& ui, FigureState& state) {
  engine_heading(ui, [&] {
    windows::engine_setup::to_right_edge(windows::engine_setup::channel_combo_width());
    // The result is empty unless a channel was picked, and the state is written only then. The
    // choice does not change the rows: build_list makes them from state.builds alone.
    if (const auto picked = windows::engine_setup::channel_combo(ui, "##channel", state.channel))
      state.channel = *picked;
    build_list(ui, state);
  });
}

std::vector<std::string> update_items(bool waved) {
  if (waved) return {};
  return {i18n::tr("wizard-update-engine",
                   {{"version", "1.18.3"}, {"build", "1"}, {"backend", "cuda"}}),
          i18n::tr("wizard-update-model", {{"id", "kata1-b18c384nbt-s10123456768-d4401234567"}})};
}

services::updates::Row update_strip_row(bool waved) {
  // An empty row has no labels, which is how updates_figure knows that there is nothing to draw.
  if (waved) return {};
  services::updates::EngineOfferView offer;
  // The same sample build and model are written out in update_items as well; change them in both
  // places, or the two will describe different offers.
  offer.build = services::updates::EngineBuildOffer{
      "katago-1.18.3-cuda-linux-x64", "1.18.3", 1, "cuda", "CUDA", i18n::units::size(182'000'000)};
  offer.model_id = "kata1-b18c384nbt-s10123456768-d4401234567";
  return services::updates::engine_row(offer, false);
}

void updates_figure(toolkit::Context& ui, FigureState& state) {
  const auto row = update_strip_row(state.offer_waved);
  // Returns before the id is pushed, so there is nothing to undo.
  if (row.labels.empty()) return;
  toolkit::push_id("figure_updates");
  const float left = toolkit::cursor_screen_pos().x;
  const float right = left + toolkit::content_region_avail().x;
  // Install… does nothing here; Ignore this build and Dismiss wave the offer away in the figure
  // alone.
  const auto pressed = status_draw::update_row(ui, row, left, right);
  // The flag is set after the row was drawn, so the strip goes away on the next frame. Nothing in
  // this function sets it back: the offer stays away for as long as this state is kept.
  if (pressed == services::updates::Button::IgnoreBuild ||
      pressed == services::updates::Button::Dismiss)
    state.offer_waved = true;
  toolkit::pop_id();
}

const app::engine_setup::LogLines& log_samples() {
  using tavro::engine::LogStream;
  // Built once, on the first call, and handed out by reference from then on. The filters only
  // decide which lines log_figure draws; the list itself stays as it is.
  static const app::engine_setup::LogLines LINES = {
      // The note the engine layer writes when it starts KataGo, by its own formatter.
      sample(9, 41, 6, LogStream::Note,
             "\tstarted: " +
                 tavro::engine::command_line_text(
                     {"katago",
                      {"analysis", "-config", "analysis.cfg", "-model",
                       std::string(tavro::help::examples::engine::SAMPLE_MODEL) + ".bin.gz"},
                      {}})),
      sample(9, 41, 6, LogStream::Stderr, "2026-09-25 09:41:06+0000: Analysis Engine starting..."),
      sample(9, 41, 6, LogStream::Stderr,
             "2026-09-25 09:41:06+0000: KataGo v" +
                 std::string(tavro::help::examples::engine::SAMPLE_KATAGO_VERSION)),
      sample(9, 41, 7, LogStream::Stderr,
             "Cuda backend thread 0: Found GPU " +
                 std::string(tavro::help::examples::engine::SAMPLE_DEVICE) +
                 " memory 12884377600 compute "
                 "capability major 8 minor 6"),
      sample(9, 41, 9, LogStream::Stderr,
             "2026-09-25 09:41:09+0000: Loaded model "
             "kata1-b18c384nbt-s9996604416-d4316597426.bin.gz"),
      sample(9, 41, 9, LogStream::Stderr,
             "2026-09-25 09:41:09+0000: Started, ready to begin handling requests"),
      sample(9, 41, 9, LogStream::Stdout,
             R"({"id":"version","version":")" +
                 std::string(tavro::help::examples::engine::SAMPLE_KATAGO_VERSION) +
                 R"(","git_hash":"4f2b5c9d3e8a1b7c6d0e9f8a7b6c5d4e3f2a1b0c"})"),
      sample(
          9, 41, 10, LogStream::Stdout,
          R"({"id":"q1","isDuringSearch":true,"moveInfos":[{"move":"Q16","order":0,"prior":0.21,"scoreLead":0.4,"visits":38,"winrate":0.52}],"turnNumber":0})"),
      sample(
          9,
          41, 10, LogStream::Stdout,
          R"({"id":"q1","isDuringSearch":true,"moveInfos":[{"move":"Q16","order":0,"prior":0.21,"scoreLead":0.5,"visits":121,"winrate":0.53}],"turnNumber":0})"),
  };
  return LINES;
}

void log_figure(toolkit::Context& ui, app::engine_setup::LogFilters& filters, float height) {
  const auto colours = toolkit::theme_colors(ui);
  toolkit::push_id("figure_logs");
  toolkit::push_style_var(toolkit::StyleVar::ChildRounding, BOX_ROUNDING);
  toolkit::push_style_var(toolkit::StyleVar::ChildBorderSize, 1.0F);
  toolkit::push_style_var(toolkit::StyleVar::WindowPadding, {BOX_MARGIN, BOX_MARGIN});
  toolkit::push_style_color(toolkit::StyleColor::ChildBg, toolkit::to_imgui(colours.panel_fill));
  // The outer box neither shows a scrollbar nor follows the wheel, so the controls stay in place
  // and only the inner "lines" area scrolls. A width of 0 fills the row.
  const bool open = toolkit::begin_child(
      "engine_log_figure", {0, height}, true,
      toolkit::WindowFlags::NoScrollbar | toolkit::WindowFlags::NoScrollWithMouse);
  // The colour and the three style values are popped as soon as the box has begun, open or not, so
  // they shape the box and do not carry over to the widgets inside it.
  toolkit::pop_style_color();
  toolkit::pop_style_var(3);
  if (open) {
    windows::engine_setup::engine_log_filters(ui, filters, LOG_SEARCH_WIDTH);
    // Copy all and Open log folder reach neither the clipboard nor the desktop in the figure;
    // on a narrow page they go under the filters.
    const float pad = 2 * toolkit::style().frame_padding().x;
    for (const char* id : {"wizard-copy-all", "wizard-open-log-folder"}) {
      const std::string text = i18n::tr(id);
      beside_if_room(text_width(text) + pad);
      (void)toolkit::button(ui, text);
    }
    toolkit::push_text_wrap_pos(0.0F);
    toolkit::weak_label(ui, i18n::tr("wizard-times-utc"));
    toolkit::pop_text_wrap_pos();
    toolkit::separator();
    // The lines as the tab shows them: never wrapped, in an area that scrolls sideways.
    toolkit::push_font(ui.font(toolkit::FontRole::Mono));
    // A size of 0 by 0 takes what is left of the box under the controls. The mono font is pushed
    // before this area begins and popped after it ends, so both happen at the same level.
    if (toolkit::begin_child("lines", {0, 0}, false, toolkit::WindowFlags::HorizontalScrollbar)) {
      for (const auto& line : log_samples())
        if (app::engine_setup::passes(filters, line.stream, line.text))
          windows::engine_setup::engine_log_line(ui, line);
    }
    // A child has to be ended even when its begin returned false, unlike a table; that is why this
    // call and the one for the outer box stand outside their ifs.
    toolkit::end_child();
    toolkit::pop_font();
  }
  toolkit::end_child();
  toolkit::pop_id();
}

void options_figure(toolkit::Context& ui, ::tavro::settings::StringMap& options) {
  toolkit::push_id("figure_options");
  if (toolkit::begin_table("katago_figure_rows", 3, toolkit::TableFlags::SizingFixedFit)) {
    // The tab's columns: its rows fit their texts to the width each column is given.
    toolkit::table_setup_column("name", toolkit::TableColumnFlags::WidthFixed, 320.0F);
    toolkit::table_setup_column("controls", toolkit::TableColumnFlags::WidthFixed, 220.0F);
    toolkit::table_setup_column("reset", toolkit::TableColumnFlags::WidthStretch);
    // A key that the option catalogue does not know is passed over without a row or a message, so
    // a misspelt key shows up only as a missing row.
    for (const auto key : tavro::help::examples::engine::OPTION_KEYS)
      if (const auto option = ko::find(key))
        windows::engine_setup::katago_option_row(ui, *option, options, true);
    toolkit::end_table();
  }
  toolkit::pop_id();
}

void scene(toolkit::Context& ui, std::string_view demo, FigureState& state) {
  // The ids are compared exactly, capitals included. Figures that share one state do not disturb
  // each other, since each changes only its own fields.
  if (demo == "models") {
    models_figure(ui, state);
  } else if (demo == "options") {
    options_figure(ui, state.options);
  } else if (demo == "logs") {
    log_figure(ui, state.log, 240.0F);
  } else if (demo == "updates") {
    updates_figure(ui, state);
  } else if (demo == "builds") {
    builds_figure(ui, state);
  }
}

}  // namespace tavro::ui::help_examples::engine
