// What the New Game, Game Info and Re-analyze Game windows hand to the App: a created game, an
// edit of the game's information, and the nodes to analyse again (sent a batch per frame).
#include <chrono>
#include <memory>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/dialogs_state.h"
#include "app/core/states.h"
#include "describe/describe_errors.h"
#include "review/line.h"
#include "review/report.h"

namespace tavro::app::core {

void Core::create_new_game(game::Game game, settings::NewGamePrefs prefs) {
  settings_.ui.new_game = std::move(prefs);
  auto record = std::make_shared<files::OpenedRecord>(files::OpenedRecord{
      std::move(game), review::AnalysisStore{}, {}, 0, sgf::RecordFormat::SGF, {}, {}});
  offer_game(std::move(record), files::incoming::New{});
  // Installed at once: the next window starts afresh from the remembered values.
  if (!documents_.state().pending) states_->windows.dialogs.new_game.reset();
}

void Core::apply_game_info(const game::SetGameInfo& edit) {
  auto r = history_.apply(session_->game(), current_node(), game::Command(edit));
  if (!r) {
    notices_.warn(notices::words(describe::command_error(r.error())));
    return;
  }
  mark_game_changed();
  const game::GameInfo info = session_->game().info();
  forms::game_info::load(states_->windows.dialogs.game_info, info);
  notices_.show_info(notices::message("files-game-info-updated"));
}

void Core::commit_game_info() {
  const auto& form = states_->windows.dialogs.game_info;
  if (!forms::game_info::pending(form)) return;
  if (auto edit = forms::game_info::diff(form, session_->game().info())) {
    apply_game_info(*edit);
  } else {
    const game::GameInfo info = session_->game().info();
    forms::game_info::load(states_->windows.dialogs.game_info, info);
  }
}

void Core::reanalyze(const forms::reanalyze::ReanalyzeRequest& request) {
  const auto& game = session_->game();
  const auto& analyses = session_->store().analyses;
  const auto loss_of = [&](game::NodeKey key) -> std::optional<double> {
    const auto parent = game.parent(key);
    if (!parent) return std::nullopt;
    const auto line = review::line_of(game, {*parent, key});
    return review::node_analysis_above(analyses, line.nodes[1]);
  };
  const auto threshold = forms::reanalyze::loss_threshold(session_->config().classes.thresholds);
  auto nodes = forms::reanalyze::targets(game, request, loss_of, threshold);
  if (nodes.empty()) {
    notices_.warn(notices::message("files-reanalyze-nothing"));
    return;
  }
  const auto count = nodes.size();
  states_->windows.dialogs.reanalyze_queue.assign(std::move(nodes), request.visits);
  // The first batch goes now, so a failure is known before the notice is raised.
  if (!reanalyze_tick()) return;
  notices_.show_info(notices::message(
      "files-reanalyze-queued",
      {{"count", std::to_string(count)}, {"visits", std::to_string(request.visits)}}));
}

bool Core::reanalyze_tick() {
  // Requests go out until this frame's share of time is spent: a query of a late node of a long
  // game carries its whole line, so a count alone would not bound the frame.
  constexpr auto SHARE = std::chrono::milliseconds(4);
  const auto started = std::chrono::steady_clock::now();
  std::size_t sent_now = 0;
  while (!states_->windows.dialogs.reanalyze_queue.empty()) {
    if (sent_now >= forms::reanalyze::BATCH ||
        (sent_now > 0 && std::chrono::steady_clock::now() - started >= SHARE))
      break;
    std::vector<game::NodeKey> one;
    std::uint32_t visits = 1;
    {
      DialogsState& d = states_->windows.dialogs;
      visits = d.reanalyze_queue.visits();
      one = d.reanalyze_queue.next_batch(1);
    }
    ++sent_now;
    if (one.empty() || !session_->game().is_attached(one.front())) continue;  // deleted since
    engine::QueryOptions options;
    options.max_visits = visits;
    options.include_ownership = true;
    options.include_policy = true;
    auto sent = session_->send_query(one.front(), options, engine::QueryKind::Background,
                                     session_->move_restrictions());
    if (!sent) {
      warn_request_not_sent(sent.error());
      states_->windows.dialogs.reanalyze_queue.clear();
      notices_.error(
          notices::message("files-reanalyze-failed", {{"error", engine::to_string(sent.error())}}));
      return false;
    }
  }
  if (!states_->windows.dialogs.reanalyze_queue.empty()) repaint();
  return true;
}

}  // namespace tavro::app::core
