// The questions room's side in the Core: what the room is handed at each call (the steps that
// touch the game, the engine and the files stay the Core's) and its commands.
#include <chrono>
#include <memory>
#include <utility>
#include <variant>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "describe/describe_errors.h"
#include "docking/experience.h"
#include "review/line.h"
#include "review/report.h"

namespace tavro::app::core {

// Gathers the Core's state and steps that the questions room may use, as references, values and
// callbacks. The wrappers at the end of the code build a fresh bundle for each call and hand it
// over with the command, close request or quit frame. The callbacks capture the Core by pointer,
// so a bundle must not outlive it. Steps that can be refused say so through their result: a bool,
// or a text when a query could not be sent.
questions::Needs Core::questions_needs() {
  return questions::Needs{
      .settings = settings(),
      .notices = notice_board_.list(),
      .modified = unsaved_for_quit_,
      .repaint = [this] { repaint(); },
      .refresh_after_game_change =
          [this] {
            session_room_.refresh_after_game_change(session_needs());
            // Worked out after the refresh, so that it reflects whatever the refresh did to the
            // document. Analysis that was never saved counts like an edit: with modified false and
            // unsaved analysis present, the result is still true.
            unsaved_for_quit_ = document().modified || document().unsaved_analysis();
          },
      .start_with =
          [this](docking::Experience experience, const questions::Welcome& answers) {
            change_settings([&](settings::Settings& s) {
              // The cast carries over the bare number, so both Experience enums must keep the same
              // values for the same choices.
              s.ui.experience = static_cast<settings::Experience>(experience);
              s.privacy.crash_reports = answers.crash_reports;
              s.privacy.statistics = answers.statistics;
            });
            // The layout of the experience, as a standard layout replaces one, but without an
            // undo step: there is nothing before the first choice to go back to.
            layout_.set_experience(experience);
            windows().main_tree() = docking::standard_layout(experience);
            // Cleared along with the tree, so that no target chosen in the former layout carries
            // over into the new one.
            windows().targeted.reset();
          },
      .call_off_restart = [this] { updates_.call_off_restart(); },
      .save_for_quit =
          [this] {
            // Every answer delivered so far goes into the file; the rest of the analysis stops.
            poll_analysis(session().drain(engine_updates_));
            // The modes stop only after the drain above, and the refresh and the save come last,
            // so the save sees the polled answers and no mode is still running when it starts.
            modes_.stop_all(modes_needs());
            session_room_.refresh_after_game_change(session_needs());
            return documents_.save(documents_needs());
          },
      .discard_analysis =
          [this] {
            modes_.request_current(modes_needs());
            document().view_changed = true;
          },
      .offer_new_game =
          [this](game::Game game, settings::NewGamePrefs prefs) {
            // Stored before the offer, so the choices are remembered even when the game itself is
            // left pending.
            settings().ui.new_game = std::move(prefs);
            auto record = std::make_shared<files::OpenedRecord>(files::OpenedRecord{
                std::move(game), review::AnalysisStore{}, {}, 0, sgf::RecordFormat::SGF, {}, {}});
            offer_game(std::move(record), files::incoming::New{});
            // True means the offer left nothing pending; false tells the room that the new game
            // still waits for a decision.
            return !documents_.state().pending.has_value();
          },
      .edit_game_info =
          [this](const game::SetGameInfo& edit) {
            auto r = history().apply(session().game(), current_node(), game::Command(edit));
            if (!r) {
              notice_board_.list().warn(notices::words(describe::command_error(r.error())));
              return false;
            }
            // Reached only when the history accepted the edit; a refused one warns and leaves the
            // game unmarked.
            session_room_.mark_game_changed(session_needs());
            return true;
          },
      .game_info = [this] { return session().game().info(); },
      .reanalyze_targets =
          [this](const forms::reanalyze::ReanalyzeRequest& request) {
            const auto& game = session().game();
            const auto& analyses = session().store().analyses;
            // The loss of a node is measured against the node above it, so a two-node line
            // {parent, key} is built and nodes[1] is the key itself. The root has no parent and so
            // yields no loss.
            const auto loss_of = [&](game::NodeKey key) -> std::optional<double> {
              const auto parent = game.parent(key);
              if (!parent) return std::nullopt;
              const auto line = review::line_of(game, {*parent, key});
              return review::node_analysis_above(analyses, line.nodes[1]);
            };
            const auto threshold =
                forms::reanalyze::loss_threshold(session().config().classes.thresholds);
            return forms::reanalyze::targets(game, request, loss_of, threshold);
          },
      .send_reanalysis = [this](game::NodeKey node,
                                std::uint32_t visits) -> std::optional<std::string> {
        // An empty result covers both a query that was sent and a node skipped because it left the
        // tree. Only a refused request returns a text, after the warning has been raised here.
        if (!session().game().is_attached(node)) return std::nullopt;  // deleted since
        engine::QueryOptions options;
        options.max_visits = visits;
        options.include_ownership = true;
        options.include_policy = true;
        auto sent = session().send_query(node, options, engine::QueryKind::Background,
                                         session().move_restrictions());
        if (sent) return std::nullopt;
        warn_request_not_sent(sent.error());
        return std::string(engine::to_string(sent.error()));
      },
      .engine_setup_opened = [this] { engine_setup_opened(); },
      .toggle_translate = [this] { toggle_translate_window(); },
      .check_for_updates = [this] { updates_.request_check(); },
      .commit_edits = [this] { commit_pending_edits(); },
  };
}

void Core::apply_questions(const questions::Command& command) {
  questions_.apply(command, questions_needs());
}

bool Core::window_close_requested() { return questions_.close_requested(questions_needs()); }

void Core::quit_frame() { questions_.quit_frame(questions_needs()); }

}  // namespace tavro::app::core
