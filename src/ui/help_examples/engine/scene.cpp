// The engine chapter's figures: the Engine & Model window's own rows, tables and tabs, the menu
// bar's status icon and popover and the update strip's rows, over samples and states of the
// figures' own. What a reader clicks is kept in the figure: the outcomes the real window would
// hand on (a download, a switch of engine, a settings write, a restart) are dropped here.
#include "ui/help_examples/engine/scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/updates/update_banner.h"
#include "i18n/localizer.h"
#include "provision/katago_options.h"
#include "services/update_flow.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/runner.h"
#include "ui/status_draw/status_draw.h"
#include "ui/status_draw/update_row.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"
#include "ui/windows/engine_setup/engine_setup_builds.h"
#include "ui/windows/engine_setup/engine_setup_tabs.h"

namespace tavro::ui::help_examples::engine {

namespace {

namespace ko = provision::katago_options;
namespace up = services::updates;
using app::engine_setup::RowPart;

// NoBackground matters beyond looks: the popover and strip figures paint their backing on the
// page's painter, beneath these child windows, and an opaque child would cover it.
constexpr toolkit::WindowFlags AREA_FLAGS = toolkit::WindowFlags::NoBackground |
                                            toolkit::WindowFlags::NoScrollbar |
                                            toolkit::WindowFlags::NoScrollWithMouse;

// The rectangles come from clamped arithmetic and can collapse to zero width or height when the
// panel is narrow. Inverted rectangles, with a negative size, fail here too, so a caller needs no
// check of its own for them.
bool drawable(const toolkit::Rect& r) { return r.width() >= 1 && r.height() >= 1; }

// The figure's widgets in a child window over `r` of the page; false when there is no room or
// the figure is off the page (nothing is begun then).
bool begin_area(Region& region, const toolkit::Rect& r, std::string_view salt) {
  // Both tests come before the cursor moves, so a refusal here leaves the page's layout as it was.
  if (!drawable(r) || !region.visible(r)) return false;
  toolkit::set_cursor_screen_pos(r.min);
  // Dear ImGui wants end_child after begin_child even when that returned false, so the closed case
  // is balanced here. The caller's side of the bargain: call end_child once after true, and not at
  // all after false.
  if (!toolkit::begin_child(toolkit::id(region.id, salt), {r.width(), r.height()}, false,
                            AREA_FLAGS)) {
    toolkit::end_child();
    return false;
  }
  return true;
}

// The style's border arrives as a packed colour; it is converted so that the painter and
// toolkit::scaled can take it.
toolkit::Color border_colour() {
  return toolkit::from_imgui(toolkit::color_u32(toolkit::StyleColor::Border));
}

// ---- the install story -----------------------------------------------------------------------

float row_height(const toolkit::Context& ui, const BoxRow& row, float inner, float z) {
  // A spinner's text starts 22 points in.
  const float wrap = row.kind == BoxRowKind::Spinner ? std::max(1.0F, inner - 22 * z) : inner;
  // Height depends on the wrapping width, so this must wrap exactly as paint_install draws. The
  // 22-point indent used here is the same one the spinner row's text is drawn with; change one and
  // the other must follow.
  const float text = ui.measure_text(toolkit::FontRole::Body, row.text, row.size, wrap).y;
  switch (row.kind) {
    case BoxRowKind::Spinner:
      return std::max(text, 14 * z);
    case BoxRowKind::Progress:
      // The bar's height is fixed and does not grow with its text, which is centred inside it.
      return 18 * z;
    case BoxRowKind::Button:
      // The extra 6 is the button face's margin, 3 above the label and 3 below.
      return text + 6 * z;
    case BoxRowKind::Text:
      break;
  }
  return text;
}

// Nothing is kept between frames: the picture follows from the step, its phase `f` and the zoom
// `z`. Painting goes from back to front, so the order of the calls decides what covers what:
// window, menu bar, icon and ring, box with its rows, and the label last.
void paint_install(toolkit::Painter& p, const toolkit::Context& ui, const toolkit::Rect& scene,
                   std::size_t step, float f, float z) {
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(ui);
  const toolkit::ThemeColors colours = toolkit::theme_colors(ui);
  // The window and its menu bar with six menu titles drawn as bars.
  p.rect_filled(scene, 4 * z, chrome.shade);
  const toolkit::Rect bar{scene.min, {scene.max.x, scene.min.y + 26 * z}};
  p.rect_filled(bar, 4 * z, chrome.fills[0]);
  // Widths at zoom 1. Titles start 38 apart, so an entry must stay below 38 to keep a gap: the
  // fifth starts at 10 + 38 × 4 = 162 and ends at 196, and the sixth starts at 200.
  constexpr std::array<float, 6> TITLES{22, 20, 26, 16, 34, 20};
  const toolkit::Color title = kit::at_strength(colours.weak_text, 60);
  for (std::size_t i = 0; i < TITLES.size(); ++i) {
    const float x = scene.min.x + (10 + 38 * static_cast<float>(i)) * z;
    // The bars are 4 high and centred in the 26-high menu bar, with 11 above and 11 below.
    p.rect_filled({{x, bar.min.y + 11 * z}, {x + TITLES[i] * z, bar.min.y + 15 * z}}, 2 * z, title);
  }
  // Two clocks run from here: the eased `e` drives what the job reports and the rows' contents,
  // while the raw `f` drives the spinner, the ring and the fade, which should move evenly.
  const float e = install_ease(f);
  // The status icon reads the install job alone, the engine counted as absent.
  status::EngineIndicator shown;
  // Steps 0 to 3 show the job's progress. In step 4, the last, install_step has nothing to report,
  // so the indicator keeps its default values.
  if (step + 1 < INSTALL_STEPS)
    shown = status::indicator_label(status::engine_state::Absent{}, install_step(step, e));
  const toolkit::Color tone = status_draw::tone_color(ui, shown.tone);
  // The centre sits 48 in from the right edge. The 20-wide square around it is for the ring, and
  // the glyph takes the middle 12, so the ring runs outside it.
  const toolkit::Vec2 c{scene.max.x - 48 * z, (bar.min.y + bar.max.y) / 2};
  const toolkit::Rect icon{{c.x - 10 * z, c.y - 10 * z}, {c.x + 10 * z, c.y + 10 * z}};
  widgets::icons::paint(p, {{c.x - 6 * z, c.y - 6 * z}, {c.x + 6 * z, c.y + 6 * z}},
                        widgets::Icon::EngineSetup, tone);
  // A spinning ring goes round twice a step.
  status_draw::paint_ring(p, icon, shown.ring, tone, 3.0 * f, z);
  // The indicator's label under the icon, over the box where a narrow figure makes them meet.
  const auto label = [&] {
    // A lambda because both ways out of paint_install need it: the early return once the box has
    // faded out, and the normal end after the box. Called any sooner, the box would paint over the
    // label.
    if (!shown.text) return;
    const toolkit::Vec2 t = ui.measure_text(toolkit::FontRole::Small, *shown.text, 12);
    // The label's box is tied to the icon's right edge and grows leftwards, which keeps long text
    // inside the window. At zoom 1 a text 60 wide gives a box 72 wide, 6 of margin at each side.
    const toolkit::Rect box{{icon.max.x - t.x - 12 * z, icon.max.y + 8 * z},
                            {icon.max.x, icon.max.y + 8 * z + t.y + 8 * z}};
    p.rect_filled(box, 4 * z, colours.window_fill);
    p.rect_stroke(box, 4 * z, 1, border_colour());
    p.text({box.min.x + 6 * z, box.min.y + 4 * z}, toolkit::FontRole::Small, 12, *shown.text, tone);
  };

  // The install box in the window's top left corner.
  const float fade = install_fade(step, f);
  // Written as a negation so that a fade that is not a number also counts as gone.
  if (!(fade > 0)) {
    label();
    return;
  }
  const std::vector<BoxRow> rows = install_box_rows(step, e);
  // The box takes its full width only where 10 remains on both sides. At zoom 1 a scene 300 wide
  // gives a box of 280 and an inner width of 260. The floors at 0 and 1 keep a very narrow scene
  // from producing negative sizes or a wrap width of zero.
  const float width = std::max(0.0F, std::min(INSTALL_BOX_WIDTH * z, scene.width() - 20 * z));
  const float inner = std::max(1.0F, width - 20 * z);
  // Starts with the padding, 10 above and 10 below; the rows and the 6-point gaps between them
  // follow. Three rows of 18 at zoom 1 come to 20 + 54 + 12 = 86.
  float height = 20 * z;
  for (const BoxRow& r : rows) height += row_height(ui, r, inner, z);
  // The empty case is tested because size() is unsigned, and 0 - 1 would wrap to a huge gap count.
  height += 6 * z * static_cast<float>(rows.empty() ? 0 : rows.size() - 1);
  const toolkit::Rect box{{scene.min.x + 10 * z, bar.max.y + 10 * z},
                          {scene.min.x + 10 * z + width, bar.max.y + 10 * z + height}};
  // A shadow, shifted 2 right and 3 down and painted before the box so that only its edge shows.
  // Alpha is clamped before the cast because converting an out-of-range float to an 8-bit integer
  // is undefined.
  p.rect_filled({{box.min.x + 2 * z, box.min.y + 3 * z}, {box.max.x + 2 * z, box.max.y + 3 * z}},
                6 * z,
                {0, 0, 0, static_cast<std::uint8_t>(std::clamp(50.0F * fade, 0.0F, 255.0F))});
  p.rect_filled(box, 6 * z, toolkit::scaled(colours.window_fill, fade));
  p.rect_stroke(box, 6 * z, 1, toolkit::scaled(border_colour(), fade));
  // Strong and Normal come out in the same colour; Weak alone differs.
  const auto colour = [&](BoxTone t) {
    return t == BoxTone::Weak ? colours.weak_text : colours.text;
  };
  toolkit::TextLayout wrap;
  wrap.width = inner;
  wrap.wrap = true;
  float y = box.min.y + 10 * z;
  const float x = box.min.x + 10 * z;
  for (const BoxRow& r : rows) {
    // The same function that sized the box now advances `y`, which is what makes the rows end
    // exactly at the bottom padding.
    const float h = row_height(ui, r, inner, z);
    switch (r.kind) {
      case BoxRowKind::Spinner: {
        // The arc makes three turns per step and finishes at 6π, the angle it began with, so the
        // next step picks it up without a jump. Index 16 lies 16 × 0.0625 × 1.5π = 1.5π past index
        // 0, three quarters of a circle; the polyline is left open to keep the gap.
        const auto points =
            spinner_points(f * 2 * std::numbers::pi_v<float> * 3, {x + 7 * z, y + h / 2}, 0, 16);
        p.polyline(points, false, 2 * z, colours.text);
        toolkit::TextLayout rest = wrap;
        // Matches the wrap width row_height used for this kind of row; a wider value here would
        // break lines differently from the measured height.
        rest.width = std::max(1.0F, inner - 22 * z);
        p.text({x + 22 * z, y}, toolkit::FontRole::Body, r.size, r.text, colour(r.tone), rest);
        break;
      }
      case BoxRowKind::Progress: {
        p.rect_filled({{x, y}, {x + inner, y + 18 * z}}, 9 * z,
                      toolkit::from_imgui(toolkit::color_u32(toolkit::StyleColor::FrameBg)));
        // Clamped so that the fill cannot leave its track. At full width and zoom 1 the inner
        // width is 316, so a fraction of 0.5 fills 158. An empty fill is not painted at all.
        const float done = std::clamp(r.fraction, 0.0F, 1.0F) * inner;
        if (done > 0) p.rect_filled({{x, y}, {x + done, y + 18 * z}}, 9 * z, chrome.accent);
        const toolkit::Vec2 t = ui.measure_text(toolkit::FontRole::Body, r.text, r.size);
        p.text({x + 8 * z, y + (18 * z - t.y) / 2}, toolkit::FontRole::Body, r.size, r.text,
               colour(r.tone));
        break;
      }
      case BoxRowKind::Button: {
        const toolkit::Vec2 t = ui.measure_text(toolkit::FontRole::Body, r.text, r.size);
        // The face hugs its label, with 8 at each side, and does not stretch across the box.
        const toolkit::Rect face{{x, y}, {x + t.x + 16 * z, y + t.y + 6 * z}};
        p.rect_filled(face, 4 * z,
                      toolkit::from_imgui(toolkit::color_u32(toolkit::StyleColor::Button)));
        p.rect_stroke(face, 4 * z, 1, border_colour());
        p.text({x + 8 * z, y + 3 * z}, toolkit::FontRole::Body, r.size, r.text, colour(r.tone));
        break;
      }
      case BoxRowKind::Text:
        p.text({x, y}, toolkit::FontRole::Body, r.size, r.text, colour(r.tone), wrap);
        break;
    }
    y += h + 6 * z;
  }
  label();
}

// ---- the update strip ------------------------------------------------------------------------

up::Row app_row(const BannerState& state, std::string_view offered, double now) {
  // The offer and the phase are made afresh on each call, so the row's wording and buttons come
  // from the real release_row and only the state behind them is the figure's. Hidden has no phase
  // of its own here and would come out as Idle, which is why the caller tests for it first.
  up::AppUpdateOffer offer;
  offer.version = std::string(offered);
  offer.install = up::AppUpdateOffer::Install{};
  offer.download_url = std::string();
  up::SelfUpdateState shown = up::self_update_phase::Idle{};
  if (state.app == AppRow::Downloading)
    shown = up::self_update_phase::Downloading{100, download_percent(now, state.started)};
  else if (state.app == AppRow::Staged)
    shown = up::self_update_phase::Staged{};
  return up::release_row(shown, offer, app::updates::running_version());
}

}  // namespace

// ---- the builds -------------------------------------------------------------------------------

void builds_figure(Region& region, BuildsState& state,
                   std::span<const tavro::help::examples::engine::SampleBuildRow> rows,
                   toolkit::Color badge, float height) {
  const kit::FigurePanel panel(region, height * region.zoom);
  // Cleared before the early return, so a figure that is off the page holds no badges from an
  // older frame.
  state.badges.clear();
  if (!begin_area(region, panel.inner(), "builds")) return;
  toolkit::Context& ui = region.ui;
  // Built once for the whole frame. A click in the loop below changes `state` but not this copy,
  // so the rows stay consistent with each other and the new choice shows on the next frame.
  const std::vector<app::engine_setup::OptionRow> shown = build_option_rows(rows, state);
  // Lowers the heading's text to line up with the framed combo box that shares its line.
  toolkit::align_text_to_frame_padding();
  toolkit::label(ui, i18n::tr("wizard-heading-which-engine"));
  toolkit::same_line();
  windows::engine_setup::to_right_edge(windows::engine_setup::channel_combo_width());
  // Any stored value but 1 is shown as Stable.
  const auto channel =
      state.channel == 1 ? ::tavro::settings::Channel::Beta : ::tavro::settings::Channel::Stable;
  if (const auto picked = windows::engine_setup::channel_combo(ui, "##figure_channel", channel))
    state.channel = *picked == ::tavro::settings::Channel::Beta ? 1 : 0;
  toolkit::dummy({0, 4 * region.zoom});
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The rows hold the same widgets, and the index keeps their ids apart; without it a click on
    // one row could be taken for another's.
    toolkit::push_id(static_cast<int>(i));
    windows::engine_setup::BuildRowMarks marks;
    marks.carries = [&shown, i](RowPart part) { return badge_carries(shown, i, part); };
    // The row calls this where a badge belongs. It reserves a square one text line high, so the
    // layout makes room, and notes the centre: a cursor at (100, 40) with a line height of 16
    // gives (108, 48). The number is the RowPart's own value, so renumbering that enum renumbers
    // the badges.
    marks.draw = [&state](RowPart part) {
      const toolkit::Vec2 at = toolkit::cursor_screen_pos();
      const float h = toolkit::text_line_height();
      toolkit::dummy({h, h});
      state.badges.push_back({static_cast<std::uint64_t>(part), {at.x + h / 2, at.y + h / 2}});
    };
    // Download and Remove do nothing here; a name chooses its row in the figure only.
    const auto clicks = windows::engine_setup::build_row(ui, shown[i], false, {}, marks);
    if (clicks.choose) choose_build(state, i, rows);
    toolkit::pop_id();
  }
  // Badges are painted after all the rows so that they lie on top, and before end_child because
  // window_draw_list belongs to the window currently open.
  toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
  const kit::Measure measure = kit::measure_of(ui);
  for (const PartBadge& b : state.badges)
    kit::number_badge(painter, measure, b.number, badge, b.at);
  toolkit::end_child();
}

// ---- the install story ------------------------------------------------------------------------

void install_figure(Region& region) {
  const std::vector<std::string> captions = tavro::help::examples::engine::install_captions();
  const toolkit::Context& ui = region.ui;
  const float z = region.zoom;
  (void)animated_figure(
      region, region.key("install"), INSTALL_HEIGHT, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        // The callback captures the locals by reference, so it is valid only while install_figure
        // is running.
        paint_install(p, ui, scene, step, f, z);
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

// ---- the Model tab ----------------------------------------------------------------------------

void models_panel(Region& region, FigureState& state, float height) {
  const kit::FigurePanel panel(region, height * region.zoom);
  if (!begin_area(region, panel.inner(), "models")) return;
  toolkit::Context& ui = region.ui;
  const float z = region.zoom;
  // Popped before the child is closed; the id stack must be level again at end_child.
  toolkit::push_id("figure_models");
  const std::string hint = i18n::tr("wizard-search");
  // The floor of 1 is needed because Dear ImGui reads a zero or negative item width as a special
  // request and not as a size.
  toolkit::set_next_item_width(
      std::min(200 * z, std::max(1.0F, toolkit::content_region_avail().x)));
  toolkit::input_text_with_hint("##search", hint.c_str(), &state.search);
  // Describes whichever item came last, so nothing may be placed between the input and this call.
  toolkit::record_last_item(ui, toolkit::Role::TextField, hint, true, true, state.search);
  // The funnel beside the search box, or under it on a narrow page.
  beside_if_room(filter_toggle_width());
  filter_toggle(ui, state.funnel_off);
  toolkit::dummy({0, 4 * z});
  // Add… and Use selected model on one line, or one under the other on a narrow page.
  const std::string add = i18n::tr("wizard-add-model");
  const std::string use = i18n::tr("wizard-use-selected-model");
  // The button widths are worked out from text and frame padding before the buttons exist, since
  // the table above them needs to know how much height they will take.
  const float pad = 2 * toolkit::style().frame_padding().x;
  const float add_w = toolkit::calc_text_size(add.c_str()).x + pad;
  const float use_w = toolkit::calc_text_size(use.c_str()).x + pad;
  const float line = toolkit::frame_height() + toolkit::style().item_spacing().y;
  // With widths of 60 and 140 and a spacing of 8, the two buttons share a line from 208 of room
  // upwards.
  const bool one_line =
      add_w + toolkit::style().item_spacing().x + use_w <= toolkit::content_region_avail().x;
  const float foot = (one_line ? line : 2 * line) + 4 * z;
  // The table gets what the foot leaves. With 300 available, a line of 28 and zoom 1, the foot is
  // 32 and the table 268; with stacked buttons they are 60 and 240. The floor keeps the height
  // positive, because Dear ImGui takes zero or less to mean the remaining room.
  const float table = std::max(toolkit::content_region_avail().y - foot, 4 * z);
  if (toolkit::begin_child("models_table", {0, table}, false)) model_table(ui, state);
  toolkit::end_child();
  // Add… does nothing here; Use selected model sits at the row's right end.
  (void)toolkit::button(ui, add);
  // Uses the width predicted above, so the button ends at the edge. On a narrow page this is
  // skipped and the button simply falls to the next line.
  if (one_line) windows::engine_setup::to_right_edge(use_w);
  (void)use_selected_button(ui, state.pick);
  toolkit::pop_id();
  toolkit::end_child();
}

// ---- the Advanced tab's rows ------------------------------------------------------------------

void options_panel(Region& region, OptionsState& state, float height) {
  const kit::FigurePanel panel(region, height * region.zoom);
  if (!begin_area(region, panel.inner(), "options")) return;
  toolkit::Context& ui = region.ui;
  // The area around it cannot scroll, so the list gets a child of its own that can; a size of zero
  // fills the area.
  if (toolkit::begin_child("options_scroll", {0, 0}, false)) {
    const float room = std::max(1.0F, toolkit::content_region_avail().x);
    // Name and controls take at most 45 % and 35 % of the room, which leaves at least a fifth for
    // the reset column. With 500 of room at zoom 1 they are 225 and 175, leaving 100. Worked out
    // once outside the loop, so the separate tables line up.
    const float name = std::min(320 * region.zoom, room * 0.45F);
    const float controls = std::min(220 * region.zoom, room * 0.35F);
    bool first = true;
    for (const std::string_view key : tavro::help::examples::engine::OPTION_KEYS) {
      const auto option = ko::find(key);
      // A key the option list does not know is passed over before the separator is drawn, so it
      // leaves no stray line.
      if (!option) continue;
      if (!first) toolkit::separator();
      first = false;
      ::tavro::settings::StringMap& values =
          option->route == ko::OptionRoute::Query ? state.query : state.launch;
      // Both ends are given because a string_view need not end in a null character.
      toolkit::push_id(key.data(), key.data() + key.size());
      if (toolkit::begin_table("option_row", 3, toolkit::TableFlags::SizingFixedFit)) {
        // The tab's column widths, narrowed to the figure; every row's table has the same.
        toolkit::table_setup_column("name", toolkit::TableColumnFlags::WidthFixed, name);
        toolkit::table_setup_column("controls", toolkit::TableColumnFlags::WidthFixed, controls);
        toolkit::table_setup_column("reset", toolkit::TableColumnFlags::WidthStretch);
        // Edits land in the figure's own map for the option's route, query or launch, and so last
        // from frame to frame without touching real settings.
        windows::engine_setup::katago_option_row(ui, *option, values, true);
        toolkit::end_table();
      }
      toolkit::pop_id();
    }
  }
  toolkit::end_child();
  toolkit::end_child();
}

// ---- the failed start -------------------------------------------------------------------------

status::EngineBanner failed_popover_sample() {
  return {tavro::help::examples::engine::failed_message(),
          tavro::help::examples::engine::failed_output(),
          {app::engine_room::StatusAction::Retry, app::engine_room::StatusAction::UseCpu}};
}

// `height` and `measured` are in points at zoom 1. The caller feeds this frame's measurement into
// the next frame's height. When there is no room for the body, or it is off the page, `measured`
// is left as it was passed.
void failed_popover_figure(Region& region, const status::EngineIndicator& indicator,
                           const status::EngineBanner& detail, std::optional<float>& measured,
                           float height) {
  const float z = region.zoom;
  const kit::FigurePanel panel(region, height * z);
  const toolkit::Rect in = panel.inner();
  const toolkit::Rect bar{in.min, {in.max.x, std::min(in.max.y, in.min.y + 28 * z)}};
  region.painter.rect_filled(bar, 4 * z, toolkit::theme_chrome(region.ui).fills[0]);
  // The icon's square is 22 in a bar of 28, so 3 remains above and below.
  const toolkit::Vec2 icon{bar.max.x - 30 * z, bar.min.y + 3 * z};
  if (begin_area(region, {icon, {icon.x + 22 * z, icon.y + 22 * z}}, "icon")) {
    (void)status_draw::status_indicator(region.ui, indicator);  // its click opens nothing here
    toolkit::end_child();
  }
  // At zoom 1 a bar ending at 600 puts the popover between 260 and 596. In a narrower panel the
  // left side stops at the panel's edge, and the right side is kept from passing it.
  const float left = std::max(in.min.x, bar.max.x - 340 * z);
  const float right = std::max(left, bar.max.x - 4 * z);
  const float top = bar.max.y + 6 * z;
  const toolkit::Rect body{{left, top}, {right, std::max(top, in.max.y)}};
  if (!drawable(body) || !region.visible(body)) return;
  const float pad = 8 * z;
  toolkit::set_cursor_screen_pos(body.min);
  // Pushed before begin_child, which is when a window reads its padding, and popped straight after
  // so that windows opened inside do not inherit it. A borderless child ignores the padding unless
  // AlwaysUseWindowPadding is set.
  toolkit::push_style_var(toolkit::StyleVar::WindowPadding, {pad, pad});
  const bool open =
      toolkit::begin_child(toolkit::id(region.id, "body"), {body.width(), body.height()}, false,
                           AREA_FLAGS | toolkit::WindowFlags::AlwaysUseWindowPadding);
  toolkit::pop_style_var();
  float start = body.min.y;
  float end = body.min.y;
  if (open) {
    // The cursor starts inside the padding, so stepping back by `pad` gives the popover's outer
    // top.
    start = toolkit::cursor_screen_pos().y - pad;
    // Try again, Use the CPU backend and Configure Engine & Model… are answered by nothing.
    (void)status_draw::popover_body(region.ui, indicator, detail, nullptr, std::nullopt);
    // The layout has already added one item spacing after the last row; that is taken off and the
    // bottom padding put on. If the cursor goes from 108 to 258 with padding and spacing both 8,
    // the popover runs from 100 to 258, a height of 158.
    end = toolkit::cursor_screen_pos().y - toolkit::style().item_spacing().y + pad;
  }
  toolkit::end_child();
  const float h = std::max(0.0F, end - start);
  // Divided by the zoom so that the kept height stays right when the zoom changes.
  measured = h / z;
  // The popup's frame, under the body (the body's child window is drawn over the page).
  const toolkit::Rect frame{{left, top}, {right, top + h}};
  region.painter.rect_filled(frame, 4 * z, toolkit::theme_colors(region.ui).window_fill);
  region.painter.rect_stroke(frame, 4 * z, 1, border_colour());
}

// ---- the update strip -------------------------------------------------------------------------

void update_strip_figure(Region& region, BannerState& state, std::optional<float>& measured,
                         std::string_view offered, double now, float height) {
  const float z = region.zoom;
  const kit::FigurePanel panel(region, height * z);
  const toolkit::Rect in = panel.inner();
  region.painter.rect_filled({in.min, {in.max.x, std::min(in.max.y, in.min.y + 22 * z)}}, 4 * z,
                             toolkit::theme_chrome(region.ui).fills[0]);
  // Runs before the repaint request, so a download that has just finished is shown as staged in
  // this frame and asks for no further animation frames.
  settle_download(state, now);
  // The percentage depends on time alone, so without this the bar would stand still until some
  // input caused a redraw.
  if (state.app == AppRow::Downloading) region.ui.request_repaint_after(FRAME_INTERVAL);
  // The content may outgrow the panel until the next frame sizes it: it is clipped, and measured
  // whole.
  const toolkit::Rect area = in;
  if (!drawable(in)) return;
  toolkit::Context& ui = region.ui;
  toolkit::set_cursor_screen_pos(area.min);
  if (toolkit::begin_child(toolkit::id(region.id, "strip"), {area.width(), area.height()}, false,
                           AREA_FLAGS)) {
    // Skips the 22-high bar and a gap of 28. The layout adds an item spacing after the dummy, so
    // it is subtracted first: with a spacing of 8 at zoom 1 the dummy is 42 high and the next item
    // starts at 50.
    toolkit::dummy({0, 22 * z + 28 * z - toolkit::style().item_spacing().y});
    // The button that brings the rows back appears once both are hidden, and restores both
    // together.
    if (state.engine_hidden && state.app == AppRow::Hidden) {
      if (toolkit::button(ui, i18n::tr("help-engine-fig-updates-again"))) {
        state.engine_hidden = false;
        state.app = AppRow::Available;
      }
    } else {
      const float left = in.min.x + 8 * z;
      const float right = std::max(left, in.max.x - 8 * z);
      // Taken before the gap above the first row, so that the gap belongs to the painted backing.
      const float top = toolkit::cursor_screen_pos().y;
      toolkit::dummy({0, 6 * z - toolkit::style().item_spacing().y});
      if (!state.engine_hidden) {
        // Install… does nothing; Ignore this build and Dismiss hide the row in the figure.
        const auto pressed = status_draw::update_row(ui, update_strip_row(false), left, right);
        if (pressed == up::Button::IgnoreBuild || pressed == up::Button::Dismiss)
          state.engine_hidden = true;
      }
      if (state.app != AppRow::Hidden) {
        // Both rows are drawn by the same function; the extra id keeps this one's buttons distinct
        // from those of the engine row.
        toolkit::push_id("app_row");
        const auto pressed = status_draw::update_row(ui, app_row(state, offered, now), left, right);
        toolkit::pop_id();
        if (pressed == up::Button::UpdateAndRestart) {
          state.app = AppRow::Downloading;
          // Must come from the same clock as the `now` given to settle_download and
          // download_percent, or the elapsed time would mean nothing.
          state.started = now;
        } else if (pressed == up::Button::IgnoreVersion || pressed == up::Button::Dismiss) {
          state.app = AppRow::Hidden;
        } else if (pressed == up::Button::RestartNow) {
          // Closes the circle: available, downloading, staged through settle_download, then
          // available again, so a reader can run it repeatedly.
          state.app = AppRow::Available;
        }
      }
      const float bottom =
          toolkit::cursor_screen_pos().y - toolkit::style().item_spacing().y + 6 * z;
      toolkit::dummy({0, 0});
      // The backing's height is known only after the rows are laid out. Painting it this late
      // still puts it behind them, because it goes to the page's painter and not to the child
      // window.
      region.painter.rect_filled({{in.min.x, top}, {in.max.x, bottom}}, 4 * z,
                                 toolkit::theme_colors(ui).window_fill);
    }
    const float end = toolkit::cursor_screen_pos().y - toolkit::style().item_spacing().y;
    // Converted to points at zoom 1, with 16 added: a content end 120 below the panel's inner top
    // at zoom 1.5 gives 80 + 16 = 96.
    measured = (end - in.min.y) / z + 16;
  }
  toolkit::end_child();
}

// ---- the chapter ------------------------------------------------------------------------------

void scene(std::uint8_t number, Region& region, const FigureContext& /*context*/,
           ExampleStates& states) {
  // Zero and numbers above 6 land in the default case, the builds figure. Each figure's state is
  // looked up under its own region key, so two figures do not share one.
  switch (number) {
    case 1:
      install_figure(region);
      return;
    case 2: {
      auto [demo, state] = state_for<FigureState>(states, region.key("models"));
      (void)demo;
      models_panel(region, state, MODELS_HEIGHT);
      kit::caption_label(region, i18n::tr("help-engine-fig-models"));
      return;
    }
    case 3: {
      auto [demo, state] = state_for<OptionsState>(states, region.key("options"));
      (void)demo;
      options_panel(region, state, OPTIONS_HEIGHT);
      return;
    }
    case 4: {
      auto [demo, state] = state_for<LogState>(states, region.key("log"));
      (void)demo;
      // This figure has no panel around it: it takes its space from the page directly and hands
      // the same height on to the log.
      const toolkit::Rect r = region.allocate(LOGS_HEIGHT * region.zoom);
      if (begin_area(region, r, "log")) {
        log_figure(region.ui, state.filters, r.height());
        toolkit::end_child();
      }
      kit::caption_label(region, i18n::tr("help-engine-fig-logs"));
      return;
    }
    case 5: {
      auto [demo, state] = state_for<PopoverState>(states, region.key("popover"));
      (void)demo;
      status::EngineIndicator failed;
      failed.text = i18n::tr("wizard-indicator-failed");
      failed.tone = status::IndicatorTone::Trouble;
      std::optional<float> measured;
      failed_popover_figure(region, failed, failed_popover_sample(), measured,
                            popover_panel_height(state));
      // The first frame uses the fallback height of 240. If the body then measures 180, the next
      // one uses 230, and the extra repaint makes that happen without waiting for input. It stops
      // once the measurement no longer changes.
      if (settle_height(state.height, measured)) region.ui.request_repaint();
      kit::caption_label(region, i18n::tr("help-engine-fig-failed"));
      return;
    }
    case 6: {
      auto [demo, state] = state_for<BannerState>(states, region.key("banner"));
      (void)demo;
      std::optional<float> measured;
      update_strip_figure(
          region, state, measured,
          tavro::help::examples::engine::offered_version(app::updates::running_version()),
          region.now, state.height.value_or(BANNER_FIRST_HEIGHT));
      // When the strip was not drawn there is no measurement; the test then keeps the last height
      // and asks for no repaint.
      if (measured && settle_height(state.height, measured)) region.ui.request_repaint();
      kit::caption_label(region, i18n::tr("help-engine-fig-updates"));
      return;
    }
    default: {
      auto [demo, state] = state_for<BuildsState>(states, region.key("builds"));
      (void)demo;
      builds_figure(region, state, tavro::help::examples::engine::backend_card_mock(),
                    toolkit::theme_chrome(region.ui).accent, BUILDS_HEIGHT);
      return;
    }
  }
}

}  // namespace tavro::ui::help_examples::engine
