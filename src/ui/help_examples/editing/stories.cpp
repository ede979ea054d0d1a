/*
 * Turns a figure's step and a fraction of that step into what is shown at that moment. For the
 * scripted figures, a script lists edits, a snapshot function picks how many of them have taken
 * effect, and timed pointer keys are interpolated by pointer_at. The Move tool and drawings
 * figures use no script: move_frame and draw_frame compute a whole frame from their arguments
 * alone. No changing state is kept, so frames can be asked for in any order. The thresholds in the
 * snapshot functions are tuned to the button presses in the pointer keys, so the two must be
 * changed together.
 */
#include "ui/help_examples/editing/stories.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/utf8.h"
#include "settings/settings.h"
#include "sgf/writer.h"
#include "ui/help_examples/clock.h"

namespace tavro::ui::help_examples::editing {

namespace {

using kit::EditKind;
using kit::EditStep;

// The builders below all start from this default step, so a field they do not set keeps its
// default value.
EditStep step_of(EditKind kind) {
  EditStep s;
  s.kind = kind;
  return s;
}
EditStep go_to(std::size_t move) {
  EditStep s = step_of(EditKind::MainLineMove);
  s.index = move;
  return s;
}
EditStep path_step(EditKind kind, std::vector<std::uint32_t> path) {
  EditStep s = step_of(kind);
  s.path = std::move(path);
  return s;
}
EditStep path_to(std::vector<std::uint32_t> path) {
  return path_step(EditKind::GoToPath, std::move(path));
}
EditStep play(std::string_view at) {
  EditStep s = step_of(EditKind::Play);
  s.point = at;
  return s;
}
EditStep set(std::string_view at, game::StoneKind stone) {
  EditStep s = step_of(EditKind::Setup);
  s.point = at;
  s.stone = stone;
  return s;
}
EditStep mark(std::string_view at, std::optional<game::Mark> m) {
  EditStep s = step_of(EditKind::Mark);
  s.point = at;
  s.mark = std::move(m);
  return s;
}
EditStep tree_command(std::vector<std::uint32_t> path, std::uint8_t command) {
  EditStep s = path_step(EditKind::TreeCommand, std::move(path));
  s.command = command;
  return s;
}
EditStep text_step(EditKind kind, std::vector<std::uint32_t> path, std::string_view text) {
  EditStep s = path_step(kind, std::move(path));
  s.text = std::string(text);
  return s;
}
EditStep plain(EditKind kind) { return step_of(kind); }

// Column then row, counted from 'a' as zero: "gg" gives (6, 6) and "hd" gives (7, 3). Both
// characters are read unchecked, so the text needs at least two.
game::BoardPos at(std::string_view two) {
  return {static_cast<float>(two[0] - 'a'), static_cast<float>(two[1] - 'a')};
}

// k of n equal parts of the span from `from`, one part at least once begun.
std::size_t part(float f, float from, float span, std::size_t n) {
  // The clamp makes the result run from 0 to n inclusive, with n reached only at the end of the
  // span. Callers add their own offset and cap the sum, because n plus the offset would be one too
  // many.
  const float u = std::clamp((f - from) / span, 0.0F, 1.0F);
  return static_cast<std::size_t>(std::floor(u * static_cast<float>(n)));
}

// Arrives at t, presses 0.23 later and releases 0.31 after t. In marks_pointer a click begun at
// 0.1 therefore presses at 0.33, just before marks_snapshot shows the mark at 0.35.
void click(std::vector<PointerKey>& keys, game::BoardPos p, float t) {
  keys.push_back({p, t, false});
  keys.push_back({p, t + 0.23F, true});
  keys.push_back({p, t + 0.31F, false});
}

// The points of a 9 by 9 board run from 0 to 8, so this lies just outside the grid; rest_position
// gives the same place for that size.
constexpr game::BoardPos REST{8.6F, 8.6F};

// Clamping before the narrowing cast keeps a coordinate pushed past the edge at the edge: -1
// becomes 0, where a bare cast would wrap it to 255.
std::uint8_t held_coord(std::int64_t v) {
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(v, 0, 255));
}

// The limits are applied in double because 2147483647 has no exact float, and casting a value
// outside the target's range is undefined. Halves round away from zero, so -0.5 gives -1.
std::int32_t rounded(float v) {
  const double r = std::round(static_cast<double>(v));
  return static_cast<std::int32_t>(std::clamp(r, -2147483648.0, 2147483647.0));
}

// The stone at hb of MOVE_GAME. It is a static, as is the group below, because move_frame keeps a
// span over the returned vector.
const std::vector<app::board::move_tool::Lifted>& lone_stone() {
  static const std::vector<app::board::move_tool::Lifted> stones{{7, 1, false}};
  return stones;
}
// The black stones at cc, dc and cd of MOVE_GAME, which lie inside the region that move_frame
// outlines from (1, 1) to (3, 3).
const std::vector<app::board::move_tool::Lifted>& group_stones() {
  static const std::vector<app::board::move_tool::Lifted> stones{
      {2, 2, false}, {3, 2, false}, {2, 3, false}};
  return stones;
}

game::Rgb rgb_of(const ::tavro::settings::Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

// Steps back from move 10 to move 5, plays three moves of a new line, then returns to move 5 and
// plays hd, the point where the record's own move 6 stands. play_snapshot counts these entries, so
// its numbers depend on their order.
std::vector<EditStep> play_script() {
  return {go_to(10),  go_to(9),   go_to(8),   go_to(7), go_to(6),  go_to(5),
          play("gg"), play("fg"), play("gh"), go_to(5), play("hd")};
}

// One entry per stone, so that a drag can show its stones one by one. The running totals are 2
// after gg, 7 after the black row, 11 after the white row, 14 after the three removals and 15
// after eb; setup_snapshot uses these as its step limits.
std::vector<EditStep> setup_script() {
  using game::StoneKind;
  std::vector<EditStep> out{go_to(4), set("gg", StoneKind::Black)};
  for (std::string_view p : {"bh", "ch", "dh", "eh", "fh"}) out.push_back(set(p, StoneKind::Black));
  for (std::string_view p : {"cb", "db", "eb", "fb"}) out.push_back(set(p, StoneKind::White));
  for (std::string_view p : {"bh", "ch", "dh"}) out.push_back(set(p, StoneKind::Empty));
  out.push_back(set("eb", StoneKind::Empty));
  return out;
}

// The second mark on ee puts a square where the triangle was, and the empty mark on hf takes the
// label B off again. marks_label_box relies on the positions of the label entries in this list.
std::vector<EditStep> marks_script() {
  using game::Mark;
  return {go_to(7),
          mark("ee", Mark::triangle()),
          mark("gc", Mark::triangle()),
          mark("eh", Mark::cross()),
          mark("fh", Mark::cross()),
          mark("gh", Mark::cross()),
          mark("ee", Mark::square()),
          mark("hc", Mark::label("A")),
          mark("hf", Mark::label("B")),
          mark("cd", Mark::label("C")),
          mark("hf", std::nullopt),
          plain(EditKind::ClearMarks)};
}

// These edits follow the same order and paths as tree_edit_step, after a first entry that goes to
// the starting node. The command numbers are not menu rows: the first command is 2, while its
// click points at row 1.
std::vector<EditStep> tree_edits_script() {
  return {path_to({0, 0, 0, 0}), tree_command({0, 0, 0, 0, 1}, 2),
          tree_command({0, 0, 0, 0, 1, 0, 0}, 0), tree_command({0, 0, 0}, 1),
          path_step(EditKind::ToggleFold, {0, 0, 0, 0})};
}

// The comment on the seventh move is written first, so it is already there when the story opens at
// snapshot 2, on move 3. The closing go_to(7) then arrives at the node that carries it.
std::vector<EditStep> comment_script(std::string_view title, std::string_view note,
                                     std::string_view later) {
  return {text_step(EditKind::Comment, {0, 0, 0, 0, 0, 0, 0}, later), go_to(3),
          text_step(EditKind::Name, {0, 0, 0}, title),
          text_step(EditKind::Comment, {0, 0, 0}, note), go_to(7)};
}

// A stone and a triangle are undone and redone as a pair; one more Undo takes the triangle back
// before a circle is set on the same point.
std::vector<EditStep> undo_script() {
  return {go_to(4),
          play("gg"),
          mark("gg", game::Mark::triangle()),
          plain(EditKind::Undo),
          plain(EditKind::Undo),
          plain(EditKind::Redo),
          plain(EditKind::Redo),
          plain(EditKind::Undo),
          mark("gg", game::Mark::circle())};
}

std::size_t play_snapshot(std::size_t step, float f) {
  switch (step) {
    case 0:
      // Entry 1 shows first, then five more over 0.1 to 0.8. At f = 0.45 half the span is gone,
      // part gives 2 and the result is 4, the entry that goes to move 7.
      return f < 0.1F ? 1 : std::min<std::size_t>(part(f, 0.1F, 0.7F, 5) + 2, 6);
    case 1:
      return f < 0.55F ? 6 : 7;
    case 2:
      return f < 0.35F ? 7 : f < 0.75F ? 8 : 9;
    case 3:
      return f < 0.6F ? 10 : 11;
    default:
      return 11;
  }
}

std::size_t setup_snapshot(std::size_t step, float f) {
  switch (step) {
    case 0:
      return f < 0.5F ? 1 : 2;
    case 1:
      // The added 1 puts the first stone down as soon as the span begins: f = 0.25 gives 3, f =
      // 0.5 gives 2 + 1 + 2 = 5, and the cap holds the end at 7. The two cases below work the same
      // way with four and three stones.
      return f < 0.25F ? 2 : std::min<std::size_t>(part(f, 0.25F, 0.55F, 5) + 1, 5) + 2;
    case 2:
      return f < 0.25F ? 7 : std::min<std::size_t>(part(f, 0.25F, 0.55F, 4) + 1, 4) + 7;
    case 3:
      return f < 0.25F ? 11 : std::min<std::size_t>(part(f, 0.25F, 0.55F, 3) + 1, 3) + 11;
    default:
      return f < 0.5F ? 14 : 15;
  }
}

// Each step begins on the snapshot the one before ended on, so nothing jumps at a step boundary.
// The last value, 12, is the length of marks_script.
std::size_t marks_snapshot(std::size_t step, float f) {
  switch (step) {
    case 0:
      return f < 0.35F ? 1 : f < 0.75F ? 2 : 3;
    case 1:
      return f < 0.25F ? 3 : std::min<std::size_t>(part(f, 0.25F, 0.55F, 3) + 1, 3) + 3;
    case 2:
      return f < 0.5F ? 6 : 7;
    case 3:
      return f < 0.25F ? 7 : f < 0.5F ? 8 : f < 0.75F ? 9 : 10;
    case 4:
      return f < 0.5F ? 10 : 11;
    default:
      return f < 0.35F ? 11 : 12;
  }
}

std::size_t tree_edits_snapshot(std::size_t step, float f) {
  // Each step shows its edit from 0.72 on, and the next step starts from that result: step 1 goes
  // from 2 to 3, and step 2 begins at 3. The cap of 5 is the length of tree_edits_script.
  return std::min<std::size_t>(step + 1 + (f >= 0.72F ? 1 : 0), 5);
}

std::size_t comment_snapshot(std::size_t step, float f) {
  switch (step) {
    case 0:
      return f < 0.85F ? 2 : 3;
    case 1:
      return f < 0.15F ? 3 : 4;
    default:
      return f < 0.4F ? 4 : 5;
  }
}

// Two script entries take effect in each of the four steps, so the steps end on snapshots 3, 5, 7
// and 9.
std::size_t undo_snapshot(std::size_t step, float f) {
  switch (step) {
    case 0:
      return f < 0.35F ? 1 : f < 0.75F ? 2 : 3;
    case 1:
      return f < 0.3F ? 3 : f < 0.7F ? 4 : 5;
    case 2:
      return f < 0.3F ? 5 : f < 0.7F ? 6 : 7;
    default:
      return f < 0.25F ? 7 : f < 0.6F ? 8 : 9;
  }
}

game::BoardPos rest_position(std::uint8_t width, std::uint8_t height) {
  return {static_cast<float>(width) - 0.4F, static_cast<float>(height) - 0.4F};
}

PointerAt pointer_at(std::span<const PointerKey> keys, float f) {
  if (keys.empty()) return {REST, false};
  // Written as a negated comparison so that a fraction that is not a number also lands on the
  // first key.
  if (!(f >= keys.front().t)) return {keys.front().at, false};
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const PointerKey& a = keys[i];
    const PointerKey& b = keys[i + 1];
    // A pair that ends at or before f is passed over, including one of no duration. When two keys
    // share a time, the pointer is therefore at the later one at once, with no glide.
    if (!(f < b.t)) continue;
    // Earlier passes have established that f is not before a.t, so the ratio is not negative. The
    // floor of 0.001 keeps the divisor from getting close to zero for keys almost at the same
    // time.
    const float e = smoothstep((f - a.t) / std::max(b.t - a.t, 0.001F));
    return {{a.at.x + e * (b.at.x - a.at.x), a.at.y + e * (b.at.y - a.at.y)}, a.pressed};
  }
  return {keys.back().at, keys.back().pressed};
}

// A press lasts from its key to the next, and play_snapshot changes in the middle of it: in step 1
// the button is down from 0.5 to 0.6 and the stone appears at 0.55. Step 0 leaves the pointer at
// rest, as the moves there come from keys. The last step clicks ge, but the snapshot stays at 11.
std::vector<PointerKey> play_pointer(std::size_t step) {
  switch (step) {
    case 0:
      return {{REST, 0, false}};
    case 1:
      return {{REST, 0.1F, false},
              {at("gg"), 0.45F, false},
              {at("gg"), 0.5F, true},
              {at("gg"), 0.6F, false}};
    case 2:
      return {{at("gg"), 0, false},
              {at("fg"), 0.28F, true},
              {at("fg"), 0.38F, false},
              {at("gh"), 0.68F, true},
              {at("gh"), 0.78F, false}};
    case 3:
      return {{REST, 0.1F, false},
              {at("hd"), 0.5F, false},
              {at("hd"), 0.55F, true},
              {at("hd"), 0.65F, false}};
    default:
      return {{at("hd"), 0.05F, false},
              {at("ge"), 0.3F, false},
              {at("ge"), 0.35F, true},
              {at("ge"), 0.45F, false}};
  }
}

std::vector<PointerKey> setup_pointer(std::size_t step) {
  // The button goes down at the first point at 0.2 and comes up at the second at 0.8, which
  // encloses the 0.25 to 0.8 span over which setup_snapshot adds or removes stones.
  const auto drag = [](std::string_view from, std::string_view to) {
    return std::vector<PointerKey>{
        {REST, 0.05F, false}, {at(from), 0.2F, true}, {at(to), 0.8F, false}};
  };
  const auto press = [](std::string_view p) {
    return std::vector<PointerKey>{
        {REST, 0.1F, false}, {at(p), 0.45F, false}, {at(p), 0.48F, true}, {at(p), 0.58F, false}};
  };
  switch (step) {
    case 0:
      return press("gg");
    case 1:
      return drag("bh", "fh");
    case 2:
      return drag("cb", "fb");
    case 3:
      return drag("bh", "dh");
    default:
      return press("eb");
  }
}

std::vector<PointerKey> marks_pointer(std::size_t step) {
  std::vector<PointerKey> keys;
  switch (step) {
    case 0:
      keys.push_back({REST, 0, false});
      click(keys, at("ee"), 0.1F);
      click(keys, at("gc"), 0.5F);
      break;
    case 1:
      keys = {{REST, 0.05F, false}, {at("eh"), 0.2F, true}, {at("gh"), 0.8F, false}};
      break;
    case 2:
      keys.push_back({REST, 0, false});
      click(keys, at("ee"), 0.25F);
      break;
    case 3:
      // These clicks start 0.25 apart but each takes 0.31, so their keys overlap. pointer_at stays
      // pressed on hc until 0.31 and is then directly on hf.
      keys.push_back({REST, 0, false});
      click(keys, at("hc"), 0);
      click(keys, at("hf"), 0.25F);
      click(keys, at("cd"), 0.5F);
      break;
    case 4:
      keys.push_back({REST, 0, false});
      click(keys, at("hf"), 0.25F);
      break;
    default:
      keys.push_back({REST, 0, false});
      break;
  }
  return keys;
}

// Only the steps that play or mark on the board move the pointer; the Undo and Redo steps in
// between leave it at rest.
std::vector<PointerKey> undo_pointer(std::size_t step) {
  switch (step) {
    case 0:
      return {{REST, 0.05F, false},
              {at("gg"), 0.3F, true},
              {at("gg"), 0.4F, false},
              {at("gg"), 0.7F, true},
              {at("gg"), 0.8F, false}};
    case 3:
      return {{REST, 0.3F, false},
              {at("gg"), 0.55F, true},
              {at("gg"), 0.65F, false},
              {REST, 0.8F, false}};
    default:
      return {{REST, 0, false}};
  }
}

// In step 3 the box is one letter ahead of the board: at snapshot 8 the A has been placed and B is
// offered. Removing a label frees its letter, so step 4 goes from D back to B.
std::optional<std::string> marks_label_box(std::size_t step, std::size_t snapshot) {
  if (step == 3) {
    if (snapshot <= 7) return "A";
    if (snapshot == 8) return "B";
    if (snapshot == 9) return "C";
    return "D";
  }
  if (step == 4) return snapshot <= 10 ? "D" : "B";
  // After the label B was taken off the box offers B again, and Clear Marks leaves it there.
  if (step == 5) return "B";
  return std::nullopt;
}

std::optional<game::Mark> marks_in_hand(std::size_t step, std::size_t snapshot) {
  switch (step) {
    case 0:
      return game::Mark::triangle();
    case 1:
      return game::Mark::cross();
    case 2:
      return game::Mark::square();
    case 3:
    case 4:
      // Dereferenced without a test because marks_label_box returns a letter for every snapshot of
      // steps 3 and 4. Another step added to this case needs a letter there too.
      return game::Mark::label(*marks_label_box(step, snapshot));
    default:
      return std::nullopt;
  }
}

// Starts before the white drag presses at 0.2 and ends after its release at 0.8, so the hand is
// white for the whole drag.
bool setup_white_in_hand(std::size_t step, float f) { return step == 2 && f > 0.1F && f < 0.9F; }

// The outer limits leave four presses, starting at 0.2, 0.4, 0.6 and 0.8, with the last one cut
// off at 0.85. For example, f = 0.25 gives 1.25, whose fraction 0.25 is below 0.4, so the key is
// down; f = 0.3 gives 1.5 and it is up.
bool play_key_pressed(float f) {
  const float five = 5 * f;
  return f > 0.1F && f < 0.85F && five - std::floor(five) < 0.4F;
}

game::Board move_stones(const game::Board& board,
                        std::span<const app::board::move_tool::Lifted> stones, std::int32_t dx,
                        std::int32_t dy) {
  game::Board out = board;
  for (const game::SetupItem& c : app::board::move_tool::moved_stones_setup(stones, {dx, dy})) {
    // Points outside the board are skipped, so a stone moved over the edge is missing from the
    // result. The remaining items are applied in list order, and a later one on the same point
    // wins.
    if (!out.contains(c.point)) continue;
    out = out.with_stone(static_cast<std::uint8_t>(c.stone), c.point);
  }
  return out;
}

MoveFrame move_frame(const game::Board& start, std::size_t step, float f) {
  constexpr std::int32_t DX = -1, DY = 2;
  // Both results are worked out from the starting board on each call, so a step can be shown
  // without having played the ones before it: step 1 builds on b1, and step 2 and later on b2.
  const game::Board b1 = move_stones(start, lone_stone(), DX, DY);
  const game::Board b2 = move_stones(b1, group_stones(), DX, DY);
  // The movement runs from 0.25 to 0.75, inside the press from 0.2 to 0.8, so the pointer holds
  // still briefly after pressing and before letting go.
  const float e = smoothstep(std::clamp((f - 0.25F) * 2, 0.0F, 1.0F));
  const bool dragging = f >= 0.2F && f < 0.8F;
  // Stones and outline jump from point to point while the pointer glides. At e = 0.5 the offset is
  // (-1, 1), since -0.5 rounds to -1, and the stone from (7, 1) is shown at (6, 2).
  const std::int32_t sx = rounded(static_cast<float>(DX) * e);
  const std::int32_t sy = rounded(static_cast<float>(DY) * e);
  const std::size_t s = std::min<std::size_t>(step, 2);
  const game::Board& base = s == 0 ? start : s == 1 ? b1 : b2;
  std::span<const app::board::move_tool::Lifted> lifted;
  if (s == 0) lifted = lone_stone();
  if (s == 1) lifted = group_stones();
  // Where the pointer takes hold: on the lone stone, on the corner of the outlined region, or on
  // the text's anchor.
  const game::BoardPos grab = s == 0   ? game::BoardPos{7, 1}
                              : s == 1 ? game::BoardPos{3, 3}
                                       : game::BoardPos{6, 4};
  MoveFrame out{base, {}, std::nullopt, {6, 4}, {}, dragging};
  if (!lifted.empty()) {
    if (dragging) {
      for (const auto& l : lifted) {
        // Lifted stones leave the board during the drag and are returned in `faded` instead, so
        // they do not show twice.
        if (base.contains({l.x, l.y})) out.board = out.board.with_stone(0, {l.x, l.y});
      }
    } else if (f >= 0.8F) {
      out.board = move_stones(base, lifted, DX, DY);
    }
  }
  // Text is not snapped to points; its anchor ends between them, at (5.6, 7.4).
  if (s == 2) out.text = {6.0F - 0.4F * e, 4.0F + 3.4F * e};
  if (s >= 1) {
    std::int64_t ox = 0, oy = 0;
    // The outline stays moved through the last step, where it spans (0, 3) to (2, 5).
    if (s == 2 || f >= 0.8F) {
      ox = DX;
      oy = DY;
    } else if (dragging) {
      ox = sx;
      oy = sy;
    }
    out.region = game::PointRect::spanning({held_coord(1 + ox), held_coord(1 + oy)},
                                           {held_coord(3 + ox), held_coord(3 + oy)});
  }
  if (dragging) {
    for (const auto& l : lifted) {
      out.faded.push_back(
          {held_coord(std::int64_t{l.x} + sx), held_coord(std::int64_t{l.y} + sy), l.white});
    }
  }
  if (f < 0.2F) {
    // Reaches the grab point at 0.18, a little before the press at 0.2.
    const float u = smoothstep(std::clamp(f / 0.18F, 0.0F, 1.0F));
    out.pointer = {REST.x + u * (grab.x - REST.x), REST.y + u * (grab.y - REST.y)};
  } else if (s == 2) {
    out.pointer = out.text;
  } else {
    out.pointer = {grab.x + static_cast<float>(DX) * e, grab.y + static_cast<float>(DY) * e};
  }
  return out;
}

std::vector<game::Rgb> draw_palette(std::span<const std::string> user) {
  std::vector<game::Rgb> out;
  for (const std::string& text : user) {
    if (const auto c = ::tavro::settings::parse_hex_color(text)) out.push_back(rgb_of(*c));
  }
  // Tests the result and not the input, so a list in which no entry parses falls back just like an
  // empty one.
  if (out.empty()) {
    // The defaults are dereferenced without a test, so each must be a colour that parse_hex_color
    // accepts.
    for (std::string_view text : ::tavro::settings::DEFAULT_DRAWING_COLORS)
      out.push_back(rgb_of(*::tavro::settings::parse_hex_color(text)));
  }
  return out;
}

std::vector<game::BoardPos> pen_stroke(float progress, std::size_t first, std::size_t last) {
  std::vector<game::BoardPos> out;
  for (std::size_t i = first; i <= last; ++i) {
    // Points on an ellipse around (4.4, 6.0), starting at angle -2.2 and covering 0.97 of a turn,
    // which leaves the loop slightly open. An index beyond the progress is held at the tip: at
    // progress 0.5, indices 20 to 40 all give the same place. Asking for index 40 alone therefore
    // yields the pen's tip.
    const double a = std::min(static_cast<double>(progress), static_cast<double>(i) / 40.0) * 2 *
                         std::numbers::pi * 0.97 -
                     2.2;
    out.push_back({static_cast<float>(4.4 + 1.25 * std::cos(a)),
                   static_cast<float>(6.0 + 0.95 * std::sin(a))});
  }
  return out;
}

DrawFrame draw_frame(std::span<const game::Rgb> palette, std::string_view sample, std::size_t step,
                     float f) {
  using namespace game::drawing;
  // Wraps round a short palette, so with two colours index 3 takes the second one; an empty
  // palette gives a default colour.
  const auto colour = [&](std::size_t k) {
    return palette.empty() ? game::Rgb{} : palette[k % palette.size()];
  };
  const game::Drawing pen{Pen{colour(0), pen_stroke(1, 0, 40)}};
  const game::Drawing arrow{Arrow{colour(3), {7, 8}, {5, 6}}};
  const game::Drawing rect{Rect{colour(1), {0.5F, 0.5F}, {3.5F, 3.5F}}};
  const game::Drawing shade{Shade{colour(2), {5.5F, 0.5F}, {8.5F, 3.5F}}};
  const game::Drawing text{Text{colour(4), {2, 5}, std::string(sample)}};
  const std::array<const game::Drawing*, 5> templates{&pen, &arrow, &rect, &shade, &text};
  const std::size_t s = std::min<std::size_t>(step, 5);
  // These match the colour indices of the drawings above, so the outlined swatch is the colour in
  // use. The removal step goes back to the first.
  static constexpr std::array<std::size_t, 6> SWATCH{0, 3, 1, 2, 4, 0};
  DrawFrame out;
  out.swatch = SWATCH[s];
  // Drawings of earlier steps are complete. The text is left out in step 4, which adds its typed
  // part itself, and is added whole in step 5.
  for (std::size_t k = 0; k < std::min<std::size_t>(s, 4); ++k)
    out.finished.push_back(*templates[k]);
  if (s == 5) out.finished.push_back(text);
  // The pen stroke was added first, so erasing the front removes it, halfway through the click
  // made by REMOVE.
  if (s == 5 && f >= 0.5F && !out.finished.empty()) out.finished.erase(out.finished.begin());
  const float e = smoothstep(std::clamp((f - 0.2F) / 0.6F, 0.0F, 1.0F));
  const auto lerp = [e](game::BoardPos a, game::BoardPos b) {
    return game::BoardPos{a.x + e * (b.x - a.x), a.y + e * (b.y - a.y)};
  };
  if (s <= 3) {
    // Keeps a little of the stroke from the first moment: 40 * 0.01 rounds up to index 1, which
    // gives two points to draw between.
    const float q = std::max(e, 0.01F);
    game::BoardPos start, end, drag;
    if (s == 0) {
      const auto begun = pen_stroke(0.01F, 40, 40);
      const auto ended = pen_stroke(1, 40, 40);
      start = begun.front();
      end = ended.front();
      drag = pen_stroke(q, 40, 40).front();
    } else {
      static constexpr std::array<std::array<game::BoardPos, 2>, 3> DRAGS{
          {{{{7.3F, 7.8F}, {5.2F, 5.8F}}},
           {{{0.5F, 0.5F}, {3.5F, 3.5F}}},
           {{{5.5F, 0.5F}, {8.5F, 3.5F}}}}};
      start = DRAGS[s - 1][0];
      end = DRAGS[s - 1][1];
      drag = lerp(start, end);
    }
    if (f >= 0.2F && f < 0.82F) {
      if (s == 0) {
        const auto points = pen_stroke(q, 0, static_cast<std::size_t>(std::ceil(40 * q)));
        out.faded = game::Drawing{Pen{colour(0), points}};
      } else if (s == 1) {
        // The head snaps to a point of the 9 by 9 board. The pointer ends at (5.2, 5.8), which
        // rounds to (5, 6), the head of the finished arrow, so nothing shifts when that replaces
        // it.
        const game::BoardPos head{std::clamp(std::round(drag.x), 0.0F, 8.0F),
                                  std::clamp(std::round(drag.y), 0.0F, 8.0F)};
        out.faded = game::Drawing{Arrow{colour(3), {7, 8}, head}};
      } else if (s == 2) {
        out.faded = game::Drawing{Rect{colour(1), {0.5F, 0.5F}, drag}};
      } else {
        // The growing shade goes among the finished drawings, not into `faded`, which stays empty
        // in this step.
        out.finished.push_back(game::Drawing{Shade{colour(2), {5.5F, 0.5F}, drag}});
      }
    } else if (f >= 0.82F) {
      out.finished.push_back(*templates[s]);
    }
    if (f < 0.2F) {
      const float u = smoothstep(std::clamp(f / 0.18F, 0.0F, 1.0F));
      out.pointer = {REST.x + u * (start.x - REST.x), REST.y + u * (start.y - REST.y)};
    } else if (f < 0.8F) {
      out.pointer = drag;
    } else {
      out.pointer = end;
    }
    out.pressed = f >= 0.2F && f < 0.82F;
    return out;
  }
  if (s == 4) {
    const std::size_t length = tavro::base::text::count_code_points(sample);
    // Counted in code points, not bytes, and rounded up: ten characters at f = 0.4 give 2.5, so 3
    // are shown. The full length is reached at about 0.7 and the minimum holds it there.
    out.typed = f < 0.3F ? 0
                         : std::min(length, static_cast<std::size_t>(std::ceil(
                                                static_cast<float>(length) * (f - 0.3F) / 0.4F)));
    out.finished.push_back(
        game::Drawing{Text{colour(4), {2, 5}, first_characters(sample, out.typed)}});
    out.pointer = {2.9F, 5.5F};
    out.pressed = f > 0.12F && f < 0.2F;
    return out;
  }
  // The click lands on the first point of the pen stroke, that is pen_stroke at angle -2.2. If the
  // ellipse or its start angle changes, these coordinates must follow.
  static const std::array<PointerKey, 4> REMOVE{{{REST, 0.05F, false},
                                                 {{3.6643736F, 5.2319283F}, 0.4F, false},
                                                 {{3.6643736F, 5.2319283F}, 0.45F, true},
                                                 {{3.6643736F, 5.2319283F}, 0.55F, false}}};
  const PointerAt p = pointer_at(REMOVE, f);
  out.pointer = p.at;
  out.pressed = p.pressed;
  return out;
}

// Rounding up shows a character as soon as f passes start: length 10, start 0.25, span 0.5 and f =
// 0.375 give 2.5, so 3. A span of zero shows the whole text at once, as the infinite ratio is cut
// to 1.
std::size_t typed_characters(std::size_t length, float f, float start, float span) {
  if (!(f > start)) return 0;
  const float u = std::min(1.0F, (f - start) / span);
  const auto n = static_cast<std::size_t>(std::ceil(static_cast<double>(length) * u));
  return std::min(n, length);
}

std::string first_characters(std::string_view text, std::size_t n) {
  return std::string(text.substr(0, tavro::base::text::code_point_start(text, n)));
}

// Steps past the last return the last entry. The ring follows the edit: promoting the branch
// ending in 1 rings the path ending in 0, and deleting a branch rings its parent.
const TreeEditStep& tree_edit_step(std::size_t step) {
  static const std::array<TreeEditStep, 4> STEPS{{
      {{0, 0, 0, 0, 1}, 1, {0, 0, 0, 0, 0}},
      {{0, 0, 0, 0, 1, 0, 0}, 6, {0, 0, 0, 0, 1, 0}},
      {{0, 0, 0}, 2, {0, 0, 0}},
      {{0, 0, 0, 0}, 0, {0, 0, 0, 0}},
  }};
  return STEPS[std::min<std::size_t>(step, STEPS.size() - 1)];
}

std::vector<game::Point> count_guess() { return {{1, 2}, {7, 6}, {7, 7}}; }

// The names and the event are escaped because a closing bracket or backslash in them would
// otherwise break the SGF property value.
std::string info_game_sgf(std::string_view event) {
  std::string out = "(;GM[1]FF[4]SZ[9]KM[6.5]RU[Japanese]PB[";
  out += sgf::escape_value(kit::SAMPLE_NAMES[2]);
  out += "]BR[3k]PW[";
  out += sgf::escape_value(kit::SAMPLE_NAMES[3]);
  out += "]WR[2k]RE[B+10.5]DT[2026-09-12]EV[";
  out += sgf::escape_value(event);
  out += "])";
  return out;
}

}  // namespace tavro::ui::help_examples::editing
