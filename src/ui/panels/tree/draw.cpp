// The Tree area: every visible node of the game as a disc on the tree's grid, the line through
// the current node lit, the find bar's matches marked. A click or a drag across discs moves the
// board, a drag from empty space pans, a double-click folds, and the right-click menu folds,
// edits and copies branches. The layout is the App's (rebuilt only when the tree changed); the
// drawing itself (tree_area) reads only its input, so the manual's live tree figure runs it on a
// document of its own.
#include "ui/panels/tree/draw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/panels/find_state.h"
#include "app/tree_layout/geometry.h"
#include "game/command.h"
#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "review/report.h"
#include "ui/board/style.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/panels/tree/tree.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::panels::tree {
namespace {
using app::tree_layout::Orientation;
using app::tree_layout::Pt;

toolkit::Color times(toolkit::Color c, float f) {
  auto ch = [f](std::uint8_t v) {
    return static_cast<std::uint8_t>(
        std::clamp(std::round(static_cast<float>(v) * f), 0.0F, 255.0F));
  };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Orientation orientation_of(docking::TreeOrientation o) {
  switch (o) {
    case docking::TreeOrientation::horizontal:
      return Orientation::Horizontal;
    case docking::TreeOrientation::vertical:
      return Orientation::Vertical;
    case docking::TreeOrientation::automatic:
      break;
  }
  return Orientation::Auto;
}

// The node's name for the menu heading and the tooltip.
std::string node_name(const TreeInput& in, game::NodeKey key) {
  const auto& g = *in.game;
  const auto& node = g.node(key);
  const std::string number = std::to_string(node.move_number);
  if (!node.move) {
    if (key == g.root()) return i18n::tr("board-tree-node-start");
    return i18n::tr("board-tree-node-setup", {{"move", number}});
  }
  const auto parent = g.parent(key);
  if (in.hide_next_moves && parent && *parent == in.current)
    return i18n::tr("board-tree-node-hidden", {{"move", number}});
  const auto& m = *node.move;
  const std::string vertex =
      m.point ? i18n::coordinates::vertex_name(i18n::coordinates::label_script(), m.point->x,
                                               m.point->y, g.height())
              : std::string();
  return i18n::tr("board-tree-node-move",
                  {{"move", number},
                   {"player", m.color == game::Color::White ? "white" : "black"},
                   {"is_pass", m.point ? "no" : "yes"},
                   {"vertex", vertex}});
}

// The points the move lost against the position before it; none without the analysis.
std::optional<double> move_loss(const TreeInput& in, game::NodeKey key) {
  if (in.analyses == nullptr) return std::nullopt;
  return review::move_loss(*in.analyses, review::line_node(*in.game, key));
}

std::size_t hides(const game::Game& g, game::NodeKey key) {
  return app::tree_layout::hidden_when_collapsed(g, key, g.is_main_line(key));
}

}  // namespace

std::vector<NodeMenuRow> node_menu_rows(const game::Game& g,
                                        const app::tree_layout::TreeLayout& layout,
                                        game::NodeKey key) {
  using Tag = TreeAction::Tag;
  const auto* placed = layout.find(key);
  const bool root = key == g.root();
  const auto parent = g.parent(key);
  const NodeMenuRow separator{};
  std::vector<NodeMenuRow> rows;
  if (placed && placed->collapsed)
    rows.push_back({"board-tree-expand", true, TreeAction{Tag::ToggleCollapse, key}});
  else
    rows.push_back(
        {"board-tree-collapse", hides(g, key) > 0, TreeAction{Tag::ToggleCollapse, key}});
  rows.push_back({"board-tree-promote", !g.is_main_line(key),
                  TreeAction{Tag::Edit, key, TreeEdit::PromoteToMainLine}});
  rows.push_back({"board-tree-prune-siblings", parent && g.node(*parent).children.size() > 1,
                  TreeAction{Tag::Edit, key, TreeEdit::DeleteOtherVariations}});
  rows.push_back(separator);
  rows.push_back({"board-tree-cut-branch", !root,
                  TreeAction{Tag::Clipboard, key, {}, keymap::Action::CutSubtree}});
  rows.push_back({"board-tree-copy-branch", true,
                  TreeAction{Tag::Clipboard, key, {}, keymap::Action::CopySubtree}});
  rows.push_back({"board-tree-paste-branch", true,
                  TreeAction{Tag::Clipboard, key, {}, keymap::Action::PasteSubtree}});
  rows.push_back(separator);
  rows.push_back(
      {"board-tree-delete-branch", !root, TreeAction{Tag::Edit, key, TreeEdit::DeleteBranch}});
  return rows;
}

namespace {

// The right-click menu's node rows; the action chosen, if any.
std::optional<TreeAction> node_rows(const TreeInput& in, std::optional<game::NodeKey> node) {
  const auto& g = *in.game;
  const auto& layout = *in.layout;
  if (!node || !g.is_attached(*node)) {
    toolkit::text_disabled("%s", i18n::tr("board-tree-no-node").c_str());
    return std::nullopt;
  }
  const auto key = *node;
  toolkit::text_unformatted(node_name(in, key).c_str());
  toolkit::separator();
  std::optional<TreeAction> chosen;
  for (const NodeMenuRow& row : node_menu_rows(g, layout, *node)) {
    if (row.message.empty()) {
      toolkit::separator();
    } else if (toolkit::menu_item(i18n::tr(row.message).c_str(), nullptr, false, row.enabled)) {
      chosen = row.action;
    }
  }
  return chosen;
}

// The colour switches and the orientation submenu, written into the answer.
void option_rows(toolkit::Context& ui, const TreeInput& in, TreeAnswer& answer) {
  bool good = in.good_colors, mistakes = in.mistake_colors;
  const bool g1 = toolkit::menu_item(i18n::tr("board-tree-color-good").c_str(), nullptr, &good);
  const bool g2 =
      toolkit::menu_item(i18n::tr("board-tree-color-mistakes").c_str(), nullptr, &mistakes);
  if (g1 || g2) answer.options = docking::TreeOptions{good, mistakes};
  if (toolkit::begin_menu(i18n::tr("board-tree-orientation").c_str())) {
    const std::pair<const char*, docking::TreeOrientation> rows[] = {
        {"board-tree-horizontal", docking::TreeOrientation::horizontal},
        {"board-tree-vertical", docking::TreeOrientation::vertical},
        {"board-tree-auto", docking::TreeOrientation::automatic},
    };
    for (const auto& [id, value] : rows) {
      toolkit::push_id(id);
      if (widgets::widgets::menu_radio(ui, i18n::tr(id), in.orientation == value).clicked) {
        answer.orientation = value;
        toolkit::close_current_popup();
      }
      toolkit::pop_id();
    }
    toolkit::end_menu();
  }
}

void apply(const app::core::View& app, app::core::CommandSink& commands, const TreeAction& a,
           app::layout::AreaOutcome& outcome) {
  const auto& g = app.game();
  if (!g.is_attached(a.node)) return;
  switch (a.tag) {
    case TreeAction::Tag::Select:
      commands.push(app::session::SelectNode{a.node});
      break;
    case TreeAction::Tag::ToggleCollapse:
      commands.push(app::panels::ToggleCollapse{a.node});
      break;
    case TreeAction::Tag::Edit:
      switch (a.edit) {
        case TreeEdit::DeleteBranch:
          commands.push(app::session::EditStructure{game::DeleteNode{a.node}});
          break;
        case TreeEdit::DeleteOtherVariations:
          commands.push(app::session::EditStructure{game::DeleteSiblings{a.node}});
          break;
        case TreeEdit::PromoteToMainLine:
          commands.push(app::session::EditStructure{game::PromoteLine{a.node}});
          break;
      }
      break;
    case TreeAction::Tag::Clipboard:
      // The branch commands act on the current node.
      commands.push(app::session::SelectNode{a.node});
      outcome.actions.push_back(a.clipboard);
      break;
  }
}

int as_int(std::uint32_t v) { return static_cast<int>(v); }
std::uint32_t as_u32(int v) { return static_cast<std::uint32_t>(v); }

// The keys of what the canvas remembers between frames in the window's storage.
struct TreeIds {
  toolkit::Id orientation, pan, seen_index, seen_version, menu_has, menu_index, menu_version;
};
TreeIds tree_ids() {
  return {toolkit::scoped_id("tree_orientation"), toolkit::scoped_id("pan"),
          toolkit::scoped_id("seen_index"),       toolkit::scoped_id("seen_version"),
          toolkit::scoped_id("menu_has"),         toolkit::scoped_id("menu_index"),
          toolkit::scoped_id("menu_version")};
}

// The tree's grid on the screen: its origin, zoom and orientation.
struct TreeCanvas {
  toolkit::Vec2 origin;
  float z;
  Orientation o;

  toolkit::Vec2 screen(Pt p) const { return toolkit::Vec2{origin.x + p.x * z, origin.y + p.y * z}; }
  toolkit::Vec2 centre_of(const app::tree_layout::TreeLayoutNode& n) const {
    return screen(app::tree_layout::node_centre(n.column, n.row, o));
  }
};

// The draw list's clip, widened by half a cell: what lies outside is not painted.
struct Clip {
  toolkit::Vec2 min, max;
  float half;
  bool visible(toolkit::Vec2 a, toolkit::Vec2 b) const {
    return std::max(a.x, b.x) + half >= min.x && std::min(a.x, b.x) - half <= max.x &&
           std::max(a.y, b.y) + half >= min.y && std::min(a.y, b.y) - half <= max.y;
  }
};

// What the pointer does on the canvas: a press on a disc or a drag across discs selects, a drag
// from empty space pans, a double-click folds, a right click opens the menu on the node under it.
struct TreePointer {
  std::optional<TreeAction> action;
  bool tip = false;  // the pointer rests on a disc: the tooltip and the hand
};
TreePointer pointer_on_tree(const TreeInput& in, const TreeIds& ids, bool hovered, bool active,
                            const app::tree_layout::TreeLayoutNode* under) {
  const auto& g = *in.game;
  toolkit::Storage storage = toolkit::state_storage();
  TreePointer out;
  const bool panning = active && storage.get_int(ids.pan, 0) == 1;
  if (toolkit::is_item_activated() && toolkit::is_mouse_down(toolkit::MouseButton::Left))
    storage.set_int(ids.pan, under ? 2 : 1);
  if (active && toolkit::is_mouse_down(toolkit::MouseButton::Left)) {
    if (storage.get_int(ids.pan, 0) == 1) {
      const toolkit::Vec2 d = toolkit::io().mouse_delta();
      toolkit::set_scroll_x(toolkit::scroll_x() - d.x);
      toolkit::set_scroll_y(toolkit::scroll_y() - d.y);
      toolkit::set_mouse_cursor(toolkit::MouseCursor::ResizeAll);
    } else if (under && !(under->key == in.current)) {
      out.action = TreeAction{TreeAction::Tag::Select, under->key};
    }
  }
  if (hovered && under && toolkit::is_mouse_double_clicked(toolkit::MouseButton::Left) &&
      (under->collapsed || hides(g, under->key) > 0))
    out.action = TreeAction{TreeAction::Tag::ToggleCollapse, under->key};
  if (hovered && toolkit::is_mouse_released(toolkit::MouseButton::Right)) {
    storage.set_int(ids.menu_has, under ? 1 : 0);
    if (under) {
      storage.set_int(ids.menu_index, as_int(under->key.index));
      storage.set_int(ids.menu_version, as_int(under->key.version));
    }
    toolkit::open_popup("tree_menu");
  }
  out.tip = hovered && under && !panning;
  if (out.tip) toolkit::set_mouse_cursor(toolkit::MouseCursor::Hand);
  return out;
}

// Scrolls the current node, or the find bar's reveal, into the middle when the current node or
// the orientation changed (not while a button is held).
void scroll_into_view(const TreeInput& in, const TreeIds& ids, Orientation o, float z,
                      toolkit::Vec2 size, toolkit::Vec2 avail) {
  toolkit::Storage storage = toolkit::state_storage();
  const auto& layout = *in.layout;
  const auto current = in.current;
  const int seen_o = storage.get_int(ids.orientation, -1);
  const bool moved = storage.get_int(ids.seen_index, -1) != as_int(current.index) ||
                     storage.get_int(ids.seen_version, -1) != as_int(current.version);
  storage.set_int(ids.orientation, static_cast<int>(o));
  storage.set_int(ids.seen_index, as_int(current.index));
  storage.set_int(ids.seen_version, as_int(current.version));
  const app::tree_layout::TreeLayoutNode* centre_on = nullptr;
  if (in.reveal) centre_on = layout.find(*in.reveal);
  if (!centre_on && (moved || in.centre_current || seen_o != static_cast<int>(o)))
    centre_on = layout.find(current);
  if (centre_on && !toolkit::is_mouse_down(toolkit::MouseButton::Left)) {
    const Pt c = app::tree_layout::node_centre(centre_on->column, centre_on->row, o);
    const float x = (app::tree_layout::MARGIN + c.x) * z, y = (app::tree_layout::MARGIN + c.y) * z;
    if (size.x > avail.x) toolkit::set_scroll_x(std::max(0.0F, x - avail.x / 2));
    if (size.y > avail.y) toolkit::set_scroll_y(std::max(0.0F, y - avail.y / 2));
  }
}

// The window of the grid the clip shows, a cell wider on every side: what a frame looks at.
struct GridWindow {
  std::uint32_t first_column = 0, last_column = 0, first_row = 0, last_row = 0;
};
GridWindow grid_window(const TreeCanvas& canvas, const Clip& clip) {
  const float cell = app::tree_layout::CELL * canvas.z;
  auto cells = [&](float from, float to, float origin) {
    const float a = std::floor((from - origin) / cell) - 1,
                b = std::floor((to - origin) / cell) + 1;
    constexpr float LIMIT = 4.0e9F;
    return std::pair{static_cast<std::uint32_t>(std::clamp(a, 0.0F, LIMIT)),
                     static_cast<std::uint32_t>(std::clamp(b, 0.0F, LIMIT))};
  };
  auto [x0, x1] = cells(clip.min.x, clip.max.x, canvas.origin.x);
  auto [y0, y1] = cells(clip.min.y, clip.max.y, canvas.origin.y);
  if (canvas.o == Orientation::Vertical) return {y0, y1, x0, x1};
  return {x0, x1, y0, y1};
}

// The layout's nodes in the window (positions in its nodes, in layout order), and the lines that
// cross it: every node's line from its parent, and for the variations' runs that pass through
// the window from above, the line to the first child below it.
struct InView {
  std::vector<std::uint32_t> nodes;
  std::vector<
      std::pair<const app::tree_layout::TreeLayoutNode*, const app::tree_layout::TreeLayoutNode*>>
      edges;  // parent, child
};
void gather_in_view(const game::Game& g, const app::tree_layout::TreeLayout& layout,
                    const GridWindow& w, InView& out) {
  layout.nodes_in(w.first_column, w.last_column, w.first_row, w.last_row, out.nodes);
  out.edges.clear();
  for (const std::uint32_t i : out.nodes) {
    const auto& n = layout.nodes[i];
    if (const auto parent = g.parent(n.key))
      if (const auto* p = layout.find(*parent)) out.edges.emplace_back(p, &n);
  }
  std::vector<const app::tree_layout::TreeRun*> runs;
  layout.runs_in(w.first_column == 0 ? 0 : w.first_column - 1, w.last_column, w.first_row,
                 w.last_row, runs);
  for (const auto* run : runs) {
    const auto& p = layout.nodes[run->node];
    if (run->last <= w.last_row) continue;  // its children in the window were gathered above
    // The children lie ever lower by their order: the first one below the window.
    const auto& children = g.node(p.key).children;
    std::size_t lo = 1, hi = children.size();
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      const auto* c = layout.find(children[mid]);
      if (c && c->row > w.last_row) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    for (std::size_t k = lo; k < children.size(); ++k) {
      if (const auto* c = layout.find(children[k])) {
        out.edges.emplace_back(&p, c);
        break;
      }
    }
  }
}

// One call the canvas makes on its draw list, with every argument it is made with: the lines and
// discs are worked out into these, and the list is painted from them (or the run they painted
// last frame appended again while they are the same). Four-byte fields only: no padding.
struct TreeStroke {
  enum Kind : std::uint32_t { Line, Bezier, Disc, Ring, Plus, Frame };
  std::uint32_t kind = Line;
  toolkit::PackedColor colour = 0;
  float v[9] = {};  // the points, then the radius, the thickness, the rounding or the text's size
};
static_assert(sizeof(TreeStroke) == 11 * 4, "no padding between a stroke's fields");

TreeStroke stroke(TreeStroke::Kind kind, toolkit::PackedColor colour,
                  std::initializer_list<float> v) {
  TreeStroke s;
  s.kind = kind;
  s.colour = colour;
  std::copy(v.begin(), v.end(), s.v);
  return s;
}

// The lines between parents and children, the lit ones (the current node's line) on top.
void tree_lines(std::vector<TreeStroke>& out, const app::tree_layout::LitLine& lit,
                const InView& in_view, const TreeCanvas& canvas, const Clip& clip,
                app::tree_layout::LineStyle line_style, toolkit::Color accent) {
  const float z = canvas.z;
  const toolkit::PackedColor line_colour = toolkit::to_imgui(toolkit::Color{110, 110, 120, 255});
  const toolkit::PackedColor lit_colour = toolkit::to_imgui(accent);
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [parent, child] : in_view.edges) {
      const bool on_line = lit.contains(child->key);
      if (on_line != (pass == 1)) continue;
      const Pt a = app::tree_layout::node_centre(parent->column, parent->row, canvas.o);
      const Pt b = app::tree_layout::node_centre(child->column, child->row, canvas.o);
      if (!clip.visible(canvas.screen(a), canvas.screen(b))) continue;
      const auto shape = app::tree_layout::edge_shape(line_style, a, b, canvas.o);
      const toolkit::PackedColor col = on_line ? lit_colour : line_colour;
      const float w = (on_line ? 2.0F : 1.0F) * z;
      if (shape.bezier && shape.points.size() == 4) {
        const toolkit::Vec2 p0 = canvas.screen(shape.points[0]),
                            p1 = canvas.screen(shape.points[1]),
                            p2 = canvas.screen(shape.points[2]),
                            p3 = canvas.screen(shape.points[3]);
        out.push_back(
            stroke(TreeStroke::Bezier, col, {p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, w}));
      } else {
        for (std::size_t i = 1; i < shape.points.size(); ++i) {
          const toolkit::Vec2 p = canvas.screen(shape.points[i - 1]),
                              q = canvas.screen(shape.points[i]);
          out.push_back(stroke(TreeStroke::Line, col, {p.x, p.y, q.x, q.y, w}));
        }
      }
    }
  }
}

// What lights a disc besides its move: the find bar's matches, the disc under the pointer and
// the node the menu is open on.
struct DiscMarks {
  const app::tree_layout::TreeLayoutNode* tip = nullptr;
  std::optional<game::NodeKey> menu_node;  // while the menu is open
};

// The discs: the find bar's matches ringed (the others faded), the move's colour, the ring of
// its move class, a dot for a comment, a plus when folded; then the current node's frame.
void tree_discs(std::vector<TreeStroke>& out, const toolkit::Context& ui, const TreeInput& in,
                const InView& in_view, const TreeCanvas& canvas, const Clip& clip,
                const DiscMarks& marks, toolkit::Font* font) {
  const auto& g = *in.game;
  const auto& layout = *in.layout;
  const float z = canvas.z;
  const bool finding = !in.hits.empty();
  std::optional<game::NodeKey> current_match;
  if (finding && in.hit < in.hits.size()) current_match = in.hits[in.hit];
  const auto& style = *in.style;
  const toolkit::Color accent = toolkit::theme_colors(ui).accent;
  const toolkit::Color plain_ring = style.stone_edge;
  const toolkit::Color moveless{140, 140, 150, 255};
  const auto disc = [&](toolkit::Vec2 c, float r, toolkit::Color colour) {
    out.push_back(stroke(TreeStroke::Disc, toolkit::to_imgui(colour), {c.x, c.y, r}));
  };
  const auto ring = [&](toolkit::Vec2 c, float r, toolkit::Color colour, float thickness) {
    out.push_back(stroke(TreeStroke::Ring, toolkit::to_imgui(colour), {c.x, c.y, r, thickness}));
  };
  for (const std::uint32_t i : in_view.nodes) {
    const auto& n = layout.nodes[i];
    const toolkit::Vec2 c = canvas.centre_of(n);
    if (!clip.visible(c, c)) continue;
    const bool match = finding && std::find(in.hits.begin(), in.hits.end(), n.key) != in.hits.end();
    if (match) {
      if (current_match && *current_match == n.key)
        disc(c, 8 * z, times(accent, 0.55F));
      else
        ring(c, 8 * z, accent, 1.5F * z);
    }
    if (marks.tip == &n) disc(c, 9 * z, times(accent, 0.6F));
    const float f = finding && !match ? 0.5F : 1.0F;
    const auto& node = g.node(n.key);
    const toolkit::Color fill = !node.move                               ? moveless
                                : node.move->color == game::Color::White ? style.white_stone
                                                                         : style.black_stone;
    disc(c, 5 * z, times(fill, f));
    std::optional<std::size_t> ring_of;
    const auto parent = g.parent(n.key);
    if (!(in.hide_next_moves && parent && *parent == in.current))
      ring_of = app::tree_layout::ring_class(move_loss(in, n.key), in.thresholds, in.good_colors,
                                             in.mistake_colors);
    if (ring_of) {
      const toolkit::Color rc = style.class_colours.empty() ? toolkit::Color{160, 160, 160, 255}
                                                            : style.class_colour(*ring_of);
      ring(c, 5 * z, times(rc, f), 2.0F * z);
    } else {
      ring(c, 5 * z, times(plain_ring, f), 1.0F * z);
    }
    if (node.has("N") || node.has("C")) {
      const toolkit::Vec2 d{c.x + 4 * z, c.y - 4 * z};
      disc(d, 2.6F * z, times(TREE_NOTE_DOT, f));
      ring(d, 2.6F * z, times(plain_ring, f), 1.0F * z);
    }
    if (n.collapsed) {
      const toolkit::Color text = node.move && node.move->color == game::Color::Black
                                      ? style.white_stone
                                      : style.black_stone;
      const float fs = 11 * z;
      const toolkit::Vec2 ts = toolkit::font_calc_text_size(font, fs, 1e9F, 0, "+");
      out.push_back(stroke(TreeStroke::Plus, toolkit::to_imgui(times(text, f)),
                           {c.x - ts.x / 2, c.y - ts.y / 2, fs}));
    }
    if (marks.menu_node && *marks.menu_node == n.key) ring(c, 8.5F * z, accent, 2.0F * z);
  }
  if (const auto* cur = layout.find(in.current)) {
    const toolkit::Vec2 c = canvas.centre_of(*cur);
    out.push_back(stroke(
        TreeStroke::Frame, toolkit::to_imgui(TREE_CURRENT_FRAME),
        {c.x - clip.half, c.y - clip.half, c.x + clip.half, c.y + clip.half, 2 * z, 1.5F * z}));
  }
}

void paint_strokes(toolkit::DrawList dl, std::span<const TreeStroke> strokes, toolkit::Font* font) {
  for (const TreeStroke& s : strokes) {
    const float* v = s.v;
    switch (s.kind) {
      case TreeStroke::Line:
        dl.add_line({v[0], v[1]}, {v[2], v[3]}, s.colour, v[4]);
        break;
      case TreeStroke::Bezier:
        dl.add_bezier_cubic({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}, s.colour, v[8]);
        break;
      case TreeStroke::Disc:
        dl.add_circle_filled({v[0], v[1]}, v[2], s.colour);
        break;
      case TreeStroke::Ring:
        dl.add_circle({v[0], v[1]}, v[2], s.colour, 0, v[3]);
        break;
      case TreeStroke::Plus:
        dl.add_text(font, v[2], {v[0], v[1]}, s.colour, "+");
        break;
      case TreeStroke::Frame:
        dl.add_rect({v[0], v[1]}, {v[2], v[3]}, s.colour, v[4], toolkit::DrawFlags::None, v[5]);
        break;
    }
  }
}

}  // namespace

TreeAnswer tree_area(toolkit::Context& ui, const TreeInput& in, const toolkit::Rect& rect) {
  TreeAnswer answer;
  if (in.game == nullptr || in.layout == nullptr || in.lit == nullptr || in.style == nullptr)
    return answer;
  const auto& layout = *in.layout;
  const auto& g = *in.game;
  const float z = ui.zoom();

  const Orientation o =
      app::tree_layout::effective(orientation_of(in.orientation), rect.width(), rect.height());
  const toolkit::Color accent = toolkit::theme_colors(ui).accent;

  toolkit::set_cursor_screen_pos({rect.min.x, rect.min.y});
  toolkit::begin_child(
      "tree_area", {std::max(1.0F, rect.width()), std::max(1.0F, rect.height())}, false,
      toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::HorizontalScrollbar);
  toolkit::Storage storage = toolkit::state_storage();
  const TreeIds ids = tree_ids();

  const Pt content = app::tree_layout::content_size(layout.columns, layout.rows, o);
  const toolkit::Vec2 avail = toolkit::content_region_avail();
  const toolkit::Vec2 size{std::max(content.x * z, avail.x), std::max(content.y * z, avail.y)};
  const toolkit::Vec2 start = toolkit::cursor_screen_pos();
  toolkit::invisible_button(
      "tree_canvas", size,
      toolkit::ButtonFlags::MouseButtonLeft | toolkit::ButtonFlags::MouseButtonRight);
  toolkit::record_last_item(ui, toolkit::Role::Image, i18n::tr("areas-tree"), false, true);
  const bool hovered = toolkit::is_item_hovered();
  const bool active = toolkit::is_item_active();
  const TreeCanvas canvas{
      {start.x + app::tree_layout::MARGIN * z, start.y + app::tree_layout::MARGIN * z}, z, o};
  const toolkit::Vec2 mouse = toolkit::mouse_pos();
  const app::tree_layout::TreeLayoutNode* under = nullptr;
  if (hovered || active) {
    if (auto cell = app::tree_layout::hit_cell(
            {(mouse.x - canvas.origin.x) / z, (mouse.y - canvas.origin.y) / z}, o))
      under = layout.at(cell->column, cell->row);
  }
  auto [action, tip] = pointer_on_tree(in, ids, hovered, active, under);
  scroll_into_view(in, ids, o, z, size, avail);

  // Painting: the lines first, the lit ones on top, then the discs.
  toolkit::DrawList dl = toolkit::window_draw_list();
  const Clip clip{dl.clip_rect_min(), dl.clip_rect_max(), 8 * z};
  InView in_view;
  gather_in_view(g, layout, grid_window(canvas, clip), in_view);
  thread_local std::vector<TreeStroke> strokes;
  strokes.clear();
  tree_lines(strokes, *in.lit, in_view, canvas, clip, in.line_style, accent);
  std::optional<game::NodeKey> menu_node;
  if (storage.get_int(ids.menu_has, 0) == 1)
    menu_node = game::NodeKey{as_u32(storage.get_int(ids.menu_index, 0)),
                              as_u32(storage.get_int(ids.menu_version, 0))};
  const bool menu_open = toolkit::is_popup_open("tree_menu");
  toolkit::Font* font = toolkit::current_font();
  tree_discs(strokes, ui, in, in_view, canvas, clip,
             {tip ? under : nullptr, menu_open ? menu_node : std::nullopt}, font);
  paint_strokes(dl, strokes, font);
  if (tip) {
    std::string text = node_name(in, under->key);
    if (auto title = g.node(under->key).name(); title && !title->empty()) text += "\n" + *title;
    toolkit::set_tooltip("%s", text.c_str());
  }

  // The right-click menu.
  if (toolkit::begin_popup("tree_menu")) {
    toolkit::dummy({200 * z, 0});
    if (auto chosen = node_rows(in, menu_node)) {
      action = chosen;
      toolkit::close_current_popup();
    }
    toolkit::separator();
    option_rows(ui, in, answer);
    if (in.more_menu) {
      toolkit::separator();
      in.more_menu();
    }
    toolkit::end_popup();
  }
  toolkit::end_child();
  // What the menu was opened on may have gone since (an edit elsewhere): such an action is none.
  if (action && g.is_attached(action->node)) answer.action = action;
  return answer;
}

void tree_body(kit::BodyContext& body) {
  const app::core::View& app = body.app;
  body.commands.push(app::panels::RefreshTreeLayout{});
  const auto& tree = app.panels().tree;
  const auto& find = app.panels().find;
  const auto style =
      ui::board::theme_from_settings(app.settings().display, app.settings().analysis);
  TreeInput in;
  in.game = &app.game();
  in.current = app.current_node();
  in.layout = &*tree.layout;
  in.lit = &tree.highlight;
  in.analyses = &app.session().store().analyses;
  in.thresholds = app.session().config().classes.thresholds;
  in.style = &style;
  in.line_style = static_cast<app::tree_layout::LineStyle>(
      static_cast<std::uint8_t>(app.settings().display.tree_line_style));
  in.orientation = body.view.tree_orientation;
  in.good_colors = body.view.tree.good_colors;
  in.mistake_colors = body.view.tree.mistake_colors;
  if (find.open) {
    in.hits = find.search.hits;
    in.hit = find.search.index;
  }
  in.reveal = find.reveal;
  in.hide_next_moves = app.modes().hides_analysis;
  in.more_menu = [&] { kit::area_menu_rows(body.ui, app, body.view, body.outcome); };

  toolkit::push_id("tree_body");
  const TreeAnswer answer = tree_area(body.ui, in, body.rect);
  toolkit::pop_id();
  if (answer.options) {
    body.outcome.tree_options.good_colors = answer.options->good_colors;
    body.outcome.tree_options.mistake_colors = answer.options->mistake_colors;
  }
  if (answer.orientation) body.outcome.tree_orientation = answer.orientation;
  if (body.preview || !answer.action) return;
  apply(app, body.commands, *answer.action, body.outcome);
}

}  // namespace tavro::ui::panels::tree
