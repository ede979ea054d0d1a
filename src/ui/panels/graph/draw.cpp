// The Foresight areas: the map of the engine's lines from the position on the board, as free
// nodes (Foresight Nodes), in columns (Foresight Graph), in rings (Foresight Ring) or on the
// board's points (Foresight Board). Resting the pointer on a move lights its line and shows it
// on the boards; a click plays the line as a variation and goes to its end; nodes can be dragged,
// the view panned and zoomed. Positions the map needs and has no analysis for are asked of the
// engine once each. The drawing itself (graph_area) reads only its input, so the manual's live
// Foresight figure runs it on a map of the sample game's.
#include "ui/panels/graph/draw.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/session/explore.h"
#include "base/utf8.h"
#include "game/game.h"
#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "i18n/units.h"
#include "review/exploration.h"
#include "ui/board/stones.h"
#include "ui/board/style.h"
#include "ui/graph/arrange.h"
#include "ui/graph/graph_tree.h"
#include "ui/graph/motion.h"
#include "ui/panels/graph/graph.h"
#include "ui/panels/graph/levels.h"
#include "ui/panels/graph/map_cache.h"
#include "ui/panels/graph/state.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/status/app_status.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/paced_repaint.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::panels::graph {
namespace {

using ui::graph::ForesightGraph;
using ui::graph::ForesightMotion;
using ui::graph::Layout;
using ui::graph::NodeKind;
using ui::graph::Path;

constexpr toolkit::Color FIRST_CHOICE_RIM{50, 135, 245, 255};
// The points one notch of the wheel scrolls (the toolkit counts notches).
constexpr float WHEEL_POINTS = 50.0F;

toolkit::PackedColor col(toolkit::Color c) { return toolkit::to_imgui(c); }
toolkit::PackedColor col(toolkit::Color c, double k) {
  return toolkit::to_imgui(ui::board::times(c, k));
}

// Hidden state: 0 while the user guesses, 1 while they play the engine, 2 shown.
std::uint8_t visibility(const app::core::View& app) {
  if (app.modes().vs_engine.color) return 1;
  if (app.modes().guess_mode || app.modes().quiz_pending) return 0;
  return 2;
}

// Follows the current node: re-roots the motion when the board stepped forward into the map,
// starts again otherwise.
void follow_current(ForesightMotion& m, const game::Game& game, game::NodeKey current) {
  if (m.position_key && *m.position_key == current) return;
  std::optional<Path> path;
  if (m.position_key && game.is_attached(*m.position_key) && game.is_attached(current)) {
    Path steps;
    auto at = current;
    while (steps.size() <= ui::graph::MAX_REROOT_STEPS) {
      if (at == *m.position_key) {
        path = Path(steps.rbegin(), steps.rend());
        break;
      }
      const auto& move = game.node_move(at);
      const auto parent = game.parent(at);
      if (!move || !parent || steps.size() == ui::graph::MAX_REROOT_STEPS) break;
      steps.push_back(move->point ? ui::graph::PathStep{1, move->point->x, move->point->y}
                                  : ui::graph::PathStep{});
      at = *parent;
    }
  }
  if (path)
    ui::graph::find_by_path(m, *path);
  else
    ui::graph::reset(m);
  m.position_key = current;
  m.needs_fit = true;
  ui::graph::release_all(m);
}

std::vector<review::Vertex> vertices(const Path& path) {
  std::vector<review::Vertex> out;
  out.reserve(path.size());
  for (const auto& s : path) out.push_back(s.vertex());
  return out;
}

// The panel's own rows of the area menu; true when Reset View was chosen.
bool graph_menu(docking::ForceView& o, Layout layout) {
  auto tip = [](const char* id) {
    if (toolkit::is_item_hovered())
      toolkit::set_tooltip("%s", i18n::tr(std::string(id) + ".tooltip").c_str());
  };
  auto slider = [&](const char* id, std::uint8_t& v, int lo, int hi) {
    int x = v;
    toolkit::set_next_item_width(120 * toolkit::current_font_size() / 13);
    if (toolkit::slider_int(("##" + std::string(id)).c_str(), &x, lo, hi, "%d",
                            toolkit::SliderFlags::AlwaysClamp))
      v = static_cast<std::uint8_t>(std::clamp(x, lo, hi));
    tip(id);
    toolkit::same_line();
    toolkit::text_unformatted(i18n::tr(id).c_str());
    tip(id);
  };
  slider("board-graph-first-level", o.first, 1, 10);
  slider("board-graph-second-level", o.second, 0, 5);
  slider("board-graph-third-level", o.third, 0, 5);
  {
    float loss = std::isfinite(o.loss) ? std::clamp(o.loss, -10.0F, 0.0F) : -1.2F;
    toolkit::set_next_item_width(120 * toolkit::current_font_size() / 13);
    if (toolkit::slider_float("##board-graph-threshold", &loss, -10.0F, 0.0F, "%.1f",
                              toolkit::SliderFlags::AlwaysClamp))
      o.loss = std::round(std::clamp(loss, -10.0F, 0.0F) * 10) / 10;
    tip("board-graph-threshold");
    toolkit::same_line();
    toolkit::text_unformatted(i18n::tr("board-graph-threshold").c_str());
    tip("board-graph-threshold");
  }
  slider("board-graph-line-length", o.line, 3, 5);
  auto check = [&](const char* id, bool& v) {
    toolkit::plain_checkbox(i18n::tr(id).c_str(), &v);
    tip(id);
  };
  if (layout == Layout::Force) check("board-graph-board-pull", o.board_pull);
  if (layout == Layout::Board) {
    check("board-graph-board-stones", o.board_stones);
    check("board-graph-zoom-to-fit", o.zoom_to_fit);
  }
  const bool reset = toolkit::plain_button(i18n::tr("board-graph-reset-view").c_str());
  tip("board-graph-reset-view");
  if (reset) toolkit::close_current_popup();
  return reset;
}

// The 17 sample points of a link's curve (screen points).
std::array<toolkit::Vec2, 17> sample_link(toolkit::Vec2 s, toolkit::Vec2 base, bool curved) {
  std::array<toolkit::Vec2, 17> out{};
  const toolkit::Vec2 c1{s.x + (base.x - s.x) / 2, s.y}, c2{base.x - (base.x - s.x) / 2, base.y};
  for (int i = 0; i <= 16; ++i) {
    const float t = static_cast<float>(i) / 16, u = 1 - t;
    if (curved)
      out[static_cast<std::size_t>(i)] = {
          u * u * u * s.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * base.x,
          u * u * u * s.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * base.y};
    else
      out[static_cast<std::size_t>(i)] = {s.x + (base.x - s.x) * t, s.y + (base.y - s.y) * t};
  }
  return out;
}

float segment_distance(toolkit::Vec2 p, toolkit::Vec2 a, toolkit::Vec2 b) {
  const float dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  const float t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0F, 1.0F) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

using Centres = std::vector<std::pair<float, float>>;
using Links = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// What the steps of one frame of the map read: the position it starts from, the layout and
// the map with its node radii.
struct MapFrame {
  std::uint8_t columns, rows;
  const game::Board* stones;  // under Foresight Board's map
  bool position_in_flight;
  Layout layout;
  const docking::ForceView& options;
  bool whole_board;  // Foresight Board showing the whole board rather than fitting the map
  const ForesightGraph& g;
  const std::vector<float>& radii;
};

// The nodes on screen this frame: their centres, the zoom their radii scale by, and whether
// links curve.
struct OnScreen {
  Centres at;
  const std::vector<float>& radii;
  float zoom;
  bool curved;

  // Link geometry: s's centre to the base of the arrowhead at t's rim.
  std::tuple<toolkit::Vec2, toolkit::Vec2, toolkit::Vec2> link_ends(std::size_t s,
                                                                    std::size_t t) const {
    const toolkit::Vec2 a{at[s].first, at[s].second};
    const toolkit::Vec2 b{at[t].first, at[t].second};
    float dx = b.x - a.x, dy = b.y - a.y;
    if (curved && std::abs(dx) > 0.001F) dy = 0;
    const float len = std::hypot(dx, dy);
    if (len > 0) {
      dx /= len;
      dy /= len;
    }
    const float rt = radii[t] * zoom;
    const toolkit::Vec2 tip{b.x - rt * dx, b.y - rt * dy};
    return std::tuple{a, tip, toolkit::Vec2{dx, dy}};
  }
};

// What the pointer rests on: a node or a link, and the line it lights.
struct Hover {
  std::optional<std::uint32_t> node;
  std::optional<std::size_t> link;
  std::vector<std::uint32_t> lit;
};

// What the painting steps share.
struct MapPaint {
  toolkit::DrawList dl;
  toolkit::ThemeColors theme;
  ui::board::BoardStyle style;
  toolkit::Color highlight;
  ui::board::StoneTextures* pictures = nullptr;  // the window's, for the board's stones
};

// A fingerprint of the node's analysis and explored lines in the store.
std::uint64_t own_analysis(const app::core::View& app, game::NodeKey node) {
  const auto& store = app.session().store();
  std::uint64_t h = 1469598103934665603ULL;
  const auto mix = [&](std::uint64_t v) { h = (h ^ v) * 1099511628211ULL; };
  if (const auto a = store.analyses.find(node); a != store.analyses.end()) {
    mix(a->second.root ? a->second.root->visits + 1 : 0);
    mix(a->second.completed ? 1 : 2);
    mix(a->second.candidates.size());
    for (const auto& [v, c] : a->second.candidates)
      mix((std::uint64_t{c.visits} << 32) ^ c.order ^ (c.pv.size() << 24));
  }
  if (const auto e = store.explored.find(node); e != store.explored.end())
    mix(e->second.size() + 7);
  return h;
}

// The map of the engine's lines from the current node, as the options and what is shown allow.
ForesightGraph build_map(const app::core::View& app, game::NodeKey current,
                         const docking::ForceView& options, std::uint8_t shown) {
  const auto& game = app.game();
  const auto& store = app.session().store();
  auto input = ui::graph::input_from(options, shown != 2);
  input.to_play = game.to_play(current);
  if (const auto& mv = game.node_move(current))
    input.root_move = {mv->color, mv->point ? review::Vertex::at(mv->point->x, mv->point->y)
                                            : review::Vertex::pass()};
  const auto found = store.analyses.find(current);
  const review::NodeAnalysis* root_analysis =
      shown == 2 && found != store.analyses.end() ? &found->second : nullptr;
  input.root_analysis = root_analysis;
  input.lookup = [&](const Path& path) {
    return app::session::explore::lookup(app.session(), current, vertices(path));
  };
  return ui::graph::build(input);
}

// Another layout, or Foresight Board fitting otherwise: the view fits again and every node is
// let go.
void follow_layout(ForesightMotion& m, Layout layout, bool whole_board) {
  if (m.applied_layout != static_cast<std::uint8_t>(layout) ||
      m.applied_whole_board != whole_board) {
    m.applied_layout = static_cast<std::uint8_t>(layout);
    m.applied_whole_board = whole_board;
    m.needs_fit = true;
    m.signature = 0;
    m.targets.clear();
    ui::graph::release_all(m);
  }
}

// The line written over the map: why it is hidden or holds only the position.
std::optional<std::string> map_note(std::uint8_t shown, bool only_position,
                                    const std::optional<status::empty_note::EmptyNote>& empty) {
  std::optional<std::string> note;
  const std::string id = ui::graph::note_id(shown, only_position, empty.has_value());
  if (id == "reason")
    note = empty->text;
  else if (!id.empty())
    note = i18n::tr(id);
  return note;
}

// The screen centres of the nodes that have a record.
Centres screen_centres(const ForesightMotion& m, const ForesightGraph& g, toolkit::Vec2 centre) {
  auto screen_of = [&](std::size_t i) {
    return toolkit::Vec2{centre.x + m.pan_x + m.records[i].x * m.zoom,
                         centre.y + m.pan_y + m.records[i].y * m.zoom};
  };
  Centres out;
  const std::size_t n = std::min(m.records.size(), g.nodes.size());
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const toolkit::Vec2 s = screen_of(i);
    out.emplace_back(s.x, s.y);
  }
  return out;
}

// Fits the view to the map (or the board) when asked to: at once the first time, gliding
// after; true while it still glides.
bool fit_view(const MapFrame& f, ForesightMotion& m, toolkit::Vec2 size) {
  if (!m.needs_fit) return false;
  const bool board_fit = f.layout == Layout::Board && f.options.zoom_to_fit;
  // Foresight Board waits for the engine to finish reading the position, so the view does not
  // jump while candidates come and go.
  if (board_fit && (f.g.nodes.size() < 2 || f.position_in_flight)) return false;
  const auto bounds = f.whole_board ? ui::graph::board_bounds(f.columns, f.rows)
                                    : ui::graph::node_bounds(m, f.radii);
  const bool anchored =
      f.layout == Layout::Layered || (f.layout == Layout::Force && !f.options.board_pull);
  const auto target = ui::graph::fit_target(bounds, anchored, size.x, size.y);
  if (m.fitted) return ui::graph::glide_view(m, target);
  m.zoom = target.zoom;
  m.pan_x = target.pan_x;
  m.pan_y = target.pan_y;
  m.fitted = true;
  return false;
}

// Dragging with the left button on the canvas (the last item): a node moves and is pinned, the
// background pans the view. True while the pointer has moved far enough to be dragging.
bool drag_on_map(const MapFrame& f, ForesightMotion& m, toolkit::Vec2 centre, bool active) {
  const toolkit::Io io = toolkit::io();
  const toolkit::Vec2 mouse = io.mouse_pos();
  const auto& g = f.g;
  if (toolkit::is_item_activated() && toolkit::is_mouse_down(toolkit::MouseButton::Left)) {
    const auto hit = ui::graph::hit_node(g, screen_centres(m, g, centre), f.radii, m.zoom,
                                         io.mouse_clicked_pos(toolkit::MouseButton::Left).x,
                                         io.mouse_clicked_pos(toolkit::MouseButton::Left).y);
    if (hit)
      m.drag = {ui::graph::DragState::Kind::Node, g.nodes[*hit].path};
    else
      m.drag = {ui::graph::DragState::Kind::Background, {}};
  }
  const bool moved_far = toolkit::is_mouse_dragging(toolkit::MouseButton::Left);
  // The drag starts once the pointer moves: the view stops following the map then (a node
  // dragged on the board leaves it following).
  if (active && moved_far && m.drag.kind != ui::graph::DragState::Kind::None && !m.drag.moved) {
    m.drag.moved = true;
    if (m.drag.kind == ui::graph::DragState::Kind::Background || f.layout != Layout::Board)
      m.needs_fit = false;
  }
  if (active && toolkit::is_mouse_down(toolkit::MouseButton::Left) && moved_far) {
    if (m.drag.kind == ui::graph::DragState::Kind::Background) {
      m.pan_x += io.mouse_delta().x;
      m.pan_y += io.mouse_delta().y;
    } else if (m.drag.kind == ui::graph::DragState::Kind::Node) {
      if (auto it = g.path_index.find(m.drag.node);
          it != g.path_index.end() && it->second < m.records.size()) {
        auto& rec = m.records[it->second];
        rec.x = (mouse.x - centre.x - m.pan_x) / m.zoom;
        rec.y = (mouse.y - centre.y - m.pan_y) / m.zoom;
        rec.vx = rec.vy = 0;
        rec.pinned = true;
      }
    }
  }
  if (!toolkit::is_mouse_down(toolkit::MouseButton::Left) &&
      m.drag.kind != ui::graph::DragState::Kind::None) {
    if (m.drag.kind == ui::graph::DragState::Kind::Node && f.layout == Layout::Board) {
      if (auto it = g.path_index.find(m.drag.node);
          it != g.path_index.end() && it->second < m.records.size())
        m.records[it->second].pinned = false;
    }
    m.drag = {};
  }
  return moved_far;
}

// The node or link under the pointer (the dragged node while dragging one), and its line.
Hover find_hover(const MapFrame& f, const ForesightMotion& m, const OnScreen& screen,
                 const Links& links, bool hovered, toolkit::Vec2 mouse) {
  const auto& g = f.g;
  Hover hover;
  if (m.drag.kind == ui::graph::DragState::Kind::Node) {
    if (auto it = g.path_index.find(m.drag.node); it != g.path_index.end()) hover.node = it->second;
  } else if (m.drag.kind == ui::graph::DragState::Kind::None && hovered) {
    hover.node = ui::graph::hit_node(g, screen.at, f.radii, m.zoom, mouse.x, mouse.y);
  }
  const bool painted_links = screen.at.size() == g.nodes.size();
  if (!hover.node && hovered && m.drag.kind == ui::graph::DragState::Kind::None && painted_links) {
    float best = 5.0F;
    for (std::size_t k = 0; k < links.size(); ++k) {
      auto [a, tip, d] = screen.link_ends(links[k].first, links[k].second);
      const toolkit::Vec2 base{tip.x - 6 * d.x, tip.y - 6 * d.y};
      const auto pts = sample_link(a, base, screen.curved);
      for (std::size_t i = 1; i < pts.size(); ++i) {
        const float dist = segment_distance(mouse, pts[i - 1], pts[i]);
        if (dist <= best) {
          best = dist;
          hover.link = k;
        }
      }
    }
  }
  if (hover.node)
    hover.lit = ui::graph::hover_line(g, *hover.node);
  else if (hover.link)
    hover.lit = ui::graph::link_line(g, links[*hover.link].first, links[*hover.link].second);
  return hover;
}

// Foresight Board's grid under the map, and the position's stones when asked for.
void paint_board_grid(const MapPaint& p, const MapFrame& f, const ForesightMotion& m,
                      toolkit::Vec2 origin) {
  toolkit::DrawList dl = p.dl;
  const float cols = f.columns, rows = f.rows;
  const toolkit::PackedColor grid = col(ui::board::times(p.theme.weak_text, 0.6), 0.5);
  const toolkit::PackedColor black = col(p.style.black_stone, 0.5);
  const toolkit::PackedColor white = col(p.style.white_stone, 0.25);
  const game::Board* b = f.options.board_stones ? f.stones : nullptr;
  const std::uint8_t stone_columns = b != nullptr ? std::min(f.columns, b->width()) : 0;
  const std::uint8_t stone_rows = b != nullptr ? std::min(f.rows, b->height()) : 0;
  // The stones as pictures of a disc, two triangles each where the toolkit's disc takes about
  // forty, after the grid.
  const float stone_r = 19.8F * m.zoom;
  const std::optional<ui::board::DotPicture> disc =
      p.pictures != nullptr && stone_columns > 0 ? p.pictures->dot(stone_r, false) : std::nullopt;
  const float hx = (cols - 1) / 2 * 44, hy = (rows - 1) / 2 * 44;
  const auto each_stone = [&](const auto& paint) {
    for (std::uint8_t y = 0; y < stone_rows; ++y)
      for (std::uint8_t x = 0; x < stone_columns; ++x) {
        const auto c = b->color_at({x, y});
        if (!c) continue;
        paint(toolkit::Vec2{origin.x + (x * 44.0F - hx) * m.zoom,
                            origin.y + (y * 44.0F - hy) * m.zoom},
              *c == game::Color::White ? white : black);
      }
  };
  for (int c = 0; c < f.columns; ++c) {
    const float x = origin.x + (static_cast<float>(c) * 44 - hx) * m.zoom;
    dl.add_line({x, origin.y - hy * m.zoom}, {x, origin.y + hy * m.zoom}, grid, 1);
  }
  for (int y = 0; y < f.rows; ++y) {
    const float sy = origin.y + (static_cast<float>(y) * 44 - hy) * m.zoom;
    dl.add_line({origin.x - hx * m.zoom, sy}, {origin.x + hx * m.zoom, sy}, grid, 1);
  }
  if (!disc) {
    each_stone([&](toolkit::Vec2 at, toolkit::PackedColor colour) {
      dl.add_circle_filled(at, stone_r, colour);
    });
    return;
  }
  const float h = disc->half;
  each_stone([&](toolkit::Vec2 at, toolkit::PackedColor colour) {
    dl.add_image(disc->texture, {at.x - h, at.y - h}, {at.x + h, at.y + h}, {0, 0}, {1, 1}, colour);
  });
}

// The links as arrows, the lit line last so it lies on top; the hovered node's descendants
// fade with their distance from it, everything else is coloured by its level.
void paint_links(const MapPaint& p, const ForesightGraph& g, const OnScreen& screen,
                 const Links& links, const Hover& hover, const std::vector<std::uint32_t>& levels) {
  toolkit::DrawList dl = p.dl;
  const auto& hover_node = hover.node;
  const auto& lit = hover.lit;
  const auto counts = ui::graph::line_counts(g);
  std::vector<std::optional<std::uint32_t>> dist;
  if (hover_node) dist = ui::graph::distances_from(g, *hover_node);
  auto on_lit = [&](std::uint32_t s, std::uint32_t t) {
    for (std::size_t i = 1; i < lit.size(); ++i)
      if (lit[i - 1] == s && lit[i] == t) return true;
    return false;
  };
  std::vector<std::pair<int, std::size_t>> order;
  for (std::size_t k = 0; k < links.size(); ++k) {
    const auto [s, t] = links[k];
    int key = 0;
    if (on_lit(s, t))
      key = 2;
    else if (hover_node && s == *hover_node)
      key = 0;
    else if (hover_node && t < dist.size() && dist[t])
      key = 1;
    order.emplace_back(key, k);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const float sz = std::sqrt(screen.zoom);
  for (const auto& [key, k] : order) {
    const auto [s, t] = links[k];
    const auto& tn = g.nodes[t];
    const float share = tn.kind == NodeKind::Candidate ? std::clamp(tn.share, 0.0F, 1.0F) : 0.0F;
    const float base_w =
        (1 + 3 * share) *
        (1 + 0.75F * (static_cast<float>(std::min<std::uint32_t>(counts[s], 5)) - 1)) * sz;
    toolkit::Color c;
    float w = base_w;
    if (key == 2) {
      c = p.highlight;
      w += 1.5F;
    } else if (hover_node && t < dist.size() && dist[t] && s != *hover_node) {
      c = ui::board::times(p.highlight, 0.45 * std::pow(0.6, *dist[t]));
      w += 0.75F;
    } else {
      const auto ls = s < levels.size() ? levels[s] : 5;
      c = ls <= 4 ? LEVEL_COLOURS[ls] : ui::board::times(p.theme.weak_text, 0.6);
      c = ui::board::times(c, hover_node ? 0.0 : hover.link ? 0.3 : 1.0);
    }
    if (w <= 0 || c.a == 0) continue;
    auto [a, tip, d] = screen.link_ends(s, t);
    const float len = 2.5F * w + 4;
    const toolkit::Vec2 base{tip.x - len * d.x, tip.y - len * d.y};
    const toolkit::Vec2 across{-d.y * len / 2, d.x * len / 2};
    if (screen.curved)
      dl.add_bezier_cubic(a, {a.x + (base.x - a.x) / 2, a.y}, {base.x - (base.x - a.x) / 2, base.y},
                          base, col(c), w);
    else
      dl.add_line(a, base, col(c), w);
    dl.add_triangle_filled(tip, {base.x + across.x, base.y + across.y},
                           {base.x - across.x, base.y - across.y}, col(c));
  }
}

// Where a node's value label goes: below the node, else to its right, its left or above it,
// whichever first covers no other node (below when each does).
toolkit::Vec2 value_label_spot(toolkit::Vec2 c, float rr, toolkit::Vec2 ts,
                               const std::vector<std::pair<float, float>>& at,
                               const std::vector<float>& radii, float zoom, std::size_t self,
                               const toolkit::Rect& shown) {
  const toolkit::Vec2 spots[] = {{c.x - ts.x / 2, c.y + rr + 2},
                                 {c.x + rr + 3, c.y - ts.y / 2},
                                 {c.x - rr - 3 - ts.x, c.y - ts.y / 2},
                                 {c.x - ts.x / 2, c.y - rr - 2 - ts.y}};
  auto covers = [&](toolkit::Vec2 a) {
    for (std::size_t j = 0; j < at.size(); ++j) {
      if (j == self) continue;
      const float r = radii[j] * zoom;
      const float nx = std::clamp(at[j].first, a.x, a.x + ts.x);
      const float ny = std::clamp(at[j].second, a.y, a.y + ts.y);
      const float dx = at[j].first - nx, dy = at[j].second - ny;
      if (dx * dx + dy * dy < r * r) return true;
    }
    return false;
  };
  // A spot that leaves what the area shows would cut the label at the area's edge.
  auto inside = [&](toolkit::Vec2 a) {
    return a.x >= shown.min.x && a.x + ts.x <= shown.max.x && a.y >= shown.min.y &&
           a.y + ts.y <= shown.max.y;
  };
  for (const auto& spot : spots)
    if (!covers(spot) && inside(spot)) return spot;
  for (const auto& spot : spots)
    if (inside(spot)) return spot;
  for (const auto& spot : spots)
    if (!covers(spot)) return spot;
  return spots[0];
}

// The nodes, deepest first so the position lies on top: a disc coloured by its level (its place
// on the lit line while one is lit), the candidate's rim and loss, and the move's name.
void paint_nodes(const MapPaint& p, const MapFrame& f, const OnScreen& screen, const Hover& hover,
                 const std::vector<std::uint32_t>& levels, toolkit::Context& ui) {
  toolkit::DrawList dl = p.dl;
  const auto& g = f.g;
  const auto& style = p.style;
  const auto& at = screen.at;
  const float ui_zoom = ui.zoom();
  std::vector<std::size_t> node_order(at.size());
  std::iota(node_order.begin(), node_order.end(), 0);
  std::stable_sort(node_order.begin(), node_order.end(), [&](std::size_t a, std::size_t b) {
    return g.nodes[a].path.size() > g.nodes[b].path.size();
  });
  std::vector<std::int32_t> lit_place(g.nodes.size(), -1);
  for (std::size_t i = 0; i < hover.lit.size(); ++i)
    lit_place[hover.lit[i]] = static_cast<std::int32_t>(i);
  const auto script = i18n::coordinates::label_script();
  toolkit::Font* bold = ui.font(toolkit::FontRole::Strong);
  toolkit::Font* plain = ui.font(toolkit::FontRole::Body);
  toolkit::Font* small = ui.font(toolkit::FontRole::Small);
  const toolkit::Color start_fill{70, 74, 86, 255}, start_label{240, 240, 240, 255};
  for (const auto i : node_order) {
    const auto& n = g.nodes[i];
    const toolkit::Vec2 c{at[i].first, at[i].second};
    const float rr = f.radii[i] * screen.zoom;
    const std::size_t level =
        lit_place[i] >= 0 ? static_cast<std::size_t>(lit_place[i]) : levels[i];
    const bool black = n.move.colour == game::Color::Black;
    const bool white = n.move.colour == game::Color::White;
    const bool level_coloured = level >= 1 && level <= 5;
    const toolkit::Color fill = level_coloured                 ? LEVEL_COLOURS[level - 1]
                                : n.kind == NodeKind::Position ? start_fill
                                : black                        ? style.black_stone
                                                               : style.white_stone;
    dl.add_circle_filled(c, rr, col(fill));
    toolkit::Color rim = style.stone_edge;
    if (n.kind == NodeKind::Candidate)
      rim = n.first_choice                ? FIRST_CHOICE_RIM
            : style.class_colours.empty() ? toolkit::Color{160, 160, 160, 255}
                                          : style.class_colour(n.move_class);
    dl.add_circle(c, rr, col(rim), 0, std::max(0.1F * rr, 1.0F));
    if (n.kind == NodeKind::Candidate) {
      dl.add_circle(c, 0.86F * rr, col(white ? style.white_stone : style.black_stone), 0,
                    std::max(0.16F * rr, 1.5F));
      // The loss beside the node, at least 11 points tall, where it covers no other node.
      if (0.55F * rr * ui_zoom >= 6) {
        const float fs = std::max(0.55F * rr * ui_zoom, 11.0F * ui_zoom);
        const std::string t = i18n::units::signed_one_decimal(-n.loss);
        // Near its smallest the label takes the small face, baked closer to that size: the
        // body face shrunk that far loses the minus sign's one thin line.
        toolkit::Font* face = fs < 13.0F * ui_zoom ? small : plain;
        const toolkit::Vec2 ts = toolkit::font_calc_text_size(face, fs, 1e9F, 0, t.c_str());
        const toolkit::Vec2 spot = value_label_spot(c, rr, ts, at, f.radii, screen.zoom, i,
                                                    {dl.clip_rect_min(), dl.clip_rect_max()});
        dl.add_text(face, fs, spot, col(p.theme.text), t.c_str());
      }
    }
    std::string label;
    if (n.kind == NodeKind::Position)
      label = i18n::tr("board-graph-start");
    else if (n.move.step.tag == 0)
      label = i18n::tr("units-pass");
    else
      label = i18n::coordinates::vertex_name(script, n.move.step.column, n.move.step.row, f.rows);
    const std::size_t chars = tavro::base::text::count_code_points(label);
    float fs = rr * (chars < 3 ? 0.85F : chars == 3 ? 0.7F : 0.5F);
    // A wide name (a coordinate in Japanese, say) is made smaller until it fits in the disc.
    toolkit::Vec2 ts = toolkit::font_calc_text_size(bold, fs, 1e9F, 0, label.c_str());
    if (ts.x > 1.7F * rr && ts.x > 0) {
      fs *= 1.7F * rr / ts.x;
      ts = toolkit::font_calc_text_size(bold, fs, 1e9F, 0, label.c_str());
    }
    if (fs >= 6) {
      const toolkit::Color lc = n.kind == NodeKind::Position ? start_label
                                : level_coloured || black    ? toolkit::Color{255, 255, 255, 255}
                                                             : toolkit::Color{0, 0, 0, 255};
      dl.add_text(bold, fs, {c.x - ts.x / 2, c.y - ts.y / 2}, col(lc), label.c_str());
    }
    if (hover.node && *hover.node == i) dl.add_circle(c, rr + 3, col(p.highlight), 0, 2);
  }
}

// The right-click menu: the caller's first rows, the panel's, then the caller's others (every
// area's). An edited option goes to the answer (and to `options`, which the rest of the frame
// reads).
void graph_popup(toolkit::Context& ui, ForesightMotion& m, Layout layout,
                 docking::ForceView& options, const std::function<void()>& first_menu,
                 const std::function<void()>& more_menu, GraphAnswer& answer) {
  if (toolkit::begin_popup("graph_menu")) {
    toolkit::dummy({200 * ui.zoom(), 0});
    if (first_menu) {
      first_menu();
      toolkit::separator();
    }
    docking::ForceView edited = options;
    if (graph_menu(edited, layout)) {
      m.needs_fit = true;
      ui::graph::release_all(m);
    }
    if (!(edited == options)) {
      if (layout == Layout::Board && edited.zoom_to_fit != options.zoom_to_fit) m.needs_fit = true;
      options = edited;
      answer.options = edited;
    }
    if (more_menu) {
      toolkit::separator();
      more_menu();
    }
    toolkit::end_popup();
  }
}

// The empty-analysis note's button under the note, in a child only as large as the button so
// the map keeps the pointer everywhere else; the action when pressed.
std::optional<app::engine_room::StatusAction> empty_note_button(
    const toolkit::Rect& r, float ui_zoom, app::engine_room::StatusAction action) {
  std::optional<app::engine_room::StatusAction> pressed;
  toolkit::set_cursor_screen_pos({r.min.x + 8 * ui_zoom, r.min.y + 26 * ui_zoom});
  const std::string label = status::action_label(action);
  const toolkit::Vec2 pad = toolkit::style().frame_padding();
  const toolkit::Vec2 button{toolkit::calc_text_size(label.c_str()).x + pad.x * 2 + 2,
                             toolkit::frame_height() + 2};
  toolkit::begin_child("graph_empty_button",
                       {std::min(button.x, std::max(1.0F, r.max.x - r.min.x - 8 * ui_zoom)),
                        std::min(button.y, std::max(1.0F, r.max.y - r.min.y - 26 * ui_zoom))},
                       false,
                       toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar);
  if (toolkit::plain_button(label.c_str())) pressed = action;
  toolkit::end_child();
  return pressed;
}

// The canvas over the rectangle: the pointer zooms, fits, drags and hovers, the motion steps, the
// map is painted, and the right-click menu and the empty-analysis note's button are offered.
GraphAnswer draw_canvas(toolkit::Context& ui, const GraphInput& in, const toolkit::Rect& r,
                        const MapFrame& f, ForesightMotion& m) {
  const auto& g = f.g;
  const auto layout = f.layout;
  docking::ForceView options = in.options;
  const float ui_zoom = ui.zoom();
  GraphAnswer out;
  const toolkit::Vec2 size{std::max(1.0F, r.width()), std::max(1.0F, r.height())};
  toolkit::set_cursor_screen_pos({r.min.x, r.min.y});
  toolkit::push_id("graph_body");
  toolkit::begin_child("graph_area", size, false,
                       toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar |
                           toolkit::WindowFlags::NoScrollWithMouse);
  toolkit::invisible_button(
      "graph_canvas", size,
      toolkit::ButtonFlags::MouseButtonLeft | toolkit::ButtonFlags::MouseButtonRight);
  toolkit::record_last_item(ui, toolkit::Role::Image, in.title, false, true);
  const bool hovered = toolkit::is_item_hovered();
  const bool active = toolkit::is_item_active();
  const toolkit::Io io = toolkit::io();
  const toolkit::Vec2 mouse = io.mouse_pos();
  const toolkit::Vec2 centre{(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
  out.hovered = hovered;

  // Wheel zoom about the pointer.
  if (hovered && io.mouse_wheel() != 0) {
    const float factor = std::exp(0.002F * io.mouse_wheel() * WHEEL_POINTS);
    ui::graph::zoom_about(m, factor, mouse.x - centre.x, mouse.y - centre.y);
  }
  out.wants_frame = fit_view(f, m, size);
  const bool moved_far = drag_on_map(f, m, centre, active);

  // Motion.
  out.wants_frame =
      ui::graph::step(m, g, f.radii, {layout, options.board_pull, f.columns, f.rows}) ||
      out.wants_frame;

  // Hover.
  const auto links = ui::graph::collect_links(g);
  const OnScreen screen{screen_centres(m, g, centre), f.radii, m.zoom, layout == Layout::Layered};
  Hover hover = find_hover(f, m, screen, links, hovered, mouse);

  // Double-click on the background: fit again.
  if (hovered && !hover.node && !hover.link &&
      toolkit::is_mouse_double_clicked(toolkit::MouseButton::Left)) {
    m.needs_fit = true;
    ui::graph::release_all(m);
  }
  if (m.drag.kind != ui::graph::DragState::Kind::None && moved_far)
    toolkit::set_mouse_cursor(toolkit::MouseCursor::ResizeAll);
  else if (hover.node && *hover.node != 0)
    toolkit::set_mouse_cursor(toolkit::MouseCursor::Hand);

  // Painting.
  const auto theme = toolkit::theme_colors(ui);
  const MapPaint paint{toolkit::window_draw_list(), theme, *in.style, theme.accent,
                       &ui::board::textures_for(ui)};
  if (layout == Layout::Board)
    paint_board_grid(paint, f, m, {centre.x + m.pan_x, centre.y + m.pan_y});
  const auto levels = ui::graph::layers(g);
  if (screen.at.size() == g.nodes.size()) paint_links(paint, g, screen, links, hover, levels);
  paint_nodes(paint, f, screen, hover, levels, ui);
  if (in.note) {
    const float fs = 12 * ui_zoom;
    paint.dl.add_text(ui.font(toolkit::FontRole::Body), fs,
                      {r.min.x + 8 * ui_zoom, r.min.y + 6 * ui_zoom}, col(theme.weak_text),
                      in.note->c_str());
  }

  // A click on a node other than the position plays its line.
  const float slop = io.mouse_drag_threshold();
  if (hovered && toolkit::is_item_deactivated() &&
      toolkit::is_mouse_released(toolkit::MouseButton::Left) &&
      io.mouse_drag_max_distance_sqr(toolkit::MouseButton::Left) < slop * slop) {
    const auto hit = ui::graph::hit_node(g, screen.at, f.radii, m.zoom, mouse.x, mouse.y);
    if (hit && *hit != 0) out.clicked = hit;
  }

  if (hovered && toolkit::is_mouse_released(toolkit::MouseButton::Right))
    toolkit::open_popup("graph_menu");
  graph_popup(ui, m, layout, options, in.first_menu, in.more_menu, out);
  if (in.button) out.pressed = empty_note_button(r, ui_zoom, *in.button);
  toolkit::end_child();
  toolkit::pop_id();
  out.lit = std::move(hover.lit);
  return out;
}

}  // namespace

GraphAnswer graph_area(toolkit::Context& ui, const GraphInput& in, ForesightMotion& m,
                       const toolkit::Rect& rect) {
  if (in.map == nullptr || in.style == nullptr) return {};
  const ForesightGraph& g = *in.map;
  const auto layout = in.layout;
  const auto& options = in.options;
  const auto radii = ui::graph::radii(g);
  const bool fresh = m.records.empty();
  ui::graph::carry_over(m, g);
  const bool whole_board = layout == Layout::Board && !options.zoom_to_fit;
  follow_layout(m, layout, whole_board);
  // A map that starts afresh appears in its arranged places; only a map carried over glides.
  if (fresh)
    ui::graph::place_at_targets(m, g, radii, {layout, options.board_pull, in.columns, in.rows});
  const MapFrame frame{in.columns,  in.rows, in.stones, in.position_in_flight, layout, options,
                       whole_board, g,       radii};
  return draw_canvas(ui, in, rect, frame, m);
}

void graph_body(kit::BodyContext& body, graph::MotionState& motion) {
  const app::core::View& app = body.app;
  const auto& game = app.game();
  const auto current = app.current_node();
  const auto layout = static_cast<Layout>(body.view.editor.graph);
  const docking::ForceView options =
      body.outcome.force_view ? *body.outcome.force_view : body.view.force;
  const std::uint8_t shown = visibility(app);

  ForesightMotion m;
  {
    graph::MotionState& s = motion;
    m = s.take(body.id);
  }
  follow_current(m, game, current);

  // The map, grown again only when what it is grown from changed.
  const toolkit::Id cache_id = graph::map_cache_id(body.id);
  if (body.ui.memory().get<graph::ForesightMapCache>(cache_id) == nullptr)
    body.ui.memory().put(cache_id, graph::ForesightMapCache{});
  auto& cached = *body.ui.memory().get_mut<graph::ForesightMapCache>(cache_id);
  // The map reads the position's own analysis and explored lines only: answers for other
  // positions (a whole-game pass) leave it standing.
  const graph::ForesightMapKey key{
      app.document().id,
      game.change_count(),
      app.document().analysis_changes.of(current, app.document().analysis_revision),
      current,
      options,
      shown,
      own_analysis(app, current)};
  if (cached.key != key) {
    cached.map = build_map(app, current, options, shown);
    cached.key = key;
    ++cached.builds;
  }
  const ForesightGraph& g = cached.map;
  if (shown == 2 && !body.preview) {
    for (const auto& path : g.requests) {
      body.commands.push(
          app::session::RequestLine{current, vertices(path), review::PRIORITY_GRAPH, false});
    }
  }
  const bool only_position = g.nodes.size() <= 1;
  std::optional<status::empty_note::EmptyNote> empty;
  if (shown == 2 && only_position) empty = status::empty_analysis_note(app, 0);

  // The region.
  const auto style =
      ui::board::theme_from_settings(app.settings().display, app.settings().analysis);
  const std::shared_ptr<const game::Board> stones =
      layout == Layout::Board && options.board_stones ? game.board_at(current) : nullptr;
  GraphInput in;
  in.map = &g;
  in.columns = game.width();
  in.rows = game.height();
  in.layout = layout;
  in.options = options;
  in.stones = stones.get();
  in.style = &style;
  in.position_in_flight = app.session().node_in_flight(current);
  in.note = map_note(shown, only_position, empty);
  if (shown == 2 && only_position && empty && empty->action) in.button = *empty->action;
  in.title = i18n::tr(body.view.editor.title_message());
  in.more_menu = [&] { kit::area_menu_rows(body.ui, body.app, body.view, body.outcome); };
  const GraphAnswer canvas = graph_area(body.ui, in, m, body.rect);
  if (canvas.options) body.outcome.force_view = canvas.options;

  // The motion steps once a frame and is paced at about 30 frames a second, whatever the display's
  // rate; a frame drawn sooner for something else steps it too. Through a whole-game pass the
  // motion follows the answers alone (unless the pointer is on the graph), so it moves with the
  // engine's wake-ups instead of thirty frames a second beside the busy engine.
  if (canvas.wants_frame) {
    if (app.modes().mode == app::core::AnalysisMode::Sweep && !canvas.hovered) {
      toolkit::request_paced_repaint(body.ui);
    } else {
      body.ui.request_repaint_after(std::chrono::milliseconds(33));
    }
  }
  {
    graph::MotionState& s = motion;
    s.put(body.id, std::move(m), body.ui.frame_number());
  }
  if (body.preview) return;
  if (canvas.pressed) body.commands.push(app::engine_room::RunStatusAction{*canvas.pressed});

  // The lit line goes to the boards as their preview, each move with its place along the line
  // (the level whose colour rings its stone; none past the fifth, as the map paints them).
  const auto& lit = canvas.lit;
  if (!lit.empty() && canvas.hovered) {
    kit::ForesightLineRequest request{body.ui.frame_number(), {}, {}};
    for (std::size_t k = 1; k < lit.size(); ++k) {
      request.line.push_back(g.nodes[lit[k]].move.step.vertex());
      request.levels.push_back(static_cast<std::uint8_t>(k <= 5 ? k : 0));
    }
    body.hints.line_requests.foresight = std::move(request);
  }
  if (canvas.clicked)
    body.commands.push(
        app::session::AddLineAsVariation{current, ui::graph::moves_to(g, *canvas.clicked)});
}

}  // namespace tavro::ui::panels::graph
