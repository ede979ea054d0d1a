#pragma once
// app/forms/questions.h: the answers of the four questions that stop the user before work is
// lost, the keys that answer them, and the lines of Replace this game?.
//
// Keys answer a question only while it is the top-most modal layer, no popup is open, no widget
// has the keyboard and no button answered it on that frame: a key is never taken from a text
// field (the layout name) or a menu.
//
//   if (dialogs::keys_allowed(context)) answer = dialogs::replace_key(key, has_edits);
//   auto lines = dialogs::replace_lines(first, record.game, record.warnings, incoming);
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/files/record.h"
#include "app/forms/quit_flow.h"
#include "game/game.h"

namespace tavro::app::forms {

enum class ReplaceAnswer : std::uint8_t { SaveFirst = 0, Replace = 1, Cancel = 2, None = 255 };
enum class DiscardAnswer : std::uint8_t { Keep = 0, Discard = 1, None = 2 };
enum class StandardLayoutAnswer : std::uint8_t {
  SaveAndSwitch = 0,
  SwitchWithoutSaving = 1,
  Cancel = 2,
  None = 255
};

// The key a question reads (Escape is tested first).
enum class QuestionKey : std::uint8_t { Escape = 0, Enter = 1, None = 2 };

// Where the keyboard stands on the frame.
struct KeyContext {
  bool top_most = false;       // the question is the top-most modal layer
  bool popup_open = false;     // a menu or popup is open above it
  bool field_focused = false;  // a widget (a text field) has the keyboard
  bool answered = false;       // a button answered the question on this frame
};
// Enter answers only while no field of the question is being edited (the field takes it);
// Escape answers also then: one press cancels the question, it does not first leave the field.
[[nodiscard]] bool keys_allowed(const KeyContext& c);
[[nodiscard]] bool escape_allowed(const KeyContext& c);

quit::QuitAnswer quit_key(QuestionKey key);
// Enter takes the primary button: Save first over unsaved edits, else Replace.
ReplaceAnswer replace_key(QuestionKey key, bool unsaved_edits);
// Enter keeps the analysis, as Escape does: only the button discards.
DiscardAnswer discard_key(QuestionKey key);
// Enter saves and switches only with a name that is not blank.
StandardLayoutAnswer layout_key(QuestionKey key, std::string_view name);

// The name field of the layout question, trimmed: empty when only white space.
[[nodiscard]] std::string_view layout_name(std::string_view typed);

// Nodes of the arriving tree and moves of its main line (its nodes less the root).
struct GameSize {
  std::size_t nodes = 0;
  std::size_t moves = 0;
  bool operator==(const GameSize&) const = default;
};
GameSize game_size(const game::Game& game);

// The lines of Replace this game?: the unsaved line when given, the warnings of a salvaged paste,
// then the prompt of the arrival.
std::vector<std::string> replace_lines(const std::optional<std::string>& first,
                                       const game::Game& arriving,
                                       const std::vector<std::string>& warnings,
                                       const files::IncomingGame& incoming);

// The notice a cancelled replacement raises, by arrival: its message id and $verb (empty when
// the message takes none).
struct CancelNotice {
  std::string_view id;
  std::string_view verb;
  bool operator==(const CancelNotice&) const = default;
};
CancelNotice cancel_notice(const files::IncomingGame& incoming);

}  // namespace tavro::app::forms
