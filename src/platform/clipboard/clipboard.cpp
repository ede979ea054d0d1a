/*
 * Runs copy and paste on the blocking pool and turns each result into one UI event. Both copy
 * entry points meet in start_copy, whose closure owns the sender, the clipboard and the writer, so
 * the job does not lean on the caller's objects. run_guarded adds an outer layer of failure around
 * the error the work itself may return, and both layers are folded into the single outcome that is
 * posted.
 */
#include "platform/clipboard/clipboard.h"

namespace tavro::platform::clipboard {
namespace {

runtime::Outcome<std::size_t> copy_work(Clipboard* clipboard, const WriteSgf& write_sgf) {
  auto r = runtime::run_guarded(COPY_LABEL, [&]() -> runtime::Outcome<std::size_t> {
    auto text = write_sgf();
    if (!text) return std::unexpected(text.error());
    // Taken before the text is moved into set_text, since the moved-from string no longer tells
    // its length.
    const auto size = text->size();
    if (clipboard == nullptr) return size;
    auto put = clipboard->set_text(std::move(*text));
    if (!put) return std::unexpected(put.error());
    return size;
  });
  if (!r) return std::unexpected(runtime::report_task_failure(r.error()));
  return *r;
}

void start_copy(runtime::BackgroundRuntime& runtime, runtime::UiEventSender sender,
                std::shared_ptr<Clipboard> clipboard, WriteSgf write_sgf, std::uint64_t handback,
                bool for_feedback) {
  runtime.spawn_blocking([sender = std::move(sender), clipboard = std::move(clipboard),
                          write_sgf = std::move(write_sgf), handback, for_feedback]() mutable {
    auto outcome = copy_work(clipboard.get(), write_sgf);
    runtime::post_ui_event(
        sender, runtime::ui_event::GameCopied{std::move(outcome), handback, for_feedback});
  });
}

}  // namespace

void copy_plain_task(runtime::BackgroundRuntime& runtime, runtime::UiEventSender sender,
                     std::shared_ptr<Clipboard> clipboard, WriteSgf write_sgf) {
  // Ticket 0 with for_feedback false marks a copy that no feedback window waits for.
  start_copy(runtime, std::move(sender), std::move(clipboard), std::move(write_sgf), 0, false);
}

void copy_task(runtime::BackgroundRuntime& runtime, runtime::UiEventSender sender,
               std::shared_ptr<Clipboard> clipboard, WriteSgf write_sgf, std::uint64_t handback) {
  start_copy(runtime, std::move(sender), std::move(clipboard), std::move(write_sgf), handback,
             true);
}

void paste_task(runtime::BackgroundRuntime& runtime, runtime::UiEventSender sender,
                std::string text, ReadRecord read_record) {
  runtime.spawn_blocking(
      [sender = std::move(sender), text = std::move(text), read_record = std::move(read_record)] {
        auto r = runtime::run_guarded(PASTE_LABEL, [&] { return read_record(text); });
        runtime::Outcome<runtime::ui_event::Pasted::Payload> outcome;
        if (!r) {
          // The outer error means the work did not finish; the branch below handles a reader that
          // finished and refused the text.
          outcome = std::unexpected(runtime::report_task_failure(r.error()));
        } else if (!*r) {
          outcome = std::unexpected(std::move(r->error()));
        } else {
          // Two layers to unwrap: the guard's result, then the reader's.
          outcome = runtime::ui_event::Pasted::Payload(std::move(**r));
        }
        runtime::post_ui_event(sender, runtime::ui_event::Pasted{std::move(outcome)});
      });
}

}  // namespace tavro::platform::clipboard
