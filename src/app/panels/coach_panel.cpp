// The coach's side of the panels: the plan of lines from the current node, their exploration, the
// request and its answer.
#include "app/panels/coach_panel.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "i18n/localizer.h"
#include "review/exploration.h"

namespace tavro::app::panels::coach {

namespace {
namespace sc = services::coach;
constexpr std::string_view COACH_PANEL_TARGET = "tavro_app::app::coach";

// A pass is named before the coordinates are used, since it has no point on the board.
std::string gtp_of(const review::Vertex& v, std::uint8_t height) {
  return v.is_pass() ? std::string("pass") : game::Point::gtp_name(v.x, v.y, height);
}

// All or nothing: one unreadable move rejects the whole line. An empty line is valid and gives an
// empty list, which make_plan takes as the node itself.
std::optional<std::vector<review::Vertex>> vertices_of(const std::vector<std::string>& line,
                                                       std::uint8_t w, std::uint8_t h) {
  std::vector<review::Vertex> out;
  out.reserve(line.size());
  for (const auto& text : line) {
    const auto v = review::Vertex::from_gtp(text, w, h);
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}

// A summary of what the plan was made from: the analyses at the node and at the ends of its
// explored lines (their number, how many completed, and the visits asked).
std::uint64_t signature(const review::AnalysisStore& store, game::NodeKey node) {
  // A completed analysis with 100 visits asked and 3 candidates gives 200 + 1 + 21 = 222. Two
  // explored lines, one of them completed, then make 222 * 31 + 2 + 1 = 6885. When another line
  // completes the sum changes, and prepare_step makes the plan again.
  std::uint64_t s = 0;
  auto add = [&](const review::NodeAnalysis& a) {
    s = s * 1'000'003 + a.visits_requested * 2 + (a.completed ? 1 : 0) + a.candidates.size() * 7;
  };
  if (const auto it = store.analyses.find(node); it != store.analyses.end()) add(it->second);
  if (const auto it = store.explored.find(node); it != store.explored.end()) {
    s = s * 31 + it->second.size();
    for (const auto& [moves, analysis] : it->second)
      if (analysis.completed) ++s;
  }
  return s;
}

std::vector<std::vector<std::string>> make_plan(const session::AnalysisSession& session,
                                                game::NodeKey node) {
  const auto& game = session.game();
  const std::uint8_t w = game.width();
  const std::uint8_t h = game.height();
  // The planner asks for the moves that follow a line, and gets their names in ranked order. The
  // empty line reads the node's own analysis, longer ones the explored lines; an unreadable or
  // unsearched line gives no moves.
  return sc::plan_lines([&](const std::vector<std::string>& line) {
    std::vector<std::string> moves;
    const auto vertices = vertices_of(line, w, h);
    if (!vertices) return moves;
    const auto& store = session.store();
    const review::NodeAnalysis* a = nullptr;
    if (vertices->empty()) {
      if (const auto it = store.analyses.find(node); it != store.analyses.end()) a = &it->second;
    } else {
      a = review::lookup(store, node, *vertices);
    }
    if (a == nullptr) return moves;
    for (const review::Candidate* c : review::ranked_candidates(*a))
      moves.push_back(gtp_of(c->move, h));
    return moves;
  });
}

// The node, its id and whether the coach is shown, without the reading.
Frame frame_head(const Sight& sight) {
  Frame f;
  f.node = sight.session.current();
  f.id = sc::NodeId{f.node.index, f.node.version};
  f.has_move = sight.session.game().node_move(f.node).has_value();
  f.visibility = sight.visibility;
  return f;
}

// What the coach reads of the open game, as the needs hand it.
Sight sight_of(const Needs& needs) {
  // Holds a reference to the session, so the result must not outlive it.
  return Sight{.session = needs.session.analysis(),
               .document = needs.session.document().id,
               .visibility = needs.coach_visibility};
}

}  // namespace

// A game against the engine takes precedence when both are on.
sc::Visibility visibility(bool playing, bool guessing) {
  if (playing) return sc::Visibility::HiddenPlaying;
  if (guessing) return sc::Visibility::HiddenGuessing;
  return sc::Visibility::Shown;
}

Frame frame_of(const CoachPanelState& state, const Sight& sight) {
  Frame f = frame_head(sight);
  if (f.visibility != sc::Visibility::Shown) return f;
  const auto& s = state;
  // A plan made for another node or document says nothing about this one, so its lines are left
  // out of the reading. The signature is not compared here: a slightly older plan for the same
  // node still counts.
  const bool planned = s.plan_node == f.node && s.plan_document == sight.document;
  const auto& game = sight.session.game();
  const auto& store = sight.session.store();
  std::vector<bool> complete;
  if (planned) {
    complete.reserve(s.plan.size());
    for (const auto& line : s.plan) {
      const auto vertices = vertices_of(line, game.width(), game.height());
      const auto* a = vertices ? review::lookup(store, f.node, *vertices) : nullptr;
      // Lines that are unreadable, unsearched or still being searched all count as incomplete, so
      // the list keeps one entry per planned line.
      complete.push_back(a != nullptr && a->completed);
    }
  }
  const auto it = store.analyses.find(f.node);
  f.reading = sc::reading(it != store.analyses.end() && it->second.completed, complete);
  return f;
}

void prepare_step(CoachPanelState& state, const Needs& needs) {
  const Sight sight = sight_of(needs);
  const Frame head = frame_head(sight);
  // Done before the answers are taken, so that they meet the state already reset for the new
  // document. Clearing the plan's node forces a new plan below.
  if (state.document != sight.document) {
    state.state.new_game();
    state.document = sight.document;
    state.plan_node.reset();
  }
  std::vector<sc::CoachOutcome> arrived;
  {
    std::lock_guard lock(state.inbox->mutex);
    // Swapping empties the mailbox in one short step; the answers are then handled without holding
    // the lock that the request's thread needs to deliver.
    arrived.swap(state.inbox->outcomes);
  }
  for (auto& outcome : arrived) (void)state.state.on_outcome(std::move(outcome));
  // Answers are taken even while the coach is hidden; only planning and exploring stop here.
  if (head.visibility != sc::Visibility::Shown) return;
  const std::uint64_t sig = signature(sight.session.store(), head.node);
  if (state.plan_node != head.node || state.plan_document != sight.document ||
      state.plan_signature != sig) {
    state.plan = make_plan(sight.session, head.node);
    state.plan_node = head.node;
    state.plan_document = sight.document;
    state.plan_signature = sig;
  }
  // The requests go out after the state is settled: the lines asked are the plan's as it stands.
  const auto plan = state.plan;
  const auto& game = sight.session.game();
  for (const auto& line : plan) {
    const auto vertices = vertices_of(line, game.width(), game.height());
    if (!vertices) {
      base::log::debug(COACH_PANEL_TARGET,
                       "exploring a line for the coach failed: an unreadable move");
      continue;
    }
    // Called for each readable line on every shown step, not just after the plan changes.
    needs.explore_for_coach(head.node, *vertices);
  }
}

sc::CoachView view_of(const CoachPanelState& state, const Frame& frame) {
  return state.state.view(frame.id, frame.reading, frame.has_move, frame.visibility);
}

void after_draw(CoachPanelState& state, const Frame& frame, bool ask_pressed,
                std::optional<bool> auto_ask, const Needs& needs) {
  // Stored before the decision, so switching Automatically on can already ask in this same frame.
  if (auto_ask) state.state.auto_ask = *auto_ask;
  if (!state.state.should_ask(frame.id, frame.reading, frame.has_move, frame.visibility,
                              ask_pressed))
    return;
  // The request is marked as started before the thread exists, so its outcome can't arrive ahead
  // of that, and the generation passed below is the one read after this call.
  state.state.started(frame.id);
  const auto& session = needs.session.analysis();
  // Uses the plan as prepare_step left it, so the frame should come from that same step; otherwise
  // its node and the plan's lines could belong to different positions.
  auto request = sc::build_request(session.game(), frame.node, i18n::current_language().to_string(),
                                   session.store(), state.plan);
  sc::spawn(
      needs.runtime,
      [inbox = state.inbox](sc::CoachOutcome outcome) {
        std::lock_guard lock(inbox->mutex);
        inbox->outcomes.push_back(std::move(outcome));
      },
      needs.coach_url, std::move(request), state.state.generation, frame.id,
      frame.reading.analyzed);
}

}  // namespace tavro::app::panels::coach
