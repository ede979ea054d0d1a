#include "ui/menus/command_state_fill.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "app/core/view.h"
#include "app/findings/findings.h"
#include "docking/history.h"
#include "ui/menus/document_part_cache.h"
#include "ui/status/shown_engine.h"

namespace tavro::ui::menus {

namespace {

constexpr float ZOOM_STEP = 0.05F;
constexpr float ZOOM_MIN = 0.5F;
constexpr float ZOOM_MAX = 3.0F;
constexpr std::uint32_t DEAD_STONE_VISITS = 40;

bool has_markup(const game::Node& n) {
  for (const char* id : {"TR", "SQ", "CR", "MA", "LB"}) {
    if (n.has(id)) return true;
  }
  return false;
}

// The folds the Tree panel shows: the App's, but none while they are still those of another game
// (the App drops them the next time it lays the tree out).
bool folds_of_another_game(const app::core::View& app) {
  const auto& tree = app.panels().tree;
  return tree.layout.has_value() && tree.document != app.document().id;
}

// The tree as the Tree panel lays it out, laid out again only when the game or the folds changed.
const app::tree_layout::TreeLayout& branch_layout(const app::core::View& app, BranchLayout& kept) {
  const auto& g = app.game();
  const auto& tree = app.panels().tree;
  // The App's own when it is that of this tree and these folds (a Tree area is shown): one layout
  // of a huge tree is enough.
  if (tree.layout && tree.document == app.document().id && tree.changes == g.change_count() &&
      tree.collapsed_seen == tree.collapsed_changes) {
    kept.layout.reset();
    return *tree.layout;
  }
  const bool no_folds = folds_of_another_game(app);
  if (!kept.layout || kept.document != app.document().id || kept.changes != g.change_count() ||
      kept.folds != tree.collapsed_changes || kept.no_folds != no_folds) {
    static const app::tree_layout::Collapsed NONE;
    kept.layout = app::tree_layout::tree_view(g, no_folds ? NONE : tree.collapsed);
    kept.document = app.document().id;
    kept.changes = g.change_count();
    kept.folds = tree.collapsed_changes;
    kept.no_folds = no_folds;
    ++kept.builds;
  }
  return *kept.layout;
}

// The findings the filter keeps on the line through the session's current node, as Next and
// Previous Finding walk them.
struct LineFound {
  std::vector<game::NodeKey> line;
  std::optional<std::size_t> current;
  std::vector<game::NodeKey> nodes;
};
LineFound line_findings(const app::core::View& app) {
  const auto& s = app.session();
  LineFound f;
  f.line = s.line();
  const auto it = std::find(f.line.begin(), f.line.end(), s.current());
  if (it != f.line.end()) f.current = static_cast<std::size_t>(it - f.line.begin());
  f.nodes = review::finding_nodes(
      app::findings::filtered_line_findings(s, app.modes().findings.filter()));
  return f;
}

keymap::DocumentPart derive(const app::core::View& app,
                            const app::tree_layout::TreeLayout& layout) {
  keymap::DocumentPart d;
  const game::Game& g = app.game();
  game::NodeKey cur = app.current_node();
  if (!g.is_attached(cur)) cur = g.root();
  const game::Node& node = g.node(cur);
  const auto next = g.step_toward(cur, app.modes().viewed_line_end);

  d.can_go_back = g.parent(cur).has_value();
  d.has_next_move = next.has_value();
  d.has_next_sibling = g.next_sibling(cur).has_value();
  d.has_prev_sibling = g.prev_sibling(cur).has_value();
  // Previous and Next Branch go where the tree shows the neighbouring variation.
  d.can_go_prev_branch =
      app::tree_layout::branch_target(g, layout, cur, app::tree_layout::Direction::Back)
          .has_value();
  d.can_go_next_branch =
      app::tree_layout::branch_target(g, layout, cur, app::tree_layout::Direction::Forward)
          .has_value();
  d.has_next_fork = next && g.fork_below(*next).has_value();
  d.has_prev_fork = g.fork_above(cur).has_value();
  d.has_next_comment = g.next_commented(cur).has_value();
  d.has_prev_comment = g.prev_commented(cur).has_value();
  d.off_main_line = !g.is_main_line(cur);

  // The findings the filter keeps, walked as Next and Previous Finding walk them.
  const LineFound found = line_findings(app);
  d.has_findings_to_verify = !found.nodes.empty();
  if (!found.nodes.empty() && found.current) {
    d.has_next_finding =
        review::finding_target(found.line, *found.current, found.nodes, true).has_value();
    d.has_prev_finding =
        review::finding_target(found.line, *found.current, found.nodes, false).has_value();
  }
  // No find bar keeps hits yet: Find Next and Previous apply (a closed search always does).
  d.search_has_matches = true;
  d.has_marks = has_markup(node);
  d.has_drawings = !node.drawings().empty();
  d.has_dead_marks = g.has_territory(cur);
  const auto& analyses = app.session().store().analyses;
  if (auto it = analyses.find(cur); it != analyses.end()) {
    const auto& a = it->second;
    d.dead_stones_guessable =
        a.root && a.root->visits >= DEAD_STONE_VISITS && a.ownership &&
        a.ownership->size() == static_cast<std::size_t>(g.width()) * g.height();
  }
  d.has_regions = !g.regions().empty() || !g.exclusions().empty();
  const ZoomFlags z = zoom_flags(app.settings().display.interface_scale);
  d.can_zoom_in = z.can_zoom_in;
  d.can_zoom_out = z.can_zoom_out;
  d.scale_not_100 = z.scale_not_100;
  return d;
}

}  // namespace

ZoomFlags zoom_flags(float scale) {
  const float steps = std::isfinite(scale) ? std::round(scale / ZOOM_STEP) : 20.0F;
  const auto step_to = [&](float s) { return std::clamp(s * ZOOM_STEP, ZOOM_MIN, ZOOM_MAX); };
  ZoomFlags z;
  z.can_zoom_in = step_to(steps + 1) != scale;
  z.can_zoom_out = step_to(steps - 1) != scale;
  z.scale_not_100 = scale != 1.0F;
  return z;
}

keymap::AreaPart area_part(const app::core::View& app) {
  keymap::AreaPart part;
  const docking::Windows& windows = app.windows();
  part.board_to_focus = docking::board_available(windows);
  if (auto ctx = docking::area_context(windows)) {
    keymap::TargetedArea t;
    t.areas_in_window = ctx->area_count;
    t.shows_board = ctx->editor.kind == docking::EditorKind::board;
    if (ctx->fixed != 2) t.fixed_size = ctx->fixed == 1;
    t.maximized = ctx->zoomed;
    t.focus = ctx->focus;
    t.alone_in_popout = ctx->only_area_of_popout;
    part.targeted = t;
  }
  return part;
}

keymap::ModePart mode_part(const app::core::View& app) {
  keymap::ModePart m;
  if (auto tool = app.modes().active_tool) {
    m.active_tool = static_cast<keymap::Action>(static_cast<int>(keymap::Action::ToolPlay) +
                                                static_cast<int>(*tool));
  }
  m.region_mode = app.modes().interaction == app::board::BoardInteraction::Region;
  m.exclude_region_mode = app.modes().interaction == app::board::BoardInteraction::Exclude;
  if (!m.active_tool && m.region_mode) m.active_tool = keymap::Action::Region;
  if (!m.active_tool && m.exclude_region_mode) m.active_tool = keymap::Action::ExcludeRegion;
  m.running = static_cast<keymap::AnalysisMode>(static_cast<std::uint8_t>(app.modes().mode));
  if (const auto& color = app.modes().vs_engine.color) {
    m.playing_as =
        *color == game::Color::Black ? keymap::PlayerColor::Black : keymap::PlayerColor::White;
  }
  // Undo and redo act on the document's edits or the layout's changes, whichever is newer.
  const auto& doc = app.history();
  const auto& layout = app.layout_history();
  const auto stamp = [](const auto& steps) -> std::optional<std::uint64_t> {
    if (steps.empty()) return std::nullopt;
    return steps.back().stamp;
  };
  m.can_undo = doc.can_undo() || layout.newest_undo_stamp().has_value();
  m.can_redo = docking::can_redo(stamp(doc.undo_steps()), stamp(doc.redo_steps()),
                                 layout.newest_undo_stamp(), layout.newest_redo_stamp());
  m.autoplay_running = app.modes().autoplay_on;
  m.guessing = app.modes().guess_mode;
  // The documented scenes run no engine but show one running: their commands are those of a
  // program whose engine is ready.
  const auto& shown = status::shown_engine();
  m.engine_ready = app.engine().takes_work ||
                   (shown && std::holds_alternative<status::engine_state::Ready>(*shown));
  return m;
}

keymap::DocumentPart derive_document_part(const app::core::View& app) {
  BranchLayout fresh;
  return derive(app, branch_layout(app, fresh));
}

keymap::DocumentPart document_part(const app::core::View& app, DocumentPartCache& cache) {
  const auto& filter = app.modes().findings.filter();
  const auto& s = app.session();
  const auto& kept = cache;
  const bool same = kept.builds > 0 && kept.document == app.document().id &&
                    kept.changes == app.game().change_count() &&
                    kept.analysis == app.document().analysis_revision &&
                    kept.at == app.current_node() && kept.followed == app.modes().viewed_line_end &&
                    kept.filter == filter && kept.config == s.config();
  if (!same) {
    auto part = derive(app, branch_layout(app, cache.tree));
    {
      DocumentPartCache& c = cache;
      c.part = std::move(part);
      c.document = app.document().id;
      c.changes = app.game().change_count();
      c.analysis = app.document().analysis_revision;
      c.at = app.current_node();
      c.followed = app.modes().viewed_line_end;
      c.filter = filter;
      c.config = s.config();
      ++c.builds;
    }
  }
  keymap::DocumentPart d = cache.part;
  const ZoomFlags z = zoom_flags(app.settings().display.interface_scale);
  d.can_zoom_in = z.can_zoom_in;
  d.can_zoom_out = z.can_zoom_out;
  d.scale_not_100 = z.scale_not_100;
  return d;
}

keymap::CommandState fill_command_state(const app::core::View& app, DocumentPartCache& cache,
                                        bool with_document) {
  keymap::CommandState state;
  state.area = area_part(app);
  state.mode = mode_part(app);
  if (with_document) state.document = document_part(app, cache);
  return state;
}

}  // namespace tavro::ui::menus
