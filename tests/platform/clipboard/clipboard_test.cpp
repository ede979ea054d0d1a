/*
 * Starts copy and paste jobs on a real background runtime and checks the single UI event that each
 * run sends back. The fixture owns what a job needs: the runtime, a channel for events and a fake
 * clipboard held by shared pointer. A test passes a callback that produces or reads the text, then
 * takes the result from the channel through only_event. The work happens away from the calling
 * thread, so a test looks at the clipboard or at captured variables only after that event has
 * arrived.
 */
#include "platform/clipboard/clipboard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include "app/documents/documents_state.h"

namespace tavro::platform::clipboard {
namespace {

using namespace std::chrono_literals;
using runtime::ui_event::GameCopied;
using runtime::ui_event::Pasted;

// Compared for full equality with the error of jobs whose callback throws, so a change to the
// message shown to the user has to be made here as well.
const std::string TASK_FAILED =
    "something went wrong inside Tavro.AI; Help \xe2\x80\xba Logs has the details";

// Keeps the text in memory in place of the desktop's clipboard. With refuse set, set_text returns
// an error and leaves held as it was. The tests change refuse only between jobs, after the
// previous job's event has been received.
class FakeClipboard : public Clipboard {
 public:
  std::expected<void, std::string> set_text(std::string t) override {
    if (refuse) return std::unexpected("the clipboard is owned by another program");
    std::lock_guard lock(mutex);
    held = std::move(t);
    return {};
  }
  void request_paste(PasteDelivery deliver) override {
    // The lock stays held while deliver runs, so a deliver callback must not call back into this
    // clipboard: std::mutex is not recursive.
    std::lock_guard lock(mutex);
    deliver(held);
  }
  bool refuse = false;
  std::mutex mutex;
  std::string held;
};

class ClipboardJobs : public ::testing::Test {
 protected:
  void SetUp() override {
    auto built = runtime::build_background_runtime({.workers = 1, .max_blocking = 4});
    ASSERT_TRUE(built);
    rt = std::move(*built);
  }
  // Exactly one event: the next one, and nothing after it.
  runtime::UiEvent only_event() {
    // The wait of 5 s bounds a job that never reports. The second wait, of 50 ms, catches a
    // duplicate event, and it also means that the channel is empty when the next job of the same
    // test starts.
    auto e = channel.second.receive_for(5s);
    EXPECT_TRUE(e.has_value());
    EXPECT_EQ(channel.second.receive_for(50ms), std::nullopt);
    // After a timeout a default event is returned, so the empty optional is never dereferenced;
    // the expectation above has already failed the test.
    return e ? std::move(*e) : runtime::UiEvent{};
  }
  std::unique_ptr<runtime::BackgroundRuntime> rt;
  // The first half is the sender given to the jobs, the second the receiver that the tests read.
  std::pair<runtime::UiEventSender, runtime::Receiver<runtime::UiEvent>> channel =
      runtime::ui_channel({});
  std::shared_ptr<FakeClipboard> board = std::make_shared<FakeClipboard>();
};

TEST_F(ClipboardJobs, CopyGamePutsTheTextOnTheClipboardAndReportsItsSize) {
  copy_plain_task(*rt, channel.first, board,
                  [] { return std::expected<std::string, std::string>("(;SZ[19])"); });
  auto e = only_event();
  const auto& copied = std::get<GameCopied>(e);
  // A successful outcome is the size of the text in bytes: "(;SZ[19])" has 9.
  EXPECT_EQ(copied.outcome, 9u);
  EXPECT_FALSE(copied.for_feedback);
  EXPECT_EQ(board->held, "(;SZ[19])");
}

TEST_F(ClipboardJobs, TheFeedbackCopyCarriesItsValueBack) {
  copy_task(
      *rt, channel.first, board, [] { return std::expected<std::string, std::string>("(;)"); },
      std::uint64_t{3});
  auto e = only_event();
  const auto& copied = std::get<GameCopied>(e);
  EXPECT_TRUE(copied.for_feedback);
  // The number given to copy_task comes back unchanged, which lets the receiver match the event to
  // its request.
  EXPECT_EQ(copied.handback, 3u);
}

TEST_F(ClipboardJobs, FailuresTravelInTheOneEvent) {
  // The three ways to fail: the clipboard refuses the text, the callback returns an error, and the
  // callback throws. The first two keep their own wording; the exception's "bad node" is replaced
  // by the general message.
  struct Case {
    bool refuse;
    WriteSgf write;
    std::string error;
  };
  const Case cases[] = {
      {true, [] { return std::expected<std::string, std::string>("(;)"); },
       "the clipboard is owned by another program"},
      {false,
       []() -> std::expected<std::string, std::string> { return std::unexpected("not UTF-8"); },
       "not UTF-8"},
      {false,
       []() -> std::expected<std::string, std::string> { throw std::runtime_error("bad node"); },
       TASK_FAILED},
  };
  for (const auto& c : cases) {
    board->refuse = c.refuse;
    copy_plain_task(*rt, channel.first, board, c.write);
    auto e = only_event();
    const auto& copied = std::get<GameCopied>(e);
    ASSERT_FALSE(copied.outcome.has_value());
    EXPECT_EQ(copied.outcome.error(), c.error);
  }
}

TEST_F(ClipboardJobs, PasteReadsTheRecordOrReportsWhyNot) {
  // The result holds a load error on purpose: the job has to hand over the reader's pointer
  // whatever is inside, and the test compares pointers, not contents.
  auto read = std::make_shared<app::documents::PasteResult>(app::documents::PasteResult{
      std::unexpected(app::files::LoadError{app::files::load_error::NoGames{}})});
  std::string seen;
  // The callback borrows seen and read from this frame, so the job has to be finished, as
  // only_event establishes, before seen is examined.
  paste_task(*rt, channel.first, "(;B[aa])",
             [&](const std::string& t)
                 -> std::expected<std::shared_ptr<app::documents::PasteResult>, std::string> {
               seen = t;
               return read;
             });
  auto ok = only_event();
  EXPECT_EQ(seen, "(;B[aa])");
  const auto& payload = *std::get<Pasted>(ok).outcome;
  ASSERT_TRUE(std::holds_alternative<std::shared_ptr<app::documents::PasteResult>>(payload));
  EXPECT_EQ(std::get<std::shared_ptr<app::documents::PasteResult>>(payload), read);

  paste_task(*rt, channel.first, "hello",
             [](const std::string&)
                 -> std::expected<std::shared_ptr<app::documents::PasteResult>, std::string> {
               return std::unexpected("not a game record");
             });
  auto refused = only_event();
  EXPECT_EQ(std::get<Pasted>(refused).outcome.error(), "not a game record");

  paste_task(*rt, channel.first, "x",
             [](const std::string&)
                 -> std::expected<std::shared_ptr<app::documents::PasteResult>, std::string> {
               throw std::logic_error("reader bug");
             });
  auto failed = only_event();
  EXPECT_EQ(std::get<Pasted>(failed).outcome.error(), TASK_FAILED);
}

TEST_F(ClipboardJobs, ASlowCopyDoesNotHoldTheCaller) {
  std::promise<void> release;
  // A shared future can be copied, which keeps the callback that captures it copyable; a plain
  // std::future would make it move-only.
  auto gate = release.get_future().share();
  auto start = std::chrono::steady_clock::now();
  // If the callback ran on the calling thread this line would never return, because the promise is
  // fulfilled only further down.
  copy_plain_task(*rt, channel.first, board, [gate]() -> std::expected<std::string, std::string> {
    gate.wait();
    return std::string(1 << 20, 'x');
  });
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);  // the job itself waits for the release
  EXPECT_EQ(channel.second.try_receive(), std::nullopt);
  release.set_value();
  auto e = only_event();
  // 1 << 20 is 1048576, the length of the string that the callback builds.
  EXPECT_EQ(std::get<GameCopied>(e).outcome, std::size_t{1} << 20);
}

}  // namespace
}  // namespace tavro::platform::clipboard
