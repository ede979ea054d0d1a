// The clipboard's text in the App. A pasted text becomes a branch under the current node, a
// record over the open game or a link to download, by what asked for it: Paste Branch (from a
// menu, then from a key), the V key's binding, or neither. Reading the text is background work:
// a text of any size or content never holds up a frame.
#include <memory>

#include "app/core/core_access.h"
#include "app/core/input_handler.h"
#include "app/core/states.h"
#include "app/documents/record_room.h"
#include "app/files/places.h"
#include "app/files/text.h"
#include "base/log.h"
#include "describe/describe_errors.h"

namespace tavro::app::core {

namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view TARGET = "tavro_app::paste";
constexpr std::string_view INPUT_TARGET = "tavro_app::app::input";
// No web address is longer: a longer text is never looked at as a link (which keeps a 10 MB paste
// from being scanned on the interface thread).
constexpr std::size_t MAX_LINK_BYTES = 64 * 1024;

enum class LinkForm : std::uint8_t { None, Record, Unreadable };

LinkForm link_form(std::string_view trimmed, std::string* link = nullptr) {
  if (trimmed.size() > MAX_LINK_BYTES) return LinkForm::None;
  auto r = files::links::link_from_text(trimmed);
  if (r) {
    if (link) *link = std::move(*r);
    return LinkForm::Record;
  }
  return r.error() == files::links::LinkRefusal::NotARecordAddress ? LinkForm::Unreadable
                                                                   : LinkForm::None;
}

void take_pasted_record(Inside app, Notices& notices,
                        std::expected<files::OpenedRecord, files::LoadError>& record) {
  if (!record) {
    base::log::info(TARGET, "the clipboard's text could not be read as a record: " +
                                files::to_string(record.error()));
    // A warning, not an error: nothing was lost, the clipboard just held no readable record.
    auto k = files::load_error_kind(record.error());
    Notice n;
    n.kind = NoticeKind::Warning;
    n.text.message = "files-paste-failed";
    n.text.args = {{"kind", k.kind},     {"line", k.line},   {"max", k.max},
                   {"format", k.format}, {"found", k.found}, {"needed", k.needed},
                   {"error", k.error}};
    post(notices, std::move(n));
    return;
  }
  // Over unsaved edits this waits behind the Replace this game? question.
  app.offer_game(std::make_shared<files::OpenedRecord>(std::move(*record)),
                 files::incoming::Paste{});
}
}  // namespace

void FrameInputHandler::request_branch_paste(Core& app) {
  {
    InputState& s = app.states_mut().board.input;
    s.paste.kind = PasteRequest::Kind::ByMenu;
    s.paste.frame = app.frame_;
  }
}

void FrameInputHandler::expire_paste_request(Core& app, std::uint64_t frame) {
  const auto& req = app.states().board.input.paste;
  if (req.kind == PasteRequest::Kind::Idle || frame <= req.frame + PasteRequest::LIFETIME) return;
  app.states_mut().board.input.paste = {};
  app.requests_.paste_frame.reset();
}

void FrameInputHandler::take_pasted_text(Core& app, std::string text, PasteSource source,
                                         const HeldModifiers& modifiers, std::uint64_t frame) {
  const PasteRequest request = app.states().board.input.paste;
  const bool fresh = request.fresh(frame);
  // A paste answers the paste request, whatever becomes of its text.
  app.states_mut().board.input.paste = {};
  app.requests_.paste_frame.reset();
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
    v_is_branch = app.keymap_.command_for(v) == keymap::Action::PasteSubtree;
  }
  if (v_is_branch || request.kind == PasteRequest::Kind::ByKey) {
    if (link_form(files::text::trim_unicode(text)) != LinkForm::None || (!fresh && !v_is_branch)) {
      paste_link_or_record(app, std::move(text));
      return;
    }
    // A whole record is still read as a record: the background reader decides.
    paste_as_branch(app, std::move(text), /*whole_records_open=*/true);
    return;
  }
  if (request.kind == PasteRequest::Kind::ByMenu && fresh) {
    paste_as_branch(app, std::move(text), /*whole_records_open=*/false);
    return;
  }
  paste_link_or_record(app, std::move(text));
}

void FrameInputHandler::paste_link_or_record(Core& app, std::string text) {
  std::string link;
  auto trimmed = files::text::trim_unicode(text);
  switch (link_form(trimmed, &link)) {
    case LinkForm::Record:
      app.open_link(std::move(link));
      return;
    case LinkForm::Unreadable:
      app.notices_.warn(
          notices::message("files-paste-link-unreadable",
                           {{"link", std::string(trimmed)},
                            {"command", keymap::label(keymap::Action::OpenFromUrl).name}}));
      return;
    case LinkForm::None:
      break;
  }
  platform::clipboard::paste_task(
      *app.runtime_, app.sender_, std::move(text),
      [](const std::string& pasted) -> platform::clipboard::ReadResult {
        return std::make_shared<PasteResult>(
            PasteResult{files::read_record(pasted, std::nullopt, record_room_ahead)});
      });
}

void FrameInputHandler::paste_as_branch(Core& app, std::string text, bool whole_records_open) {
  platform::clipboard::paste_task(
      *app.runtime_, app.sender_, std::move(text),
      [whole_records_open](const std::string& pasted) -> platform::clipboard::ReadResult {
        auto r = std::make_shared<BranchPasteResult>();
        r->whole_record = whole_records_open && files::paste::looks_like_record(pasted);
        if (r->whole_record) {
          r->record = files::read_record(pasted, std::nullopt, record_room_ahead);
        } else {
          r->branches = parse_branches(pasted);
        }
        return r;
      });
}

void FrameInputHandler::apply_branch_result(Core& app, BranchPasteResult& result) {
  if (result.whole_record) {
    take_pasted_record(app, app.notices_, result.record);
    return;
  }
  if (!result.branches) {
    const auto& e = result.branches.error();
    base::log::info(INPUT_TARGET, "the clipboard's branch could not be read: " + e.to_string());
    app.notices_.warn(notices::message(
        "board-notice-branch-paste-failed",
        {{"kind", std::string(e.kind_id())},
         {"line", e.kind == BranchError::Kind::NoGames ? std::string() : std::to_string(e.line)}}));
    return;
  }
  auto& game = app.session_->game();
  auto parent = app.current_node();
  if (!game.is_attached(parent)) parent = game.root();
  std::optional<game::NodeKey> first;
  for (auto& tree : *result.branches) {
    trim_layout_redo(app.history_, app.layout_.history_mut());
    auto r = app.history_.apply(game, parent, game::PasteTree{parent, std::move(tree)});
    if (!r) {
      app.notices_.warn(notices::words(describe::command_error(r.error())));
      continue;
    }
    app.session_room_.mark_game_changed(app.session_needs());
    if (!first) first = *r;
  }
  if (first) app.session_room_.select_node(*first, app.session_needs());
}

void Core::paste_text(std::string text) {
  FrameInputHandler::paste_link_or_record(*this, std::move(text));
}

void Core::handle_pasted(ue::Pasted& pasted) {
  if (!pasted.outcome) {
    notices_.warn(notices::words(pasted.outcome.error()));
    return;
  }
  if (auto* delivered = std::get_if<std::shared_ptr<ClipboardText>>(&*pasted.outcome)) {
    if (!*delivered) return;
    // The clipboard's text the windowing layer read for Paste SGF or Paste Branch.
    auto source = (*delivered)->use == ClipboardText::Use::Branch ? PasteSource::PasteBranch
                                                                  : PasteSource::PasteSgf;
    FrameInputHandler::take_pasted_text(*this, std::move((*delivered)->text), source, {}, frame_);
    return;
  }
  if (auto* branch = std::get_if<std::shared_ptr<BranchPasteResult>>(&*pasted.outcome)) {
    if (*branch) FrameInputHandler::apply_branch_result(*this, **branch);
    return;
  }
  auto* held = std::get_if<std::shared_ptr<PasteResult>>(&*pasted.outcome);
  if (!held || !*held) {
    base::log::warn(TARGET, "a paste reported no record; ignored");
    return;
  }
  take_pasted_record(*this, notices_, (*held)->record);
}

}  // namespace tavro::app::core
