/*
 * Decides what a key press answers in the quit, replace, discard and standard layout questions,
 * and puts together the text of the replace question. keys_allowed and escape_allowed judge the
 * KeyContext; the functions that map a key to an answer take no context, so the caller has to make
 * that check itself. An answer of None stands for no decision. replace_lines and cancel_notice
 * both pick their wording by the kind of IncomingGame.
 */
#include "app/forms/questions.h"

#include <variant>

#include "app/files/text.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"

namespace tavro::app::forms {

bool keys_allowed(const KeyContext& c) {
  return c.top_most && !c.popup_open && !c.field_focused && !c.answered;
}

// Unlike keys_allowed this ignores field_focused, so Escape can pass while a text field has the
// focus.
bool escape_allowed(const KeyContext& c) { return c.top_most && !c.popup_open && !c.answered; }

quit::QuitAnswer quit_key(QuestionKey key) {
  switch (key) {
    case QuestionKey::Escape:
      return quit::QuitAnswer::Cancel;
    case QuestionKey::Enter:
      return quit::QuitAnswer::SaveAndQuit;
    case QuestionKey::None:
      break;
  }
  return quit::QuitAnswer::None;
}

ReplaceAnswer replace_key(QuestionKey key, bool unsaved_edits) {
  switch (key) {
    case QuestionKey::Escape:
      return ReplaceAnswer::Cancel;
    case QuestionKey::Enter:
      // Enter takes the answer that loses nothing: with unsaved edits it asks for a save before
      // the replacement.
      return unsaved_edits ? ReplaceAnswer::SaveFirst : ReplaceAnswer::Replace;
    case QuestionKey::None:
      break;
  }
  return ReplaceAnswer::None;
}

DiscardAnswer discard_key(QuestionKey key) {
  // Enter keeps too, so no key can discard; that answer has to come from elsewhere.
  return key == QuestionKey::None ? DiscardAnswer::None : DiscardAnswer::Keep;
}

std::string_view layout_name(std::string_view typed) { return files::text::trim_unicode(typed); }

StandardLayoutAnswer layout_key(QuestionKey key, std::string_view name) {
  switch (key) {
    case QuestionKey::Escape:
      return StandardLayoutAnswer::Cancel;
    case QuestionKey::Enter:
      // A blank name gives no answer, so Enter can't save a layout without a name.
      return layout_name(name).empty() ? StandardLayoutAnswer::None
                                       : StandardLayoutAnswer::SaveAndSwitch;
    case QuestionKey::None:
      break;
  }
  return StandardLayoutAnswer::None;
}

GameSize game_size(const game::Game& game) {
  const auto line = game.main_line().size();
  // The root isn't a move: a main line of 251 nodes has 250 moves. An empty line gives 0, because
  // size() - 1 would wrap.
  return {game.node_count(), line == 0 ? 0 : line - 1};
}

std::vector<std::string> replace_lines(const std::optional<std::string>& first,
                                       const game::Game& arriving,
                                       const std::vector<std::string>& warnings,
                                       const files::IncomingGame& incoming) {
  std::vector<std::string> lines;
  if (first) lines.push_back(*first);
  // Warnings are added for a pasted game only, ahead of the question itself, and warnings_more may
  // still return nothing.
  if (std::holds_alternative<files::incoming::Paste>(incoming) && !warnings.empty()) {
    if (auto gathered = files::warnings_more(warnings)) {
      lines.push_back(i18n::tr("files-replace-pasted-warnings", {{"warnings", *gathered}}));
    }
  }
  const GameSize size = game_size(arriving);
  // Callers pass empty strings for what their source lacks, so the message gets the same set of
  // arguments each time.
  auto prompt = [&](std::string_view verb, std::string_view source, std::string name,
                    std::string server, std::string black, std::string white) {
    lines.push_back(
        i18n::tr("files-replace-prompt", {{"verb", std::string(verb)},
                                          {"source", std::string(source)},
                                          {"name", std::move(name)},
                                          {"server", std::move(server)},
                                          {"black", std::move(black)},
                                          {"white", std::move(white)},
                                          {"nodes", static_cast<std::int64_t>(size.nodes)},
                                          {"moves", static_cast<std::int64_t>(size.moves)}}));
  };
  // Each kind has its own lambda, so a kind added to IncomingGame won't compile here until it is
  // given wording. cancel_notice ends in a catch-all and would treat it as an opened game.
  std::visit(
      base::overloaded{
          [&](const files::incoming::New&) {
            lines.push_back(i18n::tr("files-replace-new-prompt"));
          },
          [&](const files::incoming::Recovery&) {
            lines.push_back(i18n::tr("files-replace-recovery-prompt"));
          },
          [&](const files::incoming::Paste&) { prompt("paste", "clipboard", {}, {}, {}, {}); },
          [&](const files::incoming::File& f) {
            prompt("open", "path", f.path.string(), {}, {}, {});
          },
          [&](const files::incoming::Server& s) {
            prompt("open", "server", {}, s.server, s.black, s.white);
          },
          [&](const files::incoming::Training& t) {
            prompt("open", "server", {}, t.server, t.black, t.white);
          },
      },
      incoming);
  return lines;
}

CancelNotice cancel_notice(const files::IncomingGame& incoming) {
  return std::visit(base::overloaded{
                        [](const files::incoming::Paste&) {
                          return CancelNotice{"files-replace-canceled", "paste"};
                        },
                        [](const files::incoming::New&) {
                          return CancelNotice{"files-replace-new-canceled", {}};
                        },
                        [](const files::incoming::Recovery&) {
                          return CancelNotice{"files-replace-recovery-canceled", {}};
                        },
                        [](const auto&) {
                          // File, Server and Training land here.
                          return CancelNotice{"files-replace-canceled", "open"};
                        },
                    },
                    incoming);
}

}  // namespace tavro::app::forms
