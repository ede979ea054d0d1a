// The questions room: the welcome screen, the quit flow, Discard all analysis? and the small
// windows' forms, each command carried out with what the Core hands it.
#include "app/questions/questions.h"

#include <chrono>
#include <string>
#include <utility>

#include "base/log.h"
#include "base/overloaded.h"

namespace tavro::app::questions {

namespace {
constexpr std::string_view QUESTIONS_TARGET = "tavro_app::app::questions";
using forms::quit::QuitState;
}  // namespace

// Each command type has its own handler, so a type added to the variant without one does not
// compile. The two Set...Form commands only store the form; checking and applying it wait for
// their Create and Apply commands.
void Questions::apply(const Command& command, const Needs& needs) {
  std::visit(base::overloaded{
                 [&](const SetWelcomeChoices& c) { set_welcome_choices(c.choices, needs); },
                 [&](const FinishWelcome& c) { finish_welcome(c.answers, needs); },
                 [&](const ShowWelcome& c) {
                   // show_welcome gets only the settings and cannot ask for a frame itself, so the
                   // repaint is asked here.
                   show_welcome(c.shown, needs.settings);
                   needs.repaint();
                 },
                 [&](const AnswerQuit& c) { answer_quit(c.answer, needs); },
                 [&](const AnswerDiscard& c) { answer_discard(c.answer, needs); },
                 [&](const SetNewGameForm& c) { dialogs_.new_game = c.form; },
                 [&](const CreateNewGame& c) { create_new_game(c.form, needs); },
                 [&](const SetGameInfoForm& c) { dialogs_.game_info = c.form; },
                 [&](const ApplyGameInfo& c) { apply_game_info(c.edit, needs); },
                 [&](const Reanalyze& c) { reanalyze(c.request, needs); },
             },
             command);
}

// ---- The welcome screen ----------------------------------------------------------------------

void Questions::set_welcome_choices(const Welcome& choices, const Needs& needs) {
  // A reference to the stored screen, not a copy, so the comparison has to come before the
  // assignment below. Choices that arrive once the screen is gone are dropped and do not bring it
  // back.
  const auto& shown = welcome_.screen;
  if (!shown) return;
  const bool changed = shown->crash_reports != choices.crash_reports ||
                       shown->statistics != choices.statistics ||
                       shown->experience != choices.experience;
  welcome_.screen = choices;
  // Asking only on a real difference keeps choices handed over on every frame from requesting
  // frames without end.
  if (changed) needs.repaint();
}

void Questions::show_welcome(bool shown, const settings::Settings& settings) {
  if (!shown) {
    welcome_.screen.reset();
  } else if (!welcome_.screen) {
    // Consent boxes start unticked while the user has not answered.
    welcome_.screen = Welcome{settings.privacy.crash_reports.value_or(false),
                              settings.privacy.statistics.value_or(false)};
  }
}

void Questions::finish_welcome(const Welcome& answers, const Needs& needs) {
  // The screen is reset below, so a second answer finds none and start_with runs once for each
  // showing.
  if (!welcome_.screen) return;
  // The number is checked before the cast, so one above the last experience becomes advanced
  // instead of an enum value that no case handles.
  const auto experience =
      answers.experience <= static_cast<std::uint8_t>(docking::Experience::developer)
          ? static_cast<docking::Experience>(answers.experience)
          : docking::Experience::advanced;
  needs.start_with(experience, answers);
  welcome_.screen.reset();
  needs.repaint();
}

// ---- The quit flow and Discard all analysis? ---------------------------------------------------

bool Questions::close_requested(const Needs& needs) {
  // needs.modified is a reference, so this refresh can change what the next line reads. In the
  // other order a fresh edit could be missed and the window closed without the question.
  needs.refresh_after_game_change();
  const auto step = forms::quit::on_close_request(dialogs_.quit, needs.modified);
  // The new state is stored whether or not the close goes through; on false the caller has to
  // cancel the close, and the question takes over.
  dialogs_.quit = step.state;
  if (!step.close_now) {
    base::log::info(QUESTIONS_TARGET, "close asked with unsaved edits; the quit question asks");
    needs.repaint();
  }
  return step.close_now;
}

void Questions::quit_frame(const Needs& needs) {
  // Reading and clearing in one step makes each Quit command count once, however many frames the
  // question then stays open.
  const bool requested = std::exchange(requests_.quit, false);
  if (requested) needs.refresh_after_game_change();
  if (requested) dialogs_.quit = forms::quit::on_quit_request(dialogs_.quit, needs.modified);
  // Runs on every frame, after the request, so a state the request has just set is stepped in the
  // same frame.
  dialogs_.quit = forms::quit::on_frame(dialogs_.quit);
}

void Questions::answer_quit(forms::quit::QuitAnswer answer, const Needs& needs) {
  using forms::quit::QuitAnswer;
  // Answers count only while the question is asking. A second Save and Quit that arrives while the
  // first is saving is dropped here and starts no second save.
  if (dialogs_.quit != QuitState::Asking || answer == QuitAnswer::None) return;
  // Stays false for Cancel and Discard; only Save and Quit can set it, and on_answer uses it to
  // tell a started save from one that never began.
  bool started = false;
  switch (answer) {
    case QuitAnswer::Cancel:
      needs.call_off_restart();
      break;
    case QuitAnswer::DiscardAndQuit:
      needs.repaint();
      break;
    case QuitAnswer::SaveAndQuit:
      // The callback runs while the state is still Asking; the state moves on below, once it is
      // known whether a save started.
      started = needs.save_for_quit();
      needs.repaint();
      break;
    case QuitAnswer::None:
      break;
  }
  dialogs_.quit = forms::quit::on_answer(dialogs_.quit, answer, started);
}

void Questions::save_finished(bool complete) {
  dialogs_.quit = forms::quit::on_save_finished(dialogs_.quit, complete);
}

void Questions::save_dialog_cancelled() {
  // Only a save made for quitting goes back to the question. Cancelling the dialog of an ordinary
  // save leaves the quit state untouched.
  if (dialogs_.quit == QuitState::Saving) dialogs_.quit = QuitState::Asking;
}

void Questions::answer_discard(forms::DiscardAnswer answer, const Needs& needs) {
  if (answer == forms::DiscardAnswer::None) return;
  // Either real answer closes the question, and it is already closed when the discard callback
  // runs. None returned above and leaves it open.
  flags_.discard_question = false;
  if (answer == forms::DiscardAnswer::Discard) needs.discard_analysis();
}

// ---- New Game, Game Info and Re-analyze Game ---------------------------------------------------

void Questions::create_new_game(const forms::new_game::NewGameForm& form, const Needs& needs) {
  // A form that gives no game ends the command with the form kept. It is also kept when the offer
  // returns false, since the game is still waiting then; new_game_installed clears it later.
  auto game = forms::new_game::record(form);
  if (!game) return;
  // Installed at once: the next window starts afresh from the remembered values.
  if (needs.offer_new_game(std::move(*game), forms::new_game::remembered_prefs(form)))
    dialogs_.new_game.reset();
}

void Questions::apply_game_info(const game::SetGameInfo& edit, const Needs& needs) {
  // A refused edit returns before the form is reloaded, so what the user typed is still there to
  // correct.
  if (!needs.edit_game_info(edit)) return;
  // Reloaded from the game after the edit, so the form shows what the game now holds and not
  // merely what was typed.
  forms::game_info::load(dialogs_.game_info, needs.game_info());
  needs.notices.show_info(notices::message("files-game-info-updated"));
}

void Questions::commit_game_info(const Needs& needs) {
  if (!forms::game_info::pending(dialogs_.game_info)) return;
  // With no difference from the game, the form is only reloaded: no undo step is made and no
  // notice shown. Otherwise the edit takes the same path as the Apply command.
  if (auto edit = forms::game_info::diff(dialogs_.game_info, needs.game_info())) {
    apply_game_info(*edit, needs);
  } else {
    forms::game_info::load(dialogs_.game_info, needs.game_info());
  }
}

void Questions::reanalyze(const forms::reanalyze::ReanalyzeRequest& request, const Needs& needs) {
  // Looked up before the queue is touched, so a request that matches no node leaves a running
  // re-analysis as it was.
  auto nodes = needs.reanalyze_targets(request);
  if (nodes.empty()) {
    needs.notices.warn(notices::message("files-reanalyze-nothing"));
    return;
  }
  // Counted before the move below, after which the list's size can no longer be relied on.
  const auto count = nodes.size();
  dialogs_.reanalyze_queue.assign(std::move(nodes), request.visits);
  // The first batch goes now, so a failure is known before the notice is raised.
  if (!reanalyze_tick(needs)) return;
  // Gives the number of nodes queued, not sent: the first tick sends at most one batch, and later
  // frames send the rest. If that tick failed, its error notice stands alone.
  needs.notices.show_info(notices::message(
      "files-reanalyze-queued",
      {{"count", std::to_string(count)}, {"visits", std::to_string(request.visits)}}));
}

bool Questions::reanalyze_tick(const Needs& needs) {
  // Requests go out until this frame's share of time is spent: a query of a late node of a long
  // game carries its whole line, so a count alone would not bound the frame.
  constexpr auto SHARE = std::chrono::milliseconds(4);
  const auto started = std::chrono::steady_clock::now();
  std::size_t sent_now = 0;
  auto& queue = dialogs_.reanalyze_queue;
  while (!queue.empty()) {
    // The time limit applies only after one send, so each call makes progress even when a single
    // request takes longer than the share. With sends of 3 ms each, the second starts at 3 ms and
    // the loop stops at 6 ms, two sent.
    if (sent_now >= forms::reanalyze::BATCH ||
        (sent_now > 0 && std::chrono::steady_clock::now() - started >= SHARE))
      break;
    const std::uint32_t visits = queue.visits();
    // Nodes are taken one at a time so that the clock can be checked between sends.
    const std::vector<game::NodeKey> one = queue.next_batch(1);
    ++sent_now;
    // Counted before this test, so empty batches also use up the limit and cannot keep the loop
    // running.
    if (one.empty()) continue;
    if (auto error = needs.send_reanalysis(one.front(), visits)) {
      // The remaining nodes are dropped with the failed one; left in the queue, they could raise
      // the same error frame after frame.
      queue.clear();
      needs.notices.error(notices::message("files-reanalyze-failed", {{"error", *error}}));
      return false;
    }
  }
  // Asks for the frame that sends the rest; without it an idle window might leave them waiting.
  // True means that nothing failed, not that the queue is empty.
  if (!queue.empty()) needs.repaint();
  return true;
}

// ---- The auxiliary windows and the frame's requests ------------------------------------------

namespace {

// The open flag of a window the room keeps; none for a question, which stays until it is answered
// (its answer is an outcome of its own), and for the windows other parts keep. Both report windows
// share one flag, told apart by its kind.
template <class Flags>
auto* flag_of(Flags& flags, WindowId id) {
  // Flags is const when window_open calls and mutable when set_window_open does, so one switch
  // serves both. It has no default, which lets the compiler warn about a WindowId that is not
  // listed.
  switch (id) {
    case WindowId::Settings:
      return &flags.settings;
    case WindowId::EngineSetup:
      return &flags.engine_setup;
    case WindowId::Layouts:
      return &flags.save_layout;
    case WindowId::GameInfo:
      return &flags.game_info;
    case WindowId::Reanalyze:
      return &flags.reanalyze;
    case WindowId::NewGame:
      return &flags.new_game;
    case WindowId::Shortcuts:
      return &flags.shortcuts;
    case WindowId::Help:
      return &flags.help;
    case WindowId::Logs:
      return &flags.logs;
    case WindowId::Credits:
      return &flags.credits;
    case WindowId::Translate:
      return &flags.translate;
    case WindowId::ReportBug:
    case WindowId::MakeSuggestion:
      return &flags.feedback;
    case WindowId::DiscardQuestion:
    case WindowId::FirstRun:
    case WindowId::RecoveryQuestion:
    case WindowId::OpenFromServer:
    case WindowId::OpenFromUrl:
    case WindowId::ReplaceQuestion:
    case WindowId::StandardLayoutQuestion:
    case WindowId::FileBrowser:
      break;
  }
  // The cast is needed because the return type is deduced: a bare nullptr would have a different
  // type from the returns above.
  return static_cast<decltype(&flags.settings)>(nullptr);
}

// Every id but ReportBug gives Suggestion, so callers first check that the id is one of the two
// report windows.
FeedbackKind feedback_kind_of(WindowId id) {
  return id == WindowId::ReportBug ? FeedbackKind::BugReport : FeedbackKind::Suggestion;
}

}  // namespace

bool Questions::window_open(WindowId id) const {
  // The discard question is the room's own, open until it is answered.
  if (id == WindowId::DiscardQuestion) return flags_.discard_question;
  const bool* flag = flag_of(flags_, id);
  if (!flag || !*flag) return false;
  // The shared flag says only that one of the two is open. With a bug report open, asking about
  // MakeSuggestion gives false.
  if (id == WindowId::ReportBug || id == WindowId::MakeSuggestion)
    return flags_.feedback_kind == feedback_kind_of(id);
  return true;
}

void Questions::set_window_open(WindowId id, bool open) {
  bool* flag = flag_of(flags_, id);
  if (!flag) return;
  *flag = open;
  // The kind is written only on opening; closing under either id clears the shared flag and keeps
  // the last kind.
  if (open && (id == WindowId::ReportBug || id == WindowId::MakeSuggestion))
    flags_.feedback_kind = feedback_kind_of(id);
}

// With a bug report open, toggling MakeSuggestion finds it closed, so the flag stays set and only
// the kind changes; a second toggle closes the window. For an id without a flag nothing is
// written, and the result is its unchanged state.
bool Questions::toggle_window(WindowId id) {
  const bool open = !window_open(id);
  set_window_open(id, open);
  if (id == WindowId::Help && flags_.help) flags_.help_cleared = true;
  return window_open(id);
}

bool Questions::open_engine_setup(std::uint8_t tab) {
  // Stored before the test, so a window that is already open changes tab too. The result lets the
  // caller do its opening work only when the window really opened.
  flags_.engine_setup_tab = tab;
  if (flags_.engine_setup) return false;
  flags_.engine_setup = true;
  return true;
}

void Questions::customize_keys() {
  flags_.shortcuts = false;
  flags_.settings = true;
  tabs_.settings = SETTINGS_TAB_KEYS;
}

bool Questions::run_window_command(actions::PlainCommand command, const Needs& needs) {
  using P = actions::PlainCommand;
  switch (command) {
    case P::ToggleSettings:
      toggle_window(WindowId::Settings);
      return true;
    case P::ToggleEngineSetup:
      // The callback runs on opening only; toggling the window shut fetches nothing.
      if (toggle_window(WindowId::EngineSetup)) needs.engine_setup_opened();
      return true;
    case P::ToggleGameInfo:
      toggle_window(WindowId::GameInfo);
      return true;
    case P::ToggleReanalyze:
      toggle_window(WindowId::Reanalyze);
      return true;
    case P::ShowHelp:
      toggle_window(WindowId::Help);
      return true;
    case P::ToggleShortcuts:
      toggle_window(WindowId::Shortcuts);
      return true;
    case P::ShowTranslate:
      // Another room keeps this window, so the toggle is passed on and no flag is written here.
      needs.toggle_translate();
      return true;
    case P::ToggleLogs:
      toggle_window(WindowId::Logs);
      return true;
    case P::ToggleCredits:
      toggle_window(WindowId::Credits);
      return true;
    case P::CheckForUpdates:
      // Recorded before the check is started, so the request is already marked as the user's when
      // the callback runs.
      ask(Ask::UpdateCheckByUser);
      needs.check_for_updates();
      return true;
    case P::ShowAbout:
      set_window_open(WindowId::Credits, true);
      return true;
    case P::ToggleReportBug:
      toggle_window(WindowId::ReportBug);
      return true;
    case P::ToggleSuggestion:
      toggle_window(WindowId::MakeSuggestion);
      return true;
    case P::SaveLayout:
      toggle_window(WindowId::Layouts);
      return true;
    case P::ImportLayout:
      ask(Ask::ImportLayout);
      return true;
    case P::ExportLayout:
      ask(Ask::ExportLayout);
      return true;
    case P::Quit:
      // Typed text is committed before the request is raised, so the modified mark that quit_frame
      // reads can take it into account.
      needs.commit_edits();
      ask(Ask::Quit);
      return true;
    case P::CloseWindow:
      ask(Ask::CloseWindow);
      return true;
    case P::ToggleFullscreen:
      ask(Ask::Fullscreen);
      return true;
    default:
      return false;
  }
}

// Requests are flags and not a queue: asking twice before the frame takes one has the effect of
// asking once.
void Questions::ask(Ask what) {
  switch (what) {
    case Ask::Quit:
      requests_.quit = true;
      break;
    case Ask::CloseWindow:
      requests_.close_window = true;
      break;
    case Ask::Fullscreen:
      requests_.fullscreen = true;
      break;
    case Ask::RaiseWindow:
      requests_.raise_window = true;
      break;
    case Ask::OpenRecord:
      requests_.open_record = true;
      break;
    case Ask::ImportLayout:
      requests_.import_layout = true;
      break;
    case Ask::ExportLayout:
      requests_.export_layout = true;
      break;
    case Ask::UpdateCheckByUser:
      requests_.update_check_by_user = true;
      break;
    case Ask::EngineStatusPopover:
      requests_.engine_status_popover = true;
      break;
  }
}

// Takes only the requests served after the windows are drawn. Quit is taken by quit_frame, and
// close, full screen and raise by their own take functions; the engine status popover's request is
// left set.
Questions::Unserved Questions::take_unserved() {
  Unserved taken{
      .open_record = std::exchange(requests_.open_record, false),
      .import_layout = std::exchange(requests_.import_layout, false),
      .export_layout = std::exchange(requests_.export_layout, false),
      .update_check_by_user = std::exchange(requests_.update_check_by_user, false),
  };
  // Find Next and Find Previous step through the find bar at once, and the tree panel's up and
  // down moves select their target at once: nothing is left for the frame.
  requests_.search_step = 0;
  requests_.tree_step = 0;
  return taken;
}

}  // namespace tavro::app::questions
