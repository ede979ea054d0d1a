// The clipboard's text in the App. A pasted text becomes a branch under the current node, or a
// record over the open game or a link to download (the documents room's), by what asked for it:
// Paste Branch (from a menu, then from a key), the V key's binding, or neither. Reading the text
// is background work: a text of any size or content never holds up a frame.
#include <memory>

#include "app/core/core_access.h"
#include "app/core/input_handler.h"
#include "app/files/places.h"
#include "app/files/text.h"
#include "base/log.h"
#include "describe/describe_errors.h"

namespace tavro::app::core {

namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view INPUT_TARGET = "tavro_app::app::input";
}  // namespace

void FrameInputHandler::request_branch_paste(Core& app) {
  app.board_.set_paste_request({board::PasteRequest::Kind::ByMenu, app.frame_});
}

void FrameInputHandler::expire_paste_request(Core& app, std::uint64_t frame) {
  const auto& req = app.board_.states().input.paste;
  if (req.kind == board::PasteRequest::Kind::Idle ||
      frame <= req.frame + board::PasteRequest::LIFETIME)
    return;
  app.board_.set_paste_request({});
  app.questions_.requests_mut().paste_frame.reset();
}

void FrameInputHandler::take_pasted_text(Core& app, std::string text, PasteSource source,
                                         const HeldModifiers& modifiers, std::uint64_t frame) {
  const board::PasteRequest request = app.board_.states().input.paste;
  const bool fresh = request.fresh(frame);
  // A paste answers the paste request, whatever becomes of its text.
  app.board_.set_paste_request({});
  app.questions_.requests_mut().paste_frame.reset();
  if (source == PasteSource::PasteSgf) {
    paste_link_or_record(app, std::move(text));
    return;
  }
  bool v_is_branch = false;
  if (source == PasteSource::Toolkit) {
    keymap::KeyChord v{.key = keymap::Key::V,
                       .alt = modifiers.alt,
                       .ctrl = modifiers.ctrl,
                       .shift = modifiers.shift,
                       .mac_cmd = modifiers.mac_cmd,
                       .command = modifiers.command};
    v_is_branch = app.keymap().command_for(v) == keymap::Action::PasteSubtree;
  }
  if (v_is_branch || request.kind == board::PasteRequest::Kind::ByKey) {
    if (documents::link_form(files::text::trim_unicode(text)) != documents::LinkForm::None ||
        (!fresh && !v_is_branch)) {
      paste_link_or_record(app, std::move(text));
      return;
    }
    // A whole record is still read as a record: the background reader decides.
    paste_as_branch(app, std::move(text), /*whole_records_open=*/true);
    return;
  }
  if (request.kind == board::PasteRequest::Kind::ByMenu && fresh) {
    paste_as_branch(app, std::move(text), /*whole_records_open=*/false);
    return;
  }
  paste_link_or_record(app, std::move(text));
}

void FrameInputHandler::paste_link_or_record(Core& app, std::string text) {
  app.documents_.paste_text(std::move(text), app.documents_needs());
}

void FrameInputHandler::paste_as_branch(Core& app, std::string text, bool whole_records_open) {
  platform::clipboard::paste_task(
      *app.runtime_, app.sender_, std::move(text),
      [whole_records_open](const std::string& pasted) -> platform::clipboard::ReadResult {
        auto r = std::make_shared<BranchPasteResult>();
        r->whole_record = whole_records_open && files::paste::looks_like_record(pasted);
        if (r->whole_record) {
          r->record = files::read_record(pasted, std::nullopt);
        } else {
          r->branches = parse_branches(pasted);
        }
        return r;
      });
}

void FrameInputHandler::apply_branch_result(Core& app, BranchPasteResult& result) {
  if (result.whole_record) {
    app.documents_.pasted(result.record, app.documents_needs());
    return;
  }
  if (!result.branches) {
    const auto& e = result.branches.error();
    base::log::info(INPUT_TARGET, "the clipboard's branch could not be read: " + e.to_string());
    app.notice_board_.list().warn(notices::message(
        "board-notice-branch-paste-failed",
        {{"kind", std::string(e.kind_id())},
         {"line", e.kind == BranchError::Kind::NoGames ? std::string() : std::to_string(e.line)}}));
    return;
  }
  auto& game = app.session().game();
  auto parent = app.current_node();
  if (!game.is_attached(parent)) parent = game.root();
  std::optional<game::NodeKey> first;
  for (auto& tree : *result.branches) {
    trim_layout_redo(app.history(), app.layout_.history_mut());
    auto r = app.history().apply(game, parent, game::PasteTree{parent, std::move(tree)});
    if (!r) {
      app.notice_board_.list().warn(notices::words(describe::command_error(r.error())));
      continue;
    }
    app.session_room_.mark_game_changed(app.session_needs());
    if (!first) first = *r;
  }
  if (first) app.session_room_.select_node(*first, app.session_needs());
}

void Core::handle_pasted(ue::Pasted& pasted) {
  if (!pasted.outcome) {
    notice_board_.list().warn(notices::words(pasted.outcome.error()));
    return;
  }
  if (auto* delivered = std::get_if<std::shared_ptr<documents::ClipboardText>>(&*pasted.outcome)) {
    if (!*delivered) return;
    // The clipboard's text the windowing layer read for Paste SGF or Paste Branch.
    auto source = (*delivered)->use == documents::ClipboardText::Use::Branch
                      ? PasteSource::PasteBranch
                      : PasteSource::PasteSgf;
    FrameInputHandler::take_pasted_text(*this, std::move((*delivered)->text), source, {}, frame_);
    return;
  }
  if (auto* branch = std::get_if<std::shared_ptr<BranchPasteResult>>(&*pasted.outcome)) {
    if (*branch) FrameInputHandler::apply_branch_result(*this, **branch);
    return;
  }
  auto* held = std::get_if<std::shared_ptr<documents::PasteResult>>(&*pasted.outcome);
  documents_.pasted(held ? *held : nullptr, documents_needs());
}

}  // namespace tavro::app::core
