#pragma once
// app/core/input_handler.h: the App's keyboard and paste handling, shared by app_input.cpp and
// app_paste.cpp (a friend of App; not for other callers).
#include <cstdint>
#include <memory>
#include <string>

#include "app/board/input_state.h"
#include "app/core/core.h"
#include "app/core/frame_input.h"
#include "app/core/paste_branches.h"

namespace tavro::app::core {

// Keeps the two undo histories linear: with N the newest stamp on either undo list, a redo list
// whose last entry is older than N is emptied (the document's first, then the layout's).
void trim_layout_redo(game::History& document, docking::LayoutHistory& layout);

// Where a pasted text comes from: the toolkit's paste (a key or dropped text), or the clipboard's
// answer to Paste SGF or Paste Branch.
enum class PasteSource : std::uint8_t { Toolkit, PasteSgf, PasteBranch };

// What the background reading of a pasted text found, when it was tried as a branch: a whole
// record (read as one), or the branches, or why there are none.
struct BranchPasteResult {
  bool whole_record = false;
  std::expected<files::OpenedRecord, files::LoadError> record =
      std::unexpected(files::LoadError{files::load_error::NoGames{}});
  std::expected<std::vector<game::SgfNode>, BranchError> branches = std::unexpected(BranchError{});
};

struct FrameInputHandler {
  static FrameInputResult handle(Core& app, const FrameInput& in);
  static bool leave_tool(Core& app);
  static bool engine_allows(Core& app, keymap::Action action);
  // Whether a gated command may run while the engine takes no work: only to switch a mode off.
  static bool engine_allows_off(Core& app, keymap::Action action);
  // Paste Branch asked for the clipboard's text (by a menu until a key runs it).
  static void request_branch_paste(Core& app);
  // A paste request older than 10 frames becomes idle.
  static void expire_paste_request(Core& app, std::uint64_t frame);
  // A pasted text: a branch, a record or a link, by the paste request and the V key's binding.
  static void take_pasted_text(Core& app, std::string text, PasteSource source,
                               const HeldModifiers& modifiers, std::uint64_t frame);
  // Link or record: a link opens, an unreadable link says so, other text is read as a record.
  static void paste_link_or_record(Core& app, std::string text);
  // Read as branches in the background; with `whole_records_open` a text that is a whole record
  // opens as a game instead.
  static void paste_as_branch(Core& app, std::string text, bool whole_records_open);
  static void apply_branch_result(Core& app, BranchPasteResult& result);

  // The steps of handle (app_input.cpp).
  struct Frame;     // the frame's input and what its guards leave to the keymap
  struct Gathered;  // what the events asked for
  // An Escape for the nearest thing it closes; true when it is free to reach the keymap.
  // While the welcome screen shows: the zoom keys and Quit, nothing else.
  static void take_welcome_keys(Core& app, const FrameInput& in, FrameInputResult& out);
  static bool take_escape(Core& app, const Frame& frame, std::vector<bool>& consumed);
  // An Undo or Redo key commits the typed text and reloads the editors before the events run.
  static void take_undo_redo_first(Core& app, const Frame& frame, const std::vector<bool>& consumed,
                                   FrameInputResult& out);
  static void read_events(Core& app, const Frame& frame, const std::vector<bool>& consumed,
                          bool escape_free, Gathered& gathered, FrameInputResult& out);
  static void run_gathered(Core& app, const FrameInput& in, Gathered& gathered);
};

}  // namespace tavro::app::core
