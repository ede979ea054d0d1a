// app/core/app_input.cpp: the App's per-frame keyboard and paste handling.
//
// Each frame, for the main window and each pop-out window, the shell hands over the window's
// keyboard and clipboard events in order with the guards it worked out from the toolkit. Escape
// cancels or closes the nearest thing first, Undo and Redo come ahead of the editors, a key runs
// the first command bound to it, the region keys of the Move tool act on the drawn region, a
// paste becomes a branch, a record or a link, and text typed with the Label tool becomes the
// pending label.
#include <algorithm>
#include <variant>

#include "app/core/input_handler.h"
#include "app/files/text.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "base/utf8.h"
#include "i18n/localizer.h"
#include "keymap/command_state.h"

namespace tavro::app::core {

using keymap::Action;
using keymap::Key;
using keymap::KeyChord;

namespace {

constexpr std::string_view APP_INPUT_TARGET = "tavro_app::app::input";

bool no_modifier(const KeyChord& c) {
  return !c.alt && !c.ctrl && !c.shift && !c.mac_cmd && !c.command;
}

bool one_character_name(Key k) { return keymap::stored_name(k).size() == 1; }

// The keys the in-app file browser's list takes for itself while it has the keyboard.
bool browser_key(const KeyChord& c, bool grid_horizontal) {
  const bool only_alt = c.alt && !c.ctrl && !c.shift && !c.mac_cmd && !c.command;
  if (only_alt && (c.key == Key::Left || c.key == Key::Right)) return true;
  if ((c.command || c.mac_cmd) && !c.shift && !c.alt && c.key == Key::L) return true;
  const bool only_shift = c.shift && !c.alt && !c.ctrl && !c.mac_cmd && !c.command;
  if (only_shift && one_character_name(c.key)) return true;
  if (!no_modifier(c)) return false;
  switch (c.key) {
    case Key::Down:
    case Key::Up:
    case Key::Escape:
    case Key::Backspace:
    case Key::Enter:
    case Key::Home:
    case Key::End:
    case Key::PageUp:
    case Key::PageDown:
      return true;
    case Key::Left:
    case Key::Right:
      return grid_horizontal;
    default:
      return one_character_name(c.key);
  }
}

std::optional<board::RegionOp> region_key(Key k) {
  switch (k) {
    case Key::R:
      return board::RegionOp::QuarterTurn;
    case Key::H:
      return board::RegionOp::MirrorLeftRight;
    case Key::V:
      return board::RegionOp::MirrorTopBottom;
    case Key::D:
      return board::RegionOp::MirrorDiagonal;
    case Key::I:
      return board::RegionOp::SwapColors;
    case Key::Backspace:
    case Key::Delete:
      return board::RegionOp::Clear;
    default:
      return std::nullopt;
  }
}

KeyChord chord_of(Key key, const HeldModifiers& m) {
  return KeyChord{.key = key,
                  .alt = m.alt,
                  .ctrl = m.ctrl,
                  .shift = m.shift,
                  .mac_cmd = m.mac_cmd,
                  .command = m.command};
}

bool command_without_alt_shift(const HeldModifiers& m) {
  return (m.command || m.mac_cmd) && !m.alt && !m.shift;
}

// A control character: below U+0020, or U+007F to U+009F.
bool has_control_character(std::string_view text) {
  for (char32_t cp : tavro::base::text::decode_lossy(text)) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;
  }
  return false;
}

std::string label_case(std::string_view text, settings::LabelSequence sequence) {
  std::string out(text);
  const bool lower = sequence == settings::LabelSequence::Lower;
  for (char& c : out) {
    if (lower && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!lower && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

void trim_layout_redo(game::History& document, docking::LayoutHistory& layout) {
  std::optional<std::uint64_t> newest = layout.newest_undo_stamp();
  if (!document.undo_steps().empty()) {
    newest = std::max(newest.value_or(0), document.undo_steps().back().stamp);
  }
  if (!newest) return;
  if (!document.redo_steps().empty() && document.redo_steps().back().stamp < *newest) {
    document.clear_redo();
  }
  layout.trim_redo(*newest);
}

bool FrameInputHandler::leave_tool(Core& app) { return app.board_.leave_tool(); }

bool FrameInputHandler::engine_allows(Core& app, Action action) {
  if (!keymap::engine_gated(action) || app.engine_room_.takes_work()) return true;
  const bool allowed = engine_allows_off(app, action);
  // Without any engine a command that needs one says so, rather than doing nothing.
  if (!allowed && !app.engine_room_.has_engine())
    engine_room::say_no_engine(app.notice_board_.list(), action);
  return allowed;
}

bool FrameInputHandler::engine_allows_off(Core& app, Action action) {
  keymap::CommandState state;
  state.mode.engine_ready = false;
  state.mode.running =
      static_cast<keymap::AnalysisMode>(static_cast<std::uint8_t>(app.modes_.mode()));
  state.mode.guessing = app.modes_.guess_mode();
  if (const auto& vs = app.modes_.vs_engine(); vs.color) {
    state.mode.playing_as =
        *vs.color == game::Color::Black ? keymap::PlayerColor::Black : keymap::PlayerColor::White;
  }
  state.mode.autoplay_running = app.modes_.autoplay_on();
  // A mode that is on can always be turned off; none starts while the engine cannot take work.
  if (action == Action::ShowReanalyze) return app.questions_.flags().reanalyze;
  return keymap::checked(state, action).value_or(false);
}

// The frame's input and what its guards leave to the keymap.
struct FrameInputHandler::Frame {
  const FrameInput& in;
  bool keyboard_elsewhere;
  bool keys_blocked;
  bool clipboard_blocked;

  const frame_input::Key* key_at(std::size_t i) const {
    return std::get_if<frame_input::Key>(&in.events[i]);
  }
  bool is_plain_escape(std::size_t i) const {
    const auto* k = key_at(i);
    return k && k->pressed && k->chord.key == Key::Escape && no_modifier(k->chord);
  }
};

// What the frame's events asked for, carried out after them.
struct FrameInputHandler::Gathered {
  std::vector<actions::AppCommand> queued;
  std::vector<board::QueuedRegionOp> region_ops;
  std::optional<std::string> pasted;
  std::optional<std::string> typed;
};

FrameInputResult FrameInputHandler::handle(Core& app, const FrameInput& in) {
  FrameInputResult out;
  const auto& g = in.guards;
  // Step 0: the Shortcuts tab is recording keys; they are its own this frame.
  if (g.recording_keys) return out;

  // The welcome screen owns the window: its keys are its own, and of the program's shortcuts only
  // the zoom keys and Quit work behind it.
  if (app.questions().welcome().screen) {
    take_welcome_keys(app, in, out);
    return out;
  }

  const bool main = !in.popout_id.has_value();
  // A window of this frame's window pass that wants the keyboard holds it as well.
  const auto& pass = app.questions_.window_pass();
  const bool window_wants_keys = pass.keyboard.has_value() && pass.frame == app.frame_;
  const bool keyboard_elsewhere =
      g.modal_open || (main && (g.keyboard_elsewhere || window_wants_keys));
  // A key found in the keymap is taken but runs nothing behind a modal or an open popup. A
  // focused text field does not block keys: those that reach the keymap past the focus rule
  // (Ctrl+S, F1, ...) are meant for the program, not for the field.
  const bool keys_blocked = g.modal_open || g.popup_open;
  // Copy and cut belong to the focused field.
  const bool clipboard_blocked = keys_blocked || g.text_focus;
  const Frame frame{in, keyboard_elsewhere, keys_blocked, clipboard_blocked};
  std::vector<bool> consumed(in.events.size(), false);

  // Step 1: Escape, nearest first.
  const bool escape_free = take_escape(app, frame, consumed);

  // Step 2: Undo and Redo ahead of the editors.
  if (!keys_blocked) take_undo_redo_first(app, frame, consumed, out);

  // Step 3.
  trim_layout_redo(app.history(), app.layout_.history_mut());

  // Step 4: the events in order.
  Gathered gathered;
  read_events(app, frame, consumed, escape_free, gathered, out);

  // Step 5, after the events.
  run_gathered(app, in, gathered);
  for (std::size_t i = 0; i < in.events.size(); ++i) {
    if (consumed[i]) out.consumed.push_back(i);
  }
  return out;
}

void FrameInputHandler::take_welcome_keys(Core& app, const FrameInput& in, FrameInputResult& out) {
  if (in.guards.modal_open || in.guards.popup_open) return;
  for (std::size_t i = 0; i < in.events.size(); ++i) {
    const auto* k = std::get_if<frame_input::Key>(&in.events[i]);
    if (k == nullptr || !k->pressed) continue;
    const auto action = app.keymap().command_for(k->chord);
    if (action != Action::ZoomIn && action != Action::ZoomOut && action != Action::ActualSize &&
        action != Action::Quit)
      continue;
    out.taken.push_back(i);
    if (auto c = app.apply_board_action(*action)) app.run_command(*c);
  }
}

bool FrameInputHandler::take_escape(Core& app, const Frame& frame, std::vector<bool>& consumed) {
  const auto& in = frame.in;
  const auto& g = in.guards;
  const auto& events = in.events;
  auto consume_plain_escapes = [&] {
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (frame.is_plain_escape(i)) consumed[i] = true;
    }
  };
  bool escape_free = false;
  const bool escape_allowed = !g.popup_open && !g.engine_popover_open && !g.modal_open &&
                              !g.keyboard_held && !g.text_focus && !g.board_text_box_open &&
                              !g.help_holds_keyboard;
  if (escape_allowed) {
    bool plain_escape = false;
    for (std::size_t i = 0; i < events.size() && !plain_escape; ++i)
      plain_escape = frame.is_plain_escape(i);
    const bool free_of_windows = !g.aux_window_open && !g.area_gesture;
    if (plain_escape) {
      const bool cancelled = app.board_.cancel_pending_interactions();
      if (cancelled) {
        consume_plain_escapes();
      } else if (free_of_windows) {
        const bool did = app.notice_board_.list().dismiss_last_error() || leave_tool(app) ||
                         app.layout_.restore_maximized_area(in.popout_id);
        if (did) {
          consume_plain_escapes();
        } else {
          escape_free = true;
        }
      }
    } else if (free_of_windows) {
      escape_free = true;
    }
  }
  return escape_free;
}

void FrameInputHandler::take_undo_redo_first(Core& app, const Frame& frame,
                                             const std::vector<bool>& consumed,
                                             FrameInputResult& out) {
  const auto& g = frame.in.guards;
  bool found = false;
  for (std::size_t i = 0; i < frame.in.events.size() && !found; ++i) {
    const auto* k = frame.key_at(i);
    if (!k || !k->pressed || consumed[i]) continue;
    if ((g.text_focus || frame.keyboard_elsewhere) && !keymap::reaches_keymap_from_field(k->chord))
      continue;
    auto a = app.keymap().command_for(k->chord);
    found = a && (*a == Action::Undo || *a == Action::Redo);
  }
  if (found) {
    // Typed text is committed first (nothing typed is lost), then the editors reload.
    app.session_room_.refresh_after_game_change(app.session_needs());
    out.release_text_focus = true;
    out.drop_undo_redo = g.text_field_owns_undo;
  }
}

void FrameInputHandler::read_events(Core& app, const Frame& frame,
                                    const std::vector<bool>& consumed, bool escape_free,
                                    Gathered& gathered, FrameInputResult& out) {
  const auto& in = frame.in;
  const auto& g = in.guards;
  const auto& events = in.events;
  const bool keyboard_elsewhere = frame.keyboard_elsewhere;
  const bool keys_blocked = frame.keys_blocked;
  const bool clipboard_blocked = frame.clipboard_blocked;
  auto& queued = gathered.queued;
  auto& region_ops = gathered.region_ops;
  auto& pasted = gathered.pasted;
  auto& typed = gathered.typed;
  const board::Tool tool = app.board_.active_tool().value_or(board::Tool::Play);
  const auto& board = app.board_.states().board_input;
  const bool region_drawn = tool == board::Tool::Move && board.region_drawn;
  const bool stones_held = tool == board::Tool::Move && board.clipboard_has_stones;
  bool shortcut_taken = app.board_.states().input.shortcut_taken;

  auto dispatch = [&](Action action) {
    if (auto c = app.apply_board_action(action)) queued.push_back(*c);
  };

  for (std::size_t i = 0; i < events.size(); ++i) {
    if (consumed[i]) continue;
    std::visit(
        base::overloaded{
            [&](const frame_input::Copy&) {
              if (clipboard_blocked) return;
              if (region_drawn && command_without_alt_shift(in.modifiers)) {
                region_ops.push_back({board::RegionOp::Copy, in.board_point});
              } else if (auto a = app.keymap().command_for(chord_of(Key::C, in.modifiers))) {
                dispatch(*a);
              }
            },
            [&](const frame_input::Cut&) {
              if (clipboard_blocked) return;
              if (region_drawn && command_without_alt_shift(in.modifiers)) {
                region_ops.push_back({board::RegionOp::Cut, in.board_point});
              } else if (auto a = app.keymap().command_for(chord_of(Key::X, in.modifiers))) {
                dispatch(*a);
              }
            },
            [&](const frame_input::Paste& p) {
              if (g.modal_open || g.text_focus) return;
              if (stones_held && command_without_alt_shift(in.modifiers)) {
                region_ops.push_back({board::RegionOp::Paste, in.board_point});
              } else {
                pasted = p.text;
              }
            },
            [&](const frame_input::Text& t) {
              if (keyboard_elsewhere || keys_blocked || g.text_focus ||
                  tool != board::Tool::Label || shortcut_taken)
                return;
              auto text = files::text::trim_unicode(t.text);
              if (text.empty() || has_control_character(text)) return;
              typed = std::string(text);
            },
            [&](const frame_input::Key& k) {
              if (!k.pressed) return;
              const auto& c = k.chord;
              if (g.browser_has_keyboard && browser_key(c, g.browser_grid_horizontal)) return;
              if ((g.text_focus || keyboard_elsewhere) && !keymap::reaches_keymap_from_field(c))
                return;
              if (c.key == Key::Escape && !escape_free) return;
              if (region_drawn && no_modifier(c)) {
                if (auto op = region_key(c.key)) {
                  region_ops.push_back({*op, in.board_point});
                  shortcut_taken = true;
                  out.taken.push_back(i);
                  return;
                }
              }
              auto action = app.keymap().command_for(c);
              shortcut_taken = action.has_value();
              if (!action) return;
              out.taken.push_back(i);
              if (keys_blocked) return;
              if (!engine_allows(app, *action)) {
                base::log::debug(APP_INPUT_TARGET,
                                 "a key asked for a command the engine cannot serve yet",
                                 {{"command", std::string(keymap::name(*action))}});
                return;
              }
              dispatch(*action);
            },
        },
        events[i]);
  }
  app.board_.set_shortcut_taken(shortcut_taken);
}

void FrameInputHandler::run_gathered(Core& app, const FrameInput& in, Gathered& gathered) {
  for (const auto& c : gathered.queued) {
    app.run_command(c);
    const auto* plain = std::get_if<actions::Plain>(&c);
    if (plain && plain->kind == actions::PlainCommand::PasteBranch &&
        app.board_.states().input.paste.kind != board::PasteRequest::Kind::Idle) {
      board::PasteRequest request = app.board_.states().input.paste;
      request.kind = board::PasteRequest::Kind::ByKey;
      app.board_.set_paste_request(request);
    }
  }
  const auto& region_ops = gathered.region_ops;
  if (!region_ops.empty()) app.board_.queue_region_ops(region_ops);
  // A paste request's age counts the App's frames, the clock it was asked on: the window's own
  // count leaves out frames thrown away undrawn.
  if (gathered.pasted) {
    take_pasted_text(app, std::move(*gathered.pasted), PasteSource::Toolkit, in.modifiers,
                     app.frame_);
  } else {
    expire_paste_request(app, app.frame_);
  }
  if (gathered.typed) {
    auto label = label_case(*gathered.typed, app.settings().display.label_sequence);
    app.board_.set_pending_label(std::move(label));
  }
}

FrameInputResult Core::handle_frame_input(const FrameInput& input) {
  return FrameInputHandler::handle(*this, input);
}

}  // namespace tavro::app::core
