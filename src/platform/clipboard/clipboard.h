#pragma once
// platform/clipboard/clipboard.h: the clipboard jobs. Writing a whole game to the clipboard and
// reading a pasted record can take long, so neither runs on the interface thread: each job runs on
// the runtime's blocking pool and posts exactly one UiEvent with its outcome, also when its work
// throws (then the outcome is the task-failure text, and the failure is logged with the job's
// label).
//
//   clipboard::copy_plain_task(runtime, sender, system_clipboard, [game] { return write_sgf(game);
//   });
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <string>

#include "runtime/runtime.h"

namespace tavro::platform::clipboard {

// The desktop's text clipboard (with the GUI: the window's clipboard).
class Clipboard {
 public:
  // Receives the clipboard's text once it has been read (empty when the clipboard holds none).
  using PasteDelivery = std::function<void(std::string text)>;

  virtual ~Clipboard() = default;
  // Puts the text on the clipboard, or tells why it could not. Called on the interface thread,
  // and by the copy jobs on a background thread.
  virtual std::expected<void, std::string> set_text(std::string text) = 0;
  // Asks the windowing layer for the clipboard's text. It is read on the interface thread and
  // handed to `deliver` on a later frame, at most once; `deliver` may be called on any thread.
  virtual void request_paste(PasteDelivery deliver) = 0;
};

// Makes the SGF text of the game prepared for saving (with its analysis), or the writer's error.
using WriteSgf = std::function<std::expected<std::string, std::string>()>;
// Reads a pasted text as a game record or as branches: what was read (a record with the reader's
// warnings, or the branches), or its error text.
using ReadResult = std::expected<runtime::ui_event::Pasted::Payload, std::string>;
using ReadRecord = std::function<ReadResult(const std::string& text)>;

inline constexpr std::string_view COPY_LABEL = "copy";
inline constexpr std::string_view PASTE_LABEL = "paste";

// Copy Game: posts GameCopied with the number of bytes put on the clipboard, or the error. Without
// a clipboard the text is made and dropped.
void copy_plain_task(runtime::BackgroundRuntime& runtime, runtime::UiEventSender sender,
                     std::shared_ptr<Clipboard> clipboard, WriteSgf write_sgf);

// The feedback window's copy: the same, and the event carries the ticket `handback` it was started
// with (for_feedback set).
void copy_task(runtime::BackgroundRuntime& runtime, runtime::UiEventSender sender,
               std::shared_ptr<Clipboard> clipboard, WriteSgf write_sgf, std::uint64_t handback);

// Paste: posts Pasted with the record read from `text`, or the error.
void paste_task(runtime::BackgroundRuntime& runtime, runtime::UiEventSender sender,
                std::string text, ReadRecord read_record);

}  // namespace tavro::platform::clipboard
