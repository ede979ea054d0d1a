/*
 * Moves a map's node records by one frame, either through a force simulation or by gliding toward
 * arranged targets, and computes the view and pointer results that go with them. The state lives
 * in ForesightMotion, where paths and records run parallel to the graph's nodes, so index i means
 * the same node in each. After the map is rebuilt, carry_over has to bring the records in line
 * before step runs, because the stepping code matches records to nodes by index alone. The force
 * path adds all pushes into one buffer and applies them at the end; the glide path recomputes its
 * targets when the map's signature changes. Heat links the two: it scales most of the forces,
 * decays from step to step, and is raised again when something changes.
 */
#include "ui/graph/motion.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "ui/graph/arrange.h"

namespace tavro::ui::graph {
namespace {
using graph::NodeKind;

// The comparison is by index: the same paths in another order count as a change, since the records
// would then belong to the wrong nodes.
bool paths_equal(const std::vector<Path>& a, const ForesightGraph& g) {
  if (a.size() != g.nodes.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != g.nodes[i].path) return false;
  return true;
}

// The size test has to come first, because std::equal reads prefix.size() steps from path. An
// empty prefix matches every path, and a path matches itself.
bool starts_with(const Path& path, const Path& prefix) {
  return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

void mix(std::uint64_t& h, std::uint64_t v) {
  // FNV-1a over the value's bytes.
  for (int i = 0; i < 8; ++i) {
    // Taking the bytes by shifting, lowest first, gives the same hash whatever the machine's byte
    // order.
    h ^= (v >> (8 * i)) & 0xFF;
    h *= 0x100000001b3ULL;
  }
}

float repulsion_factor(std::size_t depth) {
  if (depth <= 1) return 2.0F;
  if (depth == 2) return 1.4F;
  if (depth == 3) return 1.0F;
  return 0.6F;
}

// The push on each node in one step of the simulation.
struct Push {
  // One entry per node, in node order. The forces only add to these, and move_nodes applies them,
  // so all forces of a step see the same positions.
  std::vector<float> dx, dy;
};

// The simulation's heat: warmed when the board pull is switched, kept at 0.3 while a node of the
// map is dragged, cooling toward its target otherwise.
float adjust_heat(ForesightMotion& m, const ForesightGraph& g, const StepInput& in) {
  if (in.board_pull != m.applied_pull) {
    // Remembering the applied setting makes the switch warm the simulation once, not on every
    // frame.
    m.applied_pull = in.board_pull;
    m.heat = std::max(m.heat, 1.0F);
  }
  bool dragging = false;
  if (m.drag.kind == DragState::Kind::Node)
    dragging = std::any_of(g.nodes.begin(), g.nodes.end(),
                           [&](const auto& node) { return node.path == m.drag.node; });
  // The dragged node is known by its path, since its index may change when the map is rebuilt; if
  // the path has left the map, the heat cools as usual.
  if (dragging) {
    m.heat = std::max(m.heat, 0.3F);
    m.heat_target = 0.3F;
  } else {
    m.heat_target = 0;
  }
  // Each step closes 2.28 % of the gap to the target. From 1 toward 0 the heat takes about 300
  // steps to fall below the 0.001 at which force_step reports rest.
  m.heat += (m.heat_target - m.heat) * 0.0228F;
  return m.heat;
}

// The links pull their ends toward their kind's distance, the busier end moving less.
void link_springs(const ForesightGraph& g, const std::vector<MotionRecord>& r, float heat,
                  const std::vector<std::pair<std::uint32_t, std::uint32_t>>& links,
                  const std::vector<std::uint32_t>& count, Push& push) {
  for (const auto& [s, t] : links) {
    // The spring measures where the ends would be after their present velocity, which damps
    // overshoot. The floor on the length below keeps the division defined when both ends coincide.
    const float ddx = (r[t].x + r[t].vx) - (r[s].x + r[s].vx);
    const float ddy = (r[t].y + r[t].vy) - (r[s].y + r[s].vy);
    const float l = std::max(std::hypot(ddx, ddy), 0.001F);
    float strength = 0.4F, bias = 1.0F;
    // Links from the root keep a bias of 1, so the whole correction goes to the child and the root
    // is not tugged about. Elsewhere, an upper end with 3 links and a lower end with 1 give
    // strength 0.6 and bias 0.75: the lower end takes three quarters of the correction. Both
    // counts are at least 1 because this link itself was counted.
    if (s != 0) {
      const float cs = static_cast<float>(count[s]), ct = static_cast<float>(count[t]);
      strength = 0.6F / std::max(1.0F, std::min(cs, ct));
      bias = cs / (cs + ct);
    }
    // Positive when the link is too long, negative when too short. A candidate's link of length
    // 140 gives (140 - 70) / 140 = 0.5 before heat and strength.
    const float k = (l - link_distance(g.nodes[t].kind)) / l * heat * strength;
    push.dx[t] -= ddx * k * bias;
    push.dy[t] -= ddy * k * bias;
    push.dx[s] += ddx * k * (1 - bias);
    push.dy[s] += ddy * k * (1 - bias);
  }
}

// Straightening: each move continues its parent's direction.
void straighten(const ForesightGraph& g, const std::vector<MotionRecord>& r, float heat,
                Push& push) {
  for (std::size_t i = 0; i < g.nodes.size(); ++i) {
    const auto q = g.nodes[i].parent;
    // The root and its direct children have no incoming direction to continue.
    if (!q || !g.nodes[*q].parent) continue;
    const auto gp = *g.nodes[*q].parent;
    const float ux = r[*q].x - r[gp].x, uy = r[*q].y - r[gp].y;
    const float u2 = ux * ux + uy * uy;
    // With parent and grandparent on the same spot there is no direction, and the division by len
    // would fail.
    if (u2 <= 0.000001F) continue;
    const float len = std::sqrt(u2), l = link_distance(g.nodes[i].kind);
    // The goal is one link distance beyond the parent. With the grandparent at (0, 0) and the
    // parent at (70, 0), a candidate is drawn toward (140, 0).
    push.dx[i] += (r[*q].x + l * ux / len - r[i].x) * 0.15F * heat;
    push.dy[i] += (r[*q].y + l * uy / len - r[i].y) * 0.15F * heat;
  }
}

// Each node drawn to its column by depth, or with the board pull toward its move's point on a
// board around the position.
void pull_into_place(const ForesightGraph& g, const std::vector<MotionRecord>& r, float heat,
                     const StepInput& in, Push& push) {
  const std::size_t n = g.nodes.size();
  if (!in.board_pull) {
    std::vector<float> column(n, 0);
    for (std::size_t i = 1; i < n; ++i) {
      const auto p = g.nodes[i].parent;
      // Columns add up along the parents, which works in one pass only when a parent precedes its
      // child; otherwise the base is 0. A candidate under a candidate aims at 350, a line stone
      // after it at 425. Only x is pulled, so y is left to the other forces.
      const float base = p && *p < i ? column[*p] : 0;
      column[i] = base + column_step(g.nodes[i].kind);
      push.dx[i] += (column[i] - r[i].x) * 0.2F * heat;
    }
  } else {
    // The board grows with the node count: 100 nodes give a half-width of 310, so on 19 columns
    // column 0 aims at x = -310 and column 9 at 0. A side of a single line has a half-extent of 0
    // and aims at the centre instead of dividing by it.
    const float radius = std::sqrt(static_cast<float>(n)) * 25 + 60;
    const float hx = (static_cast<float>(in.columns) - 1) / 2;
    const float hy = (static_cast<float>(in.rows) - 1) / 2;
    for (std::size_t i = 1; i < n; ++i) {
      const auto& step = g.nodes[i].move.step;
      // A pass has no point, so it gets no pull; its stored column and row of 0 would otherwise
      // draw it to a corner.
      if (step.tag == 0) continue;
      const float tx = hx > 0 ? radius * (static_cast<float>(step.column) - hx) / hx : 0;
      const float ty = hy > 0 ? radius * (static_cast<float>(step.row) - hy) / hy : 0;
      push.dx[i] += (tx - r[i].x) * 0.04F * heat;
      push.dy[i] += (ty - r[i].y) * 0.04F * heat;
    }
  }
}

// Every two nodes repel each other by their charges (more for a node many links lead into and
// for shallow ones), and part when closer than their radii and a gap.
void repel(const ForesightGraph& g, const std::vector<MotionRecord>& r, float heat,
           const std::vector<float>& radii, const std::vector<std::uint32_t>& into, Push& push) {
  const std::size_t n = g.nodes.size();
  auto& dx = push.dx;
  auto& dy = push.dy;
  std::vector<float> charge(n);
  // One incoming link gives a factor of 1, two give 1.6, and the cap of 3 is reached at five.
  // Raising the count to at least 1 before subtracting keeps the root's unsigned 0 from wrapping
  // round.
  for (std::size_t i = 0; i < n; ++i)
    charge[i] =
        std::min(1 + 0.6F * static_cast<float>(std::max<std::uint32_t>(into[i], 1) - 1), 3.0F) *
        repulsion_factor(g.nodes[i].path.size());
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      float ddx = r[i].x - r[j].x, ddy = r[i].y - r[j].y;
      if (ddx * ddx + ddy * ddy < 0.000001F) {
        // Coincident nodes part in a direction fixed by their indices.
        const double s =
            17.0 + 48.0 * static_cast<double>(i) + 17.0 * static_cast<double>(j - i - 1);
        ddx = static_cast<float>(0.1 * std::cos(s));
        ddy = static_cast<float>(0.1 * std::sin(s));
      }
      // The floor of 25 treats closer nodes as 5 units apart, so the force stays bounded for
      // nearly coincident ones.
      const float q = std::max(ddx * ddx + ddy * ddy, 25.0F);
      const float f = (charge[i] + charge[j]) * 80 * 0.5F * heat / q;
      dx[i] += f * ddx;
      dy[i] += f * ddy;
      dx[j] -= f * ddx;
      dy[j] -= f * ddy;
      const float sq = std::sqrt(q);
      const float min_gap = radii[i] + radii[j] + 16;
      // This push is not scaled by heat, so overlapping nodes part even in a cool simulation. Two
      // radii of 10 ask for a gap of 36; at distance 20, gk is 0.2 and each node is pushed 4
      // units.
      if (sq < min_gap) {
        const float gk = (min_gap - sq) * 0.25F / sq;
        dx[i] += gk * ddx;
        dy[i] += gk * ddy;
        dx[j] -= gk * ddx;
        dy[j] -= gk * ddy;
      }
    }
  }
}

// The pushes move the nodes, damped; a pinned node stays, the position is drawn to the origin.
void move_nodes(std::vector<MotionRecord>& r, const Push& push) {
  for (std::size_t i = 0; i < r.size(); ++i) {
    auto& rec = r[i];
    // The pushes on a pinned node are dropped here, but it has still acted on its neighbours,
    // which arrange themselves around it.
    if (rec.pinned) {
      rec.vx = rec.vy = 0;
      continue;
    }
    // Damping limits the speed: under a steady push p the velocity settles at 1.5 p.
    rec.vx = (push.dx[i] + rec.vx) * 0.6F;
    rec.vy = (push.dy[i] + rec.vy) * 0.6F;
    if (i == 0) {
      rec.x = (rec.x + rec.vx) * 0.8F;
      rec.y = (rec.y + rec.vy) * 0.8F;
    } else {
      rec.x += rec.vx;
      rec.y += rec.vy;
    }
  }
}

bool force_step(ForesightMotion& m, const ForesightGraph& g, const std::vector<float>& radii,
                const StepInput& in) {
  const std::size_t n = g.nodes.size();
  // Without one record per node the indices below would not line up, so nothing moves and no
  // further frame is asked for.
  if (m.records.size() != n || n == 0) return false;
  const float heat = adjust_heat(m, g, in);
  auto& r = m.records;
  Push push{std::vector<float>(n, 0), std::vector<float>(n, 0)};

  const auto links = collect_links(g);
  std::vector<std::uint32_t> count(n, 0), into(n, 0);
  for (const auto& [s, t] : links) {
    count[s] = std::min<std::uint32_t>(count[s] + 1, 65535);
    count[t] = std::min<std::uint32_t>(count[t] + 1, 65535);
    ++into[t];
  }
  link_springs(g, r, heat, links, count, push);
  straighten(g, r, heat, push);
  pull_into_place(g, r, heat, in, push);
  repel(g, r, heat, radii, into, push);
  move_nodes(r, push);
  // During a node drag the target is 0.3, so this stays true until the drag ends.
  return !(m.heat_target == 0 && m.heat < 0.001F);
}

void refresh_targets(ForesightMotion& m, const ForesightGraph& g, const std::vector<float>& radii,
                     const StepInput& in) {
  const std::uint64_t sig = signature(g, radii, in.columns, in.rows);
  // The size test also catches targets that do not cover the present nodes even though the
  // signature agrees.
  if (sig == m.signature && m.targets.size() == g.nodes.size()) return;
  m.signature = sig;
  switch (in.layout) {
    case Layout::Radial:
      m.targets = graph::radial(g, radii);
      break;
    case Layout::Board:
      m.targets = graph::board_positions(g, in.columns, in.rows);
      break;
    // Force does not reach this switch, since step and place_at_targets both turn it away first;
    // it shares the layered case to keep the switch complete.
    case Layout::Force:
    case Layout::Layered:
      m.targets = graph::layered(g, radii);
      break;
  }
}

bool glide_step(ForesightMotion& m, const ForesightGraph& g, const std::vector<float>& radii,
                const StepInput& in) {
  refresh_targets(m, g, radii, in);
  bool moving = false;
  const std::size_t count = std::min(m.targets.size(), m.records.size());
  for (std::size_t i = 0; i < count; ++i) {
    auto& rec = m.records[i];
    // Clearing the velocity lets a later force simulation start from rest.
    rec.vx = rec.vy = 0;
    if (rec.pinned) continue;
    const float ex = m.targets[i].first - rec.x, ey = m.targets[i].second - rec.y;
    // Within 0.1 unit the node snaps to its target; closing a fifth of the gap each frame would
    // otherwise never quite arrive. A gap of 100 needs about 31 frames.
    if (ex * ex + ey * ey < 0.01F) {
      rec.x = m.targets[i].first;
      rec.y = m.targets[i].second;
    } else {
      rec.x += 0.2F * ex;
      rec.y += 0.2F * ey;
      moving = true;
    }
  }
  // Leaves some warmth, so that a switch to the force layout has heat to move the nodes with.
  m.heat = 0.3F;
  return moving;
}

}  // namespace

float link_distance(NodeKind kind) { return kind == NodeKind::LineStone ? 30.0F : 70.0F; }
float column_step(NodeKind kind) { return kind == NodeKind::LineStone ? 75.0F : 175.0F; }

void carry_over(ForesightMotion& m, const ForesightGraph& g) {
  // Returning before the heat is raised matters: this may run on each frame, and warming an
  // unchanged map would keep it from settling.
  if (paths_equal(m.paths, g)) return;
  std::map<Path, MotionRecord> old;
  const std::size_t kept = std::min(m.paths.size(), m.records.size());
  // If a path occurs twice, emplace keeps the first record.
  for (std::size_t i = 0; i < kept; ++i) old.emplace(m.paths[i], m.records[i]);
  std::vector<std::uint32_t> children(g.nodes.size(), 0), placed(g.nodes.size(), 0);
  for (const auto& node : g.nodes)
    if (node.parent) ++children[*node.parent];
  std::vector<MotionRecord> records(g.nodes.size());
  for (std::size_t i = 0; i < g.nodes.size(); ++i) {
    const auto& node = g.nodes[i];
    if (auto it = old.find(node.path); it != old.end()) {
      records[i] = it->second;
      continue;
    }
    MotionRecord rec;
    // The parent's record must already be filled in, which holds only for a lower index. A new
    // node without such a parent starts at the origin.
    if (node.parent && *node.parent < i) {
      const auto p = *node.parent;
      const MotionRecord& pr = records[p];
      double base = 0;
      // The fan points away from the grandparent. Under the root, or when the two coincide, it
      // points along positive x.
      if (const auto gp = g.nodes[p].parent; gp && *gp < i) {
        const float ux = pr.x - records[*gp].x, uy = pr.y - records[*gp].y;
        if (std::hypot(ux, uy) > 0.001F) base = std::atan2(uy, ux);
      }
      const double fan = static_cast<double>(std::max<std::uint32_t>(children[p], 1));
      // Siblings are 0.5 radians apart, centred on the base: three new children get -0.5, 0 and
      // 0.5. The fan's width counts all children, while placed counts only the new ones.
      const double a = base + (static_cast<double>(placed[p]) - (fan - 1) / 2) * 0.5;
      ++placed[p];
      const double d = link_distance(node.kind);
      rec.x = pr.x + static_cast<float>(d * std::cos(a));
      rec.y = pr.y + static_cast<float>(d * std::sin(a));
    }
    records[i] = rec;
  }
  m.paths.clear();
  for (const auto& node : g.nodes) m.paths.push_back(node.path);
  m.records = std::move(records);
  m.heat = std::max(m.heat, 0.3F);
}

void release_all(ForesightMotion& m) {
  bool any = false;
  for (auto& r : m.records) {
    any = any || r.pinned;
    r.pinned = false;
  }
  if (any) m.heat = std::max(m.heat, 0.3F);
}

// With the paths gone, the next carry_over treats each node as new. The view, the drag and the
// targets stay as they are.
void reset(ForesightMotion& m) {
  m.paths.clear();
  m.records.clear();
  m.heat = 1.0F;
  m.heat_target = 0;
}

std::pair<std::vector<Path>, std::vector<MotionRecord>> carry_positions(
    const std::vector<Path>& paths, const std::vector<MotionRecord>& records, const Path& prefix,
    std::pair<float, float> origin) {
  std::pair<std::vector<Path>, std::vector<MotionRecord>> out;
  const std::size_t n = std::min(paths.size(), records.size());
  for (std::size_t i = 0; i < n; ++i) {
    // With paths {}, {A}, {A, B} and {C}, the prefix {A} leaves {} and {B}: the prefix node
    // becomes the root. Velocities and pins are carried along.
    if (!starts_with(paths[i], prefix)) continue;
    out.first.emplace_back(paths[i].begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                           paths[i].end());
    MotionRecord r = records[i];
    r.x -= origin.first;
    r.y -= origin.second;
    out.second.push_back(r);
  }
  return out;
}

float find_by_path(ForesightMotion& m, const Path& path) {
  const std::size_t n = std::min(m.paths.size(), m.records.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (m.paths[i] != path) continue;
    auto [paths, records] =
        carry_positions(m.paths, m.records, path, {m.records[i].x, m.records[i].y});
    // Paths and records are replaced together, since they are matched by index.
    m.paths = std::move(paths);
    m.records = std::move(records);
    m.heat = std::max(m.heat, 0.3F);
    return m.heat;
  }
  reset(m);
  return m.heat;
}

void place_at_targets(ForesightMotion& m, const ForesightGraph& g, const std::vector<float>& radii,
                      const StepInput& in) {
  if (in.layout == Layout::Force) return;
  refresh_targets(m, g, radii, in);
  const std::size_t count = std::min(m.targets.size(), m.records.size());
  for (std::size_t i = 0; i < count; ++i) {
    // A pinned node keeps the place the user gave it, here as in the glide.
    if (m.records[i].pinned) continue;
    m.records[i].x = m.targets[i].first;
    m.records[i].y = m.targets[i].second;
  }
}

bool step(ForesightMotion& m, const ForesightGraph& g, const std::vector<float>& radii,
          const StepInput& in) {
  if (in.layout == Layout::Force) return force_step(m, g, radii, in);
  return glide_step(m, g, radii, in);
}

std::uint64_t signature(const ForesightGraph& g, const std::vector<float>& radii,
                        std::uint8_t columns, std::uint8_t rows) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  mix(h, g.nodes.size());
  mix(h, columns);
  mix(h, rows);
  for (std::size_t i = 0; i < g.nodes.size(); ++i) {
    const auto& node = g.nodes[i];
    // Hashing each length before its items keeps neighbouring paths from running into one another.
    mix(h, node.path.size());
    // The extra bit at 16 tells the point (0, 0), hashed as 65536, from a pass, hashed as 0.
    for (const auto& s : node.path) mix(h, s.tag == 0 ? 0 : (1U << 16) | (s.column << 8U) | s.row);
    // Shifted by one so that node 0 as parent differs from no parent.
    mix(h, node.parent ? *node.parent + 1ULL : 0ULL);
    float r = i < radii.size() ? radii[i] : 0;
    std::uint32_t bits = 0;
    static_assert(sizeof(bits) == sizeof(r));
    // The radius is hashed by its exact bits, so even a tiny change of size renews the targets.
    std::memcpy(&bits, &r, sizeof(bits));
    mix(h, bits);
  }
  mix(h, g.links.size());
  for (const auto& [a, b] : g.links) mix(h, (static_cast<std::uint64_t>(a) << 32U) | b);
  return h;
}

Bounds node_bounds(const ForesightMotion& m, const std::vector<float>& radii) {
  Bounds b;
  const std::size_t n = std::min(m.records.size(), radii.size());
  for (std::size_t i = 0; i < n; ++i) {
    const float h = radii[i] + 12;
    const auto& r = m.records[i];
    // The first node replaces the zero box; otherwise the origin would be included even when no
    // node is near it. Without nodes the box stays zero.
    if (i == 0) b = {r.x - h, r.y - h, r.x + h, r.y + h};
    b.min_x = std::min(b.min_x, r.x - h);
    b.min_y = std::min(b.min_y, r.y - h);
    b.max_x = std::max(b.max_x, r.x + h);
    b.max_y = std::max(b.max_y, r.y + h);
  }
  return b;
}

Bounds board_bounds(std::uint8_t columns, std::uint8_t rows) {
  // A cell is 44 units wide, so 19 columns reach 9 * 44 + 22 = 418 on either side of the centre.
  const float hx = (static_cast<float>(columns) - 1) / 2 * 44 + 22;
  const float hy = (static_cast<float>(rows) - 1) / 2 * 44 + 22;
  return {-hx, -hy, hx, hy};
}

View fit_target(const Bounds& b, bool anchored, float width, float height) {
  // Leaves 12 points free on each side; the floor of 1 keeps the zoom positive in a tiny panel.
  const float w = std::max(1.0F, width - 24), h = std::max(1.0F, height - 24);
  View v;
  if (anchored) {
    float z = MAX_FIT_ZOOM;
    // Each side limits the zoom only if the box extends past the origin there, which also rules
    // out a division by zero. With w = 1000 and max_x = 1000, the right side allows 0.8.
    if (b.min_x < 0) z = std::min(z, 0.2F * w / -b.min_x);
    if (b.max_x > 0) z = std::min(z, 0.8F * w / b.max_x);
    if (b.min_y < 0) z = std::min(z, h / 2 / -b.min_y);
    if (b.max_y > 0) z = std::min(z, h / 2 / b.max_y);
    v.zoom = std::max(z, MIN_ZOOM);
    // The origin at 20 % of the usable width from its left edge, in the middle.
    v.pan_x = -w / 2 + 0.2F * w;
    v.pan_y = 0;
  } else {
    // A box without extent gets a minimal size, so the division holds and the zoom ends at its
    // upper limit.
    const float bw = std::max(b.max_x - b.min_x, 0.001F), bh = std::max(b.max_y - b.min_y, 0.001F);
    v.zoom = std::clamp(std::min(w / bw, h / bh), MIN_ZOOM, MAX_FIT_ZOOM);
    // Moves the box's centre to the panel's centre, in points, hence the factor of the new zoom.
    v.pan_x = -(b.min_x + b.max_x) / 2 * v.zoom;
    v.pan_y = -(b.min_y + b.max_y) / 2 * v.zoom;
  }
  return v;
}

bool glide_view(ForesightMotion& m, const View& t) {
  m.zoom += (t.zoom - m.zoom) * 0.2F;
  m.pan_x += (t.pan_x - m.pan_x) * 0.2F;
  m.pan_y += (t.pan_y - m.pan_y) * 0.2F;
  // Zoom and pan snap together, only once both are close, so neither jumps while the other is
  // still gliding.
  if (std::abs(t.zoom - m.zoom) < 0.001F &&
      std::hypot(t.pan_x - m.pan_x, t.pan_y - m.pan_y) < 0.5F) {
    m.zoom = t.zoom;
    m.pan_x = t.pan_x;
    m.pan_y = t.pan_y;
    return false;
  }
  return true;
}

void zoom_about(ForesightMotion& m, float factor, float px, float py) {
  // Written as a negated comparison so that a NaN factor is turned away too.
  if (!(std::abs(factor - 1) > 0.0001F) || !std::isfinite(factor)) return;
  const float z = std::clamp(m.zoom * factor, MIN_ZOOM, MAX_ZOOM);
  // Scales by the clamped ratio, not by factor, so the view does not slide at a zoom limit. From
  // zoom 1 and pan 0, doubling about px = 100 gives pan -100, and graph x 100 is still shown at
  // 100. The old zoom is needed here, so it is overwritten afterwards.
  m.pan_x = px - (px - m.pan_x) * z / m.zoom;
  m.pan_y = py - (py - m.pan_y) * z / m.zoom;
  m.zoom = z;
  m.needs_fit = false;
}

std::optional<std::uint32_t> hit_node(const ForesightGraph& g,
                                      const std::vector<std::pair<float, float>>& centres,
                                      const std::vector<float>& radii, float zoom, float px,
                                      float py) {
  std::optional<std::uint32_t> best;
  const std::size_t n = std::min({g.nodes.size(), centres.size(), radii.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const float d = std::hypot(px - centres[i].first, py - centres[i].second);
    // The radius scales with the zoom but the 3 points of slack do not, so small nodes stay easy
    // to hit when zoomed out.
    if (d > radii[i] * zoom + 3) continue;
    // The strict comparison leaves the earlier node in place when the paths are equally long.
    if (!best || g.nodes[i].path.size() < g.nodes[*best].path.size())
      best = static_cast<std::uint32_t>(i);
  }
  return best;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> collect_links(const ForesightGraph& g) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
  out.reserve(g.nodes.size() + g.links.size());
  for (std::size_t i = 0; i < g.nodes.size(); ++i)
    if (g.nodes[i].parent) out.emplace_back(*g.nodes[i].parent, static_cast<std::uint32_t>(i));
  out.insert(out.end(), g.links.begin(), g.links.end());
  return out;
}

std::vector<std::uint32_t> link_line(const ForesightGraph& g, std::uint32_t upper,
                                     std::uint32_t lower) {
  auto line = graph::line_to(g, upper);
  const auto depth = static_cast<std::uint32_t>(line.size());
  for (const auto i : graph::best_line_from(g, lower, depth)) {
    // Without this stop a node could be listed twice, and line_moves would repeat its move.
    if (std::find(line.begin(), line.end(), i) != line.end()) break;
    line.push_back(i);
  }
  return line;
}

Path line_moves(const ForesightGraph& g, const std::vector<std::uint32_t>& line) {
  Path out;
  for (const auto i : line) {
    // An index beyond the map is skipped, not read. Passes are kept, as steps with tag 0.
    if (i >= g.nodes.size() || g.nodes[i].kind == NodeKind::Position) continue;
    out.push_back(g.nodes[i].move.step);
  }
  return out;
}

// The hidden states take precedence over the other two arguments, and any value other than 0 or 1
// counts as shown. The results are string literals, so the caller has nothing to free.
const char* note_id(std::uint8_t hidden, bool only_position, bool has_reason) {
  if (hidden == 0) return "board-graph-note-hidden";
  if (hidden == 1) return "board-graph-note-hidden-play";
  if (!only_position) return "";
  return has_reason ? "reason" : "board-graph-note-waiting";
}

}  // namespace tavro::ui::graph
