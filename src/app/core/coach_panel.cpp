// The coach's side of the App: the plan of lines from the current node, their exploration, the
// request and its answer.
#include "app/core/coach_panel.h"

#include <algorithm>
#include <utility>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "base/log.h"
#include "i18n/localizer.h"
#include "review/exploration.h"

namespace tavro::app::core::coach {

namespace {
namespace sc = services::coach;
constexpr std::string_view TARGET = "tavro_app::app::coach";

// A pass has no coordinates, so it is named before `gtp_name` is asked for a point.
std::string gtp_of(const review::Vertex& v, std::uint8_t height) {
  return v.is_pass() ? std::string("pass") : game::Point::gtp_name(v.x, v.y, height);
}

// All or nothing: one move that cannot be read rejects the whole line. An empty line is valid and
// gives an empty vector, which `make_plan` takes to mean the node itself.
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
  std::uint64_t s = 0;
  auto add = [&](const review::NodeAnalysis& a) {
    // For 100 visits asked, completed, with 5 candidates, a sum starting at 0 becomes 200 + 1 + 35
    // = 236. Overflow only wraps, as the sum is unsigned and is compared for equality alone.
    s = s * 1'000'003 + a.visits_requested * 2 + (a.completed ? 1 : 0) + a.candidates.size() * 7;
  };
  if (const auto it = store.analyses.find(node); it != store.analyses.end()) add(it->second);
  if (const auto it = store.explored.find(node); it != store.explored.end()) {
    // Continuing from 236 with three explored lines, two of them completed: 236 * 31 + 3 = 7319,
    // then 7321. Only counts enter, so the order of the explored lines does not matter.
    s = s * 31 + it->second.size();
    for (const auto& [moves, analysis] : it->second)
      if (analysis.completed) ++s;
  }
  return s;
}

std::vector<std::vector<std::string>> make_plan(const View& app, game::NodeKey node) {
  const auto& game = app.session().game();
  const std::uint8_t w = game.width();
  const std::uint8_t h = game.height();
  // The callback gives the ranked moves at the end of a line; an empty list stands for both an
  // unreadable line and a position without analysis.
  return sc::plan_lines([&](const std::vector<std::string>& line) {
    std::vector<std::string> moves;
    const auto vertices = vertices_of(line, w, h);
    if (!vertices) return moves;
    const auto& store = app.session().store();
    const review::NodeAnalysis* a = nullptr;
    // The node's own analysis is kept in `analyses`; positions further down a line are found
    // through `lookup`.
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

}  // namespace

namespace {

// The node, its id and whether the coach is shown, without the reading.
Frame frame_head(const View& app) {
  Frame f;
  const auto& session = app.session();
  f.node = session.current();
  f.id = sc::NodeId{f.node.index, f.node.version};
  f.has_move = session.game().node_move(f.node).has_value();
  // Playing against the engine is tested first, so it decides the reason when guess mode is on as
  // well.
  if (app.modes().vs_engine.color) {
    f.visibility = sc::Visibility::HiddenPlaying;
  } else if (app.modes().guess_mode) {
    f.visibility = sc::Visibility::HiddenGuessing;
  }
  return f;
}

}  // namespace

Frame frame_of(const View& app) {
  Frame f = frame_head(app);
  if (f.visibility != sc::Visibility::Shown) return f;
  const auto& s = app.panels().coach_panel;
  // The signature is not compared here: a plan whose analysis has since moved on still counts
  // until `prepare_step` remakes it. With no matching plan, `complete` stays empty.
  const bool planned = s.plan_node == f.node && s.plan_document == app.document().id;
  const auto& game = app.session().game();
  const auto& store = app.session().store();
  std::vector<bool> complete;
  if (planned) {
    complete.reserve(s.plan.size());
    for (const auto& line : s.plan) {
      const auto vertices = vertices_of(line, game.width(), game.height());
      const auto* a = vertices ? review::lookup(store, f.node, *vertices) : nullptr;
      // An unreadable or unexplored line counts as incomplete rather than being skipped, so
      // `complete` keeps one entry for each line of the plan.
      complete.push_back(a != nullptr && a->completed);
    }
  }
  const auto it = store.analyses.find(f.node);
  f.reading = sc::reading(it != store.analyses.end() && it->second.completed, complete);
  return f;
}

void prepare_step(Inside app) {
  const Frame head = frame_head(app.view());
  const auto& session = app.session();
  const std::uint64_t document = app.view().document().id;
  std::vector<std::vector<std::string>> plan;
  const auto take_outcomes = [&](panels::coach::CoachPanelState& s) {
    // The reset comes before the mailbox is emptied, so arriving outcomes meet the state of the
    // document now open. Clearing `plan_node` forces a new plan below.
    if (s.document != document) {
      s.state.new_game();
      s.document = document;
      s.plan_node.reset();
    }
    std::vector<sc::CoachOutcome> arrived;
    {
      std::lock_guard lock(s.inbox->mutex);
      // The swap keeps the lock short: the request's thread can add outcomes while these are being
      // handled.
      arrived.swap(s.inbox->outcomes);
    }
    for (auto& outcome : arrived) (void)s.state.on_outcome(std::move(outcome));
    // Outcomes are taken even while the coach is hidden; only the planning stops.
    if (head.visibility != sc::Visibility::Shown) return;
    const std::uint64_t sig = signature(session.store(), head.node);
    if (s.plan_node != head.node || s.plan_document != document || s.plan_signature != sig) {
      s.plan = make_plan(app.view(), head.node);
      s.plan_node = head.node;
      s.plan_document = document;
      s.plan_signature = sig;
    }
    plan = s.plan;
  };
  take_outcomes(app.panels().coach_panel);
  if (head.visibility == sc::Visibility::Shown) {
    const auto& game = session.game();
    for (const auto& line : plan) {
      const auto vertices = vertices_of(line, game.width(), game.height());
      if (!vertices) {
        base::log::debug(TARGET, "exploring a line for the coach failed: an unreadable move");
        continue;
      }
      (void)app.session_room().request_line(head.node, *vertices, review::PRIORITY_COACH, false,
                                            app.session_needs());
    }
  }
}

sc::CoachView view_of(const View& app, const Frame& frame) {
  const auto& s = app.panels().coach_panel;
  return s.state.view(frame.id, frame.reading, frame.has_move, frame.visibility);
}

void after_draw(Inside app, const Frame& frame, bool ask_pressed, std::optional<bool> auto_ask) {
  bool ask = false;
  std::shared_ptr<panels::coach::Inbox> inbox;
  std::uint64_t generation = 0;
  std::vector<std::vector<std::string>> plan;
  const auto decide = [&](panels::coach::CoachPanelState& s) {
    // Stored before `should_ask`, so a changed choice already counts in this frame.
    if (auto_ask) s.state.auto_ask = *auto_ask;
    ask =
        s.state.should_ask(frame.id, frame.reading, frame.has_move, frame.visibility, ask_pressed);
    if (!ask) return;
    s.state.started(frame.id);
    inbox = s.inbox;
    // Read after `started`, so the request carries the generation as that call left it.
    generation = s.state.generation;
    plan = s.plan;
  };
  decide(app.panels().coach_panel);
  if (!ask) return;
  const auto& session = app.session();
  auto request = sc::build_request(session.game(), frame.node, i18n::current_language().to_string(),
                                   session.store(), plan);
  // The callback holds its own share of the inbox, so the mailbox outlives the panel state if the
  // answer comes late. The outcome waits there until the next `prepare_step`.
  sc::spawn(
      app.runtime(),
      [inbox](sc::CoachOutcome outcome) {
        std::lock_guard lock(inbox->mutex);
        inbox->outcomes.push_back(std::move(outcome));
      },
      app.view().settings().coach.url, std::move(request), generation, frame.id,
      frame.reading.analyzed);
}

}  // namespace tavro::app::core::coach
