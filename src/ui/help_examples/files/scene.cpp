/*
 * Draws the Files chapter's figures, with `scene` choosing one by number. Two of them are animated
 * stories, draw_open and draw_servers, which paint a picture from a step and a phase within it and
 * return a report of what they showed. Their timing is written as phase thresholds, and several
 * must agree with each other, such as a press falling inside the span in which its button is
 * visible. The save and copy figures instead keep state between frames, and update_save and
 * update_clip rebuild the costly text runs only when what they depend on has changed. The colours,
 * the text measuring and the smaller mocks come from the shared helpers.
 */
#include "ui/help_examples/files/scene.h"

#include <algorithm>
#include <cmath>

#include "app/files/document.h"
#include "app/go_servers/add_player_form.h"
#include "base/utf8.h"
#include "help/figures_files.h"
#include "i18n/localizer.h"
#include "i18n/units.h"
#include "keymap/menu.h"
#include "review/sgf/tavro.h"
#include "sgf/writer.h"
#include "ui/activity/activity.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/runner.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/widgets/icons.h"
#include "ui/windows/server_form/server_form.h"

namespace tavro::ui::help_examples::files_figures {

namespace icons = ::tavro::ui::widgets::icons;
namespace server_form = ::tavro::ui::windows::server_form;

namespace {

using keymap::Action;

// `s` is not limited here, so a value outside 0 to 1 gives a point beyond the ends.
toolkit::Vec2 lerp(toolkit::Vec2 a, toolkit::Vec2 b, float s) {
  return {a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s};
}
toolkit::Vec2 centre(const toolkit::Rect& r) {
  return {(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
}
toolkit::Vec2 add(toolkit::Vec2 a, float dx, float dy) { return {a.x + dx, a.y + dy}; }
// The end is excluded so that neighbouring spans do not overlap: a phase of 0.45 belongs to the
// list dialog and no longer to the menu before it.
bool within(float p, float a, float b) { return p >= a && p < b; }

// Takes the middle of the line's left edge, while the painter wants the top. The 0.65 is half of a
// line height of 1.3 times the size, so text of size 11 starts 7.15 above the point.
void text_at(toolkit::Painter& p, toolkit::Vec2 left_centre, float size, std::string_view text,
             toolkit::Color colour, toolkit::FontRole role = toolkit::FontRole::Body) {
  p.text({left_centre.x, left_centre.y - size * 0.65F}, role, size, text, colour);
}
// `width` must measure the body font, because text_at is called here without a role and draws in
// that font.
void text_right(toolkit::Painter& p, const kit::TextWidth& width, toolkit::Vec2 right_centre,
                float size, std::string_view text, toolkit::Color colour) {
  text_at(p, {right_centre.x - width(text, size), right_centre.y}, size, text, colour);
}
void text_centred(toolkit::Painter& p, const kit::TextWidth& width, toolkit::Vec2 c, float size,
                  std::string_view text, toolkit::Color colour) {
  text_at(p, {c.x - width(text, size) / 2, c.y}, size, text, colour);
}

std::string key_or_label(const FigureContext& ctx, Action a) {
  return kit::key_text(ctx.keymap, a, ctx.mac);
}

// ---- the opening story ----------------------------------------------------------------------

constexpr std::array<float, 6> LANDS{0.62F, 0.82F, 0.56F, 0.82F, 0.72F, 0.0F};

// The geometry of one frame of the opening story, worked out once so that the pointer's targets
// and the painted parts use the same rectangles.
struct OpenFrame {
  toolkit::Rect window, bar, content, board, strip;
  float d = 0;  // the desktop strip's centre
  toolkit::Vec2 start, board_centre;
  std::vector<std::pair<std::string, toolkit::Rect>> titles;
};

// The mock window takes 72% of the scene and the desktop strip the rest, less a gap of 10. A scene
// 500 wide starting at 0 gives a window 360 wide, a strip from 370 to 500 and a strip centre of
// 435.
OpenFrame open_frame(const OpenScene& s) {
  OpenFrame f;
  const toolkit::Rect& R = s.scene;
  f.window = {R.min, {R.min.x + R.width() * 0.72F, R.max.y}};
  f.bar = {f.window.min, {f.window.max.x, f.window.min.y + 20}};
  f.content = {{f.window.min.x + 6, f.bar.max.y + 6}, {f.window.max.x - 6, f.window.max.y - 6}};
  // The board is a square on the shorter side of the content, which leaves room at its right for
  // the panels when the content is wide.
  const float side = kit::size_or_zero(std::min(f.content.height(), f.content.width()));
  f.board = {f.content.min, {f.content.min.x + side, f.content.min.y + side}};
  // In a very narrow scene the strip's left edge would pass the scene's right edge, so the right
  // edge is pushed out to keep the width from going negative.
  f.strip = {{f.window.max.x + 10, R.min.y}, {std::max(f.window.max.x + 10, R.max.x), R.max.y}};
  f.d = (f.strip.min.x + f.strip.max.x) / 2;
  f.start = {f.d, (R.min.y + R.max.y) / 2 - 30};
  f.board_centre = centre(f.board);
  float x = f.window.min.x + 10;
  for (std::string& t : menu_bar_titles(5)) {
    // Measured before the title is moved into the list, since the moved-from string can no longer
    // be relied on.
    const float w = s.width(t, 11);
    f.titles.emplace_back(std::move(t),
                          toolkit::Rect{{x, f.bar.min.y + 3}, {x + w, f.bar.max.y - 3}});
    x += w + 14;
  }
  return f;
}

// The File menu under its title; the lit row's rectangle.
std::optional<toolkit::Rect> file_menu(const OpenScene& s, const OpenFrame& f, Action lit,
                                       StoryReport& report) {
  // Without titles there is nothing to hang the menu on, and the caller leaves the pointer where
  // it was.
  if (f.titles.empty()) return std::nullopt;
  const toolkit::Rect& title = f.titles.front().second;
  const auto rows =
      menu_rows(keymap::menu(keymap::MenuId::File).rows, s.context.keymap, s.context.mac);
  // The height comes from the same rows that are drawn below, so the frame follows the menu's real
  // contents.
  const toolkit::Rect m{{title.min.x - 5, title.max.y + 5},
                        {title.min.x + 205, title.max.y + 5 + menu_height(rows)}};
  toolkit::Painter& p = s.painter;
  const FilesColours& c = s.colours;
  p.rect_filled(m, 4, c.window);
  p.rect_stroke(m, 4, 1, c.border);
  float y = m.min.y + 4;
  std::optional<toolkit::Rect> lit_rect;
  for (const FilesMenuRow& row : rows) {
    if (row.separator) {
      p.line({m.min.x + 6, y + 3.5F}, {m.max.x - 6, y + 3.5F}, 1, c.border);
      y += 7;
      continue;
    }
    // If no row carries the wanted action, nothing is lit and the result stays empty, so callers
    // must not assume a rectangle.
    const bool on = row.action == lit;
    if (on) {
      lit_rect = toolkit::Rect{{m.min.x + 3, y}, {m.max.x - 3, y + 17}};
      p.rect_filled(*lit_rect, 3, toolkit::scaled(c.accent, 0.8F));
      report.lit_row = row.label;
    }
    text_at(p, {m.min.x + 11, y + 8.5F}, 11, row.label, on ? toolkit::WHITE : c.text);
    // The chord ends 11 inside the right edge whatever its length, while the labels all start 11
    // inside the left.
    if (!row.chord.empty())
      text_right(p, s.width, {m.max.x - 11, y + 8.5F}, 10, row.chord, on ? toolkit::WHITE : c.weak);
    y += 17;
  }
  return lit_rect;
}

// The browser's or the server's list in a dialog; the second row's rectangle.
toolkit::Rect list_dialog(const OpenScene& s, const OpenFrame& f, bool server,
                          StoryReport& report) {
  const toolkit::Rect& ct = f.content;
  // The dialog covers 80% of the content in both directions and shares its centre.
  const float w = ct.width() * 0.8F, h = ct.height() * 0.8F;
  const toolkit::Vec2 cc = centre(ct);
  const toolkit::Rect win{{cc.x - w / 2, cc.y - h / 2}, {cc.x + w / 2, cc.y + h / 2}};
  const std::string title = i18n::tr(server ? "servers-title" : "files-browser-title-record");
  report.dialog = title;
  toolkit::Painter& p = s.painter;
  const FilesColours& c = s.colours;
  const toolkit::Rect in = paint_dialog(p, win, title, c);
  struct Row {
    std::string name, note;
    std::optional<Icon> icon;
  };
  std::vector<Row> rows;
  const auto& g = SAMPLE_GAMES;
  const std::string dot = " \u00b7 ";
  // In both lists the game to be opened is row 1, the one lit and returned below. The server list
  // gets there by starting with entry 3, and the file list by starting with a folder. A change of
  // order must keep that row in place, or the pointer will open another game than the one the
  // board then shows.
  if (server) {
    rows = {
        {std::string(g[3].black) + dot + std::string(g[3].white), std::string(g[3].result), {}},
        {std::string(g[0].black) + dot + std::string(g[0].white), std::string(g[0].result), {}},
        {std::string(g[1].black) + dot + std::string(g[1].white), std::string(g[1].result), {}},
        {std::string(g[2].black) + dot + std::string(g[2].white), std::string(g[2].result), {}}};
  } else {
    const auto players = [&](const SampleGame& x) {
      return std::string(x.black) + dot + std::string(x.white);
    };
    rows = {{"2025", "", Icon::Folder},
            {s.file, players(g[0]), Icon::RecordFile},
            {std::string(g[1].file), players(g[1]), Icon::RecordFile},
            {std::string(g[2].file), players(g[2]), Icon::RecordFile}};
  }
  // Rows step down by a fixed 20 whatever the dialog's height, so in a small figure the clip cuts
  // off those that do not fit. It must be popped before returning, or it would also cut what is
  // drawn next.
  p.push_clip(in);
  toolkit::Rect second = in;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const float top = in.min.y + 4 + 20.0F * static_cast<float>(k);
    const toolkit::Rect r{{in.min.x + 2, top}, {in.max.x - 2, top + 18}};
    if (k == 1) {
      // This is where the caller aims the pointer for the double press.
      second = r;
      p.rect_filled(r, 3, toolkit::scaled(c.accent, 0.45F));
    }
    const float cy = top + 9;
    if (rows[k].icon)
      widgets::icons::paint(p,
                            {{in.min.x + 11 - 6.5F, cy - 6.5F}, {in.min.x + 11 + 6.5F, cy + 6.5F}},
                            *rows[k].icon, c.text);
    text_at(p, {in.min.x + 22, cy}, 11, rows[k].name, c.text);
    if (!rows[k].note.empty())
      text_right(p, s.width, {r.max.x - 8, cy}, 10.5F, rows[k].note, c.weak);
  }
  if (!server) {
    // Painted after the rows, so in a low dialog the button covers them and not the reverse.
    toolkit::Rect open{{in.max.x - 70, in.max.y - 20}, in.max};
    paint_button(p, open, i18n::tr("files-browser-open"), true, false, c);
  }
  p.pop_clip();
  return second;
}

// The Replace question; its Replace button's rectangle.
toolkit::Rect replace_dialog(const OpenScene& s, const OpenFrame& f, bool pressed,
                             StoryReport& report) {
  const toolkit::Vec2 cc = centre(f.content);
  // The size is fixed at 300 by 118 and, unlike the list dialog, does not follow the content.
  const toolkit::Rect win{{cc.x - 150, cc.y - 59}, {cc.x + 150, cc.y + 59}};
  const std::string title = i18n::tr("files-replace-title");
  report.dialog = title;
  toolkit::Painter& p = s.painter;
  const FilesColours& c = s.colours;
  const toolkit::Rect in = paint_dialog(p, win, title, c);
  toolkit::TextLayout wrap;
  // In a narrow figure the subtraction could go below zero, and a negative wrap width would make
  // no sense to the text layout.
  wrap.width = kit::size_or_zero(in.width() - 4);
  wrap.wrap = true;
  wrap.clip = in;
  const std::string first = i18n::tr("files-unsaved-edits");
  p.text({in.min.x + 2, in.min.y + 4}, toolkit::FontRole::Body, 11, first, c.text, wrap);
  // Counts the nodes of all branches, while the move count further down follows the main line
  // alone and leaves out the root.
  const std::size_t positions = s.demo.game.all_nodes().size();
  const std::string prompt = i18n::tr(
      "files-replace-prompt",
      {{"verb", "open"},
       {"source", "path"},
       {"name", s.file},
       {"server", ""},
       {"black", ""},
       {"white", ""},
       {"nodes", static_cast<std::int64_t>(positions)},
       {"moves",
        static_cast<std::int64_t>(s.demo.main_line.empty() ? 0 : s.demo.main_line.size() - 1)}});
  // The offset allows for one line of the first text, 14 high, and a gap of 3.
  p.text({in.min.x + 2, in.min.y + 4 + 14 + 3}, toolkit::FontRole::Body, 11, prompt, c.text, wrap);
  const float y = in.max.y - 22;
  // Three buttons 72 wide with gaps of 6 are placed back from the right edge: Save starts 228
  // before it, Replace 150 and Cancel 72.
  toolkit::Rect save{{in.max.x - 3 * 72 - 12, y}, {in.max.x - 2 * 72 - 12, in.max.y}};
  toolkit::Rect replace{{in.max.x - 2 * 72 - 6, y}, {in.max.x - 72 - 6, in.max.y}};
  toolkit::Rect cancel{{in.max.x - 72, y}, in.max};
  paint_button(p, save, i18n::tr("files-replace-save"), true, false, c);
  // Taken before painting because paint_button moves a pressed rectangle down by 1, and the
  // pointer aimed at it would jump along.
  const toolkit::Rect replace_at = replace;
  paint_button(p, replace, i18n::tr("files-replace-replace"), false, pressed, c);
  paint_button(p, cancel, i18n::tr("files-replace-cancel"), false, false, c);
  return replace_at;
}

// The chip's text and state go into the report as well, so the report matches what was painted.
void key_chip(const OpenScene& s, toolkit::Vec2 at, const std::string& text, bool pressed,
              StoryReport& report) {
  (void)kit::paint_label(s.painter, s.measure, text, pressed, at);
  report.chip = text;
  report.chip_pressed = pressed;
}

// ---- the servers story ----------------------------------------------------------------------

constexpr std::array<std::string_view, 5> SERVERS{"Pernavo", "FoxWQ", "Tencent", "KGS", "Yike"};

// What the Servers window's form holds at a moment of the story.
struct FormMoment {
  std::string query;    // typed so far
  bool listed = false;  // the look-up has answered with the sample player
  bool chosen = false;  // the player is picked and their games have come
};

// Where the form's parts lie, as the window's own rows drew them.
struct FormDrawn {
  server_form::RowRects rows;
  server_form::Actions actions;
};

// The Servers window's own add-player form over the right pane, its Add and Cancel at the pane's
// foot, on a form made afresh every frame for the story's moment. It takes no input: the story's
// pointer works it, and a reader's click or typing reaches none of its rows. The preview of the
// chosen player's games, half faded, lies between the players found and the buttons.
FormDrawn servers_form(const ServersScene& s, const toolkit::Rect& pane, const FormMoment& m,
                       StoryReport& report) {
  // Building the form anew each frame means that nothing carries over, and the moment passed in
  // decides alone what it holds, even when the story jumps back.
  app::go_servers::AddPlayerForm form(s.region.now);
  form.focus_query = false;
  form.query = m.query;
  form.last_query = m.query;
  const servers::PlayerRef player{servers::ServerKind::Pnr, s.player, s.player};
  if (m.listed) form.hits = {servers::PlayerHit{player, std::string("3k")}};
  if (m.chosen) {
    form.chosen = player;
    form.preview = servers::GamePage{};
  }
  report.form = true;
  report.server = std::string(servers::display_name(form.server));
  report.name = form.query;
  FormDrawn drawn;
  // Written as a negated test so that NaN sizes are turned away along with tiny ones. The
  // rectangles returned then are the default ones, though the form and its name are already in the
  // report.
  if (!(pane.width() > 1 && pane.height() > 1)) return drawn;
  // The form's widgets move the shared layout cursor, so its position is saved here and restored
  // at the end to leave the layout after the figure undisturbed.
  const toolkit::Vec2 cursor = toolkit::cursor_screen_pos();
  toolkit::set_cursor_screen_pos(pane.min);
  // The id includes the region's own, which keeps two figures on one page from sharing widget
  // state. It is popped after the child ends, in the reverse order of opening.
  toolkit::push_id(static_cast<int>(toolkit::id(s.region.id, "servers story form")));
  toolkit::begin_child("form", {pane.width(), pane.height()}, false,
                       toolkit::WindowFlags::NoInputs | toolkit::WindowFlags::NoBackground |
                           toolkit::WindowFlags::NoScrollbar);
  // The rows need somewhere to write these two, and the story drops the values after each frame.
  std::uint64_t login_counter = 0;
  toolkit::Id password_field = 0;
  (void)server_form::rows(s.region.ui, form, login_counter, s.region.now, password_field,
                          &drawn.rows);
  const float button_top = pane.max.y - toolkit::frame_height();
  if (m.chosen) {
    // The form's rows must be drawn before this point, because their rectangles say where the
    // preview can begin: under the last player found, or under the query when there is none.
    const float top = (drawn.rows.hits.empty() ? drawn.rows.query : drawn.rows.hits.back()).max.y;
    const toolkit::Rect preview{{pane.min.x, top + 6}, {pane.max.x, button_top - 6}};
    // Too low a space leaves the preview unpainted, yet the report still says the story has
    // reached it.
    if (preview.height() > 20)
      (void)games_table_mock(s.painter, s.measure, preview, s.colours, false, 0.5F);
    report.preview = true;
  }
  toolkit::set_cursor_screen_pos({pane.min.x, button_top});
  drawn.actions = server_form::actions(s.region.ui, false, m.chosen);
  toolkit::end_child();
  toolkit::pop_id();
  toolkit::set_cursor_screen_pos(cursor);
  report.hit = m.listed;
  report.add_primary = m.chosen;
  return drawn;
}

}  // namespace

// Types at double speed, so the name is complete at phase 0.5 and the pointer has time to press
// the look-up button. A five-character name at phase 0.25 shows ceil(2.5) = 3 characters.
std::string typed_name(std::string_view name, float phase) {
  const std::size_t count = tavro::base::text::count_code_points(name);
  // NaN compares unequal to itself and is taken as 0, because clamp would pass it on and the
  // conversion to an integer below would be undefined.
  const float p = std::clamp(phase == phase ? phase : 0.0F, 0.0F, 1.0F);
  const auto n =
      std::min(count, static_cast<std::size_t>(std::ceil(p * 2.0F * static_cast<float>(count))));
  // The count is in characters, not bytes, so it is turned into a byte offset before cutting, and
  // a multi-byte letter is not split.
  return std::string(name.substr(0, tavro::base::text::code_point_start(name, n)));
}

// Draws the opening story at phase `f` of a step: first the window in its state before or after
// the game arrives, then the step's own action over it, then the pointer on top.
StoryReport draw_open(const OpenScene& s, std::size_t step, float f) {
  StoryReport report;
  toolkit::Painter& p = s.painter;
  const FilesColours& c = s.colours;
  const OpenFrame fr = open_frame(s);
  // Landed is the moment the new game replaces what the window showed. Each threshold in LANDS
  // must match the phase at which that step's case below removes its icon, card or dialog, or the
  // game would appear while still being carried. From step 5 on it has landed from the start.
  const bool landed = step >= 5 || f > LANDS[std::min<std::size_t>(step, 5)];
  report.landed = landed;

  // The window, its bar and content.
  p.rect_filled(fr.window, 6, c.window);
  p.rect_stroke(fr.window, 6, 1, c.border);
  p.rect_filled(fr.bar, 5, c.title);
  for (const auto& [t, r] : fr.titles) text_at(p, {r.min.x, fr.bar.min.y + 10}, 11, t, c.text);
  // Before landing the bar is blank except in step 4, which starts with an edited game already
  // open so that there is something to replace.
  report.bar_title = landed ? s.title : (step == 4 ? s.title_edited : std::string());
  if (!report.bar_title.empty())
    text_right(p, s.width, {fr.window.max.x - 10, fr.bar.min.y + 10}, 11, report.bar_title, c.weak);
  const std::size_t moves = s.demo.main_line.empty() ? 0 : s.demo.main_line.size() - 1;
  // Step 4 shows the old game as up to 9 moves of the same main line, and the count then jumps to
  // the full length when the new one lands.
  report.board_moves = landed ? moves : (step == 4 ? std::min<std::size_t>(9, moves) : 0);
  board_area::Example ex = kit::plain_view(s.demo, demo::node_at_step(s.demo, report.board_moves));
  if (step == 5) {
    ex.candidates = ex.ownership = ex.next_move = true;
    report.layers = true;
  }
  if (fr.board.width() > 8) (void)board_area::paint_example_board(p, fr.board, ex, s.board);
  const float px = fr.board.max.x + 6;
  // When the content is wider than the board, three plain panels fill the space at its right. With
  // a content 192 high each is (192 - 12) / 3 = 60, with gaps of 6.
  if (px < fr.content.max.x) {
    const float h = (fr.content.height() - 12) / 3;
    for (int k = 0; k < 3; ++k) {
      const float top = fr.content.min.y + static_cast<float>(k) * (h + 6);
      p.rect_filled({{px, top}, {fr.content.max.x, top + h}}, 4, c.frame);
    }
  }
  if (step == 5) {
    activity::WashMesh mesh;
    // The wash spreads from the left edge and fills the width at phase 0.9. The 2 taken off keeps
    // it inside the window's border on both sides.
    const float grow = smoothstep(std::min(f / 0.9F, 1.0F)) * (fr.window.width() - 2);
    activity::paint_activity_wash(
        mesh, {{fr.window.min.x + 1, fr.bar.max.y}, {fr.window.min.x + 1 + grow, fr.bar.max.y + 3}},
        static_cast<std::uint8_t>(s.context.settings.display.animation_style), s.wash_phase, 1.0F);
    p.mesh(mesh.vertices, mesh.indices, nullptr);
  }

  const toolkit::Vec2 C = fr.board_centre, S = fr.start;
  // Falls back to the whole bar when there are no titles, which still gives the pointer a sensible
  // target.
  const toolkit::Rect file_title = fr.titles.empty() ? fr.bar : fr.titles.front().second;
  switch (step) {
    case 0: {
      // The icon sets off at 0.1 and arrives at 0.55, so it rests on the board for a moment before
      // the drop at 0.62.
      const float ease = smoothstep((f - 0.1F) / 0.45F);
      const toolkit::Vec2 icon = lerp(S, C, ease);
      if (f < 0.62F) {
        paint_file_icon(p, s.measure, s.file, c, icon);
        report.icon = true;
        // The window's outline lights up near the end of the way, while the icon is still held.
        if (ease > 0.85F) {
          p.rect_stroke({{fr.window.min.x + 1, fr.window.min.y + 1},
                         {fr.window.max.x - 1, fr.window.max.y - 1}},
                        6, 2.5F, c.accent);
          report.drop_target = true;
        }
        // The pointer appears a little before it presses, and the press begins as the icon starts
        // to move.
        if (f > 0.04F) {
          report.pointer = add(icon, 6, 4);
          report.pressed = f > 0.10F;
        }
      } else {
        report.pointer = add(C, 6, 4);
      }
      break;
    }
    case 1:
    // Opening from a file and from a server run on the same timing. They differ in the menu row
    // lit, the list shown and the key chip, which step 1 alone has.
    case 3: {
      const bool server = step == 3;
      if (!server)
        key_chip(s, {fr.d, centre(s.scene).y - 20}, key_or_label(s.context, Action::Open),
                 f > 0.05F && f < 0.15F, report);
      // The pointer reaches the File title at 0.12, shortly before the menu opens at 0.15.
      toolkit::Vec2 at =
          lerp(add(centre(file_title), 40, 60), centre(file_title), smoothstep(f / 0.12F));
      if (within(f, 0.15F, 0.45F)) {
        // The row exists only once the menu is painted, so the pointer's place is taken from the
        // result. Without a lit row it stays on the title and shows no press.
        if (const auto row =
                file_menu(s, fr, server ? Action::OpenFromServer : Action::Open, report)) {
          at = centre(*row);
          report.pressed = within(f, 0.38F, 0.44F);
        }
      } else if (within(f, 0.45F, 0.82F)) {
        const toolkit::Rect second = list_dialog(s, fr, server, report);
        at = add(centre(second), 0, 0);
        // Two short presses with a gap between them show a double click on the row.
        report.pressed = within(f, 0.70F, 0.73F) || within(f, 0.76F, 0.79F);
      } else if (f >= 0.82F) {
        at = add(C, 6, 4);
      }
      report.pointer = at;
      break;
    }
    case 2: {
      // The chip is released at 0.35, the same phase at which the card starts to move, so the
      // paste reads as the result of the key.
      key_chip(s, {fr.d, centre(s.scene).y + 40}, key_or_label(s.context, Action::PasteSgf),
               f > 0.2F && f < 0.35F, report);
      // This step sets no pointer, as the keyboard does the work.
      if (f < 0.56F) {
        const float w = std::min(fr.strip.width(), 150.0F);
        const toolkit::Vec2 at = lerp(S, C, smoothstep((f - 0.35F) / 0.2F));
        const toolkit::Rect card{{at.x - w / 2, at.y - 22}, {at.x + w / 2, at.y + 22}};
        p.rect_filled(card, 4, c.button);
        p.rect_stroke(card, 4, 1, c.border);
        toolkit::TextLayout clip;
        clip.clip = card;
        // The card's text takes its names from the first sample game, and the clip hides what runs
        // past a narrow card.
        const std::string head = "(;GM[1]SZ[9]KM[7]PB[" + std::string(SAMPLE_GAMES[0].black) +
                                 "]PW[" + std::string(SAMPLE_GAMES[0].white) + "]";
        p.text({card.min.x + 6, card.min.y + 6}, toolkit::FontRole::Mono, 9, head, c.text, clip);
        p.text({card.min.x + 6, card.min.y + 20}, toolkit::FontRole::Mono, 9, ";B[ee];W[gc]\u2026",
               c.text, clip);
        report.card = true;
      }
      break;
    }
    case 4: {
      // The file is dropped at 0.22 and the question takes its place at once. The icon has then
      // been at rest since 0.20.
      if (f < 0.22F) {
        const toolkit::Vec2 icon = lerp(S, C, smoothstep((f - 0.02F) / 0.18F));
        paint_file_icon(p, s.measure, s.file, c, icon);
        report.icon = true;
        report.pointer = add(icon, 6, 4);
        report.pressed = true;
      } else if (f < 0.72F) {
        // The pointer reaches Replace at 0.55 and holds still until this press, which ends at
        // 0.70, just before the dialog goes at 0.72.
        const bool press = f > 0.62F && f < 0.7F;
        const toolkit::Rect button = replace_dialog(s, fr, press, report);
        report.pointer = lerp(add(C, 6, 4), centre(button), smoothstep((f - 0.3F) / 0.25F));
        report.pressed = press;
      } else {
        report.pointer = add(C, 6, 4);
      }
      break;
    }
    default:
      break;
  }
  // Steps that set no pointer paint none, and painting it last keeps it above the dialogs.
  if (report.pointer) kit::paint_pointer(p, report.pressed, *report.pointer);
  return report;
}

// Draws the servers story at phase `p` of a step: adding a source in steps 0 to 3, its new games
// in step 4 and opening one from step 5 on.
StoryReport draw_servers(const ServersScene& s, std::size_t step, float p) {
  StoryReport report;
  toolkit::Painter& pt = s.painter;
  const FilesColours& c = s.colours;
  const toolkit::Rect C = paint_dialog(pt, s.scene, i18n::tr("servers-title"), c);
  // The left column ends in a dividing line at 154, and the pane on the right begins 6 after it.
  const float x0 = C.min.x + 160;
  pt.line({C.min.x + 154, C.min.y}, {C.min.x + 154, C.max.y}, 1, c.border);
  const toolkit::Rect pane{{x0, C.min.y}, C.max};
  toolkit::Rect add_button{{C.min.x, C.max.y - 22}, {C.min.x + 70, C.max.y}};
  // Taken before the button is painted, since a press would move the rectangle and the pointer
  // with it.
  const toolkit::Vec2 add_centre = centre(add_button);
  const bool add_pressed = step == 0 && within(p, 0.55F, 0.65F);
  paint_button(pt, add_button, i18n::tr("servers-add-source"), false, add_pressed, c);
  toolkit::Vec2 at{0, 0};
  bool pressed = false;
  switch (step) {
    case 0: {
      // The hint gives way to the form at 0.68, just after the button is released at 0.65.
      if (p < 0.68F) {
        text_centred(pt, s.width, centre(pane), 11.5F, i18n::tr("servers-empty"), c.weak);
        report.hint = true;
      } else {
        (void)servers_form(s, pane, {}, report);
      }
      at = lerp(add(centre(pane), 40, 30), add_centre, smoothstep((p - 0.1F) / 0.4F));
      pressed = add_pressed;
      break;
    }
    case 1: {
      // From the add button to the form's first server, which it clicks.
      const FormDrawn form = servers_form(s, pane, {}, report);
      const toolkit::Vec2 server = centre(form.rows.servers[0]);
      // The pointer starts where the step before left it, on the add button, so the two steps join
      // without a jump.
      at = lerp(add_centre, server, smoothstep((p - 0.1F) / 0.4F));
      pressed = within(p, 0.62F, 0.70F);
      break;
    }
    case 2: {
      // The name is fully typed by 0.5, so the text is complete well before the press on the
      // look-up button at 0.72.
      const FormDrawn form = servers_form(s, pane, {typed_name(s.player, p), false, false}, report);
      const toolkit::Vec2 look = centre(form.rows.look_up);
      at = lerp(add(look, 40, 40), look, smoothstep((p - 0.4F) / 0.3F));
      pressed = within(p, 0.72F, 0.80F);
      break;
    }
    case 3: {
      // The player found is clicked, then Add once their games have come.
      const FormDrawn form = servers_form(s, pane, {s.player, true, p > 0.3F}, report);
      // On the player's name, at the row's left where the text is.
      const toolkit::Rect row = form.rows.hits.empty() ? form.rows.query : form.rows.hits.front();
      // The target is 40 in from the left, or the middle when the row is less than 80 wide: a row
      // 60 wide gives 30.
      const toolkit::Vec2 hit{row.min.x + std::min(40.0F, row.width() / 2), centre(row).y};
      const toolkit::Vec2 add_at = centre(form.actions.add_rect);
      // The player counts as chosen from the end of this press at 0.3. The pointer then waits
      // until 0.45 and reaches Add at 0.75, ahead of the press at 0.80.
      if (p < 0.3F) {
        at = lerp(add(hit, 60, 40), hit, smoothstep((p - 0.05F) / 0.2F));
        pressed = p >= 0.25F;
      } else {
        at = lerp(hit, add_at, smoothstep((p - 0.45F) / 0.3F));
        pressed = within(p, 0.80F, 0.88F);
      }
      break;
    }
    default: {
      const toolkit::Rect source{C.min, {C.min.x + 150, C.min.y + 34}};
      pt.rect_filled(source, 3, toolkit::scaled(c.accent, 0.45F));
      pt.text({C.min.x + 6, C.min.y + 4}, toolkit::FontRole::Body, 10.5F, SERVERS[0], c.weak);
      pt.text({C.min.x + 6, C.min.y + 18}, toolkit::FontRole::Strong, 11.5F, s.player, c.text);
      report.source_row = true;
      const toolkit::Vec2 rest{C.max.x - 30, C.max.y - 30};
      // Step 4 shows the new games waiting with their count. From step 5 on the count is gone, a
      // row is selected and the pointer goes to open it.
      const bool open_step = step >= 5;
      if (!open_step) {
        text_right(pt, s.width, {C.min.x + 144, centre(source).y}, 10.5F,
                   i18n::tr("servers-source-new", {{"count", 3}}), {80, 150, 240, 255});
        report.new_count = true;
      }
      const toolkit::Vec2 row = games_table_mock(
          pt, s.measure, {{x0, C.min.y}, {C.max.x, C.max.y - 20}}, c, open_step, 1.0F);
      report.table = true;
      report.selected_row = open_step;
      if (!open_step) {
        at = rest;
      } else {
        // It starts from the resting point of step 4, and the table says where the row lies, so
        // the aim follows the table's own layout.
        at = lerp(rest, row, smoothstep((p - 0.05F) / 0.25F));
        pressed = within(p, 0.33F, 0.37F) || within(p, 0.40F, 0.44F);
        // The message comes just after the second of the two presses ends at 0.44.
        if (p > 0.45F) {
          text_at(pt, {x0, C.max.y - 8}, 11,
                  i18n::tr("servers-opening",
                           {{"black", std::string(SAMPLE_OPPONENT)}, {"white", s.player}}),
                  c.text);
          report.opening = true;
        }
      }
      break;
    }
  }
  // The pointer lies over the form's rows.
  kit::paint_over_panels(s.region, s.scene, "servers story over",
                         [&](toolkit::Painter& q) { kit::paint_pointer(q, pressed, at); });
  report.pointer = at;
  report.pressed = pressed;
  return report;
}

// ---- the still and live figures ---------------------------------------------------------------

toolkit::Color files_highlight(const FigureContext& context) {
  // Taking the last element of an empty list would be undefined, so a theme without class colours
  // gets the fixed fallback.
  return context.theme.class_colours.empty() ? HIGHLIGHT_FALLBACK
                                             : context.theme.class_colours.back();
}

// Rebuilds the runs and both sizes when the language changes and returns at once otherwise, which
// keeps the record from being written out each frame. The demo itself is not compared.
void update_save(SaveFigureState& st, const Demo& demo, const std::string& language) {
  if (st.language && *st.language == language) return;
  const std::string with = sample_record_text(demo, true);
  const std::string without = sample_record_text(demo, false);
  // The coloured runs come from the text with maps, and the shorter text serves for its size
  // alone.
  st.runs = sgf_runs(with, 20);
  st.size_with = with.size();
  st.size_without = without.size();
  st.language = language;
  ++st.builds;
}

game::NodeKey clip_default(const Demo& demo) {
  if (demo.main_line.empty()) return demo.game.root();
  // The list starts at the root, so index 14 is the position after 14 moves, and a shorter line
  // gives its last position. A main line of 10 nodes gives index 9.
  return demo.main_line[std::min<std::size_t>(demo.main_line.size() - 1, 14)];
}

// Keeps three results, each with its own reason to be rebuilt: the tree layout is made once, the
// whole game's runs follow the language and the branch's runs follow the chosen node. After this
// call all three are filled, which copy_figure relies on when it dereferences them.
ClipMarks update_clip(ClipFigureState& st, const Demo& demo, const std::string& language) {
  const game::Game& g = demo.game;
  // A node no longer attached to the game cannot be extracted, so the choice falls back to the
  // default before it is used.
  if (!st.chosen || !g.is_attached(*st.chosen)) st.chosen = clip_default(demo);
  if (!st.tree_layout) {
    st.tree_layout = app::tree_layout::tree_view(g, {});
    ++st.layouts;
  }
  if (!st.language || *st.language != language) {
    st.game_runs = sgf_runs(sample_record_text(demo, false), 12);
    st.language = language;
    ++st.game_builds;
  }
  // Comparing with the node the runs were made for means that moving the choice rebuilds them,
  // while switching the mode does not.
  if (!st.branch_runs || st.branch_of != st.chosen) {
    const game::SgfNode branch = g.extract_subtree(*st.chosen);
    std::string text;
    sgf::write_tree(tavro::review::document::to_writer_tree(branch), text);
    st.branch_runs = sgf_runs(text, 30);
    st.branch_of = st.chosen;
    ++st.branch_builds;
  }
  std::unordered_set<game::NodeKey> taken;
  if (st.mode == 1) {
    for (const game::NodeKey k : g.all_nodes()) taken.insert(k);
  } else {
    // Walks the branch with its own stack, so a long line of moves, which nests one level per
    // move, does not deepen the call stack. The chosen node itself is included.
    std::vector<game::NodeKey> stack{*st.chosen};
    while (!stack.empty()) {
      const game::NodeKey k = stack.back();
      stack.pop_back();
      taken.insert(k);
      for (const game::NodeKey child : g.node(k).children) stack.push_back(child);
    }
  }
  std::vector<game::NodeKey> order;
  order.reserve(st.tree_layout->nodes.size());
  for (const auto& n : st.tree_layout->nodes) order.push_back(n.key);
  // The marks follow the layout's order and cover only nodes it shows, while the count is of all
  // nodes the command would copy.
  return {keys_in(order, taken), taken.size()};
}

namespace {

// The copy figure: the two commands, the real Tree area of the sample game and what the chosen
// command would copy from the reader's move.
void copy_figure(Region& region, const FigureContext& context, ExampleStates& states,
                 const FilesColours& colours, const kit::TextWidth& width) {
  auto [demo, st] = state_for<ClipFigureState>(states, region.key("clip"));
  // This must come before the runs and the layout are read, because on the first frame it is what
  // creates them.
  const ClipMarks marks = update_clip(st, demo, states.language());
  const toolkit::Color highlight = files_highlight(context);
  const std::vector<SgfRun>& runs = st.mode == 1 ? st.game_runs : *st.branch_runs;
  const StyledText text =
      styled_layout(runs, colours, highlight, kit::size_or_zero(region.width - 16), width);
  // The figure works on a copy of the choice, and a new one is stored after drawing. The runs
  // shown this frame still belong to the old node, and the next update_clip builds those of the
  // new one.
  std::optional<game::NodeKey> chosen = st.chosen;
  const ClipView view{keymap::label(Action::CopySubtree).name,
                      keymap::label(Action::CopySgf).name,
                      st.mode,
                      chosen,
                      *st.tree_layout,
                      demo.game,
                      marks.marked,
                      marks.copied,
                      text,
                      colours,
                      highlight,
                      context,
                      &demo.analysis.analyses};
  clipboard_figure(region, view, CLIP_HEIGHT * region.zoom);
  if (chosen) st.chosen = chosen;
}

}  // namespace

// The colours and the measuring functions are fetched afresh on each call, so a change of theme or
// font shows in the next frame.
void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states) {
  const FilesColours colours = files_colours(region.ui);
  const kit::Measure measure = kit::measure_of(region.ui);
  const kit::TextWidth width = width_of(region.ui);
  switch (number) {
    case 1: {
      const Demo& demo = shared_demo(states);
      const board_area::Context board = kit::board_context(region.ui, context);
      (void)browser_mock(region,
                         {colours, i18n::tr("help-files-browser-sample-folder"),
                          i18n::tr("help-files-sample-file"), demo, board},
                         BROWSER_HEIGHT * region.zoom);
      return;
    }
    case 2: {
      const std::vector<std::string> captions =
          tavro::help::examples::files_figures::servers_captions();
      const std::string player = i18n::tr("help-files-servers-sample-player");
      (void)animated_figure(
          region, toolkit::id(region.id, SERVERS_CLOCK), SERVERS_HEIGHT * region.zoom, captions,
          [&](toolkit::Painter& painter, const toolkit::Rect& r, std::size_t step, float phase) {
            (void)draw_servers({region, painter, measure, width, r, colours, player}, step, phase);
          });
      return;
    }
    case 3: {
      auto [demo, st] = state_for<SaveFigureState>(states, region.key("save"));
      update_save(st, demo, states.language());
      const toolkit::Color highlight = files_highlight(context);
      // The text is laid out before the figure is drawn because its height decides how tall the
      // figure becomes.
      const StyledText text =
          styled_layout(st.runs, colours, highlight, kit::size_or_zero(region.width - 16), width);
      (void)save_legend(region, colours, colours.strong, highlight, text, text.height + 42);
      // The main line includes the root, so the moves are one fewer, and an empty line gives 0 and
      // not a wrapped unsigned value.
      const std::size_t positions = demo.main_line.size();
      kit::caption_label(
          region, i18n::tr("help-files-save-sizes",
                           {{"moves", static_cast<std::int64_t>(positions > 0 ? positions - 1 : 0)},
                            {"with", i18n::units::size(st.size_with)},
                            {"without", i18n::units::size(st.size_without)}}));
      return;
    }
    case 4:
      copy_figure(region, context, states, colours, width);
      return;
    case 5: {
      const std::vector<std::string> headings{
          i18n::tr("help-files-formats-col-props"), i18n::tr("help-files-formats-col-score"),
          i18n::tr("help-files-formats-col-candidates"),
          i18n::tr("help-files-formats-col-territory"), i18n::tr("help-files-formats-col-policy")};
      (void)formats_table(region, colours, headings, FORMATS_ROWS, TICK_COLOUR,
                          FORMATS_HEIGHT * region.zoom);
      return;
    }
    // Numbers other than 1 to 5 draw the opening story.
    default: {
      const Demo& demo = shared_demo(states);
      const tavro::help::PageContext page{context.keymap.bindings, context.mac};
      const std::vector<std::string> captions =
          tavro::help::examples::files_figures::open_captions(page);
      const std::string file = i18n::tr("help-files-sample-file");
      ::tavro::app::files::Document doc = ::tavro::app::files::Document::fresh();
      // A fresh document given the sample's path lets the application's own title function write
      // both the plain and the edited title, so the mock bar follows the real one.
      doc.path = std::filesystem::path(file);
      const std::string title = ::tavro::app::files::bar_title(doc, false);
      const std::string edited = ::tavro::app::files::bar_title(doc, true);
      const board_area::Context board = kit::board_context(region.ui, context);
      // The wash runs on the story's clock, so the picture follows from the step and its phase
      // alone: the runner draws the story ahead while it moves and asks for no frames while it
      // stands still (the wash asks for none of its own).
      (void)animated_figure(
          region, toolkit::id(region.id, OPEN_CLOCK), OPEN_HEIGHT * region.zoom, captions,
          [&](toolkit::Painter& painter, const toolkit::Rect& r, std::size_t step, float phase) {
            const OpenScene s{painter, context, measure, width, board,  r,
                              colours, demo,    file,    title, edited, story_seconds(step, phase)};
            (void)draw_open(s, step, phase);
          },
          DrawOrder::BeforeBadge, Drawing::PainterOnly);
      return;
    }
  }
}

}  // namespace tavro::ui::help_examples::files_figures
