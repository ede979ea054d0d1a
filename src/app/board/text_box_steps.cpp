/*
 * Opens, checks and commits the single text box held in the board's states. Opening commits the
 * previous box first, then fills a new one from the text drawing under the click or from the click
 * itself. Committing empties the state, then compares the box with its node's present drawings and
 * removes, replaces or appends a text. The node stored in the box, not the current one, receives
 * the edit.
 */
#include "app/board/text_box_steps.h"

#include <utility>

#include "app/board/board.h"
#include "app/board/board_tools.h"
#include "app/board/draw_drag_steps.h"
#include "app/board/work.h"
#include "settings/settings.h"

namespace tavro::app::board::text_box {

namespace {

// The topmost text drawing a click at `p` lands on.
std::optional<std::size_t> text_under(const std::vector<game::Drawing>& drawings,
                                      game::BoardPos p) {
  // The test runs before the decrement, so three drawings are visited as 2, 1, 0 and an empty list
  // not at all, without the unsigned index wrapping inside the body.
  for (std::size_t i = drawings.size(); i-- > 0;) {
    if (!std::holds_alternative<game::drawing::Text>(drawings[i].shape)) continue;
    if (board_tools::drawing_hit(drawings[i], p, 0.25F)) return i;
  }
  return std::nullopt;
}

}  // namespace

bool edits_still_there(const game::Game& game, const TextBox& box) {
  if (!box.edits || !game.is_attached(box.node)) return false;
  const auto drawings = game.node(box.node).drawings();
  // The index is checked before it is used, and comparing with the copy keeps a commit from
  // overwriting another drawing that has moved into that index.
  return box.edits->index < drawings.size() && drawings[box.edits->index] == box.edits->copy;
}

void open(const Work& work, game::BoardPos at, bool shift) {
  // This must come before the drawings are read: the commit can add or remove one, which would
  // make an index found earlier point at the wrong drawing.
  commit(work);
  const game::Game& g = work.game();
  TextBox box;
  box.node = work.current_node();
  const auto drawings = g.node(box.node).drawings();
  if (const auto i = text_under(drawings, at)) {
    const auto& text = std::get<game::drawing::Text>(drawings[*i].shape);
    box.text = text.text;
    box.anchor = text.at;
    box.color = text.color;
    box.edits = board::draw_drag::Edited{*i, drawings[*i], {}};
  } else {
    box.anchor = shift ? board::draw_drag::snapped(at, g.width(), g.height()) : at;
    box.color = draw_drag::color_in_force(work.states, work.settings());
  }
  work.states.text_box.box = std::move(box);
}

void commit(const Work& work) {
  std::optional<TextBox> box;
  // The state is emptied before anything else, so the box is closed on each path below, also when
  // its node is gone or the edit is refused.
  box = std::exchange(work.states.text_box.box, std::nullopt);
  if (!box || !work.game().is_attached(box->node)) return;
  const bool existing = edits_still_there(work.game(), *box);
  auto drawings = work.game().node(box->node).drawings();
  // The cut precedes the blank test, so 2000 spaces followed by a word count as blank.
  if (box->text.size() > MAX_TEXT) box->text.resize(MAX_TEXT);
  // A box of white space only writes nothing, as an empty one.
  const bool blank = box->text.find_first_not_of(" \t\r\n") == std::string::npos;
  if (blank) {
    if (!existing) return;
    drawings.erase(drawings.begin() + static_cast<std::ptrdiff_t>(box->edits->index));
    work.apply_edit(game::SetDrawings{box->node, std::move(drawings)});
    return;
  }
  game::Drawing text{game::drawing::Text{box->color, box->anchor, box->text}};
  if (existing) {
    if (drawings[box->edits->index] == text) return;  // unchanged: no step
    drawings[box->edits->index] = std::move(text);
    work.apply_edit(game::SetDrawings{box->node, std::move(drawings)});
    return;
  }
  drawings.push_back(std::move(text));
  // The colour is remembered only for a new text whose edit was accepted; editing an existing one
  // returns earlier.
  if (!work.apply_edit(game::SetDrawings{box->node, std::move(drawings)})) return;
  const game::Rgb c = box->color;
  work.change_settings([&](settings::Settings& s) {
    settings::remember_drawing_color(s.display, settings::Color{c.r, c.g, c.b, 255});
  });
}

}  // namespace tavro::app::board::text_box
