#pragma once
// ui/help_examples/panels/record.h: the figures of the record panels' pages (Comment, Tree, Tools,
// SGF Properties, Game Info, Engine Stats, Move Controls, Players): the "where it is" pictures
// 0 to 19 and the live figures 20 to 27, each working on a copy of its own, never on the reader's
// record.
//
//   panels::record::scene(number, region, context, states);
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/forms/game_info.h"
#include "app/panels/comment_editor.h"
#include "game/history.h"
#include "review/findings_filter.h"
#include "ui/chart/line_data.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/edits.h"
#include "ui/help_examples/panels/stats.h"
#include "ui/panels/tools/shelf.h"

namespace tavro::ui::help_examples::panels::record {

inline constexpr float PLACE_HEIGHT = 190;
inline constexpr float TREE_LIVE_HEIGHT = 290;
inline constexpr float TREE_STORY_HEIGHT = 290;
inline constexpr float COMMENT_HEIGHT = 250;
inline constexpr float SHELF_HEIGHT = 384;
inline constexpr float PROPS_HEIGHT = 300;
inline constexpr float INFO_HEIGHT = 400;
inline constexpr float STATS_HEIGHT = 340;
inline constexpr float CONTROLS_HEIGHT = 280;
inline constexpr float STRIP_HEIGHT = 46;

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);

// ---- the figures' states (the tests reach them by the figure's key) --------------------------

// A copy of the sample game with its own history, at move 15, for the language it was made in.
struct RecordExample {
  std::string language;
  std::optional<kit::TreeFigureState> tree;
};
// Makes the example again when it is missing or of another language; true when it did.
bool ensure_example(RecordExample& example);

struct TreeLiveState {
  std::string query;  // kept across Reset example
  RecordExample example;
};

struct CommentLiveState {
  RecordExample example;
  std::optional<app::panels::CommentEditorState> editor;
};

struct InfoLiveState {
  std::string language;
  std::optional<game::Game> game;
  game::History history;
  app::forms::game_info::GameInfoForm form;
};
// The Game Info figure's record in the interface language: no moves, the sample game's players,
// ranks, result, date and the event, escaped for SGF.
std::string info_sample_text(std::string_view black, std::string_view white,
                             std::string_view event);

struct ControlsLiveState {
  tavro::review::FindingsFilter filter;
  // The line data of the sample game's main line, with the filter and the language it was built
  // for.
  std::optional<chart::LineData> line;
  tavro::review::FindingsFilter line_filter;
  std::string line_language;
  std::uint64_t index = 14;
  double last_step = 0;
  bool autoplay = false;
};
// The indices in [first, end) whose move carries a finding, in order.
std::vector<std::size_t> finding_indices(const chart::LineData& line, std::size_t first,
                                         std::size_t end);
// One frame of the figure's autoplay at input time `now` with the interval in milliseconds (0 or
// less, or not a number, counts as one frame): steps one move when the interval has passed, and
// switches itself off at the last move.
void controls_autoplay(ControlsLiveState& state, double now, double interval_ms,
                       std::uint64_t last);

// ---- the comment figure's writing rules, shared by its tests --------------------------------

// Loads the editor's boxes from the node (empty for a node not in the game).
void load_comment(app::panels::CommentEditorState& editor, const game::Game& game,
                  game::NodeKey node);
// Writes what the boxes hold that differs from their node, through the history; nothing when
// that node is no longer in the game.
void commit_comment(kit::FigureDoc& doc, const app::panels::CommentEditorState& editor);

// The state keys of the live figures, under the region's id.
inline constexpr std::string_view TREE_LIVE_KEY = "tree-live";
inline constexpr std::string_view COMMENT_KEY = "comment-live";
inline constexpr std::string_view SHELF_KEY = "shelf-live";
inline constexpr std::string_view PROPS_KEY = "props-live";
inline constexpr std::string_view INFO_KEY = "info-live";
inline constexpr std::string_view STATS_KEY = "stats-live";
inline constexpr std::string_view CONTROLS_KEY = "controls-live";

}  // namespace tavro::ui::help_examples::panels::record
