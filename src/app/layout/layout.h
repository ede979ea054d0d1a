#pragma once
// app/layout/layout.h: the layout room of the App: the main window's area tree, the pop-outs and
// the targeted area (`docking::Windows`), the layout's own undo history, the experience whose
// built-in layout is in force, and what the areas, their gestures, the saved layouts and the
// layout dialogs keep between frames (Layout › Standard Layout with its Replace your layout?
// question, the Layouts window, Import Layout… and Export Layout…). One class owns it (`Layout`);
// the Core keeps it, routes the room's commands to it and hands it what it needs of the rest
// (`Needs`) at each call.
//
// The Core's other steps (the keys' layout commands, undo and redo, a board's view) reach the
// windows and the history through `windows_mut()` and `history_mut()`; the interface reads the
// room through the view and changes it only through its commands. An area's outcome
// (area_outcome.h), the Count window's commands and a picture for a background are its commands
// too: what they ask of the settings and the commands goes through `Needs`.
//
//   sink.push(app::layout::ShowPanel{docking::Editor::of(docking::EditorKind::chart)});
//   if (const auto& p = view.layout().states().layout_switch.pending) ask(p->name);
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/forms/questions.h"
#include "app/layout/area_outcome.h"
#include "app/layout/area_state.h"
#include "app/layout/gesture_state.h"
#include "app/layout/layout_dialogs.h"
#include "app/layout/layout_switch_state.h"
#include "app/layout/layouts_window_state.h"
#include "app/layout/popout_windows_state.h"
#include "app/settings_form/theme_preview.h"
#include "base/file_dialogs.h"
#include "docking/experience.h"
#include "docking/gesture.h"
#include "docking/history.h"
#include "docking/layouts.h"
#include "docking/popout.h"
#include "docking/tree.h"
#include "game/history.h"
#include "keymap/action.h"
#include "notices/notices.h"
#include "runtime/runtime.h"
#include "settings/settings.h"

namespace tavro::app::layout {

// ---- The room's commands --------------------------------------------------------------------
// The layout before a change the dock made (a gap drag), one undo step when it changed.
struct RecordLayoutChange {
  docking::LayoutSnapshot before;
};
// The restore strip's button: the window's maximized area is restored.
struct RestoreMaximizedArea {
  std::optional<std::uint64_t> popout_id;
};
// View › Panels' choice: an area showing the panel becomes the targeted one and flashes; when
// none does, a column a quarter of the window wide at the right shows it.
struct ShowPanel {
  docking::Editor editor;
};
// Layout › Restore Layout's choice: a copy of the saved layout at that position in the main
// window, one undo step; a position past the list changes nothing.
struct RestoreSavedLayout {
  std::size_t index = 0;
};
// The Undo of the notice of a deleted saved layout: the layout back at the place it had.
struct ReinsertSavedLayout {
  docking::SavedLayout layout;
  std::size_t index = 0;
};
// The area the pointer was last over: the one the area commands act on.
struct TargetArea {
  docking::AreaRef area;
};
// The area a corner drag carries (none: the drag ended).
struct SetDragSource {
  std::optional<docking::AreaRef> area;
};
// The rectangle a window's areas were laid out in this frame.
struct SetLaidOut {
  docking::WindowRef window;
  docking::Rect rect;
};
// A gap drag's step: the split's new fraction or fixed size (the split looked up again by key).
struct DragSplit {
  docking::WindowRef window;
  docking::AreaKey split;
  std::optional<float> fraction;
  std::optional<float> fixed_size;
};
// The area gesture as a window's pass left it.
struct SetAreaGesture {
  AreaGestureState state;
};
// A gesture dropped on its target: the layout changes as one undo step.
struct DropArea {
  docking::AreaGesture gesture;
  docking::DropTarget target;
};
// The panel flash has faded out.
struct EndPanelFlash {};
// Replace your layout?: the name typed into it, and its answer (None is no answer).
struct SetLayoutSwitchName {
  std::string name;
};
struct AnswerLayoutSwitch {
  forms::StandardLayoutAnswer answer = forms::StandardLayoutAnswer::None;
};
// The Layouts window's name field, and its buttons' requests of a frame.
struct SetLayoutsName {
  std::string name;
};
struct RunLayoutsRequests {
  layouts_window::Requests requests;
};
// What the frame changed in the main window's layouts goes into the settings.
struct WriteBackLayouts {};
// A pop-out's window closed (its close button, its keys or the window manager), as one undo step.
struct ClosePopout {
  std::uint64_t id = 0;
};
// The pop-outs placed this frame are never moved back to their stored place; closed ones are
// forgotten.
struct PopoutsPlaced {
  std::vector<std::uint64_t> placed;
};
// Where a pop-out's window stands and how large it is, as the window system or the main window
// shows it (each field kept when none).
struct PopoutShownAt {
  std::uint64_t id = 0;
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> width;
  std::optional<float> height;
};
// What one area's frame asked of the layout, the settings and the commands (area_outcome.h).
struct ApplyAreaOutcome {
  docking::AreaRef area;
  AreaOutcome outcome;
};
// The picture the image dialog answered with, for a surface's background; a path the settings
// file cannot hold is refused with a notice.
struct StoreImage {
  settings_form::theme_preview::Surface surface = settings_form::theme_preview::Surface::Window;
  std::filesystem::path chosen;
};
// The Count window's buttons' commands on the targeted area.
struct ApplyAreaActions {
  std::vector<keymap::Action> actions;
};
using Command =
    std::variant<RecordLayoutChange, RestoreMaximizedArea, ShowPanel, RestoreSavedLayout,
                 ReinsertSavedLayout, TargetArea, SetDragSource, SetLaidOut, DragSplit,
                 SetAreaGesture, DropArea, EndPanelFlash, SetLayoutSwitchName, AnswerLayoutSwitch,
                 SetLayoutsName, RunLayoutsRequests, WriteBackLayouts, ClosePopout, PopoutsPlaced,
                 PopoutShownAt, ApplyAreaOutcome, StoreImage, ApplyAreaActions>;

// What the room is handed at each call.
struct Needs {
  // The dialogs' last folder, read and remembered; the experience chosen; the layouts written
  // back.
  settings::Settings& settings;
  notices::Notices& notices;
  // Where an export is written (none once the App shut it down: nothing is written).
  runtime::BackgroundRuntime* runtime;
  // The file dialogs; none: Import and Export say so in a notice.
  base::dialogs::FileDialogs* dialogs;
  // The wake-up a dialog's answer or an export's write asks a frame with (may be empty).
  std::function<void()> wake;
  // Asks for a frame.
  std::function<void()> repaint;
  // The App's clock (the panel flash starts at its time).
  std::function<std::chrono::steady_clock::time_point()> now;
  // What an area's outcome and the commands it queued ask of the rest: an edit of the settings,
  // the Help window shown (one open stays), what is being typed committed, the document's and the
  // layout's undo kept linear, whether the engine allows a command now (a mode is switched off
  // while it is not ready, none on), a command carried out (the board context first).
  std::function<void(const std::function<void(settings::Settings&)>&)> change_settings;
  std::function<void()> show_help;
  std::function<void()> commit_pending_edits;
  std::function<void()> keep_undo_linear;
  std::function<bool(keymap::Action)> engine_allows;
  std::function<void(keymap::Action)> perform;
  // The App's frame number (a help page asked for again is told from the one shown by it).
  std::uint64_t frame = 0;
};

// What the room keeps between frames for the areas and the layout dialogs.
struct LayoutStates {
  AreaFrameState area_frame;
  AreaGestureState area_gesture;
  AreaLayoutsState area_layouts;
  PopoutWindowsState popout_windows;
  LayoutDialogState layout_dialog;
  LayoutSwitchState layout_switch;
  LayoutsWindowState layouts_window;
};

class Layout {
 public:
  // The stored layout, the saved layouts and the pop-outs from the settings, and the experience
  // they name; `problems` receives the on-screen text of each layout that could not be read.
  void read_at_start(const settings::UiSection& ui, std::vector<std::string>& problems);

  // Carries out one of the room's commands now.
  void apply(const Command& command, const Needs& needs);

  // The window's maximized area (the main window, or the pop-out `popout_id`) restored as one
  // layout change: Escape's last resort before the keymap. False when none is maximized.
  bool restore_maximized_area(std::optional<std::uint64_t> popout_id = std::nullopt);
  // The layout before and after a change made by the frame (a drag, a split), one undo step.
  void record_change(docking::LayoutSnapshot before);
  // Layout › Standard Layout: the built-in layout now, or Replace your layout? first when the
  // arrangement on screen equals no built-in and no saved layout.
  void standard_layout(docking::Experience experience, const Needs& needs);
  // Import Layout… and Export Layout…: asks the dialog; false without dialogs or while one shows.
  bool ask_dialog(bool import, const Needs& needs);
  // The frame's step for the layout dialogs' answers: an import is kept and put in place, an
  // export is written in the background. True when an answer was taken.
  bool take_answers(const Needs& needs);
  // The Layouts window's requests of one frame, carried out once it is drawn.
  layouts_window::Outcome run_requests(const layouts_window::Requests& requests,
                                       const Needs& needs);
  // An area showing the panel becomes the targeted area and flashes; when none does, a column a
  // quarter of the window wide at the right shows it.
  void show_panel(docking::Editor editor, const Needs& needs);
  // Carries out one area's outcome (area_outcome.cpp), in this order: help, the chosen editor (one
  // layout step), then, only while the area's window is open, the leaf's options (each skipped for
  // a stale key), the settings' board look and backgrounds, the candidate text and the queued
  // commands (with the area targeted). A pop-out that closed this frame drops the outcome whole.
  // The previews and the picture dialog are the dock's (the room leaves them alone).
  void apply_area_outcome(const docking::AreaRef& area, AreaOutcome outcome, const Needs& needs);
  // The commands an area's body or menu queued, in order, on the targeted area: what is typed is
  // committed before an undo, and the engine's modes are not started while it is not ready.
  void apply_area_actions(std::vector<keymap::Action> actions, const Needs& needs);
  // The picture for a surface's background, with its folder as the dialogs' last one; a path the
  // settings file cannot hold is refused with a notice.
  void store_image(const StoreImage& image, const Needs& needs);

  [[nodiscard]] const docking::Windows& windows() const { return *windows_; }
  [[nodiscard]] docking::Windows& windows_mut() { return *windows_; }
  [[nodiscard]] const docking::LayoutHistory& history() const { return history_; }
  [[nodiscard]] docking::LayoutHistory& history_mut() { return history_; }
  // The experience whose built-in layout was last put in place (none: never chosen).
  [[nodiscard]] std::optional<docking::Experience> experience() const { return experience_; }
  void set_experience(std::optional<docking::Experience> experience) { experience_ = experience; }
  [[nodiscard]] const LayoutStates& states() const { return states_; }
  [[nodiscard]] LayoutStates& states_mut() { return states_; }

 private:
  // Makes the experience current and puts its built-in layout in place of the main window's,
  // one undo step; pop-out windows stay.
  void replace_with_standard(docking::Experience experience, const Needs& needs);
  // Replace your layout?'s answer to the pending switch.
  void answer_switch(forms::StandardLayoutAnswer answer, const Needs& needs);
  void set_laid_out(const SetLaidOut& laid);
  void write_back(const Needs& needs);
  void take_answer(LayoutAnswer& answer, const std::shared_ptr<LayoutAnswers>& answers,
                   const Needs& needs);

  std::unique_ptr<docking::Windows> windows_;
  docking::LayoutHistory history_{game::next_sequence_stamp};
  std::optional<docking::Experience> experience_;
  LayoutStates states_;
};

}  // namespace tavro::app::layout
