#pragma once
// ui/help_examples/files/scene.h: the Files chapter's six figures: the animation of the ways a
// game comes in, the file browser, adding a player on a Go server, what a save writes, what the
// two copy commands take, and what other programs' analysis holds.
//
//   files_figures::scene(number, region, context, states);                  // the chapter's scene
//   builder StoryReport r = files_figures::draw_open(open_scene, 1, 0.4F);            // one
//   moment, for tests
//
// No figure reads or writes a file, a folder, the clipboard or a server: they are pictures of the
// windows over the sample game (the servers story draws the Servers window's own add-player form,
// which takes no input), and the copy figure only shows what a command would copy.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/tree_layout/layout.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/files/mocks.h"
#include "ui/help_examples/files/pieces.h"

namespace tavro::ui::help_examples::files_figures {

inline constexpr float OPEN_HEIGHT = 250;
inline constexpr float SERVERS_HEIGHT = 224;
inline constexpr float BROWSER_HEIGHT = 330;
inline constexpr float CLIP_HEIGHT = 200;
inline constexpr float FORMATS_HEIGHT = 128;
inline constexpr toolkit::Color HIGHLIGHT_FALLBACK{40, 160, 150, 255};

// The story clocks' names (with the region's id they make the clocks' ids).
inline constexpr std::string_view OPEN_CLOCK = "ways-story";
inline constexpr std::string_view SERVERS_CLOCK = "servers";

// What a moment of a story showed.
struct StoryReport {
  std::optional<toolkit::Vec2> pointer;
  bool pressed = false;
  bool landed = false;          // the opening story: the game is on the board
  std::size_t board_moves = 0;  // moves on the board shown
  std::string bar_title;
  bool icon = false, drop_target = false, card = false;
  std::optional<std::string> chip;
  bool chip_pressed = false;
  std::optional<std::string> lit_row;  // the File menu's lit row, while it shows
  std::optional<std::string> dialog;   // the title of the dialog shown
  bool layers = false;                 // the board's analysis layers and the wash
  // The servers story.
  bool hint = false, form = false;
  std::string server, name;  // the form's server picked and query typed
  bool hit = false;          // the form lists the player found
  bool preview = false;      // and has chosen them, their games under it
  bool source_row = false, new_count = false, table = false, selected_row = false, opening = false,
       add_primary = false;
};

// What the opening story draws over.
struct OpenScene {
  toolkit::Painter& painter;
  const FigureContext& context;
  const kit::Measure& measure;
  const kit::TextWidth& width;
  const board_area::Context& board;
  toolkit::Rect scene;
  const FilesColours& colours;
  const Demo& demo;
  std::string file;                 // the sample file's name
  std::string title, title_edited;  // the window bar's titles for it
  double wash_phase = 0;
};
StoryReport draw_open(const OpenScene& s, std::size_t step, float phase);

// The servers story draws the Servers window's own add-player form into the region's window.
struct ServersScene {
  Region& region;
  toolkit::Painter& painter;
  const kit::Measure& measure;
  const kit::TextWidth& width;
  toolkit::Rect scene;
  const FilesColours& colours;
  std::string player;
};
StoryReport draw_servers(const ServersScene& s, std::size_t step, float phase);
// The first n characters of the name typed by phase p of the typing step.
std::string typed_name(std::string_view name, float phase);

// ---- the figures' states ----------------------------------------------------------------------

struct SaveFigureState {
  std::optional<std::string> language;
  std::vector<SgfRun> runs;
  std::uint64_t size_with = 0, size_without = 0;
  std::size_t builds = 0;  // how often the runs were made
};

struct ClipFigureState {
  std::optional<app::tree_layout::TreeLayout> tree_layout;
  std::optional<std::string> language;
  std::vector<SgfRun> game_runs;
  std::optional<std::vector<SgfRun>> branch_runs;
  std::optional<game::NodeKey> branch_of;
  std::optional<game::NodeKey> chosen;  // none until set to the default move
  std::uint8_t mode = 0;                // 0: Copy Branch, 1: Copy SGF
  std::size_t game_builds = 0, branch_builds = 0, layouts = 0;
};

// The move the copy figure starts on: fifteen positions in, or the main line's last.
game::NodeKey clip_default(const Demo& demo);
// Brings the state up to date for the language and the chosen move (rebuilding only what
// changed); returns the nodes the shown command takes, in the tree's order, and their count.
struct ClipMarks {
  std::vector<game::NodeKey> marked;
  std::size_t copied = 0;
};
ClipMarks update_clip(ClipFigureState& state, const Demo& demo, const std::string& language);
void update_save(SaveFigureState& state, const Demo& demo, const std::string& language);
// The highlight colour: the last of the board theme's class colours, or a fixed teal.
toolkit::Color files_highlight(const FigureContext& context);

// The scene builder of the chapter.
void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);

}  // namespace tavro::ui::help_examples::files_figures
