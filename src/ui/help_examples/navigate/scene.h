#pragma once
// ui/help_examples/navigate/scene.h: the navigation chapter's figures: stepping (0), the
// remembered line (1), the keys between variations (2), trying moves in the tree (3), the
// findings walk (4), autoplay (5) and the find bar (6).
#include <cstdint>

#include "app/files/search.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/navigate/walk.h"

namespace tavro::ui::help_examples::navigate {

inline constexpr float STEPPING_HEIGHT = 290;
inline constexpr float TRY_HEIGHT = 280;
inline constexpr float WALK_STORY_HEIGHT = 380;
inline constexpr float FIND_HEIGHT = 318;
// The find figure's state: its own search over the sample game, the tree and the node shown
// (none until the first frame, then the game's last move).
inline constexpr float FIND_BOX_WIDTH = 150;
struct FindFigureState {
  app::files::TreeSearch search;
  bool box_active = false;  // the query box held the keyboard the frame before
  WalkFigureState walk;
  std::optional<game::NodeKey> node;
};
// The try figure's state: the tree laid out once and the node its board shows (none until the
// first frame, then move 16).
struct TryFigureState {
  WalkFigureState walk;
  std::optional<game::NodeKey> node;
};
// "Move n" over the board's top left corner.
void move_label(Region& region, const toolkit::Rect& board, const game::Game& game,
                game::NodeKey node);
void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);

}  // namespace tavro::ui::help_examples::navigate
