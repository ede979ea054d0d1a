/*
 * Fills the context and views for the example board painter and words a command's key; contexts
 * and views point into the caller's theme, game and analyses, so those must outlive them.
 */
#include "ui/help_examples/kit/boards.h"

#include "keymap/keys.h"

namespace tavro::ui::help_examples::kit {

board_area::Context board_context(const toolkit::Context& ui, const FigureContext& context) {
  board_area::Context c;
  c.style = &context.theme;
  // An empty list leaves the thresholds that a new Context starts with.
  if (!context.classes.thresholds.empty()) c.thresholds = context.classes.thresholds;
  // The lambda holds ui by reference, so the returned context may measure text only while ui
  // lives.
  c.measure = [&ui](std::string_view text, float size, int weight) {
    return ui.measure_text(weight >= 600 ? toolkit::FontRole::Strong : toolkit::FontRole::Body,
                           text, size);
  };
  return c;
}

board_area::Example plain_view(const Demo& demo, game::NodeKey node) {
  board_area::Example ex;
  ex.game = &demo.game;
  ex.node = node;
  ex.analyses = &demo.analysis.analyses;
  ex.coordinates = false;
  return ex;
}

board_area::Example default_view(const Demo& demo, game::NodeKey node) {
  board_area::Example ex = plain_view(demo, node);
  ex.coordinates = true;
  ex.candidates = true;
  ex.variation_letters = true;
  ex.next_move = true;
  return ex;
}

bool has_key(const keymap::Keymap& keys, keymap::Action action, bool mac) {
  for (const keymap::KeyBinding& b : keys.bindings) {
    if (b.action == action) return b.chord && !keymap::binding_text(*b.chord, mac).empty();
  }
  return false;
}

std::string key_text(const keymap::Keymap& keys, keymap::Action action, bool mac) {
  for (const keymap::KeyBinding& b : keys.bindings) {
    if (b.action != action) continue;
    if (b.chord) {
      std::string text = keymap::binding_text(*b.chord, mac);
      if (!text.empty()) return text;
    }
    // A later binding of the same action is not tried, which keeps this in step with has_key.
    break;
  }
  return keymap::label(action).name;
}

}  // namespace tavro::ui::help_examples::kit
