#pragma once
// app/questions/questions.h: the questions room of the App: the welcome screen of a first launch,
// the quit flow (the window system's close, the Quit command, the quit question's answers and the
// save that ends it), the answer of Discard all analysis?, the forms of the New Game, Game Info
// and Re-analyze Game windows with the re-analysis still to send, and the auxiliary windows: which
// are open, their toggles, the tabs they open on, the window pass's keyboard and the requests a
// frame carries out (windows_state.h). One class owns it
// (`Questions`); the Core keeps it, routes the room's commands to it, and hands it what it needs
// of the rest (`Needs`) at each call.
//
// What touches the game or the engine stays the Core's: the room asks it through `Needs` (a game
// installed, the game's information edited, the nodes to analyse again and each request sent, the
// record written for Save and Quit, the settings and layout Get started chooses, and what the
// window commands ask of the other rooms: the catalogues, Help Translate, the update check).
//
//   sink.push(app::questions::AnswerQuit{forms::quit::QuitAnswer::Cancel});
//   if (forms::quit::asking(view.files().questions.dialogs().quit)) ... draw the quit question
//   if (view.questions().window_open(WindowId::Logs)) ...
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/actions/commands.h"
#include "app/forms/game_info.h"
#include "app/forms/new_game.h"
#include "app/forms/questions.h"
#include "app/forms/quit_flow.h"
#include "app/forms/reanalyze.h"
#include "app/questions/dialogs_state.h"
#include "app/questions/welcome_state.h"
#include "app/questions/windows_state.h"
#include "docking/experience.h"
#include "game/command.h"
#include "game/game.h"
#include "notices/notices.h"
#include "settings/settings.h"

namespace tavro::app::questions {

// ---- The room's commands --------------------------------------------------------------------
// The welcome screen's choices of a frame, and Get started with them.
struct SetWelcomeChoices {
  Welcome choices;
};
struct FinishWelcome {
  Welcome answers;
};
// The welcome screen shown (its boxes from the settings) or taken away, as the documented scenes
// stage it.
struct ShowWelcome {
  bool shown = false;
};
// The quit question's answer of this frame (None: not answered).
struct AnswerQuit {
  forms::quit::QuitAnswer answer = forms::quit::QuitAnswer::None;
};
// The answer of Discard all analysis? (None is no answer).
struct AnswerDiscard {
  forms::DiscardAnswer answer = forms::DiscardAnswer::None;
};
// The forms the room keeps, handed back whole by their windows (the Game Info form as the panel
// hands it back too); Create, Apply and Start.
struct SetNewGameForm {
  forms::new_game::NewGameForm form;
};
struct CreateNewGame {  // the game the form describes, installed; its choices remembered
  forms::new_game::NewGameForm form;
};
// The Game Info form as an area's fields left it (the window edits the same form).
struct SetGameInfoForm {
  forms::game_info::GameInfoForm form;
};
struct ApplyGameInfo {
  game::SetGameInfo edit;
};
struct Reanalyze {
  forms::reanalyze::ReanalyzeRequest request;
};
using Command =
    std::variant<SetWelcomeChoices, FinishWelcome, ShowWelcome, AnswerQuit, AnswerDiscard,
                 SetNewGameForm, CreateNewGame, SetGameInfoForm, ApplyGameInfo, Reanalyze>;

// What the room is handed at each call.
struct Needs {
  // Read for the welcome screen's boxes.
  const settings::Settings& settings;
  notices::Notices& notices;
  // Whether the open game holds work no file has: edits, or analysis stored since the last save
  // (the engine's work is kept nowhere else); read after `refresh_after_game_change`.
  const bool& modified;
  // Asks for a frame.
  std::function<void()> repaint;
  // Brings what follows the game up to date after its edits (the modified mark among them).
  std::function<void()> refresh_after_game_change;
  // Get started: the answers go into the settings and the experience's layout is put in place.
  std::function<void(docking::Experience experience, const Welcome& answers)> start_with;
  // Cancel of the quit question: a restart asked for is called off.
  std::function<void()> call_off_restart;
  // Save and Quit: every answer delivered so far goes into the file, the rest of the analysis
  // stops and the record is written (or the save dialog asked); true once a save started.
  std::function<bool()> save_for_quit;
  // Discard: the analysis of the board's node is asked again and the view is marked changed.
  std::function<void()> discard_analysis;
  // The created game offered as a new game (its remembered choices stored); true when it was
  // installed at once, false while it waits behind Replace this game?.
  std::function<bool(game::Game game, settings::NewGamePrefs prefs)> offer_new_game;
  // The edit as one undo step; false when the game refused it (a warning says why).
  std::function<bool(const game::SetGameInfo& edit)> edit_game_info;
  // The open game's information now.
  std::function<game::GameInfo()> game_info;
  // The nodes the request analyses again, in order.
  std::function<std::vector<game::NodeKey>(const forms::reanalyze::ReanalyzeRequest& request)>
      reanalyze_targets;
  // One node's request at `visits`; the error's text when it was not sent (the Core warned about
  // it). A node deleted since counts as sent.
  std::function<std::optional<std::string>(game::NodeKey node, std::uint32_t visits)>
      send_reanalysis;
  // What the window commands ask of the rest: Engine & Model opened by its toggle (the catalogues
  // fetched again, the network's metering looked at), Help Translate's window opened or closed
  // (the feedback room keeps it), the update check asked now, what is typed committed before Quit.
  std::function<void()> engine_setup_opened;
  std::function<void()> toggle_translate;
  std::function<void()> check_for_updates;
  std::function<void()> commit_edits;
};

class Questions {
 public:
  // Carries out one of the room's commands now.
  void apply(const Command& command, const Needs& needs);

  // The welcome screen shown with its boxes as the settings have them (kept when already shown),
  // or taken away.
  void show_welcome(bool shown, const settings::Settings& settings);

  // The window system asked to close the main window: true lets the close through now; with
  // unsaved edits the close is cancelled and the quit question asks.
  bool close_requested(const Needs& needs);
  // The frame's step of the quit flow: the Quit command's request, then a close asked for is sent.
  void quit_frame(const Needs& needs);
  // A save finished; `complete`: it belongs to the open document and the file holds every edit.
  // Save and Quit closes then, and asks again otherwise.
  void save_finished(bool complete);
  // The save dialog of Save and Quit was cancelled: the quit question asks again.
  void save_dialog_cancelled();
  [[nodiscard]] bool quit_closing() const {
    return dialogs_.quit == forms::quit::QuitState::Closing;
  }

  // A new game installed after Replace this game?: the next window starts afresh.
  void new_game_installed() { dialogs_.new_game.reset(); }
  // A changed Game Info form is applied (before the game changes hands).
  void commit_game_info(const Needs& needs);
  // The next batch of a re-analysis; false when a request failed.
  bool reanalyze_tick(const Needs& needs);
  // What is left of a re-analysis is dropped (the analysis stopped, another game installed).
  void drop_reanalysis() { dialogs_.reanalyze_queue.clear(); }

  [[nodiscard]] const WelcomeState& welcome() const { return welcome_; }
  [[nodiscard]] const DialogsState& dialogs() const { return dialogs_; }

  // ---- The auxiliary windows and the frame's requests ------------------------------------------
  // Whether a window the room keeps is open now; false for the windows other parts keep (the
  // first-run prompt, the recovery offers, Replace this game?, the layout question, Open from
  // Server, the file browser), which the Core asks of them.
  [[nodiscard]] bool window_open(WindowId id) const;
  // A window of the room opened or closed (Report a Bug and Make a Suggestion share one window:
  // closing either closes it); the others' and the questions' (closed by their answers) are left.
  void set_window_open(WindowId id, bool open);
  // The menu's and the keys' toggle of a window the room keeps: true when it is open now. Help
  // opened marks its search cleared; the other report window turns the open one into its kind.
  bool toggle_window(WindowId id);
  // Engine & Model opened on a tab (the tab is kept when it is open already): true when it opened
  // now.
  bool open_engine_setup(std::uint8_t tab);
  // Keyboard Shortcuts' Customize…: the window gives way to the Settings window on its Keys tab.
  void customize_keys();
  // A window command of the command table (the windows, the layout's files, feedback and leaving),
  // carried out now: the window's toggle (About opens Credits and leaves it open), the frame's
  // request, and what it asks of the rest. False for a row of another room, left untouched.
  bool run_window_command(actions::PlainCommand command, const Needs& needs);
  void set_settings_tab(std::uint8_t tab) { tabs_.settings = tab; }

  // What a command or an event asks of the frame, kept until the frame takes it.
  enum class Ask : std::uint8_t {
    Quit,
    CloseWindow,
    Fullscreen,
    RaiseWindow,
    OpenRecord,
    ImportLayout,
    ExportLayout,
    UpdateCheckByUser,
    EngineStatusPopover,
  };
  void ask(Ask what);
  // The Close Window, Full Screen and raise requests, each cleared when taken.
  bool take_close_window() { return std::exchange(requests_.close_window, false); }
  bool take_fullscreen() { return std::exchange(requests_.fullscreen, false); }
  bool take_raise_window() { return std::exchange(requests_.raise_window, false); }
  // What the frame serves once its windows were drawn, taken; the find bar's and the tree's
  // steps, served when their commands ran, are cleared.
  struct Unserved {
    bool open_record = false, import_layout = false, export_layout = false,
         update_check_by_user = false;
  };
  Unserved take_unserved();
  // The window pass of `frame` ran; `keyboard`: the window that wanted the keyboard in it.
  void note_window_pass(std::uint64_t frame, std::optional<WindowId> keyboard) {
    pass_ = {frame, keyboard};
  }

  [[nodiscard]] const WindowFlags& flags() const { return flags_; }
  [[nodiscard]] const Requests& requests() const { return requests_; }
  [[nodiscard]] const WindowTabs& tabs() const { return tabs_; }
  [[nodiscard]] const WindowsPassState& window_pass() const { return pass_; }
  // The flags and requests themselves, for the App's own steps that set a flag a command of
  // theirs stands for (the Open from URL window's, a link handed over, a branch paste waited for).
  [[nodiscard]] WindowFlags& flags_mut() { return flags_; }
  [[nodiscard]] Requests& requests_mut() { return requests_; }

 private:
  void set_welcome_choices(const Welcome& choices, const Needs& needs);
  void finish_welcome(const Welcome& answers, const Needs& needs);
  void answer_quit(forms::quit::QuitAnswer answer, const Needs& needs);
  void answer_discard(forms::DiscardAnswer answer, const Needs& needs);
  void create_new_game(const forms::new_game::NewGameForm& form, const Needs& needs);
  void apply_game_info(const game::SetGameInfo& edit, const Needs& needs);
  void reanalyze(const forms::reanalyze::ReanalyzeRequest& request, const Needs& needs);

  WelcomeState welcome_;
  DialogsState dialogs_;
  WindowFlags flags_;
  Requests requests_;
  WindowTabs tabs_;
  WindowsPassState pass_;
};

}  // namespace tavro::app::questions
